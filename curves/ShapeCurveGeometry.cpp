// The segment-list outline's flattening, bounds, corner flattening and nearest-point search.
#include <cmath>
#include <vector>

#include "core/SegmentGeometry.h"
#include "curves/ShapeCurve.h"

namespace {

constexpr int kFineCurveSteps = 40;
constexpr int kCoarseCurveSteps = 20;
constexpr int kNearestSearchSteps = 100;
constexpr int kFarDistance = 100000;

void Widen(CRect& rect, const POINT& point)
{
    if (point.x < rect.left)
        rect.left = point.x;
    if (point.x > rect.right)
        rect.right = point.x;
    if (point.y < rect.top)
        rect.top = point.y;
    if (point.y > rect.bottom)
        rect.bottom = point.y;
}

}  // namespace

CRect CShapeCurve::GetBounds() const
{
    if (GetSegmentCount() == 0)
        return CRect(0, 0, 0, 0);
    const POINT first = GetSegment(0)->start;
    CRect rect(first.x, first.y, first.x, first.y);
    for (int i = 0; i < GetSegmentCount(); ++i) {
        const CBezierSegment& s = *GetSegment(i);
        for (const POINT& point : {s.start, s.control1, s.control2, s.end})
            Widen(rect, point);
    }
    rect.NormalizeRect();
    return rect;
}

static int PointCountFor(const CShapeCurve& shape, int curveSteps)
{
    if (shape.GetSegmentCount() == 0)
        return 0;
    int count = 1;
    for (int i = 0; i < shape.GetSegmentCount(); ++i)
        count += shape.GetSegment(i)->IsCurve() ? curveSteps : 1;
    return count;
}

int CShapeCurve::GetFlattenedPointCount() const
{
    return PointCountFor(*this, kFineCurveSteps);
}

int CShapeCurve::GetCoarsePointCount() const
{
    return PointCountFor(*this, kCoarseCurveSteps);
}

int CShapeCurve::FlattenInto(POINT* points, int count, int curveSteps) const
{
    // Writes no more than the caller made room for.
    if (GetSegmentCount() == 0 || count <= 0)
        return 0;
    int written = 0;
    points[written++] = GetSegment(0)->start;
    const double step = 1.0 / curveSteps;
    for (int i = 0; i < GetSegmentCount() && written < count; ++i) {
        const CBezierSegment& s = *GetSegment(i);
        if (!s.IsCurve()) {
            points[written++] = s.end;
            continue;
        }
        for (int k = 1; k < curveSteps && written < count; ++k)
            points[written++] = GetSegmentPoint(s, step * k);
        // The last step lands on the end itself, whatever the rounding of the parameter.
        if (written < count)
            points[written++] = s.end;
    }
    return written;
}

void CShapeCurve::Flatten(POINT* points, int count) const
{
    FlattenInto(points, count, kFineCurveSteps);
}

void CShapeCurve::FlattenCoarse(POINT* points, int count) const
{
    FlattenInto(points, count, kCoarseCurveSteps);
}

CRect CShapeCurve::GetFlattenedBounds() const
{
    const int count = GetFlattenedPointCount();
    if (count == 0)
        return CRect(0, 0, 0, 0);
    std::vector<POINT> points(count);
    Flatten(points.data(), count);
    CRect rect(points[0].x, points[0].y, points[0].x, points[0].y);
    for (const POINT& point : points)
        Widen(rect, point);
    rect.NormalizeRect();
    return rect;
}

int CShapeCurve::FlattenWithCorners(CArray<CPoint, CPoint>& points, CByteArray& flags, int stepLength) const
{
    points.SetSize(0);
    flags.SetSize(0);
    const int n = GetSegmentCount();
    if (n == 0)
        return 0;
    points.Add(CPoint(GetSegment(0)->start));
    flags.Add(0);
    for (int i = 0; i < n; ++i) {
        const CBezierSegment& s = *GetSegment(i);
        // The point that closes the outline never marks a corner.
        const BYTE corner = (GetNodeType(s) == 2 && i < n - 1) ? 1 : 0;
        if (s.IsCurve()) {
            const int m = GetSegmentStepCount(s, stepLength);
            const double step = 1.0 / m;
            for (int j = 1; j < m; ++j) {
                points.Add(GetSegmentPoint(s, step * j));
                flags.Add(0);
            }
            points.Add(CPoint(s.end));
            flags.Add(0);
            flags[flags.GetSize() - 1] = corner;
        } else {
            points.Add(CPoint(s.end));
            flags.Add(corner);
        }
    }
    return static_cast<int>(points.GetSize());
}

void CShapeCurve::FindNearestPoint(int x, int y, int index)
{
    segmentHit.subpath = 0;
    if (index < 0 || index >= GetSegmentCount())
        return;
    const CBezierSegment& s = *GetSegment(index);
    if (!s.IsCurve()) {
        const double ex = static_cast<double>(s.end.x) - s.start.x;
        const double ey = static_cast<double>(s.end.y) - s.start.y;
        double t = 0.0;
        // A segment of no length has only its start to offer.
        if (std::fabs(ex) > std::fabs(ey))
            t = (x - s.start.x) / ex;
        else if (ey != 0.0)
            t = (y - s.start.y) / ey;
        segmentHit.t = t;
        segmentHit.point = CPoint(s.start.x + static_cast<LONG>(ex * t), s.start.y + static_cast<LONG>(ey * t));
        segmentHit.segment = index;
        return;
    }
    CPoint best(s.start);
    double bestT = 0.0;
    int bestDistance = kFarDistance;
    const double step = 1.0 / kNearestSearchSteps;
    for (int k = 1; k <= kNearestSearchSteps; ++k) {
        const double t = step * k;
        const CPoint p = GetSegmentPoint(s, t);
        const double dx = static_cast<double>(p.x) - x;
        const double dy = static_cast<double>(p.y) - y;
        const int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = p;
            bestT = t;
        }
    }
    segmentHit.t = bestT;
    segmentHit.point = best;
    segmentHit.segment = index;
}
