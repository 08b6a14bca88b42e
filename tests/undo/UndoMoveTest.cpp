/*
 * Checks the record of a move, which stores just one offset for all the objects it names. The
 * tests shift the objects themselves and then push a record with the same offset; Undo subtracts
 * it, Redo adds it again, and both select the objects they moved. Objects that have left the page
 * must be skipped without being touched, even when they no longer exist.
 */
#include "tests/undo/RecordTestFixture.h"
#include "undo/UndoMove.h"

namespace undo_move_tests {

namespace {

class UndoMoveTest : public RecordTest {};

}  // namespace

TEST_F(UndoMoveTest, UndoMovesBackRedoMovesAgainAndTheSelectionFollows)
{
    CTelvaObj* first = AddObject(new CTelvaObj(CRect(100, 100, 600, 600)));
    CTelvaObj* second = AddObject(new CTelvaObj(CRect(1000, 200, 1500, 900)));
    SelectOnly({first, second});
    first->Offset(300, -200);
    second->Offset(300, -200);
    auto* record = MakeRecord<CUndoMove>(CUndoMove::kAction);
    record->m_offset = CSize(300, -200);
    doc.GetUndoStack().Push(record);

    for (int round = 0; round < 2; ++round) {
        // Emptied first, so the selection checked below can only have been made by Undo.
        view.ClearSelectionList();
        view.Undo();
        EXPECT_EQ(first->m_rcBounds, CRect(100, 100, 600, 600));
        EXPECT_EQ(second->m_rcBounds, CRect(1000, 200, 1500, 900));
        ASSERT_EQ(view.GetSelection().GetCount(), 2);
        EXPECT_EQ(view.GetSelection().GetHead(), first);
        EXPECT_EQ(view.GetStoredSelectionRect(), CRect(100, 100, 1500, 900));

        view.Redo();
        // The offset is added to the restored bounds: 100 + 300 = 400 and 100 - 200 = -100.
        EXPECT_EQ(first->m_rcBounds, CRect(400, -100, 900, 400));
        EXPECT_EQ(second->m_rcBounds, CRect(1300, 0, 1800, 700));
        EXPECT_EQ(view.GetStoredSelectionRect(), CRect(400, -100, 1800, 700));
    }
}

TEST_F(UndoMoveTest, UndoLeavesTheShapeToolForTheSelectTool)
{
    CTelvaObj* obj = AddObject(new CTelvaObj(CRect(0, 0, 500, 500)));
    SelectOnly({obj});
    auto* record = MakeRecord<CUndoMove>(CUndoMove::kAction);
    record->m_offset = CSize(10, 20);
    doc.GetUndoStack().Push(record);
    CCurrentTool::Set(CCurrentTool::kShapeTool);
    view.Undo();
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kSelectTool);
    // Undo subtracts the offset (10, 20) from all four sides, so 0 and 500 become -10 and 490
    // across, -20 and 480 down.
    EXPECT_EQ(obj->m_rcBounds, CRect(-10, -20, 490, 480));
}

TEST_F(UndoMoveTest, ObjectsThatLeftTheDocumentAreNotTouched)
{
    CTelvaObj* kept = AddObject(new CTelvaObj(CRect(0, 0, 500, 500)));
    auto* gone = new CountedObj(CRect(1000, 1000, 1500, 1500));
    doc.Add(gone);
    SelectOnly({kept, gone});
    auto* record = MakeRecord<CUndoMove>(CUndoMove::kAction);
    record->m_offset = CSize(100, 100);
    doc.GetUndoStack().Push(record);
    // The selection has to let go of the object before it is deleted, or the view would keep a
    // dangling pointer.
    view.ClearSelectionList();
    doc.Remove(gone);
    delete gone;   // the record still names it; it must not reach it

    view.Undo();
    // The kept object was never shifted beforehand, so Undo takes it from 0 to -100 and Redo
    // returns it to 0.
    EXPECT_EQ(kept->m_rcBounds, CRect(-100, -100, 400, 400));
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), kept);
    view.Redo();
    EXPECT_EQ(kept->m_rcBounds, CRect(0, 0, 500, 500));
    EXPECT_EQ(CountedObj::s_nAlive, 0);
}

}  // namespace undo_move_tests
