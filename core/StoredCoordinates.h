// The range of coordinates a stored object may hold. Documents never come near it (the
// pasteboard is a few hundred thousand twips wide); beyond it widths, sums and the shapes'
// corner arithmetic would leave the 32-bit range, so only a damaged file holds such points.
#pragma once

#include "platform/win/WinTypes.h"

constexpr LONG kMaxStoredCoordinate = 0x10000000;

inline bool IsStoredCoordinate(LONG value)
{
    return value >= -kMaxStoredCoordinate && value <= kMaxStoredCoordinate;
}

inline bool IsStoredPoint(const POINT& point)
{
    return IsStoredCoordinate(point.x) && IsStoredCoordinate(point.y);
}
