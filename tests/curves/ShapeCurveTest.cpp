/*
 * Exercises CShapeCurve, a closed outline of line and curve segments, from its stored bytes
 * through geometry, hit tests, node edits and transforms to painting and undo. Helpers build
 * shapes from literal segments, so the expected values can be worked out by hand from the
 * coordinates in each test. Many calls pass a null view; the edit mode, node-hit flag and hit code
 * then live in state shared through CCurveViewState, so a test sets the mode before it issues a
 * node command, a pick or a drag. The current tool is shared in the same way, and the tests that
 * change it put it back. The last test uses a real window and document, because undo records need
 * a document to land in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "curves/CurveCore.h"
#include "curves/CurveViewState.h"
#include "core/EnvelopeRecord.h"
#include "model/BezierPathRecord.h"
#include "model/PolygonRecord.h"
#include "model/CurrentTool.h"
#include "platform/res/VirtualKeys.h"
#include "undo/UndoEditNodes.h"
#include "undo/UndoNudgeNodes.h"
#include "tests/model/ViewTestSupport.h"
#include "commands/TelvaView.h"
#include "curves/ShapeCurve.h"
#include "tests/curves/CurveTestSupport.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/ToolDragStandIn.h"

namespace shape_curve_tests {

using namespace curve_test;

namespace {

Bytes Word(WORD v)
{
    return WordBytes(v);
}


// The local vector is destroyed on return, so the shape has to hold its own copies of the
// segments. Neighbouring segments must repeat the shared point, and the last end must equal the
// first start, for the list to describe a closed outline; nothing here checks that.
std::unique_ptr<CShapeCurve> MakeShape(std::initializer_list<CBezierSegment> list)
{
    std::vector<CBezierSegment> records(list);
    return std::make_unique<CShapeCurve>(records.data(), static_cast<int>(records.size()));
}

// A triangle of three straight segments.
std::unique_ptr<CShapeCurve> Triangle()
{
    return MakeShape({Line({0, 0}, {100, 0}), Line({100, 0}, {100, 100}), Line({100, 100}, {0, 0})});
}

// Two curves whose controls bulge above and below the straight line between their ends.
std::unique_ptr<CShapeCurve> Lens()
{
    // At its middle the first curve reaches y = (0 - 300 - 300 + 0) / 8 = -75, although its
    // controls lie at -100. The second mirrors it at +75. Several tests below rely on this gap
    // between controls and curve.
    return MakeShape({Curve({0, 0}, {0, -100}, {200, -100}, {200, 0}),
                      Curve({200, 0}, {200, 100}, {0, 100}, {0, 0}, SEG_CURVE_SMOOTH)});
}

Bytes StoreObject(CObject* pObj)
{
    CTelvaDoc doc;
    // Storing through the pointer writes class information ahead of the object's data, unlike
    // StoreRecord, which writes just what Serialize puts out. The two byte forms are not
    // interchangeable, so each needs its matching loader.
    return StoreForDocument(doc, [&](CArchive& ar) { ar << pObj; });
}

// The archive creates the object from the class named in the bytes, so no shape is passed in. The
// caller owns the result and must delete it.
CObject* LoadObject(const Bytes& bytes)
{
    CTelvaDoc doc;
    CObject* pObj = nullptr;
    LoadForDocument(doc, bytes, [&](CArchive& ar) { ar >> pObj; });
    return pObj;
}

Bytes StoreRecord(CShapeCurve& shape)
{
    CTelvaDoc doc;
    return StoreForDocument(doc, [&](CArchive& ar) { shape.Serialize(ar); });
}

// Returns -1 when the load raises no error, otherwise the cause of the failure. The shape belongs
// to the caller, so a test can still look at what it holds after a refused load.
int LoadRecordError(CShapeCurve& shape, const Bytes& bytes)
{
    CTelvaDoc doc;
    return LoadErrorCause(doc, bytes, [&](CArchive& ar) { shape.Serialize(ar); });
}

// A count mismatch ends this helper before an index can run past the shorter list. A fatal
// assertion returns from the helper alone, so the calling test carries on after it.
void ExpectSameSegments(const CShapeCurve& a, const CShapeCurve& b)
{
    ASSERT_EQ(a.GetSegmentCount(), b.GetSegmentCount());
    for (int i = 0; i < a.GetSegmentCount(); ++i) {
        Bytes left(CBezierSegment::kByteSize), right(CBezierSegment::kByteSize);
        // Comparing the stored form covers the kind and all four points in one step, so a control
        // point that moved without changing the ends still shows up.
        a.GetSegment(i)->ToBytes(left.data());
        b.GetSegment(i)->ToBytes(right.data());
        EXPECT_EQ(left, right) << "segment " << i;
    }
}

}  // namespace

// Pins the byte layout: a count word, then for each segment its kind and the points start,
// control1, control2, end. A line stores its start again as control1 and its end again as
// control2, hence 10, 20 twice and 30, 40 twice.
TEST(ShapeCurveStorage, RecordIsTheCountAndTheSegments)
{
    auto shape = MakeShape({Line({10, 20}, {30, 40}), Curve({30, 40}, {50, 40}, {70, 60}, {10, 20}, SEG_CURVE_SMOOTH)});
    // A current node other than the default shows that it is not written: the expected bytes have
    // no place for it.
    shape->currentNode = 2;
    EXPECT_EQ(StoreRecord(*shape), Concat({Word(2), SegmentBytes(1, {10, 20, 10, 20, 30, 40, 30, 40}),
                                           SegmentBytes(16, {30, 40, 50, 40, 70, 60, 10, 20})}));
}

TEST(ShapeCurveStorage, ReopenedObjectSavesByteIdentically)
{
    auto shape = Lens();
    const Bytes saved = StoreObject(shape.get());
    // The raw pointer goes straight into an owner, so the object is freed even when one of the
    // assertions below ends the test early.
    std::unique_ptr<CObject> reopened(LoadObject(saved));
    ASSERT_NE(reopened, nullptr);
    auto* pShape = dynamic_cast<CShapeCurve*>(reopened.get());
    ASSERT_NE(pShape, nullptr);
    EXPECT_STREQ(pShape->GetRuntimeClass()->m_lpszClassName, "CShapeCurve");
    ExpectSameSegments(*shape, *pShape);
    // What is not stored comes from the default constructor.
    EXPECT_EQ(pShape->outlineColor, RGB(255, 0, 0));
    EXPECT_EQ(pShape->currentNode, 1);
    // Storing the reopened object again catches a field that is read and written inconsistently,
    // which the comparison of segments alone could miss.
    EXPECT_EQ(StoreObject(pShape), saved);
}

TEST(ShapeCurveStorage, EmptyRecordLoadsAsAnEmptyList)
{
    CShapeCurve shape;
    // A default-built shape has no list at all, which is a different state from an empty list.
    // Saving must treat both as count 0, and loading a count of 0 creates the list.
    EXPECT_EQ(shape.segments, nullptr);
    EXPECT_EQ(StoreRecord(shape), Word(0));
    EXPECT_EQ(LoadRecordError(shape, Word(0)), -1);
    ASSERT_NE(shape.segments, nullptr);
    EXPECT_EQ(shape.GetSegmentCount(), 0);
    // An empty outline answers without touching a segment that does not exist.
    EXPECT_EQ(shape.GetBounds(), CRect(0, 0, 0, 0));
    EXPECT_EQ(shape.GetFlattenedPointCount(), 0);
    EXPECT_EQ(shape.GetFlattenedBounds(), CRect(0, 0, 0, 0));
    EXPECT_EQ(shape.GetNodePoint(1), CPoint(0, 0));
    CArray<CPoint, CPoint> points;
    CByteArray flags;
    EXPECT_EQ(shape.FlattenWithCorners(points, flags, 4), 0);
    // These last two calls have no result to compare. They pass an index that is out of range for
    // an empty list and need only return without reading a segment.
    shape.FindNearestPoint(5, 5, 0);
    shape.RemoveSegment(0);
}

// Each row breaks one rule of the record: the count must fit the bytes that follow, the kind must
// be a known one, and a segment must be complete.
TEST(ShapeCurveStorage, DamagedRecordsAreRefusedAndLoseNothing)
{
    const Bytes good = SegmentBytes(1, {0, 0, 0, 0, 5, 5, 5, 5});
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"count beyond the bytes", Concat({Word(3), good, good})},
        {"huge count", Concat({Word(0xFFFF), good})},
        {"unknown kind", Concat({Word(2), good, SegmentBytes(7, {5, 5, 5, 5, 0, 0, 0, 0})})},
        {"kind zero", Concat({Word(1), SegmentBytes(0, {0, 0, 0, 0, 5, 5, 5, 5})})},
        {"short segment", Concat({Word(1), Bytes(good.begin(), good.end() - 3)})},
    };
    for (const auto& c : cases) {
        CShapeCurve shape;
        EXPECT_NE(LoadRecordError(shape, c.bytes), -1) << c.what;
        // Whatever was read so far is still owned by the shape and freed with it.
        EXPECT_LE(shape.GetSegmentCount(), 1) << c.what;
    }
}

// Loading into a shape already in use replaces its segments but has no stored node to go with
// them. Node 3 of the old triangle does not exist in a list of one segment, so the current node
// must come back into range.
TEST(ShapeCurveStorage, CurrentNodePastALoadedListFallsBackToNodeOne)
{
    auto shape = Triangle();
    shape->currentNode = 3;
    EXPECT_EQ(LoadRecordError(*shape, Concat({Word(1), SegmentBytes(1, {0, 0, 0, 0, 5, 5, 5, 5})})), -1);
    EXPECT_EQ(shape->currentNode, 1);
}

TEST(ShapeCurve, ConstructorsCopyTheSegments)
{
    auto source = Triangle();
    CShapeCurve copy(*source->segments);
    // The colour tells the two ways of construction apart: a shape built from segments starts
    // blue, while the default constructor gives red.
    EXPECT_EQ(copy.outlineColor, RGB(0, 0, 255));
    EXPECT_EQ(copy.currentNode, 1);
    ExpectSameSegments(*source, copy);
    // Equal contents at different addresses show a deep copy. Shared segments would be freed twice
    // when source and copy are both destroyed.
    EXPECT_NE(copy.GetSegment(0), source->GetSegment(0));

    std::vector<CBezierSegment> block = {Line({1, 2}, {3, 4}), Line({3, 4}, {1, 2})};
    CEnvelopeRecord record{};
    record.segmentCount = 2;
    // The record merely points into block, which the vector still owns. The call replaces the
    // three segments held before instead of appending, so the count becomes 2 and not 5.
    record.segments = block.data();
    EXPECT_EQ(copy.SetSegments(record), 2);
    EXPECT_EQ(copy.GetSegmentCount(), 2);
    EXPECT_EQ(copy.GetNodePoint(2), CPoint(3, 4));

    copy.RemoveSegment(0);
    EXPECT_EQ(copy.GetSegmentCount(), 1);
    copy.ClearSegments();
    EXPECT_EQ(copy.GetSegmentCount(), 0);
    // Clearing frees the segments but keeps the list object, so the shape does not fall back to
    // the null list of a default-built one.
    EXPECT_NE(copy.segments, nullptr);
}

TEST(ShapeCurve, NodeNumberingWraps)
{
    auto shape = Triangle();
    // Nodes are numbered from 1 and segments from 0. Node n starts segment n - 1, while
    // NodeToSegment gives the segment that ends there: node 3 is the end of segment 1, and node 1
    // wraps to the last segment, 2.
    EXPECT_EQ(shape->NodeToSegment(1), 2);
    EXPECT_EQ(shape->NodeToSegment(3), 1);
    EXPECT_EQ(shape->GetNodePoint(1), CPoint(0, 0));
    EXPECT_EQ(shape->GetNodePoint(2), CPoint(100, 0));
    // The Index pair counts from 0 and the Number pair from 1, so the same step back from the
    // first node gives 2 here and 3 below. Mixing the two is off by one without any error.
    EXPECT_EQ(shape->PrevNodeIndex(0), 2);
    EXPECT_EQ(shape->NextNodeIndex(2), 0);
    EXPECT_EQ(shape->PrevNodeNumber(1), 3);
    EXPECT_EQ(shape->NextNodeNumber(3), 1);
    // Zero means that no node is selected. GetCurrentNode still answers 1, so that callers get a
    // usable node, while GetSelectedNodes reports an empty selection.
    shape->currentNode = 0;
    EXPECT_EQ(shape->GetCurrentNode(), 1);
    CUIntArray selected;
    shape->GetSelectedNodes(selected);
    EXPECT_EQ(selected.GetSize(), 0);
    shape->SetCurrentNode(7, 2, 7);
    // Just the middle argument picks the node, and 0 there leaves the selection as it was. Node 2
    // from the call before is therefore still selected.
    shape->SetCurrentNode(7, 0, 7);
    shape->GetSelectedNodes(selected);
    ASSERT_EQ(selected.GetSize(), 1);
    EXPECT_EQ(selected[0], 2u);

    // Segment kinds and node types are numbered separately. A smooth curve is stored as kind 16,
    // as the storage test shows, yet its node type is 4, and type 16 belongs to the symmetrical
    // kind.
    const struct {
        WORD kind;
        int type;
        BOOL line;
    } kinds[] = {{SEG_LINE_CUSP, 2, TRUE}, {SEG_LINE_SMOOTH, 4, TRUE}, {SEG_CURVE_CUSP, 2, FALSE},
                 {SEG_CURVE_SMOOTH, 4, FALSE}, {SEG_CURVE_SYMMETRICAL, 16, FALSE}};
    for (const auto& k : kinds) {
        CBezierSegment s = Line({0, 0}, {1, 1}, k.kind);
        EXPECT_EQ(CShapeCurve::GetNodeType(s), k.type) << k.kind;
        EXPECT_EQ(CShapeCurve::IsLineSegment(s), k.line) << k.kind;
        EXPECT_EQ(CShapeCurve::IsCurveSegment(s), k.line ? FALSE : TRUE) << k.kind;
    }
}

TEST(ShapeCurveGeometry, FlatteningCountsAndClosesOnTheStart)
{
    auto triangle = Triangle();
    // A line adds its end point and a curve adds 40 points, after one point for the start: 1 + 3 =
    // 4 here, and 1 + 2 * 40 = 81 for the lens. The coarse count uses 20 per curve, giving 41.
    // Buffers must be sized from these counts before flattening.
    ASSERT_EQ(triangle->GetFlattenedPointCount(), 4);
    POINT points[4];
    triangle->Flatten(points, 4);
    EXPECT_EQ(CPoint(points[3]), CPoint(points[0]));

    auto lens = Lens();
    ASSERT_EQ(lens->GetFlattenedPointCount(), 81);
    EXPECT_EQ(lens->GetCoarsePointCount(), 41);
    std::vector<POINT> fine(81);
    lens->Flatten(fine.data(), 81);
    // Index 40 is the last point of the first curve, so it must be exactly the shared node, with
    // no rounding drift from the curve steps.
    EXPECT_EQ(CPoint(fine[40]), CPoint(200, 0));
    EXPECT_EQ(CPoint(fine[80]), CPoint(0, 0));
}

TEST(ShapeCurveGeometry, BoundsCountControlsButFlattenedBoundsDoNot)
{
    auto lens = Lens();
    EXPECT_EQ(lens->GetBounds(), CRect(0, -100, 200, 100));
    const CRect flat = lens->GetFlattenedBounds();
    EXPECT_EQ(flat.left, 0);
    EXPECT_EQ(flat.right, 200);
    // The true extremes are -75 and 75. The limits leave some room for sampling and rounding but
    // still rule out the controls at 100.
    EXPECT_GE(flat.top, -75);
    EXPECT_LE(flat.bottom, 75);
    EXPECT_GT(flat.bottom, 70);
}

// A point is flagged by the kind of the segment that ends there. The first and last points are the
// same place, and neither is flagged even though the closing curve is a cusp.
TEST(ShapeCurveGeometry, CornersAreFlaggedExceptWhereTheOutlineCloses)
{
    auto shape = MakeShape({Line({0, 0}, {100, 0}), Line({100, 0}, {100, 100}, SEG_LINE_SMOOTH),
                            Curve({100, 100}, {50, 150}, {0, 50}, {0, 0})});
    CArray<CPoint, CPoint> points;
    CByteArray flags;
    const int count = shape->FlattenWithCorners(points, flags, 1000);
    ASSERT_EQ(count, static_cast<int>(points.GetSize()));
    ASSERT_EQ(flags.GetSize(), points.GetSize());
    EXPECT_EQ(flags[0], 0);
    EXPECT_EQ(flags[1], 1);  // cusp line end
    EXPECT_EQ(flags[2], 0);  // smooth line end
    EXPECT_EQ(points[count - 1], CPoint(0, 0));
    EXPECT_EQ(flags[count - 1], 0);  // the closing cusp
}

TEST(ShapeCurveGeometry, NearestPoint)
{
    // The segments cover four cases in turn: a horizontal line, a vertical line, a curve, and a
    // line whose start and end coincide.
    auto shape = MakeShape({Line({0, 0}, {100, 0}), Line({100, 0}, {100, 100}),
                            Curve({100, 100}, {60, 140}, {0, 40}, {0, 0}), Line({0, 0}, {0, 0})});
    shape->FindNearestPoint(30, 7, 0);
    EXPECT_EQ(shape->segmentHit.segment, 0);
    EXPECT_EQ(shape->segmentHit.point, CPoint(30, 0));
    // The foot of the perpendicular from (30, 7) lies 30 of 100 units along the line, so t is 0.3.
    // The result is left in segmentHit, where a later insert picks it up.
    EXPECT_DOUBLE_EQ(shape->segmentHit.t, 0.3);
    shape->FindNearestPoint(-20, 50, 1);  // not clamped to the segment
    EXPECT_EQ(shape->segmentHit.point, CPoint(100, 50));
    shape->FindNearestPoint(0, -10, 2);
    EXPECT_EQ(shape->segmentHit.point, CPoint(0, 0));
    EXPECT_DOUBLE_EQ(shape->segmentHit.t, 1.0);
    // A segment of no length answers its own start rather than dividing by zero.
    shape->FindNearestPoint(9, 9, 3);
    EXPECT_EQ(shape->segmentHit.point, CPoint(0, 0));
}

namespace {

// The node-edit mode and node-hit flag of the view the shape is edited in.
void EditIn(int mode, BOOL nodeHit)
{
    // The local object is just a way in. With a null view the mode and flag outlive it, and the
    // shape reads them in later calls, so a test that depends on them has to set them instead of
    // relying on what ran before.
    CCurveViewState state;
    state.SetNodeEditMode(nullptr, mode);
    state.SetNodeHit(nullptr, nodeHit);
}

}  // namespace

// The fourth argument TRUE asks for nodes and gives the node number, or 0 for a miss. Node 2 at
// (100, 0) covers x from 96 up to but not including 104, and y from -4 up to but not including 4.
TEST(ShapeCurveHitTest, NodeSquaresIncludeOnlyTheirLeftAndTopEdges)
{
    auto shape = Triangle();  // half-size 4 without a view
    EXPECT_EQ(shape->HitTest(96, -4, nullptr, TRUE), 2);
    EXPECT_EQ(shape->HitTest(96, 4, nullptr, TRUE), 0);
    EXPECT_EQ(shape->HitTest(104, 0, nullptr, TRUE), 0);
    EXPECT_EQ(shape->HitTest(100, 104, nullptr, TRUE), 0);
    EXPECT_EQ(shape->HitTest(-4, -4, nullptr, TRUE), 1);
    EXPECT_EQ(shape->HitTest(50, 50, nullptr, TRUE), 0);
}

// Handles are numbered around the current node: 1 and 2 are control1 and control2 of the segment
// that ends there, 3 and 4 those of the segment that leaves it. Zero means no handle was hit.
TEST(ShapeCurveHitTest, ControlHandlesOfTheCurrentNode)
{
    // Node 2 ends a line of kind 2 and is followed by a curve: its incoming side has no handles
    // with two segments; the outgoing handles are the curve's.
    auto two = MakeShape({Line({0, 0}, {100, 0}, SEG_LINE_SMOOTH), Curve({100, 0}, {102, 2}, {104, 0}, {0, 0})});
    two->currentNode = 2;
    EXPECT_EQ(two->CanEditCurrentNode(nullptr, TRUE), 0);
    EXPECT_EQ(two->CanEditCurrentNode(nullptr, FALSE), 2);
    EXPECT_EQ(two->GetNodeHandle(3, nullptr), CPoint(102, 2));
    EXPECT_EQ(two->GetNodeHandle(4, nullptr), CPoint(104, 0));
    // The point lies in the squares around both (102, 2) and (104, 0), so this checks the order of
    // the answers and not merely that something is hit.
    EXPECT_EQ(two->HitTestControlHandles(103, 1, nullptr), 3);  // 3 answers first on the outgoing side

    // Both incoming squares contain the point: the later one wins.
    auto curves = MakeShape({Curve({0, 0}, {50, 50}, {52, 50}, {100, 0}), Line({100, 0}, {0, 0})});
    curves->currentNode = 2;
    EXPECT_EQ(curves->HitTestControlHandles(51, 50, nullptr), 2);
    EXPECT_EQ(curves->HitTestControlHandles(500, 500, nullptr), 0);

    // The segment after the node is of kind 2 and the next a curve: that curve's controls.
    auto skip = MakeShape({Line({0, 0}, {100, 0}), Line({100, 0}, {200, 0}, SEG_LINE_SMOOTH),
                           Curve({200, 0}, {250, 0}, {250, 50}, {0, 0})});
    skip->currentNode = 2;
    EXPECT_EQ(skip->GetNodeHandle(3, nullptr), CPoint(250, 0));
    EXPECT_EQ(skip->GetNodeHandle(4, nullptr), CPoint(250, 50));
}

TEST(ShapeCurveNodeEdit, InsertSplitsLinesAndCurves)
{
    auto shape = MakeShape({Line({0, 0}, {5, 3}), Line({5, 3}, {0, 0})});
    // The middle of the line is (2.5, 1.5), which becomes (2, 1) by dropping the fractions. Both
    // halves must take the same rounded point, or the outline would open at the new node.
    shape->SplitSegment(0, TRUE);
    ASSERT_EQ(shape->GetSegmentCount(), 3);
    EXPECT_EQ(shape->GetSegment(0)->kind, SEG_LINE_CUSP);
    EXPECT_EQ(CPoint(shape->GetSegment(0)->start), CPoint(0, 0));
    EXPECT_EQ(CPoint(shape->GetSegment(0)->end), CPoint(2, 1));
    EXPECT_EQ(CPoint(shape->GetSegment(1)->start), CPoint(2, 1));
    EXPECT_EQ(CPoint(shape->GetSegment(1)->control1), CPoint(2, 1));
    EXPECT_EQ(CPoint(shape->GetSegment(1)->end), CPoint(5, 3));

    auto lens = Lens();
    lens->SplitSegment(1, TRUE);
    ASSERT_EQ(lens->GetSegmentCount(), 3);
    // The new node in the middle of a curve is symmetrical, since both halves share one tangent of
    // equal length there. The second half keeps the old end node and with it the old kind, smooth.
    EXPECT_EQ(lens->GetSegment(1)->kind, SEG_CURVE_SYMMETRICAL);
    EXPECT_EQ(lens->GetSegment(2)->kind, SEG_CURVE_SMOOTH);
    // The curve's middle is x = (200 + 600 + 0 + 0) / 8 = 100 and y = (0 + 300 + 300 + 0) / 8 =
    // 75.
    EXPECT_EQ(CPoint(lens->GetSegment(1)->end), CPoint(100, 75));
    EXPECT_EQ(CPoint(lens->GetSegment(2)->start), CPoint(100, 75));

    // At a picked parameter, through the command in segment-point mode; the new node is current.
    auto picked = Triangle();
    // The search has to come before the command: an insert in segment-point mode splits at the
    // stored hit, here segment 0 at t = 0.25. In this mode no node is picked, so delete is not
    // offered.
    picked->FindNearestPoint(25, 0, 0);
    EditIn(CCurveViewState::kNodeModeSegmentPoint, FALSE);
    EXPECT_TRUE(picked->IsNodeCommandEnabled(CCurveCore::kOpInsert, nullptr));
    EXPECT_FALSE(picked->IsNodeCommandEnabled(CCurveCore::kOpDelete, nullptr));
    picked->ApplyNodeCommand(CCurveCore::kOpInsert, nullptr);
    ASSERT_EQ(picked->GetSegmentCount(), 4);
    EXPECT_EQ(picked->currentNode, 2);
    EXPECT_EQ(picked->GetNodePoint(2), CPoint(25, 0));
    // The insert also switches from segment-point to one-node mode, so the next command acts on
    // the new node instead of splitting at the old hit again.
    EXPECT_EQ(CCurveViewState::GetNodeEditMode(nullptr), CCurveViewState::kNodeModeOneNode);
}

// Deleting a node leaves one segment fewer. Two segments are too few to start with, three need at
// least two curves, and four lines are enough. Three lines would shrink to two running over the
// same path.
TEST(ShapeCurveNodeEdit, DeleteIsOfferedOnlyWhereAnOutlineRemains)
{
    const CBezierSegment c = Curve({0, 0}, {1, 1}, {2, 1}, {3, 0});
    const struct {
        const char* what;
        // Each list refers to an array that lives as long as cases does. Copying a row to
        // somewhere that outlives the table would leave its list dangling.
        std::initializer_list<CBezierSegment> segments;
        BOOL enabled;
    } cases[] = {
        {"two segments", {c, c}, FALSE},
        {"three lines", {Line({0, 0}, {9, 0}), Line({9, 0}, {9, 9}), Line({9, 9}, {0, 0})}, FALSE},
        {"three, one curve", {c, Line({3, 0}, {9, 9}), Line({9, 9}, {0, 0})}, FALSE},
        {"three, two curves", {c, c, Line({9, 9}, {0, 0})}, TRUE},
        {"four lines", {Line({0, 0}, {9, 0}), Line({9, 0}, {9, 9}), Line({9, 9}, {0, 9}), Line({0, 9}, {0, 0})},
         TRUE},
    };
    EditIn(CCurveViewState::kNodeModeOneNode, TRUE);
    for (const auto& k : cases) {
        auto shape = MakeShape(k.segments);
        EXPECT_EQ(shape->IsNodeCommandEnabled(CCurveCore::kOpDelete, nullptr), k.enabled) << k.what;
    }
    EditIn(CCurveCore::kNodeModeObject, FALSE);
    EXPECT_FALSE(Lens()->IsNodeCommandEnabled(CCurveCore::kOpInsert, nullptr));
    // An empty outline offers nothing and changes nothing.
    CShapeCurve empty;
    EditIn(CCurveViewState::kNodeModeOneNode, TRUE);
    EXPECT_FALSE(empty.IsNodeCommandEnabled(CCurveCore::kOpInsert, nullptr));
    empty.ApplyNodeCommand(CCurveCore::kOpDelete, nullptr);
    empty.MoveHandleTo(1, 5, 5, nullptr);
}

TEST(ShapeCurveNodeEdit, DeleteChoosesTheNextCurrentNode)
{
    EditIn(CCurveViewState::kNodeModeOneNode, TRUE);
    auto square = MakeShape({Line({0, 0}, {9, 0}), Line({9, 0}, {9, 9}), Line({9, 9}, {0, 9}), Line({0, 9}, {0, 0})});
    square->currentNode = 2;  // (9, 0), between two lines
    square->ApplyNodeCommand(CCurveCore::kOpDelete, nullptr);
    ASSERT_EQ(square->GetSegmentCount(), 3);
    EXPECT_EQ(CPoint(square->GetSegment(0)->start), CPoint(0, 0));
    // The two lines that met at (9, 0) become one from (0, 0) to (9, 9).
    EXPECT_EQ(CPoint(square->GetSegment(0)->end), CPoint(9, 9));
    // The node that followed the deleted one stays current.
    EXPECT_EQ(square->currentNode, 2);
    EXPECT_EQ(square->GetNodePoint(2), CPoint(9, 9));

    auto third = MakeShape({Line({0, 0}, {9, 0}), Line({9, 0}, {9, 9}), Line({9, 9}, {0, 9}), Line({0, 9}, {0, 0})});
    third->currentNode = 3;
    third->ApplyNodeCommand(CCurveCore::kOpDelete, nullptr);
    EXPECT_EQ(third->currentNode, 3);
    EXPECT_EQ(third->GetNodePoint(3), CPoint(0, 9));

    auto first = MakeShape({Line({0, 0}, {9, 0}), Line({9, 0}, {9, 9}), Line({9, 9}, {0, 9}), Line({0, 9}, {0, 0})});
    first->currentNode = 1;
    first->ApplyNodeCommand(CCurveCore::kOpDelete, nullptr);
    EXPECT_EQ(first->currentNode, 2);
    // Deleting node 1 joins the last and the first segment into one from (0, 9) to (9, 0). The
    // numbering now starts at (0, 9), so the node that followed the deleted one is number 2.
    EXPECT_EQ(first->GetNodePoint(2), CPoint(9, 0));
    EXPECT_EQ(first->GetNodePoint(1), CPoint(0, 9));

    auto last = MakeShape({Line({0, 0}, {9, 0}), Line({9, 0}, {9, 9}), Line({9, 9}, {0, 9}), Line({0, 9}, {0, 0})});
    last->currentNode = 4;
    last->ApplyNodeCommand(CCurveCore::kOpDelete, nullptr);
    // Node 4 was the last, so the node after it is the start of the outline, and the number wraps
    // to 1 instead of staying at 4, which no longer exists.
    EXPECT_EQ(last->currentNode, 1);

    // A curve and a line merge into one curve whose controls keep the tangents.
    auto mixed = MakeShape({Curve({0, 0}, {0, 10}, {10, 20}, {20, 20}), Line({20, 20}, {40, 0}), Line({40, 0}, {0, 0})});
    mixed->currentNode = 2;
    mixed->ApplyNodeCommand(CCurveCore::kOpDelete, nullptr);
    ASSERT_EQ(mixed->GetSegmentCount(), 2);
    const CBezierSegment& merged = *mixed->GetSegment(0);
    EXPECT_EQ(merged.kind, SEG_CURVE_CUSP);
    EXPECT_EQ(CPoint(merged.start), CPoint(0, 0));
    // The control keeps its direction from the start but lies twice as far out, (0, 10) becoming
    // (0, 20), as the merged curve now spans both old segments.
    EXPECT_EQ(CPoint(merged.control1), CPoint(0, 20));
    EXPECT_EQ(CPoint(merged.end), CPoint(40, 0));
}

TEST(ShapeCurveNodeEdit, NodeTypeCommands)
{
    EditIn(CCurveViewState::kNodeModeOneNode, TRUE);
    auto shape = MakeShape({Curve({0, 0}, {10, 10}, {90, 10}, {100, 0}), Curve({100, 0}, {110, -30}, {0, -30}, {0, 0})});
    shape->currentNode = 2;
    EXPECT_TRUE(shape->IsNodeCommandEnabled(CCurveCore::kOpToSymmetrical, nullptr));
    // A command that would change nothing is not offered: the node is a cusp already.
    EXPECT_FALSE(shape->IsNodeCommandEnabled(CCurveCore::kOpToCusp, nullptr));
    shape->ApplyNodeCommand(CCurveCore::kOpToSymmetrical, nullptr);
    const CBezierSegment& s = *shape->GetSegment(0);
    const CBezierSegment& t = *shape->GetSegment(1);
    // The node's type is kept in the segment that ends there, so for node 2 it is segment 0 that
    // changes kind.
    EXPECT_EQ(s.kind, SEG_CURVE_SYMMETRICAL);
    // Symmetrical means that the two handles are exact opposites around the node, equal in length
    // as well as direction.
    EXPECT_EQ(s.control2.x - s.end.x, -(t.control1.x - t.start.x));
    EXPECT_EQ(s.control2.y - s.end.y, -(t.control1.y - t.start.y));

    shape->ApplyNodeCommand(CCurveCore::kOpCurveToLine, nullptr);
    // Lines have just the cusp and smooth kinds, so a symmetrical node becomes smooth here.
    // Turning the line back into a curve below gives smooth again; the symmetry is not restored.
    EXPECT_EQ(shape->GetSegment(0)->kind, SEG_LINE_SMOOTH);
    EXPECT_EQ(CPoint(shape->GetSegment(0)->control1), CPoint(0, 0));
    EXPECT_TRUE(shape->IsNodeCommandEnabled(CCurveCore::kOpLineToCurve, nullptr));
    shape->ApplyNodeCommand(CCurveCore::kOpLineToCurve, nullptr);
    EXPECT_EQ(shape->GetSegment(0)->kind, SEG_CURVE_SMOOTH);
    // The new controls sit at one and two thirds of the line from (0, 0) to (100, 0), with
    // fractions dropped: 33 and 66.
    EXPECT_EQ(CPoint(shape->GetSegment(0)->control1), CPoint(33, 0));
    EXPECT_EQ(CPoint(shape->GetSegment(0)->control2), CPoint(66, 0));
    shape->ApplyNodeCommand(CCurveCore::kOpToCusp, nullptr);
    EXPECT_EQ(shape->GetSegment(0)->kind, SEG_CURVE_CUSP);
}

TEST(ShapeCurveNodeEdit, DraggingHandlesKeepsTheNodeType)
{
    auto symmetrical = MakeShape({Curve({0, 0}, {10, 10}, {90, 10}, {100, 0}, SEG_CURVE_SYMMETRICAL),
                                  Curve({100, 0}, {110, -10}, {0, -30}, {0, 0})});
    symmetrical->currentNode = 2;
    // The node-hit flag decides what the first argument of MoveHandleTo means. Cleared, it is a
    // handle number; set, as further down, it is the number of the node to move.
    EditIn(CCurveViewState::kNodeModeOneNode, FALSE);
    symmetrical->MoveHandleTo(2, 80, 30, nullptr);
    EXPECT_EQ(CPoint(symmetrical->GetSegment(0)->control2), CPoint(80, 30));
    // The dragged handle is at (-20, 30) from the node at (100, 0), so its partner goes to (20,
    // -30) from it.
    EXPECT_EQ(CPoint(symmetrical->GetSegment(1)->control1), CPoint(120, -30));

    auto smooth = MakeShape({Curve({0, 0}, {10, 10}, {90, 10}, {100, 0}, SEG_CURVE_SMOOTH),
                             Curve({100, 0}, {110, -10}, {0, -30}, {0, 0})});
    smooth->currentNode = 2;
    smooth->MoveHandleTo(3, 130, 0, nullptr);
    EXPECT_EQ(CPoint(smooth->GetSegment(1)->control1), CPoint(130, 0));
    // The old handle was (-10, 10) from the node, a length of 14.14. Turned to point straight away
    // from (130, 0) it ends at x = 85.86, cut to 85.
    EXPECT_EQ(CPoint(smooth->GetSegment(0)->control2), CPoint(85, 0));  // same line, length kept (14.1)

    // Moving the node carries both handles with it.
    EditIn(CCurveViewState::kNodeModeOneNode, TRUE);
    symmetrical->MoveHandleTo(2, 105, 5, nullptr);
    EXPECT_EQ(CPoint(symmetrical->GetSegment(0)->end), CPoint(105, 5));
    // The node moved by (5, 5), so (80, 30) becomes (85, 35), and the handle on the other side
    // shifts by the same amount.
    EXPECT_EQ(CPoint(symmetrical->GetSegment(0)->control2), CPoint(85, 35));
    EXPECT_EQ(CPoint(symmetrical->GetSegment(1)->start), CPoint(105, 5));
    EXPECT_EQ(CPoint(symmetrical->GetSegment(1)->control1), CPoint(125, -25));

    // Nothing moves outside the one-node mode.
    EditIn(CCurveCore::kNodeModeObject, TRUE);
    symmetrical->MoveHandleTo(2, 0, 0, nullptr);
    EXPECT_EQ(CPoint(symmetrical->GetSegment(0)->end), CPoint(105, 5));
}

TEST(ShapeCurveTransform, WholeOutlineTransforms)
{
    auto shape = MakeShape({Line({11, 10}, {10, 11}), Line({10, 11}, {11, 10})});
    shape->Rotate90(10, 10, TRUE);
    // With TRUE, the offset (1, 0) from the centre becomes (0, -1), which is upwards on a y-down
    // surface. FALSE turns the other way, so one call of each returns to the start.
    EXPECT_EQ(CPoint(shape->GetSegment(0)->start), CPoint(10, 9));
    shape->Rotate90(10, 10, FALSE);
    EXPECT_EQ(CPoint(shape->GetSegment(0)->start), CPoint(11, 10));
    shape->Rotate90(10, 10, FALSE);
    EXPECT_EQ(CPoint(shape->GetSegment(0)->start), CPoint(10, 11));

    auto tri = Triangle();
    tri->Mirror(50, 0, TRUE);
    EXPECT_EQ(CPoint(tri->GetSegment(0)->start), CPoint(100, 0));  // order kept: the outline runs the other way
    EXPECT_EQ(CPoint(tri->GetSegment(0)->end), CPoint(0, 0));
    tri->MoveBy(50, 5);
    EXPECT_EQ(CPoint(tri->GetSegment(0)->start), CPoint(150, 5));
    // The fixed point is (50, 5) and the old extent in x is 100, so adding 100 doubles the
    // distances: 150 lies 100 from the anchor and goes to 50 + 200 = 250. The point at the anchor
    // stays. The rectangle is given with its right side left of its left side.
    tri->Stretch(50, 5, 100, 0, CRect(150, 105, 50, 5));
    EXPECT_EQ(CPoint(tri->GetSegment(0)->start), CPoint(250, 5));
    EXPECT_EQ(CPoint(tri->GetSegment(0)->end), CPoint(50, 5));

    // Rotating a quarter turn from the cache, twice, gives the same as once: it starts from the cache.
    auto lens = Lens();
    lens->RotateFromCache(0.0, 1.0, 0, 0);  // no cache yet: nothing happens
    EXPECT_EQ(CPoint(lens->GetSegment(0)->end), CPoint(200, 0));
    lens->BeginTransform(0, 0);
    lens->RotateFromCache(0.0, 1.0, 0, 0);
    // Working from the cached points keeps rounding from building up over a drag, as each step
    // starts from the same originals. Turning the current points instead would give a half turn
    // here.
    lens->RotateFromCache(0.0, 1.0, 0, 0);
    EXPECT_EQ(CPoint(lens->GetSegment(0)->end), CPoint(0, -200));
    lens->SkewFromCache(0, 0, 0.5, TRUE);
    // A skew with TRUE rewrites x alone. The y of 0 is what the rotation before it left, since (0,
    // -100) had been turned to (-100, 0). The cache holds y with its sign reversed.
    EXPECT_EQ(CPoint(lens->GetSegment(0)->control1), CPoint(50, 0));  // cached (0, 100): x = v * 0.5
    lens->EndTransform();
    // Ending a transform twice must be harmless: the second call finds the cache already gone.
    lens->EndTransform();
    EXPECT_EQ(lens->transformCache, nullptr);
    EXPECT_EQ(CPoint(lens->GetSegment(0)->end), CPoint(200, -200));
    // Rotate works on the current points, not on a cache, so it starts from (200, -200), the
    // result of the skew.
    lens->Rotate(0.0, 1.0, 0, 0);
    EXPECT_EQ(CPoint(lens->GetSegment(0)->end), CPoint(-200, -200));
}

TEST(ShapeCurveHitTest, OutlineHitsNearSegmentsOnly)
{
    // A triangle with a curved side; tolerance 4 without a view.
    auto shape = MakeShape({Line({0, 0}, {100, 0}), Curve({100, 0}, {150, 30}, {150, 70}, {100, 100}),
                            Line({100, 100}, {0, 0})});
    const struct {
        int x, y;
        BOOL hit;
        int segment;
    } cases[] = {
        {50, 3, TRUE, 0},    // inside the band of the first side
        {50, 6, FALSE, 0},   // past it
        {137, 50, TRUE, 1},  // on the curve's bulge
        {50, 52, TRUE, 2},   // by the diagonal
        {60, 30, FALSE, 0},  // inside the outline, far from every side
    };
    for (const auto& c : cases) {
        int index = -1;
        EXPECT_EQ(shape->HitTestOutline(c.x, c.y, index, nullptr), c.hit) << c.x << "," << c.y;
        // The index is compared just for hits, as a miss gives no segment to check; the 0 in those
        // rows is a filler.
        if (c.hit) {
            EXPECT_EQ(index, c.segment) << c.x << "," << c.y;
        }
        // With FALSE, HitTest asks for the outline and answers 1 or 0. It does not say which
        // segment was hit, unlike HitTestOutline.
        EXPECT_EQ(shape->HitTest(c.x, c.y, nullptr, FALSE), c.hit ? 1 : 0);
    }

    // Within the band of a curve's ends but outside its control hulls: no hit.
    auto flat = MakeShape({Curve({0, 0}, {30, 0}, {70, 0}, {100, 0}), Line({100, 0}, {0, 0})});
    int index = -1;
    // Both a miss and a hit on the straight side pass here; what must not happen is that the flat
    // curve answers.
    EXPECT_FALSE(flat->HitTestOutline(50, 0, index, nullptr) && index == 0);
    EXPECT_TRUE(flat->HitTestOutline(50, 2, index, nullptr));
    EXPECT_EQ(index, 1);  // only the straight side answers
}

TEST(ShapeCurveNodeEdit, RecordsPlayBackToTheSameSegments)
{
    const struct {
        const char* what;
        WORD operation;
        int node;
    } cases[] = {
        {"insert", CCurveCore::kOpInsert, 2},      {"delete", CCurveCore::kOpDelete, 3},
        {"to line", CCurveCore::kOpCurveToLine, 2}, {"to symmetrical", CCurveCore::kOpToSymmetrical, 2},
        {"to smooth", CCurveCore::kOpToSmooth, 2},
    };
    for (const auto& c : cases) {
        auto shape = MakeShape({Curve({0, 0}, {10, 10}, {90, 10}, {100, 0}), Curve({100, 0}, {110, -30}, {50, -60}, {50, -50}),
                                Line({50, -50}, {0, 0})});
        // This has to be a separate copy, as the command below changes the shape's own segments.
        CShapeCurve original(*shape->segments);
        shape->currentNode = c.node;
        EditIn(CCurveViewState::kNodeModeOneNode, TRUE);

        // The record is made as the command makes it, before the change.
        CUndoEditNodes record(CUndoEditNodes::kAction, 0, 0, 0, nullptr);
        record.m_savedSubpaths.Add(shape->MakeSavedSubpath());
        shape->ApplyNodeCommand(c.operation, nullptr);
        CShapeCurve changed(*shape->segments);
        const int changedNode = shape->currentNode;

        // SwapSegments exchanges the shape's segments and current node with those in the record.
        // The record then holds the changed state, which is why the same call undoes first and
        // redoes next.
        shape->SwapSegments(nullptr, &record);  // undo
        ExpectSameSegments(*shape, original);
        EXPECT_EQ(shape->currentNode, c.node) << c.what;
        shape->SwapSegments(nullptr, &record);  // redo
        ExpectSameSegments(*shape, changed);
        EXPECT_EQ(shape->currentNode, changedNode) << c.what;
    }
}

TEST(ShapeCurveNodeEdit, CommandWithoutADocumentStillEdits)
{
    auto shape = Triangle();
    shape->currentNode = 2;
    EditIn(CCurveViewState::kNodeModeOneNode, TRUE);
    shape->DoNodeCommand(CCurveCore::kOpInsert, nullptr);
    EXPECT_EQ(shape->GetSegmentCount(), 4);
    // In one-node mode an insert splits the segment that ends at the current node, here from (0,
    // 0) to (100, 0), in its middle. The new node takes number 2 and the old one at (100, 0)
    // becomes 3.
    EXPECT_EQ(shape->GetNodePoint(2), CPoint(50, 0));
}

TEST(ShapeCurveNodeEdit, PickingNodesAndHandles)
{
    CCurveViewState state;
    auto shape = MakeShape({Curve({0, 0}, {10, 30}, {90, 30}, {100, 0}), Curve({100, 0}, {130, -30}, {30, -60}, {0, 0})});
    EditIn(CCurveCore::kNodeModeObject, FALSE);
    // The point is one unit off node 2 in both directions, within the half-size of 4. Picking also
    // moves the view from object mode into one-node mode.
    shape->PickAt(101, 1, nullptr);
    EXPECT_EQ(shape->currentNode, 2);
    EXPECT_EQ(state.GetNodeEditMode(nullptr), CCurveViewState::kNodeModeOneNode);
    EXPECT_TRUE(state.GetNodeHit(nullptr));
    EXPECT_TRUE(state.GetPressed(nullptr));

    // Handle 1 of node 2 is the outgoing handle of node 1; handle 4 the incoming one of node 1.
    shape->PickAt(10, 30, nullptr);
    EXPECT_EQ(shape->currentNode, 1);
    EXPECT_EQ(state.GetHitCode(nullptr), 3);
    EXPECT_FALSE(state.GetNodeHit(nullptr));
    shape->currentNode = 2;
    shape->PickAt(30, -60, nullptr);
    EXPECT_EQ(shape->currentNode, 1);
    EXPECT_EQ(state.GetHitCode(nullptr), 2);

    // A point on the outline away from the nodes is picked for an insert; nothing is then missed.
    shape->PickAt(50, 22, nullptr);
    EXPECT_EQ(state.GetNodeEditMode(nullptr), CCurveViewState::kNodeModeSegmentPoint);
    EXPECT_EQ(shape->segmentHit.segment, 0);
    shape->PickAt(50, 5, nullptr);
    EXPECT_EQ(state.GetNodeEditMode(nullptr), CCurveCore::kNodeModeObject);
    EXPECT_FALSE(state.GetPressed(nullptr));

    shape->SelectNodeAt(CRect(90, -10, 110, 10), nullptr);
    EXPECT_EQ(shape->currentNode, 2);
    EXPECT_EQ(state.GetNodeEditMode(nullptr), CCurveViewState::kNodeModeOneNode);
    shape->SelectNodeAt(CRect(100, 0, 110, 10), nullptr);  // node 2 at (100, 0): left and top included
    EXPECT_EQ(shape->currentNode, 2);
    shape->SelectNodeAt(CRect(90, -10, 100, 0), nullptr);  // right and bottom excluded
    // A rectangle without a node in it clears the selection to 0 and returns to object mode.
    EXPECT_EQ(shape->currentNode, 0);
    EXPECT_EQ(state.GetNodeEditMode(nullptr), CCurveCore::kNodeModeObject);
}

TEST(ShapeCurveGeometry, PathAndPolygonForTheOwner)
{
    auto lens = Lens();
    BezierPathRecord path;
    lens->BuildBezierPath(&path, 7);
    ASSERT_EQ(path.segments.GetSize(), 2);
    // The path gets segments of its own, so changing or freeing it must not reach the shape.
    EXPECT_NE(path.GetSegment(0), lens->GetSegment(0));
    EXPECT_EQ(path.closed, 1);
    EXPECT_EQ(path.tag, 7);

    PolygonRecord polygon;
    lens->BuildOutlinePolygon(&polygon, 9);
    EXPECT_EQ(polygon.pointCount, 41);
    // The polygon uses the coarse steps, 20 per curve, so point 20 ends the first curve. The
    // middle of each curve is among the samples, so the bounds reach exactly 75.
    EXPECT_EQ(CPoint(polygon.points[20]), CPoint(200, 0));
    EXPECT_EQ(CRect(polygon.bounds), CRect(0, -75, 200, 75));
    EXPECT_EQ(polygon.tag, 9);
    // BuildOutlinePolygon allocates the points and leaves them to the caller, who has to free them
    // as an array.
    delete[] polygon.points;
}

TEST(ShapeCurveNodeEdit, KeysNudgeAndDeleteWithTheShapeTool)
{
    // The tool is shared by all shapes, so the old value is kept and put back at the end. The keys
    // act just while the shape tool is current.
    const int tool = CCurrentTool::Get();
    CCurrentTool::Set(CCurrentTool::kShapeTool);
    auto shape = MakeShape({Line({0, 0}, {100, 0}), Line({100, 0}, {100, 100}), Line({100, 100}, {0, 100}),
                            Line({0, 100}, {0, 0})});
    shape->currentNode = 2;
    EditIn(CCurveViewState::kNodeModeOneNode, TRUE);
    const struct {
        UINT key;
        // The nudge step is 4 without a view. The moves build on one another and go round in a
        // circle, so the last one returns the node to (100, 0).
        CPoint node;
    } moves[] = {{VK_LEFT, {96, 0}}, {VK_DOWN, {96, 4}}, {VK_RIGHT, {100, 4}}, {VK_UP, {100, 0}}};
    for (const auto& m : moves) {
        shape->OnKeyDown(nullptr, m.key, 1, 0);
        EXPECT_EQ(shape->keyHandled, 1);
        EXPECT_EQ(shape->GetNodePoint(2), m.node) << m.key;
        // The neighbouring line follows the node.
        EXPECT_EQ(CPoint(shape->GetSegment(1)->start), m.node);
    }
    shape->OnKeyDown(nullptr, 'A', 1, 0);
    // An unused key clears keyHandled, so a caller can tell that it may pass the key on.
    EXPECT_EQ(shape->keyHandled, 0);
    shape->OnKeyDown(nullptr, VK_DELETE, 1, 0);
    EXPECT_EQ(shape->GetSegmentCount(), 3);
    shape->OnKeyDown(nullptr, VK_DELETE, 1, 0);  // three lines: not offered
    EXPECT_EQ(shape->GetSegmentCount(), 3);

    CCurrentTool::Set(CCurrentTool::kSelectTool);
    shape->OnKeyDown(nullptr, VK_LEFT, 1, 0);
    // After the delete, node 2 is the old corner (100, 100). The arrow key leaves it in place
    // because the select tool is current.
    EXPECT_EQ(shape->GetNodePoint(2), CPoint(100, 100));
    CCurrentTool::Set(tool);
}

TEST(ShapeCurveNodeEdit, DoubleClickInsertsAndDragMovesTheNode)
{
    auto shape = Triangle();
    EditIn(CCurveCore::kNodeModeObject, FALSE);
    // The click at (30, 1) is within tolerance of the first side, so the new node goes to the
    // nearest point on the outline, (30, 0), and not to the click itself.
    shape->OnLButtonUp(nullptr, 0, 30, 1);
    ASSERT_EQ(shape->GetSegmentCount(), 4);
    EXPECT_EQ(shape->currentNode, 2);
    EXPECT_EQ(shape->GetNodePoint(2), CPoint(30, 0));
    // The nearest side is the diagonal, 10 / 1.41 = 7 units away and so past the tolerance of 4.
    shape->OnLButtonUp(nullptr, 0, 50, 40);  // off the outline: nothing
    EXPECT_EQ(shape->GetSegmentCount(), 4);

    // The move has to come before the drag: it records what lies under the pointer, here node 2,
    // and the drag then moves whatever was recorded.
    shape->OnMouseMove(nullptr, 0, 31, 1);
    EXPECT_EQ(CCurveViewState::GetHitCode(nullptr), 2);
    shape->OnMouseDrag(nullptr, 0, 40, -20);
    EXPECT_EQ(shape->GetNodePoint(2), CPoint(40, -20));
    EXPECT_EQ(CPoint(shape->GetSegment(1)->start), CPoint(40, -20));
    shape->DrawEditMarks(nullptr);
}

TEST(ShapeCurvePaint, OutlineAndMarksDrawnTwiceLeaveNothing)
{
    using fill_test::kBackground;
    fill_test::Surface surface(120, 120);
    auto shape = MakeShape({Line({10, 10}, {100, 10}), Curve({100, 10}, {110, 60}, {60, 110}, {10, 100}),
                            Line({10, 100}, {10, 10})});
    shape->DrawOutline(surface.dc(), nullptr);
    EXPECT_EQ(surface.Pixel(50, 10), RGB(0, 0, 255));  // the outline colour of a copied outline
    EXPECT_EQ(surface.Pixel(10, 50), RGB(0, 0, 255));
    EXPECT_EQ(surface.Pixel(50, 50), kBackground);

    // The outline is wiped first, so that a changed pixel below can come just from the marks.
    surface.Fill(kBackground);
    shape->currentNode = 2;
    EditIn(CCurveViewState::kNodeModeOneNode, TRUE);
    shape->DrawNodeMarks(surface.dc(), nullptr);
    // The node's own mark covers 7 x 7 pixels around (100, 10); each control mark 9 x 9.
    EXPECT_NE(surface.Pixel(97, 7), kBackground);
    EXPECT_NE(surface.Pixel(103, 13), kBackground);
    // A mark of 7 pixels centred on (100, 10) runs from 97 to 103 and from 7 to 13, so this pixel
    // is the first one outside its corner.
    EXPECT_EQ(surface.Pixel(96, 6), kBackground);
    EXPECT_NE(surface.Pixel(106, 56), kBackground);  // around the outgoing control (110, 60)
    // A mark of 9 pixels around (110, 60) starts at (106, 56), which puts this pixel just outside.
    EXPECT_EQ(surface.Pixel(105, 55), kBackground);
    shape->DrawNodeMarks(surface.dc(), nullptr);
    // Drawing the marks a second time must restore the background exactly. That lets them be
    // removed without repainting what lies beneath, but it also means that draws have to come in
    // pairs with unchanged positions.
    EXPECT_TRUE(surface.Differing(CRect(0, 0, 120, 120), kBackground).empty());

    shape->DrawHandles(surface.dc(), nullptr);
    shape->DrawHandles(surface.dc(), nullptr);
    EXPECT_TRUE(surface.Differing(CRect(0, 0, 120, 120), kBackground).empty());

    // A default-built shape has no segment list, so these calls must return without drawing or
    // reading a segment.
    CShapeCurve empty;
    empty.DrawOutline(surface.dc(), nullptr);
    empty.DrawHandles(surface.dc(), nullptr);
    empty.DrawNodeMarks(surface.dc(), nullptr);
}

TEST(ShapeCurveInView, EachEditLeavesOneRecordThatPlaysBack)
{
    ViewWindow window;
    window.Resize(400, 300);
    CTelvaView* pView = window.view;
    // The node-edit mode lives in the shape tool's node editing, which the view forwards to.
    ToolDragStandIn editing(CCurrentTool::kShapeTool);
    CCurveViewState state;
    auto shape = MakeShape({Line({1000, 1000}, {2000, 1000}), Line({2000, 1000}, {2000, 2000}),
                            Line({2000, 2000}, {1000, 2000}), Line({1000, 2000}, {1000, 1000})});
    CShapeCurve original(*shape->segments);
    shape->currentNode = 2;
    state.SetNodeEditMode(pView, CCurveViewState::kNodeModeOneNode);
    state.SetNodeHit(pView, TRUE);

    const INT_PTR before = window.doc->GetUndoStack().GetUndoCount();
    shape->DoNodeCommand(CCurveCore::kOpDelete, pView);
    ASSERT_EQ(window.doc->GetUndoStack().GetUndoCount(), before + 1);
    // The new record sits at the index equal to the old count. The stack keeps it, so the pointer
    // is just borrowed and must not be deleted here.
    auto* pRecord = dynamic_cast<CUndoEditNodes*>(window.doc->GetUndoStack().GetUndo(before));
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->m_nOperation, CCurveCore::kOpDelete);
    EXPECT_EQ(pRecord->m_nNodeMode, CCurveViewState::kNodeModeOneNode);
    EXPECT_EQ(shape->GetSegmentCount(), 3);
    // The record is played back directly and not through the stack, so the undo count does not
    // drop and the nudge below is expected at before + 1.
    shape->SwapSegments(pView, pRecord);
    ExpectSameSegments(*shape, original);
    EXPECT_EQ(shape->currentNode, 2);

    // An arrow key leaves a nudge record; replaying it in the opposite direction puts the node back.
    const int tool = CCurrentTool::Get();
    CCurrentTool::Set(CCurrentTool::kShapeTool);
    shape->OnKeyDown(pView, VK_RIGHT, 1, 0);
    // The tool is put back before the assertions that follow, because a failed one would leave the
    // test early with the shape tool still set.
    CCurrentTool::Set(tool);
    ASSERT_EQ(window.doc->GetUndoStack().GetUndoCount(), before + 2);
    auto* pNudge = dynamic_cast<CUndoNudgeNodes*>(window.doc->GetUndoStack().GetUndo(before + 1));
    ASSERT_NE(pNudge, nullptr);
    EXPECT_EQ(pNudge->m_nDirection, 2);
    ASSERT_GT(pNudge->m_nStep, 0);
    // The step is read from the record instead of being written as a number here. The check that
    // it is above 0 makes sure that the node really moved.
    EXPECT_EQ(shape->GetNodePoint(2), CPoint(2000 + pNudge->m_nStep, 1000));
    // Direction 2 stands for right and 1 for left, so replaying the same step leftwards must give
    // back the original segments.
    pNudge->m_nDirection = 1;
    shape->NudgeNode(pView, pNudge);
    ExpectSameSegments(*shape, original);
}

}  // namespace shape_curve_tests
