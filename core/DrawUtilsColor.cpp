/*
 * Converts colours between RGB and CMYK and sets up a default three-stop gradient fill. The RGB to
 * CMYK routines share one split, which inverts the channels and takes their common part as black,
 * and differ in scale: percentages packed in a DWORD, bytes from 0 to 255, or fractions from 0 to
 * 1. Gradient stops reach CMYK by way of RGB, whatever their colour model.
 */
#include "core/DrawUtils.h"

#include <algorithm>

#include "core/FillRecord.h"
#include "core/GradientStop.h"
#include "core/GradientStopBlock.h"
#include "platform/win/Arithmetic.h"

namespace {

// Inverted channels and their common part, which all goes to black.
struct InvertedChannels {
    int c, m, y, k;
};

inline InvertedChannels Invert(int red, int green, int blue)
{
    InvertedChannels v{255 - red, 255 - green, 255 - blue, 0};
    v.k = std::min(v.c, std::min(v.m, v.y));
    return v;
}

inline int ChannelFromCMYK(int ink, int black)
{
    // Both inks are percentages and their sum may pass 100: 80 + 40 gives 255 - 306 = -51, which
    // the next line raises to 0.
    const int value = 255 - MulDiv(ink + black, 255, 100);
    return value < 0 ? 0 : value;
}

void SetStop(GradientStop& stop, double position, BYTE red, BYTE green, BYTE blue)
{
    stop.position = position;
    stop.midpoint = 50.0;
    stop.colourModel = 2;
    stop.colour[0] = red;
    stop.colour[1] = green;
    stop.colour[2] = blue;
    stop.colour[3] = 0;
}

}   // namespace

DWORD CDrawUtils::RGBToCMYK(COLORREF colour)
{
    const InvertedChannels v = Invert(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    const DWORD cyan = static_cast<DWORD>(MulDiv(v.c - v.k, 100, 255));
    const DWORD magenta = static_cast<DWORD>(MulDiv(v.m - v.k, 100, 255));
    const DWORD yellow = static_cast<DWORD>(MulDiv(v.y - v.k, 100, 255));
    const DWORD black = static_cast<DWORD>(MulDiv(v.k, 100, 255));
    // RGB(204, 153, 102) inverts to 51, 102, 153 with black 51, which gives 0, 20, 40 and 20
    // percent, packed as 0x14281400. CMYKToRGB turns that back into the same colour.
    return cyan | (magenta << 8) | (yellow << 16) | (black << 24);
}

void CDrawUtils::RGBToCMYK(DWORD& cmyk, COLORREF colour)
{
    cmyk = RGBToCMYK(colour);
}

void CDrawUtils::RGBToCMYKBytes(BYTE cmyk[4], BYTE red, BYTE green, BYTE blue)
{
    const InvertedChannels v = Invert(red, green, blue);
    // These bytes run from 0 to 255, so they do not suit CMYKToRGB, which takes percentages.
    cmyk[0] = static_cast<BYTE>(v.c - v.k);
    cmyk[1] = static_cast<BYTE>(v.m - v.k);
    cmyk[2] = static_cast<BYTE>(v.y - v.k);
    cmyk[3] = static_cast<BYTE>(v.k);
}

void CDrawUtils::RGBToCMYKD(double cmyk[4], COLORREF colour)
{
    const InvertedChannels v = Invert(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    cmyk[0] = (v.c - v.k) / 255.0;
    cmyk[1] = (v.m - v.k) / 255.0;
    cmyk[2] = (v.y - v.k) / 255.0;
    cmyk[3] = v.k / 255.0;
}

void CDrawUtils::StopColorToCMYKD(double cmyk[4], GradientStop stop)
{
    // The detour splits the inks anew: a CMYK stop of 20, 20, 20, 0 percent becomes grey 204 and
    // comes out as black 0.2 alone.
    RGBToCMYKD(cmyk, StopColorToRGB(stop));
}

void CDrawUtils::FillColorToCMYKD(double cmyk[4], GradientStop stop)
{
    StopColorToCMYKD(cmyk, stop);
}

COLORREF CDrawUtils::CMYKToRGB(DWORD cmyk)
{
    const int cyan = static_cast<int>(cmyk & 0xFF);
    const int magenta = static_cast<int>((cmyk >> 8) & 0xFF);
    const int yellow = static_cast<int>((cmyk >> 16) & 0xFF);
    const int black = static_cast<int>((cmyk >> 24) & 0xFF);
    return RGB(ChannelFromCMYK(cyan, black), ChannelFromCMYK(magenta, black),
               ChannelFromCMYK(yellow, black));
}

void CDrawUtils::InitGradientFill(FillRecord& fill)
{
    fill.kind = FillRecord::kGradient;
    fill.subKind = FillRecord::kMultiColor;
    fill.gradientSteps = 100;
    fill.gradientAngle = 0;
    fill.centerOffsetX = 0;
    fill.centerOffsetY = 0;
    GradientStopBlock* block = new GradientStopBlock();
    block->stopCount = 3;
    SetStop(block->stops[0], 0.0, 255, 0, 0);
    SetStop(block->stops[1], 40.0, 0, 255, 0);
    SetStop(block->stops[2], 100.0, 0, 0, 255);
    // The fill must own no block on entry, as its pointer is replaced without being freed.
    fill.stopBlock = block;
}
