// The engine's single-segment geometry and the cutting of an outline pair at its crossings.
#include <gtest/gtest.h>

#include <algorithm>

#include "boolean/CubicCrossings.h"
#include "boolean/polygons/IntersectionRecord.h"
#include "boolean/polygons/LineSegment.h"
#include "boolean/PolyRegion.h"
#include "boolean/TaggedBezier.h"
#include "tests/boolean/BooleanTestSupport.h"

namespace boolean_geometry_tests {

using namespace boolean_test;

namespace {

// The engine's candidate list after one search of a source against a target piece.
struct Search {
    // One engine serves a test's searches one after another. It holds the candidates, so what At
    // returns is good until the next Count.
    CBooleanOperation engine;
    int Count(const CBezierSegment& source, int firstSearch, const CBezierSegment& target)
    {
        CIntersectionCandidate tmpl;
        // Emptying the list first makes the size returned below count this search alone.
        engine.FreeCandidates();
        engine.IntersectSegments(source, firstSearch, target, tmpl);
        return static_cast<int>(engine.GetCandidates().GetSize());
    }
    // The index is not checked here. The tests assert the count first, so a search with too few
    // candidates stops before At reads past the end of the list.
    const CIntersectionCandidate& At(int i) const
    {
        return *static_cast<const CIntersectionCandidate*>(engine.GetCandidates()[i]);
    }
};

}  // namespace

TEST(BooleanGeometry, StraightCrossingsNearTheSourceStartWaitForALaterSearch)
{
    Search search;
    // The target crosses the source at t = 0.003.
    const CBezierSegment source = Line({0, 0}, {1000, 0});
    // The lines meet at (3, 0). That is 3 of the source's 1000 units, so t = 0.003, and 50 of the
    // target's 100 units, so u = 0.5. In these tests t belongs to the first segment passed to
    // Count and u to the second.
    const CBezierSegment target = Line({3, -50}, {3, 50});
    // The two calls differ in firstSearch alone: with 0 the crossing so near the source's start is
    // held back, and with 1 the same pair reports it.
    EXPECT_EQ(search.Count(source, 0, target), 0);
    ASSERT_EQ(search.Count(source, 1, target), 1);
    EXPECT_DOUBLE_EQ(search.At(0).t, 0.003);
    EXPECT_DOUBLE_EQ(search.At(0).u, 0.5);
    EXPECT_EQ(search.At(0).point, CPoint(3, 0));
    // Parallel segments meet nowhere, even overlapping.
    EXPECT_EQ(search.Count(source, 1, Line({100, 0}, {500, 0})), 0);
}

TEST(BooleanGeometry, CurvesMeetLinesAndCurvesWhereTheyCross)
{
    Search search;
    // A half-circle-like arch from (0,0) over to (1000,0), crossed by the line y = -300.
    const CBezierSegment arch = Curve({0, 0}, {0, -800}, {1000, -800}, {1000, 0});
    // The arch's height is y = -2400 u (1 - u), which peaks at -600 for u = 0.5. It passes y =
    // -300 where u (1 - u) = 0.125, at u of about 0.146 and 0.854, hence two crossings.
    const CBezierSegment line = Line({-100, -300}, {1100, -300});
    ASSERT_EQ(search.Count(line, 1, arch), 2);
    for (int i = 0; i < 2; ++i) {
        // The line is the source in this search, so the place on the arch is u. With the operands
        // swapped below it is t.
        const CPoint onArch = GetSegmentPoint(arch, search.At(i).u);
        EXPECT_NEAR(onArch.y, -300, 2);
    }
    ASSERT_EQ(search.Count(arch, 1, line), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(GetSegmentPoint(arch, search.At(i).t).y, -300, 2);
    // The arch mirrored below the line y = -300 crosses it twice too.
    const CBezierSegment dip = Curve({0, -600}, {0, 200}, {1000, 200}, {1000, -600});
    // The dip has the arch's x controls and the height -600 + 2400 u (1 - u), so the curves meet
    // at y = -300 with the same parameter on both, about 0.146 and 0.854.
    ASSERT_EQ(search.Count(arch, 1, dip), 2);
    for (int i = 0; i < 2; ++i) {
        const CPoint a = GetSegmentPoint(arch, search.At(i).t);
        const CPoint b = GetSegmentPoint(dip, search.At(i).u);
        EXPECT_LE(CBooleanOperation::Distance(a, b), 3.0);
    }
}

TEST(BooleanGeometry, SmallMeasures)
{
    // A length of 12 over a step of 5 gives 2 samples. A segment shorter than the step, as in the
    // next check, still gets one.
    EXPECT_EQ(CBooleanOperation::SampleCount(Line({0, 0}, {12, 0}), 5), 2);
    EXPECT_EQ(CBooleanOperation::SampleCount(Line({0, 0}, {3, 0}), 5), 1);
    // The expected 10 is the length of the control polygon, 100 + 100 + 100, over the step of 30.
    // The curve itself is shorter than that.
    EXPECT_EQ(CBooleanOperation::SampleCount(Curve({0, 0}, {0, 100}, {100, 100}, {100, 0}), 30), 10);
    // The point is measured from the line's start and the second argument is the line's direction.
    // The perpendicular distance here would be 0.5, but a point this close to the start counts as
    // being on the line.
    EXPECT_EQ(CBooleanOperation::LineDistance({0.5, 0.5}, {10, 0}), 0.0);
    EXPECT_NEAR(CBooleanOperation::LineDistance({3, 4}, {10, 0}), 4.0, 1e-9);
    // Neither length nor sense matters: the vectors point opposite ways and still count as
    // parallel.
    EXPECT_TRUE(CBooleanOperation::IsNearlyParallel({1, 0}, {-5, 0}));
    EXPECT_FALSE(CBooleanOperation::IsNearlyParallel({1, 0}, {1, 1}));
    // A zero vector has no direction, so the angle is defined as 0 and callers need not test for
    // it first.
    EXPECT_EQ(CBooleanOperation::AngleBetween({0, 0}, {1, 0}), 0.0);
    // The arc length stops counting past its cap.
    EXPECT_EQ(CBooleanOperation::ArcLength(Line({0, 0}, {1000, 0}), 0.0, 0.5, 3), 25);
    // This stretch is 1 unit long and under the cap of 3, so the result is the true length. The
    // one above is 500 units long, and its 25 says no more than that the cap was passed.
    EXPECT_EQ(CBooleanOperation::ArcLength(Line({0, 0}, {1000, 0}), 0.999, 1.0, 3), 1);

    CCurveSubpath empty;
    EXPECT_EQ(CBooleanOperation::PathBounds(empty), CRect(0, 0, 0, 0));
    EXPECT_EQ(CBooleanOperation::CountPolygonPoints(empty), 0);
    CObArray none;
    // The result is an index into the list, so 0 is a valid find and -1 has to stand for none.
    EXPECT_EQ(CBooleanOperation::FindInnerPath(&empty, none), -1);
    EXPECT_FALSE(CBooleanOperation::IsInsideAny(&empty, none));
    // The path is flat, with top and bottom both at 10. Its plain bounds would be an empty
    // rectangle to the Windows rectangle functions, so the height is widened by 2 each way, while
    // the width of 100 stays as it is.
    std::unique_ptr<CCurveSubpath> flat(Polygon({{0, 10}, {100, 10}}));
    EXPECT_EQ(CBooleanOperation::PathBoundsWidened(*flat), CRect(0, 8, 100, 12));
}

TEST(BooleanGeometry, CuttingASegmentKeepsBothHalvesOnTheOriginal)
{
    CBezierSegment parts[2];
    CBooleanOperation::SplitSegmentCopy(Line({0, 0}, {100, 50}), 0.5, parts);
    // A cut line stays a line: its kind passes on to the pieces, which later code uses to tell
    // lines from curves.
    EXPECT_EQ(parts[0].kind, SEG_LINE_CUSP);
    EXPECT_EQ(CPoint(parts[0].end), CPoint(50, 25));
    EXPECT_EQ(CPoint(parts[1].start), CPoint(50, 25));
    EXPECT_EQ(CPoint(parts[1].end), CPoint(100, 50));
    const CBezierSegment curve = Curve({0, 0}, {0, 100}, {100, 100}, {100, 0});
    CBooleanOperation::SplitSegmentCopy(curve, 0.25, parts);
    // A piece has its own parameter from 0 to 1. After a cut at 0.25, t on the first piece is t *
    // 0.25 on the original, and on the second it is 0.25 + t * 0.75; t = 0.3 compares with 0.075
    // and 0.475. The allowance of 1.5 units covers control points rounded to whole coordinates.
    for (double t : {0.0, 0.3, 0.7, 1.0}) {
        const DoublePoint a = GetShapeSegmentPoint(parts[0], t), b = GetShapeSegmentPoint(curve, t * 0.25);
        EXPECT_NEAR(a.x, b.x, 1.5);
        EXPECT_NEAR(a.y, b.y, 1.5);
        const DoublePoint c = GetShapeSegmentPoint(parts[1], t), d = GetShapeSegmentPoint(curve, 0.25 + t * 0.75);
        EXPECT_NEAR(c.x, d.x, 1.5);
        EXPECT_NEAR(c.y, d.y, 1.5);
    }
}

TEST(BooleanGeometry, ContainmentAndOverlapTests)
{
    std::unique_ptr<CCurveSubpath> big(Square(0, 0, 100)), small(Square(20, 20, 10)), far(Square(500, 0, 10));
    // The order of the arguments matters: the first path is asked about and the second is the
    // container. A null first path is inside nothing.
    EXPECT_TRUE(CBooleanOperation::IsInside(small.get(), big.get()));
    EXPECT_FALSE(CBooleanOperation::IsInside(big.get(), small.get()));
    EXPECT_FALSE(CBooleanOperation::IsInside(nullptr, big.get()));
    // The array holds plain pointers and deletes nothing, so the unique_ptrs above remain the
    // owners.
    CObArray list;
    list.Add(far.get());
    list.Add(small.get());
    // FindInnerPath looks for a list entry inside the given path. The far square at index 0 fails
    // and the small one at index 1 is found. IsInsideAny asks the reverse, whether the given path
    // lies inside an entry.
    EXPECT_EQ(CBooleanOperation::FindInnerPath(big.get(), list), 1);
    EXPECT_FALSE(CBooleanOperation::IsInsideAny(big.get(), list));

    // The band runs from x = -10 to 110 across the big square. No corner of either outline lies
    // inside the other, so a test of corners alone would miss this overlap.
    std::unique_ptr<CCurveSubpath> cross(Polygon({{-10, 50}, {110, 50}, {110, 60}, {-10, 60}}));
    const CRect crossBounds = CBooleanOperation::PathBounds(*cross);
    EXPECT_TRUE(CBooleanOperation::PathsOverlap(*big, CBooleanOperation::PathBounds(*big), *cross, crossBounds));
    EXPECT_FALSE(CBooleanOperation::PathsOverlap(*big, CBooleanOperation::PathBounds(*big), *far,
                                                 CBooleanOperation::PathBounds(*far)));

    // The flattened lines are separate heap objects that the array does not own, so the test
    // deletes them at the end, through their real type because the array stores untyped pointers.
    CPtrArray lines;
    CObArray paths;
    paths.Add(big.get());
    CBooleanOperation::FlattenToLineSegments(lines, paths);
    ASSERT_EQ(lines.GetSize(), 4);
    // The fourth line runs from (0, 100) back to the first node, so the closing edge is part of
    // the flattened outline.
    EXPECT_EQ(static_cast<CLineSegment*>(lines[3])->end, CPoint(0, 0));
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        delete static_cast<CLineSegment*>(lines[i]);
}

TEST(BooleanGeometry, CuttingAPairRecordsEachCrossingOnceInBothOrders)
{
    CBooleanOperation engine;
    std::unique_ptr<CCurveSubpath> source(Square(0, 0, 100)), target(Square(50, 50, 100));
    // The edges cross at (100, 50) and (50, 100). Each crossing cuts one edge of each outline in
    // two, so both grow from 4 segments to 6.
    engine.ComputeIntersections(*source, *target);
    ASSERT_EQ(engine.GetSourceOrder().GetSize(), 2);
    ASSERT_EQ(engine.GetTargetOrder().GetSize(), 2);
    const auto* pSource = static_cast<const CPolyRegion*>(engine.GetSourceRegions()[0]);
    // The two sides differ in what their regions hold: target pieces are CTaggedBezier, which wrap
    // a segment and a tag, while source pieces are plain CBezierSegment. The casts below must keep
    // to that, as the compiler cannot check them.
    const auto* pTarget = static_cast<const CPolyRegion*>(engine.GetTargetRegions()[0]);
    EXPECT_EQ(pSource->segments.GetSize(), 6);
    EXPECT_EQ(pTarget->segments.GetSize(), 6);
    // Starting at -1 lets piece 0 pass the first comparison. After that the piece numbers have to
    // rise strictly, which shows that the target order is sorted and that no piece is recorded
    // twice.
    int lastTargetPiece = -1;
    for (INT_PTR i = 0; i < 2; ++i) {
        const auto* pRecord = static_cast<const CIntersectionRecord*>(engine.GetTargetOrder()[i]);
        EXPECT_GT(pRecord->targetPiece, lastTargetPiece);
        lastTargetPiece = pRecord->targetPiece;
        const auto* pPiece = static_cast<const CTaggedBezier*>(pTarget->segments[pRecord->targetPiece]);
        // The link works from both ends: the record names its target piece, and that piece's tag
        // names the source piece that ends at the same crossing.
        EXPECT_EQ(pPiece->intersectionTag, pRecord->sourcePiece);
        // The source piece and the target piece end at the same crossing.
        const auto* pSourcePiece = static_cast<const CBezierSegment*>(pSource->segments[pRecord->sourcePiece]);
        EXPECT_EQ(CPoint(pSourcePiece->end), CPoint(pPiece->segment.end));
    }
    // The pointers taken above are not used past this call, because the engine gives up its
    // records and regions here.
    engine.ClearIntersections();
    EXPECT_EQ(engine.GetSourceOrder().GetSize(), 0);
    EXPECT_EQ(engine.GetTargetRegions().GetSize(), 0);
}

TEST(BooleanGeometry, ACrossingAtTheVeryStartOfACurvedOutlineGetsTheLastPiece)
{
    CBooleanOperation engine;
    // The circle starts at (1000, 0); the target's edge y = x - 999 crosses it one unit away.
    std::unique_ptr<CCurveSubpath> source(Circle(0, 0, 1000));
    std::unique_ptr<CCurveSubpath> target(Polygon({{899, -100}, {1300, 301}, {1300, -500}}));
    engine.ComputeIntersections(*source, *target);
    const CPtrArray& records = engine.GetSourceOrder();
    // The target's corner (899, -100) is inside the circle and its other two corners are outside.
    // The two edges that meet at that corner therefore both leave the circle, giving at least two
    // crossings.
    ASSERT_GE(records.GetSize(), 2);
    const auto* pSource = static_cast<const CPolyRegion*>(engine.GetSourceRegions()[0]);
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        const auto* pRecord = static_cast<const CIntersectionRecord*>(records[i]);
        // Piece numbers index the region's segments, so one out of range would send later code
        // past the end of the array.
        EXPECT_GE(pRecord->sourcePiece, 0);
        EXPECT_LT(pRecord->sourcePiece, pSource->segments.GetSize());
        EXPECT_GE(pRecord->targetPiece, 0);
    }
    const auto* pTarget = static_cast<const CPolyRegion*>(engine.GetTargetRegions()[0]);
    // kLastPieceUnknown may not survive the cutting: by the time ComputeIntersections returns, a
    // target piece's tag must hold something else.
    for (INT_PTR k = 0; k < pTarget->segments.GetSize(); ++k)
        EXPECT_NE(static_cast<const CTaggedBezier*>(pTarget->segments[k])->intersectionTag,
                  CIntersectionRecord::kLastPieceUnknown);
}

TEST(BooleanGeometry, ATargetThroughASourceNodeCutsTheTargetOnly)
{
    CBooleanOperation engine;
    // The target's edges pass exactly through the source's corners (100, 0) and (100, 100).
    std::unique_ptr<CCurveSubpath> source(Polygon({{0, 0}, {100, 0}, {200, 50}, {100, 100}, {0, 100}}));
    std::unique_ptr<CCurveSubpath> target(Square(100, -50, 200));
    engine.ComputeIntersections(*source, *target);
    // The target's left edge, x = 100, passes both corners. Each passage is recorded as a
    // crossing, although the source already has a node there and keeps its 5 segments. The
    // target's edge is cut twice, which makes 4 + 2 = 6.
    EXPECT_EQ(engine.GetSourceOrder().GetSize(), 2);
    const auto* pSource = static_cast<const CPolyRegion*>(engine.GetSourceRegions()[0]);
    EXPECT_EQ(pSource->segments.GetSize(), 5);
    const auto* pTarget = static_cast<const CPolyRegion*>(engine.GetTargetRegions()[0]);
    EXPECT_EQ(pTarget->segments.GetSize(), 6);
}

TEST(BooleanGeometry, SnappingMakesNearlyMeetingNodesMeet)
{
    // A node 1 unit off an edge becomes a node of it; a node 1 unit from a node moves onto it.
    std::unique_ptr<CCurveSubpath> from(Polygon({{50, 1}, {60, 60}, {101, 101}, {-10, 60}}));
    std::unique_ptr<CCurveSubpath> onto(Square(0, 0, 100));
    // The second path is the one that changes. Node (50, 1) is inserted into the edge y = 0, and
    // corner (100, 100) moves to (101, 101). Nodes (60, 60) and (-10, 60) are too far from
    // everything to have an effect.
    CBooleanOperation::SnapNodesOnto(*from, *onto);
    const std::vector<POINT> nodes = Nodes(*onto);
    // The loop below reads expected by index, so a wrong count has to stop the test here.
    ASSERT_EQ(nodes.size(), 5u);
    const POINT expected[] = {{0, 0}, {50, 1}, {100, 0}, {101, 101}, {0, 100}};
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i].x, expected[i].x) << i;
        EXPECT_EQ(nodes[i].y, expected[i].y) << i;
    }
    for (int i = 0; i < onto->GetSegmentCount(); ++i) {
        const CBezierSegment& s = *onto->GetSegment(i);
        // The remainder wraps the last segment round to the first, so the closing joint is checked
        // as well.
        const CBezierSegment& next = *onto->GetSegment((i + 1) % onto->GetSegmentCount());
        EXPECT_TRUE(s.end.x == next.start.x && s.end.y == next.start.y) << i;
        // A straight segment keeps its second control point on its end, so moving a node has to
        // move that control point with it.
        EXPECT_TRUE(s.control2.x == s.end.x && s.control2.y == s.end.y) << i;
    }
    // Far from every edge and node, nothing moves.
    std::unique_ptr<CCurveSubpath> apart(Square(500, 500, 10));
    std::unique_ptr<CCurveSubpath> square(Square(0, 0, 100));
    CBooleanOperation::SnapNodesOnto(*apart, *square);
    EXPECT_EQ(Nodes(*square).size(), 4u);
}

TEST(BooleanGeometry, SnappingPutsANodeNearACurveOnTheCurve)
{
    // Nodes beside the first quarter of a circle, at its middle, moved along the normal.
    const struct {
        // The distance is measured from the circle's centre outwards and a negative one lies
        // inside. The cases put the snapping limit somewhere between 1.5 and 3 units.
        double offset;
        bool snapped;
    } cases[] = {{1.0, true}, {-1.5, true}, {0.4, true}, {3.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        std::unique_ptr<CCurveSubpath> circle(Circle(0, 0, 1000));
        // This is a copy, because snapping may cut segment 0 of the circle and the halves are
        // compared with the uncut quarter afterwards.
        const CBezierSegment quarter = *circle->GetSegment(0);
        const DoublePoint mid = GetShapeSegmentPoint(quarter, 0.5);
        const double length = std::hypot(mid.x, mid.y);
        // The middle of the quarter is near (707, 707), so an offset of 3 adds about 2.1 to each
        // coordinate and rounds to (709, 709), while -1.5 gives (706, 706).
        const POINT node{static_cast<int>(std::lround(mid.x + c.offset * mid.x / length)),
                         static_cast<int>(std::lround(mid.y + c.offset * mid.y / length))};
        std::unique_ptr<CCurveSubpath> from(Polygon({node, {node.x + 500, node.y}, {node.x + 500, node.y + 500}}));
        CBooleanOperation::SnapNodesOnto(*from, *circle);
        const std::vector<POINT> nodes = Nodes(*circle);
        const bool bFound = std::any_of(nodes.begin(), nodes.end(), [&](POINT p) { return p.x == node.x && p.y == node.y; });
        EXPECT_EQ(bFound, c.snapped);
        // A snapped node splits one of the four quarters, giving 5 segments. The polygon's other
        // two nodes are hundreds of units from the circle and add none.
        ASSERT_EQ(circle->GetSegmentCount(), c.snapped ? 5 : 4);
        EXPECT_TRUE(IsJoined(*circle));
        if (!c.snapped)
            continue;
        // Both halves stay curves and keep to the quarter within the snapping distance.
        for (int i = 0; i < 2; ++i) {
            const CBezierSegment& half = *circle->GetSegment(i);
            EXPECT_TRUE(half.IsCurve());
            for (int k = 0; k <= 8; ++k) {
                const DoublePoint p = GetShapeSegmentPoint(half, k / 8.0);
                // The cut is near the quarter's middle, so half i at k / 8 matches the quarter at
                // (i + k / 8) / 2; the second half at k = 4 compares with 0.75.
                const DoublePoint q = GetShapeSegmentPoint(quarter, (i + k / 8.0) / 2.0);
                EXPECT_LT(std::hypot(p.x - q.x, p.y - q.y), 2.5) << i << " " << k;
            }
        }
    }
}

TEST(BooleanGeometry, CubicCrossingsFindShallowCrossingsOnceAndExactly)
{
    // Two arcs of radius 3000 whose centres lie 25 apart cross at under half a degree.
    std::unique_ptr<CCurveSubpath> a(Circle(0, 0, 3000)), b(Circle(25, 0, 3000));
    const CBezierSegment& top = *a->GetSegment(0);
    const CBezierSegment& other = *b->GetSegment(1);
    // The crossing is at x = 12.5, halfway between the centres. It falls near the end of the first
    // circle's first quarter and near the start of the second circle's second quarter, so these
    // two segments share it.
    const auto crossings = CCubicCrossings::Find(top, other);
    ASSERT_EQ(crossings.size(), 1u);
    const DoublePoint p = GetShapeSegmentPoint(top, crossings[0].first);
    const DoublePoint q = GetShapeSegmentPoint(other, crossings[0].second);
    EXPECT_LT(std::hypot(p.x - q.x, p.y - q.y), 0.5);
    EXPECT_NEAR(p.x, 12.5, 2.0);
    // A line through a curve, and a curve that stays clear of it.
    const auto line = CCubicCrossings::Find(Line({0, 1000}, {3000, 1000}), top);
    ASSERT_EQ(line.size(), 1u);
    // The line runs from x = 0 to 3000, so its parameter times 3000 is x. At y = 1000 the circle
    // has x = sqrt(8000000), about 2828.
    EXPECT_NEAR(line[0].first * 3000, std::sqrt(3000.0 * 3000 - 1000.0 * 1000), 15.0);
    EXPECT_TRUE(CCubicCrossings::Find(Line({0, 4000}, {3000, 4000}), top).empty());
}

TEST(BooleanGeometry, NoCubicCrossingComesBeforeItsEarliestT)
{
    // Segments of a few hundred twips, curved and straight, thrown together so that they cross,
    // touch, run side by side and miss: the bound that lets a search put a pair off must never
    // pass over a crossing the search finds.
    unsigned seed = 12345;
    // The seed is fixed, so each run makes the same 3000 pairs and the n printed on failure
    // identifies one. Unsigned arithmetic wraps by definition, and the shift drops the low bits,
    // which repeat quickly in a generator of this kind.
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<LONG>((seed >> 8) % static_cast<unsigned>(range));
    };
    auto segment = [&](bool curve) {
        CBezierSegment s;
        s.kind = curve ? SEG_CURVE_CUSP : SEG_LINE_CUSP;
        s.start = {next(400), next(400)};
        s.end = {next(400), next(400)};
        // Control points range from -100 to 499, beyond the 0 to 399 of the end points, so curves
        // can bulge and loop. A line's control points sit on its ends.
        s.control1 = curve ? POINT{next(600) - 100, next(600) - 100} : s.start;
        s.control2 = curve ? POINT{next(600) - 100, next(600) - 100} : s.end;
        return s;
    };
    int crossed = 0, missed = 0;
    for (int n = 0; n < 3000; ++n) {
        // Every third a and every fourth b is a line, so curve with curve, curve with line and,
        // when n is a multiple of 12, line with line all occur.
        const CBezierSegment a = segment(n % 3 != 0), b = segment(n % 4 != 0);
        const double earliest = CCubicCrossings::EarliestT(a, b);
        const auto crossings = CCubicCrossings::Find(a, b);
        if (crossings.empty()) {
            ++missed;
            continue;
        }
        ++crossed;
        // The bound may be too early, which costs a needless search, but never later than the
        // first crossing: 0.2 for a crossing at 0.35 is fine, 0.4 would lose it.
        EXPECT_LE(earliest, crossings.front().first) << n;
    }
    // Both kinds of pair were met.
    EXPECT_GT(crossed, 300);
    // Without these two counts the test would also pass if Find never returned a crossing.
    EXPECT_GT(missed, 300);
}

}  // namespace boolean_geometry_tests
