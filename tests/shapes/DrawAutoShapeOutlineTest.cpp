// The auto-shape's outlines: the generators' worked cases, the defaults of every kind, the curve
// converters and the text areas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/BezierSegment.h"
#include "core/GradientStopBlock.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "model/PassiveEffects.h"
#include "shapes/AutoShapeFrame.h"
#include "shapes/DrawAutoShape.h"
#include "tests/shapes/AutoShapeTestSupport.h"

namespace draw_auto_shape_outline_tests {

namespace {

// The plain outline in frame coordinates: the origin is the frame's centre and v grows upwards, so
// a 2000 x 1000 frame runs from -1000 to 1000 and from -500 to 500. The count is asked first
// because the builder writes into a buffer of the caller's.
std::vector<DoublePoint> Plain(const CDrawAutoShape& shape)
{
    std::vector<DoublePoint> p(static_cast<size_t>(shape.GetOutlinePointCount()));
    shape.BuildOutlinePoints(p.data(), static_cast<int>(p.size()));
    return p;
}

// The outline with a type for each point, in two arrays of equal length. It has its own count, as
// it may hold other points than the plain one: a rectangle gets 6, with the middle of the top edge
// at both ends.
std::vector<DoublePoint> Typed(const CDrawAutoShape& shape, std::vector<int>& types)
{
    const int n = shape.GetTypedPointCount();
    std::vector<DoublePoint> p(static_cast<size_t>(n));
    types.assign(static_cast<size_t>(n), 0);
    shape.BuildTypedOutlinePoints(p.data(), types.data(), n);
    return p;
}

// The list holds untyped object pointers, so the cast relies on the curve's entries being
// subpaths, and the index must be in range.
int SegmentCount(const CCurveCore& curve, int subpath)
{
    return static_cast<CCurveSubpath*>(curve.subpaths[subpath])->GetSegmentCount();
}

}  // namespace

TEST(DrawAutoShapeOutline, RectangleTypedOutlineStartsAndEndsInTheMiddleOfItsTopEdge)
{
    auto shape = MakeAutoShape(31, CRect(-100, -50, 100, 50));
    std::vector<int> types;
    const std::vector<DoublePoint> p = Typed(*shape, types);
    // The half sizes are 100 and 50. Starting at (0, 50), the outline passes the four corners,
    // typed 1, and returns to its start; both ends are typed 0.
    const DoublePoint expected[6] = {{0, 50}, {100, 50}, {100, -50}, {-100, -50}, {-100, 50}, {0, 50}};
    const int expectedTypes[6] = {0, 1, 1, 1, 1, 0};
    ASSERT_EQ(p.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(p[i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(p[i].y, expected[i].y);
        EXPECT_EQ(types[i], expectedTypes[i]);
    }
    // In the document the outline lies on the frame.
    const std::vector<CPoint> doc = shape->GetDocOutline(nullptr);
    // Document y grows downwards, so the frame's top edge at v = 50 is y = -50 here.
    EXPECT_EQ(doc[0], CPoint(-100, -50));
    EXPECT_EQ(doc[2], CPoint(100, 50));
}

TEST(DrawAutoShapeOutline, EveryKindPlacesItsDefaultAdjustment)
{
    // A frame of 2000 x 1000 twips: w2 = 1000, h2 = 500, m = 500.
    struct Row {
        int kind;
        double u, v;
    };
    // The figures are whole because the adjustment is stored as a CPoint in document twips. For
    // kind 36, u = -917 is a point 83 twips right of the left edge.
    const Row rows[] = {{33, -500, 500}, {34, -500, 500}, {36, -917, 500}, {37, -765, 500}, {38, -750, 500},
                        {39, -917, 500}, {42, -1000, 250}, {43, -1000, -500}, {44, 0, 500},  {45, -500, 500},
                        {46, 0, 500},    {49, -800, 0},    {50, -800, 0},     {51, 0, 250},  {52, 0, 250},
                        {53, -500, 0},   {54, -500, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        auto shape = MakeAutoShape(row.kind);
        const DoublePoint a = AdjustInFrame(*shape);
        EXPECT_DOUBLE_EQ(a.x, row.u);
        EXPECT_DOUBLE_EQ(a.y, row.v);
    }
}

TEST(DrawAutoShapeOutline, EveryKindsOutlineStaysInItsFrameAndTheTypedOneCloses)
{
    for (int kind = CDrawAutoShape::kFirstKind; kind <= CDrawAutoShape::kLastKind; ++kind) {
        SCOPED_TRACE(kind);
        auto shape = MakeAutoShape(kind);
        for (const DoublePoint& p : Plain(*shape)) {
            // The limits are the half sizes, with a little room for rounding in the computed
            // points.
            EXPECT_LE(std::fabs(p.x), 1000.001);
            EXPECT_LE(std::fabs(p.y), 500.001);
        }
        std::vector<int> types;
        const std::vector<DoublePoint> t = Typed(*shape, types);
        // The cube's typed outline ends with its inner corner instead.
        const size_t last = kind == CDrawAutoShape::kCube ? t.size() - 2 : t.size() - 1;
        EXPECT_DOUBLE_EQ(t[0].x, t[last].x);
        EXPECT_DOUBLE_EQ(t[0].y, t[last].y);
    }
}

TEST(DrawAutoShapeOutline, SixteenPointStarAQuarterInHasInnerPointsAtThreeQuarters)
{
    auto shape = MakeAutoShape(49);
    // The point lies 250 of the half width 1000 in from the left edge, which puts the inner points
    // at 750 / 1000 = 0.75 of the outer radii.
    SetAdjustInFrame(*shape, -1000 + 250, 0);
    const std::vector<DoublePoint> p = Plain(*shape);
    ASSERT_EQ(p.size(), 32u);
    // Reversed: the list starts with the last inner point, then the last outer point.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const int outer = 15 - i;
        // For i = 0, outer is 15: the inner point is at 348.75 degrees and the outer one at 337.5.
        // The shortened pi matters, since with a longer one the last points would differ by more
        // than the 1e-6 allowed.
        const double innerAngle = (outer * 22.5 + 11.25) * 3.1415926 / 180;
        const double outerAngle = outer * 22.5 * 3.1415926 / 180;
        EXPECT_NEAR(p[2 * i].x, std::cos(innerAngle) * 0.75 * 1000, 1e-6);
        EXPECT_NEAR(p[2 * i].y, std::sin(innerAngle) * 0.75 * 500, 1e-6);
        EXPECT_NEAR(p[2 * i + 1].x, std::cos(outerAngle) * 1000, 1e-6);
        EXPECT_NEAR(p[2 * i + 1].y, std::sin(outerAngle) * 500, 1e-6);
    }
}

TEST(DrawAutoShapeOutline, StarIsSymmetricWithItsPointOnTop)
{
    auto shape = MakeAutoShape(48);
    const std::vector<DoublePoint> p = Plain(*shape);
    ASSERT_EQ(p.size(), 10u);
    // The list ends with the top point, which lies on the axis and so has no partner. Of the other
    // nine, point i mirrors point 8 - i, and point 4 mirrors itself, so its x must be about 0.
    EXPECT_DOUBLE_EQ(p[9].x, 0);
    EXPECT_DOUBLE_EQ(p[9].y, 500);
    // Mirrored about the vertical axis the star gives its own points back.
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(p[i].x, -p[8 - i].x, 1e-6);
        EXPECT_NEAR(p[i].y, p[8 - i].y, 1e-6);
        EXPECT_LT(std::fabs(p[i].y), 500.0001);
    }
}

TEST(DrawAutoShapeOutline, TrapezoidWithItsTopPointCentredBecomesATriangleCurve)
{
    auto shape = MakeAutoShape(34);
    // At u = 0 the two top points coincide. The plain outline keeps both, but the curve must drop
    // the side of no length between them and come out with 3 segments.
    SetAdjustInFrame(*shape, 0, 500);
    const std::vector<DoublePoint> p = Plain(*shape);
    EXPECT_DOUBLE_EQ(p[0].x, p[1].x);
    CCurveCore curve(shape->m_rcBounds);
    shape->BuildCurve(&curve);
    ASSERT_EQ(curve.subpaths.GetSize(), 1);
    EXPECT_EQ(SegmentCount(curve, 0), 3);
    EXPECT_TRUE(static_cast<CCurveSubpath*>(curve.subpaths[0])->closed);
}

TEST(DrawAutoShapeOutline, CubeDeeperThanWideDrawsWithoutDepthAndGivesThreePaths)
{
    auto shape = MakeAutoShape(42);
    // This puts v at -2000, a depth of 2500 on a frame 2000 wide and 1000 high. Such a depth
    // counts as none, so the inner corner moves to the frame's top right corner.
    SetAdjustInFrame(*shape, -1000, 500 - 2500);
    const std::vector<DoublePoint> p = Plain(*shape);
    EXPECT_DOUBLE_EQ(p[0].x, -1000);   // the silhouette is the frame
    EXPECT_DOUBLE_EQ(p[6].x, 1000);    // the inner corner is corner 1
    EXPECT_DOUBLE_EQ(p[6].y, 500);

    auto cube = MakeAutoShape(42);
    CObArray paths;
    cube->GetPaths(paths);
    EXPECT_EQ(paths.GetSize(), 3);
    // The caller owns the paths it is given and must free them. Boolean operations get one closed
    // silhouette of six sides in place of the three drawing paths.
    CTelvaObj::DeletePathList(paths);
    CObArray boolean;
    cube->GetBooleanPaths(boolean);
    ASSERT_EQ(boolean.GetSize(), 1);
    EXPECT_EQ(static_cast<CCurveSubpath*>(boolean[0])->GetSegmentCount(), 6);
    CTelvaObj::DeletePathList(boolean);
}

TEST(DrawAutoShapeOutline, CurvedKindsHaveTheirPointCountsAndCloseOnTheirFirstPoint)
{
    for (int kind : {32, 36, 39}) {
        SCOPED_TRACE(kind);
        auto shape = MakeAutoShape(kind);
        const std::vector<DoublePoint> p = Plain(*shape);
        // The ellipse starts at its right end, and 64 points on it has reached the top, a quarter
        // of the way round.
        EXPECT_EQ(p.size(), kind == 32 ? 260u : 133u);
        // The first point is repeated exactly at the end, so the comparison allows no more than
        // floating-point rounding.
        EXPECT_DOUBLE_EQ(p.front().x, p.back().x);
        EXPECT_DOUBLE_EQ(p.front().y, p.back().y);
    }
    auto ellipse = MakeAutoShape(32);
    EXPECT_DOUBLE_EQ(Plain(*ellipse)[0].x, 1000);
    EXPECT_DOUBLE_EQ(Plain(*ellipse)[64].y, 500);
}

TEST(DrawAutoShapeOutline, BalloonsTailEndsAtTheAdjustmentPoint)
{
    auto shape = MakeAutoShape(43);
    // The tail's tip is put on the bottom edge, 600 left of the centre.
    SetAdjustInFrame(*shape, -600, -500);
    const std::vector<DoublePoint> p = Plain(*shape);
    bool found = false;
    // Exact comparison works because the tip is set in whole twips on an unturned frame, and the
    // outline must pass the point through unchanged.
    for (const DoublePoint& q : p)
        found = found || (q.x == -600 && q.y == -500);
    EXPECT_TRUE(found);
    CCurveCore curve(shape->m_rcBounds);
    shape->BuildCurve(&curve);
    ASSERT_EQ(SegmentCount(curve, 0), 10);
    // Segment 6 of the 10 runs to the tip, so its end must be the stored adjustment in document
    // coordinates.
    const CBezierSegment* tail = static_cast<CCurveSubpath*>(curve.subpaths[0])->GetSegment(6);
    EXPECT_EQ(CPoint(tail->end), shape->m_adjust[0]);
}

TEST(DrawAutoShapeOutline, ConvertersGiveClosedCurvesOfTheirSegmentKinds)
{
    struct Row {
        int kind;
        int segments;
        WORD firstKind;
    };
    // Kinds 32, 36 and 39 show that curved shapes differ in their first segment: symmetrical,
    // smooth line or cusp line. The 64 sides of kind 50 are twice its 32 points' count of one
    // kind, as outer and inner points alternate.
    const Row rows[] = {{32, 4, SEG_CURVE_SYMMETRICAL}, {36, 8, SEG_LINE_SMOOTH}, {39, 8, SEG_LINE_CUSP},
                        {31, 4, SEG_LINE_CUSP},         {38, 12, SEG_LINE_CUSP},  {50, 64, SEG_LINE_CUSP}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        auto shape = MakeAutoShape(row.kind);
        CCurveCore curve(shape->m_rcBounds);
        shape->ConvertToCurve(&curve);
        ASSERT_EQ(curve.subpaths.GetSize(), 1);
        auto* path = static_cast<CCurveSubpath*>(curve.subpaths[0]);
        EXPECT_EQ(path->GetSegmentCount(), row.segments);
        EXPECT_EQ(path->GetSegment(0)->kind, row.firstKind);
        EXPECT_TRUE(path->closed);
        // Closed: the last segment ends where the first starts.
        EXPECT_EQ(CPoint(path->GetLastSegment()->end), CPoint(path->GetSegment(0)->start));
    }
}

TEST(DrawAutoShapeOutline, TextAreasFollowTheirKinds)
{
    auto rect = MakeAutoShape(31);
    CPoint area[4];
    rect->CalcTextArea(area, 0, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(area[i], rect->m_corners[i]);

    auto ellipse = MakeAutoShape(32);
    ellipse->CalcTextArea(area, 0, 1);
    // The text box touches the ellipse at 45 degrees: 0.7071 x 1000 gives 707 and 0.7071 x 500
    // gives 353, both cut to whole twips.
    EXPECT_EQ(area[0], CPoint(1000 - 707, 500 - 353));
    EXPECT_EQ(area[2], CPoint(1000 + 707, 500 + 353));

    // Radius 0: the rounded rectangle's text fills its frame.
    auto rounded = MakeAutoShape(36);
    // Moving the adjustment to the left edge makes the radius 0.
    SetAdjustInFrame(*rounded, -1000, 500);
    rounded->CalcTextArea(area, 0, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(area[i], rounded->m_corners[i]);
}

TEST(DrawAutoShapeOutline, RadialGradientCentreFollowsItsOffsets)
{
    auto shape = MakeAutoShape(31, CRect(0, 0, 200, 100));
    FillRecord fill;
    fill.subKind = FillRecord::kRadial;
    fill.centerOffsetX = 50;
    fill.centerOffsetY = 50;
    LONG extent[4] = {};
    shape->GetGradientExtent(nullptr, extent, fill);
    // The offsets act as percentages of the half sizes from the centre (100, 50): x is 100 + 50,
    // and y is 50 - 25, since a positive offset moves up. The radius is half the diagonal,
    // hypot(100, 50) = 111.8, cut to 111.
    EXPECT_EQ(extent[0], 150);
    EXPECT_EQ(extent[1], 25);
    EXPECT_EQ(extent[2], 111);
    EXPECT_EQ(extent[3], 111);
}

TEST(DrawAutoShapeOutline, StrokedOutlinesStartInTheMiddleOfTheirLongestSide)
{
    // A closed outline whose longest side runs from point 2 to point 3.
    const std::vector<CPoint> points = {{0, 0}, {100, 0}, {100, 50}, {-300, 50}, {0, 0}};
    // The sides measure 100, 50, 400 and about 304, so the 400 one is split at (-100, 50). The
    // result has one point more than the input: the doubled start point merges into one, and the
    // new middle stands at both ends.
    const std::vector<int> types = {0, 1, 1, 1, 0};
    std::vector<CPoint> out;
    std::vector<int> outTypes;
    CDrawAutoShape::StartAtLongestSegment(out, outTypes, points, types);
    const std::vector<CPoint> expected = {{-100, 50}, {-300, 50}, {0, 0}, {100, 0}, {100, 50}, {-100, 50}};
    EXPECT_EQ(out, expected);
    // The old start and end point becomes a corner; the new ends are plain points.
    EXPECT_EQ(outTypes, (std::vector<int>{0, 1, 1, 1, 1, 0}));
}

TEST(DrawAutoShapeOutline, ConvertToCurveHandsTheEffectsToTheCurve)
{
    auto shape = MakeAutoShape(44);
    // Left to the shape and then the curve, with no delete here. The conversion moves the pointer
    // and clears the shape's own, so that the two never hold the same effects at once.
    auto* effects = new CPassiveEffects;
    shape->m_pEffects = effects;
    CCurveCore curve(shape->m_rcBounds);
    shape->ConvertToCurve(&curve);
    EXPECT_EQ(shape->m_pEffects, nullptr);
    EXPECT_EQ(curve.passiveEffects, effects);
    // The finished curve also starts with its first subpath and first node as the current ones.
    EXPECT_EQ(curve.currentSubpath, 0);
    EXPECT_EQ(curve.currentNode, 0);
}

}  // namespace draw_auto_shape_outline_tests
