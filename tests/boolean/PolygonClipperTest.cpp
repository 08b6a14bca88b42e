// The polygon clipper on outlines with known answers: overlapping squares in each mode, a long
// edge crossing two pieces, several outlines, circles, no crossing, and its probe and chords.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "boolean/polygons/IntersectionCandidate.h"
#include "boolean/PolygonClipper.h"
#include "tests/boolean/BooleanTestSupport.h"

namespace polygon_clipper_tests {

using namespace boolean_test;

namespace {

// Owns the outlines of a pointer list until the clipper takes them.
struct PtrPathList {
    PtrPathList(std::initializer_list<CCurveSubpath*> paths)
    {
        for (CCurveSubpath* p : paths)
            list.Add(p);
    }
    // After a clip that returns 1, A's list is empty and only B's outlines are freed here. After a
    // clip that returns 0, both lists are still full. An outline left in a list that something
    // else has freed would be deleted twice.
    ~PtrPathList()
    {
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            delete static_cast<CCurveSubpath*>(list[i]);
    }
    // Two copies would hold the same pointers and each would delete them. Deleting the copy
    // constructor also leaves the list without a move.
    PtrPathList(const PtrPathList&) = delete;
    PtrPathList& operator=(const PtrPathList&) = delete;
    CPtrArray list;
};

// Both lists are passed by reference because the clipper changes them: on success it empties a, so
// a list of A outlines serves one successful clip only. The result goes into a new curve with
// empty bounds; pResult is for tests that check the return value.
std::unique_ptr<CDrawBezier> Clip(int mode, PtrPathList& a, PtrPathList& b, int* pResult = nullptr)
{
    auto pCurve = std::make_unique<CDrawBezier>(CRect(0, 0, 0, 0));
    CPolygonClipper clipper;
    const int result = clipper.Execute(a.list, b.list, pCurve.get(), mode);
    if (pResult)
        *pResult = result;
    return pCurve;
}

}  // namespace

TEST(PolygonClipper, OverlappingSquaresGiveOneContourPerModeWithStraightCuspPieces)
{
    // A (0,0)-(100,100) and B (50,50)-(150,150).
    const struct {
        int mode;
        // The shared square is 50 x 50 = 2500, so the union is 10000 + 10000 - 2500 = 17500.
        // kOutside keeps B less A, not A less B: 10000 - 2500 = 7500, and its nodes include B's
        // far corner (150, 150) but not A's (0, 0).
        double area;
        std::vector<std::pair<int, int>> nodes;
    } cases[] = {
        {CPolygonClipper::kIntersect, 2500, {{50, 50}, {50, 100}, {100, 50}, {100, 100}}},
        {CPolygonClipper::kUnion, 17500, {{0, 0}, {0, 100}, {50, 100}, {50, 150}, {100, 0}, {100, 50}, {150, 50}, {150, 150}}},
        {CPolygonClipper::kOutside, 7500, {{50, 100}, {50, 150}, {100, 50}, {100, 100}, {150, 50}, {150, 150}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        PtrPathList a{Square(0, 0, 100)};
        PtrPathList b{Square(50, 50, 100)};
        int result = 0;
        auto pCurve = Clip(c.mode, a, b, &result);
        EXPECT_EQ(result, 1);
        ASSERT_EQ(pCurve->GetSubpathCount(), 1);
        const CCurveSubpath& contour = *pCurve->GetSubpath(0);
        EXPECT_EQ(contour.closed, 1);
        EXPECT_TRUE(IsJoined(contour));
        // The sign of the area depends on which way the contour runs, which is left open here. The
        // sorted nodes likewise leave open where the contour starts.
        EXPECT_NEAR(std::fabs(SignedArea(contour)), c.area, 1.0);
        EXPECT_EQ(SortedNodes(contour), c.nodes);
        for (int i = 0; i < contour.GetSegmentCount(); ++i)
            EXPECT_EQ(contour.GetSegment(i)->kind, SEG_LINE_CUSP) << i;
        // A is used up, B is left as it was.
        EXPECT_EQ(a.list.GetSize(), 0);
        ASSERT_EQ(b.list.GetSize(), 1);
        EXPECT_EQ(Nodes(*static_cast<CCurveSubpath*>(b.list[0])).size(), 4u);
        // Four nodes and the old start at x = 50 show that the crossings were cut into something
        // other than the caller's B.
        EXPECT_EQ(static_cast<CCurveSubpath*>(b.list[0])->GetSegment(0)->start.x, 50);
    }
}

TEST(PolygonClipper, ALongEdgeCrossingTwoPiecesKeepsBothCrossings)
{
    // A's top edge crosses both sides of the tall B; B's right side comes first in B's order,
    // though along the edge the left side is met first.
    PtrPathList a{Polygon({{0, 100}, {400, 100}, {400, 200}, {0, 200}})};
    // B's right side, x = 200, meets A's top edge halfway along, at 0.5; the left side, x = 100,
    // meets it at 0.25. Both crossings must survive although they are found in falling order, or
    // the 100 x 100 overlap would lose a corner.
    PtrPathList b{Polygon({{200, 0}, {200, 300}, {100, 300}, {100, 0}})};
    auto pCurve = Clip(CPolygonClipper::kIntersect, a, b);
    ASSERT_EQ(pCurve->GetSubpathCount(), 1);
    EXPECT_NEAR(std::fabs(SignedArea(*pCurve->GetSubpath(0))), 100.0 * 100.0, 1.0);
    EXPECT_EQ(SortedNodes(*pCurve->GetSubpath(0)),
              (std::vector<std::pair<int, int>>{{100, 100}, {100, 200}, {200, 100}, {200, 200}}));
}

TEST(PolygonClipper, CrossingsAtNodesAndSeveralOutlines)
{
    const struct {
        const char* name;
        std::vector<std::vector<POINT>> a, b;
        int mode;
        int contours;
        // In the first case the overlap runs from x = 50, where it is 60 high, to x = 100, where
        // it is 30 high: 50 * 45 = 2250. Counting the crossing at (100, 50) twice would upset the
        // switching between the two outlines there.
        double area;
    } cases[] = {
        // B crosses A's edge through one of its own nodes: that crossing is met once.
        {"node on edge", {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}}, {{{50, 20}, {100, 50}, {150, 20}, {150, 80}, {50, 80}}},
         CPolygonClipper::kIntersect, 1, 2250},
        // One A crossing two separate B outlines: one contour in each.
        {"two B outlines", {{{0, 40}, {400, 40}, {400, 60}, {0, 60}}},
         {{{50, 0}, {100, 0}, {100, 100}, {50, 100}}, {{250, 0}, {300, 0}, {300, 100}, {250, 100}}},
         CPolygonClipper::kIntersect, 2, 2 * 50 * 20},
        // Two A outlines across one B.
        {"two A outlines", {{{0, 10}, {100, 10}, {100, 20}, {0, 20}}, {{0, 70}, {100, 70}, {100, 90}, {0, 90}}},
         {{{40, 0}, {60, 0}, {60, 100}, {40, 100}}}, CPolygonClipper::kIntersect, 2, 20 * 10 + 20 * 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // There is no default constructor, so the empty braces call the initializer_list one with
        // an empty list.
        PtrPathList a{}, b{};
        for (const auto& points : c.a)
            a.list.Add(Polygon(points));
        for (const auto& points : c.b)
            b.list.Add(Polygon(points));
        auto pCurve = Clip(c.mode, a, b);
        ASSERT_EQ(pCurve->GetSubpathCount(), c.contours);
        // Adding unsigned areas is right only because the contours in these cases lie apart, none
        // inside another.
        double area = 0;
        for (int i = 0; i < pCurve->GetSubpathCount(); ++i) {
            EXPECT_TRUE(IsJoined(*pCurve->GetSubpath(i)));
            EXPECT_FALSE(SelfCrosses(*pCurve->GetSubpath(i)));
            area += std::fabs(SignedArea(*pCurve->GetSubpath(i)));
        }
        EXPECT_NEAR(area, c.area, 2.0);
    }
}

// B is one frame, a square of 300 with a hole of 100 in its middle, or two of them side by side.
TEST(PolygonClipper, HolesInTheBListAreCutAwayInEveryMode)
{
    // PtrPathList can be neither copied nor moved, so a list filled step by step is built on the
    // heap and handed over by its owner pointer.
    auto frames = [](std::initializer_list<int> lefts) {
        auto* pList = new PtrPathList{};
        for (int left : lefts) {
            pList->list.Add(Square(left, 0, 300));
            pList->list.Add(Square(left + 100, 100, 100));
        }
        return std::unique_ptr<PtrPathList>(pList);
    };
    const struct {
        const char* name;
        std::vector<POINT> a;
        // The numbers behind this list live as long as the cases array, because it is initialised
        // directly inside it. Copying a case elsewhere would copy only a reference to them.
        std::initializer_list<int> frames;
        // With F the filled area of the frames, 80000 each, unite is A + F - intersect and outside
        // is F - intersect. First case: A is 10000 and 50 x 50 of it lies in the hole, so
        // intersect is 7500, unite 10000 + 80000 - 7500 = 82500 and outside 72500.
        double intersect, unite, outside;
    } cases[] = {
        {"over the hole's edge", {{150, 150}, {250, 150}, {250, 250}, {150, 250}}, {0}, 7500, 82500, 72500},
        // The hole lies inside A and crosses nothing: it still belongs to the intersection.
        {"over the frame's edge, around the hole", {{-50, -50}, {250, -50}, {250, 250}, {-50, 250}}, {0}, 52500,
         117500, 27500},
        {"across two frames and their holes", {{150, 150}, {650, 150}, {650, 250}, {150, 250}}, {0, 400}, 32500,
         177500, 127500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::pair<int, double> modes[] = {
            {CPolygonClipper::kIntersect, c.intersect}, {CPolygonClipper::kUnion, c.unite}, {CPolygonClipper::kOutside, c.outside}};
        for (const auto& [mode, area] : modes) {
            SCOPED_TRACE(mode);
            // Both operands are made anew for each mode, since a successful clip uses up A.
            PtrPathList a{Polygon(c.a)};
            auto b = frames(c.frames);
            int result = 0;
            auto pCurve = Clip(mode, a, *b, &result);
            EXPECT_EQ(result, 1);
            // A hole has to count against its outline here. Adding unsigned areas would give 62500
            // + 10000 for the second case's intersection instead of 52500.
            EXPECT_NEAR(FilledArea(*pCurve), area, 2.0);
            for (int i = 0; i < pCurve->GetSubpathCount(); ++i)
                EXPECT_FALSE(SelfCrosses(*pCurve->GetSubpath(i)));
        }
    }
}

TEST(PolygonClipper, OverlappingCirclesGiveTheLensUnionAndCrescentAsCurves)
{
    const double lens = LensArea(1000, 1000);
    const double disc = 3.14159265358979 * 1000 * 1000;
    const struct {
        int mode;
        // For radius 1000 and centres 1000 apart the lens is about 1228370 and a disc about
        // 3141593. That makes the union about 5054816 and the crescent, B less A, about 1913223.
        double area;
    } cases[] = {
        {CPolygonClipper::kIntersect, lens},
        {CPolygonClipper::kUnion, 2 * disc - lens},
        {CPolygonClipper::kOutside, disc - lens},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        PtrPathList a{Circle(0, 0, 1000)};
        PtrPathList b{Circle(1000, 0, 1000)};
        auto pCurve = Clip(c.mode, a, b);
        ASSERT_EQ(pCurve->GetSubpathCount(), 1);
        const CCurveSubpath& contour = *pCurve->GetSubpath(0);
        // The tolerance is relative, about 6100 for the lens, because cubics with whole-number
        // points only come near a true circle.
        EXPECT_NEAR(std::fabs(SignedArea(contour)), c.area, 0.005 * c.area);
        EXPECT_FALSE(SelfCrosses(contour));
        for (int i = 0; i < contour.GetSegmentCount(); ++i)
            EXPECT_TRUE(contour.GetSegment(i)->IsCurve()) << i;
    }
}

TEST(PolygonClipper, WithoutCrossingOrWithAnUnknownModeNothingChanges)
{
    const struct {
        const char* name;
        int mode;
        // An offset of 20 also marks the nested case, where B shrinks to a square of 10 inside A.
        // The two mode cases use 50, so their outlines do cross and only the mode can stop the
        // clip.
        int offset;
    } cases[] = {{"apart", CPolygonClipper::kIntersect, 500}, {"nested", CPolygonClipper::kUnion, 20},
                 {"mode 8", 8, 50}, {"mode 0", 0, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PtrPathList a{Square(0, 0, 100)};
        PtrPathList b{c.offset == 20 ? Square(20, 20, 10) : Square(c.offset, c.offset, 100)};
        // Starting from -1 tells a returned 0 from a result that was never written.
        int result = -1;
        auto pCurve = Clip(c.mode, a, b, &result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(pCurve->GetSubpathCount(), 0);
        // A stays with the caller when nothing is clipped, even for the union of nested outlines,
        // so the caller has to deal with that case itself.
        ASSERT_EQ(a.list.GetSize(), 1);
        EXPECT_EQ(static_cast<CCurveSubpath*>(a.list[0])->GetSegmentCount(), 4);
        EXPECT_EQ(static_cast<CCurveSubpath*>(a.list[0])->GetSegment(2)->start.x, 100);
    }
}

TEST(PolygonClipper, ProbePointMovesOnFromAPieceStartOnce)
{
    // A straight piece is probed on its chord; a short one at 0.2, then at 0.5.
    const struct {
        CBezierSegment piece;
        // At 0.05 the piece of 20 gives 1, too near its start, so 0.2 is tried and gives 4. The
        // piece of 6 gives 1.2 at 0.2 and ends at 0.5 with 3. The piece of 2 also ends at 0.5, and
        // its point is accepted although it is one unit from the start.
        POINT expected;
    } cases[] = {
        {Line({0, 0}, {1000, 0}), {50, 0}},
        {Line({0, 0}, {20, 0}), {4, 0}},
        {Line({0, 0}, {6, 0}), {3, 0}},
        {Line({0, 0}, {2, 0}), {1, 0}},
    };
    for (const auto& c : cases) {
        const CPoint p = CPolygonClipper::ProbePoint(c.piece, 0.05);
        EXPECT_EQ(p.x, c.expected.x) << c.piece.end.x;
        EXPECT_EQ(p.y, c.expected.y);
    }
}

TEST(PolygonClipper, LineHitsNeedToLieBeyondTheSegmentStart)
{
    // One candidate serves all the calls, so its values are read only after a call that returned
    // true.
    CIntersectionCandidate candidate;
    // Crossing in the middle of both.
    EXPECT_TRUE(CPolygonClipper::IntersectLines(Line({0, 0}, {100, 0}), Line({50, -50}, {50, 50}), 0, 0.0, candidate));
    EXPECT_DOUBLE_EQ(candidate.t, 0.5);
    EXPECT_DOUBLE_EQ(candidate.u, 0.5);
    // At the segment's own start: that crossing belongs to the segment before.
    EXPECT_FALSE(CPolygonClipper::IntersectLines(Line({50, 0}, {100, 0}), Line({50, -50}, {50, 50}), 1, 0.0, candidate));
    // At its end, and at the piece's end.
    EXPECT_TRUE(CPolygonClipper::IntersectLines(Line({0, 0}, {50, 0}), Line({50, -50}, {50, 0}), 0, 0.0, candidate));
    // A hit at parameter 1 counts and one at 0 does not. A crossing on the node (50, 0) shared by
    // two segments is therefore taken once, by the segment that ends there.
    EXPECT_DOUBLE_EQ(candidate.t, 1.0);
    EXPECT_DOUBLE_EQ(candidate.u, 1.0);
    // Beyond the floor only; parallel lines never.
    EXPECT_FALSE(CPolygonClipper::IntersectLines(Line({0, 0}, {100, 0}), Line({50, -50}, {50, 50}), 1, 0.6, candidate));
    EXPECT_FALSE(CPolygonClipper::IntersectLines(Line({0, 0}, {100, 0}), Line({0, 10}, {100, 10}), 0, 0.0, candidate));

    double t = 0, u = 0;
    EXPECT_TRUE(CPolygonClipper::ChordIntersection({0, 0}, {10, 10}, {0, 10}, {10, 0}, t, u));
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_DOUBLE_EQ(u, 0.5);
    // These chords meet only at their common start, where both parameters are 0, and that is no
    // crossing.
    EXPECT_FALSE(CPolygonClipper::ChordIntersection({0, 0}, {10, 10}, {0, 0}, {10, -10}, t, u));
}

TEST(PolygonClipper, CurveCrossingsSettleOnTheCurve)
{
    // A quarter circle of radius 1000 about the origin against a vertical line and a curve.
    const CBezierSegment arc = Curve({1000, 0}, {1000, 552}, {552, 1000}, {0, 1000});
    CIntersectionCandidate candidate;
    // The arc meets x = 500 at y = sqrt(1000000 - 250000), about 866. The line starts at y = 0 and
    // is 2000 long, so its parameter times 2000 is the height of the hit, here about 0.433.
    ASSERT_TRUE(CPolygonClipper::IntersectCurveLine(arc, Line({500, 0}, {500, 2000}), 0, 0.0, candidate));
    DoublePoint p = GetShapeSegmentPoint(arc, candidate.t);
    EXPECT_NEAR(p.x, 500, 2.0);
    EXPECT_NEAR(p.y, 866, 3.0);
    EXPECT_NEAR(candidate.u * 2000, p.y, 2.0);

    // With the arguments swapped the parameters swap too: t always belongs to the first argument
    // and u to the second.
    ASSERT_TRUE(CPolygonClipper::IntersectLineCurve(Line({500, 0}, {500, 2000}), arc, 0, 0.0, candidate));
    p = GetShapeSegmentPoint(arc, candidate.u);
    EXPECT_NEAR(p.x, 500, 2.0);
    EXPECT_NEAR(candidate.t * 2000, p.y, 2.0);

    // This is the arc mirrored about x = 400, a quarter circle around (800, 0), so the two can
    // only meet at x = 400.
    const CBezierSegment mirrored = Curve({-200, 0}, {-200, 552}, {248, 1000}, {800, 1000});
    ASSERT_TRUE(CPolygonClipper::IntersectCurves(arc, mirrored, 0, 0.0, 0.001, candidate));
    const DoublePoint a = GetShapeSegmentPoint(arc, candidate.t), b = GetShapeSegmentPoint(mirrored, candidate.u);
    EXPECT_NEAR(a.x, 400, 2.0);
    // Each parameter is evaluated on its own curve; the two points agree only if t and u describe
    // the same crossing.
    EXPECT_LT(std::hypot(a.x - b.x, a.y - b.y), 2.0);
}

}  // namespace polygon_clipper_tests
