// Multicolour gradients: segment bands between stops, one-pixel bands for short segments, the
// regions before the first and after the last stop, rings, and blocks that paint nothing.
#include "tests/fills/GradientPainterTestSupport.h"

namespace gradient_painter_multi_tests {

using namespace gradient_test;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kInner = RGB(10, 20, 30);
// Ten bands step by 20 in red and by 10 in green and blue, so each band's colour can be given
// exactly.
constexpr COLORREF kOuter = RGB(190, 110, 120);   // 9 steps from kInner in whole units

// Layout 0 paints bands along an axis and layout 1 rings. The middle stop at 40 makes the two
// segments unequal, so their band widths can differ.
GradientStopBlock DefaultBlock(LONG layout = 0)
{
    return Stops(layout, {{0, kRed}, {40, kGreen}, {100, kBlue}});
}

}  // namespace

TEST(GradientPainterMultiLinear, DefaultStopsOver500PixelsGiveTwoAndThreePixelBands)
{
    Canvas canvas(530, 40);
    GradientStopBlock block = DefaultBlock();
    // The segments are 200 and 300 pixels long, and bands of two and three pixels mean 100 bands
    // in each.
    canvas.Paint(Variant::Screen, CRect(10, 10, 510, 30), MultiColour(&block));
    EXPECT_EQ(kRed, canvas.Pixel(10, 20));
    EXPECT_EQ(kRed, canvas.Pixel(11, 20));
    EXPECT_NE(kRed, canvas.Pixel(12, 20));
    EXPECT_EQ(canvas.Pixel(208, 20), canvas.Pixel(209, 20));
    // The second segment starts at 10 + 200 = 210 with a green band three pixels wide.
    for (int x = 210; x < 213; ++x)
        EXPECT_EQ(kGreen, canvas.Pixel(x, 20)) << x;
    EXPECT_NE(kGreen, canvas.Pixel(213, 20));
    EXPECT_EQ(kBlue, canvas.Pixel(509, 20));
    // The last segment's strip reaches two pixels past its end.
    EXPECT_EQ(kBlue, canvas.Pixel(511, 20));
    EXPECT_EQ(kWhite, canvas.Pixel(512, 20));
    EXPECT_EQ(0, canvas.CountOf(CRect(10, 10, 512, 30), kWhite));
    // The overshoot is along the axis only: the rows just above and below the rectangle stay
    // white.
    EXPECT_EQ(0, canvas.CountNot(CRect(0, 30, 530, 31), kWhite));
    EXPECT_EQ(0, canvas.CountNot(CRect(0, 9, 530, 10), kWhite));
}

TEST(GradientPainterMultiLinear, SegmentsShorterThanTheStepsGetOneBandPerPixel)
{
    // 150 pixels: the red-to-green segment is 60 pixels, so 60 bands of one pixel.
    Canvas canvas(180, 40);
    GradientStopBlock block = DefaultBlock();
    canvas.Paint(Variant::Screen, CRect(10, 10, 160, 30), MultiColour(&block));
    EXPECT_EQ(255, canvas.Red(10, 20));
    // 60 bands have 59 intervals, so red falls by 255 / 59 = 4.32 a band. The fall is truncated
    // first, to 4 and then 8, which gives 251 and 247.
    EXPECT_EQ(251, canvas.Red(11, 20));
    EXPECT_EQ(247, canvas.Red(12, 20));
    // Stops at the pair 68 and 69: band 59 at x 69 has already reached green, the colour the next
    // segment starts with at x 70.
    for (int x = 10; x < 69; ++x)
        EXPECT_NE(canvas.Pixel(x, 20), canvas.Pixel(x + 1, 20)) << x;
    EXPECT_EQ(kGreen, canvas.Pixel(70, 20));
    // The second segment is 90 pixels, also short enough for one band per pixel, so green lasts a
    // single pixel in it.
    EXPECT_NE(kGreen, canvas.Pixel(71, 20));
}

TEST(GradientPainterMultiLinear, StopsInsideTheAxisPaintTheEndsInTheirColours)
{
    struct Case {
        const char* name;
        GradientStopBlock block;
        CRect first;    // area of the first colour
        CRect second;   // area of the second colour
    };
    // On 500 pixels, 20 percent is x 110 and 80 percent is x 410. With 60 listed before 20, the
    // last stop's colour holds from its own position, x 110, to the far end, and the first colour
    // keeps only what lies before that.
    const Case cases[] = {
        {"20 and 80", Stops(0, {{20, kInner}, {80, kOuter}}), CRect(10, 10, 110, 30), CRect(410, 10, 510, 30)},
        {"out of order", Stops(0, {{60, kInner}, {20, kOuter}}), CRect(10, 10, 110, 30), CRect(110, 10, 510, 30)},
        {"single stop", Stops(0, {{50, kInner}}), CRect(10, 10, 510, 30), CRect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(530, 40);
        GradientStopBlock block = c.block;
        canvas.Paint(Variant::Screen, CRect(10, 10, 510, 30), MultiColour(&block));
        EXPECT_EQ(0, canvas.CountNot(c.first, kInner));
        // For the single stop the second area is an empty rectangle, so this count is 0 whatever
        // was painted.
        EXPECT_EQ(0, canvas.CountNot(c.second, kOuter));
        EXPECT_EQ(0, canvas.CountOf(CRect(10, 10, 510, 30), kWhite));
    }
}

TEST(GradientPainterMultiLinear, RotatedBandsRunFromTheBottomUpAtNinetyDegrees)
{
    Canvas canvas(60, 140);
    GradientStopBlock block = Stops(0, {{0, kInner}, {100, kOuter}});
    // Here 90 degrees runs upward, whereas the two-colour linear gradient at 90 runs from left to
    // right.
    canvas.Paint(Variant::Screen, CRect(10, 10, 50, 130), MultiColour(&block, 10, 90));
    // The box of the unrotated corners may come back a pixel short at an edge.
    EXPECT_EQ(0, canvas.CountOf(CRect(11, 11, 49, 129), kWhite));
    EXPECT_EQ(kInner, canvas.Pixel(30, 128));
    EXPECT_EQ(kOuter, canvas.Pixel(30, 11));
    // Walks up from the bottom row; red rises from 10 to 190 between the stops, so no row may have
    // less red than the one below it.
    for (int y = 129; y > 10; --y)
        EXPECT_GE(canvas.Red(30, y - 1), canvas.Red(30, y)) << y;
}

TEST(GradientPainterMultiRadial, RingsFromTheLastStopOutsideToTheFirstInTheMiddle)
{
    // 100 by 100 around (100, 100): the radius is the corner distance 70.7 + 2, rings from 72.
    Canvas canvas(200, 200);
    GradientStopBlock block = Stops(1, {{0, kInner}, {100, kOuter}});
    canvas.Paint(Variant::Screen, CRect(50, 50, 150, 150), MultiColour(&block, 10));
    EXPECT_EQ(kInner, canvas.Pixel(100, 100));
    EXPECT_EQ(kOuter, canvas.Pixel(50, 50));
    EXPECT_EQ(kOuter, canvas.Pixel(168, 100)) << "first ring, radius 72";
    // Rings shrink by 72 / 10 = 7.2, so the second spans radii 64.8 down to 57.6. This pixel is 60
    // from the centre and one step of (20, 10, 10) below the outer colour.
    EXPECT_EQ(RGB(170, 100, 110), canvas.Pixel(160, 100)) << "second ring, radius 65";
    // The background is the rectangle grown by 2.
    EXPECT_EQ(kOuter, canvas.Pixel(48, 48));
    EXPECT_EQ(kWhite, canvas.Pixel(47, 47));
}

TEST(GradientPainterMultiRadial, OffsetsMoveTheRingsCentre)
{
    Canvas canvas(200, 200);
    GradientStopBlock block = Stops(1, {{0, kInner}, {100, kOuter}});
    canvas.Paint(Variant::Screen, CRect(50, 50, 150, 150), MultiColour(&block, 10, 0, 100, 100));
    // Offsets of 100 put the centre on the top right corner, (150, 50); a positive vertical offset
    // moves it up.
    EXPECT_EQ(kInner, canvas.Pixel(149, 50));
    // The bottom left corner is now about 141 pixels from the centre, so the area must be covered
    // well beyond the centred radius of 72.
    EXPECT_EQ(0, canvas.CountOf(CRect(50, 50, 150, 150), kWhite));
}

TEST(GradientPainterMulti, ASingleStopPaintsEverythingInItsColour)
{
    // Both layouts must cope with one stop, which leaves no segment to blend over.
    for (LONG layout : {0, 1}) {
        SCOPED_TRACE(layout);
        Canvas canvas(120, 120);
        GradientStopBlock block = Stops(layout, {{50, kInner}});
        canvas.Paint(Variant::Screen, CRect(10, 10, 110, 110), MultiColour(&block));
        EXPECT_EQ(0, canvas.CountNot(CRect(10, 10, 110, 110), kInner));
    }
}

TEST(GradientPainterMulti, BothVariantsPaintAlike)
{
    for (LONG layout : {0, 1}) {
        for (int angle : {0, 30}) {
            SCOPED_TRACE(testing::Message() << "layout " << layout << " angle " << angle);
            Canvas screen(140, 140), compositing(140, 140);
            GradientStopBlock block = DefaultBlock(layout);
            // Unequal sides, an angle and offsets of both signs take part, so a difference between
            // the sets in handling any of them would show. The two-colour gradients do differ at
            // their edges.
            const FillRecord fill = MultiColour(&block, 20, angle, 20, -30);
            screen.Paint(Variant::Screen, CRect(20, 20, 120, 100), fill);
            compositing.Paint(Variant::Compositing, CRect(20, 20, 120, 100), fill);
            EXPECT_EQ(screen.Pixels(), compositing.Pixels());
        }
    }
}

TEST(GradientPainterMulti, UnusableBlocksPaintNothing)
{
    struct Case {
        const char* name;
        LONG layout;
        LONG count;
        int steps;
    };
    const Case cases[] = {
        {"layout 2", 2, 3, 100},   {"layout -1", -1, 3, 100}, {"no stops", 0, 0, 100},
        {"33 stops", 0, 33, 100},  {"negative count", 1, -1, 100}, {"no steps", 0, 3, 0},
        {"negative steps", 1, 3, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(60, 60);
        GradientStopBlock block = DefaultBlock(c.layout);
        // Set after the block has been filled with three usable stops, so the count alone is what
        // makes it unusable. Each case spoils just one value, which shows that each is checked on
        // its own.
        block.stopCount = c.count;
        canvas.Paint(Variant::Screen, CRect(10, 10, 50, 50), MultiColour(&block, c.steps));
        EXPECT_TRUE(canvas.IsUntouched());
    }
    Canvas canvas(60, 60);
    // A fill without a block must also leave the canvas as it was.
    canvas.Paint(Variant::Screen, CRect(10, 10, 50, 50), MultiColour(nullptr));
    EXPECT_TRUE(canvas.IsUntouched()) << "no block";
}

TEST(GradientPainterMultiLinear, StopPositionsOutsideThePercentRangeActAsItsEnds)
{
    // Positions a damaged file may hold paint as 0 and 100 instead of asking for endless bands.
    Canvas damaged(180, 40), sound(180, 40);
    // Taken literally, 1e12 percent of 150 pixels would put the stop 1.5e12 pixels away. The
    // middle stop is in range and must stay at 40.
    GradientStopBlock wild = Stops(0, {{-1e12, kRed}, {40, kGreen}, {1e12, kBlue}});
    GradientStopBlock clamped = Stops(0, {{0, kRed}, {40, kGreen}, {100, kBlue}});
    damaged.Paint(Variant::Screen, CRect(10, 10, 160, 30), MultiColour(&wild));
    sound.Paint(Variant::Screen, CRect(10, 10, 160, 30), MultiColour(&clamped));
    // Runs over the full canvas width, so the margins and the strip past x 160 have to match too.
    for (int x = 0; x < 180; ++x)
        EXPECT_EQ(sound.Pixel(x, 20), damaged.Pixel(x, 20)) << x;
}

}  // namespace gradient_painter_multi_tests
