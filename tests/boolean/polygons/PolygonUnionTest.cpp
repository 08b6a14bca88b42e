/*
 * Runs CPolygonUnion on hand-made and random outlines and judges the rings it returns. Pair tests
 * go through Combine, which builds fresh records from point lists and keeps the return flag with
 * the output rings. Fixed shapes are compared ring by ring, while random ones are judged by area
 * sums or by sampling points on a grid. A middle group pins how the points of a record are cut
 * into spans and how a copy is made. The list tests go through Merge, which checks the promises
 * that hold for each merge and then returns the rings for comparison.
 */
#include <gtest/gtest.h>

#include <random>

#include "boolean/polygons/PolySpan.h"
#include "boolean/polygons/PolygonSpans.h"
#include "boolean/polygons/PolygonUnion.h"
#include "tests/boolean/polygons/PolygonTestSupport.h"

namespace polygon_union_tests {

using namespace polygon_test;

namespace {

using Rings = std::vector<std::vector<std::pair<int, int>>>;

// Square A of 100 at the origin and square B of 100 at (50, 50), both clockwise on the page.
const Points kSquareA = Square(0, 0, 100);
const Points kSquareB = Square(50, 50, 100);

struct Combined {
    BOOL crossed = FALSE;
    OwnedRecords out;
};

// The inputs and the CPolygonUnion live for this call only, so no state passes from one mode to
// the next. Argument order matters: the difference mode keeps the part of b that lies outside a.
void Combine(Combined& result, const Points& a, const Points& b, int mode)
{
    OwnedRecords inputs;
    inputs.Add(a);
    inputs.Add(b);
    CPolygonUnion polygonUnion;
    result.crossed = polygonUnion.CombinePair(result.out.array, inputs[0], inputs[1], mode);
}

// The sum is the area of the combined figure as long as the rings are separate pieces, as with the
// spike and the convex pairs. The star test, whose unions may hold holes, samples points instead.
double TotalArea(const OwnedRecords& records)
{
    double area = 0;
    for (INT_PTR i = 0; i < records.Size(); ++i)
        area += Area(PointsOf(records[i]));
    return area;
}

TEST(PolygonUnionCombine, TwoCrossingSquaresGiveTheWalkedOutlineOfEachMode)
{
    // Rings must match point for point, including where they start and which way they run. Each
    // starts and ends at the crossing (100, 50). The union and difference rings run clockwise on
    // the page like the squares, the intersection ring the other way round. Their areas are 2,500
    // for the intersection, 17,500 for the union and 7,500 for the difference.
    const struct {
        int mode;
        Rings rings;
    } cases[] = {
        {CPolygonUnion::kIntersection, {{{100, 50}, {50, 50}, {50, 100}, {100, 100}, {100, 50}}}},
        {CPolygonUnion::kUnion,
         {{{100, 50}, {150, 50}, {150, 150}, {50, 150}, {50, 100}, {0, 100}, {0, 0}, {100, 0}, {100, 50}}}},
        {CPolygonUnion::kDifference, {{{100, 50}, {150, 50}, {150, 150}, {50, 150}, {50, 100}, {100, 100}, {100, 50}}}},
    };
    for (const auto& c : cases) {
        Combined result;
        Combine(result, kSquareA, kSquareB, c.mode);
        EXPECT_TRUE(result.crossed) << c.mode;
        EXPECT_EQ(RingsOf(result.out.array), c.rings) << c.mode;
        // CombinePair leaves its output records without spans, unlike the records from
        // MergeOverlapping, for which Merge expects a span count above 0.
        for (INT_PTR i = 0; i < result.out.Size(); ++i) {
            EXPECT_EQ(result.out[i].firstBuffer, nullptr);
            EXPECT_EQ(GetSpanCount(result.out[i]), 0);
        }
    }
}

// A thin spike crosses the top edge of a large square twice, 13 units apart: the second crossing
// lies within 1 % of what is left of the edge after the first.
TEST(PolygonUnionCombine, TwoCrossingsCloseTogetherOnOneEdgeAreBothFound)
{
    const Points square = Square(0, 0, 10000);
    const Points spike = {{5000, 5000}, {5040, -1000}, {5080, 5000}, {5000, 5000}};
    // The spike's sides meet y = 0 at x = 5033.33 and 5046.67, so the tip above the square is a
    // triangle about 13.34 wide and 1,000 high, or 6,670 in area. The tolerance of 1,500 is well
    // below that, so a result that loses the tip fails.
    const double outside = 0.5 * (5046.67 - 5033.33) * 1000;
    Combined either, both;
    Combine(either, square, spike, CPolygonUnion::kUnion);
    Combine(both, square, spike, CPolygonUnion::kIntersection);
    ASSERT_EQ(either.out.Size(), 1);
    ASSERT_EQ(both.out.Size(), 1);
    // Each cut point is rounded by up to a unit, which turns the spike's 6,000-unit edges.
    EXPECT_NEAR(TotalArea(either.out), Area(square) + outside, 1500);
    EXPECT_NEAR(TotalArea(both.out), Area(spike) - outside, 1500);
}

TEST(PolygonUnionCombine, OutlinesThatDoNotCrossGiveNothing)
{
    // FALSE with no output means that no edges cross, not that the figures are disjoint: the
    // nested pair gives nothing although one square covers the other. In the open case, an edge
    // from (0, 100) to (0, 0) would be crossed at (0, 40) and (0, 60).
    const struct {
        const char* name;
        Points a, b;
    } cases[] = {
        {"nested", Square(0, 0, 300), Square(100, 100, 50)},
        {"apart", Square(0, 0, 100), Square(500, 500, 100)},
        // Without a closing point the edge from (0, 100) back to (0, 0) is not an edge.
        {"open", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{-50, 40}, {50, 40}, {50, 60}, {-50, 60}}},
    };
    for (const auto& c : cases) {
        Combined result;
        Combine(result, c.a, c.b, CPolygonUnion::kUnion);
        EXPECT_FALSE(result.crossed) << c.name;
        EXPECT_EQ(result.out.Size(), 0) << c.name;
    }
}

TEST(PolygonUnionCombine, AnUnknownModeOrAnEmptyPolygonChangesNothing)
{
    Combined unknown;
    // These two squares do cross in the three known modes, so FALSE here comes from the mode
    // alone.
    Combine(unknown, kSquareA, kSquareB, 3);
    EXPECT_FALSE(unknown.crossed);
    EXPECT_EQ(unknown.out.Size(), 0);

    Combined empty;
    Combine(empty, {}, kSquareB, CPolygonUnion::kUnion);
    EXPECT_FALSE(empty.crossed);
    EXPECT_EQ(empty.out.Size(), 0);
}

TEST(PolygonUnionCombine, TheInputsAreOnlyRead)
{
    OwnedRecords inputs;
    inputs.Add(kSquareA);
    inputs.Add(kSquareB);
    CPolygonUnion polygonUnion;
    OwnedRecords out;
    // Both calls use the same object and the same output array. Two crossing squares give one ring
    // per mode, so the final size of 2 shows that the second call adds to the array instead of
    // replacing its contents.
    polygonUnion.CombinePair(out.array, inputs[0], inputs[1], CPolygonUnion::kUnion);
    polygonUnion.CombinePair(out.array, inputs[0], inputs[1], CPolygonUnion::kIntersection);
    EXPECT_EQ(PointsOf(inputs[0]).size(), 5u);
    EXPECT_EQ(RingsOf(inputs.array)[1], (std::vector<std::pair<int, int>>{{50, 50}, {150, 50}, {150, 150}, {50, 150}, {50, 50}}));
    EXPECT_EQ(out.Size(), 2);
}

// Random convex polygons of about 10,000 twips that cross: the areas of the three modes agree to
// within 0.1 % of the two areas (the cut points are truncated to whole twips), and no result
// ring crosses itself.
TEST(PolygonUnionCombine, AreasOfTheModesAgreeOnRandomConvexPolygons)
{
    std::mt19937 random(27);
    int crossedPairs = 0;
    for (int round = 0; round < 200; ++round) {
        const Points a = RandomConvex(random, 20000, 20000, 6000 + random() % 6000, 6000 + random() % 6000, random() % 2);
        // Adding 20000 before subtracting 6000 keeps the unsigned sum between 14000 and 25999, so
        // the second centre is never far from the first.
        const Points b = RandomConvex(random, 20000 + random() % 12000 - 6000, 20000 + random() % 12000 - 6000,
                                      6000 + random() % 6000, 6000 + random() % 6000, random() % 2);
        Combined both, either, outside;
        Combine(both, a, b, CPolygonUnion::kIntersection);
        Combine(either, a, b, CPolygonUnion::kUnion);
        Combine(outside, a, b, CPolygonUnion::kDifference);
        ASSERT_EQ(both.crossed, either.crossed);
        // A pair without a crossing produces no rings, so the area equations below would not hold
        // for it. Whether the outlines cross does not depend on the mode, hence the check that
        // both flags agree.
        if (!both.crossed)
            continue;
        ++crossedPairs;
        const double areaA = Area(a), areaB = Area(b), tolerance = 1e-3 * (areaA + areaB);
        // The union is the sum of both areas less the shared part, which would otherwise count
        // twice: for the two squares at the top, 10,000 + 10,000 - 2,500 = 17,500.
        EXPECT_NEAR(TotalArea(either.out), areaA + areaB - TotalArea(both.out), tolerance) << round;
        EXPECT_NEAR(TotalArea(outside.out), areaB - TotalArea(both.out), tolerance) << round;
        // Two overlapping convex polygons share a convex region, and their union is star-shaped
        // around any shared point, so it has no hole: one ring each. The difference can fall into
        // several pieces, so its ring count is left open.
        EXPECT_EQ(either.out.Size(), 1) << round;
        EXPECT_EQ(both.out.Size(), 1) << round;
        for (const OwnedRecords* records : {&both.out, &either.out, &outside.out})
            for (INT_PTR i = 0; i < records->Size(); ++i)
                EXPECT_FALSE(CrossesItself(PointsOf((*records)[i]))) << round;
    }
    // Without this floor the test would also pass if every pair were skipped as not crossing.
    EXPECT_GT(crossedPairs, 100);
}

// Random star-shaped polygons: unions may hold holes and intersections fall apart into pieces.
// Sampled on a grid, the result rings (taken together by the alternate rule) hold the same points
// as the set of the mode, but for samples within rounding of an edge (at most 0.5 %).
TEST(PolygonUnionCombine, ResultsHoldThePointsOfTheModeOnRandomStars)
{
    std::mt19937 random(1110);
    constexpr int kGrid = 120;
    int crossedPairs = 0;
    for (int round = 0; round < 60; ++round) {
        const Points a = RandomStar(random, 20000, 20000, 10000, random() % 2);
        const Points b = RandomStar(random, 20000 + random() % 8000 - 4000, 20000 + random() % 8000 - 4000, 10000,
                                    random() % 2);
        for (int mode : {CPolygonUnion::kIntersection, CPolygonUnion::kUnion, CPolygonUnion::kDifference}) {
            Combined result;
            Combine(result, a, b, mode);
            if (!result.crossed)
                continue;
            // Counts runs of a mode rather than pairs, so 60 rounds can reach 180, and the floor
            // of 90 at the end is half of that.
            ++crossedPairs;
            int mismatches = 0;
            for (int gy = 0; gy < kGrid; ++gy) {
                for (int gx = 0; gx < kGrid; ++gx) {
                    // The grid step is 28000 / 120 = 233.33, so with the added 0.5 a sample never
                    // has a whole coordinate and cannot fall on a vertex or on a horizontal or
                    // vertical edge.
                    const double x = 6000 + gx * 28000.0 / kGrid + 0.5, y = 6000 + gy * 28000.0 / kGrid + 0.5;
                    const bool inA = Inside(a, x, y), inB = Inside(b, x, y);
                    const bool wanted = mode == CPolygonUnion::kIntersection ? inA && inB
                                        : mode == CPolygonUnion::kUnion      ? inA || inB
                                                                             : inB && !inA;
                    // Each ring that contains the sample flips the result. A point in a hole lies
                    // in the outer ring and in the hole's ring, flips twice and ends up outside.
                    bool got = false;
                    for (INT_PTR i = 0; i < result.out.Size(); ++i)
                        got ^= Inside(PointsOf(result.out[i]), x, y);
                    mismatches += wanted != got;
                }
            }
            // The limit is 120 * 120 / 200 = 72 samples.
            EXPECT_LE(mismatches, kGrid * kGrid / 200) << "round " << round << " mode " << mode;
            for (INT_PTR i = 0; i < result.out.Size(); ++i)
                EXPECT_FALSE(CrossesItself(PointsOf(result.out[i]))) << round;
        }
    }
    EXPECT_GT(crossedPairs, 90);
}

// ---- Spans and bounds --------------------------------------------------------------------------

TEST(PolygonUnionSpans, RunsOfAboutTheSquareRootOfThePointCount)
{
    // The rows pin the steps at 8 and 16 points. Runs have equal length, rounded down, and the
    // last takes the remainder: 17 points in 4 runs give 4, 4, 4 and 5. Neighbouring runs share no
    // point, so the edge that joins them lies in neither.
    const struct {
        int points;
        std::vector<std::pair<int, int>> spans;
    } cases[] = {
        {7, {{0, 6}}},
        {8, {{0, 3}, {4, 7}}},
        {15, {{0, 6}, {7, 14}}},
        {16, {{0, 3}, {4, 7}, {8, 11}, {12, 15}}},
        {17, {{0, 3}, {4, 7}, {8, 11}, {12, 16}}},
        {101, {{0, 9}, {10, 19}, {20, 29}, {30, 39}, {40, 49}, {50, 59}, {60, 69}, {70, 79}, {80, 89}, {90, 100}}},
    };
    for (const auto& c : cases) {
        Points points;
        for (int i = 0; i < c.points; ++i)
            points.push_back({i, i % 2 ? 10 : 0});
        std::unique_ptr<PolygonRecord> record(MakeRecord(points));
        std::vector<std::pair<int, int>> spans;
        for (int s = 0; s < GetSpanCount(*record); ++s)
            spans.emplace_back(GetSpans(*record)[s].first, GetSpans(*record)[s].last);
        EXPECT_EQ(spans, c.spans) << c.points;
        // CPtrArray holds bare pointers and does not free them, so the record is released from its
        // unique_ptr and handed to DeletePolygons for disposal.
        CPtrArray one;
        one.Add(record.release());
        CTelvaObj::DeletePolygons(one);
    }
}

TEST(PolygonUnionSpans, SpanBoundsAndTheEmptyFlag)
{
    // The first run lies on one horizontal line; the second does not.
    const Points points = {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {30, 40}, {20, 50}, {10, 40}, {0, 0}};
    OwnedRecords records;
    records.Add(points);
    const CPolySpan* spans = GetSpans(records[0]);
    ASSERT_EQ(GetSpanCount(records[0]), 2);
    // The bounds cover the points of the run alone: the next point, (30, 40), would have made them
    // 40 high.
    EXPECT_EQ(spans[0].bounds, CRect(0, 0, 30, 0));
    // The flag speaks of the rectangle, which is 30 wide and 0 high. The run still holds four
    // points.
    EXPECT_TRUE(spans[0].empty);
    EXPECT_EQ(spans[1].bounds, CRect(0, 0, 30, 50));
    EXPECT_FALSE(spans[1].empty);
    EXPECT_EQ(CRect(records[0].bounds), CRect(0, 0, 30, 50));
}

TEST(PolygonUnionSpans, ACopyHasItsOwnBuffersAndNoOptionalOnes)
{
    OwnedRecords records;
    records.Add(Square(0, 0, 100));
    PolygonRecord& source = *static_cast<PolygonRecord*>(records.array[0]);
    // Gives the source an optional buffer, so that the null in the copy shows it was left out and
    // not merely absent from the start.
    source.firstBuffer = new BYTE[4];
    std::unique_ptr<PolygonRecord> copy(CPolygonUnion::CopyPolygon(source));
    EXPECT_NE(copy->points, source.points);
    EXPECT_EQ(Pairs(PointsOf(*copy)), Pairs(PointsOf(source)));
    EXPECT_EQ(copy->firstBuffer, nullptr);
    ASSERT_EQ(GetSpanCount(*copy), 1);
    EXPECT_NE(GetSpans(*copy), GetSpans(source));
    EXPECT_EQ(GetSpans(*copy)[0].last, 4);
    CPtrArray one;
    one.Add(copy.release());
    CTelvaObj::DeletePolygons(one);
}

// ---- The list operation ------------------------------------------------------------------------

TEST(PolygonUnionList, HasOverlapLooksAtBoundingRectanglesOnly)
{
    // Bounds that share just an edge do not count. In the last row the first square meets neither
    // of the others, so the pair is found only by comparing the second with the third. TRUE does
    // not promise a merge, since nested squares have no crossing edges.
    const struct {
        const char* name;
        std::vector<Points> polygons;
        BOOL overlap;
    } cases[] = {
        {"none", {}, FALSE},
        {"one", {Square(0, 0, 100)}, FALSE},
        {"edges touch", {Square(0, 0, 100), Square(100, 0, 100)}, FALSE},
        {"nested", {Square(500, 500, 10), Square(0, 0, 100), Square(20, 20, 10)}, TRUE},
    };
    for (const auto& c : cases) {
        OwnedRecords records;
        for (const Points& p : c.polygons)
            records.Add(p);
        CPolygonUnion polygonUnion;
        EXPECT_EQ(polygonUnion.HasOverlap(records.array), c.overlap) << c.name;
    }
}

// Merges the list and checks what must hold for any input: the source records keep their points,
// and the output holds records of its own, complete with spans.
Rings Merge(const std::vector<Points>& polygons)
{
    OwnedRecords records, out;
    for (const Points& p : polygons)
        records.Add(p);
    const Rings before = RingsOf(records.array);
    CPolygonUnion polygonUnion;
    // The expected result is 1 even for an empty list or one where nothing merges, so it does not
    // tell whether polygons were joined.
    EXPECT_EQ(polygonUnion.MergeOverlapping(out.array, records.array), 1);
    EXPECT_EQ(RingsOf(records.array), before);
    for (INT_PTR i = 0; i < out.Size(); ++i) {
        EXPECT_GT(GetSpanCount(out[i]), 0);
        for (INT_PTR k = 0; k < records.Size(); ++k)
            EXPECT_NE(out.array[i], records.array[k]);
    }
    return RingsOf(out.array);
}

Rings RingsOfPoints(const std::vector<Points>& polygons)
{
    OwnedRecords records;
    for (const Points& p : polygons)
        records.Add(p);
    return RingsOf(records.array);
}

TEST(PolygonUnionList, PolygonsThatOverlapNothingComeBackAsCopies)
{
    EXPECT_TRUE(Merge({}).empty());
    EXPECT_EQ(Merge({kSquareA}), RingsOfPoints({kSquareA}));
    const Points far = Square(1000, 0, 100);
    // When nothing merges, the copies come back with the last input first.
    EXPECT_EQ(Merge({kSquareA, far}), RingsOfPoints({far, kSquareA}));
    // Inside one another, or in each other's bounds without a crossing edge: not merged.
    const Points inner = Square(20, 20, 10);
    EXPECT_EQ(Merge({kSquareA, inner}), RingsOfPoints({inner, kSquareA}));
    // The arms of this shape are 30 thick, so the square from 50 to 90 sits in its open corner:
    // inside the bounds, but touching no edge.
    const Points ell = {{0, 0}, {100, 0}, {100, 30}, {30, 30}, {30, 100}, {0, 100}, {0, 0}};
    const Points notch = Square(50, 50, 40);
    EXPECT_EQ(Merge({ell, notch}), RingsOfPoints({notch, ell}));
}

TEST(PolygonUnionList, OverlappingPolygonsMergeIntoTheirUnion)
{
    // The two squares that cross are first and last in the list, with an unrelated one between
    // them, so merging must reach beyond neighbours.
    const Rings merged = Merge({kSquareB, Square(1000, 1000, 10), kSquareA});
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0], (std::vector<std::pair<int, int>>{
                             {100, 50}, {150, 50}, {150, 150}, {50, 150}, {50, 100}, {0, 100}, {0, 0}, {100, 0}, {100, 50}}));
    EXPECT_EQ(merged[1], RingsOfPoints({Square(1000, 1000, 10)})[0]);

    // A chain: each square crosses the next one only; all three become one.
    const Rings chain = Merge({Square(0, 0, 100), Square(80, 10, 100), Square(160, 20, 100)});
    ASSERT_EQ(chain.size(), 1u);
    Points outline;
    for (const auto& p : chain[0])
        outline.push_back({p.first, p.second});
    // Neighbours overlap by 20 by 90, or 1,800, twice, leaving 30,000 - 3,600 = 26,400. The first
    // and third squares do not touch, so they can join only through the middle one.
    EXPECT_DOUBLE_EQ(Area(outline), 3 * 10000.0 - 2 * 20 * 90);
}

// The only crossing lies on the edge from the last point of the first span to the first point of
// the second.
TEST(PolygonUnionList, ACrossingOnTheEdgeBetweenTwoSpansIsSeen)
{
    // Eight points make the spans 0 to 3 and 4 to 7. The edge from (300, 0) to (300, 300) joins
    // them, and the small square cuts it at y = 100 and y = 200. The first span's bounds are flat
    // at y = 0, so a search limited to edges within spans would miss the overlap.
    const Points wide = {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {300, 300}, {200, 300}, {100, 300}, {0, 0}};
    const Points small = {{250, 100}, {350, 100}, {350, 200}, {250, 200}, {250, 100}};
    OwnedRecords records;
    records.Add(wide);
    records.Add(small);
    ASSERT_EQ(GetSpanCount(records[0]), 2);
    // Asked both ways round, because only the first record has a joining edge between spans and it
    // must be seen on either side of the call.
    EXPECT_TRUE(CPolygonUnion::PolygonsOverlap(records[0], records[1]));
    EXPECT_TRUE(CPolygonUnion::PolygonsOverlap(records[1], records[0]));

    const Rings merged = Merge({wide, small});
    ASSERT_EQ(merged.size(), 1u);
    Points outline;
    for (const auto& p : merged[0])
        outline.push_back({p.first, p.second});
    // The shared part is 50 wide and 100 high: 75,000 + 10,000 - 5,000 = 80,000. The cut points
    // fall on whole units, so no rounding allowance is needed.
    EXPECT_DOUBLE_EQ(Area(outline), Area(wide) + Area(small) - 50 * 100);
}

}  // namespace

}  // namespace polygon_union_tests
