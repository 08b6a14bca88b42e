/*
 * Pins down the plane geometry that CDrawUtils and the segment functions provide: angles,
 * distances, intersections, rounding, Bezier points, step counts, cross products and scaling.
 * Inputs are small enough to work out by hand, apart from a few huge ones that probe overflow.
 * Much of it fixes which way a result is rounded or truncated, since neighbouring functions differ
 * there. Output points are often preset to -1 to show whether a failed call wrote to them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/DrawUtils.h"
#include "core/SegmentGeometry.h"
#include "core/BezierSegment.h"

namespace plane_geometry_tests {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Builds a segment from its kind and its four points in curve order: start, two controls, end.
CBezierSegment Segment(WORD kind, POINT p0, POINT p1, POINT p2, POINT p3)
{
    CBezierSegment s;
    s.kind = kind;
    s.start = p0;
    s.control1 = p1;
    s.control2 = p2;
    s.end = p3;
    return s;
}

}   // namespace

TEST(DrawUtilsHexTable, EveryByteHasItsTwoUpperCaseDigits)
{
    CDrawUtils utils;
    const char* digits = "0123456789ABCDEF";
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(utils.m_hexTable[i][0], digits[i / 16]) << i;
        EXPECT_EQ(utils.m_hexTable[i][1], digits[i % 16]) << i;
    }
    // The explicit length takes just the two digits, so no terminator after them is relied on.
    EXPECT_EQ(std::string(utils.m_hexTable[0xAF], 2), "AF");
}

TEST(DrawUtilsGeometry, VectorAngle)
{
    EXPECT_DOUBLE_EQ(CDrawUtils::GetVectorAngle(1, 0, -1, 0), std::acos(-1.0));
    // A zero-length vector has no direction, and the angle is then defined as 0.
    EXPECT_EQ(CDrawUtils::GetVectorAngle(1, 0, 0, 0), 0.0);
    EXPECT_EQ(CDrawUtils::GetVectorAngle(2, 3, 2, 3), 0.0);
    EXPECT_NEAR(CDrawUtils::GetVectorAngle(1, 0, 0, 5), kPi / 2, 1e-12);
    // Nearly parallel vectors whose cosine rounds past +-1 still give 0 or pi, never NaN.
    const double a = CDrawUtils::GetVectorAngle(0.1, 0.3, 0.1 * 3, 0.3 * 3);
    EXPECT_FALSE(std::isnan(a));
    // The tolerance is wider than for the right angle because acos is steep near 1: a cosine wrong
    // by 1e-16 already moves the angle by about 1.4e-8.
    EXPECT_NEAR(a, 0.0, 1e-7);
    const double b = CDrawUtils::GetVectorAngle(0.1, 0.3, -0.1 * 7, -0.3 * 7);
    EXPECT_FALSE(std::isnan(b));
    EXPECT_NEAR(b, std::acos(-1.0), 1e-7);
}

TEST(DrawUtilsGeometry, SmoothAndSymmetricNodes)
{
    // Smooth means that the way into the node and the way out of it point in the same direction;
    // symmetric also needs equal handle lengths. A handle lying on the node counts as smooth but
    // never as symmetric, even when both lie there. In the last case the cosine is 10 / sqrt(101),
    // about 0.995, so it misses 1 by about 0.005.
    struct Case {
        POINT in, node, out;
        BOOL smooth, symmetric;
    } cases[] = {
        {{-10, 0}, {0, 0}, {10, 0}, TRUE, TRUE},
        {{-10, 0}, {0, 0}, {20, 0}, TRUE, FALSE},
        {{-10, 0}, {0, 0}, {0, 10}, FALSE, FALSE},
        {{0, 0}, {0, 0}, {0, 10}, TRUE, FALSE},     // incoming handle on the node
        {{5, 5}, {5, 5}, {5, 5}, TRUE, FALSE},
        {{-10, 0}, {0, 0}, {0, 0}, TRUE, FALSE},    // outgoing handle on the node
        {{-10, -10}, {0, 0}, {10, 10}, TRUE, TRUE},
        {{-10, 0}, {0, 0}, {10, 1}, FALSE, FALSE},  // cosine off by more than 0.001
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CDrawUtils::IsSmoothNode(c.in, c.node, c.out), c.smooth)
            << c.in.x << "," << c.in.y << " " << c.out.x << "," << c.out.y;
        EXPECT_EQ(CDrawUtils::IsSymmetricNode(c.in, c.node, c.out), c.symmetric)
            << c.in.x << "," << c.in.y << " " << c.out.x << "," << c.out.y;
    }
}

TEST(DrawUtilsGeometry, LineAngleUsesTheShortenedConstants)
{
    // The angle is that of the first point minus the second. These comparisons are exact, so a
    // more precise pi inside GetLineAngle would fail them. Two equal points fall into the same
    // branch as straight down in y and give 4.7123889.
    EXPECT_EQ(CDrawUtils::GetLineAngle({0, 5}, {0, 0}), 1.5707963);
    EXPECT_EQ(CDrawUtils::GetLineAngle({0, -5}, {0, 0}), 4.7123889);
    EXPECT_EQ(CDrawUtils::GetLineAngle({0, 0}, {0, 0}), 4.7123889);
    EXPECT_EQ(CDrawUtils::GetLineAngle({-1, 0}, {0, 0}), 3.1415926);
    EXPECT_DOUBLE_EQ(CDrawUtils::GetLineAngle({10, 10}, {0, 0}), std::atan(1.0));
    // Unflipped y: a vector pointing down the page and left lies in the second quadrant.
    EXPECT_DOUBLE_EQ(CDrawUtils::GetLineAngle({0, 0}, {10, -10}), std::atan(-1.0) + 3.1415926);
}

TEST(DrawUtilsGeometry, DistancesAndDoublePoints)
{
    EXPECT_DOUBLE_EQ(CDrawUtils::GetDistance({1, 1}, {4, 5}), 5.0);
    EXPECT_DOUBLE_EQ(CDrawUtils::GetDistanceD({0.5, 0.5}, {3.5, 4.5}), 5.0);
    EXPECT_DOUBLE_EQ(PointDistance(-3, 0, 0, 4), 5.0);
    // Far-apart points do not overflow in integer arithmetic.
    EXPECT_DOUBLE_EQ(PointDistance(-2000000000, 0, 2000000000, 0), 4e9);
    // The result is the second point minus the first: (4 - 1, 7 - 2).
    const DoublePoint d = CDrawUtils::SubtractPointsD({1, 2}, {4, 7});
    EXPECT_EQ(d.x, 3.0);
    EXPECT_EQ(d.y, 5.0);
    const DoublePoint h = CDrawUtils::DividePointD({3, -5}, 2);
    EXPECT_EQ(h.x, 1.5);
    EXPECT_EQ(h.y, -2.5);
}

TEST(DrawUtilsGeometry, IntersectLinesD)
{
    DoublePoint out{-1, -1};
    EXPECT_TRUE(CDrawUtils::IntersectLinesD({0, 0}, {10, 10}, {0, 10}, {10, 0}, out));
    EXPECT_DOUBLE_EQ(out.x, 5.0);
    EXPECT_DOUBLE_EQ(out.y, 5.0);
    // The lines, not the segments: the crossing lies beyond both.
    EXPECT_TRUE(CDrawUtils::IntersectLinesD({0, 0}, {1, 0}, {5, 1}, {5, 2}, out));
    EXPECT_DOUBLE_EQ(out.x, 5.0);
    EXPECT_DOUBLE_EQ(out.y, 0.0);
    out = {-1, -1};
    // Directions (1, 1) and (2, 2) are parallel, so the call fails and leaves the output as it
    // was.
    EXPECT_FALSE(CDrawUtils::IntersectLinesD({0, 0}, {1, 1}, {0, 1}, {2, 3}, out));
    EXPECT_EQ(out.x, -1.0);
    EXPECT_EQ(out.y, -1.0);
}

TEST(DrawUtilsGeometry, IntersectSegments)
{
    POINT out{-1, -1};
    // Touching at a shared end point counts as an intersection.
    EXPECT_TRUE(CDrawUtils::IntersectSegments({0, 0}, {10, 0}, {10, 0}, {10, 10}, out));
    EXPECT_EQ(out.x, 10);
    EXPECT_EQ(out.y, 0);
    out = {-1, -1};
    // A miss still writes the point where the extended lines cross, here (20, 0) beyond the first
    // segment. Only parallel lines leave the output alone, so a caller must go by the return value
    // and not by a changed point.
    EXPECT_FALSE(CDrawUtils::IntersectSegments({0, 0}, {10, 0}, {20, -5}, {20, 5}, out));
    EXPECT_EQ(out.x, 20);
    EXPECT_EQ(out.y, 0);
    out = {-1, -1};
    EXPECT_FALSE(CDrawUtils::IntersectSegments({0, 0}, {10, 0}, {0, 5}, {10, 5}, out));
    EXPECT_EQ(out.x, -1);
    EXPECT_EQ(out.y, -1);
    // The point is truncated toward zero along the first segment.
    EXPECT_TRUE(CDrawUtils::IntersectSegments({0, 0}, {3, 3}, {0, 2}, {2, 0}, out));
    EXPECT_EQ(out.x, 1);
    EXPECT_EQ(out.y, 1);
    // Misses on the second segment's side only.
    EXPECT_FALSE(CDrawUtils::IntersectSegments({0, 0}, {10, 0}, {5, 1}, {5, 10}, out));
    EXPECT_EQ(out.x, 5);
}

TEST(DrawUtilsGeometry, SegmentsCrossAgreesWithIntersectSegments)
{
    const POINT pts[][4] = {
        {{0, 0}, {10, 0}, {10, 0}, {10, 10}}, {{0, 0}, {10, 0}, {20, -5}, {20, 5}},
        {{0, 0}, {10, 0}, {0, 5}, {10, 5}},   {{0, 0}, {10, 10}, {0, 10}, {10, 0}},
        {{0, 0}, {10, 0}, {5, 1}, {5, 10}},   {{0, 0}, {10, 0}, {5, 0}, {5, -10}},
    };
    for (const auto& p : pts) {
        POINT out;
        // Only the return values are compared; the pairs cover touching ends, a proper crossing,
        // parallels and a miss on either segment.
        EXPECT_EQ(CDrawUtils::SegmentsCross(p[0], p[1], p[2], p[3]),
                  CDrawUtils::IntersectSegments(p[0], p[1], p[2], p[3], out));
    }
}

TEST(DrawUtilsGeometry, RoundSendsExactHalvesTowardZero)
{
    const struct {
        double x;
        int expected;
    } cases[] = {{0.5, 0}, {-0.5, 0}, {-0.51, -1}, {2.500001, 3}, {2.5, 2}, {-2.5, -2},
                 {2.51, 3}, {0.0, 0}, {7.49, 7}, {-7.49, -7}, {-7.6, -8}};
    for (const auto& c : cases)
        EXPECT_EQ(CDrawUtils::Round(c.x), c.expected) << c.x;
    const CPoint p = CDrawUtils::RoundPoint(1.5, -1.6);
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, -2);
}

TEST(DrawUtilsGeometry, BezierPointIsAlwaysTheCubicRounded)
{
    // Control points off the chord: a straight kind still evaluates as a cubic here.
    const CBezierSegment s = Segment(SEG_LINE_CUSP, {0, 0}, {0, 100}, {100, 100}, {100, 0});
    // At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x = 37.5 + 12.5 = 50 and y = 37.5 + 37.5 =
    // 75. A point on the chord would have y = 0.
    const CPoint mid = CDrawUtils::GetBezierPoint(s, 0.5);
    EXPECT_EQ(mid.x, 50);
    EXPECT_EQ(mid.y, 75);
    EXPECT_EQ(CDrawUtils::GetBezierPoint(s, 0.0), CPoint(0, 0));
    EXPECT_EQ(CDrawUtils::GetBezierPoint(s, 1.0), CPoint(100, 0));
    // 0.5 of a unit rounds toward zero, unlike the truncation of GetSegmentPoint for negatives.
    const CBezierSegment n = Segment(SEG_CURVE_CUSP, {-1, -1}, {-1, -1}, {-2, -2}, {-2, -2});
    // The exact value is -1.5 in both coordinates, a half that goes toward zero.
    EXPECT_EQ(CDrawUtils::GetBezierPoint(n, 0.5), CPoint(-1, -1));
    const CBezierSegment m = Segment(SEG_CURVE_CUSP, {-1, 0}, {-1, 0}, {-2, 0}, {-2, 0});
    EXPECT_EQ(CDrawUtils::GetBezierPoint(m, 0.6).x, -2);   // -1.648
    EXPECT_EQ(GetSegmentPoint(m, 0.6).x, -1);
}

TEST(SegmentGeometry, SegmentPointByKind)
{
    // The control points lie far from the chord, so a straight kind that used them would miss the
    // expected midpoint (5.5, 0.5).
    const POINT p0{0, 0}, p1{0, 99}, p2{99, 99}, p3{11, 1};
    for (WORD kind : {WORD(1), WORD(2), WORD(0), WORD(8)}) {
        const CBezierSegment s = Segment(kind, p0, p1, p2, p3);
        EXPECT_EQ(GetSegmentPoint(s, 0.5), CPoint(5, 0)) << kind;   // midpoint truncated
        const DoublePoint d = GetShapeSegmentPoint(s, 0.5);
        EXPECT_DOUBLE_EQ(d.x, 5.5);
        EXPECT_DOUBLE_EQ(d.y, 0.5);
    }
    for (WORD kind : {WORD(4), WORD(16), WORD(32)}) {
        const CBezierSegment s = Segment(kind, {0, 0}, {0, 100}, {100, 100}, {100, 0});
        EXPECT_EQ(GetSegmentPoint(s, 0.5), CPoint(50, 75)) << kind;
        const DoublePoint d = GetShapeSegmentPoint(s, 0.25);
        // The second control point weighs 0.140625 and the end 0.015625, which makes x 15.625; y
        // is 56.25 from the two control points.
        EXPECT_DOUBLE_EQ(d.x, 3 * 0.75 * 0.0625 * 100 + 0.015625 * 100);
        EXPECT_DOUBLE_EQ(d.y, 3 * 0.5625 * 0.25 * 100 + 3 * 0.75 * 0.0625 * 100);
    }
}

TEST(SegmentGeometry, StepCount)
{
    const CBezierSegment longLine = Segment(SEG_LINE_CUSP, {0, 0}, {0, 0}, {9000, 0}, {9000, 0});
    EXPECT_EQ(GetSegmentStepCount(longLine, 30), 1);
    const CBezierSegment longSmooth = Segment(SEG_LINE_SMOOTH, {0, 0}, {0, 0}, {0, 0}, {9000, 0});
    EXPECT_EQ(GetSegmentStepCount(longSmooth, 30), 1);
    // The control polygon is 5 + 5 + 5 = 15 long, less than one step of 30, yet the count does not
    // fall below 1.
    const CBezierSegment tiny = Segment(SEG_CURVE_CUSP, {0, 0}, {5, 0}, {5, 5}, {0, 5});
    EXPECT_EQ(GetSegmentStepCount(tiny, 30), 1);
    // Control polygon 300 + 400 + 300 = 1000 long.
    const CBezierSegment curve = Segment(SEG_CURVE_SMOOTH, {0, 0}, {300, 0}, {300, 400}, {0, 400});
    // The quotient is truncated: 1000 / 30 = 33.3 gives 33, and 1000 / 999 gives 1.
    EXPECT_EQ(GetSegmentStepCount(curve, 30), 33);
    EXPECT_EQ(GetSegmentStepCount(curve, 1000), 1);
    EXPECT_EQ(GetSegmentStepCount(curve, 999), 1);
    EXPECT_EQ(GetSegmentStepCount(curve, 500), 2);
    // A step length of 0 gives one step rather than a division by zero.
    EXPECT_EQ(GetSegmentStepCount(curve, 0), 1);
    // Control points 80 million twips away, as a damaged file holds them, are not cut into
    // millions of steps.
    const CBezierSegment farAway = Segment(SEG_CURVE_SMOOTH, {0, 0}, {-83885212, 4600}, {-83885512, 4799}, {0, 400});
    EXPECT_EQ(GetSegmentStepCount(farAway, 1), kMostSegmentSteps);
    // The control polygon is about 168 million long, so even steps of 60 would make some 2.8
    // million without the cap.
    EXPECT_EQ(GetSegmentStepCount(farAway, 60), kMostSegmentSteps);
}

TEST(SegmentGeometry, CrossProductSigns)
{
    // The cross product is x1 * y2 - y1 * x2, so swapping the two vectors flips its sign. Parallel
    // vectors give 0, which is not positive.
    EXPECT_TRUE(IsCrossPositive(1, 0, 0, 1));
    EXPECT_FALSE(IsCrossPositive(0, 1, 1, 0));
    EXPECT_FALSE(IsCrossPositive(2, 4, 1, 2));
    EXPECT_TRUE(IsCrossZero(2, 4, 1, 2));
    EXPECT_FALSE(IsCrossZero(2, 4, 1, 3));
    // Products beyond 32 bits keep their sign.
    EXPECT_TRUE(IsCrossPositive(2000000000, -2000000000, 2000000000, 2000000000));
    EXPECT_FALSE(IsCrossZero(2000000000, 0, 0, 2000000000));
    EXPECT_TRUE(IsCrossPositiveD(1.5, 0, 0, 0.5));
    EXPECT_TRUE(IsCrossNegativeD(0, 0.5, 1.5, 0));
    EXPECT_FALSE(IsCrossNegativeD(1, 1, 1, 1));
    EXPECT_TRUE(IsCrossZeroD(1, 1, 1, 1));
    // The zero test on doubles has no tolerance: a difference of 1e-7 is already not zero.
    EXPECT_FALSE(IsCrossZeroD(1, 1, 1, 1.0000001));
}

TEST(DrawUtilsGeometry, ScalePoints)
{
    POINT pts[] = {{100, 200}, {300, 400}, {-50, 0}};
    // nx = 0 leaves x alone; ny = dy doubles each y distance from the origin.
    CDrawUtils::ScalePoints(pts, 3, 100, 100, 0, 50, 7, 50);
    EXPECT_EQ(pts[0].x, 100);
    EXPECT_EQ(pts[1].x, 300);
    EXPECT_EQ(pts[2].x, -50);
    EXPECT_EQ(pts[0].y, 300);
    EXPECT_EQ(pts[1].y, 700);
    EXPECT_EQ(pts[2].y, -100);
    // Resizing a 1000-wide rectangle at 0 to 1500 wide: MulDiv rounds to nearest.
    POINT q{333, 0};
    CDrawUtils::ScalePoints(&q, 1, 0, 0, 500, 0, 1000, 1);
    EXPECT_EQ(q.x, 500);   // 333 + 166.5 -> 167
    // A negative numerator shrinks: y = 10 + 10 * -5 / 10 = 5.
    const CPoint one = CDrawUtils::ScalePoint({10, 10}, 0, 0, 10, -5, 10, 10);
    EXPECT_EQ(one, CPoint(20, 5));
}

TEST(DrawUtilsGeometry, ScalePointsD)
{
    POINT pts[] = {{10, 10}, {-10, 15}, {4, 4}};
    // Here the factor is the whole scale, not the change, and the origin (4, 4) stays put.
    CDrawUtils::ScalePointsD(pts, 3, 1.5, 4, 4);
    EXPECT_EQ(pts[0].x, 13);   // 4 + 9
    EXPECT_EQ(pts[0].y, 13);
    EXPECT_EQ(pts[1].x, -17);  // 4 + trunc(-21)
    EXPECT_EQ(pts[1].y, 20);   // 4 + trunc(16.5)
    EXPECT_EQ(pts[2].x, 4);
    POINT neg{0, 0};
    // The offset is truncated before the origin is added; truncating the sum 2.5 instead would
    // give 2.
    CDrawUtils::ScalePointsD(&neg, 1, 0.5, 5, 5);
    EXPECT_EQ(neg.x, 3);       // 5 + trunc(-2.5) = 3: truncation toward zero
}

}  // namespace plane_geometry_tests
