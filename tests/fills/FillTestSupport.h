// Test helpers for the fill renderers: a destination memory DC over a 32-bit DIB section whose
// pixels are read from its bits, screen and printer DCs, fill records, polygons, picture files
// in a scratch folder and the program's application object that owns the renderers.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include "app/TelvaApp.h"
#include "core/FillRecord.h"
#include "model/FillPointList.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"

namespace fill_test {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBackground = RGB(10, 20, 30);

// The application object needs a Qt application for its screen DC.
inline void EnsureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_fills";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

// A destination of width x height pixels filled with one colour; the pixels are read straight
// from the section's bits, which drawing keeps up to date.
class Surface {
public:
    Surface(int width, int height, COLORREF fill = kBackground) : m_width(width), m_height(height)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_dc.CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        m_section = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_bits = static_cast<const DWORD*>(bits);
        m_old = SelectObject(m_dc, m_section);
        Fill(fill);
    }
    ~Surface()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_section);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    CDC* dc() { return &m_dc; }
    void SetPrinting() { m_dc.m_bPrinting = TRUE; }
    void Fill(COLORREF colour) { m_dc.FillSolidRect(0, 0, m_width, m_height, colour); }
    COLORREF Pixel(int x, int y) const
    {
        const DWORD p = m_bits[static_cast<size_t>(y) * m_width + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // The points of the rectangle whose pixels differ from the colour.
    std::vector<POINT> Differing(const CRect& area, COLORREF colour) const
    {
        std::vector<POINT> found;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (Pixel(x, y) != colour)
                    found.push_back({x, y});
        return found;
    }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    int m_width;
    int m_height;
    CDC m_dc;
    HBITMAP m_section = nullptr;
    HGDIOBJ m_old = nullptr;
    const DWORD* m_bits = nullptr;
};

// A printer page at a resolution, drawn into an image; the DC says it prints.
class PrinterPage {
public:
    PrinterPage(int width, int height, int dpi, COLORREF fill = kBackground)
        : m_page(width, height, QImage::Format_RGB32)
    {
        m_page.fill(qRgb(GetRValue(fill), GetGValue(fill), GetBValue(fill)));
        GdiDeviceInfo printer;
        printer.technology = DT_RASPRINTER;
        printer.logPixelsX = dpi;
        printer.logPixelsY = dpi;
        m_dc.Attach(GdiCreateSurfaceDC(&m_page, printer, nullptr, nullptr));
        m_dc.m_bPrinting = TRUE;
    }
    ~PrinterPage() { DeleteDC(m_dc.Detach()); }
    PrinterPage(const PrinterPage&) = delete;
    PrinterPage& operator=(const PrinterPage&) = delete;

    CDC* dc() { return &m_dc; }
    COLORREF Pixel(int x, int y) const
    {
        const QRgb p = m_page.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }

private:
    QImage m_page;
    CDC m_dc;
};

// A polygon's points, owned, with the list the renderers take.
struct Points {
    explicit Points(std::vector<POINT> pts) : points(std::move(pts))
    {
        list.count = static_cast<LONG>(points.size());
        list.points = points.data();
    }
    Points(const Points&) = delete;
    Points& operator=(const Points&) = delete;
    std::vector<POINT> points;
    FillPointList list;
};

inline std::vector<POINT> RectPoints(const CRect& r)
{
    return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
}

inline FillRecord Solid(COLORREF colour)
{
    FillRecord fill;
    fill.kind = FillRecord::kSolid;
    fill.colour = colour;
    return fill;
}

inline FillRecord LinearGradient(COLORREF from, COLORREF to)
{
    FillRecord fill;
    fill.kind = FillRecord::kGradient;
    fill.subKind = FillRecord::kLinear;
    fill.secondColour = from;
    fill.colour = to;
    fill.gradientSteps = 16;
    return fill;
}

inline FillRecord Hatch(COLORREF background, COLORREF lines)
{
    FillRecord fill;
    fill.kind = FillRecord::kHatch;
    fill.subKind = HS_CROSS;
    fill.colour = background;
    fill.secondColour = lines;
    return fill;
}

inline FillRecord PictureFill(LONG kind, const std::string& path)
{
    FillRecord fill;
    fill.kind = kind;
    strncpy(fill.picturePath, path.c_str(), sizeof fill.picturePath - 1);
    return fill;
}

// The colour of tile pixel (x, y) of the test pattern: every pixel of a tile tells where it is.
inline COLORREF PatternColour(int x, int y)
{
    return RGB(40 + x * 3, 30 + y * 4, 200);
}

// The program's application object with its two renderers, and a scratch folder for pictures.
class FillFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApplication();
        app = std::make_unique<CTelvaApp>();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { app.reset(); }

    // A picture file of the test pattern, width x height.
    std::string PatternFile(const char* name, int width, int height) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const COLORREF c = PatternColour(x, y);
                image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
            }
        return Save(image, name);
    }
    // A picture file of one colour.
    std::string PlainFile(const char* name, int width, int height, COLORREF colour) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
        return Save(image, name);
    }
    std::string Save(const QImage& image, const char* name) const
    {
        const std::string path = folder.filePath(name).toStdString();
        EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
        return path;
    }

    QTemporaryDir folder;
    std::unique_ptr<CTelvaApp> app;
};

}  // namespace fill_test
