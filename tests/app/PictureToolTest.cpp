// The place tool on a real view.
#include "app/tools/PictureTool.h"

#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"

namespace picture_tool_tests {

namespace {

class PlaceTools : public DrawingView {
protected:
    void Click(CPoint p)
    {
        Press(p);
        Release(p);
        view.UpdateWindow();
    }
};

}  // namespace

TEST_F(PlaceTools, TheImportedObjectGoesWithItsTopLeftAtTheClickAndTheSelectToolReturns)
{
    CTelvaView::SetCurrentTool(CPictureTool::kToolId);
    auto* pPending = new CDrawRectCurve(CRect(5000, 6000, 5300, 6200));
    view.SetPendingObject(pPending, nullptr);
    const CPoint click(150, 120);
    Click(click);
    ASSERT_EQ(Objects().GetCount(), 1);
    EXPECT_EQ(Last(), pPending);
    EXPECT_EQ(pPending->m_rcBounds.TopLeft(), Doc(click));
    EXPECT_EQ(pPending->m_rcBounds.Size(), CSize(300, 200));
    EXPECT_EQ(view.GetSelection().GetHead(), pPending);
    EXPECT_EQ(LastUndoCode(), 13);
    EXPECT_EQ(view.GetPendingObject(), nullptr);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    EXPECT_FALSE(view.HasCapture());
}

TEST_F(PlaceTools, WithNothingImportedAClickPlacesNothing)
{
    CTelvaView::SetCurrentTool(CPictureTool::kToolId);
    Click(CPoint(150, 120));
    EXPECT_TRUE(Objects().IsEmpty());
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CPictureTool::kToolId);
}

}  // namespace picture_tool_tests
