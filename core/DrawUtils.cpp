/*
 * Implements the hex table and the plane geometry of CDrawUtils. The geometry methods are pure
 * calculations on their arguments; the constructor fills the one table the object holds. Node
 * tests share HandleCosine, and the three intersection methods share one denominator and the
 * parameter formulas built on it, so a sign changed in one helper must be changed in the others.
 * Integer coordinates are widened to double for most of the work and come back either through
 * Round or by truncation, depending on the method.
 */
#include "core/DrawUtils.h"

#include <cmath>

#include "core/BezierSegment.h"
#include "platform/win/Arithmetic.h"

namespace {

// The design's angle constants, deliberately not full-precision pi.
constexpr double kPi = 3.1415926;
constexpr double kHalfPi = 1.5707963;
constexpr double kThreeHalfPi = 4.7123889;

inline double Length(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

// Cosine of the angle between the handles of a node, for handles that do not coincide with it.
inline void HandleCosine(const POINT& in, const POINT& node, const POINT& out, double& lengthIn,
                         double& lengthOut, double& cosine)
{
    // Widening before the subtraction keeps far-apart coordinates from overflowing LONG.
    const double ux = static_cast<double>(in.x) - node.x;
    const double uy = static_cast<double>(in.y) - node.y;
    const double vx = static_cast<double>(out.x) - node.x;
    const double vy = static_cast<double>(out.y) - node.y;
    lengthIn = Length(ux, uy);
    lengthOut = Length(vx, vy);
    cosine = (ux * vx + uy * vy) / (lengthIn * lengthOut);
}

inline bool SamePoint(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

// The parameter along p1p2 of the intersection with the line p3p4, and the denominator.
inline double LineDenominator(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4)
{
    // Zero when the lines are parallel or when either pair of points coincides; callers test for
    // that before dividing.
    return (x1 - x2) * (y4 - y3) + (x3 - x4) * (y1 - y2);
}

// For (0,0)-(10,0) and (5,-5)-(5,5) the denominator is -100 and the sum here -50, so t is 0.5 and
// the lines meet at (5,0).
inline double ParameterOnFirst(double x1, double y1, double x3, double y3, double x4, double y4,
                               double den)
{
    return (x1 * (y4 - y3) + x3 * (y1 - y4) + x4 * (y3 - y1)) / den;
}

// The leading minus belongs to the shared denominator's sign: in the same example the sum is 50,
// and -50 / -100 gives 0.5 along p3p4.
inline double ParameterOnSecond(double x1, double y1, double x2, double y2, double x3, double y3,
                                double den)
{
    return -(x1 * (y3 - y2) + x2 * (y1 - y3) + x3 * (y2 - y1)) / den;
}

inline bool InUnitRange(double v)
{
    return v >= 0.0 && v <= 1.0;
}

}   // namespace

CDrawUtils::CDrawUtils()
{
    InitHexTable();
}

void CDrawUtils::InitHexTable()
{
    static const char kDigits[] = "0123456789ABCDEF";
    for (int i = 0; i < 256; ++i) {
        // High digit first, with no terminating zero: entry 0xAF holds just 'A' and 'F'.
        m_hexTable[i][0] = kDigits[i >> 4];
        m_hexTable[i][1] = kDigits[i & 0xF];
    }
}

double CDrawUtils::GetVectorAngle(double ax, double ay, double bx, double by)
{
    if (ax == bx && ay == by)
        return 0.0;
    const double la = Length(ax, ay);
    const double lb = Length(bx, by);
    if (la == 0.0 || lb == 0.0)
        return 0.0;
    double c = (ax * bx + ay * by) / (la * lb);
    // Rounding can push the quotient of parallel vectors slightly past 1 or -1, where acos would
    // return NaN.
    if (c > 1.0)
        c = 1.0;
    else if (c < -1.0)
        c = -1.0;
    return std::acos(c);
}

BOOL CDrawUtils::IsSmoothNode(const POINT& in, const POINT& node, const POINT& out)
{
    // Also keeps a zero handle length out of the division in HandleCosine.
    if (SamePoint(in, node) || SamePoint(node, out))
        return TRUE;
    double lengthIn, lengthOut, cosine;
    HandleCosine(in, node, out, lengthIn, lengthOut, cosine);
    // Opposite handles have a cosine of -1; the tolerance accepts a bend of up to about 2.5
    // degrees.
    return std::fabs(cosine + 1.0) < 0.001;
}

BOOL CDrawUtils::IsSymmetricNode(const POINT& in, const POINT& node, const POINT& out)
{
    // A handle lying on its node counts as smooth but never as symmetric.
    if (SamePoint(in, node) || SamePoint(node, out))
        return FALSE;
    double lengthIn, lengthOut, cosine;
    HandleCosine(in, node, out, lengthIn, lengthOut, cosine);
    return lengthIn == lengthOut && std::fabs(cosine + 1.0) < 0.001;
}

double CDrawUtils::GetLineAngle(const POINT& a, const POINT& b)
{
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    // A vertical direction is settled here to avoid dividing by zero; two equal points also end up
    // here and give three half pi.
    if (dx == 0.0)
        return dy > 0.0 ? kHalfPi : kThreeHalfPi;
    if (dx > 0.0)
        return std::atan(dy / dx);
    // atan covers only the right half-plane, so the left half is turned by pi: a difference of
    // (-1,-1) gives about 3.93. Results run from about -pi/2 to three half pi, and a difference of
    // (1,-1) stays negative at about -0.79.
    return std::atan(dy / dx) + kPi;
}

double CDrawUtils::GetDistance(const POINT& a, const POINT& b)
{
    return Length(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

double CDrawUtils::GetDistanceD(const DoublePoint& a, const DoublePoint& b)
{
    return Length(b.x - a.x, b.y - a.y);
}

DoublePoint CDrawUtils::SubtractPointsD(const DoublePoint& p, const DoublePoint& q)
{
    return {q.x - p.x, q.y - p.y};
}

DoublePoint CDrawUtils::DividePointD(const DoublePoint& p, int n)
{
    return {p.x / n, p.y / n};
}

BOOL CDrawUtils::IntersectLinesD(const DoublePoint& p1, const DoublePoint& p2, const DoublePoint& p3,
                                 const DoublePoint& p4, DoublePoint& out)
{
    const double den = LineDenominator(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y);
    if (den == 0.0)
        return FALSE;
    const double t = ParameterOnFirst(p1.x, p1.y, p3.x, p3.y, p4.x, p4.y, den);
    out.x = p1.x + (p2.x - p1.x) * t;
    out.y = p1.y + t * (p2.y - p1.y);
    return TRUE;
}

BOOL CDrawUtils::IntersectSegments(const POINT& p1, const POINT& p2, const POINT& p3, const POINT& p4,
                                   POINT& out)
{
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double x3 = p3.x, y3 = p3.y, x4 = p4.x, y4 = p4.y;
    const double den = LineDenominator(x1, y1, x2, y2, x3, y3, x4, y4);
    if (den == 0.0)
        return FALSE;
    const double t = ParameterOnFirst(x1, y1, x3, y3, x4, y4, den);
    // The offset from p1 is truncated, not rounded: half of a 5-twip extent moves 2 twips. The
    // point is stored before the range tests, so it is set even if they fail.
    out.x = p1.x + static_cast<LONG>((x2 - x1) * t);
    out.y = p1.y + static_cast<LONG>(t * (y2 - y1));
    if (!InUnitRange(t))
        return FALSE;
    return InUnitRange(ParameterOnSecond(x1, y1, x2, y2, x3, y3, den));
}

// The same tests as IntersectSegments without the point. Overlapping segments on one line have a
// zero denominator and so do not count as crossing.
BOOL CDrawUtils::SegmentsCross(const POINT& p1, const POINT& p2, const POINT& p3, const POINT& p4)
{
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double x3 = p3.x, y3 = p3.y, x4 = p4.x, y4 = p4.y;
    const double den = LineDenominator(x1, y1, x2, y2, x3, y3, x4, y4);
    if (den == 0.0)
        return FALSE;
    return InUnitRange(ParameterOnFirst(x1, y1, x3, y3, x4, y4, den)) &&
           InUnitRange(ParameterOnSecond(x1, y1, x2, y2, x3, y3, den));
}

CPoint CDrawUtils::GetBezierPoint(const CBezierSegment& s, double t)
{
    const double b = 1.0 - t;
    // The Bernstein weights, which add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    const double k0 = b * b * b, k1 = 3.0 * b * b * t, k2 = 3.0 * b * t * t, k3 = t * t * t;
    return CPoint(Round(k0 * s.start.x + k1 * s.control1.x + k2 * s.control2.x + k3 * s.end.x),
                  Round(k0 * s.start.y + k1 * s.control1.y + k2 * s.control2.y + k3 * s.end.y));
}

int CDrawUtils::Round(double x)
{
    // The cast drops the fraction toward zero, and only a remainder beyond one half then moves the
    // result outward: -2.6 gives -2, then -3. x must fit an int.
    const int i = static_cast<int>(x);
    if (x > 0.0)
        return x - i > 0.5 ? i + 1 : i;
    return x - i < -0.5 ? i - 1 : i;
}

CPoint CDrawUtils::RoundPoint(double x, double y)
{
    return CPoint(Round(x), Round(y));
}

CPoint CDrawUtils::ScalePoint(const POINT& p, int originX, int originY, int nx, int ny, int dx, int dy)
{
    // The product is added to p, so n is the growth and not the new extent: with origin 100 and an
    // extent going from 400 to 500, nx is 100, dx is 400, and x = 300 moves by 50 to 350.
    return CPoint(p.x + MulDiv(p.x - originX, nx, dx), p.y + MulDiv(p.y - originY, ny, dy));
}

void CDrawUtils::ScalePoints(POINT* points, int count, int originX, int originY, int nx, int ny,
                             int dx, int dy)
{
    for (int i = 0; i < count; ++i) {
        POINT& p = points[i];
        p.x += MulDiv(p.x - originX, nx, dx);
        p.y += MulDiv(p.y - originY, ny, dy);
    }
}

void CDrawUtils::ScalePointsD(POINT* points, int count, double factor, int originX, int originY)
{
    for (int i = 0; i < count; ++i) {
        POINT& p = points[i];
        // Truncation acts on the scaled offset, so points are drawn toward the origin from both
        // sides: with origin 10 and factor 0.5, x = 7 has offset -1.5, cut to -1, and lands on 9.
        p.x = originX + static_cast<LONG>((static_cast<double>(p.x) - originX) * factor);
        p.y = originY + static_cast<LONG>((static_cast<double>(p.y) - originY) * factor);
    }
}
