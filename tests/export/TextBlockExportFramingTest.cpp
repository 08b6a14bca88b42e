// What a text block writes around its lines: the Illustrator text object of a block without
// text (and nothing in PDF), EPS as the Illustrator bytes, and the text below the block kept as
// Illustrator overflow strings.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "export/ExportContext.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/export/ExportCapture.h"
#include "tests/export/TextBlockExportFixture.h"
#include "tests/model/ViewTestSupport.h"
#include "text/blocks/OTTextBlock.h"

namespace text_block_export_framing_tests {

namespace {

using text_block_export_fixture::SetBlockText;

class TextBlockExportFraming : public ::testing::Test {
protected:
    void SetUp() override { window.doc->OnNewDocument(); }
    // A block on the current page; rect is relative to the page.
    COTTextBlock* AddBlock(const CRect& rect)
    {
        auto* block = new COTTextBlock(rect + window.doc->GetCurrentPageFrame().TopLeft());
        window.doc->Add(block);
        return block;
    }
    ViewWindow window;
};

TEST_F(TextBlockExportFraming, AnEmptyBlockIsAnEmptyTextObjectInIllustratorAndNothingInPdf)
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
    EXPECT_EQ(ai.find("Tx"), std::string::npos) << ai;
    EXPECT_EQ(ai.substr(ai.size() - 3), "TO\n") << ai;

    // EPS text is the Illustrator text, byte for byte.
    SetBlockText(*block, {{"Some (parenthesised) words.\r", "Liberation Sans", CharFormat::kBold}}, 1);
    block->WriteAI(window.view, &dc);
    const std::string again = capture.Take();
    context.m_nOutputKind = CExportContext::kEps;
    block->WriteEPS(window.view, &dc);
    EXPECT_EQ(capture.Take(), again);
}

TEST_F(TextBlockExportFraming, TextBelowTheBlockIsKeptInOverflowStringsOfEightyOneCharacters)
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

}  // namespace

}  // namespace text_block_export_framing_tests
