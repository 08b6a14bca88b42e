/*
 * Checks the conversions between RGB and CMYK in three scales: packed percentages from 0 to 100,
 * bytes from 0 to 255 and fractions from 0 to 1. The same colours then go through gradient stops,
 * where the stop's colour model decides how its four bytes are read. The last test builds the
 * default gradient and reads its stops back through StopColorToRGB, so it depends on the
 * conversions tested before it. Expected values are written out by hand, which fixes the rounding
 * as well as the formulas.
 */
#include <gtest/gtest.h>

#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "core/GradientStop.h"
#include "core/GradientStopBlock.h"

namespace colour_model_tests {

namespace {

// Cyan sits in the lowest byte and black in the highest, so PackCMYK(39, 0, 67, 22) is 0x16430027.
// The arguments are not masked: each must lie in 0 to 255, or it spills into its neighbours.
DWORD PackCMYK(int c, int m, int y, int k)
{
    return static_cast<DWORD>(c) | (static_cast<DWORD>(m) << 8) | (static_cast<DWORD>(y) << 16) |
           (static_cast<DWORD>(k) << 24);
}

}   // namespace

TEST(ColourModels, RGBToCMYKPercentages)
{
    // Black is what the brightest channel lacks, and it is taken off the other three. For gray 128
    // each complement is 127, so C, M and Y become 0 and K is 127 * 100 / 255 = 49.8, rounded to
    // 50.
    const struct {
        COLORREF rgb;
        DWORD cmyk;
    } cases[] = {
        {RGB(255, 0, 0), PackCMYK(0, 100, 100, 0)},
        {RGB(0, 0, 0), PackCMYK(0, 0, 0, 100)},
        {RGB(255, 255, 255), PackCMYK(0, 0, 0, 0)},
        {RGB(128, 128, 128), PackCMYK(0, 0, 0, 50)},
        {RGB(0, 0, 255), PackCMYK(100, 100, 0, 0)},
        // c' = 155, m' = 55, y' = 255 - 30 = 225, k' = 55: MulDiv rounds 39.2, 0, 66.7, 21.6.
        {RGB(100, 200, 30), PackCMYK(39, 0, 67, 22)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDrawUtils::RGBToCMYK(c.rgb), c.cmyk) << std::hex << c.rgb;
        // The overload with an output argument must give the same packed value as the one that
        // returns it.
        DWORD out = 0;
        CDrawUtils::RGBToCMYK(out, c.rgb);
        EXPECT_EQ(out, c.cmyk);
    }
}

// Percentages lose precision on the way back: 50 % of 255 is 127.5, and the channel expected is
// 127, not 128.
TEST(ColourModels, CMYKToRGB)
{
    // Gray 50 % black comes back one step darker than it went in.
    EXPECT_EQ(CDrawUtils::CMYKToRGB(CDrawUtils::RGBToCMYK(RGB(128, 128, 128))), RGB(127, 127, 127));
    // Cyan plus black beyond 100 % clamps at 0 rather than wrapping.
    EXPECT_EQ(CDrawUtils::CMYKToRGB(PackCMYK(100, 0, 0, 100)), RGB(0, 0, 0));
    EXPECT_EQ(CDrawUtils::CMYKToRGB(PackCMYK(100, 0, 0, 0)), RGB(0, 255, 255));
    EXPECT_EQ(CDrawUtils::CMYKToRGB(PackCMYK(0, 0, 0, 0)), RGB(255, 255, 255));
    EXPECT_EQ(CDrawUtils::CMYKToRGB(PackCMYK(0, 100, 100, 0)), RGB(255, 0, 0));
}

TEST(ColourModels, CMYKBytesAndFractions)
{
    // The byte form skips the percentage step. K = 255 - 200 = 55, then C = 155 - 55 = 100, M = 55
    // - 55 = 0 and Y = 225 - 55 = 170.
    BYTE bytes[4];
    CDrawUtils::RGBToCMYKBytes(bytes, 100, 200, 30);
    EXPECT_EQ(bytes[0], 100);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 170);
    EXPECT_EQ(bytes[3], 55);

    double d[4];
    CDrawUtils::RGBToCMYKD(d, RGB(0, 0, 255));
    // 0 and 1 are exact in a double, so plain equality is enough here; the fractions below are
    // compared with a few units of rounding allowed.
    EXPECT_EQ(d[0], 1.0);
    EXPECT_EQ(d[1], 1.0);
    EXPECT_EQ(d[2], 0.0);
    EXPECT_EQ(d[3], 0.0);
    CDrawUtils::RGBToCMYKD(d, RGB(100, 200, 30));
    EXPECT_DOUBLE_EQ(d[0], 100 / 255.0);
    EXPECT_DOUBLE_EQ(d[2], 170 / 255.0);
    EXPECT_DOUBLE_EQ(d[3], 55 / 255.0);
}

TEST(ColourModels, StopColoursByModel)
{
    GradientStop stop;
    stop.colour[0] = 255;
    stop.colour[1] = 0;
    stop.colour[2] = 0;
    stop.colour[3] = 77;   // ignored for RGB
    // Models 0 and 2 both take the first three bytes as red, green and blue.
    for (WORD model : {WORD(0), WORD(2)}) {
        stop.colourModel = model;
        EXPECT_EQ(CDrawUtils::StopColorToRGB(stop), RGB(255, 0, 0));
    }
    // Model 1 reads the four bytes as C, M, Y, K percentages.
    stop.colourModel = 1;
    stop.colour[0] = 100;
    stop.colour[1] = 0;
    stop.colour[2] = 0;
    stop.colour[3] = 100;
    EXPECT_EQ(CDrawUtils::StopColorToRGB(stop), RGB(0, 0, 0));
    stop.colour[3] = 0;
    EXPECT_EQ(CDrawUtils::StopColorToRGB(stop), RGB(0, 255, 255));
    double d[4];
    // The stop's percentages become fractions, 100 giving 1.0. FillColorToCMYKD must agree with
    // StopColorToCMYKD for the same stop.
    CDrawUtils::StopColorToCMYKD(d, stop);
    EXPECT_EQ(d[0], 1.0);
    EXPECT_EQ(d[3], 0.0);
    CDrawUtils::FillColorToCMYKD(d, stop);
    EXPECT_EQ(d[0], 1.0);
    // A model outside 0 to 2 gives black in both conversions, although the bytes still hold the
    // cyan set above.
    stop.colourModel = 3;
    EXPECT_EQ(CDrawUtils::StopColorToRGB(stop), RGB(0, 0, 0));
    CDrawUtils::StopColorToCMYKD(d, stop);
    EXPECT_EQ(d[3], 1.0);
}

TEST(ColourModels, InitGradientFillMakesTheDefaultMulticolourGradient)
{
    // The fields start with other values, so the zeros expected below prove that InitGradientFill
    // overwrites them.
    FillRecord fill;
    fill.kind = FillRecord::kSolid;
    fill.gradientAngle = 45;
    fill.centerOffsetX = 7;
    CDrawUtils::InitGradientFill(fill);
    EXPECT_EQ(fill.kind, 20);
    EXPECT_EQ(fill.subKind, 5);
    EXPECT_EQ(fill.gradientSteps, 100);
    EXPECT_EQ(fill.gradientAngle, 0);
    EXPECT_EQ(fill.centerOffsetX, 0);
    EXPECT_EQ(fill.centerOffsetY, 0);
    // The block is dereferenced next, so a null pointer has to end the test here.
    ASSERT_NE(fill.stopBlock, nullptr);
    const GradientStopBlock& block = *fill.stopBlock;
    EXPECT_EQ(block.shape, 0);
    EXPECT_EQ(block.presetName[0], '\0');
    ASSERT_EQ(block.stopCount, 3);
    const struct {
        double position;
        COLORREF colour;
    } expected[] = {{0.0, RGB(255, 0, 0)}, {40.0, RGB(0, 255, 0)}, {100.0, RGB(0, 0, 255)}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(block.stops[i].position, expected[i].position);
        EXPECT_EQ(block.stops[i].midpoint, 50.0);
        EXPECT_EQ(block.stops[i].colourModel, 2);
        EXPECT_EQ(CDrawUtils::StopColorToRGB(block.stops[i]), expected[i].colour);
        EXPECT_EQ(block.stops[i].colour[3], 0);
    }
    // The first entry behind the three counted stops stays zero.
    EXPECT_EQ(block.stops[3].position, 0.0);
    // The record holds its block through a plain pointer. FreeStopBlock releases it and nulls the
    // pointer, so nothing is left dangling.
    fill.FreeStopBlock();
    EXPECT_EQ(fill.stopBlock, nullptr);
}

}  // namespace colour_model_tests
