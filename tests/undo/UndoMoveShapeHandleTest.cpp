// The records that hand a stored state back to the object itself (shape-tool drags, the text
// start handle, stretching to an anchor, a blend's handle): each call passes the state from
// before the change and the record then holds the other one.
#include <vector>

#include "tests/undo/RecordTestFixture.h"
#include "undo/UndoMoveShapeHandle.h"
#include "undo/UndoMoveTextStartHandle.h"
#include "undo/UndoSizeHandle.h"
#include "undo/UndoSizeRect.h"

namespace undo_move_shape_handle_tests {

namespace {

// An object that keeps what the records asked of it.
class ProbeObj : public CTelvaObj {
public:
    ProbeObj() : CTelvaObj(CRect(0, 0, 1000, 1000)) {}
    // Appends every call, so a test can check the order and number of calls as well as their
    // values.
    void DragHandle(int nHandle, int x, int y, CObjectView*) override { drags.push_back({nHandle, x, y}); }
    void RestoreSelectedNodes(int nSubpath, int nNode, CUIntArray* pNodes) override
    {
        subpath = nSubpath;
        node = nNode;
        // A null array is stored as -1, which keeps it apart from an empty one, stored as 0.
        nodes = pNodes ? static_cast<int>(pNodes->GetSize()) : -1;
    }
    void SetActivePart(int nPart) override { activePart = nPart; }
    // Keeps the last call only, so a test has to look after each step.
    void SetPathTextParams(CObjectView*, int a, int b, int c) override { placement = {a, b, c}; }
    void ResizeFromAnchor(int ax, int ay, int x, int y, CObjectView*) override { stretches.push_back({ax, ay, x, y}); }
    void UndoSizeHandle(CObjectView*, int nHandle, int x, int y, int nTool, int a, int b, int c) override
    {
        blendMoves.push_back({nHandle, x, y, nTool, a, b, c});
    }

    std::vector<std::vector<int>> drags;
    std::vector<std::vector<int>> stretches;
    std::vector<std::vector<int>> blendMoves;
    std::vector<int> placement;
    int subpath = -1;
    int node = -1;
    int nodes = -1;
    // Starts at -2 because -1 is what a record has when no part is active; a call passing -1 would
    // therefore show up.
    int activePart = -2;
};

// Puts one selected probe on the page, so whatever a record asks of its objects arrives there.
class UndoMoveShapeHandleTest : public RecordTest {
protected:
    void SetUp() override
    {
        // The base class has to set up first, since AddObject and SelectOnly need the document and
        // view.
        RecordTest::SetUp();
        probe = AddObject(new ProbeObj);
        SelectOnly({probe});
    }
    ProbeObj* probe = nullptr;
};

}  // namespace

TEST_F(UndoMoveShapeHandleTest, AShapeToolDragIsReplayedFromTheOtherEnd)
{
    auto* record = MakeRecord<CUndoMoveShapeHandle>(CUndoMoveShapeHandle::kAction);
    record->m_nSubpath = 2;
    record->m_nNode = 5;
    record->m_nHandle = 5;
    // m_ptA is the end that Undo drags back to and m_ptB the one Redo drags to; the two have to
    // differ for the exchange to be seen.
    record->m_ptA = CPoint(100, 200);
    record->m_ptB = CPoint(300, 400);
    record->m_selectedNodes.Add(5);
    record->m_selectedNodes.Add(6);
    record->m_nActivePart = -1;
    doc.GetUndoStack().Push(record);

    view.Undo();
    // Undo switches to the shape tool by itself; nothing above selects it.
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kShapeTool);
    EXPECT_EQ(view.GetDragHandle(), 5);
    EXPECT_EQ(probe->subpath, 2);
    EXPECT_EQ(probe->node, 5);
    // Counts the recorded nodes 5 and 6, which shows that the array was passed on and not a null
    // pointer.
    EXPECT_EQ(probe->nodes, 2);
    EXPECT_EQ(probe->activePart, -2);   // none recorded, none set
    view.Redo();
    // The first entry comes from Undo and the second from Redo. Both name handle 5 with the point
    // to reach, not with a distance.
    const std::vector<std::vector<int>> drags{{5, 100, 200}, {5, 300, 400}};
    EXPECT_EQ(probe->drags, drags);
}

TEST_F(UndoMoveShapeHandleTest, TheTextStartPlacementIsExchanged)
{
    auto* record = MakeRecord<CUndoMoveTextStartHandle>(CUndoMoveTextStartHandle::kAction);
    // The A values are the placement before the change and the B values the one after it, so Undo
    // must send 1, 2, 3 first.
    record->m_placementA[0] = 1;
    record->m_placementA[1] = 2;
    record->m_placementA[2] = 3;
    record->m_placementB[0] = 7;
    record->m_placementB[1] = 8;
    record->m_placementB[2] = 9;
    doc.GetUndoStack().Push(record);
    view.Undo();
    EXPECT_EQ(probe->placement, (std::vector<int>{1, 2, 3}));
    view.Redo();
    EXPECT_EQ(probe->placement, (std::vector<int>{7, 8, 9}));
}

TEST_F(UndoMoveShapeHandleTest, AStretchGoesBetweenTheTwoCorners)
{
    auto* record = MakeRecord<CUndoSizeRect>(CUndoSizeRect::kAction);
    // The anchor is the fixed corner: it is the same in both calls, and only the opposite corner
    // alternates.
    record->m_ptAnchor = CPoint(10, 20);
    record->m_ptCornerA = CPoint(500, 600);
    record->m_ptCornerB = CPoint(900, 800);
    doc.GetUndoStack().Push(record);
    view.Undo();
    view.Redo();
    // Each entry is anchor x and y followed by corner x and y, with Undo's call first.
    const std::vector<std::vector<int>> stretches{{10, 20, 500, 600}, {10, 20, 900, 800}};
    EXPECT_EQ(probe->stretches, stretches);
}

TEST_F(UndoMoveShapeHandleTest, ABlendHandleGoesToTheBlendWithItsPartAndCentre)
{
    auto* record = MakeRecord<CUndoSizeHandle>(CUndoSizeHandle::kAction);
    record->m_nHandle = 3;
    record->m_ptA = CPoint(100, 100);
    record->m_ptB = CPoint(200, 50);
    record->m_ptCenter = CPoint(40, 60);
    record->m_nActivePart = 1;
    doc.GetUndoStack().Push(record);
    view.Undo();
    view.Redo();
    // Each entry reads handle, x, y, tool, part, centre x, centre y. Only the point differs
    // between Undo and Redo; the part 1 and the centre (40, 60) go along unchanged in both calls.
    const std::vector<std::vector<int>> moves{{3, 100, 100, 0, 1, 40, 60}, {3, 200, 50, 0, 1, 40, 60}};
    EXPECT_EQ(probe->blendMoves, moves);
}

}  // namespace undo_move_shape_handle_tests
