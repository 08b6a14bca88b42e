// The place tool and the auto-shape tools on a real view.
#include "app/PictureTool.h"

#include "app/AutoShapeTool.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"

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
    view.m_pPendingObject = pPending;
    const CPoint click(150, 120);
    Click(click);
    ASSERT_EQ(Objects().GetCount(), 1);
    EXPECT_EQ(Last(), pPending);
    EXPECT_EQ(pPending->m_rcBounds.TopLeft(), Doc(click));
    EXPECT_EQ(pPending->m_rcBounds.Size(), CSize(300, 200));
    EXPECT_EQ(view.m_selection.GetHead(), pPending);
    EXPECT_EQ(LastUndoCode(), 13);
    EXPECT_EQ(view.m_pPendingObject, nullptr);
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

TEST_F(PlaceTools, AnAutoShapeToolDragCreatesNothingAndLeavesTheSelectionAlone)
{
    auto* pOld = new CTelvaObj(CRect(Doc(CPoint(250, 50)), Doc(CPoint(280, 80))));
    doc.Add(pOld);
    view.Select(pOld, FALSE);
    for (int tool : {CAutoShapeTool::kFirstToolId, 32, CAutoShapeTool::kLastToolId}) {
        SCOPED_TRACE(tool);
        ASSERT_NE(CViewTool::FindTool(tool), nullptr);
        CTelvaView::SetCurrentTool(tool);
        Drag(CPoint(100, 100), CPoint(200, 180));
        EXPECT_EQ(Objects().GetCount(), 1);
        EXPECT_EQ(UndoCount(), 0);
        EXPECT_EQ(view.m_selection.GetHead(), pOld);
        EXPECT_FALSE(view.HasCapture());
        EXPECT_EQ(CTelvaView::GetCurrentTool(), tool);
    }
}
