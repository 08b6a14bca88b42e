// Keeping the other outline clear of the points where an outline touches itself: the cut can
// tell one passage of an outline through a crossing from another, but not two passages met at
// one point, so such a point is moved a few units off the other outline first.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "boolean/BooleanOperation.h"
#include "core/DoublePoint.h"
#include "core/SegmentGeometry.h"
#include "curves/CurveSubpath.h"

namespace {

// How far the touching point is kept from the other outline, more than the end distance of
// the cut, so that the crossings near it are ordinary ones.
constexpr double kTouchClearance = 4.0;
constexpr int kTouchCurveSamples = 32;

// The point of the segment nearest to p, by its chords.
DoublePoint NearestOnSegment(const CBezierSegment& s, DoublePoint p)
{
    const int m = CBooleanOperation::IsCurveKind(s) ? kTouchCurveSamples : 1;
    DoublePoint best = GetShapeSegmentPoint(s, 0.0);
    double bestDistance = std::hypot(best.x - p.x, best.y - p.y);
    DoublePoint a = best;
    for (int k = 1; k <= m; ++k) {
        const DoublePoint b = GetShapeSegmentPoint(s, static_cast<double>(k) / m);
        const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
        const double u = length > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
        const DoublePoint q = {a.x + u * dx, a.y + u * dy};
        const double d = std::hypot(q.x - p.x, q.y - p.y);
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
        a = b;
    }
    return best;
}

// The nodes where the outline passes more than once.
std::vector<CPoint> TouchPoints(const CCurveSubpath& path)
{
    std::map<std::pair<int, int>, int> passes;
    for (int i = 0; i < path.GetSegmentCount(); ++i)
        ++passes[{path.GetSegment(i)->start.x, path.GetSegment(i)->start.y}];
    std::vector<CPoint> points;
    for (const auto& [point, count] : passes) {
        if (count > 1)
            points.emplace_back(point.first, point.second);
    }
    return points;
}

}  // namespace

void CBooleanOperation::ClearSelfTouches(CCurveSubpath& path, const CCurveSubpath& other)
{
    const std::vector<CPoint> touches = TouchPoints(path);
    if (touches.empty())
        return;
    const CRect otherBounds = PathBoundsWidened(other);
    for (const CPoint touch : touches) {
        const DoublePoint p = {static_cast<double>(touch.x), static_cast<double>(touch.y)};
        if (p.x < otherBounds.left - kTouchClearance || p.x > otherBounds.right + kTouchClearance ||
            p.y < otherBounds.top - kTouchClearance || p.y > otherBounds.bottom + kTouchClearance)
            continue;
        DoublePoint nearest = p;
        double distance = 1e300;
        int nearestSegment = -1;
        for (int i = 0; i < other.GetSegmentCount(); ++i) {
            const DoublePoint q = NearestOnSegment(*other.GetSegment(i), p);
            const double d = std::hypot(q.x - p.x, q.y - p.y);
            if (d < distance) {
                distance = d;
                nearest = q;
                nearestSegment = i;
            }
        }
        if (nearestSegment < 0 || distance >= kTouchClearance)
            continue;
        // Away from the other outline, or square to it where the point lies on it.
        DoublePoint away = {p.x - nearest.x, p.y - nearest.y};
        if (distance < 0.5) {
            const CBezierSegment& s = *other.GetSegment(nearestSegment);
            const DoublePoint a = GetShapeSegmentPoint(s, 0.0), b = GetShapeSegmentPoint(s, 1.0);
            away = {a.y - b.y, b.x - a.x};
        }
        const double length = std::hypot(away.x, away.y);
        if (length == 0.0)
            continue;
        const CPoint moved(static_cast<int>(std::lround(nearest.x + away.x / length * kTouchClearance)),
                           static_cast<int>(std::lround(nearest.y + away.y / length * kTouchClearance)));
        for (int i = 0; i < path.GetSegmentCount(); ++i) {
            CBezierSegment& s = *path.GetSegment(i);
            if (s.start.x == touch.x && s.start.y == touch.y)
                MoveSegmentStart(s, moved);
            if (s.end.x == touch.x && s.end.y == touch.y)
                MoveSegmentEnd(s, moved);
        }
    }
}
