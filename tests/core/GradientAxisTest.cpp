/*
 * Checks the gradient axis (start point, length and angle) that CDrawUtils derives from a
 * rectangle, an angle and a fill, and the test for a point lying in a band along a polyline. Axis
 * cases run through one helper that gathers the three outputs in a struct, once with a plain
 * gradient record and once with a multicolour one, because the two turn the same angle
 * differently. The band cases call CDrawUtils directly with points just inside and just outside
 * the half-widths.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "core/GradientStopBlock.h"

namespace gradient_axis_tests {

namespace {

struct Axis {
    POINT origin;
    int length;
    int angle;
};

Axis AxisOf(const RECT& r, int angle, const FillRecord& fill)
{
    // No case expects -99, so an output that the call leaves unwritten shows up as a mismatch.
    Axis a{{-99, -99}, -99, -99};
    CDrawUtils::GetLinearGradientAxis(r.left, r.top, r.right, r.bottom, angle, fill, a.origin,
                                      a.length, a.angle);
    return a;
}

}   // namespace

TEST(GradientAxis, RightAnglesOfTwoColourAndMulticolourFills)
{
    // Width and height differ, so the expected length tells which side the axis runs along: at
    // angle 0 the two-colour fill gives 500, the height, and the multicolour fill 1000, the width.
    const RECT r{0, 0, 1000, 500};
    FillRecord twoColour;
    twoColour.kind = FillRecord::kGradient;
    GradientStopBlock block;
    FillRecord multi;
    multi.kind = FillRecord::kGradient;
    multi.subKind = FillRecord::kMultiColor;
    multi.stopBlock = &block;

    const struct {
        const FillRecord* fill;
        int angle;
        Axis expected;
    } cases[] = {
        {&twoColour, 0, {{0, 0}, 500, -90}},     {&twoColour, 360, {{0, 0}, 500, -90}},
        {&twoColour, 90, {{0, 0}, 1000, 0}},     {&twoColour, 180, {{0, 500}, 500, 90}},
        {&twoColour, 270, {{1000, 0}, 1000, 180}}, {&twoColour, -90, {{1000, 0}, 1000, 180}},
        {&multi, 0, {{0, 0}, 1000, 0}},          {&multi, 360, {{0, 0}, 1000, 0}},
        {&multi, 90, {{0, 500}, 500, 90}},       {&multi, 180, {{1000, 500}, 1000, 180}},
        {&multi, 270, {{1000, 0}, 500, 270}},
    };
    for (const auto& c : cases) {
        const Axis a = AxisOf(r, c.angle, *c.fill);
        EXPECT_EQ(a.origin.x, c.expected.origin.x) << c.angle;
        EXPECT_EQ(a.origin.y, c.expected.origin.y) << c.angle;
        EXPECT_EQ(a.length, c.expected.length) << c.angle;
        EXPECT_EQ(a.angle, c.expected.angle) << c.angle;
    }
}

TEST(GradientAxis, GeneralAngles)
{
    GradientStopBlock block;
    FillRecord multi;
    multi.kind = FillRecord::kGradient;
    multi.subKind = FillRecord::kMultiColor;
    multi.stopBlock = &block;
    const Axis a = AxisOf({0, 0, 1000, 1000}, 45, multi);
    // The start lies 2 units outside the corner and the length is that of a box 1004 wide and
    // high: 1004 * (cos 45 + sin 45) = 1419.87, cut to 1419.
    EXPECT_EQ(a.origin.x, -2);
    EXPECT_EQ(a.origin.y, 1002);
    EXPECT_EQ(a.length, 1419);
    EXPECT_EQ(a.angle, 45);

    // Two-colour fills turn by 270 degrees: -30 is 330, so theta 600, reduced to 240 for the
    // start corner (top right).
    FillRecord twoColour;
    twoColour.kind = FillRecord::kGradient;
    const Axis b = AxisOf({0, 0, 1000, 1000}, -30, twoColour);
    const Axis b330 = AxisOf({0, 0, 1000, 1000}, 330, twoColour);
    EXPECT_EQ(b.angle, 600);
    EXPECT_EQ(b.origin.x, 1002);
    EXPECT_EQ(b.origin.y, -2);
    EXPECT_EQ(b.angle, b330.angle);
    EXPECT_EQ(b.length, b330.length);
    const double radians = 600 * 6.2831852 / 360;
    // The sine is negated because y grows downwards. At 600 degrees ux is -0.5 and uy about 0.866,
    // so the length is 502 + 869.49, cut to 1371.
    const double ux = std::cos(radians), uy = -std::sin(radians);
    EXPECT_EQ(b.length, static_cast<int>(-1004 * ux + 1004 * uy));

    // Start corners by quadrant.
    const struct {
        // Each angle is one degree past a right angle, so the start corner has just moved on to
        // the next quadrant's.
        int angle;
        POINT start;
    } corners[] = {{1, {-2, 1002}}, {91, {1002, 1002}}, {181, {1002, -2}}, {271, {-2, -2}}};
    for (const auto& c : corners) {
        const Axis m = AxisOf({0, 0, 1000, 1000}, c.angle, multi);
        EXPECT_EQ(m.origin.x, c.start.x) << c.angle;
        EXPECT_EQ(m.origin.y, c.start.y) << c.angle;
        EXPECT_GT(m.length, 1000) << c.angle;
    }
}

TEST(PolylineBand, PointsNearAndFar)
{
    const POINT line[] = {{0, 0}, {1000, 0}, {1000, 1000}};
    const SIZE band{40, 40};
    EXPECT_TRUE(CDrawUtils::IsPointNearPolyline(500, 0, line, 3, 0, band));   // on the segment
    // The half-width is 40: offsets 39 and -40 count as near, 41 does not.
    EXPECT_TRUE(CDrawUtils::IsPointNearPolyline(500, 39, line, 3, 0, band));
    EXPECT_TRUE(CDrawUtils::IsPointNearPolyline(500, -40, line, 3, 0, band));
    EXPECT_FALSE(CDrawUtils::IsPointNearPolyline(500, 41, line, 3, 0, band));
    // Widened across the main direction only: no caps beyond the ends.
    EXPECT_FALSE(CDrawUtils::IsPointNearPolyline(-5, 0, line, 3, 0, band));
    // The vertical segment is widened in x.
    EXPECT_TRUE(CDrawUtils::IsPointNearPolyline(1030, 500, line, 3, 0, band));
    EXPECT_FALSE(CDrawUtils::IsPointNearPolyline(1050, 500, line, 3, 0, band));
    // One point or none makes no band.
    EXPECT_FALSE(CDrawUtils::IsPointNearPolyline(0, 0, line, 1, 0, band));
    EXPECT_FALSE(CDrawUtils::IsPointNearPolyline(0, 0, nullptr, 0, 0, band));
}

TEST(PolylineBand, MinimumHalfWidthReplacesBothHalfWidths)
{
    const POINT line[] = {{0, 0}, {1000, 0}};
    // The fifth argument is the minimum. With 20, y = 30 is still outside; with 100 the band
    // reaches past 30 but not to 101.
    const SIZE band{40, 10};   // a narrow vertical half-width
    EXPECT_FALSE(CDrawUtils::IsPointNearPolyline(500, 30, line, 2, 20, band));
    EXPECT_TRUE(CDrawUtils::IsPointNearPolyline(500, 30, line, 2, 100, band));
    EXPECT_FALSE(CDrawUtils::IsPointNearPolyline(500, 101, line, 2, 100, band));
}

}  // namespace gradient_axis_tests
