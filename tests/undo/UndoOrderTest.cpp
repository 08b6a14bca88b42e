// The stacking-order record and the record of an object replaced by a new version of it.
#include <vector>

#include "tests/undo/RecordTestFixture.h"
#include "undo/UndoGenericObject.h"
#include "undo/UndoOrder.h"

namespace undo_order_tests {

namespace {

class UndoOrderTest : public RecordTest {
protected:
    // Copies the list from head to tail into a vector, so that a whole order can be compared with
    // one ==. An empty list gives an empty vector, because its head position is null.
    std::vector<CObject*> Order(const CObList& list)
    {
        std::vector<CObject*> order;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            order.push_back(list.GetNext(pos));
        return order;
    }
};

}  // namespace

TEST_F(UndoOrderTest, UndoRestoresTheExactDrawingOrderOfThePage)
{
    // All three rectangles are equal, so nothing but the place in the list can tell the results
    // apart.
    CTelvaObj* bottom = AddObject(new CTelvaObj(CRect(0, 0, 100, 100)));
    CTelvaObj* middle = AddObject(new CTelvaObj(CRect(0, 0, 100, 100)));
    CTelvaObj* top = AddObject(new CTelvaObj(CRect(0, 0, 100, 100)));
    SelectOnly({bottom});
    auto* record = MakeRecord<CUndoOrder>(CUndoOrder::kAction);
    // Appends every entry of the page's list, not the list itself. It has to run before the move
    // below, because this copy is the order that Undo brings back.
    record->m_secondList.AddTail(&PageObjects());
    // Move to Front.
    PageObjects().RemoveAt(PageObjects().Find(bottom));
    PageObjects().AddTail(bottom);
    record->m_nOperation = 2;
    doc.GetUndoStack().Push(record);
    const std::vector<CObject*> before{bottom, middle, top};
    const std::vector<CObject*> after{middle, top, bottom};

    view.Undo();
    EXPECT_EQ(Order(PageObjects()), before);
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), bottom);
    view.Redo();
    EXPECT_EQ(Order(PageObjects()), after);
    view.Undo();
    EXPECT_EQ(Order(PageObjects()), before);
}

TEST_F(UndoOrderTest, APageThatChangedBeyondAReorderingIsLeftAlone)
{
    CTelvaObj* first = AddObject(new CTelvaObj(CRect(0, 0, 100, 100)));
    CTelvaObj* second = AddObject(new CTelvaObj(CRect(0, 0, 100, 100)));
    SelectOnly({first});
    auto* record = MakeRecord<CUndoOrder>(CUndoOrder::kAction);
    record->m_secondList.AddTail(&PageObjects());
    doc.GetUndoStack().Push(record);
    // The record lists first and second while the page keeps only first, so the saved list is no
    // longer a reordering of the page and Undo must not apply it.
    auto* gone = static_cast<CTelvaObj*>(PageObjects().RemoveTail());
    ASSERT_EQ(gone, second);
    delete gone;   // the record still lists it; it must not come back
    view.Undo();
    EXPECT_EQ(Order(PageObjects()), std::vector<CObject*>{first});
}

TEST_F(UndoOrderTest, AReplacedVersionComesBackAndTheRecordOwnsTheOther)
{
    auto* previous = AddObject(new CountedObj(CRect(0, 0, 100, 100)));
    auto* current = new CountedObj(CRect(0, 0, 300, 100));
    doc.Remove(previous);
    doc.Add(current);
    SelectOnly({current});
    auto* record = MakeRecord<CUndoGenericObject>(CUndoGenericObject::kAction);
    record->m_pPrevious = previous;
    record->m_pCurrent = current;
    // m_pHeld names whichever version is off the page, and that is the one the record must free.
    // Each Undo or Redo exchanges the two, so the page and the record never own the same object.
    record->m_pHeld = previous;
    doc.GetUndoStack().Push(record);

    view.Undo();
    EXPECT_TRUE(OnPage(previous));
    EXPECT_FALSE(OnPage(current));
    EXPECT_EQ(record->m_pHeld, current);
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), previous);
    view.Redo();
    EXPECT_TRUE(OnPage(current));
    EXPECT_EQ(record->m_pHeld, previous);
    view.Undo();
    RecordSomethingElse();   // the record leaves the redo array holding the extended version
    // After the last Undo the record holds current, so dropping the record deletes current and
    // leaves previous as the one counted object.
    EXPECT_EQ(CountedObj::s_nAlive, 1);
    EXPECT_TRUE(OnPage(previous));
}

}  // namespace undo_order_tests
