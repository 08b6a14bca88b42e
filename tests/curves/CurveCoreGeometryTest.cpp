#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/curves/CurveTestSupport.h"

namespace curve_core_geometry_tests {

using namespace curve_test;

namespace {

POINT P(LONG x, LONG y)
{
    return POINT{x, y};
}

const CBezierSegment& Seg(const CCurveCore& curve, int p, int s)
{
    return *curve.GetSubpath(p)->GetSegment(s);
}

bool Same(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

}  // namespace

TEST(CurveCoreGeometry, PointTransforms)
{
    struct Case {
        const char* what;
        std::function<void(CCurveCore&)> apply;
        POINT expected;   // where (100, 0) goes
    };
    const Case cases[] = {
        {"quarter turn counter-clockwise", [](CCurveCore& c) { c.Rotate(0.0, 1.0, 0, 0); }, P(0, -100)},
        {"rotate about (50, 50)", [](CCurveCore& c) { c.Rotate(0.0, 1.0, 50, 50); }, P(0, 0)},
        {"offset", [](CCurveCore& c) { c.Offset(7, -3); }, P(107, -3)},
        {"skew horizontally", [](CCurveCore& c) { c.Skew(0, 100, 0.5, TRUE); }, P(150, 0)},
        {"skew vertically", [](CCurveCore& c) { c.Skew(40, 0, 0.5, FALSE); }, P(100, -30)},
        {"flip one way", [](CCurveCore& c) { c.Flip(0, 0, 1); }, P(0, -100)},
        {"flip the other way", [](CCurveCore& c) { c.Flip(0, 0, 0); }, P(0, 100)},
        {"mirror across x = 60", [](CCurveCore& c) { c.Mirror(60, 0, TRUE); }, P(20, 0)},
        {"mirror across y = 60", [](CCurveCore& c) { c.Mirror(0, 60, FALSE); }, P(100, 120)},
        // Twice the width from the origin at 0: the distance from the origin doubles.
        {"scale", [](CCurveCore& c) { c.ScaleToRect(0, 0, 200, 0, 0, 0, 200, 100); }, P(200, 0)},
    };
    for (const Case& c : cases) {
        CCurveCore curve;
        AddPath(curve, FALSE, {Line({100, 0}, {100, 0})});
        c.apply(curve);
        EXPECT_TRUE(Same(Seg(curve, 0, 0).start, c.expected))
            << c.what << ": " << Seg(curve, 0, 0).start.x << "," << Seg(curve, 0, 0).start.y;
        EXPECT_TRUE(Same(Seg(curve, 0, 0).control2, c.expected)) << c.what;
    }
}

TEST(CurveCoreGeometry, ScalingAgainstAZeroExtentLeavesPointsInPlace)
{
    CCurveCore curve;
    AddPath(curve, FALSE, {Line({100, 0}, {300, 0})});
    curve.ScaleToRect(0, 0, 50, 50, 0, 0, 200, 0);   // zero height: y must not become -1
    EXPECT_TRUE(Same(Seg(curve, 0, 0).start, P(125, 0)));
    EXPECT_TRUE(Same(Seg(curve, 0, 0).end, P(375, 0)));
    curve.ScaleToRect(0, 0, 50, 50, 0, 0, 0, 0);
    EXPECT_TRUE(Same(Seg(curve, 0, 0).start, P(125, 0)));
}

TEST(CurveCoreGeometry, BoundsWithoutAView)
{
    // A thin horizontal line: the control box widened by 4 above and below.
    CCurveCore line;
    MakePlain(line);
    AddPath(line, FALSE, {Line({0, 100}, {500, 100})});
    line.RecalcBounds();
    EXPECT_EQ(line.m_rcBounds, CRect(0, 96, 500, 104));

    CCurveCore dot;
    MakePlain(dot);
    AddPath(dot, FALSE, {Line({50, 50}, {50, 50})});
    dot.RecalcBounds();
    EXPECT_EQ(dot.m_rcBounds, CRect(46, 46, 54, 54));

    // The box holds every control point, not only the nodes.
    CCurveCore bulge;
    MakePlain(bulge);
    AddPath(bulge, FALSE, {Curve({0, 0}, {-30, 200}, {130, -50}, {100, 0})});
    bulge.RecalcBounds();
    EXPECT_EQ(bulge.m_rcBounds, CRect(-30, -50, 130, 200));
    EXPECT_EQ(bulge.CalcBounds(), CRect(-30, -50, 130, 200));
    CRect path;
    bulge.GetPathBounds(path);
    EXPECT_EQ(path, CRect(-29, -49, 131, 201));   // shifted by the width of 1, not enlarged

    // Nothing to measure: the bounds stay, CalcBounds answers the empty rectangle.
    CCurveCore empty(CRect(5, 5, 9, 9));
    empty.AddSubpath(FALSE);
    empty.RecalcBounds();
    EXPECT_EQ(empty.m_rcBounds, CRect(5, 5, 9, 9));
    EXPECT_EQ(empty.CalcBounds(), CRect(0, 0, 0, 0));
}

TEST(CurveCoreGeometry, MoveToShiftsThePointsUnlessAlreadyThere)
{
    CCurveCore curve;
    MakePlain(curve);
    AddPath(curve, TRUE, {Line({0, 0}, {100, 0}), Line({100, 0}, {100, 50}), Line({100, 50}, {0, 0})});
    curve.RecalcBounds();
    const CRect bounds = curve.m_rcBounds;
    curve.MoveTo(bounds, nullptr);
    EXPECT_TRUE(Same(Seg(curve, 0, 0).start, P(0, 0)));
    curve.MoveTo(CRect(1000, 2000, 1100, 2050), nullptr);
    EXPECT_TRUE(Same(Seg(curve, 0, 0).start, P(1000, 2000)));
    EXPECT_TRUE(Same(Seg(curve, 0, 1).end, P(1100, 2050)));
    EXPECT_EQ(curve.m_rcBounds, CRect(1000, 2000, 1100, 2050));
}

TEST(CurveCoreGeometry, SavedCoordinatesDoNotAccumulateRounding)
{
    CCurveCore curve;
    MakePlain(curve);
    AddPath(curve, FALSE, {Line({1000, 0}, {0, 1000}), Line({0, 1000}, {-700, -300})});
    curve.SaveCoords(0, 0);
    ASSERT_NE(curve.GetSubpath(0)->savedCoords, nullptr);
    EXPECT_DOUBLE_EQ(curve.GetSubpath(0)->savedCoords[1], 0.0);
    EXPECT_DOUBLE_EQ(curve.GetSubpath(0)->savedCoords[7], -1000.0);   // y grows upwards in the block
    for (int step = 1; step <= 36; ++step) {
        const double a = step * 3.1415926 / 18;
        curve.RotateSaved(std::cos(a), std::sin(a), 0, 0);
    }
    // After a whole turn in 36 steps, every point is back within truncation of where it was.
    EXPECT_NEAR(Seg(curve, 0, 0).start.x, 1000, 1);
    EXPECT_NEAR(Seg(curve, 0, 0).start.y, 0, 1);
    EXPECT_NEAR(Seg(curve, 0, 1).end.x, -700, 1);

    curve.SkewSaved(0, 0, 0.5, TRUE);
    // From the saved (0, 1000), not from the rotated point: x = trunc(-1000 * 0.5) + 0.
    EXPECT_EQ(Seg(curve, 0, 0).end.x, -500);
    curve.FreeSavedCoords(nullptr);
    EXPECT_EQ(curve.GetSubpath(0)->savedCoords, nullptr);
}

TEST(CurveCoreGeometry, HandleDragsScaleIntoTheDraggedRectangle)
{
    CCurveCore curve;
    MakePlain(curve);
    AddPath(curve, TRUE, {Line({100, 100}, {300, 100}), Line({300, 100}, {300, 200}), Line({300, 200}, {100, 100})});
    curve.RecalcBounds();
    ASSERT_EQ(curve.m_rcBounds, CRect(100, 100, 300, 200));
    // Handle 5 to (right + W, bottom + H) doubles every distance from the top-left corner.
    const CRect rect = curve.CalcHandleDragRect(5, 500, 300);
    EXPECT_EQ(rect, CRect(100, 100, 500, 300));
    EXPECT_TRUE(Same(Seg(curve, 0, 1).end, P(500, 300)));
    EXPECT_TRUE(Same(Seg(curve, 0, 0).start, P(100, 100)));

    // A middle handle changes one extent only.
    const CRect taller = curve.CalcHandleDragRect(6, 999, 500);
    EXPECT_EQ(taller, CRect(100, 100, 500, 500));
    EXPECT_TRUE(Same(Seg(curve, 0, 1).end, P(500, 500)));
}

TEST(CurveCoreGeometry, StrokeBoundsHoldTheWholeThickOutline)
{
    CCurveCore curve;
    MakePlain(curve);
    curve.m_outline.style = OutlineRecord::kGeometric;
    curve.m_outline.width = 60;
    AddPath(curve, FALSE, {Line({0, 100}, {500, 100})});
    CRect stroke;
    curve.CalcStrokeBounds(stroke, nullptr);
    EXPECT_LE(stroke.top, 70);
    EXPECT_GE(stroke.bottom, 130);
    EXPECT_LE(stroke.left, 0);
    EXPECT_GE(stroke.right, 500);
    CRect polyline;
    curve.CalcPolylineBounds(polyline, nullptr);
    EXPECT_EQ(polyline, CRect(0, 100, 500, 100));
    // Without a view the bounds are the control-point box, widened only for its zero height.
    curve.RecalcBounds();
    EXPECT_EQ(curve.m_rcBounds, CRect(0, 96, 500, 104));
}

}  // namespace curve_core_geometry_tests
