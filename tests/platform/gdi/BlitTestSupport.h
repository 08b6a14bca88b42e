// Test helpers for blits and DIB transfers: memory DCs over device bitmaps, and comparisons with
// the pictures and numbers recorded from GDI under tests/data/gdi.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

namespace blit_test {

// A memory DC holding a device bitmap (32 bits, or 1 for monochrome) filled with one colour.
class BitmapDC {
public:
    BitmapDC(int width, int height, COLORREF fill = RGB(255, 255, 255), UINT bitsPerPixel = 32)
        : m_width(width), m_height(height)
    {
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateBitmap(width, height, 1, bitsPerPixel, nullptr);
        m_old = SelectObject(m_dc, m_bitmap);
        Fill(fill);
    }
    ~BitmapDC()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    BitmapDC(const BitmapDC&) = delete;
    BitmapDC& operator=(const BitmapDC&) = delete;

    HDC dc() const { return m_dc; }
    HBITMAP bitmap() const { return m_bitmap; }

    void Fill(COLORREF color)
    {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                SetPixel(m_dc, x, y, color);
    }
    COLORREF Pixel(int x, int y) const { return GetPixel(m_dc, x, y); }

    // The pixels as an image, to compare with a reference picture.
    QImage Pixels() const
    {
        QImage image(m_width, m_height, QImage::Format_RGB32);
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                COLORREF c = GetPixel(m_dc, x, y);
                image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
            }
        return image;
    }

private:
    int m_width;
    int m_height;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

inline QString DataPath(const char* name)
{
    return QString(QUILLOMARK_TEST_DATA) + "/gdi/" + name;
}

inline QImage Reference(const char* name)
{
    return QImage(DataPath(name)).convertToFormat(QImage::Format_RGB32);
}

// Pixel-for-pixel equality with a reference picture, naming the first differences.
inline ::testing::AssertionResult SamePixels(const QImage& actual, const QImage& expected)
{
    if (expected.isNull())
        return ::testing::AssertionFailure() << "reference picture missing";
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << " vs "
                                             << expected.width() << "x" << expected.height();
    std::ostringstream differences;
    int count = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            QRgb a = actual.pixel(x, y) & 0xFFFFFF, e = expected.pixel(x, y) & 0xFFFFFF;
            if (a != e && ++count <= 8)
                differences << " (" << x << "," << y << ") " << std::hex << a << " not " << e << std::dec;
        }
    if (count)
        return ::testing::AssertionFailure() << count << " pixels differ:" << differences.str();
    return ::testing::AssertionSuccess();
}

// The lines of a recorded oracle output file.
inline std::vector<std::string> ReferenceLines(const char* name)
{
    std::vector<std::string> lines;
    std::ifstream in(DataPath(name).toStdString());
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The recorded line that starts with `prefix`, without it; empty when there is none.
inline std::string ReferenceLine(const std::vector<std::string>& lines, const std::string& prefix)
{
    for (const std::string& line : lines)
        if (line.compare(0, prefix.size(), prefix) == 0)
            return line.substr(prefix.size());
    return std::string();
}

}  // namespace blit_test
