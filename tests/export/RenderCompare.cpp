/*
 * Brings pages from a PPM file, the view's DIB and an exported PNG into one layout, RGB bytes with
 * the top row first, so they can be compared pixel by pixel. An unsuitable PPM header, a missing
 * DIB or a failed export gives an empty Picture, which InkedShare reports as 0 and
 * CoverageDifference as 1. Share, coverage and channel order all rest on the one threshold in
 * IsInked.
 */
#include "tests/export/RenderCompare.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include <QImage>

#include "commands/TelvaView.h"
#include "model/DibPixelReader.h"
#include "model/RasterExportParams.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/win/GlobalMemory.h"
#include "shapes/DrawRectCurve.h"

namespace RenderTest {

Picture ReadPpm(const std::string& path)
{
    Picture p;
    std::ifstream in(path, std::ios::binary);
    // The header's fields, past any comment lines between them.
    auto field = [&in]() {
        std::string token;
        while (in >> token && token[0] == '#')
            std::getline(in, token);
        return token;
    };
    const std::string magic = field();
    p.width = std::atoi(field().c_str());
    p.height = std::atoi(field().c_str());
    const int maxValue = std::atoi(field().c_str());
    // Exactly one whitespace byte ends the header; skipping more could swallow pixel bytes that
    // happen to look like blanks.
    in.get();
    // A file that did not open also ends here, since its magic stays empty.
    if (magic != "P6" || maxValue != 255)
        return Picture();
    p.rgb.resize(static_cast<size_t>(p.width) * p.height * 3);
    in.read(reinterpret_cast<char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
    return p;
}

Picture RenderWithView(CTelvaView* view, CTelvaDoc& doc, CTelvaObj* obj)
{
    CDrawRectCurve page(doc.GetLeftFrame());
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    Picture p;
    CSharedDib* dib = view->RenderObjectToDib(&page, obj, &dc);
    if (dib == nullptr)
        return p;
    const void* bits = GlobalLock(dib->GetDIBHandle());
    CDibPixelReader reader(bits);
    p.width = reader.Width();
    p.height = reader.Height();
    p.rgb.resize(static_cast<size_t>(p.width) * p.height * 3);
    std::vector<BYTE> row(static_cast<size_t>(p.width) * 3);
    for (int y = 0; y < p.height; ++y) {
        // Row 0 of the reader is the picture's bottom row, so with 100 rows, y = 0 asks for row
        // 99.
        reader.ReadRow(p.height - 1 - y, row.data());
        for (int x = 0; x < p.width; ++x) {
            unsigned char* out = &p.rgb[(static_cast<size_t>(y) * p.width + x) * 3];
            // The reader's rows hold blue, green, red; the outer two swap places.
            out[0] = row[x * 3 + 2];
            out[1] = row[x * 3 + 1];
            out[2] = row[x * 3];
        }
    }
    // The reader works on the locked bits, so the unlock waits until the last row is read and
    // comes before the DIB is deleted.
    GlobalUnlock(dib->GetDIBHandle());
    delete dib;
    return p;
}

Picture ExportedPng(CTelvaView* view, const RECT& page, int dpi, const std::string& name)
{
    CRasterExportParams params;
    params.rcExport = page;
    params.nResolutionX = params.nResolutionY = dpi;
    // Page units are twips, 1440 to the inch: a width of 12240 at 300 dpi gives 2550 pixels. The
    // division drops any fraction.
    params.nPixelWidth = (page.right - page.left) * dpi / 1440;
    params.nPixelHeight = (page.bottom - page.top) * dpi / 1440;
    const std::string path = ::testing::TempDir() + name + ".png";
    if (!view->WritePictureFile(path.c_str(), params, FALSE))
        return Picture();
    const QImage image = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB888);
    Picture p;
    p.width = image.width();
    p.height = image.height();
    p.rgb.resize(static_cast<size_t>(p.width) * p.height * 3);
    // QImage pads scan lines to four bytes, so rows are copied singly without the padding.
    for (int y = 0; y < p.height; ++y)
        std::copy(image.constScanLine(y), image.constScanLine(y) + p.width * 3,
                  &p.rgb[static_cast<size_t>(y) * p.width * 3]);
    return p;
}

// 231 is 255 - 24: a channel of 230 makes ink, 231 still counts as paper.
bool IsInked(const Rgb& p) { return p.r < 231 || p.g < 231 || p.b < 231; }

double InkedShare(const Picture& p)
{
    if (p.width == 0 || p.height == 0)
        return 0.0;
    size_t inked = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (IsInked(p.At(x, y)))
                ++inked;
    return static_cast<double>(inked) / (static_cast<double>(p.width) * p.height);
}

double CoverageDifference(const Picture& a, const Picture& b)
{
    // Two empty pictures also count as wholly different, so a pair of failed renderings cannot
    // pass as a match.
    if (a.width != b.width || a.height != b.height || a.width == 0)
        return 1.0;
    size_t different = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (IsInked(a.At(x, y)) != IsInked(b.At(x, y)))
                ++different;
    return static_cast<double>(different) / (static_cast<double>(a.width) * a.height);
}

std::string ChannelOrder(const Picture& p)
{
    double sum[3] = {0, 0, 0};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const Rgb c = p.At(x, y);
            if (!IsInked(c))
                continue;
            sum[0] += c.r;
            sum[1] += c.g;
            sum[2] += c.b;
        }
    // The three sums cover the same pixels, so they rank as the means would. Ties go to the
    // earlier channel, and a picture without ink yields "r".
    const int most = sum[0] >= sum[1] && sum[0] >= sum[2] ? 0 : (sum[1] >= sum[2] ? 1 : 2);
    return std::string(1, "rgb"[most]);
}

void DumpIfAsked(const Picture& p, const std::string& name)
{
    if (!std::getenv("PDF_TEST_DUMP"))
        return;
    std::ofstream dump(::testing::TempDir() + name + ".ppm", std::ios::binary);
    dump << "P6\n" << p.width << " " << p.height << "\n255\n";
    dump.write(reinterpret_cast<const char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
}

}  // namespace RenderTest
