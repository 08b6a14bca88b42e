// The Arrange menu on real selections in a real view: order, rotate and mirror, align and
// distribute, lock and unlock, group, ungroup and regroup, each undone and redone as Edit > Undo
// and Edit > Redo do it, and groups saved and opened again with their structure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QTemporaryDir>

#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "boolean/BooleanOperation.h"
#include "core/FillRecord.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "model/GroupObj.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoAction.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MessageBox.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/SelectionProbe.h"
#include "tests/boolean/BooleanTestSupport.h"
#include "tests/model/ViewTestSupport.h"
#include "undo/UndoDistribute.h"

namespace telva_view_arrange_tests {

namespace {

// Stands in for a menu item: it records what the update handler decides and does not call the base
// class, so no real menu is needed.
class EnableProbe : public CCmdUI {
public:
    // -1 means that no handler has called Enable yet.
    BOOL enabled = -1;
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        // Because the base Enable is not called, the flag that tells the framework a handler has
        // decided has to be set here.
        m_bEnableChanged = TRUE;
    }
};

class Arrange : public ::testing::Test {
protected:
    // The tool is static, shared by all views, so it is set before each test and again in
    // TearDown; one of the tests switches to the zoom tool and leaves it there.
    void SetUp() override
    {
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        window.Resize(600, 400);
        doc.OnNewDocument();
        view.SetZoom(CTelvaView::kZoom100);
    }
    void TearDown() override
    {
        SetMessageBoxAnswer(nullptr);
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    }

    // New objects go to the tail of the page's list, which is the top of the stack; the head is
    // the bottom. The expected orders in these tests read from bottom to top.
    CTelvaObj* Add(const CRect& r)
    {
        auto* pObj = new CTelvaObj(r);
        doc.Add(pObj);
        return pObj;
    }
    // Selecting null clears the selection, and TRUE then extends it object by object. The
    // selection keeps this order, and several commands depend on it.
    void SelectOnly(std::initializer_list<CTelvaObj*> objects)
    {
        view.Select(nullptr, FALSE);
        for (CTelvaObj* pObj : objects)
            view.Select(pObj, TRUE);
    }
    // Sends the command whether or not it is enabled, so a test can also check that a handler
    // refuses by itself.
    void Command(UINT nID) { view.SendMessage(WM_COMMAND, nID, 0); }
    // Runs the update handler the way an opening menu would. The FALSE argument keeps the
    // framework from disabling items without a handler, so the answer is the handler's own.
    BOOL Enabled(UINT nID)
    {
        EnableProbe probe;
        probe.m_nID = nID;
        probe.DoUpdate(&view, FALSE);
        return probe.enabled;
    }
    // Copies the pointers from head to tail, so that a whole order can be compared at once and by
    // identity, not by equal contents.
    static std::vector<CObject*> Order(const CObList& list)
    {
        std::vector<CObject*> order;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            order.push_back(list.GetNext(pos));
        return order;
    }
    std::vector<CObject*> PageOrder() { return Order(doc.GetCurrentPage()->m_objects); }
    INT_PTR UndoCount() const { return doc.GetUndoStack().GetUndoCount(); }
    // The newest record has the highest index; with an empty stack the result is null.
    CUndoAction* LastRecord() const
    {
        const INT_PTR n = doc.GetUndoStack().GetUndoCount();
        return n ? doc.GetUndoStack().GetUndo(n - 1) : nullptr;
    }

    // The window has to be declared before the two references, since members are initialised in
    // declaration order and both refer into it.
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
};

}  // namespace

// ---- Order --------------------------------------------------------------------------------------

TEST_F(Arrange, OrderMovesTheSelectedObjectAndUndoRestoresTheStack)
{
    // B lies in the middle of three, so one step forward and all the way to the front come out the
    // same, as do one step backward and all the way to the back.
    const struct {
        UINT id;
        int order[3];   // indexes into A, B, C
    } cases[] = {
        {ID_ORDER_MOVE_FORWARD, {0, 2, 1}},
        {ID_ORDER_MOVE_BACKWARD, {1, 0, 2}},
        {ID_ORDER_MOVE_TO_BACK, {1, 0, 2}},
        {ID_ORDER_MOVE_TO_FRONT, {0, 2, 1}},
    };
    CTelvaObj* abc[3] = {Add(CRect(0, 0, 10, 10)), Add(CRect(20, 0, 30, 10)), Add(CRect(40, 0, 50, 10))};
    const std::vector<CObject*> original{abc[0], abc[1], abc[2]};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SelectOnly({abc[1]});
        ASSERT_TRUE(Enabled(c.id));
        const INT_PTR records = UndoCount();
        Command(c.id);
        const std::vector<CObject*> moved{abc[c.order[0]], abc[c.order[1]], abc[c.order[2]]};
        EXPECT_EQ(PageOrder(), moved);
        ASSERT_EQ(UndoCount(), records + 1);
        // All four order commands record the same action code.
        EXPECT_EQ(LastRecord()->m_nAction, 52);
        view.Undo();
        EXPECT_EQ(PageOrder(), original);
        view.Redo();
        EXPECT_EQ(PageOrder(), moved);
        // Leaves the page as it was, so that the next case starts from A, B, C again.
        view.Undo();
    }
}

TEST_F(Arrange, OrderOfAnObjectAlreadyAtThatEndRecordsNothing)
{
    CTelvaObj* a = Add(CRect(0, 0, 10, 10));
    CTelvaObj* b = Add(CRect(20, 0, 30, 10));
    CTelvaObj* c = Add(CRect(40, 0, 50, 10));
    const std::vector<CObject*> original{a, b, c};
    // C is the topmost object and A the lowest, so each command asks for a move that is not
    // possible. No empty undo step may appear, or Edit > Undo would seem to do nothing.
    const struct {
        CTelvaObj* selected;
        UINT id;
    } cases[] = {{c, ID_ORDER_MOVE_FORWARD}, {c, ID_ORDER_MOVE_TO_FRONT}, {a, ID_ORDER_MOVE_BACKWARD},
                 {a, ID_ORDER_MOVE_TO_BACK}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        SelectOnly({k.selected});
        Command(k.id);
        EXPECT_EQ(PageOrder(), original);
        EXPECT_EQ(UndoCount(), 0);
    }
}

TEST_F(Arrange, OnlyTheFirstSelectedObjectMoves)
{
    CTelvaObj* a = Add(CRect(0, 0, 10, 10));
    CTelvaObj* b = Add(CRect(20, 0, 30, 10));
    CTelvaObj* c = Add(CRect(40, 0, 50, 10));
    // A was selected first, so A alone goes to the top; B keeps its place above C's old lower
    // neighbour and is not carried along.
    SelectOnly({a, b});
    Command(ID_ORDER_MOVE_TO_FRONT);
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{b, c, a}));
}

TEST_F(Arrange, OrderOnAFacingSpreadKeepsTheObjectOnItsOwnPage)
{
    // Objects are put on the pages directly, since doc.Add leaves the choice of page to the
    // document. A and B share the left page, and C is alone on the right one.
    doc.m_bFacingPages = TRUE;
    doc.m_pages.Add(new CPage);
    doc.m_pages.Add(new CPage);
    doc.m_nCurrentPage = 1;   // pages 1 (left) and 2 (right) are shown together
    CPage* left = doc.GetPage(1);
    CPage* right = doc.GetPage(2);
    auto* a = new CTelvaObj(CRect(0, 0, 10, 10));
    auto* b = new CTelvaObj(CRect(20, 0, 30, 10));
    auto* c = new CTelvaObj(CRect(40, 0, 50, 10));
    left->Add(a);
    left->Add(b);
    right->Add(c);
    SelectOnly({a});
    Command(ID_ORDER_MOVE_TO_FRONT);
    // The front means the top of the object's own page: A passes B but does not move above C on
    // the other half of the spread.
    EXPECT_EQ(Order(left->m_objects), (std::vector<CObject*>{b, a}));
    EXPECT_EQ(Order(right->m_objects), (std::vector<CObject*>{c}));
    view.Undo();
    EXPECT_EQ(Order(left->m_objects), (std::vector<CObject*>{a, b}));
    EXPECT_EQ(Order(right->m_objects), (std::vector<CObject*>{c}));

    SelectOnly({c});
    Command(ID_ORDER_MOVE_TO_BACK);   // the bottom of its own page already
    EXPECT_EQ(Order(right->m_objects), (std::vector<CObject*>{c}));
    EXPECT_EQ(Order(left->m_objects), (std::vector<CObject*>{a, b}));
}

// ---- Rotate and mirror --------------------------------------------------------------------------

TEST_F(Arrange, QuarterTurnsAndMirrorsGoAboutTheIntegerCentreAndUndoBack)
{
    const CRect start(0, 0, 5, 3);   // centre (2, 1)
    // Halving drops the fraction, so the mirrors send x to 4 - x and y to 2 - y: 0 and 5 become 4
    // and -1. A left turn sends an offset (dx, dy) from the centre to (dy, -dx), so corner (0, 0),
    // offset (-2, -1), lands on (1, 3), and (5, 3) lands on (4, -2).
    const struct {
        UINT id;
        CRect after;
    } cases[] = {
        {ID_ROTATE_LEFT, CRect(1, -2, 4, 3)},
        {ID_ROTATE_RIGHT, CRect(0, -1, 3, 4)},
        {ID_MIRROR_HORIZONTAL, CRect(-1, 0, 4, 3)},
        {ID_MIRROR_VERTICAL, CRect(0, -1, 5, 2)},
    };
    CTelvaObj* obj = Add(start);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SelectOnly({obj});
        ASSERT_TRUE(Enabled(c.id));
        Command(c.id);
        CRect after = obj->m_rcBounds;
        // A turn or mirror may leave left greater than right or top greater than bottom, so the
        // edges are put in order before the comparison.
        after.NormalizeRect();
        EXPECT_EQ(after, c.after);
        // Undo has to return exactly to the start. This would fail if the centre were taken anew
        // from the turned rectangle and rounded differently.
        view.Undo();
        CRect back = obj->m_rcBounds;
        back.NormalizeRect();
        EXPECT_EQ(back, start);
        view.Redo();
        after = obj->m_rcBounds;
        after.NormalizeRect();
        EXPECT_EQ(after, c.after);
        view.Undo();
    }
}

TEST_F(Arrange, MirroringTwoObjectsSwapsThemAcrossTheSelection)
{
    CTelvaObj* a = Add(CRect(0, 0, 2, 2));
    CTelvaObj* b = Add(CRect(8, 0, 10, 2));
    SelectOnly({a, b});
    // The axis belongs to the selection as a whole: it runs from 0 to 10, so x becomes 10 - x, and
    // 0 to 2 turns into 8 to 10. With an axis for each object neither would move.
    Command(ID_MIRROR_HORIZONTAL);
    CRect ra = a->m_rcBounds, rb = b->m_rcBounds;
    ra.NormalizeRect();
    rb.NormalizeRect();
    EXPECT_EQ(ra, CRect(8, 0, 10, 2));
    EXPECT_EQ(rb, CRect(0, 0, 2, 2));
}

TEST_F(Arrange, RotateAndMirrorNeedASelectionAndRotateTheSelectTool)
{
    CTelvaObj* obj = Add(CRect(0, 0, 5, 3));
    EXPECT_FALSE(Enabled(ID_ROTATE_LEFT));
    EXPECT_FALSE(Enabled(ID_MIRROR_VERTICAL));
    SelectOnly({obj});
    EXPECT_TRUE(Enabled(ID_ROTATE_RIGHT));
    // Rotation depends on the select tool as well as on a selection; mirroring only needs the
    // selection.
    CTelvaView::SetCurrentTool(CTelvaView::kZoomTool);
    EXPECT_FALSE(Enabled(ID_ROTATE_RIGHT));
    EXPECT_TRUE(Enabled(ID_MIRROR_VERTICAL));
}

// ---- Align and distribute -----------------------------------------------------------------------

TEST_F(Arrange, AlignLinesEachObjectUpWithTheSelectionRectangle)
{
    // The union runs from (100, 0) to (401, 70); its centre is (250, 35).
    const CRect first(100, 0, 201, 21);
    const CRect second(300, 50, 401, 70);
    // Only positions change, never sizes. For the centre, half of the width 101 is 50, so both
    // objects start at 250 - 50 = 200. For the middle, heights 21 and 20 both halve to 10, so both
    // tops are 25. For the bottom, the first object's top is 70 - 21 = 49. An object already on
    // the wanted line stays where it is.
    const struct {
        UINT id;
        CRect first;
        CRect second;
    } cases[] = {
        {ID_ALIGN_LEFT, first, CRect(100, 50, 201, 70)},
        {ID_ALIGN_RIGHT, CRect(300, 0, 401, 21), second},
        {ID_ALIGN_CENTER, CRect(200, 0, 301, 21), CRect(200, 50, 301, 70)},
        {ID_ALIGN_TOP, first, CRect(300, 0, 401, 20)},
        {ID_ALIGN_BOTTOM, CRect(100, 49, 201, 70), second},
        {ID_ALIGN_MIDDLE, CRect(100, 25, 201, 46), CRect(300, 25, 401, 45)},
    };
    CTelvaObj* a = Add(first);
    CTelvaObj* b = Add(second);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SelectOnly({a, b});
        ASSERT_TRUE(Enabled(c.id));
        Command(c.id);
        EXPECT_EQ(a->m_rcBounds, c.first);
        EXPECT_EQ(b->m_rcBounds, c.second);
        // The view keeps a copy of the selection rectangle, which has to be brought up to date
        // once the objects have moved.
        EXPECT_EQ(view.GetStoredSelectionRect(), view.GetSelectionRect());
        view.Undo();
        EXPECT_EQ(a->m_rcBounds, first);
        EXPECT_EQ(b->m_rcBounds, second);
        view.Redo();
        EXPECT_EQ(b->m_rcBounds, c.second);
        view.Undo();
    }
}

TEST_F(Arrange, AlignNeedsTwoObjectsAndDistributeThree)
{
    CTelvaObj* a = Add(CRect(0, 0, 10, 10));
    CTelvaObj* b = Add(CRect(20, 0, 30, 10));
    CTelvaObj* c = Add(CRect(40, 0, 50, 10));
    SelectOnly({a});
    EXPECT_FALSE(Enabled(ID_ALIGN_LEFT));
    SelectOnly({a, b});
    EXPECT_TRUE(Enabled(ID_ALIGN_LEFT));
    EXPECT_FALSE(Enabled(ID_DISTRIBUTE_VERTICAL_TOP));
    // The command is sent although it is disabled: with two objects there is nothing between the
    // ends to space, and the handler has to leave without a record.
    Command(ID_DISTRIBUTE_VERTICAL_TOP);
    EXPECT_EQ(UndoCount(), 0);
    SelectOnly({a, b, c});
    EXPECT_TRUE(Enabled(ID_DISTRIBUTE_HORIZONTAL_SPACE));
}

TEST_F(Arrange, DistributeSpacesTheMiddleObjectsAndUndoPutsThemBack)
{
    // Tops 0, 100 and 1000 with heights 50, 50 and 200 (the selection runs from 0 to 1200);
    // lefts likewise for the horizontal codes.
    const struct {
        UINT id;
        CRect middle;
    } cases[] = {
        {ID_DISTRIBUTE_VERTICAL_TOP, CRect(0, 500, 50, 550)},
        {ID_DISTRIBUTE_VERTICAL_SPACE, CRect(0, 500, 50, 550)},
        {ID_DISTRIBUTE_VERTICAL_CENTER, CRect(0, 537, 50, 587)},   // centre 25 + 537 = 562
        {ID_DISTRIBUTE_VERTICAL_BOTTOM, CRect(0, 575, 50, 625)},   // bottom 50 + (1200 - 50) / 2
        {ID_DISTRIBUTE_HORIZONTAL_LEFT, CRect(500, 0, 550, 50)},
        {ID_DISTRIBUTE_HORIZONTAL_CENTER, CRect(537, 0, 587, 50)},
    };
    // TOP and SPACE agree here by different routes. TOP halves the distance between the outer
    // tops, 1000 / 2 = 500. SPACE shares what the objects leave free, (1200 - 300) / 2 = 450, and
    // adds it to the first object's end at 50. CENTER goes from 25 to 1100, a step of 537 after
    // the fraction is dropped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Starts each case on an empty document, so objects from the case before do not take part.
        doc.DeleteContents();
        doc.OnNewDocument();
        const BOOL vertical = c.id == ID_DISTRIBUTE_VERTICAL_TOP || c.id == ID_DISTRIBUTE_VERTICAL_SPACE ||
                              c.id == ID_DISTRIBUTE_VERTICAL_CENTER || c.id == ID_DISTRIBUTE_VERTICAL_BOTTOM;
        // Lays the same numbers out downwards or across, which lets one set of positions serve
        // both directions.
        auto place = [&](int low, int length) {
            return vertical ? CRect(0, low, 50, low + length) : CRect(low, 0, low + length, 50);
        };
        // Selected out of order: the sort puts them in place.
        CTelvaObj* last = Add(place(1000, 200));
        CTelvaObj* middle = Add(place(100, 50));
        CTelvaObj* first = Add(place(0, 50));
        SelectOnly({last, middle, first});
        Command(c.id);
        EXPECT_EQ(middle->m_rcBounds, c.middle);
        EXPECT_EQ(first->m_rcBounds, place(0, 50));
        EXPECT_EQ(last->m_rcBounds, place(1000, 200));
        ASSERT_EQ(LastRecord()->m_nAction, CUndoDistribute::kAction);
        const auto* record = static_cast<CUndoDistribute*>(LastRecord());
        // The offsets run parallel to the sorted object list, not to the selection order. The
        // first and last are zero because the outer objects set the range and stay; the middle one
        // carries the whole move, 400 down for the TOP case.
        ASSERT_EQ(record->m_offsets.GetSize(), 3);
        EXPECT_EQ(record->m_offsets[0], CPoint(0, 0));
        EXPECT_EQ(record->m_offsets[2], CPoint(0, 0));
        EXPECT_EQ(record->m_objects.GetHead(), first);
        view.Undo();
        EXPECT_EQ(middle->m_rcBounds, place(100, 50));
        view.Redo();
        EXPECT_EQ(middle->m_rcBounds, c.middle);
    }
}

TEST_F(Arrange, DistributeSortKeepsTheCandidateAmongEqualKeys)
{
    // Selection order A, B, C with tops 5, 5, 0 sorts to C, B, A: A is last and stays.
    CTelvaObj* a = Add(CRect(0, 5, 10, 105));
    CTelvaObj* b = Add(CRect(20, 5, 30, 15));
    CTelvaObj* c = Add(CRect(40, 0, 50, 10));
    SelectOnly({a, b, c});
    Command(ID_DISTRIBUTE_VERTICAL_TOP);
    // The sorted list is kept in the undo record, which makes the order visible. Exchanging C with
    // A at the head gives C, B, A, and the tie between B and A leaves them so. A stable sort would
    // give C, A, B, and then A would be moved instead of B.
    const auto* record = static_cast<CUndoDistribute*>(LastRecord());
    EXPECT_EQ(Order(record->m_objects), (std::vector<CObject*>{c, b, a}));
    // S is 0 to 105: spacing (105 - 100) / 2 = 2, so B's top goes to 2.
    EXPECT_EQ(b->m_rcBounds, CRect(20, 2, 30, 12));
    EXPECT_EQ(a->m_rcBounds, CRect(0, 5, 10, 105));
}

// ---- Lock and unlock ----------------------------------------------------------------------------

TEST_F(Arrange, LockMovesTheSelectionIntoTheLockedListAndUnlockBack)
{
    CTelvaObj* a = Add(CRect(0, 0, 10, 10));
    CTelvaObj* b = Add(CRect(20, 0, 30, 10));
    SelectOnly({a, b});
    ASSERT_TRUE(Enabled(ID_ARRANGE_LOCK_OBJECT));
    Command(ID_ARRANGE_LOCK_OBJECT);
    // Locking both marks the objects and moves them from the selection to the view's locked list,
    // in the same order. The flag belongs to the object and the list to the view, so both have to
    // be checked.
    EXPECT_TRUE(a->m_bLocked && b->m_bLocked);
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    EXPECT_EQ(Order(view.GetLockedList()), (std::vector<CObject*>{a, b}));
    EXPECT_EQ(LastRecord()->m_nAction, 69);
    EXPECT_TRUE(doc.IsModified());

    ASSERT_TRUE(Enabled(ID_ARRANGE_UNLOCK_OBJECT));
    Command(ID_ARRANGE_UNLOCK_OBJECT);
    EXPECT_FALSE(a->m_bLocked || b->m_bLocked);
    // Unlocking selects the objects again, so the user can go on working with them.
    EXPECT_EQ(Order(view.GetSelection()), (std::vector<CObject*>{a, b}));
    EXPECT_TRUE(view.GetLockedList().IsEmpty());
    EXPECT_EQ(LastRecord()->m_nAction, 70);

    // Two records are undone in turn, newest first. Each has to restore the flags and also move
    // the objects between the two lists.
    view.Undo();   // Unlock
    EXPECT_TRUE(a->m_bLocked && b->m_bLocked);
    EXPECT_EQ(Order(view.GetLockedList()), (std::vector<CObject*>{a, b}));
    view.Undo();   // Lock
    EXPECT_FALSE(a->m_bLocked || b->m_bLocked);
    EXPECT_EQ(Order(view.GetSelection()), (std::vector<CObject*>{a, b}));
    view.Redo();
    EXPECT_TRUE(a->m_bLocked && b->m_bLocked);
    EXPECT_TRUE(view.GetSelection().IsEmpty());
}

TEST_F(Arrange, UndoOfASecondLockGivesTheEarlierLockedObjectsBackToUnlock)
{
    CTelvaObj* a = Add(CRect(0, 0, 10, 10));
    CTelvaObj* b = Add(CRect(20, 0, 30, 10));
    CTelvaObj* c = Add(CRect(40, 0, 50, 10));
    SelectOnly({a, b});
    // The locked list remembers only the latest Lock. A and B remain locked when C replaces them
    // in it, but Unlock no longer reaches them.
    Command(ID_ARRANGE_LOCK_OBJECT);
    SelectOnly({c});
    Command(ID_ARRANGE_LOCK_OBJECT);
    EXPECT_EQ(Order(view.GetLockedList()), (std::vector<CObject*>{c}));   // the first two are forgotten

    // The record of the second Lock has to keep the list it replaced; otherwise A and B would stay
    // locked with nothing for the Unlock command to work on.
    view.Undo();
    EXPECT_FALSE(c->m_bLocked);
    EXPECT_TRUE(a->m_bLocked && b->m_bLocked);
    ASSERT_EQ(Order(view.GetLockedList()), (std::vector<CObject*>{a, b}));
    ASSERT_TRUE(Enabled(ID_ARRANGE_UNLOCK_OBJECT));
    Command(ID_ARRANGE_UNLOCK_OBJECT);
    EXPECT_FALSE(a->m_bLocked || b->m_bLocked);
}

TEST_F(Arrange, UnlockAllTakesOneLockedObjectAndRecordsNothing)
{
    CTelvaObj* a = Add(CRect(0, 0, 10, 10));
    Add(CRect(20, 0, 30, 10));
    EXPECT_FALSE(Enabled(ID_ARRANGE_UNLOCK_ALL_OBJECTS));
    // The flag is set by hand, so no Lock record exists and the undo count at the end speaks for
    // Unlock All alone. The command becomes available through the object's flag, before the object
    // is in the locked list.
    a->m_bLocked = 1;
    ASSERT_TRUE(Enabled(ID_ARRANGE_UNLOCK_ALL_OBJECTS));
    view.AddToLockedList(a);
    Command(ID_ARRANGE_UNLOCK_ALL_OBJECTS);
    EXPECT_FALSE(a->m_bLocked);
    EXPECT_TRUE(view.GetLockedList().IsEmpty());
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(Enabled(ID_ARRANGE_UNLOCK_ALL_OBJECTS));
}

// ---- Group, ungroup and regroup -----------------------------------------------------------------

TEST_F(Arrange, GroupGoesOnTopAndUndoPutsTheMembersBackAtTheirDepths)
{
    // X, Y and Z lie below, between and above the two members, so a wrong depth after Undo shows
    // up in the order.
    CTelvaObj* x = Add(CRect(0, 0, 10, 10));
    CTelvaObj* a = Add(CRect(20, 0, 30, 10));
    CTelvaObj* y = Add(CRect(40, 0, 50, 10));
    CTelvaObj* b = Add(CRect(60, 20, 70, 30));
    CTelvaObj* z = Add(CRect(80, 0, 90, 10));
    SelectOnly({b, a});   // picked top first: the members still keep the stacking order
    ASSERT_TRUE(Enabled(ID_ARRANGE_GROUP));
    Command(ID_ARRANGE_GROUP);
    ASSERT_EQ(doc.GetCurrentPage()->m_objects.GetCount(), 4);
    auto* group = dynamic_cast<CGroupObj*>(static_cast<CObject*>(doc.GetCurrentPage()->m_objects.GetTail()));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{x, y, z, group}));
    EXPECT_EQ(Order(view.GetSelection()), (std::vector<CObject*>{group}));
    // The group's bounds are the union of (20, 0, 30, 10) and (60, 20, 70, 30).
    EXPECT_EQ(group->m_rcBounds, CRect(20, 0, 70, 30));
    ASSERT_EQ(group->m_members.GetCount(), 2);
    // Members are compared by their bounds and not by pointer. After Undo, by contrast, the very
    // objects A and B have to be back on the page.
    EXPECT_EQ(static_cast<CTelvaObj*>(group->m_members.GetHead())->m_rcBounds, a->m_rcBounds);
    EXPECT_EQ(static_cast<CTelvaObj*>(group->m_members.GetTail())->m_rcBounds, b->m_rcBounds);
    EXPECT_EQ(LastRecord()->m_nAction, 17);

    view.Undo();
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{x, a, y, b, z}));
    EXPECT_EQ(Order(view.GetSelection()), (std::vector<CObject*>{a, b}));
    // Undoing a Group also fills the regroup list, just as an Ungroup does.
    EXPECT_EQ(Order(view.GetRegroupList()), (std::vector<CObject*>{a, b}));
    // Redo brings back the same group object, so later records that point to it stay valid.
    view.Redo();
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{x, y, z, group}));
    EXPECT_EQ(Order(view.GetSelection()), (std::vector<CObject*>{group}));
}

TEST_F(Arrange, UngroupRegroupAndAGroupInBetween)
{
    CTelvaObj* a = Add(CRect(0, 0, 10, 10));
    CTelvaObj* b = Add(CRect(20, 0, 30, 10));
    CTelvaObj* below = Add(CRect(40, 0, 50, 10));
    CTelvaObj* c = Add(CRect(60, 0, 70, 10));
    (void)below;
    SelectOnly({a, b});
    Command(ID_ARRANGE_GROUP);
    CObject* group = view.GetSelection().GetHead();
    // Ungroup All is offered only where a group contains another group; Ungroup is enough for this
    // one.
    ASSERT_FALSE(Enabled(ID_ARRANGE_UNGROUP_ALL));   // no nested group
    ASSERT_TRUE(Enabled(ID_ARRANGE_UNGROUP));
    Command(ID_ARRANGE_UNGROUP);
    ASSERT_EQ(view.GetSelection().GetCount(), 2);
    // The objects that Ungroup puts on the page are noted here, because Redo and Regroup have to
    // work with exactly these.
    const std::vector<CObject*> copies = Order(view.GetSelection());
    EXPECT_EQ(Order(view.GetRegroupList()), copies);
    EXPECT_EQ(LastRecord()->m_nAction, 18);
    // The group leaves the page but is not destroyed: the undo record needs it, and Undo puts the
    // same pointer back.
    EXPECT_EQ(doc.GetCurrentPage()->m_objects.Find(group), nullptr);

    view.Undo();
    EXPECT_EQ(Order(view.GetSelection()), (std::vector<CObject*>{group}));
    EXPECT_NE(doc.GetCurrentPage()->m_objects.Find(group), nullptr);
    view.Redo();
    EXPECT_EQ(Order(view.GetSelection()), copies);

    // Regroup groups exactly the copies again.
    SelectOnly({c});
    // C is the only object selected, yet Regroup is available: it works from the remembered list
    // and not from the selection.
    ASSERT_TRUE(Enabled(ID_ARRANGE_REGROUP));
    Command(ID_ARRANGE_REGROUP);
    auto* regrouped = dynamic_cast<CGroupObj*>(view.GetSelection().GetHead());
    ASSERT_NE(regrouped, nullptr);
    EXPECT_EQ(regrouped->m_members.GetCount(), 2);
    EXPECT_EQ(doc.GetCurrentPage()->m_objects.Find(copies[0]), nullptr);
    // Regrouping uses up the list, so the command cannot be repeated until another Ungroup has
    // filled it.
    EXPECT_FALSE(Enabled(ID_ARRANGE_REGROUP));

    // A Group empties the regroup list.
    Command(ID_ARRANGE_UNGROUP);
    ASSERT_TRUE(Enabled(ID_ARRANGE_REGROUP));
    // The new group takes one object from the regroup list and one from outside it. The remembered
    // set can then no longer be put together again, so the list is emptied.
    SelectOnly({c, static_cast<CTelvaObj*>(view.GetRegroupList().GetHead())});
    Command(ID_ARRANGE_GROUP);
    EXPECT_FALSE(Enabled(ID_ARRANGE_REGROUP));
}

TEST_F(Arrange, UngroupUndoPutsTheGroupBackAtItsDepth)
{
    CTelvaObj* a = Add(CRect(0, 0, 10, 10));
    CTelvaObj* b = Add(CRect(20, 0, 30, 10));
    SelectOnly({a, b});
    Command(ID_ARRANGE_GROUP);
    CObject* group = view.GetSelection().GetHead();
    // Added after the group was made, so the group is no longer topmost. Undo has to put it back
    // below this object and not simply append it.
    CTelvaObj* above = Add(CRect(40, 0, 50, 10));
    SelectOnly({static_cast<CTelvaObj*>(group)});
    Command(ID_ARRANGE_UNGROUP);
    view.Undo();
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{group, above}));
}

TEST_F(Arrange, RegroupAfterAMemberWasDeletedForgetsTheList)
{
    CTelvaObj* a = Add(CRect(0, 0, 10, 10));
    CTelvaObj* b = Add(CRect(20, 0, 30, 10));
    SelectOnly({a, b});
    Command(ID_ARRANGE_GROUP);
    Command(ID_ARRANGE_UNGROUP);
    // The pointers are copied out first, because the regroup list itself is expected to be emptied
    // below.
    CObList copies;
    for (POSITION pos = view.GetRegroupList().GetHeadPosition(); pos;)
        copies.AddTail(view.GetRegroupList().GetNext(pos));
    // The copy leaves the page by another way than Delete, which would also drop it from the list.
    CTelvaObj* gone = static_cast<CTelvaObj*>(copies.GetHead());
    // The object is off the page but still alive, and the regroup list still points to it. Both
    // the update handler and the command have to notice that it is missing from the page.
    doc.Remove(gone);
    EXPECT_FALSE(Enabled(ID_ARRANGE_REGROUP));
    const INT_PTR records = UndoCount();
    // The handler is called directly, past the disabled menu item. It has to give up the whole
    // list, make no group from the remaining member and record nothing.
    view.OnArrangeRegroup();   // what the menu would send if it were enabled
    EXPECT_TRUE(view.GetRegroupList().IsEmpty());
    EXPECT_EQ(UndoCount(), records);
    // After doc.Remove the object belongs to the test. It is deleted last, since the regroup list
    // could still refer to it until the command above had run.
    delete gone;
}

TEST_F(Arrange, UngroupAllDissolvesNestedGroupsAndUndoRestoresTheGroup)
{
    CTelvaObj* l1 = Add(CRect(0, 0, 10, 10));
    CTelvaObj* l2 = Add(CRect(20, 0, 30, 10));
    CTelvaObj* l3 = Add(CRect(40, 0, 50, 10));
    CTelvaObj* rect = Add(CRect(60, 0, 70, 10));
    SelectOnly({l1, l2, l3});
    Command(ID_ARRANGE_GROUP);
    // The inner group becomes a member of the outer one beside a plain object, so the result has
    // to come from two levels: three objects and one, four in all.
    CTelvaObj* inner = static_cast<CTelvaObj*>(view.GetSelection().GetHead());
    SelectOnly({inner, rect});
    Command(ID_ARRANGE_GROUP);
    CObject* outer = view.GetSelection().GetHead();
    ASSERT_TRUE(Enabled(ID_ARRANGE_UNGROUP_ALL));
    Command(ID_ARRANGE_UNGROUP_ALL);
    ASSERT_EQ(view.GetSelection().GetCount(), 4);
    for (POSITION pos = view.GetSelection().GetHeadPosition(); pos;)
        EXPECT_FALSE(static_cast<CTelvaObj*>(view.GetSelection().GetNext(pos))->IsGroup());
    EXPECT_EQ(doc.GetCurrentPage()->m_objects.GetCount(), 4);
    // Regroup could rebuild only one level, and after Ungroup All there is nothing for it to work
    // on.
    EXPECT_TRUE(view.GetRegroupList().IsEmpty());
    EXPECT_EQ(LastRecord()->m_nAction, 140);
    view.Undo();
    // Undo brings back the same outer group, its nesting included, as a single step.
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{outer}));
    EXPECT_EQ(Order(view.GetSelection()), (std::vector<CObject*>{outer}));
    view.Redo();
    EXPECT_EQ(doc.GetCurrentPage()->m_objects.GetCount(), 4);
}

TEST_F(Arrange, GroupNeedsTwoObjectsAndNoStoryFrame)
{
    CTelvaObj* a = Add(CRect(0, 0, 10, 10));
    // The probe can claim to be a story frame, which is enough to rule out a group although two
    // objects are selected.
    auto* frame = new SelectionProbe(CRect(20, 0, 30, 10));
    frame->m_bStoryFrame = TRUE;
    doc.Add(frame);
    SelectOnly({a, frame});
    EXPECT_FALSE(Enabled(ID_ARRANGE_GROUP));
    SelectOnly({a});
    EXPECT_FALSE(Enabled(ID_ARRANGE_GROUP));
    EXPECT_FALSE(Enabled(ID_ARRANGE_UNGROUP));
    // With one object selected the command is disabled but sent anyway; page and undo stack have
    // to stay as they are.
    Command(ID_ARRANGE_GROUP);
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{a, frame}));
}

TEST_F(Arrange, GroupedObjectsSaveAndOpenWithTheirStructure)
{
    // Real curve rectangles are used here and not plain objects, because the file is read back and
    // the class of each object is checked.
    auto* r1 = new CDrawRectCurve(CRect(25000, 22000, 26000, 23000));
    auto* r2 = new CDrawRectCurve(CRect(27000, 24000, 28500, 25000));
    auto* loose = new CDrawRectCurve(CRect(30000, 22000, 31000, 23000));
    doc.Add(r1);
    doc.Add(r2);
    doc.Add(loose);
    SelectOnly({r1, r2});
    Command(ID_ARRANGE_GROUP);

    // A folder of its own: other runs of the suite may save at the same time.
    QTemporaryDir folder;
    const std::string path = folder.filePath("arrange-group.qmk").toStdString();
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    // The file is opened in a second window with its own document, so nothing can be left over
    // from the first one.
    ViewWindow reopened;
    ASSERT_TRUE(reopened.doc->OnOpenDocument(path.c_str()));
    const CObList& objects = reopened.doc->GetCurrentPage()->m_objects;
    // The group counts as one object and lies on top, as when it was made, so the loose rectangle
    // is at the head and the group at the tail.
    ASSERT_EQ(objects.GetCount(), 2);
    EXPECT_TRUE(objects.GetHead()->IsKindOf(RUNTIME_CLASS(CDrawRectCurve)));
    auto* group = dynamic_cast<CGroupObj*>(objects.GetTail());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->m_members.GetCount(), 2);
    EXPECT_TRUE(group->m_members.GetHead()->IsKindOf(RUNTIME_CLASS(CDrawRectCurve)));
    EXPECT_EQ(static_cast<CTelvaObj*>(group->m_members.GetHead())->m_rcBounds, r1->m_rcBounds);
    EXPECT_EQ(static_cast<CTelvaObj*>(group->m_members.GetTail())->m_rcBounds, r2->m_rcBounds);
    EXPECT_EQ(group->m_rcBounds, CRect(25000, 22000, 28500, 25000));
}

// ---- Combine and break apart ---------------------------------------------------------------------

TEST_F(Arrange, CombineMakesOneCurveWithTheTopmostLookAndUndoBringsTheSourcesBack)
{
    auto* rect = new CDrawRectCurve(CRect(25000, 22000, 26000, 23000));
    rect->m_fill.kind = FillRecord::kSolid;
    rect->m_fill.colour = RGB(255, 0, 0);
    auto* ellipse = new CDrawEllipseCurve(CRect(27000, 24000, 28000, 25000));
    // The corners of the ellipse have to match its bounds before its paths are asked for below.
    ellipse->SetCornersFromBounds();
    ellipse->m_fill.kind = FillRecord::kSolid;
    ellipse->m_fill.colour = RGB(0, 0, 255);
    ellipse->m_outline.width = 60;
    CTelvaObj* above = Add(CRect(0, 0, 10, 10));
    // The list is emptied and filled again to get a definite order: the rectangle at the bottom,
    // the plain object between, the ellipse on top. RemoveAll on a CObList drops the pointers
    // without deleting the objects.
    doc.GetCurrentPage()->m_objects.RemoveAll();
    doc.GetCurrentPage()->Add(rect);
    doc.GetCurrentPage()->Add(above);
    doc.GetCurrentPage()->Add(ellipse);
    // The paths are collected before the command as a measure for the result. The test has to free
    // them itself, which it does at the end.
    CObArray rectPaths, ellipsePaths;
    rect->GetPaths(rectPaths);
    ellipse->GetPaths(ellipsePaths);

    // Picked with the ellipse first, yet the first subpath of the result is the rectangle's:
    // Combine goes by the stacking order. The look comes from the ellipse because it lies on top,
    // not because it was chosen first.
    SelectOnly({ellipse, rect});
    ASSERT_TRUE(Enabled(ID_ARRANGE_COMBINE));
    Command(ID_ARRANGE_COMBINE);
    auto* curve = dynamic_cast<CDrawBezier*>(view.GetSelection().GetHead());
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{above, curve}));
    ASSERT_EQ(curve->GetSubpathCount(), rectPaths.GetSize() + ellipsePaths.GetSize());
    EXPECT_EQ(curve->GetSubpath(0)->GetSegmentCount(), static_cast<CCurveSubpath*>(rectPaths[0])->GetSegmentCount());
    EXPECT_EQ(curve->m_fill.colour, RGB(0, 0, 255));
    EXPECT_EQ(curve->m_outline.width, 60);
    CRect united = rect->m_rcBounds;
    united.UnionRect(&united, &ellipse->m_rcBounds);
    CRect covered;
    // If the union of the curve's bounds with the sources' bounds is still the curve's bounds,
    // they cover both sources. This allows them to be larger, for instance because of the thick
    // outline.
    covered.UnionRect(&curve->m_rcBounds, &united);
    EXPECT_EQ(covered, curve->m_rcBounds);
    EXPECT_EQ(LastRecord()->m_nAction, 19);

    view.Undo();
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{rect, above, ellipse}));
    // After Undo the sources are selected from bottom to top, not in the order in which they were
    // picked.
    EXPECT_EQ(Order(view.GetSelection()), (std::vector<CObject*>{rect, ellipse}));
    view.Redo();
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{above, curve}));
    CCurveCore::FreeSubpaths(&rectPaths);
    CCurveCore::FreeSubpaths(&ellipsePaths);
}

TEST_F(Arrange, BreakApartGivesOneCurvePerSubpathAndUndoTheWholeCurve)
{
    auto* a = new CDrawRectCurve(CRect(25000, 22000, 26000, 23000));
    auto* b = new CDrawRectCurve(CRect(26500, 22000, 27000, 23000));
    auto* c = new CDrawRectCurve(CRect(27500, 22000, 28000, 24000));
    doc.Add(a);
    doc.Add(b);
    doc.Add(c);
    SelectOnly({a, b, c});
    Command(ID_ARRANGE_COMBINE);
    auto* whole = dynamic_cast<CDrawBezier*>(view.GetSelection().GetHead());
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(whole->GetSubpathCount(), 3);
    ASSERT_TRUE(Enabled(ID_ARRANGE_BREAK_APART));
    // The page is rebuilt with the curve at the bottom and another object over it, to show where
    // the pieces go: to the top of the page and not to the depth of the curve they came from.
    CTelvaObj* below = Add(CRect(0, 0, 10, 10));
    doc.GetCurrentPage()->m_objects.RemoveAll();
    doc.GetCurrentPage()->Add(whole);
    doc.GetCurrentPage()->Add(below);
    view.Select(whole, FALSE);

    Command(ID_ARRANGE_BREAK_APART);
    ASSERT_EQ(view.GetSelection().GetCount(), 3);
    const std::vector<CObject*> pieces = Order(view.GetSelection());
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{below, pieces[0], pieces[1], pieces[2]}));
    // Combining and breaking apart again has to give back the bounds of the three rectangles in
    // their first order, with nothing shifted.
    const CRect expected[3] = {a->m_rcBounds, b->m_rcBounds, c->m_rcBounds};
    for (int i = 0; i < 3; ++i) {
        auto* piece = dynamic_cast<CDrawBezier*>(pieces[i]);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->GetSubpathCount(), 1);
        EXPECT_EQ(piece->m_rcBounds, expected[i]);
    }
    EXPECT_EQ(LastRecord()->m_nAction, 20);
    EXPECT_FALSE(Enabled(ID_ARRANGE_BREAK_APART));   // one subpath each

    view.Undo();
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{whole, below}));
    // The curve returns with its subpaths, so the pieces must not have taken them away from it.
    EXPECT_EQ(whole->GetSubpathCount(), 3);
    view.Redo();
    // Redo puts the same pieces back and does not make new ones.
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{below, pieces[0], pieces[1], pieces[2]}));
}

// ---- Delete puts objects back where they were ----------------------------------------------------

TEST_F(Arrange, UndoOfDeleteReinsertsEachObjectAtItsOldDepth)
{
    CTelvaObj* x = Add(CRect(0, 0, 10, 10));
    CTelvaObj* a = Add(CRect(20, 0, 30, 10));
    CTelvaObj* y = Add(CRect(40, 0, 50, 10));
    CTelvaObj* b = Add(CRect(60, 0, 70, 10));
    CTelvaObj* z = Add(CRect(80, 0, 90, 10));
    // The upper object is selected first. Undo cannot just insert in selection order: A belongs at
    // depth 1 and B at depth 3, and B's depth is right only once A is back.
    SelectOnly({b, a});
    Command(ID_EDIT_DELETE);
    ASSERT_EQ(PageOrder(), (std::vector<CObject*>{x, y, z}));
    view.Undo();
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{x, a, y, b, z}));
    view.Redo();
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{x, y, z}));
    // A second Undo after a Redo has to find the depths still recorded.
    view.Undo();
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{x, a, y, b, z}));
}

// ---- Boolean commands ---------------------------------------------------------------------------

TEST_F(Arrange, IntersectReplacesTheOperandsByOneCurveAndUndoRedoSwapThem)
{
    auto* r1 = new CDrawRectCurve(CRect(25000, 22000, 26000, 23000));
    auto* r2 = new CDrawRectCurve(CRect(25500, 22500, 27000, 24000));
    r2->m_fill.kind = FillRecord::kSolid;
    r2->m_fill.colour = RGB(0, 128, 0);
    r2->m_outline.width = 40;
    // Two plain objects lie under and between the operands, so the order shows both that the
    // result goes on top and that Undo restores each operand's own depth.
    CTelvaObj* below = Add(CRect(0, 0, 10, 10));
    doc.Add(r1);
    CTelvaObj* between = Add(CRect(20, 0, 30, 10));
    doc.Add(r2);
    SelectOnly({r1});
    EXPECT_FALSE(Enabled(ID_ARRANGE_INTERSECT));
    SelectOnly({r1, below});
    EXPECT_FALSE(Enabled(ID_ARRANGE_INTERSECT));   // a plain object cannot become a curve
    SelectOnly({r1, r2});
    ASSERT_TRUE(Enabled(ID_ARRANGE_INTERSECT));

    Command(ID_ARRANGE_INTERSECT);
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    auto* curve = dynamic_cast<CDrawBezier*>(view.GetSelection().GetHead());
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{below, between, curve}));
    ASSERT_EQ(curve->GetSubpathCount(), 1);
    // The overlap runs from the greater left and top, 25500 and 22500, to the smaller right and
    // bottom, 26000 and 23000.
    EXPECT_EQ(CBooleanOperation::PathBounds(*curve->GetSubpath(0)), CRect(25500, 22500, 26000, 23000));
    EXPECT_EQ(curve->m_fill.colour, RGB(0, 128, 0));   // the last selected is the target
    EXPECT_EQ(curve->m_outline.width, 40);
    EXPECT_EQ(curve->creatingTool, 16);
    // Removing two operands and adding the result is a single step for the user, so there is one
    // record.
    ASSERT_EQ(UndoCount(), 1);
    EXPECT_EQ(LastRecord()->m_nAction, 21);

    view.Undo();
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{below, r1, between, r2}));
    EXPECT_EQ(Order(view.GetSelection()), (std::vector<CObject*>{r1, r2}));
    view.Redo();
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{below, between, curve}));
    EXPECT_EQ(Order(view.GetSelection()), (std::vector<CObject*>{curve}));

    // The operands given back by Undo take part in the next command.
    view.Undo();
    // The operands have to be selected again and fit for use, not merely back on the page, for
    // Weld to be available at once.
    ASSERT_TRUE(Enabled(ID_ARRANGE_WELD));
    Command(ID_ARRANGE_WELD);
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    auto* welded = dynamic_cast<CDrawBezier*>(static_cast<CTelvaObj*>(view.GetSelection().GetHead()));
    ASSERT_NE(welded, nullptr);
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{below, between, welded}));
}

TEST_F(Arrange, TrimAndCropTakeTheirTargetFromHowTheSelectionWasMade)
{
    const CRect first(25000, 22000, 26000, 23000), last(25500, 22500, 27000, 24000);
    // Trim and Crop choose opposite ends. With a marquee Trim cuts the first object and Crop takes
    // the last as its target; with clicks it is the other way round. Trim only takes a corner away
    // here, so the bounds of the target stay the same, while Crop leaves the overlap in both
    // cases, and only the colour tells which object was the target.
    const struct {
        UINT id;
        BOOL marquee;
        CRect bounds;   // of the result, which takes the target's fill
        COLORREF colour;
    } cases[] = {
        {ID_ARRANGE_TRIM, TRUE, first, RGB(255, 0, 0)},
        {ID_ARRANGE_TRIM, FALSE, last, RGB(0, 0, 255)},
        {ID_ARRANGE_CROP, TRUE, CRect(25500, 22500, 26000, 23000), RGB(0, 0, 255)},
        {ID_ARRANGE_CROP, FALSE, CRect(25500, 22500, 26000, 23000), RGB(255, 0, 0)},
        {ID_ARRANGE_WELD, TRUE, CRect(25000, 22000, 27000, 24000), RGB(0, 0, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << (c.marquee ? " marquee" : " clicks"));
        doc.GetCurrentPage()->m_objects.RemoveAll();
        auto* r1 = new CDrawRectCurve(first);
        r1->m_fill.kind = FillRecord::kSolid;
        r1->m_fill.colour = RGB(255, 0, 0);
        auto* r2 = new CDrawRectCurve(last);
        r2->m_fill.kind = FillRecord::kSolid;
        r2->m_fill.colour = RGB(0, 0, 255);
        doc.Add(r1);
        doc.Add(r2);
        SelectOnly({r1, r2});
        // The flag is set after the objects are selected one by one, which lets a selection made
        // in code pass for one drawn with the mouse.
        view.SetMarqueeSelection(c.marquee);
        Command(c.id);
        ASSERT_EQ(view.GetSelection().GetCount(), 1);
        auto* curve = dynamic_cast<CDrawBezier*>(static_cast<CTelvaObj*>(view.GetSelection().GetHead()));
        ASSERT_NE(curve, nullptr);
        // UnionRect ignores an empty rectangle, so the sum starts with the bounds of the first
        // subpath.
        CRect bounds;
        for (int i = 0; i < curve->GetSubpathCount(); ++i)
            bounds.UnionRect(&bounds, CBooleanOperation::PathBounds(*curve->GetSubpath(i)));
        EXPECT_EQ(bounds, c.bounds);
        EXPECT_EQ(curve->m_fill.colour, c.colour);
        EXPECT_EQ(PageOrder(), (std::vector<CObject*>{curve}));
    }
}

TEST_F(Arrange, ABooleanCommandWithAnEmptyResultChangesNothing)
{
    auto* r1 = new CDrawRectCurve(CRect(25000, 22000, 26000, 23000));
    // The rectangles lie side by side with a gap of 1000 between them, so they have no area in
    // common.
    auto* r2 = new CDrawRectCurve(CRect(27000, 22000, 28000, 23000));
    doc.Add(r1);
    doc.Add(r2);
    for (UINT id : {ID_ARRANGE_INTERSECT, ID_ARRANGE_CROP}) {
        SCOPED_TRACE(id);
        SelectOnly({r1, r2});
        Command(id);
        // The operands have to stay on the page and selected, and no record may be made; otherwise
        // the command would delete both objects and leave nothing in their place.
        EXPECT_EQ(PageOrder(), (std::vector<CObject*>{r1, r2}));
        EXPECT_EQ(Order(view.GetSelection()), (std::vector<CObject*>{r1, r2}));
        EXPECT_EQ(UndoCount(), 0);
    }
}

TEST_F(Arrange, AWeldKeepsTheHoleOfACurveThatHasOne)
{
    // A square frame drawn as one curve of two subpaths, and a rectangle over its right edge.
    auto* frame = new CDrawBezier(CRect(0, 0, 0, 0));
    frame->subpaths.Add(boolean_test::Square(25000, 22000, 3000));
    frame->subpaths.Add(boolean_test::Square(26000, 23000, 1000));
    // The subpaths were added directly to a curve built with an empty rectangle, so its bounds
    // have to be worked out before the view uses them.
    frame->RecalcBounds();
    // It starts at 27500, to the right of the hole's edge at 27000, so the hole has to come
    // through the weld unchanged.
    auto* rect = new CDrawRectCurve(CRect(27500, 22000, 29500, 24000));
    doc.Add(frame);
    doc.Add(rect);
    SelectOnly({frame, rect});
    ASSERT_TRUE(Enabled(ID_ARRANGE_WELD));
    Command(ID_ARRANGE_WELD);
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    auto* welded = dynamic_cast<CDrawBezier*>(static_cast<CTelvaObj*>(view.GetSelection().GetHead()));
    ASSERT_NE(welded, nullptr);
    ASSERT_EQ(welded->GetSubpathCount(), 2);
    // The order of the subpaths in the result is left open, so the hole is searched for among
    // both.
    std::vector<CRect> bounds;
    for (int i = 0; i < 2; ++i)
        bounds.push_back(CBooleanOperation::PathBounds(*welded->GetSubpath(i)));
    EXPECT_NE(std::find(bounds.begin(), bounds.end(), CRect(26000, 23000, 27000, 24000)), bounds.end());
    // The outer square has 9e6, less 1e6 for the hole; the rectangle adds 4e6, of which 500 by
    // 2000 already lies within the frame. That makes 11e6, with a small tolerance for the
    // numerical area.
    EXPECT_NEAR(boolean_test::FilledArea(*welded), 9e6 - 1e6 + 4e6 - 1e6, 10.0);

    view.Undo();
    EXPECT_EQ(PageOrder(), (std::vector<CObject*>{frame, rect}));
    // The original frame still has both subpaths, so the weld worked without changing its operand.
    EXPECT_EQ(frame->GetSubpathCount(), 2);
}

}  // namespace telva_view_arrange_tests
