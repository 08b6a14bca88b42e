// Undo records replayed on a document shown by a view of objects without a window: what a
// record asks of its view goes through the object view alone, so a record needs no frame, no
// scroll view and no screen to be undone and redone.
#include <gtest/gtest.h>

#include "model/CurrentTool.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoStack.h"
#include "tests/model/TestObjectView.h"
#include "undo/UndoDelete.h"
#include "undo/UndoMove.h"

namespace undo_on_object_view_tests {

namespace {

class UndoOnObjectView : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The current tool is global and outlives the fixture, so it is set here and again in
        // TearDown to keep one test from affecting the next.
        CCurrentTool::Set(CCurrentTool::kSelectTool);
        doc.OnNewDocument();
    }
    void TearDown() override
    {
        doc.DeleteContents();
        CCurrentTool::Set(CCurrentTool::kSelectTool);
    }

    CTelvaObj* Add(const CRect& bounds)
    {
        auto* pObj = new CTelvaObj(bounds);
        doc.Add(pObj);
        return pObj;
    }
    // Takes the page position and the tool as they are at the call, so the page that the record is
    // meant for must be showing when this runs.
    template <class R>
    R* Record(CObList& objects)
    {
        int nPage = 0;
        int bMaster = 0;
        doc.GetCurrentPagePos(nPage, bMaster);
        return new R(R::kAction, nPage, bMaster, CCurrentTool::Get(), &objects);
    }
    BOOL OnPage(CObject* pObj) { return doc.GetCurrentPage()->m_objects.Find(pObj) != nullptr; }

    CTelvaDoc doc;
    // Built with the address of doc, so it must stay declared after it; members are destroyed in
    // reverse order, which ends the view before its document.
    CTestObjectView view{&doc};
};

}  // namespace

TEST_F(UndoOnObjectView, ADeleteComesBackSelectedAndGoesAgain)
{
    CTelvaObj* first = Add(CRect(0, 0, 100, 100));
    CTelvaObj* second = Add(CRect(200, 0, 300, 100));
    CObList deleted;
    deleted.AddTail(first);
    deleted.AddTail(second);
    auto* record = Record<CUndoDelete>(deleted);
    // Remove takes the objects off the page without deleting them, since the same two pointers are
    // looked up on the page after the Undo.
    doc.Remove(first);
    doc.Remove(second);
    doc.GetUndoStack().Push(record);

    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
    EXPECT_TRUE(OnPage(first));
    EXPECT_TRUE(OnPage(second));
    EXPECT_EQ(view.GetSelection().GetCount(), 2);
    EXPECT_EQ(view.GetStoredSelectionRect(), CRect(0, 0, 300, 100));
    // Any one trace of repainting is enough: a rectangle, an object or a full repaint. The test
    // does not fix which of them the record asks for.
    EXPECT_FALSE(view.m_invalidatedRects.empty() && view.m_invalidatedObjects.empty() && view.m_nFullRepaints == 0);

    ASSERT_TRUE(doc.GetUndoStack().Redo(&doc, &view));
    EXPECT_FALSE(OnPage(first));
    EXPECT_FALSE(OnPage(second));
    // The objects have left the page again, so a selection that still listed them would point at
    // things no longer there.
    EXPECT_TRUE(view.GetSelection().IsEmpty());
}

TEST_F(UndoOnObjectView, AMoveGoesBackAndForthAndSelectsWhatMoved)
{
    CTelvaObj* moved = Add(CRect(0, 0, 100, 100));
    // This object is not in the record's list, so its unchanged bounds show that the Undo moves
    // listed objects only.
    CTelvaObj* still = Add(CRect(500, 500, 600, 600));
    moved->Offset(40, 30);
    CObList objects;
    objects.AddTail(moved);
    auto* record = Record<CUndoMove>(objects);
    // Holds the move as it was made, unlike the nudge record, which is given the opposite one.
    // Undo has to subtract it: 40 - 40 = 0 and 30 - 30 = 0.
    record->m_offset = CSize(40, 30);
    doc.GetUndoStack().Push(record);

    doc.GetUndoStack().Undo(&doc, &view);
    EXPECT_EQ(moved->m_rcBounds, CRect(0, 0, 100, 100));
    EXPECT_EQ(still->m_rcBounds, CRect(500, 500, 600, 600));
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), moved);

    doc.GetUndoStack().Redo(&doc, &view);
    EXPECT_EQ(moved->m_rcBounds, CRect(40, 30, 140, 130));
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kSelectTool);
}

}  // namespace undo_on_object_view_tests
