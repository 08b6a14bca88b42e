// Records made on a page that no longer exists: Undo and Redo show the nearest page and touch
// nothing that is not on it.
#include "tests/undo/RecordTestFixture.h"
#include "undo/UndoCreate.h"
#include "undo/UndoMove.h"
#include "undo/UndoOrder.h"

namespace undo_page_gone_tests {

namespace {

class UndoPageGoneTest : public RecordTest {
protected:
    // Objects on a third page, then that page deleted with its objects.
    void MakeAndRemoveThirdPage()
    {
        doc.m_pages.Add(new CPage(0, 0, 12240, 15840));
        doc.m_pages.Add(new CPage(0, 0, 12240, 15840));
        doc.ShowPage(2, 0);
        onGonePage = AddObject(new CountedObj(CRect(0, 0, 500, 500)));
        SelectOnly({onGonePage});
    }
    void DropThirdPage()
    {
        doc.ShowPage(0, 0);
        delete doc.m_pages[2];
        doc.m_pages.RemoveAt(2);
    }
    CountedObj* onGonePage = nullptr;
};

}  // namespace

TEST_F(UndoPageGoneTest, TransformCreateAndOrderRecordsOfAGonePageDoNothing)
{
    MakeAndRemoveThirdPage();
    auto* move = MakeRecord<CUndoMove>(CUndoMove::kAction);
    move->m_offset = CSize(100, 100);
    doc.GetUndoStack().Push(move);
    auto* create = MakeRecord<CUndoCreate>(CUndoCreate::kAction);
    create->m_pObject = onGonePage;
    doc.GetUndoStack().Push(create);
    auto* order = MakeRecord<CUndoOrder>(CUndoOrder::kAction);
    order->m_secondList.AddTail(CopyOfSelection());
    doc.GetUndoStack().Push(order);
    DropThirdPage();
    EXPECT_EQ(CountedObj::s_nAlive, 0);

    view.Undo();
    view.Undo();
    view.Undo();
    EXPECT_EQ(create->m_pHeld, nullptr);
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    view.Redo();
    view.Redo();
    view.Redo();
    EXPECT_TRUE(doc.GetCurrentPage()->m_objects.IsEmpty());
}

}  // namespace undo_page_gone_tests
