// Whether a segment read from a file is one the curve code can work on: one of the five kinds
// and every point inside the stored coordinate range.
#pragma once

#include "core/BezierSegment.h"
#include "core/StoredCoordinates.h"

inline bool IsStoredKind(WORD kind)
{
    return kind == SEG_LINE_CUSP || kind == SEG_LINE_SMOOTH || kind == SEG_CURVE_CUSP || kind == SEG_CURVE_SMOOTH ||
           kind == SEG_CURVE_SYMMETRICAL;
}

inline bool IsStoredSegment(const CBezierSegment& segment)
{
    return IsStoredKind(segment.kind) && IsStoredPoint(segment.start) && IsStoredPoint(segment.control1) &&
           IsStoredPoint(segment.control2) && IsStoredPoint(segment.end);
}
