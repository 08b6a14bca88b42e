/*
 * Exercises how a document places objects on pages, spreads, masters and the pasteboard, and how
 * it finds, reorders and removes them. The fixture's document is bare, so each test adds its own
 * pages and picks what is shown through m_nCurrentPage, m_bFacingPages and m_bMasterMode. Objects
 * of a spread share one coordinate system in which the right page starts at kW. Tests that split
 * spreads also fetch the undo record from the document's stack and replay it with no view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "commands/TelvaView.h"
#include "model/Page.h"
#include "model/Pasteboard.h"
#include "model/TelvaDoc.h"
#include "model/TelvaItem.h"
#include "model/TelvaObj.h"
#include "model/TelvaOleObj.h"
#include "model/UndoPageRemoval.h"
#include "model/UndoPagesSnapshot.h"
#include "tests/model/ObjectListTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace telva_doc_objects_tests {

namespace {

// These equal the page size of a fresh document. In a spread, x from 0 to kW is the left page and
// from kW to 2 * kW the right one.
constexpr int kW = 12240;
constexpr int kH = 15840;
// With this tool ObjectAt skips its second pass over the shapes; with tools 0 and 55 it makes it.
constexpr int kRectangleTool = 1;

// An object found only through its shape, never through its bounds.
class ShapeOnlyObj : public CTelvaObj {
public:
    explicit ShapeOnlyObj(const CRect& bounds) : CTelvaObj(bounds) {}
    // Always missing here keeps the object out of ObjectAt's first pass, so a hit proves that the
    // second pass ran.
    BOOL Intersects(const CRect&, CObjectView*, int) override { return FALSE; }
    BOOL HitTestShape(const CRect& rect, CObjectView*, int) override
    {
        // IntersectRect reports FALSE when either rectangle is empty, so a hit needs a search
        // rectangle with some width and height, not a bare point.
        CRect common;
        return common.IntersectRect(&rect, &m_rcBounds);
    }
};

// A document without a view: pages, masters and the facing flag set up by each test.
class Placement : public ::testing::Test {
protected:
    // The current tool belongs to the view class, not to the fixture, and would carry over into
    // the next test, where it changes what ObjectAt finds.
    void TearDown() override { CTelvaView::SetCurrentTool(0); }
    // With facing pages, index 0 stands alone and the pairs are 1 and 2, 3 and 4, and so on. An
    // odd last index has no right page.
    void AddPages(int count, BOOL facing)
    {
        doc.m_bFacingPages = facing;
        for (int i = 0; i < count; ++i)
            doc.m_pages.Add(new CPage);
    }
    // The :: is needed because this member hides the free function of the same name.
    CPage* AddMaster(const char* name, int kind) { return ::AddMaster(doc, name, kind); }
    CPage* Page(int i) { return static_cast<CPage*>(doc.m_pages[i]); }
    CPage* Master(int i) { return static_cast<CPage*>(doc.m_masters[i]); }
    // Gives the newest record, or null when nothing was recorded.
    CUndoAction* LastRecord() const
    {
        const INT_PTR n = doc.GetUndoStack().GetUndoCount();
        return n ? doc.GetUndoStack().GetUndo(n - 1) : nullptr;
    }
    CTelvaDoc doc;
};

}  // namespace

TEST_F(Placement, AddGoesToWhatIsEdited)
{
    AddPages(3, TRUE);
    doc.m_nCurrentPage = 1;
    // Over the right page, yet on the current one until the spread is reassigned.
    CTelvaObj* overRight = Obj(kW + 100, 100, kW + 200, 200);
    doc.Add(overRight);
    EXPECT_TRUE(Page(1)->m_objects.Find(overRight));
    EXPECT_EQ(overRight->m_pDocument, &doc);
    EXPECT_TRUE(doc.IsModified());
    doc.Add(nullptr);

    CPage* master = AddMaster("A-Master", 1);
    doc.m_bMasterMode = TRUE;
    doc.m_nCurrentPage = 0;
    // Only one side of this master spread is filled, so the object must go to that master.
    doc.m_masterSpread = MasterSpread{1, 0, nullptr, master};
    CTelvaObj* onMaster = Obj(0, 0, 10, 10);
    doc.Add(onMaster);
    EXPECT_TRUE(master->m_objects.Find(onMaster));

    // With no master on either side the object has nowhere to go. The document does not take it
    // over, which is why the test deletes it.
    doc.m_masterSpread.right = nullptr;
    CTelvaObj* nowhere = Obj(0, 0, 10, 10);
    doc.Add(nowhere);
    EXPECT_EQ(master->m_objects.GetCount(), 1);
    delete nowhere;
}

TEST_F(Placement, RemoveMarksModifiedEvenWhenNoPageHoldsTheObject)
{
    AddPages(3, TRUE);
    CTelvaObj* elsewhere = Obj(0, 0, 10, 10);
    Page(0)->Add(elsewhere);
    doc.m_nCurrentPage = 1;
    doc.Remove(elsewhere);   // not in the shown spread: the pages are searched
    EXPECT_TRUE(Page(0)->m_objects.IsEmpty());
    // Remove only unlinks the object; freeing it is left to the caller. That also lets the stack
    // object below be passed in.
    delete elsewhere;

    // The earlier removal set the flag, so it is cleared to show that a removal which finds
    // nothing sets it again.
    doc.SetModifiedFlag(FALSE);
    CTelvaObj stray(CRect(0, 0, 1, 1));
    doc.Remove(&stray);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(Placement, RemoveListTakesFromBothPagesOfTheSpread)
{
    AddPages(3, TRUE);
    // Page 2 is the right half of the spread of pages 1 and 2, so both lists are searched
    // whichever half is current.
    doc.m_nCurrentPage = 2;
    CTelvaObj *a = Obj(0, 0, 1, 1), *b = Obj(0, 0, 1, 1), *kept = Obj(0, 0, 1, 1);
    Page(1)->Add(a);
    Page(1)->Add(kept);
    Page(2)->Add(b);
    CObList list;
    list.AddTail(a);
    list.AddTail(b);
    // The list passed in merely names the objects. They leave their pages undeleted, and the test
    // frees them.
    doc.RemoveList(&list);
    EXPECT_EQ(Order(Page(1)->m_objects), std::vector<CObject*>{kept});
    EXPECT_TRUE(Page(2)->m_objects.IsEmpty());
    delete a;
    delete b;
}

TEST_F(Placement, ObjectAtTriesBoundsThenShapesWithTheSelectingTools)
{
    AddPages(3, TRUE);
    doc.m_nCurrentPage = 1;
    CTelvaObj* lower = Obj(0, 0, 1000, 1000);
    CTelvaObj* upper = Obj(500, 500, 1500, 1500);
    Page(1)->Add(lower);
    Page(1)->Add(upper);
    // Both shapes have the same bounds on different pages, so only the search order of the pages
    // decides which is found.
    ShapeOnlyObj* leftShape = new ShapeOnlyObj(CRect(5000, 5000, 6000, 6000));
    ShapeOnlyObj* rightShape = new ShapeOnlyObj(CRect(5000, 5000, 6000, 6000));
    Page(1)->Add(leftShape);
    Page(2)->Add(rightShape);

    // The point lies in both objects; the one later in the list is on top and wins.
    EXPECT_EQ(doc.ObjectAt(CPoint(600, 600), nullptr), upper);
    EXPECT_EQ(doc.ObjectAt(CPoint(100, 100), nullptr), lower);
    // The second pass tries the right page of a facing spread first.
    EXPECT_EQ(doc.ObjectAt(CPoint(5500, 5500), nullptr), rightShape);
    CTelvaView::SetCurrentTool(kRectangleTool);
    EXPECT_EQ(doc.ObjectAt(CPoint(5500, 5500), nullptr), nullptr);
    EXPECT_EQ(doc.ObjectAt(CPoint(600, 600), nullptr), upper);
    CTelvaView::SetCurrentTool(55);
    EXPECT_EQ(doc.ObjectAt(CPoint(5500, 5500), nullptr), rightShape);
    EXPECT_EQ(doc.ObjectAt(CPoint(9000, 9000), nullptr), nullptr);
}

TEST_F(Placement, LocatingAnObjectSearchesPagesThenMasters)
{
    AddPages(2, FALSE);
    CPage* master = AddMaster("A-Master", 1);
    CTelvaObj* onPage = Obj(0, 0, 1, 1);
    CTelvaObj* onMaster = Obj(0, 0, 1, 1);
    Page(1)->Add(onPage);
    master->Add(onMaster);
    CTelvaObj stray(CRect(0, 0, 1, 1));
    // The index counts within the pages or within the masters, depending on isMaster. An object
    // found nowhere gives 0 and 0, the same as one on the first page, so only a null from
    // GetObjectPage tells them apart.
    const struct {
        const CTelvaObj* obj;
        int index, isMaster;
        CPage* page;
    } cases[] = {{onPage, 1, 0, Page(1)}, {onMaster, 0, 1, master}, {&stray, 0, 0, nullptr}};
    for (const auto& c : cases) {
        // Starting from -1 shows that both results are written even for the stray object.
        int index = -1, isMaster = -1;
        doc.LocateObject(c.obj, index, isMaster);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(isMaster, c.isMaster);
        EXPECT_EQ(doc.GetObjectPage(c.obj), c.page);
    }
}

TEST_F(Placement, ObjectsLieOnAPageByTheirBoundsOrTheirCorner)
{
    AddPages(3, TRUE);
    // A line has no height or no width, so its bounds overlap nothing and its corner decides. A
    // corner at 12230 is left, at 12240 right, and at 24480 on neither page, since the right edge
    // is excluded.
    const struct {
        CRect bounds;
        BOOL onLeft, onRight;
    } cases[] = {
        {CRect(kW + 10, 500, kW + 900, 500), FALSE, TRUE},   // horizontal line starting on the right page
        {CRect(kW - 10, 500, kW - 10, 900), TRUE, FALSE},    // vertical line just left of the spine
        {CRect(kW - 100, 0, kW + 100, 100), TRUE, TRUE},     // straddles the spine
        {CRect(kW, 500, kW + 900, 500), FALSE, TRUE},        // line corner on the spine counts right
        {CRect(2 * kW, 0, 2 * kW + 5, 0), FALSE, FALSE},     // corner on the excluded right edge
    };
    for (const auto& c : cases) {
        CTelvaObj obj(c.bounds);
        EXPECT_EQ(doc.IsOnPage(&obj, 1), c.onLeft) << c.bounds.left;
        EXPECT_EQ(doc.IsOnPage(&obj, 2), c.onRight) << c.bounds.left;
    }
    doc.m_nCurrentPage = 2;
    CTelvaObj off(CRect(-500, 0, -100, 100));
    EXPECT_TRUE(doc.IsOffPage(&off));
    // An object on the left page is not off the spread, yet it is off the right page: the two
    // questions differ.
    CTelvaObj onLeft(CRect(100, 100, 200, 200));
    EXPECT_FALSE(doc.IsOffPage(&onLeft));
    EXPECT_TRUE(doc.IsOffRightPage(&onLeft));
    doc.m_nCurrentPage = 3;
    EXPECT_FALSE(doc.IsOffRightPage(&off));   // the last odd page has no right page
}

TEST_F(Placement, PageOriginsAndSides)
{
    // Facing pages count double in the width: (57600 - 24480) / 2 = 16560, against (57600 - 12240)
    // / 2 = 22680 for a single page.
    EXPECT_EQ(doc.GetPageOrigin(kW, kH, TRUE), CPoint(16560, 20880));
    EXPECT_EQ(doc.GetPageOrigin(kW, kH, FALSE), CPoint(22680, 20880));
    // The right page starts one page width after the origin: 10 + 100 = 110, with the top
    // unchanged.
    EXPECT_EQ(CTelvaDoc::MakeRightPageRect(CPoint(10, 20), CSize(100, 200)), CRect(110, 20, 210, 220));
    EXPECT_FALSE(CTelvaDoc::IsLeftPage(0));
    EXPECT_TRUE(CTelvaDoc::IsLeftPage(1));
    // Odd indexes are left pages, negative ones too. In C++ -1 % 2 is -1, so a comparison with 1
    // would miss this case.
    EXPECT_TRUE(CTelvaDoc::IsLeftPage(-1));
}

TEST_F(Placement, ContentRectanglesUniteWhatLiesOnThePage)
{
    AddPages(1, FALSE);
    EXPECT_EQ(doc.GetCurrentPageContentRect(), CRect(0, 0, 0, 0));
    Page(0)->Add(Obj(100, 100, 200, 200));
    Page(0)->Add(Obj(900, 800, 300, 400));                 // unnormalised bounds
    Page(0)->Add(Obj(-5000, -5000, -4000, -4000));         // off the page: left out
    // The reversed bounds count as 300, 400, 900, 800. Left unnormalised they would be an empty
    // rectangle, which a union ignores, and the result would end at 200, 200.
    EXPECT_EQ(doc.GetCurrentPageContentRect(), CRect(100, 100, 900, 800));
    EXPECT_EQ(doc.GetPageContentRect(nullptr), CRect(0, 0, 0, 0));
}

TEST_F(Placement, ReorderingInAList)
{
    CTelvaObj a(CRect(0, 0, 1, 1)), b(CRect(0, 0, 1, 1)), c(CRect(0, 0, 1, 1));
    // The end of the list is the front. An object already at the end it is sent towards stays put,
    // as with c moved forward.
    const struct {
        int operation;
        CTelvaObj* moved;
        std::vector<CObject*> expected;
    } cases[] = {
        {CTelvaDoc::kForwardOne, &a, {&b, &a, &c}}, {CTelvaDoc::kForwardOne, &c, {&a, &b, &c}},
        {CTelvaDoc::kBackOne, &c, {&a, &c, &b}},    {CTelvaDoc::kBackOne, &a, {&a, &b, &c}},
        {CTelvaDoc::kToFront, &a, {&b, &c, &a}},    {CTelvaDoc::kToFront, &c, {&a, &b, &c}},
        {CTelvaDoc::kToBack, &c, {&c, &a, &b}},     {CTelvaDoc::kToBack, &a, {&a, &b, &c}},
    };
    for (const auto& t : cases) {
        CObList list;
        list.AddTail(&a);
        list.AddTail(&b);
        list.AddTail(&c);
        doc.ReorderInList(t.operation, list, t.moved, nullptr);
        EXPECT_EQ(Order(list), t.expected) << t.operation;
    }
    CObList only;
    only.AddTail(&a);
    doc.ReorderInList(CTelvaDoc::kToBack, only, &a, nullptr);
    // An object that is not in the list is not inserted by the move.
    doc.ReorderInList(CTelvaDoc::kToFront, only, &b, nullptr);
    EXPECT_EQ(Order(only), std::vector<CObject*>{&a});
}

TEST_F(Placement, AssigningSpreadsGivesEachObjectItsHalfAndRecordsTheLists)
{
    AddPages(4, TRUE);
    // This one overlaps both pages; the assignment gives it to the right page.
    CTelvaObj* straddling = Obj(kW - 100, 0, kW + 100, 100);
    CTelvaObj* left = Obj(100, 100, 200, 200);
    CTelvaObj* right = Obj(kW + 100, 100, kW + 200, 200);
    CTelvaObj* line = Obj(kW + 10, 300, kW + 500, 300);
    Page(1)->Add(straddling);
    Page(1)->Add(line);
    Page(2)->Add(right);
    Page(2)->Add(left);
    CTelvaObj* alone = Obj(kW + 100, 0, kW + 200, 100);   // page 3 has no partner: untouched
    Page(3)->Add(alone);
    CPage* masterLeft = AddMaster("A-Master", 2);
    CPage* masterRight = AddMaster("A-Master", 2);
    CTelvaObj* masterObj = Obj(100, 100, 200, 200);
    masterRight->Add(masterObj);

    doc.AssignSpreadObjects();
    EXPECT_EQ(Order(Page(1)->m_objects), std::vector<CObject*>{left});
    // What comes over from the left page goes ahead of the right page's own objects, each group in
    // its former order.
    EXPECT_EQ(Order(Page(2)->m_objects), (std::vector<CObject*>{straddling, line, right}));
    EXPECT_EQ(Order(Page(3)->m_objects), std::vector<CObject*>{alone});
    EXPECT_EQ(Order(masterLeft->m_objects), std::vector<CObject*>{masterObj});
    EXPECT_TRUE(masterRight->m_objects.IsEmpty());

    CUndoAction* record = LastRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_nAction, 142);
    EXPECT_EQ(record->m_nTool, 0);
    // Undo brings back the order within each list as well as the membership, for pages and masters
    // alike, and must cope with a null view.
    record->Undo(&doc, nullptr);
    EXPECT_EQ(Order(Page(1)->m_objects), (std::vector<CObject*>{straddling, line}));
    EXPECT_EQ(Order(Page(2)->m_objects), (std::vector<CObject*>{right, left}));
    EXPECT_EQ(Order(masterRight->m_objects), std::vector<CObject*>{masterObj});
    record->Redo(&doc, nullptr);
    EXPECT_EQ(Order(Page(2)->m_objects), (std::vector<CObject*>{straddling, line, right}));
    EXPECT_EQ(Order(masterLeft->m_objects), std::vector<CObject*>{masterObj});
}

TEST_F(Placement, AssigningWithSinglePagesRecordsButMovesNothing)
{
    doc.AssignSpreadObjects();
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);   // no facing pages and no master: nothing at all

    AddPages(2, FALSE);
    AddMaster("A-Master", 1);
    // This lies beyond the right edge of a single page, where a spread would move it to the next
    // page. Without facing pages it stays.
    CTelvaObj* obj = Obj(kW + 100, 0, kW + 200, 100);
    Page(0)->Add(obj);
    CTelvaView::SetCurrentTool(kRectangleTool);
    doc.AssignSpreadObjects();
    // Having a master is enough for a record to be made, even though no list changes.
    ASSERT_EQ(doc.GetUndoStack().GetUndoCount(), 1);
    EXPECT_EQ(LastRecord()->m_nAction, 142);
    EXPECT_EQ(Order(Page(0)->m_objects), std::vector<CObject*>{obj});
    EXPECT_TRUE(Page(1)->m_objects.IsEmpty());
    // Without an active view the tool is left alone.
    EXPECT_EQ(CTelvaView::GetCurrentTool(), kRectangleTool);
}

TEST_F(Placement, ResplittingOneSpreadKeepsBothListsForUndo)
{
    AddPages(4, TRUE);
    // Of the four pages, 0 stands alone and 3 would need a page 4, while 2 names a valid spread
    // with nothing on it.
    for (int index : {0, -1, 4, 3, 2})
        doc.ResplitSpreadObjects(index);   // out of range, no right page, or both pages empty
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);

    CTelvaObj* onRight = Obj(kW + 100, 100, kW + 200, 200);
    CTelvaObj* onLeft = Obj(100, 100, 200, 200);
    Page(1)->Add(onRight);
    Page(2)->Add(onLeft);
    doc.ResplitSpreadObjects(2);
    EXPECT_EQ(Order(Page(1)->m_objects), std::vector<CObject*>{onLeft});
    EXPECT_EQ(Order(Page(2)->m_objects), std::vector<CObject*>{onRight});
    ASSERT_EQ(doc.GetUndoStack().GetUndoCount(), 1);
    auto* record = static_cast<CUndoPageRemoval*>(LastRecord());
    EXPECT_EQ(record->m_nAction, 144);
    // The call named the right page, 2, but the record starts at the spread's left page.
    EXPECT_EQ(record->m_nFirstPage, 1);
    // The second round shows that the record still holds both lists after being undone and redone
    // once.
    for (int round = 0; round < 2; ++round) {
        record->Undo(&doc, nullptr);
        EXPECT_EQ(Order(Page(1)->m_objects), std::vector<CObject*>{onRight});
        EXPECT_EQ(Order(Page(2)->m_objects), std::vector<CObject*>{onLeft});
        record->Redo(&doc, nullptr);
        EXPECT_EQ(Order(Page(1)->m_objects), std::vector<CObject*>{onLeft});
        EXPECT_EQ(Order(Page(2)->m_objects), std::vector<CObject*>{onRight});
    }
}

TEST_F(Placement, PageListRecordsSurviveMissingPages)
{
    AddPages(3, TRUE);
    CTelvaObj* obj = Obj(100, 100, 200, 200);
    Page(2)->Add(obj);
    // Naming the left page works too: the object has left-half coordinates and moves from page 2
    // to page 1.
    doc.ResplitSpreadObjects(1);
    ASSERT_EQ(doc.GetUndoStack().GetUndoCount(), 1);
    // The right page went away behind the record's back; Undo restores what it still can.
    delete Page(2);
    // RemoveAt drops only the pointer, so the page is deleted by hand first. Its list is empty by
    // now, the object having moved to page 1.
    doc.m_pages.RemoveAt(2);
    LastRecord()->Undo(&doc, nullptr);
    EXPECT_TRUE(Page(1)->m_objects.IsEmpty());
}

TEST_F(Placement, OffPageObjectsMoveToThePasteboard)
{
    AddPages(1, FALSE);
    CTelvaObj* on = Obj(100, 100, 200, 200);
    CTelvaObj* off = Obj(-900, 100, -800, 200);
    Page(0)->Add(on);
    Page(0)->Add(off);
    // A page index out of range does nothing, and does not even create the pasteboard.
    doc.MoveOffPageObjectsToPasteboard(5);
    EXPECT_EQ(doc.m_pPasteboard, nullptr);
    doc.MoveOffPageObjectsToPasteboard(0);
    ASSERT_NE(doc.m_pPasteboard, nullptr);
    EXPECT_EQ(Order(doc.m_pPasteboard->m_objects), std::vector<CObject*>{off});
    EXPECT_EQ(Order(Page(0)->m_objects), std::vector<CObject*>{on});
    // A second move replaces the pasteboard's list; the objects it held go with it.
    Page(0)->Add(Obj(-900, 300, -800, 400));
    doc.MoveOffPageObjectsToPasteboard(0);
    EXPECT_EQ(doc.m_pPasteboard->m_objects.GetCount(), 1);
    // The old object is gone, so only the pointer value is compared. The new one was allocated
    // while the old one still existed and so cannot have the same address.
    EXPECT_NE(doc.m_pPasteboard->m_objects.GetHead(), off);
}

TEST_F(Placement, FramesAreVisibleOnWhatIsShown)
{
    AddPages(4, TRUE);
    doc.m_nCurrentPage = 2;
    // Page 2 is current, so the spread of pages 1 and 2 is shown.
    const BOOL expected[] = {FALSE, TRUE, TRUE, FALSE};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(doc.IsFrameVisible(Page(i)), expected[i]) << i;
    EXPECT_FALSE(doc.IsFrameVisible(nullptr));
    doc.m_bFacingPages = FALSE;
    EXPECT_TRUE(doc.IsFrameVisible(Page(2)));
    EXPECT_FALSE(doc.IsFrameVisible(Page(1)));
    doc.m_bMasterMode = TRUE;
    // In master mode the current page no longer matters: page 3 is neither current nor a master,
    // and still counts as visible.
    EXPECT_TRUE(doc.IsFrameVisible(Page(3)));
}

TEST(PastedOleObjects, MoveOffEmbeddedObjectsWithTheSameBounds)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    const CRect bounds(1000, 1000, 2000, 2000);
    std::vector<CTelvaOleObj*> objects;
    // The third object repeats the bounds of the first, and the second already sits 140 further
    // on, where a single move would land.
    for (const CRect& r : {bounds, CRect(1140, 1140, 2140, 2140), bounds}) {
        CTelvaOleObj* obj = new CTelvaOleObj(r);
        obj->m_pDocument = &doc;
        obj->m_pItem = new CTelvaItem(&doc, obj);
        doc.Add(obj);
        objects.push_back(obj);
    }
    // The pasted one matches the first, then, moved once, the second.
    doc.OffsetPastedOleObject(objects[2]);
    // Two steps of 140 lead from 1000 past 1140 to 1280. The object must not be compared with
    // itself, or no position would ever be free.
    EXPECT_EQ(objects[2]->m_rcBounds, CRect(1280, 1280, 2280, 2280));
    EXPECT_EQ(objects[0]->m_rcBounds, bounds);
    // A plain drawing object duplicated on a page moves the same way.
    CTelvaObj* copy = new CTelvaObj(bounds);
    doc.Add(copy);
    doc.GetCurrentPage()->OffsetDuplicate(copy, &doc);
    // By now 1000, 1140 and 1280 are taken, so the copy needs three steps to reach 1420.
    EXPECT_EQ(copy->m_rcBounds, CRect(1420, 1420, 2420, 2420));
    // Nothing has these bounds, so the object stays where it is.
    CTelvaObj unique(CRect(0, 0, 10, 10));
    doc.OffsetPastedOleObject(&unique);
    EXPECT_EQ(unique.m_rcBounds, CRect(0, 0, 10, 10));
}

}  // namespace telva_doc_objects_tests
