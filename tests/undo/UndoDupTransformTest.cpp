/*
 * Checks the records of drags that leave a transformed copy behind, running one scenario over
 * seven record classes through their common base. A helper builds the state at the end of such a
 * drag, and Undo and Redo then move the copy between the page and the record's m_held list.
 * Whichever of the two has the copy must delete it, so the tests compare the count of living
 * objects after records are dropped from the redo array, from the undo array and with the whole
 * document.
 */
#include <memory>

#include "tests/undo/RecordTestFixture.h"
#include "undo/UndoMirrorDup.h"
#include "undo/UndoMoveDup.h"
#include "undo/UndoMoveHandleDup.h"
#include "undo/UndoRotateDup.h"
#include "undo/UndoSizeAutoShapeDup.h"
#include "undo/UndoSizeDup.h"
#include "undo/UndoSkewDup.h"

namespace undo_dup_transform_tests {

namespace {

class UndoDupTransformTest : public RecordTest {
protected:
    // Sources on the page and the selected copies beside them, as a copy drag leaves them.
    CUndoDupTransform* MakeCopyDrag(WORD nAction)
    {
        source = AddObject(new CountedObj(CRect(100, 100, 600, 600)));
        // The copy is not on the page yet; it is added only after the record has been pushed.
        copy = new CountedObj(CRect(1100, 100, 1600, 600));
        // The copy has to be selected before the switch, since each constructor there receives
        // CopyOfSelection().
        SelectOnly({copy});
        CUndoDupTransform* record = nullptr;
        int nPage = 0;
        int bMaster = 0;
        doc.GetCurrentPagePos(nPage, bMaster);
        // nAction must match one of these cases. Any other value would leave record null for the
        // lines below, which use it.
        switch (nAction) {
        case CUndoMoveDup::kAction: record = new CUndoMoveDup(nAction, nPage, bMaster, 0, CopyOfSelection()); break;
        case CUndoMoveHandleDup::kAction: record = new CUndoMoveHandleDup(nAction, nPage, bMaster, 0, CopyOfSelection()); break;
        case CUndoRotateDup::kAction: record = new CUndoRotateDup(nAction, nPage, bMaster, 0, CopyOfSelection()); break;
        case CUndoSizeAutoShapeDup::kAction: record = new CUndoSizeAutoShapeDup(nAction, nPage, bMaster, 0, CopyOfSelection()); break;
        case CUndoSizeDup::kAction: record = new CUndoSizeDup(nAction, nPage, bMaster, 0, CopyOfSelection()); break;
        case CUndoMirrorDup::kAction: record = new CUndoMirrorDup(nAction, nPage, bMaster, 0, CopyOfSelection()); break;
        case CUndoSkewDup::kAction: record = new CUndoSkewDup(nAction, nPage, bMaster, 0, CopyOfSelection()); break;
        }
        // These lists only name the objects. m_held stays empty until Undo, because the page is
        // about to own the copy.
        record->m_copies.AddTail(copy);
        record->m_sources.AddTail(source);
        doc.GetUndoStack().Push(record);
        doc.Add(copy);
        return record;
    }
    CountedObj* source = nullptr;
    CountedObj* copy = nullptr;
};

// Each number has to equal the kAction of a class in the switch of MakeCopyDrag.
const WORD kDupActions[] = {100, 101, 103, 104, 105, 106, 107};

}  // namespace

TEST_F(UndoDupTransformTest, UndoTakesOutTheVeryCopiesAndRedoPutsThemBack)
{
    for (WORD nAction : kDupActions) {
        SCOPED_TRACE(nAction);
        // Called again by hand for each action, because the previous pass ended by deleting the
        // document's contents.
        SetUp();
        CUndoDupTransform* record = MakeCopyDrag(nAction);
        const CRect copyBounds = copy->m_rcBounds;
        for (int round = 0; round < 2; ++round) {
            view.Undo();
            EXPECT_FALSE(OnPage(copy));
            EXPECT_TRUE(OnPage(source));
            EXPECT_EQ(PageObjects().GetCount(), 1);
            // An assertion that stops the test, as GetHead on the next line needs a list that is
            // not empty.
            ASSERT_EQ(record->m_held.GetCount(), 1);
            EXPECT_EQ(record->m_held.GetHead(), copy);
            ASSERT_EQ(view.GetSelection().GetCount(), 1);
            EXPECT_EQ(view.GetSelection().GetHead(), source);

            view.Redo();
            EXPECT_TRUE(OnPage(copy));
            EXPECT_EQ(copy->m_rcBounds, copyBounds);
            EXPECT_TRUE(record->m_held.IsEmpty());
            ASSERT_EQ(view.GetSelection().GetCount(), 1);
            EXPECT_EQ(view.GetSelection().GetHead(), copy);
            EXPECT_EQ(view.GetStoredSelectionRect(), copyBounds);
        }
        // The two are the source and its copy; a Redo that cloned the copy would raise the count.
        EXPECT_EQ(CountedObj::s_nAlive, 2);
        doc.DeleteContents();
        EXPECT_EQ(CountedObj::s_nAlive, 0);
    }
}

TEST_F(UndoDupTransformTest, DroppedFromTheRedoArrayTheRecordDeletesItsCopiesOnly)
{
    MakeCopyDrag(CUndoMoveDup::kAction);
    view.Undo();
    EXPECT_EQ(CountedObj::s_nAlive, 2);
    // The push empties the redo array, and the undone record dies with the copy in its m_held.
    RecordSomethingElse();
    EXPECT_EQ(CountedObj::s_nAlive, 1);
    EXPECT_TRUE(OnPage(source));
}

TEST_F(UndoDupTransformTest, DroppedFromTheUndoArrayTheRecordDeletesNothing)
{
    CUndoStack::SetLevelLimit(1);
    MakeCopyDrag(CUndoMoveDup::kAction);
    RecordSomethingElse();   // the copy drag's record is the oldest beyond the limit
    CUndoStack::SetLevelLimit(100);
    EXPECT_EQ(CountedObj::s_nAlive, 2);
    EXPECT_TRUE(OnPage(copy));
}

TEST_F(UndoDupTransformTest, UndoingTwiceHoldsTheCopiesOnce)
{
    CUndoDupTransform* record = MakeCopyDrag(CUndoMoveDup::kAction);
    view.Undo();
    // Called on the record directly, since view.Undo() has already moved it to the redo array and
    // would not reach it again.
    record->Undo(&doc, &view);
    EXPECT_EQ(record->m_held.GetCount(), 1);
    record->Redo(&doc, &view);
    // The first Redo emptied m_held, so this one has nothing to add and the page stays at the
    // source and one copy.
    record->Redo(&doc, &view);
    EXPECT_EQ(PageObjects().GetCount(), 2);
    doc.DeleteContents();
    EXPECT_EQ(CountedObj::s_nAlive, 0);
}

}  // namespace undo_dup_transform_tests
