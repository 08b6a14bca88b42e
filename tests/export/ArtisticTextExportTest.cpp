// Artistic text in the exported files: Illustrator, EPS and PDF write its glyphs as one curve
// with its outline and fill, which Ghostscript and poppler ink where the program draws it, with
// no text operator; a gradient fill finds the shading its collection registered.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CharFormat.h"
#include "curves/CurveCore.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/export/IllustratorTextSupport.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/model/ArtisticTextLine.h"
#include "tests/model/ViewTestSupport.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphOutline.h"

namespace artistic_text_export_tests {

namespace {

using IllustratorTextTest::Kind;

class ArtisticTextExport : public ::testing::Test {
protected:
    void SetUp() override { window.doc->OnNewDocument(); }

    // The characters (ending in "\r") as one line of artistic text at the size, built from the
    // default font and laid out from the point (from the page's top-left corner).
    CArtisticTextBlock* AddText(const char* chars, CPoint at, LONG size)
    {
        at += window.doc->GetCurrentPageFrame().TopLeft();
        CArtisticTextBlock* text = MakeArtisticTextLine(window.view, chars, at, size);
        window.doc->Add(text);
        return text;
    }

    ViewWindow window;
};

}  // namespace

TEST_F(ArtisticTextExport, IllustratorAndEpsShowTheGlyphsWhereTheProgramDrawsThem)
{
    if (!IllustratorTextTest::HasGhostscript())
        GTEST_SKIP() << "Ghostscript is not installed";
    constexpr int dpi = 150;
    CArtisticTextBlock* text = AddText("Quill & go\r", CPoint(1440, 2880), 1440);
    text->m_fill.kind = FillRecord::kSolid;
    text->m_fill.colour = RGB(200, 0, 0);
    const RenderTest::Picture view = IllustratorTextTest::RenderPage(*window.doc, window.view, dpi);
    ASSERT_GT(RenderTest::InkedShare(view), 0.005);
    for (Kind kind : {Kind::kIllustrator, Kind::kEps}) {
        const std::string name = kind == Kind::kEps ? "artistic.eps" : "artistic.ai";
        // The option changes nothing: artistic text is a curve either way.
        for (bool curves : {false, true}) {
            const std::string file = IllustratorTextTest::Export(*window.doc, window.view, kind, curves);
            const std::string body = IllustratorTextTest::Body(file);
            EXPECT_EQ(body.find(" Tx\n"), std::string::npos) << name;
            EXPECT_EQ(body.find(" Tj\n"), std::string::npos) << name;
            IllustratorTextTest::ExpectGhostscriptShowsView(view, file, name, dpi, true);
        }
    }
}

TEST_F(ArtisticTextExport, PdfShowsTheGlyphsAndAGradientFindsItsShading)
{
    AddText("Bow\r", CPoint(1440, 2880), 2880);
    const std::string pdf = PdfTest::Export(*window.doc, window.view, PdfTest::PlainSettings());
    PdfTest::ExpectQpdfClean(pdf, "artistic");
    EXPECT_EQ(pdf.find(" Tj"), std::string::npos);
    const RenderTest::Picture view = IllustratorTextTest::RenderPage(*window.doc, window.view, 72);
    const RenderTest::Picture poppler = PdfTest::RenderWithPoppler(pdf, "artistic", view.width, view.height);
    ASSERT_EQ(poppler.width, view.width);
    const IllustratorTextTest::InkMismatch ink = IllustratorTextTest::CompareInk(view, poppler, 1);
    EXPECT_LT(ink.missedInSecond, 0.02);
    EXPECT_LT(ink.missedInFirst, 0.02);
    RenderTest::DumpIfAsked(view, "artistic-view");
    RenderTest::DumpIfAsked(poppler, "artistic-pdf");

    // The shading the collection registered is the one the curve that writes the text looks up.
    CArtisticTextBlock* shaded = AddText("Bow\r", CPoint(1440, 7200), 2880);
    shaded->m_fill = PdfTest::Gradient(FillRecord::kLinear, RGB(0, 0, 255), RGB(255, 255, 0));
    const std::string shadedPdf = PdfTest::Export(*window.doc, window.view, PdfTest::PlainSettings());
    PdfTest::ExpectQpdfClean(shadedPdf, "artistic-shaded");
    EXPECT_EQ(PdfTest::CountOf(shadedPdf, "/Pattern cs"), 1);
    EXPECT_EQ(PdfTest::CountOf(shadedPdf, "/ShadingType 2"), 1);
}

}  // namespace artistic_text_export_tests
