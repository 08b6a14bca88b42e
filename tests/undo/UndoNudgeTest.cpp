// The records of nudges and of Align and Distribute, which move each object back by the move it
// got, and the node nudge's reversed direction.
#include "tests/undo/RecordTestFixture.h"
#include "undo/UndoAlign.h"
#include "undo/UndoDistribute.h"
#include "undo/UndoNudge.h"
#include "undo/UndoNudgeNodes.h"

namespace undo_nudge_tests {

namespace {

class UndoNudgeTest : public RecordTest {};

}  // namespace

TEST_F(UndoNudgeTest, UndoMovesBackByTheNudgeAndRedoAgain)
{
    CTelvaObj* obj = AddObject(new CTelvaObj(CRect(100, 100, 600, 600)));
    SelectOnly({obj});
    // The object has already moved when the record is made, so the record gets the opposite move:
    // Undo adds (-60, 0) and takes the left edge from 160 back to 100.
    obj->Offset(60, 0);
    auto* record = MakeRecord<CUndoNudge>(CUndoNudge::kAction);
    record->m_offset = CSize(-60, 0);
    doc.GetUndoStack().Push(record);
    // A different tool is chosen first, so the kSelectTool check below passes only if the replay
    // itself changes the tool.
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    view.Undo();
    EXPECT_EQ(obj->m_rcBounds, CRect(100, 100, 600, 600));
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kSelectTool);
    view.Redo();
    EXPECT_EQ(obj->m_rcBounds, CRect(160, 100, 660, 600));
    // A second Undo shows that the sign turns at each step. Had the offset stayed at +60 after the
    // Redo, the left edge would now be 220 instead of 100.
    view.Undo();
    EXPECT_EQ(obj->m_rcBounds, CRect(100, 100, 600, 600));
    EXPECT_EQ(view.GetStoredSelectionRect(), CRect(100, 100, 600, 600));
}

TEST_F(UndoNudgeTest, AlignAndDistributeMoveEachObjectByItsOwnOffset)
{
    for (WORD nAction : {CUndoAlign::kAction, CUndoDistribute::kAction}) {
        SCOPED_TRACE(nAction);
        // GoogleTest calls SetUp once before the body, so this call repeats it at the start of
        // each pass.
        SetUp();
        CTelvaObj* first = AddObject(new CTelvaObj(CRect(0, 0, 100, 100)));
        CTelvaObj* second = AddObject(new CTelvaObj(CRect(500, 300, 700, 400)));
        SelectOnly({first, second});
        // Aligned to the left edge: the second object moved by (-500, 0), the first not at all.
        second->Offset(-500, 0);
        CUndoAction* record = nullptr;
        // Both classes have their own m_offsets, so a pointer to the array lets the same lines
        // below fill either record.
        CArray<CPoint, CPoint>* offsets = nullptr;
        if (nAction == CUndoAlign::kAction) {
            auto* align = MakeRecord<CUndoAlign>(nAction);
            offsets = &align->m_offsets;
            record = align;
        } else {
            auto* distribute = MakeRecord<CUndoDistribute>(nAction);
            offsets = &distribute->m_offsets;
            record = distribute;
        }
        // Entries follow the order of the selection and hold the move back. The unmoved object
        // still takes a (0, 0) entry, which keeps the second entry matched to the second object.
        offsets->Add(CPoint(0, 0));
        offsets->Add(CPoint(500, 0));
        doc.GetUndoStack().Push(record);

        view.Undo();
        EXPECT_EQ(first->m_rcBounds, CRect(0, 0, 100, 100));
        EXPECT_EQ(second->m_rcBounds, CRect(500, 300, 700, 400));
        // The restored rectangles span (0, 0, 700, 400), centre (350, 200). A centre left over
        // from the aligned state would be (100, 200).
        EXPECT_EQ(view.GetRotationCentre(), CRect(0, 0, 700, 400).CenterPoint());
        view.Redo();
        EXPECT_EQ(second->m_rcBounds, CRect(0, 300, 200, 400));
        view.Undo();
        EXPECT_EQ(second->m_rcBounds, CRect(500, 300, 700, 400));
    }
}

TEST(UndoNudgeNodes, TheDirectionIsReversed)
{
    // Whole values are matched, not bits: 1 and 2 swap, 4 and 8 swap, while the combination 3
    // gives 0, as 16 does.
    const struct {
        WORD from;
        WORD to;
    } cases[] = {{1, 2}, {2, 1}, {4, 8}, {8, 4}, {0, 0}, {3, 0}, {16, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CUndoNudgeNodes::ReverseDirection(c.from), c.to) << c.from;
}

TEST_F(UndoNudgeTest, ANodeNudgeRecordAlternatesItsDirection)
{
    CTelvaObj* curve = AddObject(new CTelvaObj(CRect(0, 0, 100, 100)));
    SelectOnly({curve});
    auto* record = MakeRecord<CUndoNudgeNodes>(CUndoNudgeNodes::kAction);
    record->m_nDirection = 2;
    record->m_nStep = 60;
    record->m_selectedNodes.Add(3);
    doc.GetUndoStack().Push(record);
    view.Undo();
    EXPECT_EQ(record->m_nDirection, 1);
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    view.Redo();
    EXPECT_EQ(record->m_nDirection, 2);
}

}  // namespace undo_nudge_tests
