// Text blocks in the vector exports, judged by the programs that read the files: a block of two
// faces with a bold and an underlined run and a centred paragraph exported to PDF (qpdf,
// pdffonts, pdftotext, poppler's page beside the program's own PNG export) and to Illustrator and
// EPS (Ghostscript's page beside the view's); and what a block writes around its lines: the
// Illustrator text object of a block without text (and nothing in PDF), EPS as the Illustrator
// bytes, and the text below the block kept as Illustrator overflow strings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/export/ExportCapture.h"
#include "tests/export/IllustratorTextSupport.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/export/TextBlockExportFixture.h"
#include "tests/model/ViewTestSupport.h"
#include "text/blocks/OTTextBlock.h"

namespace text_block_export_tests {

namespace {

using IllustratorTextTest::CompareInk;
using IllustratorTextTest::InkMismatch;
using IllustratorTextTest::Kind;
using PdfTest::CountOf;
using PdfTest::WithoutSpaces;
using RenderTest::Picture;
using text_block_export_fixture::SetBlockText;

bool HasTools(std::initializer_list<const char*> tools)
{
    std::string out;
    for (const char* tool : tools)
        if (PdfTest::Run(std::string("command -v ") + tool + " >/dev/null", out) != 0)
            return false;
    return true;
}

class TextBlockExport : public ::testing::Test {
protected:
    void SetUp() override { window.doc->OnNewDocument(); }
    // A block on the current page; rect is relative to the page.
    COTTextBlock* AddBlock(const CRect& rect)
    {
        auto* block = new COTTextBlock(rect + window.doc->GetCurrentPageFrame().TopLeft());
        window.doc->Add(block);
        return block;
    }
    // The block of the judges: two faces, a bold and an underlined run, the paragraphs centred.
    COTTextBlock* AddSampleBlock()
    {
        COTTextBlock* block = AddBlock(CRect(1440, 1440, 7200, 4320));
        SetBlockText(*block,
                     {{"Plain words in a block ", "Liberation Sans", 0},
                      {"bold ones ", "Liberation Sans", CharFormat::kBold},
                      {"underlined serif ", "Liberation Serif", CharFormat::kUnderline},
                      {"and plain again.\rA second centred paragraph.\r", "Liberation Sans", 0}},
                     2);
        return block;
    }
    ViewWindow window;
};

TEST_F(TextBlockExport, APdfOfTheBlockIsCleanNamesItsFacesAndReadsBackItsWords)
{
    COTTextBlock* block = AddSampleBlock();
    const std::string text = static_cast<LPCSTR>(block->m_strText);
    const std::string pdf = PdfTest::Export(*window.doc, window.view, PdfTest::PlainSettings());
    const std::string contents = PdfTest::StreamData(pdf, 0);
    EXPECT_EQ(CountOf(contents, "/InPathText"), 1);
    EXPECT_EQ(CountOf(contents, "BT\n"), CountOf(contents, "ET\n")) << contents;
    EXPECT_EQ(CountOf(contents, "BDC\n") + CountOf(contents, "BMC\n"), CountOf(contents, "EMC\n")) << contents;
    EXPECT_EQ(CountOf(contents, "/Pgf BMC\n"), 2) << contents;
    EXPECT_NE(contents.find("/Alignment 2 >> DP\n"), std::string::npos);
    if (!HasTools({"qpdf", "pdftotext", "pdffonts", "pdftoppm"}))
        GTEST_SKIP() << "qpdf or poppler's tools are missing";
    PdfTest::ExpectQpdfClean(pdf, "text-block");

    std::string words;
    ASSERT_EQ(PdfTest::Run("pdftotext -raw '" + PdfTest::WriteTemp("text-block.pdf", pdf) + "' -", words), 0);
    EXPECT_EQ(WithoutSpaces(words), WithoutSpaces(text));

    // Three faces: Sans, Sans bold and Serif, each named once.
    std::string fonts;
    ASSERT_EQ(PdfTest::Run("pdffonts '" + PdfTest::WriteTemp("text-block.pdf", pdf) + "'", fonts), 0);
    std::istringstream lines(fonts);
    int listed = 0;
    for (std::string line; std::getline(lines, line);)
        listed += line.empty() ? 0 : 1;
    EXPECT_EQ(listed - 2, 3) << fonts;

    // Poppler's page against the program's own PNG export: the ink is where the program put it,
    // with the lines at the top of the block and at its bottom.
    constexpr int kDpi = 144;
    for (WORD alignment : {WORD(1), WORD(4)}) {
        block->m_nVertAlign = alignment;
        const std::string name = "text-block-" + std::to_string(alignment);
        const Picture own = RenderTest::ExportedPng(window.view, window.doc->GetCurrentPageFrame(), kDpi, name);
        ASSERT_GT(own.width, 0);
        ASSERT_GT(RenderTest::InkedShare(own), 0.001);
        const std::string file = PdfTest::Export(*window.doc, window.view, PdfTest::PlainSettings());
        const Picture poppler = PdfTest::RenderWithPoppler(file, name, own.width, own.height);
        ASSERT_EQ(poppler.width, own.width);
        RenderTest::DumpIfAsked(own, name + "-own");
        RenderTest::DumpIfAsked(poppler, name + "-poppler");
        const InkMismatch ink = CompareInk(own, poppler, 2);
        EXPECT_LT(ink.missedInSecond, 0.05) << name;
        EXPECT_LT(ink.missedInFirst, 0.05) << name;
    }
}

// Where the content's text objects first go wrong: an "ET" with no open "BT", a "BT" inside
// another, or one left open; "" when every "ET" closes its "BT".
std::string TextObjectNestingFault(const std::string& contents)
{
    std::istringstream lines(contents);
    int open = 0;
    int number = 0;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line == "BT" && open++ > 0)
            return "BT inside a text object at line " + std::to_string(number);
        if (line == "ET" && open-- == 0)
            return "ET without its BT at line " + std::to_string(number);
    }
    return open == 0 ? "" : "a text object left open";
}

// Blocks whose first paragraph (or first few) are empty: the text object opens at the first
// line all the same, so every "ET" the paragraphs write closes a "BT", and qpdf finds the file
// clean.
TEST_F(TextBlockExport, AnEmptyFirstParagraphStillOpensTheTextObjectOfThePdf)
{
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"one empty first paragraph", "\rWords of the second paragraph.\r"},
        {"two empty first paragraphs", "\r\rThird paragraph.\r"},
        {"empty between words", "\rFirst words.\r\rLast words.\r"},
    };
    const bool judged = HasTools({"qpdf"});
    COTTextBlock* block = AddBlock(CRect(1440, 1440, 7200, 4320));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetBlockText(*block, {{c.text, "Liberation Sans", 0}}, 1);
        const std::string pdf = PdfTest::Export(*window.doc, window.view, PdfTest::PlainSettings());
        const std::string contents = PdfTest::StreamData(pdf, 0);
        ASSERT_NE(contents.find(")Tj\n"), std::string::npos) << contents;
        EXPECT_EQ(TextObjectNestingFault(contents), "") << contents;
        EXPECT_EQ(CountOf(contents, "BDC\n") + CountOf(contents, "BMC\n"), CountOf(contents, "EMC\n")) << contents;
        if (judged)
            PdfTest::ExpectQpdfClean(pdf, "empty-first-paragraph");
    }
}

TEST_F(TextBlockExport, IllustratorAndEpsFilesShowTheBlockWhereTheProgramDrawsIt)
{
    if (!IllustratorTextTest::HasGhostscript())
        GTEST_SKIP() << "Ghostscript is not installed";
    COTTextBlock* block = AddSampleBlock();
    constexpr int dpi = 300;
    // Lines at the top of the block, and centred in it, which moves them down by the slack.
    for (WORD alignment : {WORD(1), WORD(2)}) {
        block->m_nVertAlign = alignment;
        const Picture view = IllustratorTextTest::RenderPage(*window.doc, window.view, dpi);
        ASSERT_GT(RenderTest::InkedShare(view), 0.001);
        for (Kind kind : {Kind::kIllustrator, Kind::kEps})
            for (bool curves : {false, true}) {
                const std::string name = std::string("text-block-") + std::to_string(alignment) +
                                         (curves ? "-curves" : "") + (kind == Kind::kEps ? ".eps" : ".ai");
                const std::string file = IllustratorTextTest::Export(*window.doc, window.view, kind, curves);
                const std::string body = IllustratorTextTest::Body(file);
                EXPECT_EQ(body.find(" Td\n") == std::string::npos, curves) << name;
                IllustratorTextTest::ExpectGhostscriptShowsView(view, file, name, dpi, curves);
            }
    }
}

TEST_F(TextBlockExport, AnEmptyBlockIsAnEmptyTextObjectInIllustratorAndNothingInPdf)
{
    COTTextBlock* block = AddBlock(CRect(1440, 1440, 4320, 2880));
    ASSERT_EQ(block->m_strText, "\r");
    CExportCapture capture;
    CExportContext& context = capture.Context();
    CExportContext::AttachScope attach(context, window.view);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    context.m_nOutputKind = CExportContext::kPdf;
    block->WritePDF(window.view, &dc);
    EXPECT_EQ(capture.Take(), "");

    context.m_nOutputKind = CExportContext::kIllustrator;
    block->WriteAI(window.view, &dc);
    const std::string ai = capture.Take();
    EXPECT_EQ(ai.rfind("0 A\n1 To\n", 0), 0u) << ai;
    EXPECT_NE(ai.find(" Tp\n"), std::string::npos) << ai;
    EXPECT_NE(ai.find("TP\n"), std::string::npos) << ai;
    EXPECT_NE(ai.find("0 Tw\n"), std::string::npos) << ai;
    // No character but the last paragraph mark, and no overflow.
    const size_t shown = ai.find(" Tx\n");
    EXPECT_TRUE(shown == std::string::npos || ai.compare(shown - 4, 8, "(\\r) Tx\n") == 0) << ai;
    EXPECT_EQ(ai.find(" TX\n"), std::string::npos) << ai;
    EXPECT_EQ(ai.substr(ai.size() - 3), "TO\n") << ai;

    // EPS text is the Illustrator text, byte for byte.
    SetBlockText(*block, {{"Some (parenthesised) words.\r", "Liberation Sans", CharFormat::kBold}}, 1);
    block->WriteAI(window.view, &dc);
    const std::string again = capture.Take();
    context.m_nOutputKind = CExportContext::kEps;
    block->WriteEPS(window.view, &dc);
    EXPECT_EQ(capture.Take(), again);
}

TEST_F(TextBlockExport, TextBelowTheBlockIsKeptInOverflowStringsOfEightyOneCharacters)
{
    // One short line fits; two hundred characters follow it, a parenthesis among them.
    COTTextBlock* block = AddBlock(CRect(1440, 1440, 7200, 1800));
    std::string tail(200, 'x');
    tail[100] = ')';
    tail.back() = '\r';
    SetBlockText(*block, {{"Short.\r", "Liberation Sans", 0}, {tail.c_str(), "Liberation Sans", 0}}, 1);
    CExportCapture capture;
    CExportContext& context = capture.Context();
    context.m_nOutputKind = CExportContext::kIllustrator;
    CExportContext::AttachScope attach(context, window.view);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    block->WriteAI(window.view, &dc);
    const std::string ai = capture.Take();
    std::istringstream lines(ai);
    std::vector<std::string> overflow;
    for (std::string line; std::getline(lines, line);)
        if (line.size() > 3 && line.compare(line.size() - 3, 3, " TX") == 0)
            overflow.push_back(line);
    ASSERT_EQ(overflow.size(), 3u) << ai;
    EXPECT_EQ(overflow[0], "(" + tail.substr(0, 81) + ") TX");
    EXPECT_EQ(overflow[1], "(" + tail.substr(81, 19) + "\\)" + tail.substr(101, 61) + ") TX");
    // The last 38 characters, the final paragraph mark among them.
    EXPECT_EQ(overflow[2].substr(0, 38), "(" + tail.substr(162, 37));
}

TEST_F(TextBlockExport, AnUprightBlocksUnderlineStaysUprightAfterTurnedText)
{
    COTTextBlock* block = AddBlock(CRect(1440, 1440, 7200, 2880));
    SetBlockText(*block, {{"Underlined words.\r", "Liberation Sans", CharFormat::kUnderline}}, 1);
    CExportCapture capture;
    CExportContext& context = capture.Context();
    context.m_nOutputKind = CExportContext::kIllustrator;
    // What a turned frame written before it left behind.
    context.m_ptTextPivot = CPoint(100, 100);
    context.m_dTextAngle = 0.5;
    CExportContext::AttachScope attach(context, window.view);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    block->WriteAI(window.view, &dc);
    const std::string ai = capture.Take();
    const size_t stroke = ai.find("1 XR\n", ai.find("TO\n"));
    ASSERT_NE(stroke, std::string::npos) << ai;
    std::istringstream lines(ai.substr(stroke + 5));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string op1, op2;
    lines >> x1 >> y1 >> op1 >> x2 >> y2 >> op2;
    EXPECT_EQ(op1, "m");
    EXPECT_EQ(op2, "L");
    EXPECT_DOUBLE_EQ(y1, y2) << ai;
    EXPECT_GT(x2 - x1, 50.0) << ai;
}

}  // namespace

}  // namespace text_block_export_tests
