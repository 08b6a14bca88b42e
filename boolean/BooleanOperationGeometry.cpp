// The geometry of single segments and outlines: vectors and angles, bounds, flattening into
// points, regions and lines, containment and overlap tests, chord crossings and cutting.
#include <algorithm>
#include <cmath>

#include "boolean/BooleanOperation.h"
#include "boolean/polygons/LineSegment.h"
#include "boolean/TaggedBezier.h"
#include "core/SegmentGeometry.h"
#include "curves/CurveSubpath.h"
#include "boolean/OutlineHitRegion.h"

namespace {

// Goes with the parameter step of 0.025 in FillPolygonPoints: 40 steps of it reach 1, the curve's
// end.
constexpr int kCurvePolygonPoints = 40;
constexpr int kRegionStep = 5;
// Twice the region's step length, as PathsOverlap compares every pair of flattened edges and fewer
// points keep that affordable.
constexpr int kOverlapStep = 10;
constexpr int kLineSegmentStep = 40;

// Toward zero, but a value a rounding error short of a whole unit is that unit: a cut at a
// tenth of an edge from 0 to 100 lies at 10, not at 9.
int TruncateToInt(double value)
{
    // The nudge points away from zero on both sides: 9.99999999 becomes 10 and -9.99999999 becomes
    // -10, while 9.9 still becomes 9.
    return static_cast<int>(value + std::copysign(1e-7, value));
}

POINT Lerp(POINT a, POINT b, double t)
{
    return {TruncateToInt((1.0 - t) * a.x + t * b.x), TruncateToInt((1.0 - t) * a.y + t * b.y)};
}

// An upright line at x = 50 gets bounds from 48 to 52. Without this, IntersectRect would treat its
// rectangle as empty and the line could not meet anything.
void WidenZeroExtent(CRect& r)
{
    if (r.Width() == 0) {
        r.left -= 2;
        r.right += 2;
    } else if (r.Height() == 0) {
        r.top -= 2;
        r.bottom += 2;
    }
}

// Control points are included, so the box can be larger than the curve but does not cut any of it
// off.
CRect SegmentPointBounds(const CBezierSegment& s)
{
    CRect r(s.start.x, s.start.y, s.start.x, s.start.y);
    for (const POINT& p : {s.control1, s.control2, s.end}) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

// Fills the region from the flattened points; an outline of fewer than three points has none.
void MakePolygonRegion(COutlineHitRegion& region, const CArray<CPoint, CPoint>& points)
{
    // With too few points the region is not created here; IsInside and PathsOverlap ask IsMade
    // before testing points against it.
    if (points.GetSize() >= 3)
        region.Create(points);
}

}  // namespace

double CBooleanOperation::Distance(CPoint a, CPoint b)
{
    return PointDistance(a.x, a.y, b.x, b.y);
}

double CBooleanOperation::VectorLength(DoublePoint v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

double CBooleanOperation::AngleBetween(DoublePoint a, DoublePoint b)
{
    const double lengths = VectorLength(a) * VectorLength(b);
    // A vector without length has no direction: it meets every other one at angle 0.
    if (lengths == 0.0)
        return 0.0;
    // Rounding can push the quotient slightly past 1, where acos has no result, so it is clamped
    // first.
    return std::acos(std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0, 1.0));
}

// Opposite directions count as parallel too, hence the second test near pi. A vector without
// length passes as parallel to any other, because its angle is 0.
BOOL CBooleanOperation::IsNearlyParallel(DoublePoint a, DoublePoint b)
{
    const double angle = AngleBetween(a, b);
    return angle < 0.0005 || 3.1415926 - angle < 0.0005;
}

// The distance of a's tip from the line through its origin along b. For a = (3,4) and b = (10,0)
// the length is 5 and the sine 0.8, which gives 4. Vectors shorter than one unit give 0.
double CBooleanOperation::LineDistance(DoublePoint a, DoublePoint b)
{
    const double length = VectorLength(a);
    if (length < 1.0 || VectorLength(b) < 1.0)
        return 0.0;
    return length * std::sin(AngleBetween(a, b));
}

BOOL CBooleanOperation::IsCrossZero(int a, int b, int c, int d)
{
    // Multiplied as doubles, because the product of two large ints could overflow.
    return static_cast<double>(a) * d - static_cast<double>(b) * c == 0.0;
}

// Converts before subtracting, so that far apart coordinates cannot overflow. Only an exact zero
// counts; there is no tolerance.
BOOL CBooleanOperation::IsCollinear(CPoint p0, CPoint p1, CPoint q)
{
    const double cross = (static_cast<double>(p1.x) - p0.x) * (static_cast<double>(q.y) - p0.y) -
                         (static_cast<double>(p1.y) - p0.y) * (static_cast<double>(q.x) - p0.x);
    return cross == 0.0;
}

int CBooleanOperation::SampleCount(const CBezierSegment& s, int stepLength)
{
    double length = PointDistance(s.start.x, s.start.y, s.end.x, s.end.y);
    // The control polygon is at least as long as the curve, so the estimate does not come out
    // shorter than the curve itself.
    if (IsCurveKind(s)) {
        length = PointDistance(s.start.x, s.start.y, s.control1.x, s.control1.y) +
                 PointDistance(s.control1.x, s.control1.y, s.control2.x, s.control2.y) +
                 PointDistance(s.control2.x, s.control2.y, s.end.x, s.end.y);
    }
    // A length of 47 with a step of 10 gives 4 samples, and a length of 3 still gives 1. A step of
    // zero or less also means one sample.
    const double steps = stepLength > 0 ? std::trunc(length / stepLength) : 1.0;
    // Written as a negation so that a length that is not a number ends here as well, instead of
    // reaching the cast.
    if (!(steps < 2147483647.0))
        return 2147483647;
    return std::max(1, static_cast<int>(steps));
}

BOOL CBooleanOperation::IsCurveKind(const CBezierSegment& segment)
{
    return segment.IsCurve();
}

// Shared edges count as inside, so a rectangle lies within itself.
BOOL CBooleanOperation::RectInRect(const CRect& a, const CRect& b)
{
    return a.left >= b.left && a.top >= b.top && a.right <= b.right && a.bottom <= b.bottom;
}

CRect CBooleanOperation::PathBounds(const CCurveSubpath& path)
{
    if (path.GetSegmentCount() == 0)
        return CRect(0, 0, 0, 0);
    // Starts from the first segment instead of an empty rectangle, which would pull the point
    // (0,0) into the bounds.
    CRect bounds = SegmentPointBounds(*path.GetSegment(0));
    for (int i = 1; i < path.GetSegmentCount(); ++i) {
        const CRect r = SegmentPointBounds(*path.GetSegment(i));
        bounds.left = std::min(bounds.left, r.left);
        bounds.top = std::min(bounds.top, r.top);
        bounds.right = std::max(bounds.right, r.right);
        bounds.bottom = std::max(bounds.bottom, r.bottom);
    }
    return bounds;
}

CRect CBooleanOperation::PathBoundsWidened(const CCurveSubpath& path)
{
    CRect bounds = PathBounds(path);
    WidenZeroExtent(bounds);
    return bounds;
}

// Has to follow every change of the piece's geometry, since the searches discard pieces by these
// bounds.
void CBooleanOperation::UpdatePieceBounds(CTaggedBezier& piece)
{
    piece.bounds = SegmentPointBounds(piece.segment);
    WidenZeroExtent(piece.bounds);
}

// Must count exactly as FillPolygonPoints writes, because IsInside sizes its buffers by it. One
// curve and two lines need 1 + 40 + 1 + 1 = 43 points.
int CBooleanOperation::CountPolygonPoints(const CCurveSubpath& path)
{
    if (path.GetSegmentCount() == 0)
        return 0;
    int count = 1;
    for (int i = 0; i < path.GetSegmentCount(); ++i)
        count += IsCurveKind(*path.GetSegment(i)) ? kCurvePolygonPoints : 1;
    return count;
}

// Writes at most count points and returns how many it wrote. Each segment adds the points after
// its start, so a joint between segments appears once.
int CBooleanOperation::FillPolygonPoints(const CCurveSubpath& path, POINT* points, int count)
{
    if (path.GetSegmentCount() == 0 || count <= 0)
        return 0;
    int n = 0;
    points[n++] = path.GetSegment(0)->start;
    for (int i = 0; i < path.GetSegmentCount() && n < count; ++i) {
        const CBezierSegment& s = *path.GetSegment(i);
        if (!IsCurveKind(s)) {
            points[n++] = s.end;
            continue;
        }
        for (int k = 1; k <= kCurvePolygonPoints && n < count; ++k)
            points[n++] = GetSegmentPoint(s, k * 0.025);
    }
    return n;
}

// Replaces whatever points held. A line adds only its end, whatever the step length, while a curve
// adds n points, the last at parameter 1.
int CBooleanOperation::FlattenPath(const CCurveSubpath& path, CArray<CPoint, CPoint>& points, int stepLength)
{
    points.RemoveAll();
    if (path.GetSegmentCount() == 0)
        return 0;
    points.Add(CPoint(path.GetSegment(0)->start));
    for (int i = 0; i < path.GetSegmentCount(); ++i) {
        const CBezierSegment& s = *path.GetSegment(i);
        if (!IsCurveKind(s)) {
            points.Add(CPoint(s.end));
            continue;
        }
        const int n = GetSegmentStepCount(s, stepLength);
        for (int j = 1; j <= n; ++j)
            points.Add(GetSegmentPoint(s, static_cast<double>(j) / n));
    }
    return static_cast<int>(points.GetSize());
}

void CBooleanOperation::BuildRegion(COutlineHitRegion& region, const CCurveSubpath& path)
{
    CArray<CPoint, CPoint> points;
    FlattenPath(path, points, kRegionStep);
    MakePolygonRegion(region, points);
}

double CBooleanOperation::BuildRegionAndArea(COutlineHitRegion& region, const CCurveSubpath& path)
{
    // The region's flattening is the area's own: one pass serves both.
    static_assert(kRegionStep == kAreaStep, "the region and the area flatten alike");
    CArray<CPoint, CPoint> points;
    FlattenPath(path, points, kRegionStep);
    MakePolygonRegion(region, points);
    // The value comes from the same points as the region. ComputeIntersections keeps it as the
    // outline's orientation.
    return FlattenedArea(points);
}

// The caller owns the new lines. Entries already in the list are removed but not deleted. Points
// are gathered afresh for each path, so no line joins one path to the next.
void CBooleanOperation::FlattenToLineSegments(CPtrArray& segments, const CObArray& paths)
{
    segments.RemoveAll();
    CArray<CPoint, CPoint> points;
    for (INT_PTR p = 0; p < paths.GetSize(); ++p) {
        const auto* pPath = static_cast<const CCurveSubpath*>(paths[p]);
        if (!pPath)
            continue;
        FlattenPath(*pPath, points, kLineSegmentStep);
        for (INT_PTR i = 1; i < points.GetSize(); ++i) {
            auto* pLine = new CLineSegment;
            pLine->start = points[i - 1];
            pLine->end = points[i];
            segments.Add(pLine);
        }
    }
}

// Compares bounds first, then asks whether some flattened point of a lies in b's region; one such
// point is enough. Null paths and an outline b without a region give FALSE.
BOOL CBooleanOperation::IsInside(const CCurveSubpath* a, const CCurveSubpath* b)
{
    if (!a || !b)
        return FALSE;
    if (!RectInRect(PathBounds(*a), PathBounds(*b)))
        return FALSE;
    CArray<CPoint, CPoint> pointsA, pointsB;
    pointsA.SetSize(CountPolygonPoints(*a));
    pointsB.SetSize(CountPolygonPoints(*b));
    // The arrays are sized first so that GetData has room to write to, then trimmed to the number
    // of points filled in.
    pointsA.SetSize(FillPolygonPoints(*a, pointsA.GetData(), static_cast<int>(pointsA.GetSize())));
    pointsB.SetSize(FillPolygonPoints(*b, pointsB.GetData(), static_cast<int>(pointsB.GetSize())));
    COutlineHitRegion region;
    MakePolygonRegion(region, pointsB);
    if (!region.IsMade())
        return FALSE;
    for (INT_PTR i = 0; i < pointsA.GetSize(); ++i) {
        if (region.PtInRegion(pointsA[i]))
            return TRUE;
    }
    return FALSE;
}

BOOL CBooleanOperation::IsInsideAny(const CCurveSubpath* a, const CObArray& paths)
{
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        if (IsInside(a, static_cast<const CCurveSubpath*>(paths[i])))
            return TRUE;
    }
    return FALSE;
}

// Counts the nesting depth: a path lying in two of the outlines gives 2.
int CBooleanOperation::HolderCount(const CCurveSubpath* a, const CObArray& paths)
{
    int count = 0;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        if (IsInside(a, static_cast<const CCurveSubpath*>(paths[i])))
            ++count;
    }
    return count;
}

// The reverse question of IsInsideAny: which path lies in a. Returns the first index found, or -1;
// null entries are passed over by IsInside.
int CBooleanOperation::FindInnerPath(const CCurveSubpath* a, const CObArray& paths)
{
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        if (IsInside(static_cast<const CCurveSubpath*>(paths[i]), a))
            return static_cast<int>(i);
    }
    return -1;
}

// Goes from cheap to costly: bounds, then points of b in a's region, then every edge of one
// against every edge of the other.
BOOL CBooleanOperation::PathsOverlap(const CCurveSubpath& a, const CRect& boundsA, const CCurveSubpath& b,
                                     const CRect& boundsB)
{
    CRect common;
    if (!common.IntersectRect(&boundsA, &boundsB))
        return FALSE;
    CArray<CPoint, CPoint> pointsA, pointsB;
    FlattenPath(a, pointsA, kOverlapStep);
    FlattenPath(b, pointsB, kOverlapStep);
    COutlineHitRegion region;
    MakePolygonRegion(region, pointsA);
    if (region.IsMade()) {
        for (INT_PTR i = 0; i < pointsB.GetSize(); ++i) {
            if (region.PtInRegion(pointsB[i]))
                return TRUE;
        }
    }
    // Needed for outlines that cross with no sampled point of b inside a, such as an upright bar
    // laid over a level one: its corners all lie outside, yet the edges cross.
    for (INT_PTR i = 1; i < pointsA.GetSize(); ++i) {
        for (INT_PTR k = 1; k < pointsB.GetSize(); ++k) {
            if (SegmentsCross(pointsA[i - 1], pointsA[i], pointsB[k - 1], pointsB[k]))
                return TRUE;
        }
    }
    return FALSE;
}

// Solves for t along p to q and u along r to s. For (0,0)-(10,0) against (5,-5)-(5,5), d is -100
// and both come out as 0.5. Touching end points count as meeting.
BOOL CBooleanOperation::ChordParameters(CPoint p, CPoint q, CPoint r, CPoint s, double& t, double& u)
{
    const double px = p.x, py = p.y, qx = q.x, qy = q.y, rx = r.x, ry = r.y, sx = s.x, sy = s.y;
    const double d = (px - qx) * (sy - ry) + (rx - sx) * (py - qy);
    // Parallel chords, or one without length, have no single crossing; t and u are then left
    // untouched. This holds for chords lying on one another too.
    if (d == 0.0)
        return FALSE;
    t = ((sy - ry) * px + rx * (py - sy) + sx * (ry - py)) / d;
    u = -(px * (ry - qy) + qx * (py - ry) + rx * (qy - py)) / d;
    return t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0;
}

BOOL CBooleanOperation::SegmentsCross(CPoint p, CPoint q, CPoint r, CPoint s)
{
    double t = 0.0, u = 0.0;
    return ChordParameters(p, q, r, s, t, u);
}

// Both parts are computed from the original points, so truncation does not build up, and they
// share one stored cut point, so they join exactly. segment itself is not changed.
void CBooleanOperation::SplitSegmentCopy(const CBezierSegment& segment, double t, CBezierSegment parts[2])
{
    const POINT p0 = segment.start, p1 = segment.control1, p2 = segment.control2, p3 = segment.end;
    const double b = 1.0 - t;
    CBezierSegment& first = parts[0];
    CBezierSegment& second = parts[1];
    if (segment.kind == SEG_LINE_CUSP || segment.kind == SEG_LINE_SMOOTH) {
        const POINT cut = Lerp(p0, p3, t);
        first.kind = SEG_LINE_CUSP;
        first.start = p0;
        first.control1 = p0;
        first.control2 = cut;
        first.end = cut;
        // The second part ends where the segment ended and so keeps its kind; the first ends at
        // the new node and gets a kind of its own.
        second.kind = segment.kind;
        second.start = cut;
        second.control1 = cut;
        second.control2 = p2;
        second.end = p3;
        return;
    }
    auto at = [](double w0, POINT a, double w1, POINT c, double w2, POINT d, double w3, POINT e) {
        return POINT{TruncateToInt(w0 * a.x + w1 * c.x + w2 * d.x + w3 * e.x),
                     TruncateToInt(w0 * a.y + w1 * c.y + w2 * d.y + w3 * e.y)};
    };
    // The Bernstein weights of the curve point at t. With x values 0, 0, 100, 100 and t = 0.5 the
    // cut is at 50; the first part gets 0, 0, 25, 50 and the second 50, 75, 100, 100.
    const POINT cut = at(b * b * b, p0, 3 * t * b * b, p1, 3 * t * t * b, p2, t * t * t, p3);
    first.kind = SEG_CURVE_SYMMETRICAL;
    first.start = p0;
    first.control1 = Lerp(p0, p1, t);
    first.control2 = at(b * b, p0, 2 * t * b, p1, t * t, p2, 0.0, p3);
    first.end = cut;
    second.kind = segment.kind;
    second.start = cut;
    second.control1 = at(0.0, p0, b * b, p1, 2 * t * b, p2, t * t, p3);
    second.control2 = Lerp(p2, p3, t);
    second.end = p3;
}

// A curve's handle moves along with its end, which keeps the direction there: moving the end from
// (10,10) to (12,9) takes a handle at (8,5) to (10,4). The shift needs the old end, so the end is
// written last.
void CBooleanOperation::MoveSegmentEnd(CBezierSegment& segment, CPoint point)
{
    if (IsCurveKind(segment)) {
        segment.control2.x += point.x - segment.end.x;
        segment.control2.y += point.y - segment.end.y;
    } else {
        segment.control2 = point;
    }
    segment.end = point;
}

// Mirrors MoveSegmentEnd for the first handle. On a line the handle has no shape to keep and is
// simply placed on the node.
void CBooleanOperation::MoveSegmentStart(CBezierSegment& segment, CPoint point)
{
    if (IsCurveKind(segment)) {
        segment.control1.x += point.x - segment.start.x;
        segment.control1.y += point.y - segment.start.y;
    } else {
        segment.control1 = point;
    }
    segment.start = point;
}
