// Edit > Delete and Edit > Delete All: exactly one of the document and the record owns each
// deleted object, page, story and picture at any moment.
#include "model/Pasteboard.h"
#include "model/UndoDeleteAll.h"
#include "tests/undo/RecordTestFixture.h"
#include "undo/UndoDelete.h"

namespace undo_delete_tests {

namespace {

class UndoDeleteTest : public RecordTest {
protected:
    // As Edit > Delete records it: the selection leaves the document, then the record is pushed.
    CUndoDelete* DeleteSelection()
    {
        auto* record = MakeRecord<CUndoDelete>(CUndoDelete::kAction);
        for (POSITION pos = view.GetSelection().GetHeadPosition(); pos;)
            doc.Remove(static_cast<CTelvaObj*>(view.GetSelection().GetNext(pos)));
        view.ClearSelectionList();
        doc.GetUndoStack().Push(record);
        return record;
    }
};

}  // namespace

TEST_F(UndoDeleteTest, UndoPutsTheObjectsBackSelectedAndRedoTakesThemAgain)
{
    auto* first = AddObject(new CountedObj(CRect(0, 0, 100, 100)));
    auto* second = AddObject(new CountedObj(CRect(200, 0, 300, 100)));
    auto* kept = AddObject(new CountedObj(CRect(400, 0, 500, 100)));
    SelectOnly({first, second});
    CUndoDelete* record = DeleteSelection();
    EXPECT_EQ(PageObjects().GetCount(), 1);

    for (int round = 0; round < 2; ++round) {
        view.Undo();
        EXPECT_TRUE(OnPage(first));
        EXPECT_TRUE(OnPage(second));
        EXPECT_TRUE(record->m_bInDocument);
        ASSERT_EQ(view.GetSelection().GetCount(), 2);
        EXPECT_EQ(view.GetStoredSelectionRect(), CRect(0, 0, 300, 100));
        view.Redo();
        EXPECT_FALSE(OnPage(first));
        EXPECT_TRUE(OnPage(kept));
        EXPECT_FALSE(record->m_bInDocument);
        EXPECT_TRUE(view.GetSelection().IsEmpty());
    }
    EXPECT_EQ(CountedObj::s_nAlive, 3);
}

TEST_F(UndoDeleteTest, DroppingTheRecordDeletesTheObjectsOnlyWhileItHoldsThem)
{
    auto* obj = AddObject(new CountedObj(CRect(0, 0, 100, 100)));
    SelectOnly({obj});
    DeleteSelection();
    view.Undo();
    RecordSomethingElse();   // the record leaves the redo array; the object is the document's
    EXPECT_EQ(CountedObj::s_nAlive, 1);
    EXPECT_TRUE(OnPage(obj));

    SelectOnly({obj});
    DeleteSelection();
    doc.DeleteContents();    // the record in the undo array holds the object
    EXPECT_EQ(CountedObj::s_nAlive, 0);
}

TEST_F(UndoDeleteTest, RepeatedCallsNeitherAddTwiceNorTakeWhatIsNotThere)
{
    auto* obj = AddObject(new CountedObj(CRect(0, 0, 100, 100)));
    SelectOnly({obj});
    CUndoDelete* record = DeleteSelection();
    record->Redo(&doc, &view);   // already out: nothing to take
    record->Undo(&doc, &view);
    record->Undo(&doc, &view);   // already back: not added twice
    EXPECT_EQ(PageObjects().GetCount(), 1);
    doc.DeleteContents();
    EXPECT_EQ(CountedObj::s_nAlive, 0);
}

TEST_F(UndoDeleteTest, DeleteAllKeepsTheWholeContentAndGivesItBack)
{
    auto* obj = AddObject(new CountedObj(CRect(0, 0, 100, 100)));
    doc.m_crPaper = RGB(10, 20, 30);
    CPage* page = doc.GetCurrentPage();
    CPasteboard* pasteboard = doc.m_pPasteboard;
    const CRect pageRect = page->GetRect();
    auto* record = MakeRecord<CUndoDeleteAll>(CUndoDeleteAll::kAction);
    record->TakeDocument(&doc);
    doc.GetUndoStack().Push(record);
    ASSERT_EQ(doc.m_pages.GetSize(), 1);
    EXPECT_NE(doc.GetCurrentPage(), page);
    EXPECT_EQ(doc.GetCurrentPage()->GetRect(), pageRect);
    EXPECT_TRUE(doc.GetCurrentPage()->m_objects.IsEmpty());
    EXPECT_NE(doc.m_pPasteboard, pasteboard);

    view.Undo();
    EXPECT_EQ(doc.GetCurrentPage(), page);
    EXPECT_TRUE(OnPage(obj));
    EXPECT_EQ(doc.m_pPasteboard, pasteboard);
    EXPECT_EQ(doc.m_crPaper, RGB(10, 20, 30));
    EXPECT_FALSE(record->HoldsDocument());
    view.Redo();
    EXPECT_TRUE(record->HoldsDocument());
    EXPECT_FALSE(OnPage(obj));
    EXPECT_EQ(CountedObj::s_nAlive, 1);
    doc.DeleteContents();    // the record holds the old page with its object
    EXPECT_EQ(CountedObj::s_nAlive, 0);
}

}  // namespace undo_delete_tests
