// Re-tracing self-crossing Bezier outlines: figure-eights of lines and of curves, a star, loops
// within one cubic, and outlines that are left alone.
#include <gtest/gtest.h>

#include <cmath>

#include "boolean/CurveSelfCrossingSplitter.h"
#include "tests/boolean/BooleanTestSupport.h"

namespace curve_self_crossing_splitter_tests {

using namespace boolean_test;

namespace {

// Owns the outlines the splitter appends.
struct Loops {
    ~Loops() { CCurveCore::FreeSubpaths(&list); }
    CObArray list;
};

}  // namespace

TEST(CurveSelfCrossingSplitter, TheBowTieBecomesBothLobesTurningAlikeAndTouchingAtTheCrossing)
{
    std::unique_ptr<CCurveSubpath> bowTie(Polygon({{0, 0}, {200, 200}, {200, 0}, {0, 200}}));
    Loops loops;
    ASSERT_TRUE(CCurveSelfCrossingSplitter::SplitPath(*bowTie, loops.list));
    ASSERT_EQ(loops.list.GetSize(), 1);
    const CCurveSubpath& outline = *static_cast<CCurveSubpath*>(loops.list[0]);
    EXPECT_EQ(SortedNodes(outline),
              (std::vector<std::pair<int, int>>{{0, 0}, {0, 200}, {100, 100}, {100, 100}, {200, 0}, {200, 200}}));
    // Lobes of opposite turn would cancel to 0.
    EXPECT_DOUBLE_EQ(std::fabs(SignedArea(outline)), 20000);
    EXPECT_TRUE(IsJoined(outline));
    EXPECT_FALSE(SelfCrosses(outline));
    EXPECT_EQ(outline.closed, 1);
}

TEST(CurveSelfCrossingSplitter, ACurvedFigureEightKeepsItsCurves)
{
    std::unique_ptr<CCurveSubpath> eight(CurvedFigureEight());
    const double halves = std::fabs(SignedArea(*eight));   // the lobes cancel
    Loops loops;
    ASSERT_TRUE(CCurveSelfCrossingSplitter::SplitPath(*eight, loops.list));
    ASSERT_EQ(loops.list.GetSize(), 1);
    const CCurveSubpath& outline = *static_cast<CCurveSubpath*>(loops.list[0]);
    EXPECT_EQ(outline.GetSegmentCount(), 6);
    for (int i = 0; i < outline.GetSegmentCount(); ++i)
        EXPECT_TRUE(outline.GetSegment(i)->IsCurve());
    EXPECT_TRUE(IsJoined(outline));
    EXPECT_FALSE(SelfCrosses(outline));
    EXPECT_LT(halves, 1000.0);
    // Each lobe: a band from the crossing to x = 1000, closed by the end loop.
    EXPECT_GT(std::fabs(SignedArea(outline)), 1.0e6);
}

TEST(CurveSelfCrossingSplitter, AStarKeepsItsTipsAndLeavesTheAlternateFillsHoleEmpty)
{
    // The pentagram drawn in one stroke: five tips filled, the pentagon inside them empty.
    std::vector<POINT> points;
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * 3.14159265358979 * ((i * 2) % 5) / 5 - 3.14159265358979 / 2;
        points.push_back({static_cast<int>(std::lround(1000 * std::cos(a))), static_cast<int>(std::lround(1000 * std::sin(a)))});
    }
    std::unique_ptr<CCurveSubpath> star(Polygon(points));
    Loops loops;
    ASSERT_TRUE(CCurveSelfCrossingSplitter::SplitPath(*star, loops.list));
    for (INT_PTR i = 0; i < loops.list.GetSize(); ++i)
        EXPECT_FALSE(SelfCrosses(*static_cast<CCurveSubpath*>(loops.list[i])));
    // The pentagram of radius 1000: the tips' area is the star's less its inner pentagon.
    const double inner = 1000 * std::sin(3.14159265358979 / 10) / std::cos(3.14159265358979 / 5);
    const double pentagon = 2.5 * inner * inner * std::sin(2 * 3.14159265358979 / 5);
    const double starArea = 5 * 1000 * inner * std::sin(3.14159265358979 / 5);
    EXPECT_NEAR(FilledArea(loops.list), starArea - pentagon, 0.002 * starArea);
}

TEST(CurveSelfCrossingSplitter, ALoopWithinOneCubicIsCutOffAsALobe)
{
    // One cubic whose control points cross over makes a small loop of its own.
    auto* pPath = new CCurveSubpath;
    pPath->closed = 1;
    pPath->AddSegmentCopy(Curve({0, 0}, {3000, 1000}, {-1000, 1000}, {2000, 0}));
    pPath->AddSegmentCopy(Line({2000, 0}, {2000, -1000}));
    pPath->AddSegmentCopy(Line({2000, -1000}, {0, -1000}));
    pPath->AddSegmentCopy(Line({0, -1000}, {0, 0}));
    std::unique_ptr<CCurveSubpath> path(pPath);
    Loops loops;
    ASSERT_TRUE(CCurveSelfCrossingSplitter::SplitPath(*path, loops.list));
    ASSERT_GE(loops.list.GetSize(), 1);
    for (INT_PTR i = 0; i < loops.list.GetSize(); ++i)
        EXPECT_FALSE(SelfCrosses(*static_cast<CCurveSubpath*>(loops.list[i])));
    EXPECT_GT(FilledArea(loops.list), 2000.0 * 1000.0);
}

TEST(CurveSelfCrossingSplitter, OutlinesWithoutAProperCrossingStayAsTheyAre)
{
    const struct {
        const char* name;
        CCurveSubpath* path;
    } cases[] = {
        {"square", Square(0, 0, 100)},
        {"circle", Circle(0, 0, 500)},
        // Branches that meet at the node (100, 100) without crossing.
        {"touching eight", Polygon({{0, 0}, {100, 100}, {200, 0}, {200, 200}, {100, 100}, {0, 200}})},
        // Two crossings a unit apart cannot be cut safely.
        {"crossings too close", Polygon({{0, 0}, {1000, 1001}, {1000, 0}, {0, 1000}, {0, 999}, {1001, 1000}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CObArray list;
        list.Add(c.path);
        const std::vector<POINT> before = Nodes(*c.path);
        CCurveSelfCrossingSplitter::Split(list);
        ASSERT_EQ(list.GetSize(), 1);
        EXPECT_EQ(list[0], c.path);
        EXPECT_EQ(Nodes(*c.path).size(), before.size());
        CCurveCore::FreeSubpaths(&list);
    }
}

TEST(CurveSelfCrossingSplitter, SplitReplacesOnlyTheCrossingOutlinesInTheirPlace)
{
    CObArray list;
    CCurveSubpath* pSquare = Square(500, 500, 100);
    list.Add(Polygon({{0, 0}, {200, 200}, {200, 0}, {0, 200}}));
    list.Add(pSquare);
    CCurveSelfCrossingSplitter::Split(list);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(static_cast<CCurveSubpath*>(list[0])->GetSegmentCount(), 6);
    EXPECT_EQ(list[1], pSquare);
    CCurveCore::FreeSubpaths(&list);
}

// A crossing within a unit or two of a node is moved onto the node instead of giving up.
TEST(CurveSelfCrossingSplitter, ACrossingBesideANodeMeetsAtTheNode)
{
    const struct {
        const char* name;
        std::vector<POINT> points;
        double area;
    } cases[] = {
        // The bow tie with a node 1.4 units from its crossing.
        {"crossing beside a node", {{0, 0}, {101, 101}, {200, 200}, {200, 0}, {0, 200}}, 20000},
        // The node (100, 99) stops a unit short of the edge from (200, 0) to (0, 200).
        {"node a unit short of the crossing edge", {{0, 0}, {100, 99}, {200, 200}, {200, 0}, {0, 200}}, 20000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CCurveSubpath> path(Polygon(c.points));
        Loops loops;
        ASSERT_TRUE(CCurveSelfCrossingSplitter::SplitPath(*path, loops.list));
        for (INT_PTR i = 0; i < loops.list.GetSize(); ++i) {
            const CCurveSubpath& loop = *static_cast<CCurveSubpath*>(loops.list[i]);
            EXPECT_FALSE(SelfCrosses(loop));
            EXPECT_TRUE(IsJoined(loop));
        }
        EXPECT_NEAR(FilledArea(loops.list), c.area, 0.01 * c.area);
    }
}

}  // namespace curve_self_crossing_splitter_tests
