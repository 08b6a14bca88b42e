// The text block tool (20) dragging out a block on a real view and going on to edit it.
#include "app/tools/FrameTool.h"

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

}  // namespace text_block_tool_tests
