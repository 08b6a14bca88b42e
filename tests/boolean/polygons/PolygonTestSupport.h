// Point lists for the polygon tests: records made from points, their points read back, areas,
// lengths, a self-crossing check and random simple and self-crossing rings.
#pragma once

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "boolean/polygons/PolygonSpans.h"
#include "boolean/polygons/PolygonUnion.h"
#include "model/PolygonRecord.h"
#include "model/TelvaObj.h"
#include "platform/mfc/Afx.h"

namespace polygon_test {

using Points = std::vector<POINT>;

// A new record of the points with bounds, spans and span bounds, as the list operation wants.
inline PolygonRecord* MakeRecord(const Points& points)
{
    PolygonRecord* record = new PolygonRecord;
    record->pointCount = static_cast<LONG>(points.size());
    record->points = new POINT[points.size() ? points.size() : 1];
    for (size_t i = 0; i < points.size(); ++i)
        record->points[i] = points[i];
    CPolygonUnion::ComputeBounds(*record);
    CPolygonUnion::BuildSpans(*record);
    CPolygonUnion::ComputeSpanBounds(*record);
    return record;
}

// Frees the records of the array when it goes.
struct OwnedRecords {
    ~OwnedRecords() { CTelvaObj::DeletePolygons(array); }
    CPtrArray array;
    void Add(const Points& points) { array.Add(MakeRecord(points)); }
    const PolygonRecord& operator[](INT_PTR i) const { return *static_cast<const PolygonRecord*>(array[i]); }
    INT_PTR Size() const { return array.GetSize(); }
};

inline Points PointsOf(const PolygonRecord& record)
{
    return Points(record.points, record.points + record.pointCount);
}

inline std::vector<std::pair<int, int>> Pairs(const Points& points)
{
    std::vector<std::pair<int, int>> pairs;
    for (const POINT& p : points)
        pairs.emplace_back(p.x, p.y);
    return pairs;
}

// Rings read back as nested lists, for comparing whole results.
inline std::vector<std::vector<std::pair<int, int>>> RingsOf(const CPtrArray& records)
{
    std::vector<std::vector<std::pair<int, int>>> rings;
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        const PolygonRecord& record = *static_cast<const PolygonRecord*>(records[i]);
        std::vector<std::pair<int, int>> ring;
        for (LONG k = 0; k < record.pointCount; ++k)
            ring.emplace_back(record.points[k].x, record.points[k].y);
        rings.push_back(ring);
    }
    return rings;
}

inline Points Square(int left, int top, int size)
{
    return {{left, top}, {left + size, top}, {left + size, top + size}, {left, top + size}, {left, top}};
}

// The shoelace area of the closed list, without sign.
inline double Area(const Points& points)
{
    double twice = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        twice += static_cast<double>(points[i].x) * points[i + 1].y - static_cast<double>(points[i + 1].x) * points[i].y;
    if (!points.empty())
        twice += static_cast<double>(points.back().x) * points[0].y - static_cast<double>(points[0].x) * points.back().y;
    return std::fabs(twice) / 2;
}

inline double Length(const Points& points)
{
    double length = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        length += std::hypot(double(points[i + 1].x) - points[i].x, double(points[i + 1].y) - points[i].y);
    return length;
}

// Whether two edges of the closed list cross at a point inside both (touching at a shared point
// does not count).
inline bool CrossesItself(const Points& points)
{
    const size_t n = points.size();
    auto properCross = [](POINT p, POINT q, POINT r, POINT s) {
        const double d1x = double(q.x) - p.x, d1y = double(q.y) - p.y, d2x = double(s.x) - r.x, d2y = double(s.y) - r.y;
        const double den = d1x * d2y - d1y * d2x;
        if (den == 0)
            return false;
        const double t = ((double(r.x) - p.x) * d2y - (double(r.y) - p.y) * d2x) / den;
        const double u = ((double(r.x) - p.x) * d1y - (double(r.y) - p.y) * d1x) / den;
        return t > 1e-9 && t < 1 - 1e-9 && u > 1e-9 && u < 1 - 1e-9;
    };
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j + 1 < n; ++j)
            if (properCross(points[i], points[i + 1], points[j], points[j + 1]))
                return true;
    return false;
}

// A convex ring: points on an ellipse at sorted random angles, clockwise or not on the page.
inline Points RandomConvex(std::mt19937& random, int cx, int cy, int rx, int ry, bool reversed)
{
    std::uniform_real_distribution<double> angle(0, 2 * M_PI);
    std::vector<double> angles(3 + random() % 40);
    for (double& a : angles)
        a = angle(random);
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    Points ring;
    for (double a : angles)
        ring.push_back({cx + static_cast<LONG>(rx * std::cos(a)), cy + static_cast<LONG>(ry * std::sin(a))});
    if (reversed)
        std::reverse(ring.begin(), ring.end());
    ring.push_back(ring.front());
    return ring;
}

// A ring around a centre at random radii, one point in each of its equal angular sectors (so
// that no two neighbours are half a turn apart): simple, but not convex.
inline Points RandomStar(std::mt19937& random, int cx, int cy, int radius, bool reversed)
{
    std::uniform_real_distribution<double> jitter(0, 1), scale(0.3, 1.0);
    const int count = 5 + random() % 40;
    Points ring;
    for (int k = 0; k < count; ++k) {
        const double a = 2 * M_PI * (k + jitter(random)) / count;
        const double r = radius * scale(random);
        ring.push_back({cx + static_cast<LONG>(r * std::cos(a)), cy + static_cast<LONG>(r * std::sin(a))});
    }
    if (reversed)
        std::reverse(ring.begin(), ring.end());
    ring.push_back(ring.front());
    return ring;
}

// Whether (x, y) lies inside the closed list by the alternate (even-odd) rule.
inline bool Inside(const Points& ring, double x, double y)
{
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const double xi = ring[i].x, yi = ring[i].y, xj = ring[j].x, yj = ring[j].y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

// A closed ring of random points in a square: it crosses itself many times.
inline Points RandomTangle(std::mt19937& random, int count, int size)
{
    std::uniform_int_distribution<int> coordinate(0, size);
    Points ring;
    for (int i = 0; i < count; ++i)
        ring.push_back({coordinate(random), coordinate(random)});
    ring.push_back(ring.front());
    return ring;
}

}  // namespace polygon_test
