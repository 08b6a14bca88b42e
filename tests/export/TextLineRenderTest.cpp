// Exported frame text rendered by other programs beside the program's own drawing of the same
// line: glyph outlines in an Illustrator page by Ghostscript, PDF text by poppler.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/TextFontServices.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/export/RenderCompare.h"
#include "tests/text/compose/ExportTextFixture.h"

namespace text_line_render_tests {

using namespace export_text_tests;
using namespace RenderTest;

namespace {

constexpr LONG W = CComposedLine::kWordToken;
constexpr LONG S = CComposedLine::kSpaceToken;
constexpr LONG P = CComposedLine::kParagraphEndToken;
constexpr int kDpi = 96;
constexpr const char* kText = "Quill omark\r";

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// One 24-point underlined line, its characters placed where the font's own advances put them.
class TextLineRender : public ExportLineFixture {
protected:
    TextLineRender()
    {
        SetText(kText, {12});
        AddRun(MakeRun(12, -480, CharFormat::kUnderline));
        AddParagraph(1);
        CFont font;
        LOGFONT log = CTextFontServices::Get().MakeLogFont(*context->run);
        font.CreateFontIndirect(&log);
        CFont* pOld = surface.dc()->SelectObject(&font);
        int x = 72;
        for (int i = 0; i < 12; ++i) {
            story.charPositions[i] = CPoint(x, 0);
            x += surface.dc()->GetTextExtent(kText + i, 1).cx;
        }
        surface.dc()->SelectObject(pOld);
        frame.layout.lineDescent[0] = 100;
    }
    void PlaceLine() { SetLine(0, {{W, 5}, {S, 1}, {W, 5}, {P, 1}}, {{0, 4}}); }

    // The program's drawing of the line, then the line written into the export.
    Picture DrawOnScreen()
    {
        PlaceLine();
        WriteLine(FALSE, 0);
        const Picture picture = DrawnPicture();
        ReleaseRunFont();
        return picture;
    }
    Picture DrawnPicture() const
    {
        Picture picture;
        picture.width = 420;
        picture.height = 200;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const COLORREF c = surface.Pixel(x, y);
                picture.rgb.push_back(GetRValue(c));
                picture.rgb.push_back(GetGValue(c));
                picture.rgb.push_back(GetBValue(c));
            }
        return picture;
    }
    // Ghostscript's picture of an Illustrator page holding the body, on a Letter page.
    Picture RenderCurves(const std::string& body, const std::string& name)
    {
        const std::string setup = ReadWholeFile(QUILLOMARK_PROGRAM_DATA "/resources/ai7SetupAndEncode.txt");
        EXPECT_FALSE(setup.empty());
        const std::string page = "%!PS-Adobe-3.0\n" + setup + body + "end\nshowpage\n";
        const std::string path = PdfTest::WriteTemp(name + ".ps", page);
        const std::string out = ::testing::TempDir() + name + ".ppm";
        std::remove(out.c_str());
        EXPECT_EQ(PdfTest::Run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=ppmraw -r" + std::to_string(kDpi) +
                                   " -dDEVICEWIDTHPOINTS=612 -dDEVICEHEIGHTPOINTS=792 -dFIXEDMEDIA -sOutputFile='" +
                                   out + "' '" + path + "'",
                               lastLog),
                  0)
            << lastLog;
        return ReadPpm(out);
    }
    std::string Export()
    {
        PlaceLine();
        WriteLine(FALSE, 1);
        return Output();
    }
    // The page's top-left part the size of the screen's picture.
    static Picture TopLeft(const Picture& page, const Picture& like)
    {
        Picture out;
        out.width = std::min(like.width, page.width);
        out.height = std::min(like.height, page.height);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                const Rgb p = page.At(x, y);
                out.rgb.push_back(static_cast<unsigned char>(p.r));
                out.rgb.push_back(static_cast<unsigned char>(p.g));
                out.rgb.push_back(static_cast<unsigned char>(p.b));
            }
        return out;
    }
    // tolerance: the share of the screen's ink by which the pictures may differ.
    static void ExpectSameInk(const Picture& screen, const Picture& rendered, const std::string& name,
                              double tolerance)
    {
        DumpIfAsked(screen, name + "-screen");
        DumpIfAsked(rendered, name + "-rendered");
        const double ink = InkedShare(screen);
        ASSERT_GT(ink, 0.01);
        EXPECT_GT(InkedShare(rendered), ink * 0.6);
        // Glyph edges differ between rasterisers, and a viewer without the font shows a like
        // face; text in the wrong place or of the wrong size differs by about twice its ink.
        EXPECT_LT(CoverageDifference(screen, rendered), ink * tolerance) << name;
    }
    std::string lastLog;
};

}  // namespace

TEST_F(TextLineRender, GlyphOutlinesRenderByGhostscriptWhereTheLineIsDrawn)
{
    const Picture screen = DrawOnScreen();
    exportContext.m_bTextAsCurves = TRUE;
    ExpectSameInk(screen, TopLeft(RenderCurves(Export(), "text-line-curves"), screen), "text-line-curves", 0.45);
}

TEST_F(TextLineRender, TurnedGlyphOutlinesTurnAsTheDrawnLineDoes)
{
    // The frame turned about its centre; the screen draws its line turned about the centre, the
    // export turns it about corner 0 of the upright rectangle placed there.
    const double turn = 0.3;
    const CRect upright = frame.m_rcBounds;
    const CPoint centre = upright.CenterPoint();
    const CPoint corners[4] = {upright.TopLeft(), CPoint(upright.right, upright.top), upright.BottomRight(),
                               CPoint(upright.left, upright.bottom)};
    for (int i = 0; i < 4; ++i)
        frame.corners[i] = CTelvaObj::RotatePoint(corners[i].x, corners[i].y, turn, centre.x, centre.y);
    PlaceLine();
    frame.DrawLineRotated(&view, surface.dc(), context, pLine.get(), turn, 0);
    const Picture screen = DrawnPicture();
    ReleaseRunFont();

    exportContext.m_bTextAsCurves = TRUE;
    frame.m_rcBounds = frame.GetUnrotatedRectAt(frame.corners[0].x, frame.corners[0].y);
    const CSize shift = frame.m_rcBounds.TopLeft() - upright.TopLeft();
    frame.layout.lineX[0] += shift.cx;
    frame.layout.lineBottom[0] += shift.cy;
    PlaceLine();
    frame.DrawLineRotated(&view, surface.dc(), context, pLine.get(), turn, 1);
    const Picture rendered = RenderCurves(Output(), "text-line-turned");
    ExpectSameInk(screen, TopLeft(rendered, screen), "text-line-turned", 0.7);
}

TEST_F(TextLineRender, PdfTextRendersByPopplerWhereTheLineIsDrawn)
{
    const Picture screen = DrawOnScreen();
    exportContext.m_nOutputKind = CExportContext::kPdf;
    const std::string content = "BT\n/TT0 1 Tf\n" + Export() + "ET\n";
    // The underline the line collected, as the frame's writer strokes it after the text.
    CMemFile lines;
    exportContext.m_pFile = &lines;
    CExportWriter::WriteTextLinesPDF(exportContext, exportContext.m_decorationLines, 0.0, CPoint(0, 0));
    const std::string strokes(reinterpret_cast<const char*>(lines.GetData()), static_cast<size_t>(lines.GetLength()));
    exportContext.m_pFile = &file;
    const std::string stream = content + strokes;
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    const auto object = [&](const std::string& body) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /TT0 4 0 R >> >> "
           "/Contents 5 0 R >>");
    object("<< /Type /Font /Subtype /TrueType /BaseFont /Arial /Encoding /WinAnsiEncoding >>");
    object("<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "endstream");
    const size_t xref = pdf.size();
    pdf += "xref\n0 6\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    const std::string path = PdfTest::WriteTemp("text-line.pdf", pdf);
    const std::string prefix = ::testing::TempDir() + "text-line";
    ASSERT_EQ(PdfTest::Run("pdftoppm -r " + std::to_string(kDpi) + " -singlefile '" + path + "' '" + prefix + "'",
                           lastLog),
              0)
        << lastLog;
    ExpectSameInk(screen, TopLeft(ReadPpm(prefix + ".ppm"), screen), "text-line-pdf", 0.9);
}

}  // namespace text_line_render_tests
