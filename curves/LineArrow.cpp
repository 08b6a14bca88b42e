/*
 * Computes arrowheads as four-point polygons for the ends of lines and curves, draws them, and
 * shortens a polyline so that it stops at the arrowhead. The Calc methods choose the end and a
 * point that gives the direction; BuildShape then lays the head out along the x axis with its tip
 * at the origin, and PlaceShape turns and moves it into place. Two of them go through PlaceAtEnd,
 * which derives the size from the outline width, while CalcLineArrowHead takes a length from its
 * caller. The style table is shared by all instances. Angles count with y upward and coordinates
 * with y downward, hence the sign changes.
 */
#include "curves/LineArrow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/BezierSegment.h"
#include "core/OutlineRecord.h"
#include "core/SegmentGeometry.h"
#include "model/TelvaObj.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/Pen.h"
#include "core/Truncation.h"

namespace {

// Angles are degrees times 3.1415926 / 180, as the program's defaults store them.
const ArrowStyle kBuiltInStyles[CLineArrow::kStyleCount] = {
    {0.34906584444444444, 1.2217304555555555, 1}, {0.31415926, 1.2217304555555555, 5},
    {0.31415926, 1.5707963, 5},                   {0.31415926, 2.0943950666666664, 5},
    {0.5235987666666666, 2.2689279888888887, 5},  {0.78539815, 2.35619445, 5},
    {0.31415926, 1.2217304555555555, 5},          {0.31415926, 1.2217304555555555, 5},
};

// The table in use, read through GetStyle. It starts as a copy of the built-in rows, which stay
// untouched so that SetStyleTable can return to them.
ArrowStyle s_styles[CLineArrow::kStyleCount] = {
    kBuiltInStyles[0], kBuiltInStyles[1], kBuiltInStyles[2], kBuiltInStyles[3],
    kBuiltInStyles[4], kBuiltInStyles[5], kBuiltInStyles[6], kBuiltInStyles[7],
};

// Cuts the distance to a whole number. Two different points are at least 1 apart, so 0 means that
// they coincide.
int TruncDistance(const POINT& a, const POINT& b)
{
    return static_cast<int>(PointDistance(a.x, a.y, b.x, b.y));
}

// Sums of coordinates and arrowhead lengths: a damaged file's outline width makes the lengths
// as large as it likes, so the results are held inside 32 bits instead of wrapping.
LONG ClampToLong(long long v)
{
    return static_cast<LONG>(std::clamp<long long>(v, -2147483647LL - 1, 2147483647LL));
}

// The point at distance A from s toward e, in integer arithmetic (128-bit, so that any
// coordinate difference times any length is exact before it is held to 32 bits).
POINT PointAlong(const POINT& s, const POINT& e, long long along, long long n)
{
    // n must not be 0. From 0 to 100 with n = 100, an along of 30 gives 30 and an along of 150
    // gives 150, beyond the end point.
    auto along1 = [&](LONG from, LONG to) {
        const __int128 moved = static_cast<__int128>(static_cast<long long>(to) - from) * along / n + from;
        // Held to 62 bits first, so that the cast to long long keeps its value before the final
        // limit to 32 bits.
        return ClampToLong(static_cast<long long>(std::clamp<__int128>(moved, -(__int128(1) << 62), __int128(1) << 62)));
    };
    return {along1(s.x, e.x), along1(s.y, e.y)};
}

bool SamePoint(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

// All or nothing: a null pointer or fewer than kStyleCount rows restores every built-in style, and
// surplus rows are ignored.
void CLineArrow::SetStyleTable(const ArrowStyle* rows, int rowCount)
{
    for (int i = 0; i < kStyleCount; ++i)
        s_styles[i] = (rows && rowCount >= kStyleCount) ? rows[i] : kBuiltInStyles[i];
}

BOOL CLineArrow::GetStyle(int nStyle, ArrowStyle& style)
{
    // Callers rely on FALSE to mean no arrowhead at this end; style is then left as it was.
    if (nStyle < 0 || nStyle >= kStyleCount)
        return FALSE;
    style = s_styles[nStyle];
    return TRUE;
}

double CLineArrow::GetDirectionAngle(const POINT& from, const POINT& to)
{
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    if (dx != 0) {
        // atan covers just the right half of the circle, so a leftward direction gets half a turn
        // added: from (0, 0) to (-10, 0) gives pi.
        const double angle = std::atan(-dy / dx);
        return dx < 0 ? angle + CTelvaObj::kPi : angle;
    }
    // Vertical directions would divide by zero: upward gives a quarter turn, downward three
    // quarters. Equal points also end up here, so callers rule them out first.
    return dy < 0 ? CTelvaObj::kHalfPi : 3 * CTelvaObj::kHalfPi;
}

void CLineArrow::MovePointToward(int nToward, int nMoved, int nLength, POINT* points)
{
    const POINT toward = points[nToward];
    POINT& moved = points[nMoved];
    // Moves by nLength along the line between the two points. From (100, 0) toward (0, 0) with
    // length 25 the factor is 0.75 and the result (75, 0). Coincident points have no direction and
    // stay put.
    const double d = PointDistance(toward.x, toward.y, moved.x, moved.y);
    if (d == 0)
        return;
    const double factor = (d - nLength) / d;
    moved.x = static_cast<LONG>(toward.x + (moved.x - static_cast<double>(toward.x)) * factor);
    moved.y = static_cast<LONG>(toward.y + (moved.y - static_cast<double>(toward.y)) * factor);
}

int CLineArrow::SegmentLength(const POINT& a, const POINT& b) { return TruncDistance(a, b); }

void CLineArrow::BuildShape(const ArrowStyle& style, double length, DoublePoint shape[4])
{
    const double alpha = style.angle1;
    const double beta = style.angle2;
    const double divisor = std::sin(beta - alpha);
    // The law of sines in the triangle of tip, back centre and wing: d is the tip-to-wing
    // distance. angle1 is the half-opening at the tip and angle2 the slope of the back edge. At 90
    // degrees the back is flat; a smaller angle2 sweeps the wings behind the back centre, a larger
    // one moves them forward. Parallel edges never meet, so length is used instead.
    const double d = divisor != 0 ? length * std::sin(beta) / divisor : length;
    shape[0] = {0.0, 0.0};
    shape[1] = {d * std::cos(alpha), d * std::sin(alpha)};
    shape[2] = {length, 0.0};
    shape[3] = {d * std::cos(alpha), -d * std::sin(alpha)};
}

namespace {

// The end point moved by a truncated offset, both held inside 32 bits.
LONG Offset(LONG base, double offset)
{
    return ClampToLong(static_cast<long long>(base) + TruncToLong(offset));
}

}  // namespace

void CLineArrow::PlaceShape(POINT out[4], const DoublePoint shape[4], double angle, int x, int y)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int i = 0; i < 4; ++i) {
        out[i].x = Offset(x, c * shape[i].x - s * shape[i].y);
        // Negated because document y grows downward. With a quarter turn, the back centre (200, 0)
        // of a tip at (1000, 1000) lands at (1000, 800).
        out[i].y = Offset(y, -(s * shape[i].x + c * shape[i].y));
    }
}

BOOL CLineArrow::PlaceAtEnd(POINT out[4], const ArrowStyle& style, LONG width, const POINT& s, const POINT& e)
{
    // Also the divisor in PointAlong, so coincident points must be turned away here.
    const long long n = TruncDistance(s, e);
    if (n == 0)
        return FALSE;
    // Thin outlines count as kMinimumWidth, so that their heads stay visible; the product is
    // formed in 64 bits.
    const long long length = static_cast<long long>(style.size) * (width < kMinimumWidth ? kMinimumWidth : width);
    const long long along = (3 * length) / 4;
    const POINT q = PointAlong(s, e, along, n);
    // If the offset vanishes, as with a style size of 0, there is no direction left to measure.
    if (SamePoint(q, s))
        return FALSE;
    DoublePoint shape[4];
    BuildShape(style, static_cast<double>(length), shape);
    // The shift s - q puts the tip 3L/4 beyond s and the back centre L/4 inside the line.
    PlaceShape(out, shape, GetDirectionAngle(s, q), ClampToLong(2LL * s.x - q.x), ClampToLong(2LL * s.y - q.y));
    return TRUE;
}

BOOL CLineArrow::CalcArrowHeadFromPoints(POINT out[4], const POINT line[2], int nBegin, int nEnd,
                                         const OutlineRecord& outline, int nWhichEnd) const
{
    // nWhichEnd selects both the style and the end: 0 takes nBegin and line[0], anything else nEnd
    // and line[1]. The opposite point gives the direction.
    ArrowStyle style;
    if (!GetStyle(nWhichEnd == 0 ? nBegin : nEnd, style))
        return FALSE;
    const POINT& s = nWhichEnd == 0 ? line[0] : line[1];
    const POINT& e = nWhichEnd == 0 ? line[1] : line[0];
    return PlaceAtEnd(out, style, outline.width, s, e);
}

BOOL CLineArrow::CalcArrowHead(POINT out[4], const CBezierSegment& segment, int nBegin, int nEnd,
                               const OutlineRecord& outline, int nWhichEnd) const
{
    ArrowStyle style;
    if (!GetStyle(nWhichEnd == 0 ? nBegin : nEnd, style))
        return FALSE;
    const LONG width = outline.width < kMinimumWidth ? kMinimumWidth : outline.width;
    // The same three quarters of the length that PlaceAtEnd uses; the two must agree, or the walk
    // below would stop at the wrong distance.
    const long long along = (3 * static_cast<long long>(style.size) * width) / 4;
    const bool atEnd = nWhichEnd != 0;
    const POINT s = atEnd ? segment.end : segment.start;
    const POINT& control = atEnd ? segment.control2 : segment.control1;
    POINT e = atEnd ? segment.start : segment.end;
    // A control point lying on s marks a straight departure, so the segment's other end already
    // gives the direction.
    if (!SamePoint(control, s)) {
        // Walk the curve from the arrowhead's end until a point lies A away from s.
        for (int step = 1; step <= 40; ++step) {
            // Steps are 1/40 of the parameter. From the end, k runs from 39 down to 0; from the
            // start, from 1 up to 39. If no point is far enough away, e keeps the last one visited
            // and PointAlong extends beyond it.
            const int k = atEnd ? 40 - step : step;
            if (!atEnd && k > 39)
                break;
            const CPoint p = GetSegmentPoint(segment, k * 0.025);
            e = p;
            if (TruncDistance(s, e) >= along)
                break;
        }
    }
    return PlaceAtEnd(out, style, outline.width, s, e);
}

BOOL CLineArrow::CalcLineArrowHead(POINT out[4], const CBezierSegment& segment, int nBegin, int nEnd, int nLength,
                                   int nWhichEnd) const
{
    ArrowStyle style;
    if (!GetStyle(nWhichEnd == 0 ? nBegin : nEnd, style))
        return FALSE;
    const bool atEnd = nWhichEnd != 0;
    const POINT s = atEnd ? segment.end : segment.start;
    const POINT& control = atEnd ? segment.control2 : segment.control1;
    const POINT& other = atEnd ? segment.start : segment.end;
    // A control point on s gives no direction, so the segment's other end is used; if that
    // coincides too, there is no arrowhead. Unlike in PlaceAtEnd, the tip sits exactly on s.
    const POINT& toward = SamePoint(control, s) ? other : control;
    if (SamePoint(toward, s))
        return FALSE;
    DoublePoint shape[4];
    BuildShape(style, nLength, shape);
    PlaceShape(out, shape, GetDirectionAngle(s, toward), s.x, s.y);
    return TRUE;
}

void CLineArrow::DrawArrowHead(CDC* pDC, const POINT points[4], COLORREF colour) const
{
    // A pen of width 0 draws one pixel wide at any scale, so the outline does not enlarge the
    // head.
    CPen pen(PS_SOLID, 0, colour);
    CBrush brush(colour);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->Polygon(points, 4);
    // The old objects must be selected again before the local pen and brush are destroyed, since
    // GDI objects may not be deleted while selected.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CLineArrow::ShortenForArrow(int& nIndex, int nEnd, int nCount, POINT* points, int nLength) const
{
    // A single point has no segment to shorten.
    if (nCount < 2) {
        nIndex = 0;
        return;
    }
    int sum = 0;
    if (nEnd == 0) {
        for (int i = 0; i <= nCount - 2; ++i) {
            // Length used up before this segment; the remainder nLength - before is what must be
            // cut from it. With points at x = 0, 100, 250 and nLength 175, point 1 moves by 75 to
            // 175 and nIndex is 1, the first point still to be used.
            const int before = sum;
            sum += SegmentLength(points[i], points[i + 1]);
            if (sum > nLength) {
                MovePointToward(i + 1, i, nLength - before, points);
                nIndex = i;
                return;
            }
            // The cut falls exactly on a point, so nothing moves and the line starts there.
            if (sum == nLength) {
                nIndex = i + 1;
                return;
            }
        }
        // The arrowhead is at least as long as can be cut, so the last segment remains, with its
        // points unchanged.
        nIndex = nCount - 2;
        return;
    }
    // The same walk from the back, where nIndex is the last point to use. With x = 0, 100, 250 and
    // nLength 75, point 2 moves to 175 and nIndex is 2.
    for (int i = nCount - 1; i >= 1; --i) {
        const int before = sum;
        sum += SegmentLength(points[i - 1], points[i]);
        if (sum > nLength) {
            MovePointToward(i - 1, i, nLength - before, points);
            nIndex = i;
            return;
        }
        if (sum == nLength) {
            nIndex = i - 1;
            return;
        }
    }
    // The whole line is shorter than nLength; the first segment is kept as it is.
    nIndex = 1;
}
