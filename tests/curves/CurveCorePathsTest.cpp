#include <gtest/gtest.h>

#include "model/BezierPathRecord.h"
#include "model/PolygonRecord.h"
#include "tests/curves/CurveTestSupport.h"

namespace curve_core_paths_tests {

using namespace curve_test;

namespace {

// A closed lens of two curve segments between (0, 0) and (1000, 0).
void AddLens(CCurveCore& curve)
{
    AddPath(curve, TRUE,
            {Curve({0, 0}, {300, -400}, {700, -400}, {1000, 0}), Curve({1000, 0}, {700, 400}, {300, 400}, {0, 0})});
}

void FreePolygon(PolygonRecord& polygon)
{
    delete[] polygon.points;
    polygon.points = nullptr;
}

}  // namespace

TEST(CurveCorePaths, OneClosedSubpathGivesItsOwnOutline)
{
    CCurveCore curve;
    MakePlain(curve);
    AddLens(curve);
    curve.RecalcBounds();

    PolygonRecord outline;
    ASSERT_TRUE(curve.GetOutlinePolygon(&outline, 0, 0, 0, 0, 0));
    EXPECT_EQ(outline.pointCount, 41);
    EXPECT_EQ(outline.points[0].x, 0);
    EXPECT_EQ(outline.points[20].x, 1000);   // t = 1 of the first segment
    EXPECT_EQ(outline.points[40].x, 0);
    EXPECT_EQ(outline.bounds.left, 0);
    EXPECT_EQ(outline.bounds.right, 1000);
    EXPECT_EQ(outline.bounds.top, -300);     // the curve's top, not its control points'
    FreePolygon(outline);

    PolygonRecord boolean;
    curve.GetPolygonRecord(&boolean);
    EXPECT_EQ(boolean.pointCount, 81);
    EXPECT_EQ(boolean.points[40].x, 1000);
    FreePolygon(boolean);

    // Effect path: n = control-polygon length / 72 per segment, the first point repeated.
    CPtrArray effect;
    curve.BuildEffectPath(effect);
    ASSERT_EQ(effect.GetSize(), 1);
    const PolygonRecord& ring = *static_cast<PolygonRecord*>(effect[0]);
    const int n = (500 + 400 + 500) / 72;
    EXPECT_EQ(ring.pointCount, 2 * n + 1);
    EXPECT_EQ(ring.points[0].x, 0);
    EXPECT_EQ(ring.points[n].x, 1000);
    EXPECT_EQ(ring.points[2 * n].x, 0);
    CTelvaObj::DeletePolygons(effect);

    BezierPathRecord path;
    ASSERT_TRUE(curve.GetBezierPath(&path, 3, 0, 0, 0, 0));
    ASSERT_EQ(path.segments.GetSize(), 2);
    EXPECT_EQ(path.GetSegment(0)->control1.y, -400);
    EXPECT_EQ(path.closed, 1);
    EXPECT_EQ(path.tag, 3);
}

TEST(CurveCorePaths, OtherCurvesAnswerWithTheirBounds)
{
    CCurveCore two;
    MakePlain(two);
    AddLens(two);
    AddPolygon(two, {{2000, 0}, {2100, 0}, {2100, 100}});
    two.RecalcBounds();
    PolygonRecord outline;
    two.GetOutlinePolygon(&outline, 0, 0, 0, 0, 0);
    EXPECT_EQ(outline.pointCount, 5);
    EXPECT_EQ(outline.points[2].x, two.m_rcBounds.right);
    FreePolygon(outline);
    BezierPathRecord path;
    two.GetBezierPath(&path, 0, 0, 0, 0, 0);
    EXPECT_EQ(path.segments.GetSize(), 4);
    CPtrArray effect;
    two.BuildEffectPath(effect);
    EXPECT_EQ(effect.GetSize(), 2);
    CTelvaObj::DeletePolygons(effect);

    // The text-wrap mode 1 always asks for the rectangle.
    CCurveCore one;
    MakePlain(one);
    AddLens(one);
    one.RecalcBounds();
    one.GetOutlinePolygon(&outline, 1, 0, 0, 0, 0);
    EXPECT_EQ(outline.pointCount, 5);
    FreePolygon(outline);

    // An open curve: no boolean paths and no effect path, but GetPaths copies it.
    CCurveCore open;
    MakePlain(open);
    AddPath(open, FALSE, {Line({0, 0}, {10, 10})});
    CObArray paths;
    open.GetBooleanPaths(paths);
    EXPECT_EQ(paths.GetSize(), 0);
    open.BuildEffectPath(effect);
    EXPECT_EQ(effect.GetSize(), 0);
    open.GetPaths(paths);
    ASSERT_EQ(paths.GetSize(), 1);
    EXPECT_NE(static_cast<CCurveSubpath*>(paths[0])->GetSegment(0), open.GetSubpath(0)->GetSegment(0));
    CTelvaObj::DeletePathList(paths);
}

TEST(CurveCorePaths, PolygonsBecomeClosedStraightSubpaths)
{
    CCurveCore curve;
    MakePlain(curve);
    AddLens(curve);
    POINT square[5] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    PolygonRecord polygon;
    polygon.pointCount = 5;
    polygon.points = square;
    CPtrArray polygons;
    polygons.Add(&polygon);
    curve.SetFromPolygons(polygons);
    ASSERT_EQ(curve.GetSubpathCount(), 1);
    const CCurveSubpath& subpath = *curve.GetSubpath(0);
    EXPECT_EQ(subpath.closed, 1);
    ASSERT_EQ(subpath.GetSegmentCount(), 4);
    EXPECT_EQ(subpath.GetSegment(3)->kind, SEG_LINE_CUSP);
    EXPECT_EQ(subpath.GetSegment(3)->end.y, 0);
    EXPECT_EQ(subpath.GetSegment(1)->control1.x, 100);
    EXPECT_EQ(curve.m_rcBounds, CRect(0, 0, 100, 100));
}

TEST(CurveCorePaths, ArrowsAndEffectFlags)
{
    CCurveCore curve;
    MakePlain(curve);
    AddPath(curve, FALSE, {Line({0, 0}, {100, 0})});
    curve.SetArrows(3, 5);
    int begin = 0;
    int end = 0;
    EXPECT_TRUE(curve.GetArrows(&begin, &end));
    EXPECT_EQ(begin, 3);
    EXPECT_EQ(end, 5);
    LONG flags[7] = {9, 9, 9, 9, 9, 9, 9};
    curve.GetEffectFlags(flags);
    for (LONG f : flags)
        EXPECT_EQ(f, 0);
    EXPECT_FALSE(curve.HasPassiveEffects(0));
    EXPECT_TRUE(curve.CanCombine());
}

TEST(CurveCoreHitTest, CurvesWithCollinearControlsAreHit)
{
    // A line turned into a curve: its control points lie on the chord, so the control polygon
    // has no area; the click must still find it.
    CCurveCore curve;
    MakePlain(curve);
    AddPath(curve, FALSE, {Curve({0, 0}, {333, 0}, {666, 0}, {1000, 0})});
    curve.RecalcBounds();
    int p = -1;
    int s = -1;
    EXPECT_TRUE(curve.HitTestSegment(500, 2, p, s, nullptr));
    EXPECT_EQ(p, 0);
    EXPECT_EQ(s, 0);
    EXPECT_FALSE(curve.HitTestSegment(500, 30, p, s, nullptr));
    EXPECT_TRUE(curve.Intersects(CRect(500, 3, 501, 4), nullptr, 0));
    EXPECT_FALSE(curve.Intersects(CRect(500, 300, 501, 301), nullptr, 0));
}

TEST(CurveCoreHitTest, AnOutlineWiderThanItsCurveIsHitAlongItAndNowhereElse)
{
    // An S millions of twips long, its outline hundreds of thousands wide, as a damaged file
    // holds it: thousands of chords, each tested against its band only near the click.
    CCurveCore curve;
    MakePlain(curve);
    curve.m_outline.width = 300000;
    AddPath(curve, FALSE, {Curve({0, 0}, {1000000, 3000000}, {3000000, -3000000}, {4000000, 0})});
    curve.RecalcBounds();
    struct Case {
        int x, y;
        BOOL hit;
    } cases[] = {
        {2000000, 0, TRUE},          // the middle of the S
        {2250000, 0, TRUE},          // within the width beside it
        {0, 0, TRUE},                // its start
        {-1000000, -1000000, FALSE},
        {2000000, 5000000, FALSE},   // far above the S's top
    };
    for (const Case& c : cases) {
        int p = -1;
        int s = -1;
        EXPECT_EQ(curve.HitTestSegment(c.x, c.y, p, s, nullptr), c.hit) << c.x << ", " << c.y;
    }
}

TEST(CurveCoreHitTest, FilledCurvesAreHitInsideButNotInTheirHoles)
{
    CCurveCore curve;
    MakePlain(curve);
    curve.m_fill.kind = FillRecord::kSolid;
    AddPolygon(curve, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    AddPolygon(curve, {{400, 400}, {600, 400}, {600, 600}, {400, 600}});
    curve.RecalcBounds();
    EXPECT_TRUE(curve.Intersects(CRect(100, 100, 101, 101), nullptr, 0));
    EXPECT_FALSE(curve.Intersects(CRect(500, 500, 501, 501), nullptr, 0));
    EXPECT_FALSE(curve.Intersects(CRect(1500, 500, 1501, 501), nullptr, 0));
}

TEST(CurveCorePaths, GradientAxes)
{
    CCurveCore curve;
    MakePlain(curve);
    AddPolygon(curve, {{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    curve.RecalcBounds();
    FillRecord fill;
    fill.kind = FillRecord::kGradient;
    struct Case {
        LONG subKind;
        SHORT angle, offsetX, offsetY;
        CRect axis;
    };
    const Case cases[] = {
        // Centre of the bounds and the half-diagonal, the centre moved by percent of the halves.
        {FillRecord::kRadial, 0, 0, 0, {100, 50, 111, 111}},
        {FillRecord::kRadial, 0, 10, 20, {110, 40, 111, 111}},
        // Linear angles are measured from the vertical: 90 runs left to right.
        {FillRecord::kLinear, 90, 0, 0, {0, 50, 200, 50}},
        {FillRecord::kConical, 0, 0, 0, {0, 50, 200, 50}},
        // With pi taken as 3.1415926 the cosine of 180 degrees is a hair above -1 and its sine a
        // hair above 0: the truncations give 199 and 49.
        {FillRecord::kConical, 180, 0, 0, {199, 50, 0, 49}},
    };
    for (const Case& c : cases) {
        fill.subKind = c.subKind;
        fill.gradientAngle = c.angle;
        fill.centerOffsetX = c.offsetX;
        fill.centerOffsetY = c.offsetY;
        CRect axis;
        curve.GetGradientAxis(nullptr, axis, fill);
        EXPECT_EQ(axis, c.axis) << "kind " << c.subKind << " angle " << c.angle << ": " << axis.left << ","
                                << axis.top << "," << axis.right << "," << axis.bottom;
    }
}

}  // namespace curve_core_paths_tests
