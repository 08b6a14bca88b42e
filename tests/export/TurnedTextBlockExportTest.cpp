// A turned rotatable text block in the vector exports. PDF: its marked content carries the turn
// as its matrix and its four corners as the path, its text matrices turn with it, a quarter turn
// is written exactly, a block turned by less than the threshold is written as an upright block,
// and the file poppler reads gives the words back and shows them where the program draws them.
// Illustrator and EPS: Ghostscript shows its turned area text and its glyph outlines where the
// program draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "model/TelvaDoc.h"
#include "tests/export/ExportCapture.h"
#include "tests/export/IllustratorTextSupport.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/model/ViewTestSupport.h"
#include "text/variants/RoTextBlock.h"

namespace turned_text_block_export_tests {

namespace {

using PdfTest::CountOf;
using PdfTest::WithoutSpaces;
using RenderTest::Picture;

bool HasTools()
{
    std::string out;
    return PdfTest::Run("command -v qpdf >/dev/null && command -v pdftotext >/dev/null && "
                        "command -v pdftoppm >/dev/null",
                        out) == 0;
}

class TurnedTextBlockExport : public ::testing::Test {
protected:
    void SetUp() override { window.doc->OnNewDocument(); }
    // A block of two paragraphs of 12-point Liberation Sans, the first bold, on the current
    // page; rect is relative to the page.
    CRoTextBlock* AddBlock(const CRect& rect)
    {
        auto* block = new CRoTextBlock(rect + window.doc->GetCurrentPageFrame().TopLeft());
        DeleteRecordArray<CharFormat>(block->m_charRuns);
        const char* first = "Turned words of a block, ";
        const char* rest = "set on a few lines that turn with it.\rA second paragraph.\r";
        block->m_strText = (std::string(first) + rest).c_str();
        for (const char* part : {first, rest}) {
            auto* run = new CharFormat;
            run->length = static_cast<LONG>(std::strlen(part));
            run->size = -240;
            run->leading = 288;
            run->effects = part == first ? CharFormat::kBold : 0;
            std::strcpy(run->faceName, "Liberation Sans");
            block->m_charRuns.Add(run);
        }
        static_cast<ParaFormat*>(block->m_paraFormats[0])->paragraphCount = 2;
        window.doc->Add(block);
        return block;
    }
    // Turns the block about its centre by the angle (radians, counter-clockwise on the page).
    static void Turn(CRoTextBlock& block, double angle)
    {
        CPoint c;
        block.GetCenter(c);
        block.Rotate(std::cos(angle), std::sin(angle), c.x, c.y);
    }
    std::string Contents()
    {
        return PdfTest::StreamData(PdfTest::Export(*window.doc, window.view, PdfTest::PlainSettings()), 0);
    }
    ViewWindow window;
};

TEST_F(TurnedTextBlockExport, AQuarterTurnIsTheMatrixOfTheMarkedContentAndOfEveryTextMatrix)
{
    // The first edge straight up the page, the lines running upwards.
    CRoTextBlock* block = AddBlock(CRect(2880, 2880, 8640, 5760));
    const CPoint page0 = window.doc->GetCurrentPageFrame().TopLeft();
    const CPoint corners[4] = {page0 + CPoint(2880, 8640), page0 + CPoint(2880, 2880), page0 + CPoint(5760, 2880),
                               page0 + CPoint(5760, 8640)};
    block->SetCorners(corners, 4);
    const std::string contents = Contents();
    const CRect page = window.doc->GetCurrentPageFrame();
    const CPoint p0 = block->m_corners[0];
    char matrix[160];
    std::snprintf(matrix, sizeof matrix, "/InPathText << /Matrix [0.0000 1.0000 -1.0000 0.0000 %.4f %.4f]",
                  (p0.x - page.left) / 20.0, (page.bottom - p0.y) / 20.0);
    EXPECT_NE(contents.find(matrix), std::string::npos) << contents;
    EXPECT_EQ(CountOf(contents, "BT\n"), CountOf(contents, "ET\n")) << contents;
    EXPECT_EQ(CountOf(contents, "BDC\n") + CountOf(contents, "BMC\n"), CountOf(contents, "EMC\n")) << contents;
    // A 12-point run's matrices: 12 cos, 12 sin, -12 sin, 12 cos.
    EXPECT_NE(contents.find("0.0000 12.0000 -12.0000 0.0000 "), std::string::npos) << contents;
    EXPECT_EQ(contents.find(" 0 0 12.0000 "), std::string::npos) << "no upright matrix: " << contents;
}

TEST_F(TurnedTextBlockExport, AScriptRunIsHalfSizeInItsTurnedMatricesAndAnEmptyBlockWritesNothing)
{
    CRoTextBlock* block = AddBlock(CRect(2880, 2880, 8640, 5760));
    static_cast<CharFormat*>(block->m_charRuns[1])->effects |= CharFormat::kSubscript;
    const CPoint page0 = window.doc->GetCurrentPageFrame().TopLeft();
    const CPoint corners[4] = {page0 + CPoint(2880, 8640), page0 + CPoint(2880, 2880), page0 + CPoint(5760, 2880),
                               page0 + CPoint(5760, 8640)};
    block->SetCorners(corners, 4);
    const std::string contents = Contents();
    EXPECT_NE(contents.find("0.0000 12.0000 -12.0000 0.0000 "), std::string::npos) << contents;
    EXPECT_NE(contents.find("0.0000 6.0000 -6.0000 0.0000 "), std::string::npos) << contents;

    // Only its last paragraph mark: nothing of it reaches the page.
    window.doc->Remove(block);
    delete block;
    auto* empty = new CRoTextBlock(CRect(2880, 2880, 8640, 5760) + page0);
    empty->SetCorners(corners, 4);
    window.doc->Add(empty);
    ASSERT_EQ(empty->m_strText.GetLength(), 1);
    EXPECT_EQ(Contents().find("/InPathText"), std::string::npos);
}

TEST_F(TurnedTextBlockExport, ABlockTurnedByLessThanTheThresholdIsAnUprightBlock)
{
    CRoTextBlock* block = AddBlock(CRect(2880, 2880, 8640, 5760));
    const CRect bounds = block->m_rcBounds;
    const std::string contents = Contents();
    EXPECT_NE(contents.find("/InPathText << /Matrix [1 0 0 1 "), std::string::npos) << contents;
    EXPECT_EQ(block->m_rcBounds, bounds);
}

TEST_F(TurnedTextBlockExport, PopplerReadsTheTurnedWordsAndShowsThemWhereTheProgramDrawsThem)
{
    if (!HasTools())
        GTEST_SKIP() << "qpdf or poppler's tools are missing";
    CRoTextBlock* block = AddBlock(CRect(2880, 2880, 8640, 5760));
    // An auto-shape's text draws no frame of its own, which the exports leave out: only text
    // ink is compared.
    block->m_bEmbedded = 1;
    Turn(*block, 0.5235988);
    const std::string text = static_cast<LPCSTR>(block->m_strText);
    const std::string pdf = PdfTest::Export(*window.doc, window.view, PdfTest::PlainSettings());
    PdfTest::ExpectQpdfClean(pdf, "turned-block");
    std::string words;
    ASSERT_EQ(PdfTest::Run("pdftotext -raw '" + PdfTest::WriteTemp("turned-block.pdf", pdf) + "' -", words), 0);
    EXPECT_EQ(WithoutSpaces(words), WithoutSpaces(text));

    constexpr int kDpi = 144;
    const Picture own = RenderTest::ExportedPng(window.view, window.doc->GetCurrentPageFrame(), kDpi, "turned-own");
    ASSERT_GT(RenderTest::InkedShare(own), 0.001);
    const Picture poppler = PdfTest::RenderWithPoppler(pdf, "turned-block", own.width, own.height);
    ASSERT_EQ(poppler.width, own.width);
    RenderTest::DumpIfAsked(own, "turned-own");
    RenderTest::DumpIfAsked(poppler, "turned-poppler");
    const IllustratorTextTest::InkMismatch ink = IllustratorTextTest::CompareInk(own, poppler, 2);
    EXPECT_LT(ink.missedInSecond, 0.05);
    EXPECT_LT(ink.missedInFirst, 0.05);
}

TEST_F(TurnedTextBlockExport, TheTurnedAreaTextOfIllustratorAndEpsFilesLandsWhereTheProgramDrawsIt)
{
    if (!IllustratorTextTest::HasGhostscript())
        GTEST_SKIP() << "Ghostscript is not installed";
    CRoTextBlock* block = AddBlock(CRect(2880, 2880, 8640, 5760));
    block->m_bEmbedded = 1;
    Turn(*block, 0.5235988);
    IllustratorTextTest::ExpectEveryKindShowsView(*window.doc, window.view, "turned-block", 300);
}

}  // namespace

}  // namespace turned_text_block_export_tests
