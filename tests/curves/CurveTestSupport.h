// Curves made from segment lists for the curve tests.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"

namespace curve_test {

// Little-endian images of stored values, for records built by hand.
inline std::vector<BYTE> WordBytes(WORD v)
{
    return {static_cast<BYTE>(v & 0xFF), static_cast<BYTE>(v >> 8)};
}

inline std::vector<BYTE> LongBytes(LONG v)
{
    const DWORD d = static_cast<DWORD>(v);
    return {static_cast<BYTE>(d), static_cast<BYTE>(d >> 8), static_cast<BYTE>(d >> 16), static_cast<BYTE>(d >> 24)};
}

// A stored segment: its kind and the eight coordinates of its four points.
inline std::vector<BYTE> SegmentBytes(WORD kind, std::initializer_list<LONG> coordinates)
{
    std::vector<BYTE> out = WordBytes(kind);
    for (LONG c : coordinates) {
        const std::vector<BYTE> bytes = LongBytes(c);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

inline CBezierSegment Line(POINT a, POINT b, WORD kind = SEG_LINE_CUSP)
{
    CBezierSegment s;
    s.kind = kind;
    s.start = a;
    s.control1 = a;
    s.control2 = b;
    s.end = b;
    return s;
}

inline CBezierSegment Curve(POINT a, POINT c1, POINT c2, POINT b, WORD kind = SEG_CURVE_CUSP)
{
    CBezierSegment s;
    s.kind = kind;
    s.start = a;
    s.control1 = c1;
    s.control2 = c2;
    s.end = b;
    return s;
}

inline CCurveSubpath* AddPath(CCurveCore& curve, BOOL closed, std::initializer_list<CBezierSegment> segments)
{
    CCurveSubpath* p = curve.AddSubpath(closed);
    for (const CBezierSegment& s : segments)
        p->AddSegmentCopy(s);
    return p;
}

// A closed polygon of straight segments through the points.
inline CCurveSubpath* AddPolygon(CCurveCore& curve, std::initializer_list<POINT> points)
{
    CCurveSubpath* p = curve.AddSubpath(TRUE);
    const POINT* v = points.begin();
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i)
        p->AddSegmentCopy(Line(v[i], v[(i + 1) % n]));
    return p;
}

// A subpath of straight segments through the points, back to the first one when closed.
inline CCurveSubpath* AddPolyline(CCurveCore& curve, const std::vector<CPoint>& points, BOOL closed)
{
    CCurveSubpath* p = curve.AddSubpath(closed);
    for (size_t i = 1; i < points.size(); ++i)
        p->AddSegmentCopy(Line(points[i - 1], points[i]));
    if (closed && !points.empty())
        p->AddSegmentCopy(Line(points.back(), points[0]));
    return p;
}

// A curve object with no fill and a thin solid outline, so tests set only what they look at.
inline void MakePlain(CCurveCore& curve)
{
    curve.m_fill.FreeStopBlock();
    curve.m_fill.kind = FillRecord::kNone;
    curve.m_outline.style = 0;
    curve.m_outline.width = 1;
    curve.m_outline.colour = RGB(0, 0, 0);
}

}  // namespace curve_test
