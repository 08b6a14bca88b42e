// The text block tool (20) dragging out a block on a real view and going on to edit it.
#include "app/tools/FrameTool.h"

#include <string>

#include "platform/res/VirtualKeys.h"
#include "tests/app/DrawingView.h"
#include "text/frame/TextEditState.h"
#include "text/variants/RoTextBlock.h"

namespace text_block_tool_tests {

namespace {

class TextBlockTool : public DrawingView {
protected:
    CRoTextBlock* LastBlock() { return dynamic_cast<CRoTextBlock*>(Last()); }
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
    CTelvaView::SetCurrentTool(CFrameTool::kTextBlockTool);
    Drag(CPoint(100, 80), CPoint(300, 160));
    CRoTextBlock* pBlock = LastBlock();
    ASSERT_NE(pBlock, nullptr);
    ASSERT_TRUE(view.IsTextEditing());
    for (char ch : std::string("Hello world"))
        view.SendMessage(WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch)), 1);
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
    for (char ch : std::string("Quick"))
        view.SendMessage(WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch)), 1);
    EXPECT_EQ(pBlock->m_strText, "Quick\r");
}

}  // namespace text_block_tool_tests
