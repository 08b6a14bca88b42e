// The four operations on outlines with known answers: overlapping squares, nested outlines,
// rings, touching and coincident edges, self-crossing outlines and curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "boolean/CurveSelfCrossingSplitter.h"
#include "tests/boolean/BooleanTestSupport.h"

namespace boolean_operation_tests {

using namespace boolean_test;

TEST(BooleanOperation, OverlappingSquaresGiveTheExpectedOutlineForEachOperation)
{
    // The source (0,0)-(100,100) and the target (50,50)-(150,150).
    const struct {
        int mode;
        // The overlap is 50 by 50, or 2500. Weld gives 10000 + 10000 - 2500 = 17500. Trim takes
        // the source away from the target, leaving 7500, and crop keeps the overlap.
        double area;
        // Nodes are listed by x and then y, as SortedNodes gives them, so neither the node an
        // outline starts at nor its direction affects the comparison.
        std::vector<std::pair<int, int>> nodes;
    } cases[] = {
        {kIntersect, 2500, {{50, 50}, {50, 100}, {100, 50}, {100, 100}}},
        {kWeld, 17500, {{0, 0}, {0, 100}, {50, 100}, {50, 150}, {100, 0}, {100, 50}, {150, 50}, {150, 150}}},
        {kTrim, 7500, {{50, 100}, {50, 150}, {100, 50}, {100, 100}, {150, 50}, {150, 150}}},
        {kCrop, 2500, {{50, 50}, {50, 100}, {100, 50}, {100, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        PathList sources{Square(0, 0, 100)};
        PathList targets{Square(50, 50, 100)};
        auto result = RunEngine(c.mode, sources, targets);
        ASSERT_EQ(result->GetSubpathCount(), 1);
        const CCurveSubpath& outline = *result->GetSubpath(0);
        EXPECT_EQ(outline.closed, 1);
        EXPECT_EQ(SortedNodes(outline), c.nodes);
        // The sign of the area depends on the direction in which the outline runs, which is not
        // part of what is tested here.
        EXPECT_DOUBLE_EQ(std::fabs(SignedArea(outline)), c.area);
        EXPECT_TRUE(IsJoined(outline));
        EXPECT_FALSE(SelfCrosses(outline));
        EXPECT_EQ(result->m_rcBounds.IsRectEmpty(), FALSE);
    }
}

TEST(BooleanOperation, CropLeavesTheTargetsAndTheUncutSourcesToTheCaller)
{
    PathList sources{Square(0, 0, 100), Square(500, 500, 50)};
    PathList targets{Square(50, 50, 100)};
    // The source at (500, 500) meets no target and adds nothing to the result, so the one outline
    // is the 50 by 50 overlap. Both input lists must still have their entries after the run.
    auto result = RunEngine(kCrop, sources, targets);
    ASSERT_EQ(result->GetSubpathCount(), 1);
    EXPECT_DOUBLE_EQ(FilledArea(*result), 2500);
    EXPECT_EQ(sources.list.GetSize(), 2);
    EXPECT_EQ(targets.list.GetSize(), 1);
}

TEST(BooleanOperation, NestedAndSeparateOutlinesFollowTheContainmentRules)
{
    // The outlines are created while this table is built, and each row's pointers go into the
    // lists of its own turn. A row can therefore be run once only.
    const struct {
        const char* name;
        int mode;
        std::vector<CCurveSubpath*> sources;
        std::vector<CCurveSubpath*> targets;
        // A hole counts as a subpath of its own, so a square trimmed out of the middle of another
        // gives 2, while a source that swallows the target gives 0.
        int subpaths;
        // Areas leave out holes. Trimming from (50, 50) over the frame takes 250 * 250 off the
        // outer square, and the hole disappears into the cut: 90000 - 62500 = 27500. In the row
        // with two target parts, the inner square vanishes and the other loses a strip 20 wide:
        // 10000 - 2000 = 8000. The weld of three is one bar 260 long and 100 high.
        double area;
    } cases[] = {
        {"intersect apart", kIntersect, {Square(0, 0, 100)}, {Square(200, 0, 100)}, 0, 0},
        {"intersect source inside", kIntersect, {Square(20, 20, 50)}, {Square(0, 0, 100)}, 1, 2500},
        {"intersect target inside", kIntersect, {Square(0, 0, 100)}, {Square(20, 20, 50)}, 1, 2500},
        // Where two outlines of the target overlap, the alternate rule leaves a hole.
        {"intersect inside two overlapping targets", kIntersect, {Square(40, 40, 20)},
         {Square(0, 0, 100), Square(10, 10, 100)}, 0, 0},
        {"intersect inside a target's hole", kIntersect, {Square(120, 120, 50)},
         {Square(0, 0, 300), Square(100, 100, 100)}, 0, 0},
        {"trim inside a target's hole", kTrim, {Square(120, 120, 50)}, {Square(0, 0, 300), Square(100, 100, 100)}, 2,
         80000},
        {"trim over a target's hole and across its edge", kTrim, {Square(50, 50, 300)},
         {Square(0, 0, 300), Square(100, 100, 100)}, 1, 90000 - 250 * 250},
        {"trim covering one part of the target and crossing another", kTrim, {Square(0, 0, 100)},
         {Square(20, 20, 50), Square(80, 0, 100)}, 1, 8000},
        {"crop inside a target's hole", kCrop, {Square(120, 120, 50)}, {Square(0, 0, 300), Square(100, 100, 100)}, 0, 0},
        {"weld inside", kWeld, {Square(20, 20, 50)}, {Square(0, 0, 100)}, 1, 10000},
        {"weld apart", kWeld, {Square(0, 0, 100)}, {Square(200, 0, 100)}, 2, 20000},
        {"weld of one outline", kWeld, {}, {Square(0, 0, 100)}, 1, 10000},
        {"weld of three", kWeld, {Square(0, 0, 100), Square(80, 0, 100)}, {Square(160, 0, 100)}, 1, 26000},
        {"trim hole", kTrim, {Square(20, 20, 50)}, {Square(0, 0, 100)}, 2, 7500},
        {"trim covering", kTrim, {Square(0, 0, 100)}, {Square(20, 20, 50)}, 0, 0},
        {"trim apart", kTrim, {Square(0, 0, 100)}, {Square(200, 0, 100)}, 1, 10000},
        {"crop inside and outside", kCrop, {Square(20, 20, 50), Square(300, 0, 50)}, {Square(0, 0, 100)}, 1, 2500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists are filled by hand because their lengths vary. One weld row has no source at
        // all, and its target must come back unchanged.
        PathList sources, targets;
        for (CCurveSubpath* p : c.sources)
            sources.list.Add(p);
        for (CCurveSubpath* p : c.targets)
            targets.list.Add(p);
        auto result = RunEngine(c.mode, sources, targets);
        EXPECT_EQ(result->GetSubpathCount(), c.subpaths);
        EXPECT_NEAR(FilledArea(*result), c.area, 1.0);
    }
}

TEST(BooleanOperation, TwoCShapesWeldIntoARingWithItsHole)
{
    // Two C shapes, each open towards the other, whose arms overlap: their union is an O.
    PathList sources{Polygon({{0, 0}, {200, 0}, {200, 50}, {50, 50}, {50, 250}, {200, 250}, {200, 300}, {0, 300}})};
    // The arms overlap from x = 150 to 200. The outlines cross nowhere in the middle of two edges:
    // the ends of the arms land on the other shape's edges at y = 0, 50, 250 and 300, and the long
    // edges there run over each other.
    PathList targets{
        Polygon({{150, 0}, {350, 0}, {350, 300}, {150, 300}, {150, 250}, {300, 250}, {300, 50}, {150, 50}})};
    auto result = RunEngine(kWeld, sources, targets);
    // One subpath is the outer 350 by 300 outline and the other the hole, 250 by 200, so the
    // filled area is 105000 - 50000 = 55000.
    ASSERT_EQ(result->GetSubpathCount(), 2);
    EXPECT_NEAR(FilledArea(*result), 350 * 300 - 250 * 200, 1.0);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(SelfCrosses(*result->GetSubpath(i)));
}

TEST(BooleanOperation, AShapeWithAHoleIsCutAsAFilledShapeWouldBe)
{
    // The target object is a frame: an outer square and its hole, two outlines of one object.
    auto frameTargets = [] {
        // A new frame is made for each call, so that no run works on outlines an earlier run has
        // used.
        auto* p = new PathList{Square(0, 0, 300), Square(100, 100, 100)};
        return p;
    };
    const struct {
        int mode;
        // The source covers the hole completely, so the overlap with the frame is 40000 - 10000 =
        // 30000. Trim leaves the rest of the frame, 80000 - 30000 = 50000.
        double area;
    } cases[] = {
        {kIntersect, 200 * 200 - 100 * 100},   // a square over the frame and its hole
        {kTrim, 300 * 300 - 100 * 100 - (200 * 200 - 100 * 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        PathList sources{Square(50, 50, 200)};
        std::unique_ptr<PathList> targets(frameTargets());
        auto result = RunEngine(c.mode, sources, *targets);
        EXPECT_NEAR(FilledArea(*result), c.area, 1.0);
    }
}

TEST(BooleanOperation, OutlinesThatOnlyTouchAtAPointDoNotCombine)
{
    // Corner to corner, and a diamond's tip on a square's edge.
    const std::pair<CCurveSubpath*, CCurveSubpath*> pairs[] = {
        {Square(0, 0, 100), Square(100, 100, 100)},
        {Square(0, 0, 100), Polygon({{150, 100}, {200, 150}, {150, 200}, {100, 150}})},
    };
    for (const auto& pair : pairs) {
        PathList sources{pair.first};
        PathList targets{pair.second};
        // The areas are measured before the run, while the outlines are as they were built. For
        // the two squares the sum is 20000, and a weld that combined nothing has to return just
        // that.
        const double apart = std::fabs(SignedArea(*pair.first)) + std::fabs(SignedArea(*pair.second));
        auto result = RunEngine(kWeld, sources, targets);
        EXPECT_EQ(result->GetSubpathCount(), 2);
        EXPECT_NEAR(FilledArea(*result), apart, 1.0);
    }
}

TEST(BooleanOperation, SquaresSharingPartOfAnEdgeWeldSideBySide)
{
    // Coincident edges do not cross: the two outlines stay, and together fill the union.
    PathList sources{Square(0, 0, 100)};
    PathList targets{Polygon({{100, 50}, {200, 50}, {200, 150}, {100, 150}})};
    // The edges share x = 100 from y = 50 to 100. The squares have no area in common, so the union
    // is 10000 + 10000.
    auto result = RunEngine(kWeld, sources, targets);
    // How many outlines come back is left open; the filled area and the absence of self-crossings
    // are what has to hold.
    ASSERT_GE(result->GetSubpathCount(), 1);
    EXPECT_NEAR(FilledArea(*result), 20000, 1.0);
    for (int i = 0; i < result->GetSubpathCount(); ++i)
        EXPECT_FALSE(SelfCrosses(*result->GetSubpath(i)));
}

TEST(BooleanOperation, ACrossingAFewUnitsFromANodeAtAShallowAngleIsStillACrossing)
{
    // The target's node (287,1250) lies 2.7 units outside the source's edge from (867,402) to
    // (131,1472), and its next edge crosses that edge 8 units on.
    auto source = [] { return Polygon({{867, 402}, {131, 1472}, {-518, 364}, {-839, -389}, {-88, -984}, {912, -641}}); };
    // The outlines come from functions because three fresh sets are needed: one to measure and one
    // for each of the two runs.
    auto target = [] {
        return Polygon({{810, 936}, {287, 1250}, {-471, 1787}, {-898, 997}, {-969, 306}, {-915, -610}, {-3, -671},
                        {636, -289}, {1165, 264}});
    };
    std::unique_ptr<CCurveSubpath> a(source()), b(target());
    const double areaA = std::fabs(SignedArea(*a)), areaB = std::fabs(SignedArea(*b));
    PathList s1{source()}, t1{target()}, s2{source()}, t2{target()};
    // The result of RunEngine is a temporary that lives to the end of this statement, long enough
    // for the area to be read from it.
    const double both = FilledArea(*RunEngine(kIntersect, s1, t1));
    auto welded = RunEngine(kWeld, s2, t2);
    ASSERT_EQ(welded->GetSubpathCount(), 1);
    // The area of a union is A + B less the common part, so the two operations check each other
    // without a known answer for this shape. The allowance is 0.2 percent of the two areas
    // together.
    EXPECT_NEAR(FilledArea(*welded), areaA + areaB - both, 0.002 * (areaA + areaB));
    const std::vector<POINT> nodes = Nodes(*welded->GetSubpath(0));
    // The source's tip outside the target belongs to the union.
    EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [](POINT p) { return p.x == 131 && p.y == 1472; }));
}

TEST(BooleanOperation, CurvesStayCurvesAndTheLensOfTwoCirclesHasItsArea)
{
    const double r = 1000, d = 1000;
    // With the centres one radius apart the lens is about 1228370 and a full circle about 3141593,
    // so the weld should come to about 5054816 and the trim to 1913223.
    const double lens = LensArea(r, d);
    const double circle = 3.14159265358979 * r * r;
    const struct {
        int mode;
        double area;
    } cases[] = {
        {kIntersect, lens},
        {kWeld, 2 * circle - lens},
        {kTrim, circle - lens},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        PathList sources{Circle(0, 0, 1000)};
        PathList targets{Circle(1000, 0, 1000)};
        auto result = RunEngine(c.mode, sources, targets);
        ASSERT_EQ(result->GetSubpathCount(), 1);
        const CCurveSubpath& outline = *result->GetSubpath(0);
        // Half a percent of slack covers cubic arcs standing in for circular ones and nodes
        // rounded to whole units.
        EXPECT_NEAR(std::fabs(SignedArea(outline)), c.area, c.area * 0.005);
        int curves = 0;
        for (int i = 0; i < outline.GetSegmentCount(); ++i)
            curves += outline.GetSegment(i)->IsCurve() ? 1 : 0;
        // Neither operand has a straight edge, so a line in the result would mean that an arc had
        // been flattened or a gap bridged.
        EXPECT_EQ(curves, outline.GetSegmentCount());
        EXPECT_TRUE(IsJoined(outline));
        EXPECT_FALSE(SelfCrosses(outline));
    }
}

TEST(BooleanOperation, ASquareCutByACircleKeepsItsStraightEdgesAndGainsAnArc)
{
    PathList sources{Circle(100, 100, 60)};
    PathList targets{Square(0, 0, 100)};
    auto result = RunEngine(kTrim, sources, targets);
    ASSERT_EQ(result->GetSubpathCount(), 1);
    const CCurveSubpath& outline = *result->GetSubpath(0);
    // The circle is centred on the square's corner (100, 100), so a quarter of it, about 2827, is
    // cut away and about 7173 is left.
    const double quarter = 3.14159265358979 * 60 * 60 / 4;
    EXPECT_NEAR(std::fabs(SignedArea(outline)), 10000 - quarter, 40);
    int lines = 0, curves = 0;
    // The condition chooses which of the two counters is incremented.
    for (int i = 0; i < outline.GetSegmentCount(); ++i)
        (outline.GetSegment(i)->IsCurve() ? curves : lines) += 1;
    // The two edges at (0, 0) stay whole and the two at (100, 100) are shortened from 100 to 40,
    // so there are still four lines. The arc that joins them runs from (40, 100) to (100, 40).
    EXPECT_EQ(lines, 4);
    EXPECT_GE(curves, 1);
}

TEST(BooleanOperation, AFigureEightKeepsBothLobesWhereNothingCutsThem)
{
    // A bow tie whose two lobes meet at (100,100), with a square around it or beside it: the
    // lobes come back whole, joined at the crossing.
    const std::vector<std::pair<int, int>> lobes = {{0, 0}, {0, 200}, {100, 100}, {100, 100}, {200, 0}, {200, 200}};
    // The outline runs through both diagonals, so they cross at (100, 100). The expected list
    // names that point twice because the returned outline passes it twice.
    auto bowTie = [] { return Polygon({{0, 0}, {200, 200}, {200, 0}, {0, 200}}); };
    {
        PathList sources{bowTie()};
        PathList targets{Square(-50, -50, 300)};
        auto result = RunEngine(kIntersect, sources, targets);
        ASSERT_EQ(result->GetSubpathCount(), 1);
        EXPECT_EQ(SortedNodes(*result->GetSubpath(0)), lobes);
        // Each lobe is a triangle with a base of 200 and a height of 100, so 10000. As drawn, the
        // lobes turn in opposite directions and their signed areas cancel to 0, which is why the
        // filled area is measured.
        EXPECT_NEAR(FilledArea(*result), 20000, 1.0);
    }
    {
        // The source lies away from the bow tie and cuts nothing, yet the result still gains nodes
        // at the place where the outline crosses itself.
        PathList sources{Square(500, 0, 100)};
        PathList targets{bowTie()};
        auto result = RunEngine(kTrim, sources, targets);
        ASSERT_EQ(result->GetSubpathCount(), 1);
        EXPECT_EQ(SortedNodes(*result->GetSubpath(0)), lobes);
    }
}

TEST(BooleanOperation, TheEngineRunsAgainAfterAnExecute)
{
    CBooleanOperation engine;
    engine.SetMode(kIntersect);
    // The second round shows that the first left nothing behind in the engine.
    for (int round = 0; round < 2; ++round) {
        PathList sources{Square(0, 0, 100)};
        PathList targets{Square(50, 50, 100)};
        CDrawBezier result(CRect(0, 0, 0, 0));
        EXPECT_EQ(engine.Execute(sources.list, targets.list, &result), 1);
        EXPECT_EQ(result.GetSubpathCount(), 1);
        // Execute has to clear its own records and regions before it returns. The mode is a
        // setting and not a result, so it outlasts both runs.
        EXPECT_EQ(engine.GetSourceOrder().GetSize(), 0);
        EXPECT_EQ(engine.GetSourceRegions().GetSize(), 0);
    }
    EXPECT_EQ(engine.GetMode(), kIntersect);
}

// Circles of one radius around a small ring meet at shallow angles (two neighbours' centres lie
// 25 units apart for 100 of them): every one of them still bounds the intersection.
TEST(BooleanOperation, ManyCirclesAtShallowAnglesIntersectToTheCommonDisc)
{
    // The centres sit on a ring of radius 400. Ten circles put neighbours about 247 units apart
    // and a hundred about 25, where the arcs are nearly parallel at their crossings.
    for (int count : {10, 100}) {
        SCOPED_TRACE(count);
        PathList sources, targets;
        for (int i = 0; i < count; ++i) {
            const double a = 2 * 3.14159265358979 * i / count;
            // Exactly one circle, the last, goes to the targets, and the others are sources. The
            // intersection must therefore be taken over the whole source list and not just over
            // one pair.
            CCurveSubpath* pCircle = Circle(static_cast<int>(400 * std::cos(a)), static_cast<int>(400 * std::sin(a)), 3000);
            (i + 1 < count ? sources.list : targets.list).Add(pCircle);
        }
        auto pResult = RunEngine(kIntersect, sources, targets);
        ASSERT_EQ(pResult->GetSubpathCount(), 1);
        const CCurveSubpath& outline = *pResult->GetSubpath(0);
        // Close to the disc of radius 3000 - 400 that every circle holds.
        EXPECT_NEAR(FilledArea(*pResult), 3.14159265358979 * 2600 * 2600, 0.005 * 3.14159265358979 * 2600 * 2600);
        // Each circle should supply at least one arc, with two allowed to go missing: at least 8
        // of 10 and 98 of 100. With ten circles the shape reaches about 17 units beyond the inner
        // disc at its corners, which the area allowance above takes in.
        EXPECT_GE(outline.GetSegmentCount(), count - 2);
        EXPECT_FALSE(SelfCrosses(outline));
    }
}

// The bow tie's lobes, triangles on (0,0)-(0,200) and (200,0)-(200,200) meeting at (100,100),
// against the square (50,50)-(150,150) around the crossing; the bow tie is the first operand.
TEST(BooleanOperation, AFigureEightIsCutAsItsTwoLobesWouldBe)
{
    using Nodes = std::vector<std::vector<std::pair<int, int>>>;
    const struct {
        const char* name;
        int mode;
        bool bowTieIsTarget;
        // The lobes hold 20000, the square 10000 and their common part 5000. The weld is therefore
        // 25000, the bow tie trimmed by the square 15000, and the square trimmed by the bow tie
        // 5000, as two triangles of 2500.
        double area;
        // The crossing is listed twice where one outline passes it twice. In the trimmed square it
        // appears once in each of two outlines that touch there.
        Nodes outlines;
    } cases[] = {
        {"intersect", kIntersect, false, 5000, {{{50, 50}, {50, 150}, {100, 100}, {100, 100}, {150, 50}, {150, 150}}}},
        {"crop", kCrop, false, 5000, {{{50, 50}, {50, 150}, {100, 100}, {100, 100}, {150, 50}, {150, 150}}}},
        {"weld", kWeld, false, 25000,
         {{{0, 0}, {0, 200}, {50, 50}, {50, 150}, {150, 50}, {150, 150}, {200, 0}, {200, 200}}}},
        // The square cuts the crossing out of the bow tie: two lobes apart.
        {"trim the bow tie", kTrim, true, 15000,
         {{{0, 0}, {0, 200}, {50, 50}, {50, 150}}, {{150, 50}, {150, 150}, {200, 0}, {200, 200}}}},
        // The lobes cut the square's sides away: two triangles meeting at the crossing are left.
        {"trim the square", kTrim, false, 5000, {{{50, 50}, {100, 100}, {150, 50}}, {{50, 150}, {100, 100}, {150, 150}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCurveSubpath* pBowTie = Polygon({{0, 0}, {200, 200}, {200, 0}, {0, 200}});
        CCurveSubpath* pSquare = Square(50, 50, 100);
        // The bow tie is the source in each row but one, because trim cuts the target and that row
        // is about cutting the bow tie.
        const bool bowTieSource = !c.bowTieIsTarget;
        PathList sources{bowTieSource ? pBowTie : pSquare};
        PathList targets{bowTieSource ? pSquare : pBowTie};
        auto result = RunEngine(c.mode, sources, targets);
        // This stops the test if the number of outlines is wrong, before the lists are compared.
        ASSERT_EQ(result->GetSubpathCount(), static_cast<int>(c.outlines.size()));
        Nodes outlines;
        for (int i = 0; i < result->GetSubpathCount(); ++i) {
            const CCurveSubpath& outline = *result->GetSubpath(i);
            EXPECT_TRUE(IsJoined(outline));
            EXPECT_FALSE(SelfCrosses(outline));
            outlines.push_back(SortedNodes(outline));
        }
        // The order in which outlines come back is not fixed by the operation, so they are sorted
        // before the comparison. New rows must list their outlines, and the nodes in them, in
        // sorted order as well.
        std::sort(outlines.begin(), outlines.end());
        EXPECT_EQ(outlines, c.outlines);
        EXPECT_NEAR(FilledArea(*result), c.area, 1.0);
    }
}

// A curved figure-eight drawn across a rectangle: both lobes take part, and their curves stay.
TEST(BooleanOperation, ACurvedFigureEightWeldsWithARectangleOverItsCrossing)
{
    auto rectangle = [] { return Polygon({{-300, -1000}, {300, -1000}, {300, 1000}, {-300, 1000}}); };
    // Each run gets its own pair of outlines, as the same operands are needed once to intersect
    // and once to weld.
    PathList s1{CurvedFigureEight()}, t1{rectangle()}, s2{CurvedFigureEight()}, t2{rectangle()};
    const double both = FilledArea(*RunEngine(kIntersect, s1, t1));
    auto welded = RunEngine(kWeld, s2, t2);
    ASSERT_EQ(welded->GetSubpathCount(), 1);
    const CCurveSubpath& outline = *welded->GetSubpath(0);
    EXPECT_FALSE(SelfCrosses(outline));
    int curves = 0;
    for (int i = 0; i < outline.GetSegmentCount(); ++i)
        curves += outline.GetSegment(i)->IsCurve() ? 1 : 0;
    // The lobes beyond the rectangle: three curves on each side.
    EXPECT_GE(curves, 6);
    // Inside the rectangle the lobes are the two wedges of the crossing diagonals, |y| <= x / 2.
    EXPECT_NEAR(both, 2 * 300 * 150, 300);
    // The expected weld needs the area of the whole figure-eight, which is measured on its
    // separated lobes.
    std::unique_ptr<CCurveSubpath> lobes(CurvedFigureEight());
    CObArray split;
    CCurveSelfCrossingSplitter::SplitPath(*lobes, split);
    const double eightArea = FilledArea(split);
    // SplitPath fills the array with outlines that the test has to free, and the area must be read
    // before that happens.
    CCurveCore::FreeSubpaths(&split);
    // The union is the figure-eight plus the 600 by 2000 rectangle less their common part. That
    // part is two wedges, each reaching 300 units out and 150 to either side at the end, so 45000
    // each.
    EXPECT_NEAR(FilledArea(*welded), eightArea + 600 * 2000 - both, 0.002 * eightArea);
}

// A triangle whose tip lies a unit or two off a circle's arc, reaching away from the circle or
// into it: the tip meets the arc, and the operations agree with each other.
TEST(BooleanOperation, ANodeJustOffACurveMeetsTheCurve)
{
    const struct {
        const char* name;
        // The offset runs along the normal, outwards from the centre when positive. It stays below
        // 2 units, near enough for the tip to count as lying on the arc.
        double offset;
        int reach;       // +1 away from the circle, -1 into it
        // A triangle reaching away shares no more than its tip with the circle, so both outlines
        // stay. One reaching in is swallowed, and the circle's outline remains.
        int weldOutlines;
    } cases[] = {
        {"outside, reaching away", 1.0, 1, 2},
        {"inside, reaching away", -1.0, 1, 2},
        {"inside, reaching away, farther", -1.8, 1, 2},
        {"outside, reaching in", 1.0, -1, 1},
        {"inside, reaching in", -1.5, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This circle serves to find the middle of the first quarter and its normal, and takes no
        // part in an operation.
        std::unique_ptr<CCurveSubpath> probe(Circle(0, 0, 1000));
        const DoublePoint mid = GetShapeSegmentPoint(*probe->GetSegment(0), 0.5);
        const double length = std::hypot(mid.x, mid.y);
        const double nx = mid.x / length, ny = mid.y / length;
        const POINT tip{static_cast<int>(std::lround(mid.x + c.offset * nx)), static_cast<int>(std::lround(mid.y + c.offset * ny))};
        // The triangle's base lies 400 units along the normal, 300 wide.
        auto triangle = [&] {
            const double bx = tip.x + c.reach * 400 * nx, by = tip.y + c.reach * 400 * ny;
            // The base runs at right angles to the normal, in the direction (-ny, nx), 150 units
            // to each side of its middle. With the height of 400 the triangle has an area of about
            // 60000.
            return Polygon({tip,
                            {static_cast<int>(bx - 150 * ny), static_cast<int>(by + 150 * nx)},
                            {static_cast<int>(bx + 150 * ny), static_cast<int>(by - 150 * nx)}});
        };
        std::unique_ptr<CCurveSubpath> a(triangle()), b(Circle(0, 0, 1000));
        const double areaA = std::fabs(SignedArea(*a)), areaB = std::fabs(SignedArea(*b));
        PathList s1{triangle()}, t1{Circle(0, 0, 1000)}, s2{triangle()}, t2{Circle(0, 0, 1000)};
        const double both = FilledArea(*RunEngine(kIntersect, s1, t1));
        auto welded = RunEngine(kWeld, s2, t2);
        EXPECT_EQ(welded->GetSubpathCount(), c.weldOutlines);
        // The allowance of a thousandth of the circle is about 3142 units, far below the
        // triangle's 60000, so a triangle lost or counted twice would still show.
        EXPECT_NEAR(FilledArea(*welded), areaA + areaB - both, 0.001 * areaB);
        // Reaching away, the triangle has next to nothing in common with the circle. Reaching in,
        // its base stays about 600 units from the centre, so nearly the whole triangle is common.
        EXPECT_NEAR(both, c.reach > 0 ? 0.0 : areaA, 0.001 * areaB);
        for (int i = 0; i < welded->GetSubpathCount(); ++i)
            EXPECT_FALSE(SelfCrosses(*welded->GetSubpath(i)));
    }
}

// A figure-eight as the Bezier tool drew it, nodes with symmetrical handles, and a rectangle
// over its crossing as the other operand.
TEST(BooleanOperation, ADrawnFigureEightAndARectangleOverItsCrossingCombineEitherWayRound)
{
    auto eight = [] {
        auto* pPath = new CCurveSubpath;
        pPath->closed = 1;
        // Each segment has to start where the one before ends, and the last returns to (2620,
        // 2050), or the closed outline would have a gap. Handles mirror each other at the nodes:
        // at (6620, 4550) one lies at (-500, -400) and the next at (500, 400).
        pPath->AddSegmentCopy(Curve({2620, 2050}, {2420, 1550}, {6120, 4150}, {6620, 4550}, SEG_CURVE_SYMMETRICAL));
        pPath->AddSegmentCopy(Curve({6620, 4550}, {7120, 4950}, {7120, 2450}, {6620, 2050}, SEG_CURVE_SYMMETRICAL));
        pPath->AddSegmentCopy(Curve({6620, 2050}, {6120, 1650}, {3120, 4150}, {2620, 4550}, SEG_CURVE_SYMMETRICAL));
        pPath->AddSegmentCopy(Curve({2620, 4550}, {2120, 4950}, {2820, 2550}, {2620, 2050}));
        return pPath;
    };
    auto rectangle = [] { return Polygon({{3820, 2450}, {5420, 2450}, {5420, 3750}, {3820, 3750}}); };
    for (int mode : {kIntersect, kWeld, kTrim, kCrop}) {
        // Each of the four modes is run with the figure-eight in either role, eight runs in all,
        // as trim gives a different shape when the operands change places.
        for (bool eightIsTarget : {false, true}) {
            SCOPED_TRACE(testing::Message() << mode << (eightIsTarget ? " eight as target" : " eight as source"));
            PathList sources{eightIsTarget ? rectangle() : eight()};
            PathList targets{eightIsTarget ? eight() : rectangle()};
            auto result = RunEngine(mode, sources, targets);
            // No exact areas are known for this drawing, so the test asks for the properties that
            // must hold in any mode: something is left, and no outline in the result crosses
            // itself.
            EXPECT_GE(result->GetSubpathCount(), 1);
            for (int i = 0; i < result->GetSubpathCount(); ++i)
                EXPECT_FALSE(SelfCrosses(*result->GetSubpath(i)));
        }
    }
}

}  // namespace boolean_operation_tests
