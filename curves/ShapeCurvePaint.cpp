// The segment-list outline drawn with the DC's current pen and brush.
#include <vector>

#include "core/SegmentGeometry.h"
#include "curves/ShapeCurve.h"
#include "platform/gdi/mfc/DC.h"

namespace {

// DrawSegment's factor 0.025 is 1/40, so a change of this count needs a matching change there.
constexpr int kDrawnCurveSteps = 40;

std::vector<POINT> FlattenedPoints(const CShapeCurve& shape)
{
    // An outline without points gives an empty vector, which the callers test before they draw.
    std::vector<POINT> points(shape.GetFlattenedPointCount());
    shape.Flatten(points.data(), static_cast<int>(points.size()));
    return points;
}

}  // namespace

void CShapeCurve::Draw(CDC* pDC) const
{
    const std::vector<POINT> points = FlattenedPoints(*this);
    if (!points.empty())
        pDC->Polyline(points.data(), static_cast<int>(points.size()));
}

void CShapeCurve::FillFlattened(CDC* pDC) const
{
    const std::vector<POINT> points = FlattenedPoints(*this);
    if (!points.empty())
        pDC->Polygon(points.data(), static_cast<int>(points.size()));
}

void CShapeCurve::DrawClosedOutline(CDC* pDC) const
{
    const std::vector<POINT> points = FlattenedPoints(*this);
    if (points.empty())
        return;
    pDC->Polyline(points.data(), static_cast<int>(points.size()));
    // Polyline neither uses nor moves the current position, so the closing line needs its own
    // MoveTo to the last point.
    pDC->MoveTo(points.back());
    pDC->LineTo(points.front());
}

void CShapeCurve::DrawSegment(CDC* pDC, int index) const
{
    if (index < 0 || index >= GetSegmentCount())
        return;
    const CBezierSegment& s = *GetSegment(index);
    if (!s.IsCurve()) {
        pDC->MoveTo(s.start);
        pDC->LineTo(s.end);
        return;
    }
    POINT points[kDrawnCurveSteps + 1];
    // Both ends are copied from the segment instead of computed, so rounding cannot shift them.
    // Only k = 1 to 39 are evaluated: k = 20 gives the parameter 0.5.
    points[0] = s.start;
    for (int k = 1; k < kDrawnCurveSteps; ++k)
        points[k] = GetSegmentPoint(s, 0.025 * k);
    points[kDrawnCurveSteps] = s.end;
    pDC->Polyline(points, kDrawnCurveSteps + 1);
}
