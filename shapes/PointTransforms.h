// The point transforms the shapes share, on an array of points (POINT or CPoint): offsets from a
// centre in a y-up frame saved as doubles, rotations and skews from saved or current offsets,
// quarter turns, mirrors and handle scaling. Every double becomes a coordinate by truncation
// toward zero, one step at a time, as the program's geometry does it.
#pragma once

#include <cmath>

#include "core/DoublePoint.h"
#include "platform/mfc/Rect.h"
#include "platform/win/Arithmetic.h"
#include "core/Truncation.h"

// The corners of the normalised rectangle, clockwise from its top-left.
template <class Point>
void SetRectCorners(Point* corners, const CRect& rect)
{
    CRect r = rect;
    r.NormalizeRect();
    corners[0] = Point(r.left, r.top);
    corners[1] = Point(r.right, r.top);
    corners[2] = Point(r.right, r.bottom);
    corners[3] = Point(r.left, r.bottom);
}

// The length of the edge from a to b, truncated toward zero.
inline LONG TruncatedEdgeLength(const POINT& a, const POINT& b)
{
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    return static_cast<LONG>(std::sqrt(dx * dx + dy * dy));
}

// The upright rectangle of a frame of four corners: as wide as the edge 0-1 and as high as the
// edge 1-2, centred on the integer midpoint of corners 0 and 2 with half lengths that drop their
// remainder, or with its top-left corner at (x, y).
inline CRect UprightFrameRect(const POINT corners[4])
{
    const LONG cx = (corners[0].x + corners[2].x) / 2, cy = (corners[0].y + corners[2].y) / 2;
    const LONG w = TruncatedEdgeLength(corners[1], corners[0]) / 2;
    const LONG h = TruncatedEdgeLength(corners[1], corners[2]) / 2;
    return CRect(cx - w, cy - h, cx + w, cy + h);
}

inline CRect UprightFrameRectAt(const POINT corners[4], int x, int y)
{
    return CRect(x, y, x + TruncatedEdgeLength(corners[1], corners[0]), y + TruncatedEdgeLength(corners[1], corners[2]));
}

// The offset of a point from (cx, cy), y up.
template <class Point>
DoublePoint OffsetFromCentre(const Point& p, int cx, int cy)
{
    return {static_cast<double>(p.x) - cx, static_cast<double>(cy) - p.y};
}

template <class Point>
void SaveOffsets(DoublePoint* saved, const Point* points, int count, int cx, int cy)
{
    for (int i = 0; i < count; ++i)
        saved[i] = OffsetFromCentre(points[i], cx, cy);
}

// (cos, sin) turns anticlockwise on the page; from the saved offsets, or from the current points
// when none are given.
template <class Point>
void RotatePoints(Point* points, const DoublePoint* saved, int count, double c, double s, int cx, int cy)
{
    for (int i = 0; i < count; ++i) {
        const DoublePoint o = saved ? saved[i] : OffsetFromCentre(points[i], cx, cy);
        points[i].x = cx + TruncToLong(c * o.x - s * o.y);
        points[i].y = cy - TruncToLong(s * o.x + c * o.y);
    }
}

template <class Point>
void SkewPoints(Point* points, const DoublePoint* saved, int count, int cx, int cy, double factor, BOOL bHorizontal)
{
    for (int i = 0; i < count; ++i) {
        const DoublePoint o = saved ? saved[i] : OffsetFromCentre(points[i], cx, cy);
        if (bHorizontal)
            points[i].x = cx + TruncToLong(o.y * factor) + TruncToLong(o.x);
        else
            points[i].y = cy - TruncToLong(o.y) - TruncToLong(factor * o.x);
    }
}

// A quarter turn about (cx, cy): with the direction flag to the left, else to the right.
template <class Point>
void QuarterTurnPoints(Point* points, int count, int cx, int cy, int nDirection)
{
    for (int i = 0; i < count; ++i) {
        const LONG x = points[i].x, y = points[i].y;
        points[i].x = nDirection ? cx + (y - cy) : cx + (cy - y);
        points[i].y = nDirection ? cy + (cx - x) : cy + (x - cx);
    }
}

template <class Point>
void MirrorPoints(Point* points, int count, int ax, int ay, BOOL bHorizontal)
{
    for (int i = 0; i < count; ++i) {
        if (bHorizontal)
            points[i].x = 2 * ax - points[i].x;
        else
            points[i].y = 2 * ay - points[i].y;
    }
}

// Scaling by a handle: each point moves by its distance from the anchor times delta over the
// reference extent. An extent of 0 leaves that axis alone rather than moving every point by
// the -1 that MulDiv answers for a zero divisor.
template <class Point>
void ScalePointsByHandle(Point* points, int count, int ax, int ay, int dx, int dy, const CRect& reference)
{
    CRect size = reference;
    size.NormalizeRect();
    for (int i = 0; i < count; ++i) {
        if (size.Width() != 0)
            points[i].x += MulDiv(points[i].x - ax, dx, size.Width());
        if (size.Height() != 0)
            points[i].y += MulDiv(points[i].y - ay, dy, size.Height());
    }
}
