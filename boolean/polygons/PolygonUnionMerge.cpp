// The list operation of the polygon union: record copies, spans, bounds and the overlap test.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "boolean/polygons/PolySpan.h"
#include "boolean/polygons/PolygonSpans.h"
#include "boolean/polygons/PolygonUnion.h"
#include "core/SegmentGeometry.h"
#include "model/TelvaObj.h"

namespace {

// Rectangles that only share a border do not count, and neither does one without width or height,
// because IntersectRect answers FALSE when the common part is empty: (0,0,10,10) and (10,0,20,10)
// give FALSE.
BOOL RectsOverlap(const RECT& a, const RECT& b)
{
    CRect common;
    return common.IntersectRect(&a, &b);
}

// The rectangle spanned by points first..last, growing from the first point.
CRect PointsRect(const POINT* points, int first, int last)
{
    // Growing from a real point keeps the origin out of the result. Right and bottom are the
    // largest coordinates themselves, so points on one horizontal line give a rectangle of height
    // 0, which counts as empty.
    CRect box(points[first].x, points[first].y, points[first].x, points[first].y);
    for (int i = first + 1; i <= last; ++i) {
        box.left = std::min(box.left, points[i].x);
        box.right = std::max(box.right, points[i].x);
        box.top = std::min(box.top, points[i].y);
        box.bottom = std::max(box.bottom, points[i].y);
    }
    return box;
}

// The differences are taken in double, so coordinates far apart cannot overflow. FALSE stands for
// the other side and for the line itself, which is why SpansCross also asks OnLineOf.
BOOL SideOf(POINT a, double dx, double dy, POINT v)
{
    return IsCrossPositiveD(dx, dy, static_cast<double>(v.x) - a.x, static_cast<double>(v.y) - a.y);
}

BOOL OnLineOf(POINT a, double dx, double dy, POINT v)
{
    return IsCrossZeroD(dx, dy, static_cast<double>(v.x) - a.x, static_cast<double>(v.y) - a.y);
}

}  // namespace

// Compares the stored bounds of each pair once and never looks at the edges, so TRUE does not
// prove that the outlines meet. The bounds must be up to date, and the entries must not be null.
BOOL CPolygonUnion::HasOverlap(const CPtrArray& polygons)
{
    const INT_PTR n = polygons.GetSize();
    for (INT_PTR i = 0; i < n; ++i)
        for (INT_PTR j = i + 1; j < n; ++j)
            if (RectsOverlap(static_cast<const PolygonRecord*>(polygons[i])->bounds,
                             static_cast<const PolygonRecord*>(polygons[j])->bounds))
                return TRUE;
    return FALSE;
}

// Works on deep copies and tests the last polygon of `work` against those before it. A merge puts
// its rings at the end, where they are tested next; a polygon that merges with nothing moves to
// `done`. With A, B, C where only C crosses A, `work` becomes B, AC; then AC and finally B go to
// `done`. A polygon wholly inside another crosses no edge, so both stay.
int CPolygonUnion::MergeOverlapping(CPtrArray& out, const CPtrArray& polygons)
{
    CPtrArray work;
    CopyPolygonList(work, polygons);
    CPtrArray done;
    // A union of crossing outlines never yields rings that cross each other again; the bound keeps
    // rounding in degenerate input from merging without end.
    INT_PTR mergesLeft = 4 * work.GetSize() + 16;
    INT_PTR n = work.GetSize();
    // The loop below needs two polygons, so a single one is handed over here; otherwise its copy
    // would neither be returned nor freed.
    if (n == 1) {
        done.Add(work[0]);
        work.RemoveAll();
        n = 0;
    }
    while (n > 1) {
        PolygonRecord* last = static_cast<PolygonRecord*>(work[n - 1]);
        BOOL merged = FALSE;
        // Once the allowance is used up this loop is skipped, and the remaining polygons pass to
        // `done` one by one as they are.
        for (INT_PTR i = 0; i + 1 < n && mergesLeft > 0; ++i) {
            PolygonRecord* other = static_cast<PolygonRecord*>(work[i]);
            if (!PolygonsOverlap(*last, *other))
                continue;
            CPtrArray combined;
            // A union that left no ring of three points is no merge: both polygons stay.
            if (!CombinePair(combined, *last, *other, kUnion) || combined.IsEmpty())
                continue;
            // Freed only after CombinePair has read both. The removal below takes the last entry
            // first, since removing entry i would shift it away from n - 1.
            FreePolygon(last);
            FreePolygon(other);
            work.RemoveAt(n - 1);
            work.RemoveAt(i);
            for (INT_PTR k = 0; k < combined.GetSize(); ++k) {
                PolygonRecord* ring = static_cast<PolygonRecord*>(combined[k]);
                // The next round's overlap test reads spans and bounds, so each new ring needs
                // them before it joins `work`. The spans must exist before their bounds can be
                // computed.
                BuildSpans(*ring);
                ComputeSpanBounds(*ring);
                ComputeBounds(*ring);
                work.Add(ring);
            }
            --mergesLeft;
            merged = TRUE;
            break;
        }
        if (!merged) {
            done.Add(last);
            work.RemoveAt(n - 1);
        }
        n = work.GetSize();
        if (n == 1) {
            done.Add(work[0]);
            work.RemoveAll();
            n = 0;
        }
    }
    out.Append(done);
    return 1;
}

// The caller owns the copy. A null point buffer or a negative count gives a copy with no points.
// Bounds and spans are carried over, while firstBuffer and secondBuffer are not.
PolygonRecord* CPolygonUnion::CopyPolygon(const PolygonRecord& source)
{
    PolygonRecord* copy = new PolygonRecord;
    const LONG count = source.points ? std::max<LONG>(source.pointCount, 0) : 0;
    copy->pointCount = count;
    if (count > 0) {
        copy->points = new POINT[count];
        std::memcpy(copy->points, source.points, sizeof(POINT) * static_cast<size_t>(count));
    }
    copy->bounds = source.bounds;
    const int spans = GetSpanCount(source);
    if (spans > 0)
        std::memcpy(AllocateSpans(*copy, spans), GetSpans(source), sizeof(CPolySpan) * static_cast<size_t>(spans));
    return copy;
}

void CPolygonUnion::CopyPolygonList(CPtrArray& out, const CPtrArray& polygons)
{
    for (INT_PTR i = 0; i < polygons.GetSize(); ++i)
        out.Add(CopyPolygon(*static_cast<const PolygonRecord*>(polygons[i])));
}

// Only the record is released; a list that still holds the pointer must drop it itself.
void CPolygonUnion::FreePolygon(PolygonRecord* polygon)
{
    CPtrArray one;
    one.Add(polygon);
    CTelvaObj::DeletePolygons(one);
}

// Sets just the index ranges; ComputeSpanBounds has to follow. No points give the range 0 to -1,
// which that method marks as empty.
void CPolygonUnion::BuildSpans(PolygonRecord& polygon)
{
    const int n = static_cast<int>(polygon.pointCount);
    if (n <= 7) {
        CPolySpan* spans = AllocateSpans(polygon, 1);
        spans[0].first = 0;
        spans[0].last = n - 1;
    } else if (n <= 15) {
        CPolySpan* spans = AllocateSpans(polygon, 2);
        spans[0].first = 0;
        spans[0].last = n / 2 - 1;
        spans[1].first = n / 2;
        spans[1].last = n - 1;
    } else {
        // The last span takes the remainder of the division. With 23 points the step is 4 and k is
        // 5: four spans of 4 points, then one from 16 to 22.
        const int step = static_cast<int>(std::sqrt(static_cast<double>(n)));
        const int k = n / step;
        CPolySpan* spans = AllocateSpans(polygon, k);
        for (int i = 0; i < k; ++i) {
            spans[i].first = step * i;
            spans[i].last = i + 1 < k ? step * (i + 1) - 1 : n - 1;
        }
    }
}

void CPolygonUnion::ComputeSpanBounds(PolygonRecord& polygon)
{
    CPolySpan* spans = GetSpans(polygon);
    for (int i = 0; i < GetSpanCount(polygon); ++i) {
        CPolySpan& span = spans[i];
        if (span.first < 0 || span.last < span.first || span.last >= polygon.pointCount) {
            span.bounds = CRect();
            span.empty = TRUE;
            continue;
        }
        span.bounds = PointsRect(polygon.points, span.first, span.last);
        // A span whose points lie on one horizontal or vertical line is also marked empty,
        // although it holds points.
        span.empty = span.bounds.IsRectEmpty();
    }
}

void CPolygonUnion::ComputeBounds(PolygonRecord& polygon)
{
    CRect box;
    if (polygon.points && polygon.pointCount > 0)
        box = PointsRect(polygon.points, 0, static_cast<int>(polygon.pointCount) - 1);
    box.NormalizeRect();
    polygon.bounds = box;
}

CRect CPolygonUnion::SpanReach(const PolygonRecord& polygon, const CPolySpan& span)
{
    // Begins one point early to take in the joining edge. The first span has none, so an edge from
    // the last point back to point 0 is not covered unless the list repeats its first point at the
    // end.
    const int first = span.first > 0 ? span.first - 1 : 0;
    return PointsRect(polygon.points, first, span.last);
}

// Narrows the work in three steps: whole bounds, span rectangles, then single edges. Both polygons
// need current bounds and spans, as without spans no edge is tested.
BOOL CPolygonUnion::PolygonsOverlap(const PolygonRecord& p, const PolygonRecord& q)
{
    if (!RectsOverlap(p.bounds, q.bounds) || !p.points || !q.points)
        return FALSE;
    const CPolySpan* spansP = GetSpans(p);
    const CPolySpan* spansQ = GetSpans(q);
    for (int s = 0; s < GetSpanCount(p); ++s) {
        if (spansP[s].first < 0 || spansP[s].last >= p.pointCount)
            continue;
        const CRect reachP = SpanReach(p, spansP[s]);
        for (int r = 0; r < GetSpanCount(q); ++r) {
            if (spansQ[r].first < 0 || spansQ[r].last >= q.pointCount)
                continue;
            const CRect reachQ = SpanReach(q, spansQ[r]);
            // A straight horizontal or vertical run has an empty rectangle that RectsOverlap would
            // reject, so such a pair goes on to the edge test.
            const BOOL near = RectsOverlap(reachP, reachQ) || reachP.IsRectEmpty() || reachQ.IsRectEmpty();
            if (near && SpansCross(p, spansP[s], q, spansQ[r]))
                return TRUE;
        }
    }
    return FALSE;
}

// Each span's segments include the edge that joins it to the span before, which belongs to no
// span otherwise, so that a crossing on it is not missed.
BOOL CPolygonUnion::SpansCross(const PolygonRecord& p, const CPolySpan& s, const PolygonRecord& q,
                               const CPolySpan& r)
{
    const POINT* P = p.points;
    const POINT* Q = q.points;
    const int firstQ = r.first > 0 ? r.first - 1 : r.first;
    for (int i = std::max(s.first, 1); i <= s.last; ++i) {
        const POINT a = P[i - 1];
        const double dx = static_cast<double>(P[i].x) - a.x;
        const double dy = static_cast<double>(P[i].y) - a.y;
        BOOL side = SideOf(a, dx, dy, Q[firstQ]);
        for (int j = firstQ + 1; j <= r.last; ++j) {
            const BOOL next = SideOf(a, dx, dy, Q[j]);
            // The cheap side test spares solving for edges that stay on one side. A step from the
            // negative side onto the line leaves `side` unchanged, hence the extra OnLineOf.
            if ((side != next || OnLineOf(a, dx, dy, Q[j])) && SegmentsCross(a, P[i], Q[j - 1], Q[j]))
                return TRUE;
            side = next;
        }
    }
    return FALSE;
}

// Solves with a common divisor d, which is 0 for parallel lines and for a segment without length;
// t and u then keep their values. For (0,0)-(10,0) and (5,-5)-(5,15), d is -200, t is 0.5 and u is
// 0.25. The parameters are not limited to 0..1; callers check the range.
BOOL CPolygonUnion::SolveCrossing(POINT p, POINT q, POINT r, POINT s, double& t, double& u)
{
    const double px = p.x, py = p.y, qx = q.x, qy = q.y, rx = r.x, ry = r.y, sx = s.x, sy = s.y;
    const double d = (px - qx) * (sy - ry) + (rx - sx) * (py - qy);
    if (d == 0.0)
        return FALSE;
    t = ((sy - ry) * px + rx * (py - sy) + sx * (ry - py)) / d;
    u = -(px * (ry - qy) + qx * (py - ry) + rx * (qy - py)) / d;
    return TRUE;
}

// Leaving out 0 but accepting 1 makes a crossing at a shared vertex count for the edge that ends
// there and not for the one that starts there.
BOOL CPolygonUnion::SegmentsCross(POINT p, POINT q, POINT r, POINT s)
{
    double t = 0.0, u = 0.0;
    return SolveCrossing(p, q, r, s, t, u) && t > 0.0 && t <= 1.0 && u > 0.0 && u <= 1.0;
}

BOOL CPolygonUnion::SegmentIntersectionPoint(const CLineSegment& first, const CLineSegment& second, CPoint* point)
{
    double t = 0.0, u = 0.0;
    if (!SolveCrossing(first.start, first.end, second.start, second.end, t, u) || t <= 0.0 || t > 1.0 || u <= 0.0 ||
        u > 1.0)
        return FALSE;
    // The point is measured along the first segment and cut toward zero: 2.5 becomes 2 and -2.5
    // becomes -2. A null `point` asks for the test alone.
    if (point)
        *point = CPoint(static_cast<int>(first.start.x + (static_cast<double>(first.end.x) - first.start.x) * t),
                        static_cast<int>(first.start.y + (static_cast<double>(first.end.y) - first.start.y) * t));
    return TRUE;
}

CRect CPolygonUnion::SegmentBoundsXY(int x1, int y1, int x2, int y2)
{
    CRect box(x1, y1, x2, y2);
    box.NormalizeRect();
    return box;
}

CRect CPolygonUnion::SegmentBounds(const CLineSegment& segment)
{
    return SegmentBoundsXY(segment.start.x, segment.start.y, segment.end.x, segment.end.y);
}

// Rounds up for a non-negative a and a positive b: 7 by 3 gives 3, 6 by 3 gives 2.
int CPolygonUnion::CeilDiv(int a, int b)
{
    return a / b + (a % b != 0 ? 1 : 0);
}

double CPolygonUnion::Distance(const CLineSegment& segment)
{
    const double dx = static_cast<double>(segment.end.x) - segment.start.x;
    const double dy = static_cast<double>(segment.end.y) - segment.start.y;
    return std::sqrt(dx * dx + dy * dy);
}
