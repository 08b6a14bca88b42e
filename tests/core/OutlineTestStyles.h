// The outline styles the outline renderer's tests stroke with: dash kinds, caps and joins as an
// outline record's style holds them, and a record of one.
#pragma once

#include "core/OutlineRecord.h"
#include "platform/win/WinTypes.h"

namespace outline_test_styles {

constexpr DWORD kSolid = 0x10000;
constexpr DWORD kDashed = 0x10007;
constexpr DWORD kCapRound = 0x000;
constexpr DWORD kCapSquare = 0x100;
constexpr DWORD kCapFlat = 0x200;
constexpr DWORD kJoinRound = 0x0000;
constexpr DWORD kJoinBevel = 0x1000;
constexpr DWORD kJoinMiter = 0x2000;
constexpr DWORD kJoinOther = 0x3000;

inline OutlineRecord MakeOutline(DWORD style, LONG width, LONG dash, LONG miterLimit, COLORREF colour)
{
    OutlineRecord outline;
    outline.style = style;
    outline.width = width;
    outline.colour = colour;
    outline.dashPattern = dash;
    outline.miterLimit = miterLimit;
    return outline;
}

}  // namespace outline_test_styles
