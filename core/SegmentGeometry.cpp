#include "core/SegmentGeometry.h"

#include <cmath>

#include "core/BezierSegment.h"

namespace {

inline double CubicAt(double b, double t, double v0, double v1, double v2, double v3)
{
    return b * b * b * v0 + 3.0 * b * b * t * v1 + 3.0 * b * t * t * v2 + t * t * t * v3;
}

inline DoublePoint EvaluateSegment(const CBezierSegment& s, double t)
{
    const double b = 1.0 - t;
    if (s.IsCurve()) {
        return {CubicAt(b, t, s.start.x, s.control1.x, s.control2.x, s.end.x),
                CubicAt(b, t, s.start.y, s.control1.y, s.control2.y, s.end.y)};
    }
    return {b * s.start.x + t * s.end.x, b * s.start.y + t * s.end.y};
}

inline double Cross(double a, double b, double c, double d)
{
    return a * d - b * c;
}

}   // namespace

double PointDistance(int x1, int y1, int x2, int y2)
{
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    return std::sqrt(dx * dx + dy * dy);
}

CPoint GetSegmentPoint(const CBezierSegment& segment, double t)
{
    const DoublePoint p = EvaluateSegment(segment, t);
    return CPoint(static_cast<int>(p.x), static_cast<int>(p.y));
}

DoublePoint GetShapeSegmentPoint(const CBezierSegment& segment, double t)
{
    return EvaluateSegment(segment, t);
}

int GetSegmentStepCount(const CBezierSegment& segment, int stepLength)
{
    if (segment.kind == SEG_LINE_CUSP || segment.kind == SEG_LINE_SMOOTH)
        return 1;
    const double length =
        PointDistance(segment.start.x, segment.start.y, segment.control1.x, segment.control1.y) +
        PointDistance(segment.control1.x, segment.control1.y, segment.control2.x, segment.control2.y) +
        PointDistance(segment.control2.x, segment.control2.y, segment.end.x, segment.end.y);
    // A step length of 0 or less would divide by zero or go negative: one step is all it gets.
    if (stepLength <= 0)
        return 1;
    const double steps = std::trunc(length / stepLength);
    // Control points millions of twips away, as a damaged file can hold, would give millions of
    // points every time the curve is drawn. The chords' distance from the curve falls with the
    // square of their count: 4,096 of them keep a half turn over 100,000 twips within a hundredth
    // of a twip, so no finer step could be seen.
    if (!(steps < kMostSegmentSteps))
        return kMostSegmentSteps;
    const int n = static_cast<int>(steps);
    return n >= 1 ? n : 1;
}

BOOL IsCrossPositive(int a, int b, int c, int d)
{
    return Cross(a, b, c, d) > 0.0;
}

BOOL IsCrossZero(int a, int b, int c, int d)
{
    return Cross(a, b, c, d) == 0.0;
}

BOOL IsCrossPositiveD(double a, double b, double c, double d)
{
    return Cross(a, b, c, d) > 0.0;
}

BOOL IsCrossNegativeD(double a, double b, double c, double d)
{
    return Cross(a, b, c, d) < 0.0;
}

BOOL IsCrossZeroD(double a, double b, double c, double d)
{
    return Cross(a, b, c, d) == 0.0;
}
