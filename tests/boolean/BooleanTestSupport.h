// Outlines for the boolean engine's tests: polygons and curves as closed subpaths, lists of them,
// and the measures the tests judge results by (area, vertices, self-crossings).
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "boolean/BooleanOperation.h"
#include "core/BezierSegment.h"
#include "core/SegmentGeometry.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "tests/curves/CurveTestSupport.h"

namespace boolean_test {

using curve_test::Curve;
using curve_test::Line;

constexpr int kIntersect = CBooleanOperation::kIntersect;
constexpr int kWeld = CBooleanOperation::kWeld;
constexpr int kTrim = CBooleanOperation::kTrim;
constexpr int kCrop = CBooleanOperation::kCrop;

inline CCurveSubpath* Polygon(const std::vector<POINT>& points)
{
    auto* pPath = new CCurveSubpath;
    pPath->closed = 1;
    for (size_t i = 0; i < points.size(); ++i)
        pPath->AddSegmentCopy(Line(points[i], points[(i + 1) % points.size()]));
    return pPath;
}

inline CCurveSubpath* Square(int left, int top, int size)
{
    return Polygon({{left, top}, {left + size, top}, {left + size, top + size}, {left, top + size}});
}

// A circle of four cubic quarters.
inline CCurveSubpath* Circle(int cx, int cy, int r)
{
    const int k = static_cast<int>(r * 0.5523);
    auto* pPath = new CCurveSubpath;
    pPath->closed = 1;
    pPath->AddSegmentCopy(Curve({cx + r, cy}, {cx + r, cy + k}, {cx + k, cy + r}, {cx, cy + r}));
    pPath->AddSegmentCopy(Curve({cx, cy + r}, {cx - k, cy + r}, {cx - r, cy + k}, {cx - r, cy}));
    pPath->AddSegmentCopy(Curve({cx - r, cy}, {cx - r, cy - k}, {cx - k, cy - r}, {cx, cy - r}));
    pPath->AddSegmentCopy(Curve({cx, cy - r}, {cx + k, cy - r}, {cx + r, cy - k}, {cx + r, cy}));
    return pPath;
}

// A figure-eight of two cubic lobes: its middle segments cross at (0, 0) along y = x / 2 and
// y = -x / 2, and its end loops bulge out beyond x = +-1000.
inline CCurveSubpath* CurvedFigureEight()
{
    auto* pPath = new CCurveSubpath;
    pPath->closed = 1;
    pPath->AddSegmentCopy(Curve({-1000, -500}, {-200, -100}, {200, 100}, {1000, 500}));
    pPath->AddSegmentCopy(Curve({1000, 500}, {1600, 800}, {1600, -800}, {1000, -500}));
    pPath->AddSegmentCopy(Curve({1000, -500}, {200, -100}, {-200, 100}, {-1000, 500}));
    pPath->AddSegmentCopy(Curve({-1000, 500}, {-1600, 800}, {-1600, -800}, {-1000, -500}));
    return pPath;
}

// A regular polygon of n vertices, starting at the given angle.
inline CCurveSubpath* RegularPolygon(int cx, int cy, int r, int n, double phase = 0.0)
{
    std::vector<POINT> points;
    for (int i = 0; i < n; ++i) {
        const double a = phase + 2.0 * 3.14159265358979 * i / n;
        points.push_back({cx + static_cast<int>(std::lround(r * std::cos(a))),
                          cy + static_cast<int>(std::lround(r * std::sin(a)))});
    }
    return Polygon(points);
}

// A list that owns its outlines until the engine or the test takes them.
struct PathList {
    PathList() = default;
    PathList(std::initializer_list<CCurveSubpath*> paths)
    {
        for (CCurveSubpath* p : paths)
            list.Add(p);
    }
    ~PathList() { CCurveCore::FreeSubpaths(&list); }
    PathList(const PathList&) = delete;
    PathList& operator=(const PathList&) = delete;
    CObArray list;
};

// The points of the outline: every node, and curves sampled finely.
inline std::vector<DoublePoint> OutlinePoints(const CCurveSubpath& path, int curveSamples = 64)
{
    std::vector<DoublePoint> points;
    for (int i = 0; i < path.GetSegmentCount(); ++i) {
        const CBezierSegment& s = *path.GetSegment(i);
        points.push_back({static_cast<double>(s.start.x), static_cast<double>(s.start.y)});
        if (s.IsCurve()) {
            for (int k = 1; k < curveSamples; ++k)
                points.push_back(GetShapeSegmentPoint(s, static_cast<double>(k) / curveSamples));
        }
    }
    return points;
}

// Signed area of the outline (positive when its points turn clockwise on the page).
inline double SignedArea(const CCurveSubpath& path)
{
    const std::vector<DoublePoint> p = OutlinePoints(path);
    double sum = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const DoublePoint& a = p[i];
        const DoublePoint& b = p[(i + 1) % p.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2.0;
}

// The area a set of outlines covers with the alternate fill: outer outlines less their holes.
inline double FilledArea(const CObArray& paths)
{
    double outer = 0.0;
    std::vector<double> areas;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i)
        areas.push_back(std::fabs(SignedArea(*static_cast<const CCurveSubpath*>(paths[i]))));
    // Holes are the outlines that lie inside another one of the list.
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        int depth = 0;
        for (INT_PTR k = 0; k < paths.GetSize(); ++k) {
            if (k != i && CBooleanOperation::IsInside(static_cast<const CCurveSubpath*>(paths[i]),
                                                      static_cast<const CCurveSubpath*>(paths[k])))
                ++depth;
        }
        outer += depth % 2 == 0 ? areas[i] : -areas[i];
    }
    return outer;
}

inline double FilledArea(const CDrawBezier& curve)
{
    return FilledArea(curve.subpaths);
}

// The nodes of the outline, from its first segment's start.
inline std::vector<POINT> Nodes(const CCurveSubpath& path)
{
    std::vector<POINT> nodes;
    for (int i = 0; i < path.GetSegmentCount(); ++i)
        nodes.push_back(path.GetSegment(i)->start);
    return nodes;
}

// Whether two edges of the flattened outline cross away from their shared ends.
inline bool SelfCrosses(const CCurveSubpath& path)
{
    const std::vector<DoublePoint> p = OutlinePoints(path, 16);
    const size_t n = p.size();
    auto cross = [](DoublePoint o, DoublePoint a, DoublePoint b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    for (size_t i = 0; i < n; ++i) {
        const DoublePoint a = p[i], b = p[(i + 1) % n];
        for (size_t k = i + 2; k < n; ++k) {
            if (i == 0 && k == n - 1)
                continue;
            const DoublePoint c = p[k], d = p[(k + 1) % n];
            const double d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
            if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
                return true;
        }
    }
    return false;
}

inline std::vector<std::pair<int, int>> SortedNodes(const CCurveSubpath& path)
{
    std::vector<std::pair<int, int>> nodes;
    for (POINT p : Nodes(path))
        nodes.push_back({p.x, p.y});
    std::sort(nodes.begin(), nodes.end());
    return nodes;
}

// Every segment starts where the one before it ends, the last ending at the first's start.
inline bool IsJoined(const CCurveSubpath& path)
{
    const int n = path.GetSegmentCount();
    for (int i = 0; i < n; ++i) {
        const POINT end = path.GetSegment(i)->end;
        const POINT next = path.GetSegment((i + 1) % n)->start;
        if (end.x != next.x || end.y != next.y)
            return false;
    }
    return true;
}

inline double LensArea(double r, double d)
{
    return 2 * r * r * std::acos(d / (2 * r)) - d / 2 * std::sqrt(4 * r * r - d * d);
}

// Runs the engine on the lists into a fresh curve.
inline std::unique_ptr<CDrawBezier> RunEngine(int mode, PathList& sources, PathList& targets)
{
    auto pResult = std::make_unique<CDrawBezier>(CRect(0, 0, 0, 0));
    CBooleanOperation engine;
    engine.SetMode(mode);
    engine.Execute(sources.list, targets.list, pResult.get());
    return pResult;
}

}  // namespace boolean_test
