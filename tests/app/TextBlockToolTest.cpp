// The text block tool (20) dragging out a block on a real view and going on to edit it.
#include "app/tools/FrameTool.h"

#include <random>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"

#include "platform/res/VirtualKeys.h"
#include "tests/app/DrawingView.h"
#include "text/frame/TextEditState.h"
#include "text/variants/RoTextBlock.h"

namespace text_block_tool_tests {

namespace {

class TextBlockTool : public DrawingView {
protected:
    CRoTextBlock* LastBlock() { return dynamic_cast<CRoTextBlock*>(Last()); }
    // At 15 twips a pixel, the block the tool drags out from one point to the other.
    CRoTextBlock* DragOutBlock(CPoint from, CPoint to)
    {
        view.SetZoomRatio(1, 1);
        view.ApplyZoom();
        CTelvaView::SetCurrentTool(CFrameTool::kTextBlockTool);
        Drag(from, to);
        return LastBlock();
    }
    void Type(const std::string& text)
    {
        for (char ch : text)
            view.SendMessage(WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch)), 1);
    }
};

}  // namespace

TEST_F(TextBlockTool, TheReleaseMakesABlockSelectedRecordedAndEditedWithTheEditTextTool)
{
    CTelvaView::SetCurrentTool(CFrameTool::kTextBlockTool);
    const INT_PTR undoBefore = UndoCount();
    Drag(CPoint(260, 200), CPoint(100, 80));
    CRoTextBlock* pBlock = LastBlock();
    ASSERT_NE(pBlock, nullptr);
    EXPECT_EQ(pBlock->m_rcBounds, CRect(Doc(CPoint(100, 80)), Doc(CPoint(260, 200))));
    EXPECT_EQ(pBlock->m_strText, "\r");
    CPoint corners[4];
    pBlock->GetBlockCorners(corners);
    EXPECT_EQ(corners[0], pBlock->m_rcBounds.TopLeft());
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), pBlock);
    EXPECT_EQ(UndoCount(), undoBefore + 1);
    EXPECT_EQ(LastUndoCode(), 13);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kEditTextTool);
    ASSERT_NE(pBlock->m_pTEP, nullptr);
    EXPECT_EQ(pBlock->m_pTEP->caretIndex, 0);
    EXPECT_FALSE(view.HasCapture());
}

TEST_F(TextBlockTool, ADragUnder20TwipsMakesNoBlockAndKeepsTheTool)
{
    CTelvaView::SetCurrentTool(CFrameTool::kTextBlockTool);
    const INT_PTR before = Objects().GetCount();
    // A pixel is a twip at this zoom.
    Drag(CPoint(100, 100), CPoint(119, 200));
    EXPECT_EQ(Objects().GetCount(), before);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CFrameTool::kTextBlockTool);
}

TEST_F(TextBlockTool, TheNewBlockTakesTheTypedCharactersAndLaysThemOut)
{
    // The block is 3,000 twips wide, room for the words on one line.
    CRoTextBlock* pBlock = DragOutBlock(CPoint(100, 80), CPoint(300, 160));
    ASSERT_NE(pBlock, nullptr);
    ASSERT_TRUE(view.IsTextEditing());
    Type("Hello world");
    view.UpdateWindow();
    EXPECT_EQ(pBlock->m_strText, "Hello world\r");
    EXPECT_EQ(pBlock->m_pTEP->caretIndex, 11);
    // The caret goes back between the words and a character goes in there.
    for (int i = 0; i < 6; ++i)
        view.SendMessage(WM_KEYDOWN, VK_LEFT, 1);
    view.SendMessage(WM_CHAR, ',', 1);
    view.Invalidate(FALSE);
    view.UpdateWindow();
    EXPECT_EQ(pBlock->m_strText, "Hello, world\r");
    EXPECT_EQ(pBlock->m_pTEP->caretIndex, 6);
    // Every character was laid out on the one line.
    ASSERT_EQ(pBlock->GetLineCount(), 1);
    EXPECT_EQ(pBlock->GetLineChars(0), 13);
    EXPECT_EQ(UndoCount(), 13);
}

TEST_F(TextBlockTool, TheEditTextToolEntersABlockOnThePageAndTypingGoesIn)
{
    const CRect rect(Doc(CPoint(100, 80)), Doc(CPoint(300, 160)));
    auto* pBlock = new CRoTextBlock(rect);
    doc.Add(pBlock);
    view.Invalidate(FALSE);
    view.UpdateWindow();
    CTelvaView::SetCurrentTool(CTelvaView::kEditTextTool);
    Press(CPoint(130, 95));
    Release(CPoint(130, 95));
    ASSERT_NE(pBlock->m_pTEP, nullptr);
    ASSERT_TRUE(view.IsTextEditing());
    Type("Quick");
    EXPECT_EQ(pBlock->m_strText, "Quick\r");
}

TEST_F(TextBlockTool, UndoTakesTypedCharactersAndADeleteBackOneStepAtATime)
{
    CRoTextBlock* pBlock = DragOutBlock(CPoint(100, 80), CPoint(300, 160));
    ASSERT_NE(pBlock, nullptr);
    Type("abc");
    view.SendMessage(WM_KEYDOWN, VK_LEFT, 1);
    view.SendMessage(WM_KEYDOWN, VK_LEFT, 1);
    view.SendMessage(WM_KEYDOWN, VK_DELETE, 1);
    view.UpdateWindow();
    ASSERT_EQ(pBlock->m_strText, "ac\r");
    view.Undo();
    EXPECT_EQ(pBlock->m_strText, "abc\r");
    view.Undo();
    EXPECT_EQ(pBlock->m_strText, "ab\r");
}

TEST_F(TextBlockTool, RandomTypingKeepsTheRecordsInStepWithTheTextAndTheLayoutWithAFullOne)
{
    CRoTextBlock* pBlock = DragOutBlock(CPoint(60, 40), CPoint(260, 260));
    ASSERT_NE(pBlock, nullptr);
    std::mt19937 random(20261228);
    const UINT keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_DELETE};
    const std::string typed = "abc de fghij klm\r";
    for (int step = 0; step < 300; ++step) {
        const unsigned pick = random() % 10;
        if (pick < 6)
            view.SendMessage(WM_CHAR, static_cast<WPARAM>(typed[random() % typed.size()]), 1);
        else if (pick < 7)
            view.SendMessage(WM_CHAR, 8, 1);
        else
            view.SendMessage(WM_KEYDOWN, keys[random() % (sizeof(keys) / sizeof(keys[0]))], 1);
        view.UpdateWindow();
        const CString& text = pBlock->m_strText;
        ASSERT_FALSE(text.IsEmpty()) << step;
        ASSERT_EQ(text[text.GetLength() - 1], '\r') << step;
        LONG runs = 0;
        for (INT_PTR i = 0; i < pBlock->m_charRuns.GetSize(); ++i)
            runs += static_cast<CharFormat*>(pBlock->m_charRuns[i])->length;
        ASSERT_EQ(runs, text.GetLength()) << step;
        LONG paragraphs = 0;
        for (INT_PTR i = 0; i < pBlock->m_paraFormats.GetSize(); ++i)
            paragraphs += static_cast<ParaFormat*>(pBlock->m_paraFormats[i])->paragraphCount;
        int ends = 0;
        for (int i = 0; i < text.GetLength(); ++i)
            ends += text[i] == '\r';
        ASSERT_EQ(paragraphs, ends) << step;
        ASSERT_EQ(pBlock->m_charExtra.GetSize(), text.GetLength()) << step;
        ASSERT_NE(pBlock->m_pTEP, nullptr) << step;
        ASSERT_LT(pBlock->m_pTEP->caretIndex, text.GetLength()) << step;
    }
    // Most of it was typed between characters, over several lines and paragraphs.
    EXPECT_GT(pBlock->m_strText.GetLength(), 80);
    EXPECT_GT(pBlock->GetLineCount(), 4);
    // What the typing passes left is what a full layout of the text gives.
    std::vector<UINT> counts;
    for (int n = 0; n < pBlock->GetLineCount(); ++n)
        counts.push_back(static_cast<UINT>(pBlock->GetLineChars(n)));
    const CArray<CPoint, const CPoint&>& typedPositions = pBlock->m_charPos;
    std::vector<CPoint> positions(typedPositions.GetData(), typedPositions.GetData() + typedPositions.GetSize());
    pBlock->ComposeAllLines(&view);
    std::vector<UINT> fullCounts;
    for (int n = 0; n < pBlock->GetLineCount(); ++n)
        fullCounts.push_back(static_cast<UINT>(pBlock->GetLineChars(n)));
    EXPECT_EQ(counts, fullCounts);
    std::vector<CPoint> fullPositions(pBlock->m_charPos.GetData(), pBlock->m_charPos.GetData() + pBlock->m_charPos.GetSize());
    EXPECT_EQ(positions, fullPositions);
}

}  // namespace text_block_tool_tests
