// Linear and centre linear gradients: band positions and colours along the four axis
// directions, the closing strips, rotated bands without gaps, and the peak offset.
#include "tests/fills/GradientPainterTestSupport.h"

namespace gradient_painter_linear_tests {

using namespace gradient_test;

namespace {

// From (0, 200, 0) to (90, 0, 200) in 10 bands: band j has red 10·j, so red tells the band.
constexpr COLORREF kFrom = RGB(0, 200, 0);
// Ten bands have nine intervals between them, so green falls and blue rises by 200 / 9 = 22.2 a
// band. That fraction is what shows how the channels are truncated, while red stays whole at 90 /
// 9 = 10.
constexpr COLORREF kTo = RGB(90, 0, 200);
// A 100 by 100 square, so ten bands are exactly 10 pixels each. Right and bottom are exclusive:
// the last pixel inside is 119, and anything painted at 120 lies beyond the rectangle.
const CRect kBounds(20, 20, 120, 120);

FillRecord Linear(int steps, int angle)
{
    return Gradient(FillRecord::kLinear, kFrom, kTo, steps, angle);
}

// Whether red never falls (rising) or never rises along `count` pixels from `from`.
bool RedRuns(const Canvas& canvas, POINT from, int dx, int dy, int count, bool rising = true)
{
    // Starts at 1 because each pixel is compared with the one before it, which makes count − 1
    // comparisons.
    for (int i = 1; i < count; ++i) {
        const int previous = canvas.Red(from.x + (i - 1) * dx, from.y + (i - 1) * dy);
        const int current = canvas.Red(from.x + i * dx, from.y + i * dy);
        // Equal neighbours pass, since pixels of one band share their colour. A run of a single
        // colour would pass too, so the callers also check the colours near both ends.
        if (rising ? current < previous : current > previous)
            return false;
    }
    return true;
}

}  // namespace

TEST(GradientPainterShared, RectToPolygonGoesClockwiseFromTheTopLeft)
{
    POINT pts[4];
    CGradientPainter::RectToPolygon(pts, CRect(1, 2, 3, 4));
    // The corners use right and bottom as they are, (3, 4), not the last pixel inside the
    // rectangle.
    const POINT expected[4] = {{1, 2}, {3, 2}, {3, 4}, {1, 4}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i].x, pts[i].x) << i;
        EXPECT_EQ(expected[i].y, pts[i].y) << i;
    }
}

TEST(GradientPainterShared, RotatePointsTruncatesTowardZeroAndTurnsYUp)
{
    POINT pts[3] = {{3, 4}, {1, 2}, {-1, -2}};
    // The results fit 0.6 as the sine and 0.8 as the cosine: (3, 4) turns to 3 · 0.8 − 4 · 0.6 = 0
    // and 3 · 0.6 + 4 · 0.8 = 5. The y is then subtracted from the centre, so 200 − 5 gives 195.
    CGradientPainter::RotatePoints(pts, 3, 0.6, 0.8, 100, 200);
    // (0, 5), (-0.4, 2.2) and (0.4, -2.2) before truncation; floor would give 99 and 203.
    EXPECT_EQ(100, pts[0].x);
    EXPECT_EQ(195, pts[0].y);
    EXPECT_EQ(100, pts[1].x);
    // Truncation comes before the centre is added: 2.2 becomes 2 and 200 − 2 is 198, whereas
    // truncating 197.8 would give 197.
    EXPECT_EQ(198, pts[1].y);
    EXPECT_EQ(100, pts[2].x);
    EXPECT_EQ(202, pts[2].y);
}

TEST(GradientPainterLinear, TenBandsDownAtZeroDegreesWithTruncatedColoursAndAClosingRow)
{
    Canvas canvas(140, 140);
    canvas.Paint(Variant::Screen, kBounds, Linear(10, 0));
    for (int j = 0; j < 10; ++j) {
        const CRect band(20, 20 + 10 * j, 120, 30 + 10 * j);
        // The band's first pixel supplies the colour that the rest of the band must match, so the
        // loop pins the band edges and the red step without repeating the green and blue
        // arithmetic.
        const COLORREF colour = canvas.Pixel(20, band.top);
        EXPECT_EQ(10 * j, GetRValue(colour)) << "band " << j;
        EXPECT_EQ(0, canvas.CountNot(band, colour)) << "band " << j;
    }
    // Each channel truncated toward zero: 7 · 22.2 is 155 in blue, 200 − 155.5 is 45 in green.
    EXPECT_EQ(kFrom, canvas.Pixel(50, 20));
    // Row 90 is the first of band 7. It is the change that is truncated, not the sum: −155.5
    // becomes −155 and green is 45, while truncating 44.4 would give 44.
    EXPECT_EQ(RGB(70, 45, 155), canvas.Pixel(50, 90));
    EXPECT_EQ(kTo, canvas.Pixel(50, 119));
    EXPECT_EQ(0, canvas.CountNot(CRect(20, 120, 120, 121), kTo)) << "closing row below the rectangle";
    // The closing strip is one row deep, and nothing may spill past the other three edges.
    EXPECT_EQ(0, canvas.CountNot(CRect(20, 121, 120, 122), kWhite));
    EXPECT_EQ(0, canvas.CountNot(CRect(20, 19, 120, 20), kWhite));
    EXPECT_EQ(0, canvas.CountNot(CRect(19, 20, 20, 120), kWhite));
    EXPECT_EQ(0, canvas.CountNot(CRect(120, 20, 121, 120), kWhite));
}

TEST(GradientPainterLinear, AxisAnglesRunFromTheirStartEdgeAndOnlyTheScreenSetCloses)
{
    struct Case {
        int angle;
        POINT start;     // first pixel of band 0
        POINT last;      // last pixel inside the rectangle
        POINT closing;   // the pixel line beyond the far edge
        POINT before;    // the pixel line before the start edge
    };
    // The start edge moves with the angle: top at 0 and 360, left at 90, bottom at 180 and right
    // at 270. The bands therefore run down, right, up and left.
    const Case cases[] = {
        {0, {50, 20}, {50, 119}, {50, 120}, {50, 19}},
        {360, {50, 20}, {50, 119}, {50, 120}, {50, 19}},
        {90, {20, 50}, {119, 50}, {120, 50}, {19, 50}},
        {180, {50, 119}, {50, 20}, {50, 19}, {50, 120}},
        {270, {119, 50}, {20, 50}, {19, 50}, {120, 50}},
    };
    for (const Case& c : cases) {
        for (Variant variant : {Variant::Screen, Variant::Compositing}) {
            SCOPED_TRACE(testing::Message() << "angle " << c.angle << (variant == Variant::Screen ? " screen" : " compositing"));
            Canvas canvas(140, 140);
            canvas.Paint(variant, kBounds, Linear(10, c.angle));
            EXPECT_EQ(kFrom, canvas.Pixel(c.start.x, c.start.y));
            EXPECT_EQ(kTo, canvas.Pixel(c.last.x, c.last.y));
            // The line beyond the far edge takes the To colour in the screen set and stays white
            // in the compositing set.
            EXPECT_EQ(variant == Variant::Screen ? kTo : kWhite, canvas.Pixel(c.closing.x, c.closing.y));
            EXPECT_EQ(kWhite, canvas.Pixel(c.before.x, c.before.y));
            // Ten pixels a band: the tenth pixel from the start is band 1.
            const int dx = c.last.x == c.start.x ? 0 : (c.last.x > c.start.x ? 1 : -1);
            // A unit step from start to last; at 180 degrees it is (0, −1), since the bands run
            // from row 119 up to row 20.
            const int dy = c.last.y == c.start.y ? 0 : (c.last.y > c.start.y ? 1 : -1);
            EXPECT_EQ(0, canvas.Red(c.start.x + 9 * dx, c.start.y + 9 * dy));
            EXPECT_EQ(10, canvas.Red(c.start.x + 10 * dx, c.start.y + 10 * dy));
        }
    }
}

TEST(GradientPainterLinear, ThreeSixtyPaintsExactlyAsZero)
{
    Canvas zero(140, 140), full(140, 140);
    // 100 pixels do not divide evenly into 7 bands (14.3 each), so the rounding of the band edges
    // has to agree as well.
    zero.Paint(Variant::Screen, kBounds, Linear(7, 0));
    full.Paint(Variant::Screen, kBounds, Linear(7, 360));
    EXPECT_EQ(zero.Pixels(), full.Pixels());
}

TEST(GradientPainterLinear, MinusNinetyRunsRightToLeftThroughGrownPolygonsOnScreenOnly)
{
    Canvas screen(140, 140), compositing(140, 140);
    // The direction is the same as at 270 degrees, but the edges are not: at 270 the line before
    // the start edge stays white, while here the screen set paints past it.
    screen.Paint(Variant::Screen, kBounds, Linear(10, -90));
    compositing.Paint(Variant::Compositing, kBounds, Linear(10, -90));
    for (const Canvas* canvas : {&screen, &compositing}) {
        // Sampled a pixel inside the edge with a tolerance of one band, 10 in red, because polygon
        // edges need not fall exactly on the band positions.
        EXPECT_LE(canvas->Red(118, 70), 10);
        EXPECT_GE(canvas->Red(21, 70), 80);
        EXPECT_TRUE(RedRuns(*canvas, {118, 70}, -1, 0, 98)) << "bands run right to left";
        EXPECT_EQ(0, canvas->CountOf(CRect(22, 22, 118, 118), kWhite));
    }
    // The screen set grows the rectangle and the band box by 2 each; the compositing set keeps
    // to the rectangle.
    EXPECT_NE(kWhite, screen.Pixel(17, 70));
    // Growing twice by 2 moves the edge up to 4 pixels out, so the third pixel beyond each side,
    // 17 on the left and 122 on the right, must be painted.
    EXPECT_NE(kWhite, screen.Pixel(122, 70));
    EXPECT_NE(kWhite, screen.Pixel(70, 17));
    EXPECT_EQ(kWhite, compositing.Pixel(18, 70));
    EXPECT_EQ(kWhite, compositing.Pixel(121, 70));
    EXPECT_EQ(kWhite, compositing.Pixel(70, 121));
}

TEST(GradientPainterLinear, FortyFiveDegreesRunsTowardTheBottomRightWithoutGaps)
{
    Canvas canvas(140, 140);
    canvas.Paint(Variant::Screen, kBounds, Linear(10, 45));
    // Slanted neighbouring polygons could leave unpainted pixels along their seams, which would
    // show as the canvas's white.
    EXPECT_EQ(0, canvas.CountOf(kBounds, kWhite));
    EXPECT_EQ(kFrom, canvas.Pixel(20, 20));
    EXPECT_EQ(kTo, canvas.Pixel(119, 119));
    EXPECT_TRUE(RedRuns(canvas, {20, 20}, 1, 1, 100));
    // Bands lie across the diagonal: the other two corners share the middle band.
    EXPECT_EQ(canvas.Pixel(119, 20), canvas.Pixel(20, 119));
}

TEST(GradientPainterLinear, OneStepIsOneBandOfTheFromColour)
{
    Canvas canvas(140, 140);
    canvas.Paint(Variant::Screen, kBounds, Linear(1, 0));
    // The area includes the closing row 120: with one band the strip takes From as well, and To
    // appears nowhere. The usual division by steps − 1 would be by zero here.
    EXPECT_EQ(0, canvas.CountNot(CRect(20, 20, 120, 121), kFrom));
}

// --- Centre linear -------------------------------------------------------------------------------

namespace {

// From black to (200, 100, 40) in 5 bands: red 50 per band.
constexpr COLORREF kEdge = RGB(0, 0, 0);
// Four intervals give whole steps of 50, 25 and 10, so truncation plays no part in these colours.
constexpr COLORREF kPeak = RGB(200, 100, 40);

// The peak offset goes in as the vertical offset, the last argument; the horizontal one stays 0.
FillRecord CenterLinear(int steps, int angle, int peakOffset = 0)
{
    return Gradient(FillRecord::kCenterLinear, kEdge, kPeak, steps, angle, 0, peakOffset);
}

}  // namespace

TEST(GradientPainterCenterLinear, PeakInTheMiddleWithFromAtBothEdges)
{
    Canvas canvas(140, 140);
    canvas.Paint(Variant::Screen, kBounds, CenterLinear(5, 0));
    // 5-pixel bands: the first run fills rows 20 to 69, the second rows 70 to 119.
    EXPECT_EQ(0, canvas.CountNot(CRect(20, 20, 120, 30), kEdge));
    // Each run is 50 rows for five bands, 10 rows a band, so band 1 takes rows 30 to 39.
    EXPECT_EQ(0, canvas.CountNot(CRect(20, 30, 120, 40), RGB(50, 25, 10)));
    // The first run ends and the second begins with the peak colour, which makes one stripe of 20
    // rows.
    EXPECT_EQ(0, canvas.CountNot(CRect(20, 60, 120, 80), kPeak));
    EXPECT_EQ(0, canvas.CountNot(CRect(20, 110, 120, 120), kEdge));
    // Unlike the plain linear gradient at this angle, no closing row is painted, even in the
    // screen set.
    EXPECT_EQ(0, canvas.CountNot(CRect(20, 120, 120, 121), kWhite));
}

TEST(GradientPainterCenterLinear, AtNinetyDegreesTheLastColumnIsClosedOneBeyond)
{
    Canvas canvas(140, 140);
    canvas.Paint(Variant::Screen, kBounds, CenterLinear(5, 90));
    EXPECT_EQ(0, canvas.CountNot(CRect(60, 20, 80, 120), kPeak));
    // The area runs through column 120, one beyond the rectangle, which is closed in the edge
    // colour.
    EXPECT_EQ(0, canvas.CountNot(CRect(110, 20, 121, 120), kEdge));
    EXPECT_EQ(0, canvas.CountNot(CRect(121, 20, 122, 120), kWhite));
    EXPECT_EQ(0, canvas.CountNot(CRect(19, 20, 20, 120), kWhite));
}

TEST(GradientPainterCenterLinear, FullPeakOffsetRunsFromToAtTheTopToFromAtTheBottom)
{
    Canvas canvas(140, 140);
    canvas.Paint(Variant::Screen, kBounds, CenterLinear(5, 0, 100));
    // The first run has no length; the second covers the rectangle grown by one pixel.
    EXPECT_EQ(0, canvas.CountNot(CRect(19, 19, 121, 39), kPeak));
    // 102 rows in five bands are 20.4 each, so the last band starts at 19 + 81.6, row 100 after
    // truncation.
    EXPECT_EQ(0, canvas.CountNot(CRect(19, 100, 121, 121), kEdge));
    EXPECT_EQ(0, canvas.CountNot(CRect(19, 121, 121, 122), kWhite));
    EXPECT_TRUE(RedRuns(canvas, {70, 19}, 0, 1, 102, false));
}

TEST(GradientPainterCenterLinear, OneStepIsTwoBandsFromThenTo)
{
    Canvas canvas(140, 140);
    canvas.Paint(Variant::Screen, kBounds, CenterLinear(1, 0));
    // With one step each run paints only its starting colour: From for the upper half, To for the
    // lower.
    EXPECT_EQ(0, canvas.CountNot(CRect(20, 20, 120, 70), kEdge));
    EXPECT_EQ(0, canvas.CountNot(CRect(20, 70, 120, 120), kPeak));
}

TEST(GradientPainterCenterLinear, RotatedWithThePeakInTheMiddleCoversTheRectangle)
{
    for (Variant variant : {Variant::Screen, Variant::Compositing}) {
        SCOPED_TRACE(variant == Variant::Screen ? "screen" : "compositing");
        Canvas canvas(140, 140);
        canvas.Paint(variant, kBounds, CenterLinear(5, 45));
        EXPECT_EQ(0, canvas.CountOf(kBounds, kWhite));
        EXPECT_EQ(kPeak, canvas.Pixel(70, 70));
        EXPECT_EQ(kEdge, canvas.Pixel(20, 20));
        // One band of tolerance, 50 in red, because the slanted last band may stop just short of
        // this corner.
        EXPECT_LE(canvas.Red(119, 119), 50);
        EXPECT_EQ(canvas.Pixel(119, 20), canvas.Pixel(20, 119)) << "bands across the diagonal";
    }
}

TEST(GradientPainterCenterLinear, RotatedPeakOffsetMovesThePeakTowardTheStart)
{
    for (Variant variant : {Variant::Screen, Variant::Compositing}) {
        SCOPED_TRACE(variant == Variant::Screen ? "screen" : "compositing");
        Canvas canvas(140, 140);
        canvas.Paint(variant, kBounds, CenterLinear(5, 45, 50));
        EXPECT_EQ(0, canvas.CountOf(kBounds, kWhite));
        int peak = 0;
        for (int i = 1; i < 100; ++i)
            if (canvas.Red(20 + i, 20 + i) > canvas.Red(20 + peak, 20 + peak))
                peak = i;
        EXPECT_EQ(200, canvas.Red(20 + peak, 20 + peak));
        // An offset of 50 puts the peak halfway between the corner and the middle of the diagonal,
        // near index 25; the limits allow 10 pixels either way.
        EXPECT_GE(peak, 15);
        EXPECT_LE(peak, 35);
        EXPECT_LE(canvas.Red(119, 119), 50) << "the far corner closes with the From colour";
    }
}

}  // namespace gradient_painter_linear_tests
