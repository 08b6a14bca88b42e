// The union of two crossing outlines of 10,000 vertices each and the re-tracing of a 5,000-point
// ring that crosses itself, each beside a plain pass over the same points (their length).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "boolean/polygons/PolygonUnion.h"
#include "boolean/polygons/SelfIntersectionSplitter.h"
#include "model/PolygonRecord.h"
#include "model/TelvaObj.h"

namespace {

constexpr int kUnionVertices = 10000;
constexpr int kSplitPoints = 5000;
// An odd count gives one middle value: the 7 sorted times are read at index 3, with three on
// either side.
constexpr int kRuns = 7;

// A wavy circle: its waves make two such outlines cross each other many times.
std::vector<POINT> WavyRing(int count, double cx, double cy, double radius, int waves, double phase)
{
    std::vector<POINT> ring;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * M_PI * i / count;
        // The radius swings 5 percent either way, so 30,000 ranges from 28,500 to 31,500. The
        // phase shifts the waves along the outline, so two rings with the same number of waves
        // need not run in step.
        const double r = radius * (1 + 0.05 * std::sin(waves * a + phase));
        ring.push_back({static_cast<LONG>(cx + r * std::cos(a)), static_cast<LONG>(cy + r * std::sin(a))});
    }
    // Repeating the first point closes the ring, so 10,000 vertices become 10,001 points. The
    // count must be at least 1, since front() needs a point.
    ring.push_back(ring.front());
    return ring;
}

// A seven-pointed star drawn in one stroke, sampled finely: 21 crossings.
std::vector<POINT> StarRing(int count)
{
    std::vector<POINT> corners;
    for (int k = 0; k < 7; ++k) {
        // Successive corners lie three sevenths of a turn apart, so the stroke skips two corners
        // each time and its edges cross; seven steps make three full turns and end at the start.
        const double a = -M_PI / 2 + k * 6 * M_PI / 7;
        corners.push_back({static_cast<LONG>(50000 + 40000 * std::cos(a)), static_cast<LONG>(50000 + 40000 * std::sin(a))});
    }
    std::vector<POINT> ring;
    // The division drops the remainder: 5,000 / 7 gives 714 points an edge, so the closed ring has
    // 7 * 714 + 1 = 4,999 points.
    const int perEdge = count / 7;
    for (int k = 0; k < 7; ++k) {
        const POINT a = corners[k], b = corners[(k + 1) % 7];
        for (int i = 0; i < perEdge; ++i) {
            // t stops short of 1 (713 / 714 at most), which leaves the end corner to the next
            // edge. The added waves move a sample by up to 30 units on either axis, so an edge is
            // not a perfectly straight run.
            const double t = static_cast<double>(i) / perEdge;
            ring.push_back({static_cast<LONG>(a.x + (b.x - a.x) * t + 30 * std::sin(i * 0.7)),
                            static_cast<LONG>(a.y + (b.y - a.y) * t + 30 * std::cos(i * 0.9))});
        }
    }
    ring.push_back(ring.front());
    return ring;
}

// Copies the points into a new record that the caller must release; here that is done by passing
// the array that holds it to CTelvaObj::DeletePolygons.
PolygonRecord* Record(const std::vector<POINT>& points)
{
    PolygonRecord* record = new PolygonRecord;
    record->pointCount = static_cast<LONG>(points.size());
    record->points = new POINT[points.size()];
    std::copy(points.begin(), points.end(), record->points);
    return record;
}

// Needs a closed ring to count the last edge. Coordinates become double before the subtraction, so
// a difference can't overflow LONG; fewer than two points give 0.
double PlainLength(const std::vector<POINT>& points)
{
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += std::hypot(double(points[i].x) - points[i - 1].x, double(points[i].y) - points[i - 1].y);
    return length;
}

// The median of the runs, in milliseconds.
double Time(const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[kRuns / 2];
}

}  // namespace

int main()
{
    const std::vector<POINT> a = WavyRing(kUnionVertices, 50000, 50000, 30000, 40, 0.0);
    const std::vector<POINT> b = WavyRing(kUnionVertices, 52000, 51000, 30000, 40, 1.0);
    CPtrArray inputs;
    inputs.Add(Record(a));
    inputs.Add(Record(b));
    INT_PTR rings = 0;
    LONG unionPoints = 0;
    // Both input records serve all the runs, while the output array is made and emptied within
    // each one, so its release is part of the time.
    const double unionMs = Time([&] {
        CPtrArray out;
        CPolygonUnion polygonUnion;
        polygonUnion.CombinePair(out, *static_cast<PolygonRecord*>(inputs[0]), *static_cast<PolygonRecord*>(inputs[1]),
                                 CPolygonUnion::kUnion);
        rings = out.GetSize();
        unionPoints = rings ? static_cast<PolygonRecord*>(out[0])->pointCount : 0;
        CTelvaObj::DeletePolygons(out);
    });
    // The lengths are summed here and decide the exit code, so the compiler can't drop the plain
    // passes as unused work.
    double sink = 0;
    const double unionPlainMs = Time([&] { sink += PlainLength(a) + PlainLength(b); });
    std::printf("union of two %d-vertex outlines: %.3f ms (%ld rings, %ld points)   plain pass %.3f ms   ratio %.1f\n",
                kUnionVertices, unionMs, static_cast<long>(rings), static_cast<long>(unionPoints), unionPlainMs,
                unionMs / unionPlainMs);
    CTelvaObj::DeletePolygons(inputs);

    const std::vector<POINT> star = StarRing(kSplitPoints);
    INT_PTR outlines = 0;
    const double splitMs = Time([&] {
        CPtrArray polygons;
        // Split works on the array it is given, so each run starts from a fresh copy of the star;
        // making and deleting that copy is timed too.
        polygons.Add(Record(star));
        CSelfIntersectionSplitter splitter;
        splitter.Split(polygons);
        outlines = polygons.GetSize();
        CTelvaObj::DeletePolygons(polygons);
    });
    const double splitPlainMs = Time([&] { sink += PlainLength(star); });
    std::printf("splitting a %zu-point self-crossing ring: %.3f ms (%ld outlines)   plain pass %.3f ms   ratio %.1f\n",
                star.size(), splitMs, static_cast<long>(outlines), splitPlainMs, splitMs / splitPlainMs);
    return sink > 0 ? 0 : 1;
}
