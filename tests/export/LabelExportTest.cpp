// Labels in the vector exports write their text: upright and turned, poppler reads back the
// words of a label's PDF and shows them where the program draws them, and Ghostscript shows its
// Illustrator and EPS text and outlines where the view draws them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "model/TelvaDoc.h"
#include "tests/export/IllustratorTextSupport.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/export/TextBlockExportFixture.h"
#include "tests/model/ViewTestSupport.h"
#include "text/variants/LabelTextBlock.h"

namespace label_export_tests {

namespace {

using PdfTest::CountOf;
using PdfTest::WithoutSpaces;
using RenderTest::Picture;
using text_block_export_fixture::SetBlockText;

class LabelExport : public ::testing::Test {
protected:
    void SetUp() override { window.doc->OnNewDocument(); }
    // Two paragraphs of 12-point Liberation Sans, the first bold, fitted to its text at a point
    // relative to the page and turned about its centre by the angle.
    CLabelTextBlock* AddLabel(CPoint at, double angle)
    {
        at += window.doc->GetCurrentPageFrame().TopLeft();
        auto* label = new CLabelTextBlock(CRect(at, at));
        SetBlockText(*label,
                     {{"Label words, ", "Liberation Sans", CharFormat::kBold},
                      {"turned with it.\rA second line.\r", "Liberation Sans", 0}},
                     1);
        window.doc->Add(label);
        label->Relayout(window.view);
        CPoint c;
        label->GetCenter(c);
        if (angle != 0.0)
            label->Rotate(std::cos(angle), std::sin(angle), c.x, c.y);
        return label;
    }
    ViewWindow window;
};

TEST_F(LabelExport, PopplerReadsTheLabelsWordsAndShowsThemWhereTheProgramDrawsThem)
{
    std::string out;
    const bool tools = PdfTest::Run("command -v qpdf >/dev/null && command -v pdftotext >/dev/null && "
                                    "command -v pdftoppm >/dev/null",
                                    out) == 0;
    for (double angle : {0.0, 0.5235988}) {
        SCOPED_TRACE(angle);
        window.doc->OnNewDocument();
        CLabelTextBlock* label = AddLabel(CPoint(2880, 2880), angle);
        const std::string text = static_cast<LPCSTR>(label->m_strText);
        const std::string pdf = PdfTest::Export(*window.doc, window.view, PdfTest::PlainSettings());
        const std::string contents = PdfTest::StreamData(pdf, 0);
        EXPECT_EQ(CountOf(contents, "/InPathText"), 1) << contents;
        EXPECT_GE(CountOf(contents, ")Tj\n"), 1) << contents;
        if (!tools)
            continue;
        const std::string name = "label-" + std::to_string(static_cast<int>(angle * 100));
        PdfTest::ExpectQpdfClean(pdf, name);
        std::string words;
        ASSERT_EQ(PdfTest::Run("pdftotext -raw '" + PdfTest::WriteTemp(name + ".pdf", pdf) + "' -", words), 0);
        EXPECT_EQ(WithoutSpaces(words), WithoutSpaces(text));
        constexpr int kDpi = 144;
        const Picture own = RenderTest::ExportedPng(window.view, window.doc->GetCurrentPageFrame(), kDpi, name);
        ASSERT_GT(RenderTest::InkedShare(own), 0.001);
        const Picture poppler = PdfTest::RenderWithPoppler(pdf, name, own.width, own.height);
        ASSERT_EQ(poppler.width, own.width);
        const IllustratorTextTest::InkMismatch ink = IllustratorTextTest::CompareInk(own, poppler, 2);
        EXPECT_LT(ink.missedInSecond, 0.05);
        EXPECT_LT(ink.missedInFirst, 0.05);
    }
    if (!tools)
        GTEST_SKIP() << "qpdf or poppler's tools are missing";
}

TEST_F(LabelExport, IllustratorAndEpsLabelsLandWhereTheProgramDrawsThem)
{
    if (!IllustratorTextTest::HasGhostscript())
        GTEST_SKIP() << "Ghostscript is not installed";
    AddLabel(CPoint(2880, 2880), 0.5235988);
    IllustratorTextTest::ExpectEveryKindShowsView(*window.doc, window.view, "label", 300);
}

}  // namespace

}  // namespace label_export_tests
