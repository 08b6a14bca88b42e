#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/tools/EllipseTool.h"
#include "app/tools/TextLinkTool.h"
#include "commands/TelvaView.h"
#include "core/BezierSegment.h"
#include "model/PassiveEffects.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawEllipseCurve.h"
#include "tests/model/ToolDragStandIn.h"
#include "tests/model/ViewTestSupport.h"

namespace draw_ellipse_curve_edit_tests {

namespace {

class EllipseEditing : public ::testing::Test {
protected:
    void SetUp() override { window.Resize(400, 300); }

    // The default frame of the rectangle (0, 0)-(2000, 1000), centre (1000, 500).
    std::unique_ptr<CDrawEllipseCurve> Make(UINT kind = CDrawEllipseCurve::ELLIPSE_FULL, LONG fill = FillRecord::kNone)
    {
        auto e = std::make_unique<CDrawEllipseCurve>(CRect(0, 0, 2000, 1000));
        e->SetCornersFromBounds();
        e->m_kind = kind;
        e->m_fill.kind = fill;
        e->m_outline = {0x10000, 0, RGB(0, 0, 0), 0, 10};
        e->RecalcBounds();
        return e;
    }

    CSize Tolerance() { return CTelvaObj::GetPixelTolerance(view); }

    ViewWindow window;
    CTelvaView* view = window.view;
};

void ExpectCorners(const CDrawEllipseCurve& e, std::initializer_list<CPoint> corners, const char* what)
{
    int i = 0;
    for (const CPoint& c : corners) {
        EXPECT_EQ(e.m_corners[i].x, c.x) << what << " corner " << i;
        EXPECT_EQ(e.m_corners[i].y, c.y) << what << " corner " << i;
        ++i;
    }
}

}  // namespace

TEST_F(EllipseEditing, DraggingAnArcEndMakesArcsPiesAndWholeEllipses)
{
    auto e = Make();
    const CPoint top = e->GetArcEndPoint(e->m_arcStart);

    // Straight above, outside: the end stays at the top middle, on the other end: no arc.
    e->DragHandle(2, 1000, -300, view);
    const CPoint end = e->GetArcEndPoint(e->m_arcEnd);
    EXPECT_LE(std::abs(end.x - top.x), 6);
    EXPECT_LE(std::abs(end.y - top.y), 1);
    EXPECT_TRUE((e->m_arcEnd.quarter == 0 && e->m_arcEnd.t > 0.9975) ||
                (e->m_arcEnd.quarter == 1 && e->m_arcEnd.t < 0.0025));
    EXPECT_EQ(e->m_kind, CDrawEllipseCurve::ELLIPSE_FULL);

    // Far to the right: the start moves to the middle of the right edge, late in quarter 1, and
    // the arc runs round the bottom and the left to the top middle.
    e->m_arcEnd = ArcEnd{0, 1.0};
    e->DragHandle(1, 3000, 500, view);
    EXPECT_EQ(e->m_arcStart.quarter, 1u);
    EXPECT_GT(e->m_arcStart.t, 0.99);
    EXPECT_EQ(e->m_kind, CDrawEllipseCurve::ELLIPSE_ARC);
    const CPoint right = e->GetArcEndPoint(e->m_arcStart);
    EXPECT_LE(std::abs(right.x - 2000), 1);
    EXPECT_LE(std::abs(right.y - 500), 3);
    const ArcEnd outside = e->m_arcStart;
    // The bounds follow the arc: the top right quarter is gone.
    EXPECT_EQ(e->m_rcBounds.top, 2);
    EXPECT_EQ(e->m_rcBounds.right, 2000);

    // Inside, on the same ray: the same end, and a pie.
    e->DragHandle(1, 1800, 500, view);
    EXPECT_EQ(e->m_arcStart.quarter, outside.quarter);
    EXPECT_NEAR(e->m_arcStart.t, outside.t, 1e-9);
    EXPECT_EQ(e->m_kind, CDrawEllipseCurve::ELLIPSE_PIE);

    // Back near the other end: a whole ellipse again, both ends kept.
    e->DragHandle(1, 1030, -300, view);
    EXPECT_EQ(e->m_kind, CDrawEllipseCurve::ELLIPSE_FULL);
    EXPECT_EQ(e->m_arcEnd, (ArcEnd{0, 1.0}));
    EXPECT_NE(e->m_arcStart, outside);

    // From the centre no ray leaves: the end stays.
    const ArcEnd before = e->m_arcStart;
    e->DragHandle(1, 1000, 500, view);
    EXPECT_EQ(e->m_arcStart, before);
    // Handles other than the two arc ends do nothing.
    e->DragHandle(5, 3000, 3000, view);
    EXPECT_EQ(e->m_arcStart, before);
}

TEST_F(EllipseEditing, ArcHandlesAreHitInTheirSquares)
{
    auto e = Make(CDrawEllipseCurve::ELLIPSE_ARC);
    e->m_arcStart = ArcEnd{1, 1.0};   // (2000, 501)
    e->m_arcEnd = ArcEnd{3, 1.0};     // (0, 501)
    const int r = Tolerance().cx;
    CPoint handle;
    EXPECT_EQ(e->HitTest(2000, 501, view, TRUE, &handle), 1);
    EXPECT_EQ(handle, CPoint(2000, 501));
    EXPECT_EQ(e->HitTest(-r, 501 - r, view, TRUE, &handle), 2);   // left and top inclusive
    EXPECT_EQ(handle, CPoint(0, 501));
    EXPECT_EQ(e->HitTest(r, 501, view, TRUE, nullptr), 0);        // right exclusive
    EXPECT_EQ(e->HitTest(1000, 500, view, TRUE, nullptr), 0);
    // Not selected: the inside of the arc and its chord, here the lower half.
    EXPECT_EQ(e->HitTest(1000, 800, view, FALSE, nullptr), 1);
    EXPECT_EQ(e->HitTest(1000, 200, view, FALSE, nullptr), 0);
    EXPECT_EQ(e->GetArcHandleRect(1, view), CRect(2000 - r, 501 - r, 2000 + r, 501 + r));
}

TEST_F(EllipseEditing, OutlineHitsNeedTheControlHull)
{
    auto e = Make();
    const CSize t = Tolerance();
    CBezierSegment q1;
    e->GetQuarterSegment(q1, 1);
    // Three pixels out from the middle of quarter 1, along the ellipse's normal.
    const CPoint mid = CTelvaObj::GetSegmentPoint(q1, 0.5);
    const double nx = (mid.x - 1000) / (1000.0 * 1000.0);
    const double ny = (mid.y - 500) / (499.0 * 499.0);
    const double len = std::hypot(nx, ny);
    const double out = t.cx * 3 / 4.0;
    const CPoint near(mid.x + static_cast<int>(nx / len * out), mid.y + static_cast<int>(ny / len * out));
    EXPECT_TRUE(e->HitTestOutline(near.x, near.y, view));
    EXPECT_TRUE(e->Intersects(CRect(near, CSize(1, 1)), view, 0));
    // The centre of an unfilled ellipse is no hit; of a filled one it is.
    EXPECT_FALSE(e->Intersects(CRect(1000, 500, 1001, 501), view, 0));
    EXPECT_TRUE(e->HitTestShape(CRect(1000, 500, 1001, 501), view, 0));
    e->m_fill.kind = FillRecord::kSolid;
    EXPECT_TRUE(e->Intersects(CRect(1000, 500, 1001, 501), view, 0));
    // Just outside the end of a quarter the hull does not reach past the curve.
    EXPECT_FALSE(e->HitTestOutline(2000 + t.cx / 2, 501, view));
    // Far away and outside the bounds.
    EXPECT_FALSE(e->Intersects(CRect(3000, 3000, 3010, 3010), view, 0));

    // A wide outline widens the band to its width (inwards, where the hull reaches farther).
    e->m_outline.width = t.cx * 3;
    const CPoint farther(mid.x - static_cast<int>(nx / len * t.cx * 2), mid.y - static_cast<int>(ny / len * t.cx * 2));
    EXPECT_TRUE(e->HitTestOutline(farther.x, farther.y, view));
    e->m_outline.width = 0;
    EXPECT_FALSE(e->HitTestOutline(farther.x, farther.y, view));
}

TEST_F(EllipseEditing, ArcAndPieOutlineHits)
{
    // Both ends on quarter 2 (the lower right), from 0.25 to 0.75.
    auto e = Make(CDrawEllipseCurve::ELLIPSE_PIE);
    e->m_arcStart = ArcEnd{2, 0.25};
    e->m_arcEnd = ArcEnd{2, 0.75};
    e->RecalcBounds();
    CBezierSegment q2;
    e->GetQuarterSegment(q2, 2);
    const CPoint on = CTelvaObj::GetSegmentPoint(q2, 0.5);
    EXPECT_TRUE(e->HitTestOutline(on.x, on.y, view));
    // On a radius, halfway between the centre and the start end.
    const CPoint start = e->GetArcEndPoint(e->m_arcStart);
    EXPECT_TRUE(e->HitTestOutline((start.x + 1000) / 2, (start.y + 500) / 2, view));
    // The rest of the ellipse is not there.
    EXPECT_FALSE(e->HitTestOutline(0, 501, view));
    // An arc has no radii.
    e->m_kind = CDrawEllipseCurve::ELLIPSE_ARC;
    EXPECT_FALSE(e->HitTestOutline((start.x + 1000) / 2, (start.y + 500) / 2, view));
    EXPECT_TRUE(e->HitTestOutline(on.x, on.y, view));

    // An arc across quarters, the last chord of its start quarter included.
    e->m_arcStart = ArcEnd{0, 0.5};
    e->m_arcEnd = ArcEnd{1, 0.5};
    CBezierSegment q0;
    e->GetQuarterSegment(q0, 0);
    const CPoint late = CTelvaObj::GetSegmentPoint(q0, 0.99);
    EXPECT_TRUE(e->HitTestOutline(late.x, late.y + 4, view));
    // The fill test of an arc takes the part between the arc and its chord.
    e->RecalcBounds();
    EXPECT_TRUE(e->HitTestFill(1000, 60, view));
    EXPECT_FALSE(e->HitTestFill(1000, 700, view));
}

TEST_F(EllipseEditing, RotatingLeftThenRightGivesTheCornersBack)
{
    auto e = Make(CDrawEllipseCurve::ELLIPSE_ARC);
    e->m_arcStart = ArcEnd{0, 0.5};
    e->m_arcEnd = ArcEnd{1, 0.5};
    e->Flip(1000, 500, 1);
    ExpectCorners(*e, {{1500, 1500}, {500, 1500}, {500, -500}, {1500, -500}}, "rotated left");
    // Counter-clockwise on the page: the top of the arc faces left.
    EXPECT_NEAR(e->m_rcBounds.left, 502, 1);
    EXPECT_LT(e->m_rcBounds.right, 1000);
    e->Flip(1000, 500, 0);
    ExpectCorners(*e, {{0, 1000}, {0, 0}, {2000, 0}, {2000, 1000}}, "and right");
    EXPECT_EQ(e->m_arcStart, (ArcEnd{0, 0.5}));
    EXPECT_EQ(e->m_arcEnd, (ArcEnd{1, 0.5}));
}

TEST_F(EllipseEditing, MirroringAnArcKeepsItsSide)
{
    auto e = Make(CDrawEllipseCurve::ELLIPSE_ARC);
    e->m_arcStart = ArcEnd{0, 0.5};
    e->m_arcEnd = ArcEnd{1, 0.5};
    const CPoint s = e->GetArcEndPoint(e->m_arcStart);
    const CPoint t = e->GetArcEndPoint(e->m_arcEnd);
    const CRect bounds = e->m_rcBounds;
    e->Mirror(1000, 500, TRUE);
    ExpectCorners(*e, {{2000, 1000}, {2000, 0}, {0, 0}, {0, 1000}}, "mirrored");
    EXPECT_EQ(e->m_arcStart.quarter, 1u);
    EXPECT_NEAR(e->m_arcStart.t, 0.5, 0.01);
    EXPECT_EQ(e->m_arcEnd.quarter, 2u);
    EXPECT_NEAR(e->m_arcEnd.t, 0.5, 0.01);
    // Still over the top: the new start is the mirror of the old end, and the other way.
    const CPoint s2 = e->GetArcEndPoint(e->m_arcStart);
    const CPoint t2 = e->GetArcEndPoint(e->m_arcEnd);
    EXPECT_LE(std::abs(s2.x - (2000 - t.x)), 3);
    EXPECT_LE(std::abs(s2.y - t.y), 3);
    EXPECT_LE(std::abs(t2.x - (2000 - s.x)), 3);
    EXPECT_LE(std::abs(t2.y - s.y), 3);
    const int count = e->GetPolygonPointCount();
    std::vector<POINT> points(static_cast<size_t>(count));
    e->GetPolygonPoints(points.data(), count);
    for (const POINT& p : points)
        EXPECT_LT(p.y, 500) << p.x;
    // The bounds are the mirrored bounds, not recomputed.
    EXPECT_EQ(e->m_rcBounds, CRect(2000 - bounds.right, bounds.top, 2000 - bounds.left, bounds.bottom));

    // Vertically, about the horizontal line through the centre: now under the bottom.
    e->Mirror(1000, 500, FALSE);
    e->GetPolygonPoints(points.data(), count);
    for (const POINT& p : points)
        EXPECT_GT(p.y, 500) << p.x;
}

TEST_F(EllipseEditing, EveryTransformMovesTheCorners)
{
    auto e = Make();
    e->Offset(100, -50);
    ExpectCorners(*e, {{100, 950}, {100, -50}, {2100, -50}, {2100, 950}}, "offset");
    EXPECT_EQ(e->m_rcBounds, CRect(100, -48, 2100, 950));

    e = Make();
    e->Skew(1000, 500, 0.5, TRUE);   // x += (500 - y) / 2
    ExpectCorners(*e, {{-250, 1000}, {250, 0}, {2250, 0}, {1750, 1000}}, "skew horizontal");
    e = Make();
    e->Skew(1000, 500, 0.5, FALSE);  // y -= (x - 1000) / 2
    ExpectCorners(*e, {{0, 1500}, {0, 500}, {2000, -500}, {2000, 500}}, "skew vertical");

    // A quarter turn about the centre, from saved offsets and from the current corners alike.
    e = Make();
    e->SaveCoords(1000, 500);
    e->RotateSaved(0.0, 1.0, 1000, 500);
    ExpectCorners(*e, {{1500, 1500}, {500, 1500}, {500, -500}, {1500, -500}}, "rotate saved");
    e->FreeSavedCoords(view);
    EXPECT_EQ(e->m_pSavedCorners, nullptr);
    e = Make();
    e->Rotate(0.0, 1.0, 1000, 500);
    ExpectCorners(*e, {{1500, 1500}, {500, 1500}, {500, -500}, {1500, -500}}, "rotate");
    EXPECT_NEAR(e->m_rcBounds.top, -500, 1);
    EXPECT_NEAR(e->m_rcBounds.left, 502, 1);

    e = Make();
    e->SaveCoords(0, 1000);
    e->SkewSaved(0, 1000, 1.0, TRUE);
    ExpectCorners(*e, {{0, 1000}, {1000, 0}, {3000, 0}, {2000, 1000}}, "skew saved");
    e->FreeSavedCoords(view);
    // Without saved offsets the saved forms leave the corners.
    e->RotateSaved(0.0, 1.0, 0, 0);
    ExpectCorners(*e, {{0, 1000}, {1000, 0}, {3000, 0}, {2000, 1000}}, "nothing saved");
}

TEST_F(EllipseEditing, ScalingByEachHandle)
{
    // The select tool scales by a handle of the bounds (0, 0)-(2000, 1000): the anchor is the
    // opposite handle, the change is the handle's move.
    struct Case {
        int handle;
        int ax, ay, dx, dy;
        CRect bounds;
    };
    const Case cases[] = {
        {1, 2000, 1000, 1000, 500, CRect(-1000, -500, 2000, 1000)},
        {2, 0, 1000, 0, 500, CRect(0, -500, 2000, 1000)},
        {3, 0, 1000, 1000, 500, CRect(0, -500, 3000, 1000)},
        {4, 0, 0, 1000, 0, CRect(0, 0, 3000, 1000)},
        {5, 0, 0, 1000, 500, CRect(0, 0, 3000, 1500)},
        {6, 0, 0, 0, 500, CRect(0, 0, 2000, 1500)},
        {7, 2000, 0, 1000, 500, CRect(-1000, 0, 2000, 1500)},
        {8, 2000, 0, 1000, 0, CRect(-1000, 0, 2000, 1000)},
    };
    for (const Case& c : cases) {
        auto e = std::make_unique<CDrawEllipseCurve>(CRect(0, 0, 2000, 1000));
        e->SetCornersFromBounds();
        e->ScaleToRect(c.ax, c.ay, c.dx, c.dy, 0, 0, 2000, 1000);
        const CRect& b = c.bounds;
        ExpectCorners(*e, {{b.left, b.bottom}, {b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}}, "scale");
        EXPECT_EQ(e->m_rcBounds, b) << c.handle;
    }
    // A reference of no width scales nothing across: the corners stay where they were.
    auto e = std::make_unique<CDrawEllipseCurve>(CRect(0, 0, 2000, 1000));
    e->SetCornersFromBounds();
    e->ScaleToRect(0, 0, 500, 500, 700, 0, 700, 1000);
    ExpectCorners(*e, {{0, 1500}, {0, 0}, {2000, 0}, {2000, 1500}}, "empty width");
}

TEST_F(EllipseEditing, CreationDragModes)
{
    struct Case {
        UINT mode;
        int x, y;
        CRect bounds;
    };
    // Pressed at (1000, 1000); the tool starts from the empty rectangle there.
    const Case cases[] = {
        {1, 1300, 1200, CRect(700, 800, 1300, 1200)},   // Ctrl: about the press point
        {2, 1300, 1200, CRect(1000, 1000, 1300, 1300)}, // Shift: a circle from the press point
        {2, 700, 800, CRect(700, 700, 1000, 1000)},
        {3, 1300, 1200, CRect(700, 700, 1300, 1300)},   // both: a circle about it
    };
    ToolDragStandIn creating(CEllipseTool::kToolId);
    creating.drag->SetHandlesHidden(TRUE);
    for (const Case& c : cases) {
        CDrawEllipseCurve e(CRect(1000, 1000, 1000, 1000));
        e.m_anchor = CPoint(1000, 1000);
        e.m_dragMode = c.mode;
        e.MoveHandleTo(5, c.x, c.y, view);
        EXPECT_EQ(e.m_rcBounds, c.bounds) << c.mode << " " << c.x;
        EXPECT_EQ(e.m_corners[0], CPoint(c.bounds.left, c.bounds.bottom));
        EXPECT_EQ(e.m_corners[2], CPoint(c.bounds.right, c.bounds.top));
    }
}

TEST_F(EllipseEditing, OneLineAnswers)
{
    auto e = Make(CDrawEllipseCurve::ELLIPSE_ARC);
    EXPECT_TRUE(e->CanConvertToCurve());
    EXPECT_TRUE(e->IsRoundShape());
    EXPECT_EQ(e->GetPathCount(), 1);
    EXPECT_FALSE(e->CanContour());
    EXPECT_EQ(e->GetToolId(), 9);
    struct Case {
        UINT kind;
        int effect;
        BOOL can;
    };
    const Case cases[] = {
        {CDrawEllipseCurve::ELLIPSE_ARC, 3, 1},  {CDrawEllipseCurve::ELLIPSE_ARC, 7, 0},
        {CDrawEllipseCurve::ELLIPSE_PIE, 7, 1},  {CDrawEllipseCurve::ELLIPSE_FULL, 7, 1},
        {CDrawEllipseCurve::ELLIPSE_FULL, 6, 0}, {CDrawEllipseCurve::ELLIPSE_FULL, 0, 0},
    };
    for (const Case& c : cases) {
        e->m_kind = c.kind;
        EXPECT_EQ(e->CanApplyEffect(c.effect, 0), c.can) << c.kind << " " << c.effect;
    }
    e->m_kind = CDrawEllipseCurve::ELLIPSE_PIE;
    EXPECT_TRUE(e->CanContour());
    EXPECT_TRUE(e->CanCombine());
    e->m_pEffects = new CPassiveEffects;
    EXPECT_FALSE(e->CanCombine());
    EXPECT_FALSE(e->HasNoEffects());
    EXPECT_TRUE(e->HasPassiveEffects(0));
    const LONG pathPick[3] = {3, 0, 0};
    CTextLinkTool::Get()->SetRequest(view, nullptr, pathPick);
    EXPECT_TRUE(e->IsLinkTarget(view, 0, 0, 0));
    const LONG otherPick[3] = {1, 0, 0};
    CTextLinkTool::Get()->SetRequest(view, nullptr, otherPick);
    EXPECT_FALSE(e->IsLinkTarget(view, 0, 0, 0));
}

TEST_F(EllipseEditing, ShapeToolDragsAnArcEndThroughTheView)
{
    CTelvaDoc* doc = window.doc;
    auto owned = Make();
    CDrawEllipseCurve* e = owned.release();
    doc->Add(e);
    // The object says what it took through the view, into the current tool's drag.
    ToolDragStandIn tool(CCurrentTool::kShapeTool);
    // Pressing beside the ends does not start a drag.
    e->OnLButtonDown(view, 0, 1000, 500);
    EXPECT_EQ(view->GetDragHandle(), 0);
    EXPECT_NE(view->GetToolState(), 7);
    // Pressing on the end at the top middle does.
    e->OnLButtonDown(view, 0, 1000, 2);
    EXPECT_EQ(view->GetDragHandle(), 1);
    EXPECT_EQ(view->GetToolState(), 7);
    EXPECT_TRUE(view->IsHandleHit());
    view->SetObjectTrackDC(1);
    e->OnMouseMove(view, 0, 3000, 500);
    EXPECT_EQ(e->m_kind, CDrawEllipseCurve::ELLIPSE_ARC);
    EXPECT_EQ(e->m_arcStart.quarter, 1u);
    e->EndDrag(view);
    EXPECT_EQ(view->GetTrackMode(), 0);
    EXPECT_EQ(view->GetTrackDC(), nullptr);
    // Without a drag state the moves do nothing.
    view->SetToolState(0);
    const ArcEnd kept = e->m_arcStart;
    e->OnMouseMove(view, 0, 1000, 2000);
    EXPECT_EQ(e->m_arcStart, kept);
}

}  // namespace draw_ellipse_curve_edit_tests
