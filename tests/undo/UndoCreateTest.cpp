// The record of a drawn object: exactly one of the document and the record owns the object.
#include "tests/undo/RecordTestFixture.h"
#include "undo/UndoCreate.h"

namespace undo_create_tests {

namespace {

class UndoCreateTest : public RecordTest {
protected:
    // Leaves things as they are once a drawing has ended: the object is on the page and selected,
    // and the record names it through m_pObject. m_pHeld is not set here, because the page owns
    // the object until Undo takes it out.
    CUndoCreate* Draw(const CRect& bounds)
    {
        drawn = AddObject(new CountedObj(bounds));
        SelectOnly({drawn});
        auto* record = MakeRecord<CUndoCreate>(CUndoCreate::kAction);
        record->m_pObject = drawn;
        doc.GetUndoStack().Push(record);
        return record;
    }
    CountedObj* drawn = nullptr;
};

}  // namespace

TEST_F(UndoCreateTest, UndoTakesTheObjectOutAndRedoPutsTheSameOneBack)
{
    CUndoCreate* record = Draw(CRect(100, 100, 900, 700));
    // The second round shows that Redo leaves the record ready for another Undo: m_pHeld goes from
    // drawn to null and back again.
    for (int round = 0; round < 2; ++round) {
        view.Undo();
        EXPECT_FALSE(OnPage(drawn));
        EXPECT_EQ(record->m_pHeld, drawn);
        EXPECT_TRUE(view.GetSelection().IsEmpty());
        view.Redo();
        EXPECT_TRUE(OnPage(drawn));
        EXPECT_EQ(record->m_pHeld, nullptr);
        ASSERT_EQ(view.GetSelection().GetCount(), 1);
        EXPECT_EQ(view.GetSelection().GetHead(), drawn);
        EXPECT_EQ(view.GetStoredSelectionRect(), CRect(100, 100, 900, 700));
    }
    // One living object after two rounds means that the same object travelled between page and
    // record, with no copy made and none lost.
    EXPECT_EQ(CountedObj::s_nAlive, 1);
}

TEST_F(UndoCreateTest, UndoEndsAnotherToolFirst)
{
    Draw(CRect(100, 100, 900, 700));
    CCurrentTool::Set(CCurrentTool::kZoomTool);
    view.Undo();
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kSelectTool);
}

TEST_F(UndoCreateTest, WhoDeletesTheObjectDependsOnWhichArrayHoldsTheRecord)
{
    // In the redo array the record owns the object: dropping the record deletes it.
    Draw(CRect(100, 100, 900, 700));
    view.Undo();
    // A newly pushed record empties the redo array, and the undone record goes with it.
    RecordSomethingElse();
    EXPECT_EQ(CountedObj::s_nAlive, 0);

    // In the undo array the document owns it: dropping the record leaves it on the page.
    CUndoStack::SetLevelLimit(1);
    // With a limit of one level, the next push forces this record out of the undo array.
    Draw(CRect(100, 100, 900, 700));
    RecordSomethingElse();
    CUndoStack::SetLevelLimit(100);
    EXPECT_EQ(CountedObj::s_nAlive, 1);
    EXPECT_TRUE(OnPage(drawn));
}

TEST_F(UndoCreateTest, AnObjectBeyondTheRangeIsNotPutBackAndNotLeaked)
{
    // The left edge at 28000 is within the range and the right edge at 29000 is not; one edge
    // outside is enough for Redo to refuse.
    CUndoCreate* record = Draw(CRect(28000, 100, 29000, 700));
    view.Undo();
    view.Redo();
    EXPECT_FALSE(OnPage(drawn));
    EXPECT_EQ(record->m_pHeld, drawn);
    doc.DeleteContents();
    EXPECT_EQ(CountedObj::s_nAlive, 0);
}

TEST_F(UndoCreateTest, AnObjectThatLeftTheDocumentIsNotTaken)
{
    CUndoCreate* record = Draw(CRect(100, 100, 900, 700));
    view.ClearSelectionList();
    // From here the test owns the object, so Undo has to notice that it is no longer on the page
    // and leave m_pHeld null.
    doc.Remove(drawn);
    view.Undo();
    EXPECT_EQ(record->m_pHeld, nullptr);
    view.Redo();
    EXPECT_FALSE(OnPage(drawn));
    doc.DeleteContents();
    EXPECT_EQ(CountedObj::s_nAlive, 1);   // still the remover's
    delete drawn;
}

TEST(UndoCreateRange, TheRangeIsPlusOrMinus28800Twips)
{
    // The limits are inclusive: 28800 passes on all four sides, while 28801 fails on a single one.
    // At 1440 twips to the inch that is 20 inches each way.
    EXPECT_TRUE(CUndoCreate::IsRectInRange(CRect(-28800, -28800, 28800, 28800)));
    EXPECT_FALSE(CUndoCreate::IsRectInRange(CRect(-28801, 0, 0, 0)));
    EXPECT_FALSE(CUndoCreate::IsRectInRange(CRect(0, 0, 0, 28801)));
}

}  // namespace undo_create_tests
