// Radial rings, conical slices and square rings: centres, offsets, radii, the conical steps cap
// and the square's half sizes.
#include <algorithm>
#include <cmath>

#include "tests/fills/GradientPainterTestSupport.h"

namespace gradient_painter_radial_tests {

using namespace gradient_test;

namespace {

// To (200, 100, 50) outside, From (20, 10, 5) in the middle: ten rings of −20, −10, −5.
constexpr COLORREF kOutside = RGB(200, 100, 50);
constexpr COLORREF kCentre = RGB(20, 10, 5);

// Pixels of the area within `radius` of (cx, cy) that have none of the colours.
int DiscPixelsNot(const Canvas& canvas, const CRect& area, int cx, int cy, double radius,
                  std::initializer_list<COLORREF> colours)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius &&
                std::find(colours.begin(), colours.end(), canvas.Pixel(x, y)) == colours.end())
                ++count;
    return count;
}

int WhiteDiscPixels(const Canvas& canvas, const CRect& area, int cx, int cy, double radius)
{
    return DiscPixelsNot(canvas, area, cx, cy, radius, {}) - DiscPixelsNot(canvas, area, cx, cy, radius, {kWhite});
}

}  // namespace

TEST(GradientPainterRadial, RingsReachPastEveryCornerOfAWideRectangle)
{
    // 200 by 100 around (120, 120): radius trunc(sqrt(100² + 50²) + 1) = 112.
    const CRect bounds(20, 70, 220, 170);
    Canvas canvas(240, 240);
    canvas.Paint(Variant::Screen, bounds, Gradient(FillRecord::kRadial, kCentre, kOutside, 10));
    EXPECT_EQ(0, canvas.CountOf(bounds, kWhite));
    for (POINT corner : {POINT{20, 70}, POINT{219, 70}, POINT{20, 169}, POINT{219, 169}})
        EXPECT_EQ(kOutside, canvas.Pixel(corner.x, corner.y)) << corner.x << "," << corner.y;
    EXPECT_EQ(kCentre, canvas.Pixel(120, 120));
    EXPECT_EQ(kOutside, canvas.Pixel(225, 120)) << "first ring, radius 112";
    EXPECT_EQ(RGB(180, 90, 45), canvas.Pixel(215, 120)) << "second ring, radius 101";
    // The background square is the circle's square grown by 2: (6, 6) to (234, 234).
    EXPECT_EQ(kOutside, canvas.Pixel(7, 7));
    EXPECT_EQ(kWhite, canvas.Pixel(5, 5));
}

TEST(GradientPainterRadial, OffsetsMoveTheCentreAndTheRadiusReachesTheFarCorner)
{
    struct Case {
        int offsetX, offsetY;
        POINT centre;      // a pixel beside the moved centre
        POINT farCorner;
    };
    const Case cases[] = {
        {100, 0, {219, 120}, {20, 70}},     // to the right edge
        {0, 100, {120, 70}, {20, 169}},     // positive moves up, to the top edge
        {-100, -100, {20, 169}, {219, 70}}, // to the bottom-left corner
        {50, -50, {170, 145}, {20, 70}},
    };
    const CRect bounds(20, 70, 220, 170);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offsets " << c.offsetX << ", " << c.offsetY);
        Canvas canvas(240, 240);
        canvas.Paint(Variant::Screen, bounds,
                     Gradient(FillRecord::kRadial, kCentre, kOutside, 10, 0, c.offsetX, c.offsetY));
        EXPECT_EQ(kCentre, canvas.Pixel(c.centre.x, c.centre.y));
        EXPECT_EQ(kOutside, canvas.Pixel(c.farCorner.x, c.farCorner.y));
        EXPECT_EQ(0, canvas.CountOf(bounds, kWhite));
    }
}

// --- Conical -------------------------------------------------------------------------------------

namespace {

// From black to (180, 90, 45) in 10 steps; a 100-pixel square gives radius 70.
constexpr COLORREF kConeFrom = RGB(0, 0, 0);
constexpr COLORREF kConeTo = RGB(180, 90, 45);
const CRect kSquare(20, 20, 120, 120);

}  // namespace

TEST(GradientPainterConical, TheFromSliceStartsAtTheAngleAndTheToSliceIsOpposite)
{
    struct Case {
        int angle;
        POINT from;   // just past the angle's ray
        POINT to;     // on the opposite ray
    };
    const Case cases[] = {
        {0, {104, 72}, {35, 70}},    // From to the right of the centre
        {90, {68, 104}, {70, 35}},   // From down the screen
        {180, {36, 68}, {105, 70}},
    };
    for (const Case& c : cases) {
        for (Variant variant : {Variant::Screen, Variant::Compositing}) {
            SCOPED_TRACE(testing::Message() << "angle " << c.angle);
            Canvas canvas(140, 140);
            canvas.Paint(variant, kSquare, Gradient(FillRecord::kConical, kConeFrom, kConeTo, 10, c.angle));
            EXPECT_EQ(kConeFrom, canvas.Pixel(c.from.x, c.from.y));
            EXPECT_EQ(kConeTo, canvas.Pixel(c.to.x, c.to.y));
            EXPECT_EQ(0, WhiteDiscPixels(canvas, kSquare, 70, 70, 68));
        }
    }
}

// The renderers clip the memory DC to the painted part, so the circle around an object's
// corners always reaches past the bitmap.
TEST(GradientPainterConical, SlicesReachingPastTheBitmapStillCoverTheCircle)
{
    const COLORREF colour = RGB(40, 120, 200);
    Canvas canvas(140, 140);
    // The centre moves to (85, 90); the circle of radius 95 reaches past every edge.
    canvas.Paint(Variant::Screen, kSquare, Gradient(FillRecord::kConical, colour, colour, 8, 0, 30, -40));
    EXPECT_EQ(0, canvas.CountNot(kSquare, colour));
}

TEST(GradientPainterConical, SmallCirclesAreCappedToSlicesOfFourRimPixels)
{
    // Radius 5: the rim is 31 pixels, so 10 steps become 7, and every colour is of the 7-band run
    // (multiples of 40) rather than of the 10-band one (26, 53, ...).
    Canvas canvas(60, 60);
    const CRect bounds(20, 20, 28, 28);
    canvas.Paint(Variant::Screen, bounds, Gradient(FillRecord::kConical, RGB(0, 0, 0), RGB(240, 240, 240), 10));
    int painted = 0;
    for (int y = 14; y < 34; ++y)
        for (int x = 14; x < 34; ++x) {
            const COLORREF colour = canvas.Pixel(x, y);
            if (colour == kWhite)
                continue;
            ++painted;
            EXPECT_EQ(0, GetRValue(colour) % 40) << x << "," << y << " " << Hex(colour);
        }
    EXPECT_GT(painted, 30);
}

TEST(GradientPainterConical, OneStepIsAWholeDiscAndTwoStepsTwoColours)
{
    Canvas one(140, 140), two(140, 140);
    one.Paint(Variant::Screen, kSquare, Gradient(FillRecord::kConical, kConeFrom, kConeTo, 1));
    EXPECT_EQ(0, DiscPixelsNot(one, kSquare, 70, 70, 68, {kConeFrom}));

    two.Paint(Variant::Screen, kSquare, Gradient(FillRecord::kConical, kConeFrom, kConeTo, 2));
    EXPECT_EQ(0, DiscPixelsNot(two, kSquare, 70, 70, 68, {kConeFrom, kConeTo})) << "only the two colours";
    EXPECT_EQ(kConeFrom, two.Pixel(95, 95));   // 45 degrees past the angle
    EXPECT_EQ(kConeTo, two.Pixel(45, 45));     // opposite
}

TEST(GradientPainterConical, ACircleOfRadiusZeroPaintsNothing)
{
    Canvas canvas(40, 40);
    canvas.Paint(Variant::Screen, CRect(20, 20, 21, 21), Gradient(FillRecord::kConical, kConeFrom, kConeTo, 10));
    EXPECT_TRUE(canvas.IsUntouched());
}

// --- Square --------------------------------------------------------------------------------------

TEST(GradientPainterSquare, AxisRingsAreHalfSizesPlusOneShrunkStepByStep)
{
    // 100 by 60 around (70, 50): O is (19, 19, 121, 81), the second ring shrunk by 25 and 15.
    Canvas canvas(140, 100);
    canvas.Paint(Variant::Screen, CRect(20, 20, 120, 80), Gradient(FillRecord::kSquare, kCentre, kOutside, 2));
    EXPECT_EQ(0, canvas.CountNot(CRect(44, 34, 96, 66), kCentre));
    EXPECT_EQ(0, canvas.CountNot(CRect(19, 19, 121, 34), kOutside));
    EXPECT_EQ(0, canvas.CountNot(CRect(19, 66, 121, 81), kOutside));
    EXPECT_EQ(0, canvas.CountNot(CRect(19, 34, 44, 66), kOutside));
    EXPECT_EQ(0, canvas.CountNot(CRect(96, 34, 121, 66), kOutside));
    EXPECT_EQ(kWhite, canvas.Pixel(18, 50));
    EXPECT_EQ(kWhite, canvas.Pixel(121, 50));
    EXPECT_EQ(kWhite, canvas.Pixel(70, 81));
}

TEST(GradientPainterSquare, OffsetCentreSizesToTheFarCornerPlusOneOnScreenOnly)
{
    // Offset 50: the centre moves to x 95; the far corner is 75 away, so O starts at 19 on
    // screen and at 20 in the compositing set.
    Canvas screen(200, 100), compositing(200, 100);
    const CRect bounds(20, 20, 120, 80);
    const FillRecord fill = Gradient(FillRecord::kSquare, kCentre, kOutside, 2, 0, 50, 0);
    screen.Paint(Variant::Screen, bounds, fill);
    compositing.Paint(Variant::Compositing, bounds, fill);
    EXPECT_EQ(kOutside, screen.Pixel(19, 19));
    EXPECT_EQ(kWhite, compositing.Pixel(19, 19));
    EXPECT_EQ(kOutside, compositing.Pixel(20, 20));
    EXPECT_EQ(kCentre, screen.Pixel(95, 50));
    EXPECT_EQ(kCentre, compositing.Pixel(95, 50));
    // Second ring: O shrunk by trunc(76 / 2) and trunc(31 / 2) on screen.
    EXPECT_EQ(kCentre, screen.Pixel(57, 34));
    EXPECT_EQ(kOutside, screen.Pixel(56, 34));
}

TEST(GradientPainterSquare, RotatedRingsCentreOnTheMovedCentre)
{
    struct Case {
        int offsetX, offsetY;
        POINT centre;
    };
    const Case cases[] = {{0, 0, {70, 50}}, {50, 50, {95, 35}}, {-100, 0, {21, 50}}};
    const CRect bounds(20, 20, 120, 80);
    for (const Case& c : cases) {
        for (Variant variant : {Variant::Screen, Variant::Compositing}) {
            SCOPED_TRACE(testing::Message() << "offsets " << c.offsetX << ", " << c.offsetY);
            Canvas canvas(140, 100);
            canvas.Paint(variant, bounds, Gradient(FillRecord::kSquare, kCentre, kOutside, 5, 45, c.offsetX, c.offsetY));
            EXPECT_EQ(kCentre, canvas.Pixel(c.centre.x, c.centre.y));
            EXPECT_EQ(0, canvas.CountOf(CRect(22, 22, 118, 78), kWhite));
            if (variant == Variant::Screen) {
                EXPECT_EQ(0, canvas.CountOf(bounds, kWhite));
            }
        }
    }
}

}  // namespace gradient_painter_radial_tests
