/*
 * Checks how CDrawEllipseCurve turns its four frame corners and two arc ends into quarter curves,
 * segment paths, polygons, flattened outlines and gradient axes. The tests build an ellipse with
 * MakeEllipse, set corners, kind, arc ends or outline straight on the fields, then call the
 * geometry methods; no view takes part. The quarters are the base: the first test fixes their
 * coordinates for a 2000 by 1000 frame, and later tests derive expected points and counts from
 * them. Coordinates are whole twips with y growing downwards, and an arc runs from m_arcStart
 * through rising quarter numbers, wrapping from 3 to 0, to m_arcEnd.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/BezierSegment.h"
#include "model/PolygonRecord.h"
#include "shapes/DrawEllipseCurve.h"

namespace draw_ellipse_curve_geometry_tests {

namespace {

// Returns a raw pointer that the caller owns, so wrap it in a unique_ptr at once. The corners are
// set from the bounds here because the quarters are computed from the corners; a test that needs
// another frame replaces them afterwards.
CDrawEllipseCurve* MakeEllipse(const CRect& bounds, UINT kind = CDrawEllipseCurve::ELLIPSE_FULL)
{
    CDrawEllipseCurve* e = new CDrawEllipseCurve(bounds);
    e->SetCornersFromBounds();
    e->m_kind = kind;
    e->m_outline = {0x10000, 0, RGB(0, 0, 0), 0, 10};
    return e;
}

// Takes three corners and derives the fourth, so the frame is always a parallelogram. For the
// skewed case (0, 1000), (500, 0), (2000, 1000) corner 2 becomes (2500, 0). m_rcBounds is left as
// it was.
void SetCorners(CDrawEllipseCurve& e, CPoint p0, CPoint p1, CPoint p3)
{
    e.m_corners[0] = p0;
    e.m_corners[1] = p1;
    e.m_corners[3] = p3;
    e.m_corners[2] = p1 + p3 - p0;
}

// The tolerance applies to x and y separately, not to the distance, and 0 demands the exact point.
// The actual coordinates are printed on failure because the condition itself shows only
// differences.
void ExpectNear(const POINT& actual, const POINT& expected, int tolerance, const char* what)
{
    EXPECT_LE(std::abs(actual.x - expected.x), tolerance) << what << ": " << actual.x << "," << actual.y;
    EXPECT_LE(std::abs(actual.y - expected.y), tolerance) << what << ": " << actual.x << "," << actual.y;
}

// Integer division truncates toward zero, so an odd sum loses half a twip; callers that compare
// curve points with a middle need some tolerance.
CPoint Mid(const CPoint& a, const CPoint& b)
{
    return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
}

// Owns the segments that BuildSegments allocates, so a test can look at a path and have it freed
// at the end of the scope, or of the expression for a temporary. The default 0 of closed is set
// before the constructor body runs, so it does not overwrite the returned value.
struct Path {
    explicit Path(const CDrawEllipseCurve& e) { closed = e.BuildSegments(segments); }
    ~Path()
    {
        // CPtrArray stores untyped pointers and never frees what they point to, so each one is
        // cast back to its real type and deleted here.
        for (INT_PTR i = 0; i < segments.GetSize(); ++i)
            delete static_cast<CBezierSegment*>(segments[i]);
    }
    int Count() const { return static_cast<int>(segments.GetSize()); }
    const CBezierSegment& operator[](int i) const { return *static_cast<CBezierSegment*>(segments[i]); }
    CPtrArray segments;
    LONG closed = 0;
};

}  // namespace

TEST(DrawEllipseCurveGeometry, QuartersOfARectangleFrame)
{
    // The right angle of the design is a little short of the real one: B comes out a twip
    // under half the even height, and the ellipse stays 2 twips below the top edge.
    std::unique_ptr<CDrawEllipseCurve> e(MakeEllipse(CRect(0, 0, 2000, 1000)));
    CBezierSegment q[4];
    e->GetQuarterSegments(q);
    // Each row is start, control 1, control 2 and end, and each end is the next row's start, with
    // the last one closing at (0, 501). The control arms are about 0.552 of the half axes: 1000 -
    // 448 = 552 across, and 501 - 226 = 275 down for a half height of 499.
    const POINT expected[4][4] = {
        {{0, 501}, {0, 226}, {448, 2}, {1000, 2}},
        {{1000, 2}, {1552, 2}, {2000, 226}, {2000, 501}},
        {{2000, 501}, {2000, 776}, {1552, 1000}, {1000, 1000}},
        {{1000, 1000}, {448, 1000}, {0, 776}, {0, 501}},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q[i].kind, SEG_CURVE_SYMMETRICAL);
        const POINT got[4] = {q[i].start, q[i].control1, q[i].control2, q[i].end};
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(got[j].x, expected[i][j].x) << "quarter " << i << " point " << j;
            EXPECT_EQ(got[j].y, expected[i][j].y) << "quarter " << i << " point " << j;
        }
        CBezierSegment one;
        // The single-quarter call must agree with the call that fills all four.
        e->GetQuarterSegment(one, static_cast<UINT>(i));
        EXPECT_EQ(one.end.x, q[i].end.x);
    }
    // Odd sizes leave one twip at the far edges.
    std::unique_ptr<CDrawEllipseCurve> odd(MakeEllipse(CRect(0, 0, 2001, 1001)));
    odd->GetQuarterSegments(q);
    EXPECT_EQ(q[0].end.y, 1);
    EXPECT_EQ(q[1].end.x, 2000);
}

TEST(DrawEllipseCurveGeometry, QuartersRunThroughTheMiddlesOfTheSidesOfAnyFrame)
{
    struct Case {
        const char* name;
        CPoint p0, p1, p3;
    };
    const Case cases[] = {
        {"skewed", {0, 1000}, {500, 0}, {2000, 1000}},
        {"turned a quarter", {0, 0}, {1000, 0}, {0, 2000}},
        {"mirrored", {2000, 1000}, {2000, 0}, {0, 1000}},
        {"turned 30 degrees", {0, 0}, {866, -500}, {1000, 1732}},
        {"skewed the other way", {500, 1000}, {0, 0}, {2500, 1000}},
    };
    for (const Case& c : cases) {
        // The 10 by 10 rectangle is only a placeholder: SetCorners replaces all four corners, so
        // the quarters can match the middles below only if they are computed from the corners and
        // not from the bounds.
        std::unique_ptr<CDrawEllipseCurve> e(MakeEllipse(CRect(0, 0, 10, 10)));
        SetCorners(*e, c.p0, c.p1, c.p3);
        const CPoint p2 = e->m_corners[2];
        const CPoint middles[4] = {Mid(c.p0, c.p1), Mid(c.p1, p2), Mid(p2, c.p3), Mid(c.p3, c.p0)};
        CBezierSegment q[4];
        e->GetQuarterSegments(q);
        // Each quarter starts at the middle of a side and ends where the next one starts.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(q[i].end.x, q[(i + 1) % 4].start.x) << c.name;
            EXPECT_EQ(q[i].end.y, q[(i + 1) % 4].start.y) << c.name;
            // A start is accepted at the middle of any side, so the test does not prescribe which
            // side a turned or mirrored frame begins on. The 3 twips cover truncation, such as the
            // 2 twips by which the upright ellipse misses its top edge.
            bool onSomeMiddle = false;
            for (const CPoint& m : middles)
                onSomeMiddle |= std::abs(q[i].start.x - m.x) <= 3 && std::abs(q[i].start.y - m.y) <= 3;
            EXPECT_TRUE(onSomeMiddle) << c.name << " quarter " << i << " at " << q[i].start.x << "," << q[i].start.y;
        }
        // The centre lies halfway between P0 and P2 whatever the frame.
        EXPECT_EQ(e->GetCenterPoint(), Mid(c.p0, p2)) << c.name;
    }
}

TEST(DrawEllipseCurveGeometry, PathsOfArcsAndPies)
{
    std::unique_ptr<CDrawEllipseCurve> e(MakeEllipse(CRect(0, 0, 2000, 1000), CDrawEllipseCurve::ELLIPSE_ARC));
    CBezierSegment q[4];
    e->GetQuarterSegments(q);

    // Both ends on one quarter: one corner segment between them.
    e->m_arcStart = ArcEnd{1, 0.25};
    e->m_arcEnd = ArcEnd{1, 0.75};
    {
        Path path(*e);
        ASSERT_EQ(path.Count(), 1);
        EXPECT_EQ(path.closed, 0);
        EXPECT_EQ(path[0].kind, SEG_CURVE_CUSP);
        ExpectNear(path[0].start, CTelvaObj::GetSegmentPoint(q[1], 0.25), 0, "start");
        ExpectNear(path[0].end, CTelvaObj::GetSegmentPoint(q[1], 0.75), 2, "end");
    }
    // The start after the end on one quarter: all the way round.
    e->m_arcStart = ArcEnd{2, 0.5};
    // Same quarter, but 0.5 lies after 0.25, so the path is the rest of quarter 2, the whole of 3,
    // 0 and 1, then quarter 2 up to 0.25: five segments. Only the last is a cusp, because the arc
    // stops there.
    e->m_arcEnd = ArcEnd{2, 0.25};
    {
        Path path(*e);
        ASSERT_EQ(path.Count(), 5);
        const WORD kinds[5] = {SEG_CURVE_SYMMETRICAL, SEG_CURVE_SYMMETRICAL, SEG_CURVE_SYMMETRICAL,
                               SEG_CURVE_SYMMETRICAL, SEG_CURVE_CUSP};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(path[i].kind, kinds[i]) << i;
        ExpectNear(path[0].start, CTelvaObj::GetSegmentPoint(q[2], 0.5), 0, "start");
        ExpectNear(path[1].start, q[3].start, 0, "quarter 3");
        ExpectNear(path[3].end, q[2].start, 0, "end of quarter 1");
        ExpectNear(path[4].end, CTelvaObj::GetSegmentPoint(q[2], 0.25), 0, "end");
    }
    // Ends on different quarters: the rest of the first, the quarters between, the start of the last.
    e->m_arcStart = ArcEnd{3, 0.5};
    e->m_arcEnd = ArcEnd{1, 0.5};
    // The wrap from 3 to 0 counts as an ordinary step: half of quarter 3, all of quarter 0, half
    // of quarter 1.
    EXPECT_EQ(Path(*e).Count(), 3);

    // A pie adds the two radii through the centre; ends on one point give four whole quarters.
    e->m_kind = CDrawEllipseCurve::ELLIPSE_PIE;
    e->m_arcStart = ArcEnd{2, 0.5};
    e->m_arcEnd = ArcEnd{2, 0.5};
    {
        Path path(*e);
        // Four arc segments, then one line from the arc's end to the centre and one from the
        // centre back to the start. With equal ends both radii lie on each other, but neither is
        // dropped.
        ASSERT_EQ(path.Count(), 6);
        EXPECT_EQ(path.closed, 1);
        EXPECT_EQ(path[4].kind, SEG_LINE_CUSP);
        EXPECT_EQ(path[5].kind, SEG_LINE_CUSP);
        ExpectNear(path[4].end, CPoint(1000, 500), 0, "centre");
        ExpectNear(path[5].start, CPoint(1000, 500), 0, "centre");
        ExpectNear(path[4].start, path[5].end, 0, "zero angle");
    }
    // A whole ellipse ignores its ends.
    e->m_kind = CDrawEllipseCurve::ELLIPSE_FULL;
    e->m_arcStart = ArcEnd{3, 0.5};
    {
        Path path(*e);
        ASSERT_EQ(path.Count(), 4);
        EXPECT_EQ(path.closed, 1);
        ExpectNear(path[0].start, q[0].start, 0, "quarter 0");
    }
}

TEST(DrawEllipseCurveGeometry, CoarsePolygonCounts)
{
    struct Case {
        UINT kind;
        ArcEnd start, end;
        int count;
    };
    // The counts follow 40 points per whole quarter, scaled by the part of t used, with 2 more for
    // an arc's last quarter and 2 more for a pie's centre and closing point. From 0.5 to 0.25 on
    // quarter 2 that is 20 + 3 * 40 + (10 + 2) + 2 = 154. A whole ellipse has 4 * 40 points and
    // the closing one.
    const Case cases[] = {
        {CDrawEllipseCurve::ELLIPSE_FULL, {1, 0.0}, {0, 1.0}, 161},
        {CDrawEllipseCurve::ELLIPSE_PIE, {0, 0.0}, {1, 1.0}, 40 + 42 + 2},
        {CDrawEllipseCurve::ELLIPSE_ARC, {0, 0.0}, {1, 1.0}, 40 + 42},
        {CDrawEllipseCurve::ELLIPSE_ARC, {1, 0.25}, {1, 0.75}, 22},
        {CDrawEllipseCurve::ELLIPSE_ARC, {3, 0.5}, {1, 0.5}, 20 + 40 + 22},
        {CDrawEllipseCurve::ELLIPSE_PIE, {2, 0.5}, {2, 0.25}, 20 + 120 + 12 + 2},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CDrawEllipseCurve> e(MakeEllipse(CRect(0, 0, 2000, 1000), c.kind));
        e->m_arcStart = c.start;
        e->m_arcEnd = c.end;
        const int count = e->GetPolygonPointCount();
        EXPECT_EQ(count, c.count) << c.kind << " " << c.start.quarter << " " << c.end.quarter;
        // One slot more than asked for must stay as it was: nothing is written past count.
        std::vector<POINT> points(static_cast<size_t>(count) + 1, POINT{-7, -7});
        e->GetPolygonPoints(points.data(), count);
        EXPECT_EQ(points[static_cast<size_t>(count)].x, -7);
        // The value -7 can mark an unwritten slot because the ellipse lies between x 0 and 2000.
        for (int i = 0; i < count; ++i)
            EXPECT_NE(points[static_cast<size_t>(i)].x, -7) << "slot " << i << " left unset";
        // A whole ellipse starts at quarter 0 whatever its arc ends say; its case sets the start
        // to quarter 1 to show this.
        ExpectNear(points[0], e->GetArcEndPoint(c.kind == CDrawEllipseCurve::ELLIPSE_FULL ? ArcEnd{0, 0.0} : c.start),
                   0, "first");
        if (c.kind != CDrawEllipseCurve::ELLIPSE_ARC)
            ExpectNear(points[static_cast<size_t>(count) - 1], points[0], 0, "closed");
        if (c.kind == CDrawEllipseCurve::ELLIPSE_PIE)
            ExpectNear(points[static_cast<size_t>(count) - 2], e->GetCenterPoint(), 0, "centre");
    }
}

TEST(DrawEllipseCurveGeometry, FlatteningFollowsTheStep)
{
    std::unique_ptr<CDrawEllipseCurve> e(MakeEllipse(CRect(0, 0, 2000, 1000)));
    CBezierSegment q[4];
    e->GetQuarterSegments(q);
    for (int step : {15, 60, 240, 100000}) {
        std::vector<POINT> points;
        const int count = e->FlattenPathPoints(points, step);
        // The step divides the length of a quarter's control polygon, 552 + 500.9 + 275, about
        // 1327.9 twips, not the length of the curve. Steps 15, 60 and 240 give 88, 22 and 5
        // pieces; 100000 gives 0, which is raised to 1 so that each quarter keeps at least one
        // piece.
        const int n = std::max(1, static_cast<int>((552 + std::hypot(448, 224) + 275) / step));
        EXPECT_EQ(count, 4 * n + 1) << step;
        ExpectNear(points.front(), q[0].start, 0, "start");
        ExpectNear(points.back(), q[0].start, 0, "closed");

        std::vector<UINT> flags;
        // FlattenPath may return fewer nodes than FlattenPathPoints, because no two neighbouring
        // nodes may be equal. Each node needs its flag, hence the equal sizes.
        const int flat = e->FlattenPath(points, flags, step);
        EXPECT_EQ(flags.size(), points.size());
        EXPECT_LE(flat, 4 * n + 1);
        // A whole ellipse has smooth nodes only.
        for (UINT f : flags)
            EXPECT_EQ(f, 0u);
        for (int i = 1; i < flat; ++i)
            EXPECT_FALSE(points[i].x == points[i - 1].x && points[i].y == points[i - 1].y) << "repeat at " << i;
    }
    // A pie marks the corners where the radii meet the arc and the centre.
    e->m_kind = CDrawEllipseCurve::ELLIPSE_PIE;
    e->m_arcStart = ArcEnd{3, 0.5};
    e->m_arcEnd = ArcEnd{1, 0.5};
    std::vector<POINT> points;
    std::vector<UINT> flags;
    const int count = e->FlattenPath(points, flags, 60);
    int corners = 0;
    for (UINT f : flags)
        corners += f;
    EXPECT_EQ(corners, 2);   // the arc's end and the centre; the last node is not marked
    EXPECT_EQ(points[count - 1].x, points[0].x);
}

TEST(DrawEllipseCurveGeometry, ThickPiesStartBetweenTwoCurves)
{
    std::unique_ptr<CDrawEllipseCurve> e(MakeEllipse(CRect(0, 0, 2000, 1000), CDrawEllipseCurve::ELLIPSE_PIE));
    e->m_arcStart = ArcEnd{3, 0.5};
    e->m_arcEnd = ArcEnd{1, 0.5};
    CBezierSegment q[4];
    e->GetQuarterSegments(q);
    std::vector<POINT> points;
    std::vector<UINT> flags;
    e->FlattenPath(points, flags, 60);
    ExpectNear(points.front(), CTelvaObj::GetSegmentPoint(q[3], 0.5), 0, "thin: at the start end");
    // Only the width changes, yet the outline must now begin and close at (0, 501), a smooth joint
    // inside the arc, instead of at the corner where a radius meets it.
    e->m_outline.width = 40;
    e->FlattenPath(points, flags, 60);
    ExpectNear(points.front(), q[0].start, 0, "thick: where quarter 3 meets quarter 0");
    ExpectNear(points.back(), q[0].start, 0, "and back");
}

TEST(DrawEllipseCurveGeometry, EffectOutlineSamplesEveryQuarterBy72Twips)
{
    std::unique_ptr<CDrawEllipseCurve> e(MakeEllipse(CRect(0, 0, 2000, 1000)));
    CPtrArray polygons;
    e->BuildEffectPolygons(polygons);
    ASSERT_EQ(polygons.GetSize(), 1);
    const PolygonRecord& whole = *static_cast<PolygonRecord*>(polygons[0]);
    // The same control polygon length as in the flattening test, divided by 72, gives 18 pieces,
    // so the whole ellipse has 73 points.
    const int n = static_cast<int>((552 + std::hypot(448, 224) + 275) / 72);
    EXPECT_EQ(whole.pointCount, 4 * n + 1);
    EXPECT_EQ(whole.points[0].x, whole.points[whole.pointCount - 1].x);
    EXPECT_EQ(whole.firstBuffer, nullptr);

    e->m_kind = CDrawEllipseCurve::ELLIPSE_PIE;
    e->m_arcStart = ArcEnd{0, 0.0};
    e->m_arcEnd = ArcEnd{1, 1.0};
    // The second call appends to the same array, so the ellipse's polygon stays at index 0 and the
    // pie's follows at index 1.
    e->BuildEffectPolygons(polygons);
    ASSERT_EQ(polygons.GetSize(), 2);
    const PolygonRecord& pie = *static_cast<PolygonRecord*>(polygons[1]);
    // Two quarters of 18, 2 extra for the last quarter, then the centre and the closing point: 40.
    EXPECT_EQ(pie.pointCount, n + n + 2 + 2);
    EXPECT_EQ(pie.points[pie.pointCount - 2].x, 1000);
    EXPECT_EQ(pie.points[pie.pointCount - 2].y, 500);
    EXPECT_EQ(pie.points[pie.pointCount - 1].x, pie.points[0].x);
    // Frees the records of both calls; whole and pie must not be used after this.
    CTelvaObj::DeletePolygons(polygons);
}

TEST(DrawEllipseCurveGeometry, DegenerateFramesStayFinite)
{
    // A frame of no size, one of no height and one with a side of no length.
    const CPoint frames[][3] = {{{500, 500}, {500, 500}, {500, 500}},
                                {{0, 500}, {0, 500}, {2000, 500}},
                                {{0, 1000}, {0, 0}, {0, 1000}}};
    for (const auto& f : frames) {
        std::unique_ptr<CDrawEllipseCurve> e(MakeEllipse(CRect(0, 0, 10, 10), CDrawEllipseCurve::ELLIPSE_PIE));
        // The derived fourth corner keeps the degenerate shape: the third frame gets (0, 0) and
        // collapses onto the line x = 0.
        SetCorners(*e, f[0], f[1], f[2]);
        e->m_arcStart = ArcEnd{1, 0.5};
        e->m_arcEnd = ArcEnd{3, 0.5};
        std::vector<POINT> points;
        std::vector<UINT> flags;
        EXPECT_GT(e->FlattenPath(points, flags, 60), 0);
        EXPECT_GT(e->FlattenPathPoints(points, 60), 0);
        // The frames reach no farther than 2000, so 3000 leaves room for rounding but not for a
        // coordinate blown up by a division by a zero length.
        for (const POINT& p : points) {
            EXPECT_LE(std::abs(p.x), 3000);
            EXPECT_LE(std::abs(p.y), 3000);
        }
        // A copy with a valid quarter goes in, so the check holds both when the ray hits something
        // and when the end is left alone. The quarter is unsigned, so only its upper limit needs
        // testing.
        ArcEnd end = e->m_arcEnd;
        e->FindRayHit(e->GetCenterPoint(), CPoint(4000, 4000), end);
        EXPECT_LE(end.quarter, 3u);
    }
}

TEST(DrawEllipseCurveGeometry, GradientAxisAcrossTheEllipse)
{
    std::unique_ptr<CDrawEllipseCurve> e(MakeEllipse(CRect(0, 0, 2000, 1000)));
    // Set by hand because the radial case reads the bounds, and bounds that follow the curve would
    // start at y 2. The half diagonal is the root of 1000² + 500², 1118.03, cut to 1118.
    e->m_rcBounds = CRect(0, 0, 2000, 1000);
    FillRecord fill;
    fill.kind = FillRecord::kGradient;
    LONG extent[4] = {};
    // Radial: the centre of the bounds and the half diagonal.
    fill.subKind = FillRecord::kRadial;
    e->GetGradientExtent(nullptr, extent, fill);
    EXPECT_EQ(extent[0], 1000);
    EXPECT_EQ(extent[1], 500);
    EXPECT_EQ(extent[2], 1118);
    EXPECT_EQ(extent[3], 1118);
    fill.centerOffsetX = 50;
    fill.centerOffsetY = 20;
    e->GetGradientExtent(nullptr, extent, fill);
    // The offsets act as percentages of half the size: 1000 + 50% of 1000 is 1500, and 500 - 20%
    // of 500 is 400. A positive vertical offset moves the centre up.
    EXPECT_EQ(extent[0], 1500);
    EXPECT_EQ(extent[1], 400);
    // Linear at angle 0 is projected along 270 degrees: the axis runs down the middle, from
    // the top of the ellipse to its bottom.
    fill.subKind = FillRecord::kLinear;
    // The offsets 50 and 20 are still in the record, but the axis stays at x 1000, so a linear
    // gradient must ignore them.
    fill.gradientAngle = 0;
    e->GetGradientExtent(nullptr, extent, fill);
    // (Each step truncates toward zero: a twip or two short.)
    EXPECT_NEAR(extent[0], 1000, 1);
    EXPECT_NEAR(extent[1], 2, 3);
    EXPECT_NEAR(extent[2], 1000, 1);
    EXPECT_NEAR(extent[3], 1000, 3);
    // A conical gradient keeps its angle: 0 runs from left to right.
    fill.subKind = FillRecord::kConical;
    e->GetGradientExtent(nullptr, extent, fill);
    // The axis joins the leftmost and rightmost points of the ellipse, the quarter joints at y
    // 501, rather than the middle of the bounds at 500.
    EXPECT_NEAR(extent[0], 0, 1);
    EXPECT_NEAR(extent[2], 2000, 1);
    EXPECT_NEAR(extent[1], 501, 1);
}

}  // namespace draw_ellipse_curve_geometry_tests
