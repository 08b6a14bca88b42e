/*
 * Checks duplicating the selection in place, from the view's command down to the record it leaves
 * on the undo stack. Two selected objects are copied, the copies take over the selection, and the
 * record lists sources and copies in matching order. The tests then call Undo and Redo on the
 * record itself, which swaps the copies between the page and m_held without moving the record on
 * the stack.
 */
#include <gtest/gtest.h>

#include "commands/TelvaView.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "tests/model/ViewTestSupport.h"
#include "undo/UndoDuplicate.h"

namespace undo_duplicate_tests {

namespace {

class DuplicateInPlace : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(400, 300);
        doc.OnNewDocument();
        first = new CTelvaObj(CRect(100, 100, 600, 600));
        second = new CTelvaObj(CRect(1000, 200, 1500, 900));
        doc.Add(first);
        doc.Add(second);
        view.SelectQuiet(first, FALSE);
        // TRUE keeps the first object selected, and the order first, second decides which copy is
        // later head and which is tail.
        view.SelectQuiet(second, TRUE);
    }
    CObList& PageObjects() { return doc.GetCurrentPage()->m_objects; }
    // The cast holds only while a duplicate record is the next to be undone, so call this after
    // DuplicateSelection and before another push.
    CUndoDuplicate* LastRecord() { return static_cast<CUndoDuplicate*>(doc.GetUndoStack().GetNextUndo()); }

    // Has to be declared before doc and view: members are initialised in this order, and both
    // references are taken from window.
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
    CTelvaObj* first = nullptr;
    CTelvaObj* second = nullptr;
};

}  // namespace

TEST_F(DuplicateInPlace, TheCopiesJoinThePageAndBecomeTheSelection)
{
    view.DuplicateSelection();
    ASSERT_EQ(PageObjects().GetCount(), 4);
    ASSERT_EQ(view.GetSelection().GetCount(), 2);
    auto* copy1 = static_cast<CTelvaObj*>(view.GetSelection().GetHead());
    auto* copy2 = static_cast<CTelvaObj*>(view.GetSelection().GetTail());
    EXPECT_NE(copy1, first);
    EXPECT_EQ(copy1->m_rcBounds, first->m_rcBounds);
    EXPECT_EQ(copy2->m_rcBounds, second->m_rcBounds);
    // The union of both bounds: left and top 100 from the first, right 1500 and bottom 900 from
    // the second.
    EXPECT_EQ(view.GetStoredSelectionRect(), CRect(100, 100, 1500, 900));

    CUndoDuplicate* record = LastRecord();
    EXPECT_EQ(record->m_nAction, 60);
    EXPECT_EQ(record->m_sources.GetHead(), first);
    EXPECT_EQ(record->m_copies.GetTail(), copy2);
    EXPECT_TRUE(record->m_held.IsEmpty());
}

TEST_F(DuplicateInPlace, UndoTakesTheCopiesOutAndRedoPutsTheSameOnesBack)
{
    view.DuplicateSelection();
    CUndoDuplicate* record = LastRecord();
    CObject* copy1 = record->m_copies.GetHead();

    record->Undo(&doc, &view);
    EXPECT_EQ(PageObjects().GetCount(), 2);
    EXPECT_EQ(record->m_held.GetCount(), 2);
    EXPECT_EQ(view.GetSelection().GetHead(), first);
    EXPECT_EQ(view.GetSelection().GetCount(), 2);

    // Cleared here so that the flag found set at the end can only come from Redo.
    doc.SetModifiedFlag(FALSE);
    record->Redo(&doc, &view);
    EXPECT_EQ(PageObjects().GetCount(), 4);
    EXPECT_TRUE(PageObjects().Find(copy1) != nullptr);
    EXPECT_TRUE(record->m_held.IsEmpty());
    EXPECT_EQ(view.GetSelection().GetHead(), copy1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DuplicateInPlace, ARecordDroppedAfterUndoDeletesTheCopiesItHolds)
{
    view.DuplicateSelection();
    CUndoDuplicate* record = LastRecord();
    record->Undo(&doc, &view);
    // Undo was called on the record directly, so the stack still lists it. It must come off before
    // the delete, or the stack would keep a dangling pointer.
    doc.GetUndoStack().PopUndo();
    delete record;   // under a leak checker the held copies must not leak; the page keeps its own
    EXPECT_EQ(PageObjects().GetCount(), 2);
    EXPECT_EQ(PageObjects().GetHead(), first);
}

}  // namespace undo_duplicate_tests
