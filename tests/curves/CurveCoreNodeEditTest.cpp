// Node dragging and the node commands on curves built directly, without a view: the shape
// tool's state lives in the state of a curve edited alone.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "curves/CurveViewState.h"
#include "model/CurrentTool.h"
#include "tests/curves/CurveTestSupport.h"

namespace curve_core_node_edit_tests {

using namespace curve_test;

namespace {

// Turns a segment into one string, so a single EXPECT_EQ compares the kind and all four points at
// once and a failure prints both segments in full.
std::string Describe(const CBezierSegment& s)
{
    std::ostringstream out;
    out << "kind " << s.kind << " (" << s.start.x << "," << s.start.y << ") (" << s.control1.x << ","
        << s.control1.y << ") (" << s.control2.x << "," << s.control2.y << ") (" << s.end.x << "," << s.end.y
        << ")";
    return out.str();
}

// Wraps a plain POINT so that it can be compared directly with the CPoint values the tests expect.
CPoint P(const POINT& p)
{
    return CPoint(p);
}

// The curve is not handed the state object. The tests set modes and hits through the state with a
// null view, and call the curve with a null view too, so both meet in the state kept for a curve
// edited alone. That state outlives a single test, which is why SetUp resets it.
class NodeEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from a curve edited alone with no drag behind it.
        state.SetNodeEditMode(nullptr, 0);
        state.SetHitCode(nullptr, 0);
        state.SetPressed(nullptr, FALSE);
        state.SetNodeHit(nullptr, FALSE);
        state.SetLastMousePoint(nullptr, CPoint(0, 0));
        // The current tool is set through a static call rather than on the fixture, so it would
        // carry over into later tests. TearDown puts the select tool back for that reason.
        CCurrentTool::Set(CCurrentTool::kShapeTool);
    }
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }

    // One node of one subpath selected, as a click on it leaves the curve.
    void SelectNode(int nSubpath, int nNode, BOOL bNodeHit = TRUE)
    {
        // Clearing first leaves exactly one selected node, so index 0 of the selection is the node
        // asked for. Node numbers start at 1 while segments start at 0: node n ends segment n-2
        // and starts segment n-1. Node 2, for instance, is the end of segment 0 and the start of
        // segment 1.
        curve.ClearNodeSelection();
        curve.currentSubpath = nSubpath;
        curve.GetSubpath(nSubpath)->selectedNodes.Add(static_cast<UINT>(nNode));
        state.SetNodeEditMode(nullptr, CCurveCore::kNodeModeOneNode);
        // TRUE stands for a grab of the node itself. The tests that drag or query a control handle
        // pass FALSE, with the node still selected.
        state.SetNodeHit(nullptr, bNodeHit);
    }
    CBezierSegment& Seg(int nSubpath, int nSegment) { return *curve.GetSubpath(nSubpath)->GetSegment(nSegment); }
    int Count(int nSubpath) { return curve.GetSubpath(nSubpath)->GetSegmentCount(); }
    // Reads entry 0 without a check, so the subpath must have a selection when this is called.
    UINT FirstSelected(int nSubpath) { return curve.GetSubpath(nSubpath)->selectedNodes[0]; }

    CCurveViewState state;
    CCurveCore curve;
};

}  // namespace

// ---- Geometry ----------------------------------------------------------------------------------------

TEST(NodeGeometry, OppositeHandlesKeepTheirLengthAndRoundOrTruncate)
{
    // The handle at (100, 200) of node (200, 200), turned away from (400, 400): 100 long on the
    // diagonal, -70.71 per axis, which rounds to -71 and truncates to -70.
    EXPECT_EQ(CCurveCore::PlaceOppositeHandle({200, 200}, {100, 200}, {400, 400}), CPoint(129, 129));
    // The offset is truncated, not the finished coordinate: -70.71 becomes -70 and 200 - 70 is
    // 130. Truncating 129.29 instead would give 129, the same as the rounding variant above.
    EXPECT_EQ(CCurveCore::AlignOpposite({200, 200}, {100, 200}, {400, 400}), CPoint(130, 130));
    // The projection keeps the length of A's shadow on the line, whichever side A is on.
    EXPECT_EQ(CCurveCore::ProjectOnExtension({300, 0}, {450, 80}, {0, 0}), CPoint(450, 0));
    // The point lies 150 before the node this time, yet the result is still 150 beyond it, at 300
    // + 150. The height of 80 is dropped in both calls.
    EXPECT_EQ(CCurveCore::ProjectOnExtension({300, 0}, {150, 80}, {0, 0}), CPoint(450, 0));
    // A direction of length zero leaves the point as it is.
    EXPECT_EQ(CCurveCore::PlaceOppositeHandle({5, 5}, {9, 9}, {5, 5}), CPoint(9, 9));
    // With the node and the reference point equal there is no direction to normalise, so the
    // handle has to come back untouched instead of being divided by a zero length.
    EXPECT_EQ(CCurveCore::AlignOpposite({5, 5}, {9, 9}, {5, 5}), CPoint(9, 9));
}

// Uses a negative and a positive extent to tell truncation from rounding and flooring. -10/3 is
// -3.33 and gives -3, where flooring would give -4; 11/3 is 3.67 and gives 3, where rounding would
// give 4. The second control takes two thirds of the whole extent, 22/3 = 7, not twice the
// truncated third, which would be 6.
TEST(NodeGeometry, ThirdsTruncateTowardZero)
{
    CBezierSegment s = Line({0, 0}, {-10, 11});
    CCurveCore::MakeThirdsControls(s);
    EXPECT_EQ(P(s.control1), CPoint(-3, 3));
    EXPECT_EQ(P(s.control2), CPoint(-6, 7));
}

// ---- Dragging ----------------------------------------------------------------------------------------

TEST_F(NodeEdit, DraggingASmoothNodeBetweenCurvesCarriesBothHandles)
{
    AddPath(curve, FALSE,
            {Curve({0, 0}, {100, 0}, {200, 100}, {300, 100}, SEG_CURVE_SMOOTH),
             Curve({300, 100}, {400, 100}, {500, 0}, {600, 0})});
    SelectNode(0, 2);
    // The node goes from (300, 100) to (350, 150). The same offset of (50, 50) is applied to the
    // handle on either side, while the two outer handles and end points stay where they are.
    curve.DragHandle(2, 350, 150, nullptr);
    EXPECT_EQ(Describe(Seg(0, 0)), Describe(Curve({0, 0}, {100, 0}, {250, 150}, {350, 150}, SEG_CURVE_SMOOTH)));
    EXPECT_EQ(Describe(Seg(0, 1)), Describe(Curve({350, 150}, {450, 150}, {500, 0}, {600, 0})));
    // A drag is replayed from absolute points: going back restores every point.
    curve.DragHandle(2, 300, 100, nullptr);
    EXPECT_EQ(P(Seg(0, 0).control2), CPoint(200, 100));
    EXPECT_EQ(P(Seg(0, 1).control1), CPoint(400, 100));
}

TEST_F(NodeEdit, DraggingTheEndOfALineAfterASmoothNodeTurnsTheCurveBeforeIt)
{
    AddPath(curve, FALSE,
            {Curve({0, 0}, {0, 100}, {100, 200}, {200, 200}, SEG_CURVE_SMOOTH), Line({200, 200}, {400, 200})});
    SelectNode(0, 3);
    curve.DragHandle(3, 400, 400, nullptr);
    EXPECT_EQ(Describe(Seg(0, 1)), Describe(Line({200, 200}, {400, 400})));
    // The handle was 100 long at (100, 200) and now points away from (400, 400). The result of 129
    // rather than 130 matches the rounding of PlaceOppositeHandle, not the truncation of
    // AlignOpposite.
    EXPECT_EQ(P(Seg(0, 0).control2), CPoint(129, 129));
}

TEST_F(NodeEdit, DraggingTheOutgoingHandleFollowsTheNodeType)
{
    const struct {
        WORD kind;
        // Expected second control of the segment before the node at (300, 100), once the outgoing
        // handle sits at (400, 200). Mirroring the offset (100, 100) gives (200, 0). The smooth
        // case keeps its own length of 100, so its offset is -70.71 per axis, truncated to -70,
        // which gives (230, 30).
        CPoint incoming;
    } cases[] = {
        {SEG_CURVE_SYMMETRICAL, {200, 0}},   // mirrored
        {SEG_CURVE_SMOOTH, {230, 30}},       // opposite direction, own length
        {SEG_CURVE_CUSP, {200, 100}},        // left alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // With no node hit, these three codes have to act alike here: each one moves the outgoing
        // handle of the selected node.
        for (int code : {1, 3, 4}) {
            // The curve is reused across iterations, so the old subpaths have to go first;
            // otherwise subpath 0 would still be the one already dragged.
            CCurveCore::FreeSubpaths(&curve.subpaths);
            AddPath(curve, FALSE,
                    {Curve({0, 0}, {0, 100}, {200, 100}, {300, 100}, c.kind),
                     Curve({300, 100}, {400, 100}, {500, 0}, {600, 0})});
            SelectNode(0, 2, FALSE);
            curve.DragHandle(code, 400, 200, nullptr);
            EXPECT_EQ(P(Seg(0, 1).control1), CPoint(400, 200)) << code;
            EXPECT_EQ(P(Seg(0, 0).control2), c.incoming) << code;
        }
    }
}

TEST_F(NodeEdit, AHandleBeyondASmoothLineStaysOnTheLine)
{
    AddPath(curve, FALSE,
            {Line({0, 0}, {300, 0}, SEG_LINE_SMOOTH), Curve({300, 0}, {400, 0}, {500, 100}, {600, 100})});
    SelectNode(0, 2, FALSE);
    // The smooth line fixes the direction of the handle, so only the part of the drag along the
    // line counts: (450, 80) lands on (450, 0).
    curve.DragHandle(3, 450, 80, nullptr);
    EXPECT_EQ(P(Seg(0, 1).control1), CPoint(450, 0));
}

TEST_F(NodeEdit, TheFirstNodeOfAnOpenSubpathTurnsTheSecondSegmentOnlyAfterASmoothLine)
{
    // The kind of the line describes the node at its end, (300, 0), which is the one between line
    // and curve. Only a smooth node there ties the curve's handle to the direction of the line.
    for (WORD kind : {SEG_LINE_SMOOTH, SEG_LINE_CUSP}) {
        SCOPED_TRACE(kind);
        CCurveCore::FreeSubpaths(&curve.subpaths);
        AddPath(curve, FALSE, {Line({0, 0}, {300, 0}, kind), Curve({300, 0}, {400, 0}, {500, 100}, {600, 100})});
        SelectNode(0, 1);
        curve.DragHandle(1, 0, 300, nullptr);
        EXPECT_EQ(P(Seg(0, 0).start), CPoint(0, 300));
        // The line's first control point has to follow its start, or the segment would no longer
        // hold the points of a straight line.
        EXPECT_EQ(P(Seg(0, 0).control1), CPoint(0, 300));
        EXPECT_EQ(P(Seg(0, 0).end), CPoint(300, 0));
        // The handle is 100 long from (300, 0) and must point away from (0, 300), which is 70.71
        // per axis. Rounded, that gives (371, -71).
        EXPECT_EQ(P(Seg(0, 1).control1), kind == SEG_LINE_SMOOTH ? CPoint(371, -71) : CPoint(400, 0));
    }
}

TEST_F(NodeEdit, SeveralSelectedNodesMoveByTheOffsetOfTheGrabbedOne)
{
    AddPolygon(curve, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    curve.currentSubpath = 0;
    curve.GetSubpath(0)->selectedNodes.Add(1);
    curve.GetSubpath(0)->selectedNodes.Add(2);
    state.SetNodeEditMode(nullptr, CCurveCore::kNodeModeManyNodes);
    // Node 2 is grabbed at (100, 0), so the offset is (10, -20), and node 1 moves from (0, 0) to
    // (10, -20) with it.
    curve.DragHandle(2, 110, -20, nullptr);
    EXPECT_EQ(Describe(Seg(0, 0)), Describe(Line({10, -20}, {110, -20})));
    EXPECT_EQ(Describe(Seg(0, 1)), Describe(Line({110, -20}, {100, 100})));
    // In a closed subpath node 1 is stored twice, as the start of the first segment and the end of
    // the last. Both copies have to move or the outline would come apart.
    EXPECT_EQ(Describe(Seg(0, 3)), Describe(Line({0, 100}, {10, -20})));
}

TEST_F(NodeEdit, NothingMovesOutsideTheNodeModesOrWithoutASelection)
{
    AddPolygon(curve, {{0, 0}, {100, 0}, {100, 100}});
    const std::string before = Describe(Seg(0, 0));
    SelectNode(0, 2);
    // A valid selection is in place here, so it is the mode alone that stops the drag. The second
    // half turns this round: the right mode, but nothing selected.
    for (int mode : {CCurveCore::kNodeModeObject, CCurveCore::kNodeModeSegmentPoint}) {
        state.SetNodeEditMode(nullptr, mode);
        curve.DragHandle(2, 50, 50, nullptr);
    }
    state.SetNodeEditMode(nullptr, CCurveCore::kNodeModeOneNode);
    curve.ClearNodeSelection();
    curve.DragHandle(2, 50, 50, nullptr);
    EXPECT_EQ(Describe(Seg(0, 0)), before);
}

TEST_F(NodeEdit, TheOpenEndShowsItsHandleAsACusp)
{
    AddPath(curve, FALSE,
            {Curve({0, 0}, {0, 100}, {200, 100}, {300, 100}), Curve({300, 100}, {400, 100}, {500, 0}, {600, 0},
                                                                    SEG_CURVE_SMOOTH)});
    SelectNode(0, 3, FALSE);
    EXPECT_EQ(curve.ShowsControlHandles(nullptr, 1), 2);
    EXPECT_EQ(curve.ShowsControlHandles(nullptr, 0), 0);
    EXPECT_EQ(curve.GetControlHandlePoint(2, nullptr), CPoint(500, 0));
    // The two queries above are not read-only. The segment was added as smooth and is a cusp
    // afterwards, since the end of an open subpath has no segment beyond it to be smooth with.
    EXPECT_EQ(Seg(0, 1).kind, SEG_CURVE_CUSP);
    SelectNode(0, 1, FALSE);
    EXPECT_EQ(curve.ShowsControlHandles(nullptr, 1), 0);
    EXPECT_EQ(curve.GetControlHandlePoint(3, nullptr), CPoint(0, 100));
}

// ---- Insert and delete --------------------------------------------------------------------------------

TEST_F(NodeEdit, InsertSplitsALineAndACurve)
{
    AddPath(curve, FALSE, {Line({0, 0}, {5, 3}), Curve({5, 3}, {5, 303}, {305, 303}, {305, 3})});
    // Passing TRUE splits the line halfway: (2.5, 1.5) is truncated to (2, 1), and both halves
    // must share that exact point.
    curve.InsertNode(0, 0, TRUE);
    EXPECT_EQ(Describe(Seg(0, 0)), Describe(Line({0, 0}, {2, 1})));
    EXPECT_EQ(Describe(Seg(0, 1)), Describe(Line({2, 1}, {5, 3})));
    // The split with FALSE takes its position from segmentHit.t, so this has to be set before the
    // call. The curve is now segment 2, because the first insert pushed it up by one.
    curve.segmentHit.t = 0.25;
    curve.InsertNode(0, 2, FALSE);
    ASSERT_EQ(Count(0), 4);
    // B(0.25) of the curve, truncated: (5 + 42.1875 + 4.6875, 3 + 168.75).
    EXPECT_EQ(P(Seg(0, 2).end), CPoint(51, 171));
    EXPECT_EQ(P(Seg(0, 3).start), CPoint(51, 171));
    // The new node, at the end of the first half, becomes symmetrical. The second half still ends
    // at the old end node and therefore keeps the original cusp kind.
    EXPECT_EQ(Seg(0, 2).kind, SEG_CURVE_SYMMETRICAL);
    EXPECT_EQ(Seg(0, 3).kind, SEG_CURVE_CUSP);
}

TEST_F(NodeEdit, DeleteNodeIsOfferedByTheSizeOfTheSubpath)
{
    // One case uses this bend twice in a row, although its points do not join up. That does no
    // harm here, because the checks concern only whether deletion is offered and how many segments
    // remain.
    const CBezierSegment bend = Curve({0, 0}, {0, 10}, {10, 10}, {10, 0});
    const struct {
        const char* name;
        BOOL closed;
        std::initializer_list<CBezierSegment> segments;
        BOOL enabled;
    } cases[] = {
        {"three lines", TRUE, {Line({0, 0}, {10, 0}), Line({10, 0}, {10, 10}), Line({10, 10}, {0, 0})}, FALSE},
        {"two curves and a line", TRUE, {bend, bend, Line({10, 0}, {0, 0})}, TRUE},
        {"one curve and two lines", TRUE, {bend, Line({10, 0}, {10, 10}), Line({10, 10}, {0, 0})}, FALSE},
        {"four lines", TRUE,
         {Line({0, 0}, {10, 0}), Line({10, 0}, {10, 10}), Line({10, 10}, {0, 10}), Line({0, 10}, {0, 0})},
         TRUE},
        {"one open segment", FALSE, {Line({0, 0}, {10, 0})}, FALSE},
        {"two open segments", FALSE, {Line({0, 0}, {10, 0}), Line({10, 0}, {20, 0})}, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCurveCore::FreeSubpaths(&curve.subpaths);
        AddPath(curve, c.closed, c.segments);
        SelectNode(0, 2);
        EXPECT_EQ(curve.IsNodeCommandEnabled(CCurveCore::kOpDelete, nullptr), c.enabled);
        // Called whether or not the command is enabled, so the clear itself must refuse when
        // deletion is not offered; the segment count then stays as it was.
        curve.OnEditClear(nullptr);
        EXPECT_EQ(Count(0), c.enabled ? static_cast<int>(c.segments.size()) - 1
                                      : static_cast<int>(c.segments.size()));
    }
}

TEST_F(NodeEdit, DeletingBetweenTwoLinesKeepsTheSelectionOnWhatRemains)
{
    AddPolygon(curve, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {-50, 50}});
    // The last node of the closed subpath: the selection moves to node 1.
    SelectNode(0, 5);
    curve.DoNodeOperation(CCurveCore::kOpDelete, nullptr);
    ASSERT_EQ(Count(0), 4);
    EXPECT_EQ(FirstSelected(0), 1u);
    // currentNode counts segments from 0 and names the one that ends at the selected node. Node 1
    // of a closed subpath is where the last segment ends, hence 3 with four segments left.
    EXPECT_EQ(curve.currentNode, 3);
    EXPECT_EQ(Describe(Seg(0, 3)), Describe(Line({0, 100}, {0, 0})));
    // A middle node: the node that took its place is selected, its segment current.
    SelectNode(0, 3);
    curve.DoNodeOperation(CCurveCore::kOpDelete, nullptr);
    ASSERT_EQ(Count(0), 3);
    EXPECT_EQ(FirstSelected(0), 3u);
    EXPECT_EQ(curve.currentNode, 1);
    EXPECT_EQ(Describe(Seg(0, 1)), Describe(Line({100, 0}, {0, 100})));
}

TEST_F(NodeEdit, DeletingTheLastNodeOfAnOpenSubpathLeavesACuspEnd)
{
    AddPath(curve, FALSE,
            {Curve({0, 0}, {0, 100}, {100, 100}, {100, 0}, SEG_CURVE_SMOOTH),
             Curve({100, 0}, {100, -100}, {200, -100}, {200, 0})});
    SelectNode(0, 3);
    curve.DoNodeOperation(CCurveCore::kOpDelete, nullptr);
    ASSERT_EQ(Count(0), 1);
    // Deleting the end node drops the second curve, so the old smooth node becomes the open end
    // and its kind must change to cusp.
    EXPECT_EQ(Seg(0, 0).kind, SEG_CURVE_CUSP);
    EXPECT_EQ(FirstSelected(0), 2u);
}

TEST_F(NodeEdit, DeletingANodeBetweenCurvesMergesThem)
{
    AddPath(curve, FALSE,
            {Curve({0, 0}, {0, 50}, {50, 100}, {100, 100}), Curve({100, 100}, {150, 100}, {200, 50}, {200, 0})});
    SelectNode(0, 2);
    curve.DoNodeOperation(CCurveCore::kOpDelete, nullptr);
    ASSERT_EQ(Count(0), 1);
    // The handles at the deleted node are discarded and the outer two double in length to make up
    // for it: (0, 50) becomes (0, 100), and (200, 50), measured from (200, 0), becomes (200, 100).
    // Splitting a curve at its middle halves these handles, so this is the reverse.
    EXPECT_EQ(Describe(Seg(0, 0)), Describe(Curve({0, 0}, {0, 100}, {200, 100}, {200, 0})));
}

// ---- Segment and node types ---------------------------------------------------------------------------

TEST_F(NodeEdit, CurveToLineKeepsTheSmoothNeighboursInLine)
{
    AddPath(curve, FALSE,
            {Curve({0, 100}, {0, 50}, {100, 50}, {100, 0}, SEG_CURVE_SMOOTH),
             Curve({100, 0}, {130, -40}, {170, -40}, {200, 0}, SEG_CURVE_SMOOTH),
             Curve({200, 0}, {200, 50}, {300, 50}, {300, 100})});
    SelectNode(0, 3);
    // The command works on the segment that ends at the selected node, which is segment 1 for node
    // 3.
    curve.DoNodeOperation(CCurveCore::kOpCurveToLine, nullptr);
    EXPECT_EQ(Describe(Seg(0, 1)), Describe(Line({100, 0}, {200, 0}, SEG_LINE_CUSP)));
    // Both neighbours keep their handle length of 50 and turn onto the extension of the new line
    // from (100, 0) to (200, 0): 100 - 50 on the left, 200 + 50 on the right.
    EXPECT_EQ(P(Seg(0, 0).control2), CPoint(50, 0));
    EXPECT_EQ(P(Seg(0, 2).control1), CPoint(250, 0));
    EXPECT_EQ(Seg(0, 0).kind, SEG_CURVE_SMOOTH);
}

TEST_F(NodeEdit, NodeTypeCommandsSetKindsAndHandles)
{
    AddPath(curve, FALSE,
            {Curve({0, 0}, {0, 100}, {100, 100}, {200, 100}), Curve({200, 100}, {200, 0}, {300, 0}, {400, 0})});
    SelectNode(0, 2);
    EXPECT_TRUE(curve.IsNodeCommandEnabled(CCurveCore::kOpToSymmetrical, nullptr));
    // The node already is a cusp, so changing it to one is not offered.
    EXPECT_FALSE(curve.IsNodeCommandEnabled(CCurveCore::kOpToCusp, nullptr));
    // Incoming 100 long pointing left, outgoing 100 long pointing up: both turn onto the
    // diagonal between, at the mean length.
    curve.DoNodeOperation(CCurveCore::kOpToSymmetrical, nullptr);
    EXPECT_EQ(Seg(0, 0).kind, SEG_CURVE_SYMMETRICAL);
    // Each axis gets 100 * 0.7071 = 70.71, truncated to 70. From (200, 100) that gives (130, 170)
    // on one side and (270, 30) on the other.
    EXPECT_EQ(P(Seg(0, 0).control2), CPoint(130, 170));
    EXPECT_EQ(P(Seg(0, 1).control1), CPoint(270, 30));
    curve.DoNodeOperation(CCurveCore::kOpToCusp, nullptr);
    EXPECT_EQ(Seg(0, 0).kind, SEG_CURVE_CUSP);
    curve.DoNodeOperation(CCurveCore::kOpLineToCurve, nullptr);   // not a line: unchanged
    EXPECT_EQ(Seg(0, 0).kind, SEG_CURVE_CUSP);
    curve.DoNodeOperation(CCurveCore::kOpCurveToLine, nullptr);
    EXPECT_EQ(Describe(Seg(0, 0)), Describe(Line({0, 0}, {200, 100})));
    curve.DoNodeOperation(CCurveCore::kOpLineToCurve, nullptr);
    // The handles lost in the change to a line do not come back. New ones are placed at the
    // truncated thirds: 200/3 gives 66 and 400/3 gives 133.
    EXPECT_EQ(Describe(Seg(0, 0)), Describe(Curve({0, 0}, {66, 33}, {133, 66}, {200, 100})));
}

// ---- Connect and break --------------------------------------------------------------------------------

TEST_F(NodeEdit, ConnectingTheEndsOfOneSubpathClosesItByMovingOrByALine)
{
    // Pins the limit from both sides. A gap of 360 twips, a quarter inch, is closed by moving the
    // last point; at 361 a fourth segment bridges it.
    const struct {
        int gap;
        int segments;
    } cases[] = {{360, 3}, {361, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        CCurveCore::FreeSubpaths(&curve.subpaths);
        AddPath(curve, FALSE,
                {Line({0, 0}, {1000, 0}), Line({1000, 0}, {1000, 1000}), Line({1000, 1000}, {0, c.gap})});
        // The last node is added before the first, so the command must not rely on the selection
        // being in ascending order.
        curve.GetSubpath(0)->selectedNodes.Add(4);
        curve.GetSubpath(0)->selectedNodes.Add(1);
        state.SetNodeEditMode(nullptr, CCurveCore::kNodeModeManyNodes);
        ASSERT_TRUE(curve.IsNodeCommandEnabled(CCurveCore::kOpConnect, nullptr));
        curve.DoNodeOperation(CCurveCore::kOpConnect, nullptr);
        EXPECT_TRUE(curve.GetSubpath(0)->closed);
        ASSERT_EQ(Count(0), c.segments);
        EXPECT_EQ(P(Seg(0, c.segments - 1).end), CPoint(0, 0));
        EXPECT_EQ(FirstSelected(0), 1u);
        // After the join the two end nodes are one, so the selection shrinks to node 1 and the
        // mode has to leave the many-node state with it.
        EXPECT_EQ(state.GetNodeEditMode(nullptr), CCurveCore::kNodeModeOneNode);
    }
}

TEST_F(NodeEdit, ConnectingTwoSubpathsJoinsWithinAnEighthInch)
{
    for (int gap : {180, 181}) {
        SCOPED_TRACE(gap);
        CCurveCore::FreeSubpaths(&curve.subpaths);
        AddPath(curve, FALSE, {Line({0, 0}, {1000, 0})})->selectedNodes.Add(2);
        AddPath(curve, FALSE, {Line({1000, gap}, {1000, 2000})})->selectedNodes.Add(1);
        state.SetNodeEditMode(nullptr, CCurveCore::kNodeModeManyNodes);
        curve.DoNodeOperation(CCurveCore::kOpConnect, nullptr);
        ASSERT_EQ(curve.GetSubpathCount(), 1);
        ASSERT_EQ(Count(0), gap == 180 ? 2 : 3);
        // Within the limit it is the end of the first subpath that moves, onto the start of the
        // second. One twip more and both points stay, with a line between them.
        EXPECT_EQ(P(Seg(0, 0).end), gap == 180 ? CPoint(1000, 180) : CPoint(1000, 0));
        EXPECT_EQ(FirstSelected(0), 2u);
        EXPECT_FALSE(curve.GetSubpath(0)->closed);
    }
}

TEST_F(NodeEdit, ConnectingTwoFirstNodesReversesTheFirstSubpathWithItsNodeTypes)
{
    AddPath(curve, FALSE,
            {Line({0, 0}, {100, 0}, SEG_LINE_SMOOTH), Curve({100, 0}, {200, 0}, {300, 100}, {300, 200})})
        ->selectedNodes.Add(1);
    AddPath(curve, FALSE, {Line({0, 50}, {0, 500})})->selectedNodes.Add(1);
    state.SetNodeEditMode(nullptr, CCurveCore::kNodeModeManyNodes);
    // Both selected nodes are starts, so the first subpath has to be turned round before its end
    // can meet the second. The gap from (0, 0) to (0, 50) is within 180, so the point is moved and
    // no line is added, leaving three segments.
    curve.DoNodeOperation(CCurveCore::kOpConnect, nullptr);
    ASSERT_EQ(curve.GetSubpathCount(), 1);
    ASSERT_EQ(Count(0), 3);
    EXPECT_EQ(P(Seg(0, 0).start), CPoint(300, 200));
    // The old node 2 was smooth and still is: the reversed curve ending there says so.
    EXPECT_EQ(Describe(Seg(0, 0)), Describe(Curve({300, 200}, {300, 100}, {200, 0}, {100, 0}, SEG_CURVE_SMOOTH)));
    // The reversed line now ends at the joined node, so it no longer carries the smooth kind; that
    // went to the curve, which now ends at the old node 2.
    EXPECT_EQ(Describe(Seg(0, 1)), Describe(Line({100, 0}, {0, 50})));
    EXPECT_EQ(FirstSelected(0), 3u);
    EXPECT_EQ(curve.currentSubpath, 0);
}

TEST_F(NodeEdit, AfterAConnectThatDropsTheFirstSubpathTheCurrentOneIsTheJoinedOne)
{
    AddPath(curve, FALSE, {Line({0, 0}, {100, 0})})->selectedNodes.Add(1);        // node 1 of P
    AddPath(curve, FALSE, {Line({5000, 5000}, {6000, 5000})});                     // untouched
    AddPath(curve, FALSE, {Line({0, -900}, {0, -300})})->selectedNodes.Add(2);     // last of Q
    state.SetNodeEditMode(nullptr, CCurveCore::kNodeModeManyNodes);
    curve.DoNodeOperation(CCurveCore::kOpConnect, nullptr);
    ASSERT_EQ(curve.GetSubpathCount(), 2);
    // The joined subpath was at index 2 and slides to 1 when the first one is removed. A current
    // index left at 2 would point past the end of the list.
    ASSERT_EQ(curve.currentSubpath, 1);
    ASSERT_EQ(Count(1), 3);   // 300 twips apart: joined by a line
    EXPECT_EQ(FirstSelected(1), 2u);
    // Node 2 is an inner node of the joined subpath, so offering the break confirms that the
    // current index and the selection still belong together.
    EXPECT_TRUE(curve.IsNodeCommandEnabled(CCurveCore::kOpBreak, nullptr));
}

TEST_F(NodeEdit, BreakingAClosedSubpathOpensItAtTheNode)
{
    AddPolygon(curve, {{0, 0}, {100, 0}, {150, 100}, {50, 150}, {-50, 100}});
    AddPath(curve, FALSE, {Line({5000, 5000}, {6000, 5000})});
    SelectNode(0, 3);
    curve.DoNodeOperation(CCurveCore::kOpBreak, nullptr);
    // Opening a closed subpath splits nothing off: the count stays at 2 and the five segments
    // remain. The opened subpath now stands after the other one, at index 1.
    ASSERT_EQ(curve.GetSubpathCount(), 2);
    const CCurveSubpath* pBroken = curve.GetSubpath(1);
    EXPECT_FALSE(pBroken->closed);
    ASSERT_EQ(pBroken->GetSegmentCount(), 5);
    EXPECT_EQ(P(pBroken->GetSegment(0)->start), CPoint(150, 100));
    // The break point appears twice, as the first and the last point of the open subpath, and node
    // 1, its first copy, is the one selected.
    EXPECT_EQ(P(pBroken->GetSegment(4)->end), CPoint(150, 100));
    EXPECT_EQ(FirstSelected(1), 1u);
    EXPECT_EQ(curve.currentSubpath, 1);
}

TEST_F(NodeEdit, BreakingAnOpenSubpathSplitsItInTwo)
{
    AddPath(curve, FALSE,
            {Line({0, 0}, {100, 0}, SEG_LINE_SMOOTH), Line({100, 0}, {200, 0}), Line({200, 0}, {300, 0})});
    SelectNode(0, 2);
    EXPECT_TRUE(curve.IsNodeCommandEnabled(CCurveCore::kOpBreak, nullptr));
    curve.DoNodeOperation(CCurveCore::kOpBreak, nullptr);
    ASSERT_EQ(curve.GetSubpathCount(), 2);
    EXPECT_EQ(Count(0), 1);
    EXPECT_EQ(Count(1), 2);
    // The smooth node was split into two open ends, so the segment before it has to become a cusp.
    EXPECT_EQ(Seg(0, 0).kind, SEG_LINE_CUSP);
    EXPECT_EQ(P(Seg(1, 0).start), CPoint(100, 0));
    SelectNode(0, 1);
    EXPECT_FALSE(curve.IsNodeCommandEnabled(CCurveCore::kOpBreak, nullptr));   // an end node
}

TEST_F(NodeEdit, OnlyInsertIsOfferedForAPointOnASegment)
{
    AddPolygon(curve, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    state.SetNodeEditMode(nullptr, CCurveCore::kNodeModeSegmentPoint);
    for (WORD op : {CCurveCore::kOpDelete, CCurveCore::kOpCurveToLine, CCurveCore::kOpLineToCurve,
                    CCurveCore::kOpToCusp, CCurveCore::kOpToSmooth, CCurveCore::kOpToSymmetrical,
                    CCurveCore::kOpConnect, CCurveCore::kOpBreak})
        EXPECT_FALSE(curve.IsNodeCommandEnabled(op, nullptr)) << op;
    EXPECT_TRUE(curve.IsNodeCommandEnabled(CCurveCore::kOpInsert, nullptr));
    // Has to run before the insert, since it records the place where the segment is split. Segment
    // 1 runs from (100, 0) to (100, 100), and the new node lands at (100, 30).
    curve.FindNearestOnSegment(CPoint(100, 30), 0, 1);
    curve.DoNodeOperation(CCurveCore::kOpInsert, nullptr);
    ASSERT_EQ(Count(0), 5);
    EXPECT_EQ(P(Seg(0, 1).end), CPoint(100, 30));
    // The new node ends segment 1, which makes it node 3. It becomes the selection, and the mode
    // changes from a point on a segment to a single node.
    EXPECT_EQ(FirstSelected(0), 3u);
    EXPECT_EQ(state.GetNodeEditMode(nullptr), CCurveCore::kNodeModeOneNode);
}

}  // namespace curve_core_node_edit_tests
