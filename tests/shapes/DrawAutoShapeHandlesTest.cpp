// The auto-shape's handles and transforms without a view: the adjustment drag and its limits,
// resizing in the frame's axes, the stretch of the selection frame, turns and hit tests.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/CurrentTool.h"
#include "shapes/AutoShapeFrame.h"
#include "shapes/DrawAutoShape.h"
#include "tests/shapes/AutoShapeTestSupport.h"

namespace draw_auto_shape_handles_tests {

namespace {

class AutoShapeHandles : public ::testing::Test {
protected:
    void SetUp() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }
};

}  // namespace

TEST_F(AutoShapeHandles, OnlyShapesWithAnAdjustmentHaveTheDiamond)
{
    auto rect = MakeAutoShape(31);
    EXPECT_EQ(rect->GetShapeHandleCount(nullptr), 8);
    // Over the whole shape no handle answers 9.
    for (int y = -10; y <= 1010; y += 5)
        for (int x = -10; x <= 2010; x += 5)
            EXPECT_LE(rect->HitTest(x, y, nullptr, TRUE, nullptr), 8);
    auto slanted = MakeAutoShape(33);
    EXPECT_EQ(slanted->GetShapeHandleCount(nullptr), 9);
    const CPoint diamond = slanted->GetShapeHandle(9, nullptr);
    EXPECT_EQ(slanted->HitTest(diamond.x, diamond.y, nullptr, TRUE, nullptr), 9);
    // The rotate tool shows the corners and the centre.
    CCurrentTool::Set(CCurrentTool::kRotateTool);
    EXPECT_EQ(slanted->GetShapeHandleCount(nullptr), 5);
}

TEST_F(AutoShapeHandles, AdjustmentDragsStopAtTheirKindsLimits)
{
    // Frames of 2000 x 1000: W = 1000, H = 500, m = 500. Each row drags the diamond far out
    // to either side and gives the adjustment's u at the two stops.
    struct Row {
        int kind;
        double low, high;
    };
    const Row rows[] = {
        {33, -1000, -1000 + 1960},   // parallelogram: 0 .. 2 x 0.98 W from the left edge
        {34, -1000, 0},              // trapezoid: up to W
        {36, -1000, -500},           // rounded rectangle: half the smaller side
        {46, -1000, 1000},           // isosceles triangle: from the left to the right corner
        {43, -1000, -166},           // balloon: from the left corner to W / 6 left of the centre
        {49, -1000 + 15, -1000 + 490},   // star: m / 32 .. m - 2 %
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        auto shape = MakeAutoShape(row.kind);
        shape->MoveAdjustHandle(9, -5000, 500, nullptr);
        EXPECT_NEAR(AdjustInFrame(*shape).x, row.low, 1.0);
        shape->MoveAdjustHandle(9, 9000, 500, nullptr);
        EXPECT_NEAR(AdjustInFrame(*shape).x, row.high, 1.0);
    }
    // The cube's depth runs along the left edge, limited to the frame's height.
    auto cube = MakeAutoShape(42);
    cube->MoveAdjustHandle(9, 0, -4000, nullptr);
    EXPECT_NEAR(AdjustInFrame(*cube).y, 500, 1.0);
    cube->MoveAdjustHandle(9, 0, 300, nullptr);
    EXPECT_NEAR(AdjustInFrame(*cube).y, 200, 1.0);
    // An arrow's head follows the pointer inside its quarter.
    auto arrow = MakeAutoShape(51);
    arrow->MoveAdjustHandle(9, 1500, 300, nullptr);
    EXPECT_NEAR(AdjustInFrame(*arrow).x, 500, 1.0);
    EXPECT_NEAR(AdjustInFrame(*arrow).y, 200, 1.0);
    arrow->MoveAdjustHandle(9, 9000, 900, nullptr);
    EXPECT_NEAR(AdjustInFrame(*arrow).x, 1000, 1.0);
    EXPECT_NEAR(AdjustInFrame(*arrow).y, 0, 1.0);
}

TEST_F(AutoShapeHandles, CornerDragScalesTheFrameUniformlyAboutItsAnchor)
{
    auto shape = MakeAutoShape(31, CRect(0, 0, 1000, 500));
    // Handle 1 (corner 0) dragged to 1500 twips left of and above its anchor, corner 2.
    const CRect bounds = shape->MoveHandleInFrame(1, 1000 - 1500, 500 - 1500, nullptr);
    EXPECT_EQ(bounds, CRect(-500, -250, 1000, 500));
    EXPECT_EQ(shape->m_corners[0], CPoint(-500, -250));
    EXPECT_EQ(shape->m_corners[2], CPoint(1000, 500));

    // Too close to the anchor in one axis: nothing changes.
    auto still = MakeAutoShape(31, CRect(0, 0, 1000, 500));
    EXPECT_EQ(still->MoveHandleInFrame(1, 1000 - 1500, 500 - 50, nullptr), still->m_rcBounds);
    EXPECT_EQ(still->m_corners[0], CPoint(0, 0));
    // An edge not dragged beyond 72 twips past its opposite side: nothing changes.
    EXPECT_EQ(still->MoveHandleInFrame(4, 60, 250, nullptr), still->m_rcBounds);
    EXPECT_EQ(still->m_corners[1], CPoint(1000, 0));
}

TEST_F(AutoShapeHandles, EdgeDragKeepsTheSlantOnTheNewTopEdgeInProportion)
{
    auto shape = MakeAutoShape(33);   // slant at u = -500 of W = 1000: a quarter of the width
    shape->MoveHandleInFrame(4, 4000, 500, nullptr);
    EXPECT_EQ(shape->m_corners[1], CPoint(4000, 0));
    // About the left edge the slant scales with the width: a quarter of 4000.
    EXPECT_NEAR(shape->m_adjust[0].x, 1000, 1);
    EXPECT_EQ(shape->m_adjust[0].y, 0);
    shape->MoveHandleInFrame(2, 1000, -600, nullptr);
    EXPECT_EQ(shape->m_corners[0], CPoint(0, -600));
    EXPECT_EQ(shape->m_adjust[0].y, -600);
}

TEST_F(AutoShapeHandles, StretchKeepsTheMinimumSideAndScalesTheAdjustment)
{
    auto shape = MakeAutoShape(51);
    const CPoint before[4] = {shape->m_corners[0], shape->m_corners[1], shape->m_corners[2], shape->m_corners[3]};
    const CPoint adjust = shape->m_adjust[0];
    // A side of no length would divide by zero: the frame stays as it was.
    for (const CPoint& to : {CPoint(0, 1000), CPoint(2000, 0), CPoint(19, 1000)}) {
        shape->StretchFrame(0, 0, to.x, to.y, nullptr);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(shape->m_corners[i], before[i]);
        EXPECT_EQ(shape->m_adjust[0], adjust);
    }
    shape->StretchFrame(0, 0, 4000, 2000, nullptr);
    EXPECT_EQ(shape->m_corners[2], CPoint(4000, 2000));
    EXPECT_EQ(shape->m_adjust[0], CPoint(adjust.x * 2, adjust.y * 2));
}

TEST_F(AutoShapeHandles, TurnsMovesAndScalesCarryTheAdjustment)
{
    auto shape = MakeAutoShape(44, CRect(1000, 1000, 3000, 2000));
    const CPoint start[4] = {shape->m_corners[0], shape->m_corners[1], shape->m_corners[2], shape->m_corners[3]};
    const CPoint adjust = shape->m_adjust[0];
    const CPoint c = shape->GetFrameCentre();
    shape->Rotate(std::cos(1.5707963), std::sin(1.5707963), c.x, c.y);
    EXPECT_NEAR(shape->GetFrameAngle(), 1.5707963, 1e-3);
    shape->RemoveRotation(nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(shape->m_corners[i].x, start[i].x, 1);
        EXPECT_NEAR(shape->m_corners[i].y, start[i].y, 1);
    }
    // The adjustment lies twice as far out as a corner: each turn may truncate a twip off it.
    EXPECT_NEAR(shape->m_adjust[0].x, adjust.x, 2);
    EXPECT_NEAR(shape->m_adjust[0].y, adjust.y, 2);

    auto moved = MakeAutoShape(44, CRect(1000, 1000, 3000, 2000));
    moved->Offset(100, -50);
    EXPECT_EQ(moved->m_adjust[0], adjust + CPoint(100, -50));
    EXPECT_EQ(moved->m_rcBounds, CRect(1100, 950, 3100, 1950));

    // A quarter turn keeps the corner order, so the frame angle turns with it.
    auto turned = MakeAutoShape(44, CRect(1000, 1000, 3000, 2000));
    turned->Flip(2000, 1500, 1);
    EXPECT_NEAR(std::fabs(turned->GetFrameAngle() - 1.5707963), 0, 1e-3);
    EXPECT_EQ(turned->m_rcBounds.Width(), 1000);
    EXPECT_EQ(turned->m_rcBounds.Height(), 2000);

    // Mirror and skew leave it alone.
    auto mirrored = MakeAutoShape(44, CRect(1000, 1000, 3000, 2000));
    mirrored->Mirror(0, 0, TRUE);
    mirrored->Skew(0, 0, 0.5, TRUE);
    EXPECT_EQ(mirrored->m_corners[0], CPoint(1000, 1000));
    EXPECT_FALSE(mirrored->CanMirror());
}

TEST_F(AutoShapeHandles, AnUnfilledShapeIsHitOnItsOutlineAndTheCubeOnItsInnerEdges)
{
    auto shape = MakeAutoShape(35);   // a diamond: its corners are the edge midpoints
    const CRect probe(1000, 500, 1001, 501);
    EXPECT_FALSE(shape->Intersects(probe, nullptr, 0));
    EXPECT_TRUE(shape->HitTestShape(probe, nullptr, 0));
    EXPECT_TRUE(shape->Intersects(CRect(1500, 250, 1501, 251), nullptr, 0));
    shape->m_fill.kind = FillRecord::kSolid;
    EXPECT_TRUE(shape->Intersects(probe, nullptr, 0));
    // Outside the diamond but inside its frame nothing is hit.
    EXPECT_FALSE(shape->HitTestShape(CRect(100, 100, 101, 101), nullptr, 0));

    auto cube = MakeAutoShape(42);   // depth 250: the inner corner at (1750, 250)
    const CPoint inner(1750, 250);
    const CPoint mid((inner.x + 1750) / 2, (inner.y + 1000) / 2);
    EXPECT_TRUE(cube->Intersects(CRect(mid, mid + CSize(1, 1)), nullptr, 0));
    EXPECT_FALSE(cube->Intersects(CRect(800, 600, 801, 601), nullptr, 0));
}

TEST_F(AutoShapeHandles, RotateDragsTurnFromTheOffsetsSavedInTheFramesAxes)
{
    auto shape = MakeAutoShape(33, CRect(1000, 1000, 3000, 2000));
    const CPoint c = shape->GetFrameCentre();
    shape->Rotate(0.8660254, 0.5, c.x, c.y);   // 30 degrees
    const CPoint start[4] = {shape->m_corners[0], shape->m_corners[1], shape->m_corners[2], shape->m_corners[3]};
    shape->SaveFrameCoords(c.x, c.y);
    shape->RotateSaved(std::cos(0.2), std::sin(0.2), c.x, c.y);
    EXPECT_NEAR(shape->GetFrameAngle(), 0.5235988 + 0.2, 1e-3);
    // Turning by nothing from the saved offsets gives the shape back.
    shape->RotateSaved(1.0, 0.0, c.x, c.y);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(shape->m_corners[i].x, start[i].x, 1);
        EXPECT_NEAR(shape->m_corners[i].y, start[i].y, 1);
    }
    // A corner handle of the rotate tool puts the dragged corner on the ray to the pointer at
    // its old distance: corner 1 (handle 2) dragged straight above the centre ends there.
    CCurrentTool::Set(CCurrentTool::kRotateTool);
    shape->RotateHandleTo(2, c.x, c.y - 3000, nullptr);
    const double distance = std::hypot(double(shape->m_corners[1].x - c.x), double(shape->m_corners[1].y - c.y));
    EXPECT_NEAR(shape->m_corners[1].x, c.x, 1);
    EXPECT_NEAR(distance, std::hypot(1000.0, 500.0), 2);
    shape->FreeFrameCoords(nullptr);
    EXPECT_EQ(shape->m_pSavedCorners, nullptr);
    EXPECT_EQ(shape->m_pSavedAdjust, nullptr);
}

}  // namespace draw_auto_shape_handles_tests
