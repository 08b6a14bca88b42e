// The rounded rectangle in a real view: the creation drag of the rectangle tool with its key
// constraints, and the roundness handles of the shape tool.
#include <gtest/gtest.h>

#include <memory>

#include "app/tools/NodeEditing.h"
#include "app/tools/RectTool.h"
#include "app/tools/ShapeTool.h"
#include "commands/TelvaView.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawRectCurve.h"
#include "tests/model/ToolDragStandIn.h"
#include "tests/model/ViewTestSupport.h"

namespace draw_rect_curve_view_tests {

namespace {

class RectInView : public ::testing::Test {
protected:
    void SetUp() override { window.Resize(400, 300); }
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }

    // A shape the rectangle tool has just started at the anchor.
    CDrawRectCurve* StartCreation(DWORD mode, CPoint anchor)
    {
        auto* shape = new CDrawRectCurve(CRect(anchor, anchor));
        shape->m_anchor = anchor;
        shape->m_dragMode = mode;
        creating = std::make_unique<ToolDragStandIn>(CRectTool::kToolId);
        creating->drag->SetHandlesHidden(TRUE);
        creating->drag->SetTrackRect(CRect(anchor, anchor));
        window.doc->Add(shape);
        return shape;
    }

    ViewWindow window;
    CTelvaView& view = *window.view;
    // The rectangle tool's drag while a shape is being created.
    std::unique_ptr<ToolDragStandIn> creating;
};

}  // namespace

TEST_F(RectInView, CreationDragFollowsTheKeyConstraints)
{
    struct Case {
        DWORD mode;
        CPoint mouse;
        CRect bounds;
    };
    const CPoint anchor(1000, 1000);
    const Case cases[] = {
        {0, {1300, 1200}, {1000, 1000, 1300, 1200}},
        // Ctrl: from the centre.
        {1, {1300, 1200}, {700, 800, 1300, 1200}},
        // Shift: a square of the horizontal distance, the anchor one of its corners.
        {2, {1300, 1200}, {1000, 1000, 1300, 1300}},
        {2, {1300, 900}, {1000, 700, 1300, 1000}},
        {2, {800, 1100}, {800, 1000, 1000, 1200}},
        // Both: a square about the anchor.
        {3, {1300, 1200}, {700, 700, 1300, 1300}},
    };
    for (const Case& c : cases) {
        CDrawRectCurve* shape = StartCreation(c.mode, anchor);
        shape->m_roundness = 0.5;
        shape->MoveHandleTo(5, c.mouse.x, c.mouse.y, &view);
        EXPECT_EQ(shape->m_rcBounds, c.bounds) << "mode " << c.mode;
        // The corners follow the bounds and the roundness starts again from 0.
        EXPECT_EQ(shape->m_corners[0], c.bounds.TopLeft()) << "mode " << c.mode;
        EXPECT_EQ(shape->m_corners[2], c.bounds.BottomRight()) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(shape->m_roundness, 0.0);
        creating.reset();
    }
}

TEST_F(RectInView, ShapeToolDragsTheRoundness)
{
    CCurrentTool::Set(CCurrentTool::kShapeTool);
    CShapeTool::Get()->BeginNodeEditing(&view);
    auto* shape = new CDrawRectCurve(CRect(0, 0, 2000, 1000));
    shape->m_roundness = 0.2;
    shape->RecalcBounds();
    window.doc->Add(shape);
    const CPoint handle = shape->GetRadiusHandle(1);
    shape->OnLButtonDown(&view, 0, handle.x, handle.y);
    EXPECT_EQ(view.GetDragHandle(), 1);
    EXPECT_EQ(view.GetToolState(), CDrawRectCurve::kRoundnessDragState);
    EXPECT_TRUE(view.IsHandleHit());
    // 375 along the top side: three quarters of the largest radius of 500.
    shape->OnMouseMove(&view, 0, 375, 5);
    EXPECT_NEAR(shape->m_roundness, 0.75, 1e-9);
    // A press away from both handles drags nothing.
    view.SetToolState(0);
    view.SetHandleHit(FALSE);
    shape->OnLButtonDown(&view, 0, 1000, 500);
    EXPECT_EQ(view.GetDragHandle(), 0);
    EXPECT_EQ(view.GetToolState(), 0);
    shape->OnMouseMove(&view, 0, 100, 5);
    EXPECT_NEAR(shape->m_roundness, 0.75, 1e-9);
}

}  // namespace draw_rect_curve_view_tests
