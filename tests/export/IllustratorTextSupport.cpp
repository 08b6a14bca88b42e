/*
 * Exports the current page through the Illustrator and EPS writer and checks the result against
 * the program's own drawing. RenderPage takes the view's picture once; for each file kind and text
 * mode, Export makes the file in memory, RenderWithGhostscript rasterises it, and CompareInk
 * measures ink that either picture lacks. Both pictures must have the same pixel size, so the
 * document page has to be Letter, the size Ghostscript is told to use. The functions share no
 * state beyond the temporary files they write under the given name.
 */
#include "tests/export/IllustratorTextSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "commands/TelvaView.h"
#include "export/IllustratorDocumentWriter.h"
#include "model/RasterExportParams.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/mfc/MemFile.h"
#include "platform/win/GlobalMemory.h"
#include "tests/export/PdfTestSupport.h"

namespace IllustratorTextTest {

using RenderTest::Picture;

bool HasGhostscript()
{
    std::string out;
    return PdfTest::Run("gs --version", out) == 0;
}

std::string Export(CTelvaDoc& doc, CTelvaView* view, Kind kind, bool textAsCurves)
{
    // The writer is handed this memory DC's address, so the DC is declared first and outlives it.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CIllustratorDocumentWriter writer(doc, view, &dc,
                                      kind == Kind::kEps ? CIllustratorDocumentWriter::kEps
                                                         : CIllustratorDocumentWriter::kIllustrator);
    writer.m_strDataFolder = QUILLOMARK_PROGRAM_DATA "/resources";
    // Stands in for the options prompt: it sets the text mode and returns TRUE, so the export runs
    // unattended.
    writer.m_askOptions = [textAsCurves](IllustratorExportOptions& options) {
        options.textAsCurves = textAsCurves ? TRUE : FALSE;
        return TRUE;
    };
    CMemFile file(1 << 16);
    writer.Write(file);
    // The bytes are copied with their explicit length while the memory file still owns the buffer.
    return std::string(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
}

// Cuts from after the first opening marker to the last closing one; a missing marker gives an
// empty string.
std::string Body(const std::string& file)
{
    const std::string open = "(Layer 1) Ln\n";
    const size_t start = file.find(open);
    const size_t end = file.rfind("LB\n%AI5_EndLayer\n");
    if (start == std::string::npos || end == std::string::npos)
        return std::string();
    return file.substr(start + open.size(), end - start - open.size());
}

Picture RenderWithGhostscript(const std::string& file, const std::string& name, int dpi, std::string& log)
{
    const std::string path = PdfTest::WriteTemp(name, file);
    const std::string out = ::testing::TempDir() + name + ".ppm";
    // A picture left by an earlier run under the same name would otherwise be read as this run's
    // result if Ghostscript failed.
    std::remove(out.c_str());
    const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=ppmraw -r" + std::to_string(dpi) +
                                " -dDEVICEWIDTHPOINTS=612 -dDEVICEHEIGHTPOINTS=792 -dFIXEDMEDIA -sOutputFile='" +
                                out + "' '" + path + "'";
    PdfTest::Run(command, log);
    return RenderTest::ReadPpm(out);
}

Picture RenderPage(CTelvaDoc& doc, CTelvaView* view, int dpi)
{
    CRasterExportParams params;
    params.rcExport = doc.GetCurrentPageFrame();
    params.nResolutionX = params.nResolutionY = dpi;
    // Page sizes are in twips, 1440 to the inch: a Letter width of 12240 at 300 dpi gives 2550
    // pixels, the same as Ghostscript's 612 points.
    params.nPixelWidth = doc.GetPageSize().cx * dpi / 1440;
    params.nPixelHeight = doc.GetPageSize().cy * dpi / 1440;
    params.nColorMode = CRasterExportParams::kRgbColor;
    params.nBitCount = 24;
    Picture p;
    std::unique_ptr<CSharedDib> dib(view->RenderExportPicture(params, RGB(255, 255, 255)));
    if (!dib)
        return p;
    BYTE* bits = static_cast<BYTE*>(GlobalLock(dib->GetDIBHandle()));
    p.width = CSharedDib::DIBWidth(bits);
    p.height = CSharedDib::DIBHeight(bits);
    p.rgb.resize(static_cast<size_t>(p.width) * p.height * 3);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // The DIB counts rows from the bottom and stores blue first, while Picture runs from
            // the top in RGB order, so both are reversed here.
            const BYTE* px = CSharedDib::GetPixelAddress(bits, x, p.height - 1 - y);
            unsigned char* out = &p.rgb[(static_cast<size_t>(y) * p.width + x) * 3];
            out[0] = px[2];
            out[1] = px[1];
            out[2] = px[0];
        }
    GlobalUnlock(dib->GetDIBHandle());
    return p;
}

namespace {

// Searches a square of 2 * reach + 1 pixels a side, skipping positions outside the picture; a
// reach of 4 looks at up to 81 pixels.
bool InkNear(const Picture& p, int x, int y, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < p.width && py < p.height && RenderTest::IsInked(p.At(px, py)))
                return true;
        }
    return false;
}

}  // namespace

InkMismatch CompareInk(const Picture& first, const Picture& second, int reach)
{
    InkMismatch result;
    // Differing sizes or an empty picture keep the default shares of 1.0, so the comparison fails
    // rather than passes.
    if (first.width != second.width || first.height != second.height || first.width == 0)
        return result;
    int missedSecond = 0, missedFirst = 0;
    result.inkedFirst = result.inkedSecond = 0;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x) {
            if (RenderTest::IsInked(first.At(x, y))) {
                ++result.inkedFirst;
                missedSecond += InkNear(second, x, y, reach) ? 0 : 1;
            }
            if (RenderTest::IsInked(second.At(x, y))) {
                ++result.inkedSecond;
                missedFirst += InkNear(first, x, y, reach) ? 0 : 1;
            }
        }
    // With no ink in a picture its share is 0.0, so two blank pages would match;
    // ExpectEveryKindShowsView therefore first asserts that the view's page has ink.
    result.missedInSecond = result.inkedFirst > 0 ? static_cast<double>(missedSecond) / result.inkedFirst : 0.0;
    result.missedInFirst = result.inkedSecond > 0 ? static_cast<double>(missedFirst) / result.inkedSecond : 0.0;
    return result;
}

void ExpectGhostscriptShowsView(const Picture& view, const std::string& file, const std::string& name, int dpi,
                                bool curves)
{
    std::string log;
    const Picture gs = RenderWithGhostscript(file, name, dpi, log);
    ASSERT_EQ(gs.width, view.width) << name << "\n" << log;
    EXPECT_EQ(log, "") << name;
    // Turns points into pixels by integer division: at 300 dpi curves get 300 / 72 = 4 pixels and
    // text 600 / 72 = 8.
    const InkMismatch ink = CompareInk(view, gs, (curves ? 1 : 2) * dpi / 72);
    EXPECT_LT(ink.missedInSecond, 0.01) << name;
    EXPECT_LT(ink.missedInFirst, 0.01) << name;
    RenderTest::DumpIfAsked(gs, name + "-gs");
}

void ExpectEveryKindShowsView(CTelvaDoc& doc, CTelvaView* view, const std::string& stem, int dpi)
{
    const Picture page = RenderPage(doc, view, dpi);
    ASSERT_GT(RenderTest::InkedShare(page), 0.001);
    for (Kind kind : {Kind::kIllustrator, Kind::kEps})
        for (bool curves : {false, true}) {
            const std::string name = stem + (curves ? "-curves" : "") + (kind == Kind::kEps ? ".eps" : ".ai");
            const std::string file = Export(doc, view, kind, curves);
            ExpectGhostscriptShowsView(page, file, name, dpi, curves);
        }
}

}  // namespace IllustratorTextTest
