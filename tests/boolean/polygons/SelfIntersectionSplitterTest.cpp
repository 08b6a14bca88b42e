#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "boolean/polygons/PolySpan.h"
#include "boolean/polygons/PolygonSpans.h"
#include "boolean/polygons/SelfIntersectionSplitter.h"
#include "tests/boolean/polygons/PolygonTestSupport.h"

namespace self_intersection_splitter_tests {

using namespace polygon_test;

namespace {

using Ring = std::vector<std::pair<int, int>>;

// Records as the curves hand them over: points only, no bounds, no spans.
void AddPlain(CPtrArray& array, const Points& points)
{
    PolygonRecord* record = new PolygonRecord;
    record->pointCount = static_cast<LONG>(points.size());
    record->points = new POINT[points.size() ? points.size() : 1];
    std::copy(points.begin(), points.end(), record->points);
    array.Add(record);
}

std::vector<Ring> SplitRings(const std::vector<Points>& lists)
{
    OwnedRecords records;
    for (const Points& p : lists)
        AddPlain(records.array, p);
    CSelfIntersectionSplitter splitter;
    splitter.Split(records.array);
    return RingsOf(records.array);
}

const Points kBowTie = {{0, 0}, {200, 200}, {200, 0}, {0, 200}, {0, 0}};

TEST(SelfIntersectionSplitter, TheBowTieBecomesBothLobesMeetingAtTheCrossing)
{
    OwnedRecords records;
    AddPlain(records.array, kBowTie);
    CSelfIntersectionSplitter splitter;
    splitter.Split(records.array);
    ASSERT_EQ(records.Size(), 1);
    EXPECT_EQ(RingsOf(records.array)[0], (Ring{{100, 100}, {0, 200}, {0, 0}, {100, 100}, {200, 0}, {200, 200}, {100, 100}}));
    const PolygonRecord& outline = records[0];
    EXPECT_EQ(outline.firstBuffer, nullptr);
    EXPECT_EQ(outline.secondBuffer, nullptr);
    ASSERT_EQ(GetSpanCount(outline), 1);
    EXPECT_EQ(GetSpans(outline)[0].first, 0);
    EXPECT_EQ(GetSpans(outline)[0].last, 6);
}

TEST(SelfIntersectionSplitter, ListsWithoutAProperCrossingStayAsTheyAre)
{
    const struct {
        const char* name;
        Points points;
    } cases[] = {
        {"square", Square(0, 0, 100)},
        // A figure eight whose branches meet at the point (100, 100) itself.
        {"touching eight", {{0, 0}, {100, 100}, {200, 0}, {200, 200}, {100, 100}, {0, 200}, {0, 0}}},
        {"repeated points", {{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}}},
        {"zero-length edges", {{0, 0}, {100, 0}, {100, 0}, {100, 100}, {100, 100}, {0, 100}, {0, 0}}},
        {"collinear overlaps", {{0, 0}, {300, 0}, {100, 0}, {200, 0}, {50, 0}, {0, 0}}},
        {"folded back on itself", {{0, 0}, {100, 0}, {100, 100}, {100, 0}, {0, 0}}},
        {"too short", {{0, 0}, {10, 10}}},
        {"no points", {}},
    };
    for (const auto& c : cases) {
        OwnedRecords records;
        AddPlain(records.array, c.points);
        void* before = records.array[0];
        CSelfIntersectionSplitter splitter;
        splitter.Split(records.array);
        ASSERT_EQ(records.Size(), 1) << c.name;
        EXPECT_EQ(records.array[0], before) << c.name;
        EXPECT_EQ(RingsOf(records.array)[0], Pairs(c.points)) << c.name;
    }
}

TEST(SelfIntersectionSplitter, RecordsKeepTheirPlacesAndTracedOnesTakeThePlaceOfTheirSource)
{
    OwnedRecords records;
    AddPlain(records.array, Square(0, 0, 10));
    AddPlain(records.array, kBowTie);
    AddPlain(records.array, Square(500, 500, 10));
    void* first = records.array[0];
    void* last = records.array[2];
    CSelfIntersectionSplitter splitter;
    splitter.Split(records.array);
    ASSERT_EQ(records.Size(), 3);
    EXPECT_EQ(records.array[0], first);
    EXPECT_EQ(records.array[2], last);
    EXPECT_EQ(records[1].pointCount, 7);

    // The same splitter serves a second call.
    splitter.Split(records.array);
    EXPECT_EQ(records.Size(), 3);
}

TEST(SelfIntersectionSplitter, ACrossingPointIsTruncatedTowardTheFirstSegmentsStart)
{
    // (0,0)-(3,1) and (0,1)-(3,0) cross half way, at (1.5, 0.5).
    const std::vector<Ring> rings = SplitRings({{{0, 0}, {3, 1}, {0, 1}, {3, 0}, {0, 0}}});
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0].front(), std::make_pair(1, 0));
    EXPECT_EQ(rings[0].back(), std::make_pair(1, 0));
}

// Checks a re-traced list: closed outlines that never cross themselves and that together run
// the whole length of the source (each crossing point is rounded to whole units, so each of its
// four uses may lengthen or shorten the outline by up to two units).
void ExpectRetraced(const Points& source, const CPtrArray& result, const std::string& name)
{
    double length = 0;
    for (INT_PTR i = 0; i < result.GetSize(); ++i) {
        const Points outline = PointsOf(*static_cast<const PolygonRecord*>(result[i]));
        ASSERT_GE(outline.size(), 2u) << name;
        EXPECT_EQ(Pairs({outline.front()}), Pairs({outline.back()})) << name;
        EXPECT_FALSE(CrossesItself(outline)) << name << " outline " << i;
        length += Length(outline);
    }
    EXPECT_NEAR(length, Length(source), 8.0 * source.size() * source.size() / 2 + 1) << name;
}

TEST(SelfIntersectionSplitter, StarsAndCurlsAreRetracedWhole)
{
    Points star;
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 4 * M_PI / 5;
        star.push_back({static_cast<LONG>(1000 + 1000 * std::cos(a)), static_cast<LONG>(1000 + 1000 * std::sin(a))});
    }
    star.push_back(star.front());
    // A ring with a small loop on its top edge and another on its bottom edge: the walk that
    // closes at the first loop must not leave the second one behind.
    const Points curls = {{0, 0},      {500, 0},    {450, -100}, {350, -100}, {400, 50},  {1000, 50},
                                 {1000, 1000}, {500, 1000}, {550, 1100}, {650, 1100}, {600, 950}, {0, 950},  {0, 0}};
    const struct {
        const char* name;
        Points points;
        size_t outlines;
    } cases[] = {{"star", star, 3}, {"curls", curls, 2}};
    for (const auto& c : cases) {
        OwnedRecords records;
        AddPlain(records.array, c.points);
        CSelfIntersectionSplitter splitter;
        splitter.Split(records.array);
        EXPECT_EQ(static_cast<size_t>(records.Size()), c.outlines) << c.name;
        ExpectRetraced(c.points, records.array, c.name);
    }
}

// Rings of random points cross themselves many times, segments are crossed more than once and
// crossings sit on neighbouring segments; every one is re-traced whole.
TEST(SelfIntersectionSplitter, RandomTanglesAreRetracedWithoutCrossings)
{
    std::mt19937 random(120);
    for (int round = 0; round < 300; ++round) {
        const Points tangle = RandomTangle(random, 4 + round % 40, 100000);
        OwnedRecords records;
        AddPlain(records.array, tangle);
        CSelfIntersectionSplitter splitter;
        splitter.Split(records.array);
        ExpectRetraced(tangle, records.array, "round " + std::to_string(round));
    }
}

// Dense rings of a hundred points and more, where crossings crowd so close that several of them
// round to one point or lie a unit from another segment: still re-traced without crossings.
TEST(SelfIntersectionSplitter, DenseTanglesAreRetracedWithoutCrossings)
{
    std::mt19937 random(2812);
    for (int round = 0; round < 16; ++round) {
        const Points tangle = RandomTangle(random, 60 + 5 * round, 100000);
        OwnedRecords records;
        AddPlain(records.array, tangle);
        CSelfIntersectionSplitter splitter;
        splitter.Split(records.array);
        ExpectRetraced(tangle, records.array, "round " + std::to_string(round));
    }
}

// Long rings, whose crossing search steps over the runs of segments far from the segment it
// follows: finely sampled stars of five and seven points, the second drawn with a wobble, still
// give every outline, each re-traced whole.
TEST(SelfIntersectionSplitter, LongRingsFindEveryCrossing)
{
    auto sampledStar = [](int corners, int step, int perEdge, double wobble) {
        Points star;
        for (int k = 0; k < corners; ++k) {
            const double a0 = -M_PI / 2 + k * step * 2 * M_PI / corners, a1 = a0 + step * 2 * M_PI / corners;
            for (int i = 0; i < perEdge; ++i) {
                const double t = static_cast<double>(i) / perEdge;
                star.push_back({static_cast<LONG>(50000 + 40000 * ((1 - t) * std::cos(a0) + t * std::cos(a1)) +
                                                  wobble * std::sin(i * 0.7)),
                                static_cast<LONG>(50000 + 40000 * ((1 - t) * std::sin(a0) + t * std::sin(a1)) +
                                                  wobble * std::cos(i * 0.9))});
            }
        }
        star.push_back(star.front());
        return star;
    };
    const struct {
        const char* name;
        Points points;
        INT_PTR outlines;
    } cases[] = {{"five points", sampledStar(5, 2, 300, 0), 3}, {"seven points", sampledStar(7, 3, 714, 30), 3}};
    for (const auto& c : cases) {
        OwnedRecords records;
        AddPlain(records.array, c.points);
        CSelfIntersectionSplitter splitter;
        splitter.Split(records.array);
        EXPECT_EQ(records.Size(), c.outlines) << c.name;
        ExpectRetraced(c.points, records.array, c.name);
    }
}

// On a grid of a few units everything is degenerate at once: repeated points, collinear
// overlaps, crossings at vertices and rounded crossing points. The splitter ends and hands back
// closed outlines.
TEST(SelfIntersectionSplitter, DegenerateTanglesEnd)
{
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        const Points tangle = RandomTangle(random, 3 + round % 30, 1 + round % 5);
        OwnedRecords records;
        AddPlain(records.array, tangle);
        CSelfIntersectionSplitter splitter;
        splitter.Split(records.array);
        for (INT_PTR i = 0; i < records.Size(); ++i) {
            const Points outline = PointsOf(records[i]);
            ASSERT_FALSE(outline.empty()) << round;
            EXPECT_EQ(Pairs({outline.front()}), Pairs({outline.back()})) << round;
        }
    }
}

}  // namespace

namespace {

// The second entry leaves its input alone: copies of lists without crossings, and the first loop
// of a crossing list, closed where it began.
TEST(SelfIntersectionSplitter, LoopModeCopiesOrTracesIntoASeparateArray)
{
    OwnedRecords input, out;
    AddPlain(input.array, Square(0, 0, 10));
    AddPlain(input.array, kBowTie);
    const std::vector<Ring> before = RingsOf(input.array);
    CSelfIntersectionSplitter splitter;
    splitter.SplitInto(out.array, input.array, 0);
    EXPECT_EQ(RingsOf(input.array), before);
    ASSERT_EQ(out.Size(), 2);
    EXPECT_NE(out.array[0], input.array[0]);
    EXPECT_EQ(RingsOf(out.array)[0], before[0]);
    EXPECT_EQ(RingsOf(out.array)[1], (Ring{{100, 100}, {0, 200}, {0, 0}, {100, 100}}));
}

}  // namespace

}  // namespace self_intersection_splitter_tests
