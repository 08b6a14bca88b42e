/*
 * Tests a curve in memory: node and segment numbering, selection queries, nearest-point search,
 * reversal, copying, cloning and yes-or-no queries. Segments count from 0 and nodes from 1. An
 * open subpath of n segments has nodes 1 to n + 1; a closed one has 1 to n, its node 1 standing
 * for the end of the last segment. The tests build paths with helpers and then set public fields
 * such as the selection directly, because the queries read that state. Copies are checked by
 * pointer as well as by value, to show that no segment record is shared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/curves/CurveTestSupport.h"

namespace curve_core_tests {

using namespace curve_test;

namespace {

// Three segments through (0,0) (100,0) (100,100) (0,100).
void AddThreeLines(CCurveCore& curve, BOOL closed)
{
    // The last line stops at (0, 100) and does not return to (0, 0), even when the subpath is
    // marked closed. That gap lets the tests tell the start of the first segment from the end of
    // the last.
    AddPath(curve, closed,
            {Line({0, 0}, {100, 0}), Line({100, 0}, {100, 100}), Line({100, 100}, {0, 100})});
}

}  // namespace

TEST(CurveCoreNodes, IndexOperationsOfOpenAndClosedSubpaths)
{
    CCurveCore curve;
    AddThreeLines(curve, FALSE);   // subpath 0: open, nodes 1..4
    AddThreeLines(curve, TRUE);    // subpath 1: closed, nodes 1..3
    struct Case {
        int subpath, arg;
        int segmentOfNode, nodeAfterSegment, prevSegment, nextSegment, prevNode, nextNode;
        BOOL endNode;
    };
    // In an open subpath node 1 belongs to segment 0 and a later node n to segment n - 2, so node
    // 4 gives 2. Its next node is 5, which does not exist. In the closed subpath node 1 gives the
    // last segment, 2, the node before 1 is 3 and the node after 3 is 1.
    const Case cases[] = {
        {0, 1, 0, 3, -1, 2, 0, 2, TRUE},
        {0, 2, 0, 4, 1, 3, 1, 3, FALSE},
        {0, 4, 2, 6, 3, 5, 3, 5, TRUE},     // one past the end: only closed subpaths wrap
        {1, 1, 2, 3, 2, 2, 3, 2, FALSE},    // node 1 of a closed subpath is the end of the last
        {1, 3, 1, 5, 2, 4, 2, 1, FALSE},
        {1, 2, 0, 1, 1, 0, 1, 3, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "subpath " << c.subpath << " arg " << c.arg);
        EXPECT_EQ(curve.SegmentOfNode(c.subpath, c.arg), c.segmentOfNode);
        EXPECT_EQ(curve.PrevNode(c.subpath, c.arg), c.prevNode);
        EXPECT_EQ(curve.NextNode(c.subpath, c.arg), c.nextNode);
        EXPECT_EQ(curve.IsEndNode(c.subpath, c.arg), c.endNode);
    }
    // The node after segment s is s + 2. For segment 2 that is 4, which wraps to 1 in the closed
    // subpath and stays 4 in the open one.
    EXPECT_EQ(curve.NodeAfterSegment(1, 2), 1);
    EXPECT_EQ(curve.NodeAfterSegment(0, 2), 4);
    EXPECT_EQ(curve.PrevSegment(1, 0), 2);
    // In an open subpath the neighbours of the outer segments come back as -1 and 3, outside the
    // valid 0 to 2. A caller has to check the range before using them as an index.
    EXPECT_EQ(curve.PrevSegment(0, 0), -1);
    EXPECT_EQ(curve.NextSegment(1, 2), 0);
    EXPECT_EQ(curve.NextSegment(0, 2), 3);

    EXPECT_EQ(curve.GetNodePoint(0, 1), CPoint(0, 0));     // start of segment 0
    EXPECT_EQ(curve.GetNodePoint(0, 4), CPoint(0, 100));
    EXPECT_EQ(curve.GetNodePoint(1, 1), CPoint(0, 100));   // end of the last segment
    EXPECT_EQ(curve.GetNodePoint(1, 2), CPoint(100, 0));
}

TEST(CurveCoreNodes, EmptySubpathsHaveNoNodeToTouch)
{
    CCurveCore curve;
    curve.AddSubpath(FALSE);
    curve.AddSubpath(TRUE);
    // An empty subpath and a subpath index that does not exist both give (0, 0), which a caller
    // cannot tell from a real node at the origin.
    EXPECT_EQ(curve.GetNodePoint(0, 1), CPoint(0, 0));
    EXPECT_EQ(curve.GetNodePoint(1, 1), CPoint(0, 0));
    EXPECT_EQ(curve.GetNodePoint(5, 1), CPoint(0, 0));
    // A selection can name a node the subpath does not have. The queries below must cope with it
    // without reaching for a segment.
    curve.GetSubpath(1)->selectedNodes.Add(1);
    curve.currentSubpath = 1;
    // The preset value shows that the output is left untouched when there is no start point, so
    // callers should initialise it.
    CPoint point(7, 7);
    curve.GetStartPoint(point, 0);
    EXPECT_EQ(point, CPoint(7, 7));
    WORD segmentType = 0;
    WORD nodeType = 0;
    curve.GetSelectedNodeTypes(segmentType, nodeType);
    // True because no selected node contradicts it, not because a smooth node was found.
    EXPECT_TRUE(curve.AllSelectedSmooth());
    EXPECT_TRUE(curve.IsEmpty());
    curve.FindNearestOnSegment(CPoint(1, 1), 0, 0);   // no segment 0: nothing recorded
    EXPECT_EQ(curve.segmentHit.t, 0.0);
}

TEST(CurveCoreNodes, SelectedNodeTypesAndSmoothness)
{
    CCurveCore curve;
    AddPath(curve, FALSE,
            {Line({0, 0}, {100, 0}), Curve({100, 0}, {150, 0}, {200, 50}, {200, 100}, SEG_CURVE_SMOOTH),
             Curve({200, 100}, {200, 150}, {150, 200}, {100, 200}, SEG_CURVE_SMOOTH)});
    // This is a reference to the live selection: each Add below changes what the next query sees.
    CUIntArray& selected = curve.GetSubpath(0)->selectedNodes;
    selected.Add(3);   // end of the first curve: smooth
    WORD segmentType = 0;
    WORD nodeType = 0;
    curve.GetSelectedNodeTypes(segmentType, nodeType);
    EXPECT_EQ(segmentType, 4);
    EXPECT_EQ(nodeType, 4);
    EXPECT_TRUE(curve.AllSelectedSmooth());
    // The handles at node 3 are in fact mirror images, from (200, 50) through (200, 100) to (200,
    // 150). The answer is still no, because the stored kind is smooth: the test goes by kind, not
    // by geometry.
    EXPECT_FALSE(curve.AllSelectedSymmetrical());

    selected.Add(1);   // an end node: skipped by the smoothness tests, counted for the types
    EXPECT_TRUE(curve.AllSelectedSmooth());
    selected.Add(2);   // end of the line: a cusp
    EXPECT_FALSE(curve.AllSelectedSmooth());
    curve.GetSelectedNodeTypes(segmentType, nodeType);
    EXPECT_EQ(segmentType, 1);   // mixed
    EXPECT_EQ(nodeType, 1);
}

TEST(CurveCoreNodes, NearestPointSearch)
{
    CCurveCore curve;
    AddPath(curve, FALSE, {Line({0, 0}, {1000, 0}), Line({5, 5}, {5, 5})});
    curve.FindNearestOnSegment(CPoint(250, 40), 0, 0);
    EXPECT_EQ(curve.segmentHit.point, CPoint(250, 0));
    // A line is sampled linearly in t, so x = 250 of 1000 gives 0.25. Evaluated as a Bezier with
    // its controls on its end points, it would be at x = 156.25 for that t.
    EXPECT_DOUBLE_EQ(curve.segmentHit.t, 0.25);
    EXPECT_EQ(curve.segmentHit.segment, 0);

    // All points equal: every sample ties, so the first sampled t wins; t = 0 is never sampled.
    curve.FindNearestOnSegment(CPoint(0, 0), 0, 1);
    EXPECT_EQ(curve.segmentHit.point, CPoint(5, 5));
    EXPECT_DOUBLE_EQ(curve.segmentHit.t, 0.01);
    EXPECT_EQ(curve.segmentHit.segment, 1);
}

TEST(CurveCoreSubpaths, ReversalRecomputesKinds)
{
    struct Case {
        std::vector<WORD> kinds;      // in path order before reversal
        std::vector<WORD> reversed;   // in the new order
    };
    // A kind combines the segment's shape with the join at its end. Reversal keeps the shape, but
    // the join now comes from the segment that used to precede it, and the new last segment
    // becomes a cusp. So a symmetrical curve followed by a cusp line turns into a smooth line, as
    // a line cannot be symmetrical, followed by a cusp curve. A join between two lines becomes a
    // cusp.
    const Case cases[] = {
        {{SEG_LINE_SMOOTH}, {SEG_LINE_CUSP}},
        {{SEG_CURVE_SYMMETRICAL}, {SEG_CURVE_CUSP}},
        // New order: the curve is followed by the old first segment's kind.
        {{SEG_LINE_SMOOTH, SEG_LINE_CUSP}, {SEG_LINE_CUSP, SEG_LINE_CUSP}},
        {{SEG_LINE_SMOOTH, SEG_CURVE_CUSP}, {SEG_CURVE_SMOOTH, SEG_LINE_CUSP}},
        {{SEG_CURVE_SYMMETRICAL, SEG_LINE_CUSP}, {SEG_LINE_SMOOTH, SEG_CURVE_CUSP}},
        {{SEG_CURVE_SYMMETRICAL, SEG_CURVE_CUSP}, {SEG_CURVE_SYMMETRICAL, SEG_CURVE_CUSP}},
        {{SEG_CURVE_CUSP, SEG_CURVE_SMOOTH}, {SEG_CURVE_CUSP, SEG_CURVE_CUSP}},
        {{7, SEG_LINE_CUSP}, {SEG_LINE_CUSP, 7}},   // an unknown kind is left alone
    };
    for (const Case& c : cases) {
        CCurveSubpath subpath;
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            const LONG x = static_cast<LONG>(i) * 100;
            // The segments join end to end, and their two controls differ in distance and height,
            // so a reversal that forgot to swap them would show.
            CBezierSegment s = Curve({x, 0}, {x + 30, 10}, {x + 60, 20}, {x + 100, 0}, c.kinds[i]);
            subpath.AddSegmentCopy(s);
        }
        CCurveCore::ReverseSubpath(&subpath);
        ASSERT_EQ(subpath.GetSegmentCount(), static_cast<int>(c.reversed.size()));
        for (size_t i = 0; i < c.reversed.size(); ++i)
            EXPECT_EQ(subpath.GetSegment(static_cast<INT_PTR>(i))->kind, c.reversed[i]) << "case of " << c.kinds.size();
        // The geometry runs backwards: the first segment now starts at the old end.
        const CBezierSegment& first = *subpath.GetSegment(0);
        // With two segments the new start is x = 200, and control 1 is the old second control of
        // the last segment, 100 + 60 = 160, which is 200 - 40.
        EXPECT_EQ(first.start.x, static_cast<LONG>(c.kinds.size()) * 100);
        EXPECT_EQ(first.control1.x, first.start.x - 40);
    }
}

TEST(CurveCoreSubpaths, CopiesAreDeepAndSelectionsFollowTheirRules)
{
    CCurveCore curve;
    CCurveSubpath* source = AddPath(curve, TRUE, {Line({0, 0}, {10, 0}), Line({10, 0}, {0, 0})});
    source->selectedNodes.Add(2);

    CCurveSubpath single;
    CCurveCore::CopySubpath(&single, source);
    EXPECT_EQ(single.closed, 1);
    ASSERT_EQ(single.GetSegmentCount(), 2);
    EXPECT_NE(single.GetSegment(0), source->GetSegment(0));
    // Copying a single subpath keeps the selection, whereas copying the whole array, below, drops
    // it.
    EXPECT_EQ(single.selectedNodes.GetSize(), 1);
    // A null on either side makes the call do nothing.
    CCurveCore::CopySubpath(nullptr, source);
    CCurveCore::CopySubpath(&single, nullptr);

    CObArray copies;
    CCurveCore::CopySubpaths(&copies, &curve.subpaths);
    ASSERT_EQ(copies.GetSize(), 1);
    CCurveSubpath* copy = static_cast<CCurveSubpath*>(copies[0]);
    EXPECT_TRUE(copy->selectedNodes.IsEmpty());
    copy->GetSegment(0)->end.x = 99;
    EXPECT_EQ(source->GetSegment(0)->end.x, 10);

    // Restoring puts the saved geometry back into the same records and clears the selection.
    CBezierSegment* record = source->GetSegment(0);
    copy->GetSegment(0)->end.x = 10;
    source->GetSegment(0)->end.x = 555;
    // The values are written into the existing segments, so pointers to them held elsewhere stay
    // valid after a restore.
    CCurveCore::RestoreSubpaths(&curve.subpaths, &copies);
    EXPECT_EQ(source->GetSegment(0), record);
    EXPECT_EQ(record->end.x, 10);
    EXPECT_TRUE(source->selectedNodes.IsEmpty());

    CObArray* heap = new CObArray;
    CCurveCore::CopySubpaths(heap, &copies);
    static_cast<CCurveSubpath*>((*heap)[0])->savedCoords = new double[16];
    // This deletes the array object as well as its contents, so it takes only heap arrays.
    // FreeSubpaths, used for the local array below, empties the array and leaves the object alone.
    CCurveCore::FreeSubpathArray(heap);   // frees the saved block too
    CCurveCore::FreeSubpathArray(nullptr);
    CCurveCore::FreeSubpaths(&copies);
    EXPECT_EQ(copies.GetSize(), 0);
}

TEST(CurveCore, CloneCopiesGeometryAndStyleButNotSelectionOrLock)
{
    CCurveCore curve(CRect(0, 0, 100, 100));
    curve.m_outline.width = 33;
    curve.m_nWrapMode = 2;
    curve.m_bLocked = 1;
    curve.beginArrow = 3;
    curve.endArrow = 4;
    curve.currentNode = 2;
    curve.currentSubpath = 1;
    curve.segmentHit.t = 0.5;
    AddThreeLines(curve, FALSE);
    AddThreeLines(curve, TRUE);
    curve.GetSubpath(1)->selectedNodes.Add(2);

    // The clone belongs to the caller, hence the unique_ptr.
    std::unique_ptr<CCurveCore> copy(static_cast<CCurveCore*>(curve.Clone()));
    EXPECT_TRUE(copy->IsKindOf(RUNTIME_CLASS(CCurveCore)));
    EXPECT_EQ(copy->m_outline.width, 33);
    EXPECT_EQ(copy->m_nWrapMode, 2);
    EXPECT_EQ(copy->m_bLocked, 0);
    EXPECT_EQ(copy->beginArrow, 3);
    EXPECT_EQ(copy->endArrow, 4);
    // The current node and subpath start again at 0, in step with the selection that is not
    // copied, while the last segment hit is carried over.
    EXPECT_EQ(copy->currentNode, 0);
    EXPECT_EQ(copy->currentSubpath, 0);
    EXPECT_EQ(copy->segmentHit.t, 0.5);
    ASSERT_EQ(copy->GetSubpathCount(), 2);
    EXPECT_EQ(copy->GetSubpath(1)->closed, 1);
    EXPECT_TRUE(copy->GetSubpath(1)->selectedNodes.IsEmpty());
    EXPECT_NE(copy->GetSubpath(0)->GetSegment(0), curve.GetSubpath(0)->GetSegment(0));
    EXPECT_EQ(copy->m_rcBounds, curve.m_rcBounds);
}

TEST(CurveCore, Queries)
{
    auto curveOf = [](int subpaths, int segmentsEach) {
        auto curve = std::make_unique<CCurveCore>();
        for (int p = 0; p < subpaths; ++p) {
            CCurveSubpath* s = curve->AddSubpath(FALSE);
            for (int i = 0; i < segmentsEach; ++i)
                s->AddSegmentCopy(Line({i, 0}, {i + 1, 0}));
        }
        return curve;
    };
    // Eleven subpaths or 51 segments are enough to be complex. Ten subpaths of five segments, 50
    // in all, are not.
    EXPECT_TRUE(curveOf(11, 1)->IsComplex());
    EXPECT_TRUE(curveOf(1, 51)->IsComplex());
    EXPECT_FALSE(curveOf(10, 5)->IsComplex());
    // Emptiness is judged by segments: three subpaths with none still count as empty.
    EXPECT_TRUE(curveOf(3, 0)->IsEmpty());
    EXPECT_FALSE(curveOf(3, 1)->IsEmpty());

    CCurveCore curve;
    // A curve without subpaths cannot be contoured, although it has no open subpath either.
    EXPECT_FALSE(curve.CanContour());
    AddThreeLines(curve, TRUE);
    EXPECT_TRUE(curve.CanBeFrameShape());
    EXPECT_TRUE(curve.CanFitText());
    EXPECT_TRUE(curve.CanContour());
    AddThreeLines(curve, FALSE);
    // One open subpath is enough to rule the whole curve out as a frame, even beside a closed one.
    EXPECT_FALSE(curve.CanBeFrameShape());
    EXPECT_FALSE(curve.AreAllSubpathsClosed());
    EXPECT_EQ(curve.CountClosedSubpaths(), 1);
    EXPECT_EQ(curve.GetShapeCode(), 16);

    CUIntArray chosen;
    chosen.Add(3);
    CUIntArray nodes;
    // The current node becomes 3, which comes from the chosen list and not from the 0 passed
    // before it.
    curve.RestoreSelectedNodes(1, 0, &chosen);
    EXPECT_EQ(curve.GetCurrentSubpath(), 1);
    EXPECT_EQ(curve.GetCurrentNode(), 3);
    curve.GetSelectedNodes(nodes);
    ASSERT_EQ(nodes.GetSize(), 1);
    EXPECT_EQ(nodes[0], 3u);
    CPoint start;
    curve.GetStartPoint(start, 0);
    // Node 3 is the end of segment 1, (100, 100). The point thus follows the chosen node and is
    // not the path's first point, (0, 0).
    EXPECT_EQ(start, CPoint(100, 100));
}

}  // namespace curve_core_tests
