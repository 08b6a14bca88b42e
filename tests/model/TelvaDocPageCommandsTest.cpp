// The page and master operations and Document Setup on documents shown in a real view, with
// what the user would have chosen given by the test, then undone and redone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/TelvaView.h"
#include "model/DocumentSetupValues.h"
#include "model/InsertPageChoice.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoAction.h"
#include "tests/model/ViewTestSupport.h"

namespace telva_doc_page_commands_tests {

namespace {

// An object that counts its deletions, so that a test sees what a record frees.
class CountedObj : public CTelvaObj {
public:
    CountedObj(const CRect& bounds, int* pDeleted) : CTelvaObj(bounds), m_pDeleted(pDeleted) {}
    ~CountedObj() override
    {
        if (m_pDeleted)
            ++*m_pDeleted;
    }
    // Borrowed from the test, which must keep the int alive until the object is gone. Null means
    // that nobody counts.
    int* m_pDeleted;
};

// Runs the commands on the document of a shown view and drives the undo stack by hand: Undo and
// Redo pop a record, run it and push it on the opposite stack. Every test calls Start before it
// touches the document, since the counts rely on an empty stack.
class PageCommands : public ::testing::Test {
protected:
    void SetUp() override { window.Resize(600, 400); }

    // A new document with the given number of pages, single or facing.
    void Start(BOOL facing, int pages)
    {
        doc.m_bFacingPages = facing;
        doc.OnNewDocument();
        for (int i = 1; i < pages; ++i)
            doc.OnPageAdd();
        // The added pages leave undo records and a modified document. Both are wiped, so that a
        // later undo count or IsModified speaks for the tested command alone.
        DropRecords();
        doc.SetModifiedFlag(FALSE);
    }
    void DropRecords()
    {
        // A popped record belongs to the caller, so it is deleted here, together with any objects
        // it holds.
        while (doc.GetUndoStack().GetUndoCount() > 0)
            delete doc.GetUndoStack().PopUndo();
        doc.GetUndoStack().ClearRedo();
    }
    CPage* Page(int i) { return static_cast<CPage*>(doc.m_pages[i]); }
    CPage* Master(int i) { return static_cast<CPage*>(doc.m_masters[i]); }
    int Pages() { return static_cast<int>(doc.m_pages.GetSize()); }
    int Masters() { return static_cast<int>(doc.m_masters.GetSize()); }
    // Appends the object straight to the page's list, without a command, so no undo record arises.
    // Bounds are in the coordinates of the whole spread: on a right page x starts at W.
    CTelvaObj* Put(CPage* page, const CRect& bounds, int* deleted = nullptr)
    {
        auto* obj = new CountedObj(bounds, deleted);
        obj->m_pDocument = &doc;
        page->m_objects.AddTail(obj);
        return obj;
    }
    static CTelvaObj* First(CPage* page) { return static_cast<CTelvaObj*>(page->m_objects.GetHead()); }
    void Undo()
    {
        ASSERT_GT(doc.GetUndoStack().GetUndoCount(), 0);
        auto* record = doc.GetUndoStack().PopUndo();
        record->Undo(&doc, view);
        doc.GetUndoStack().PushUndone(record);
    }
    void Redo()
    {
        ASSERT_GT(doc.GetUndoStack().GetRedoCount(), 0);
        auto* record = doc.GetUndoStack().PopRedo();
        record->Redo(&doc, view);
        doc.GetUndoStack().PushRedone(record);
    }
    std::vector<std::string> MasterNames()
    {
        std::vector<std::string> names;
        for (int i = 0; i < Pages(); ++i)
            names.push_back(Page(i)->m_strMasterName.GetString());
        return names;
    }

    // Insert Page as the view runs it, with the user's choice of position, page number and count.
    void InsertPages(int position, int pageNumber, int count)
    {
        InsertPageChoice choice;
        // PrepareInsertPages fills in the choice first; the user's values then overwrite it.
        // Master 0 stands for no master, as the insert test checks.
        ASSERT_TRUE(doc.PrepareInsertPages(choice));
        choice.position = position;
        choice.pageNumber = pageNumber;
        choice.count = count;
        choice.master = 0;
        doc.InsertPages(choice);
    }

    // Members are initialised in order of declaration, so window must stay above doc and view,
    // which are taken from it.
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView* view = window.view;
    // Width of a page, and so the offset of the right page in a spread: 8.5 inches at 1440 units
    // to the inch is 12240.
    const int W = 12240;
};

TEST_F(PageCommands, AddPageOnFacingPagesAlternatesSidesAndUndoRemovesTheLastPage)
{
    Start(TRUE, 1);
    ASSERT_EQ(doc.GetPageSize().cx, W);
    const CRect left = CTelvaDoc::MakePageRect(doc.GetPageOrigin(W, doc.GetPageSize().cy, TRUE), doc.GetPageSize());
    doc.OnPageAdd();
    ASSERT_EQ(Pages(), 2);
    EXPECT_EQ(Page(1)->GetRect(), left);
    EXPECT_EQ(Page(1)->m_nKind, 2);
    EXPECT_EQ(Page(1)->m_strMasterName, CString(CTelvaDoc::kFirstMasterName));
    EXPECT_EQ(doc.m_nCurrentPage, 1);
    EXPECT_TRUE(doc.IsModified());
    doc.OnPageAdd();
    CRect right = left;
    right.OffsetRect(W, 0);
    EXPECT_EQ(Page(2)->GetRect(), right);

    // Undo takes the last page, even after the user moved to page 0.
    doc.OnPageFirst();
    Undo();
    ASSERT_EQ(Pages(), 2);
    EXPECT_EQ(doc.m_nCurrentPage, 1);
    Redo();
    ASSERT_EQ(Pages(), 3);
    EXPECT_EQ(Page(2)->GetRect(), right);
    EXPECT_EQ(doc.m_nCurrentPage, 2);
}

TEST_F(PageCommands, DeletingAFacingPageMovesLaterPagesToTheOtherSideAndUndoMovesThemBack)
{
    Start(TRUE, 4);
    Put(Page(1), CRect(100, 100, 200, 200));
    Put(Page(2), CRect(W + 100, 100, W + 200, 200));
    Put(Page(3), CRect(300, 300, 400, 400));
    CTelvaObj* onPage2 = First(Page(2));
    CTelvaObj* onPage3 = First(Page(3));
    doc.m_nCurrentPage = 1;
    Page(1)->m_guideLines.AddGuide(1, 150);
    Page(1)->m_strName = "Second";

    // Indexes 2 and 3 become 1 and 2 and so change sides: the object at x = W + 100 goes back by W
    // to 100, the one at 300 goes on by W to W + 300.
    doc.OnPageDelete();
    ASSERT_EQ(Pages(), 3);
    EXPECT_EQ(First(Page(1)), onPage2);
    EXPECT_EQ(onPage2->m_rcBounds, CRect(100, 100, 200, 200));           // now a left page
    EXPECT_EQ(onPage3->m_rcBounds, CRect(W + 300, 300, W + 400, 400));   // now a right page
    EXPECT_EQ(doc.m_nCurrentPage, 1);
    EXPECT_TRUE(doc.IsModified());

    Undo();
    ASSERT_EQ(Pages(), 4);
    // Name and guide line were set without a command, so they return only if the record kept the
    // page as it was when it was deleted.
    EXPECT_EQ(Page(1)->m_strName, CString("Second"));
    EXPECT_EQ(Page(1)->m_guideLines.GetCount(), 1);
    ASSERT_EQ(Page(1)->m_objects.GetCount(), 1);
    EXPECT_EQ(First(Page(1))->m_rcBounds, CRect(100, 100, 200, 200));
    EXPECT_EQ(onPage2->m_rcBounds, CRect(W + 100, 100, W + 200, 200));
    EXPECT_EQ(onPage3->m_rcBounds, CRect(300, 300, 400, 400));

    Redo();
    EXPECT_EQ(Pages(), 3);
    EXPECT_EQ(onPage3->m_rcBounds, CRect(W + 300, 300, W + 400, 400));
}

TEST_F(PageCommands, DeletingTheLastPageShowsThePageBeforeAndADroppedRecordFreesItsObjects)
{
    Start(FALSE, 3);
    int deleted = 0;
    Put(Page(2), CRect(10, 10, 20, 20), &deleted);
    Put(Page(1), CRect(30, 30, 40, 40));
    doc.m_nCurrentPage = 2;
    doc.OnPageDelete();
    EXPECT_EQ(Pages(), 2);
    EXPECT_EQ(doc.m_nCurrentPage, 1);
    EXPECT_EQ(First(Page(1))->m_rcBounds, CRect(30, 30, 40, 40));   // single pages do not move
    // The record still holds the page's object for a possible undo; the object dies with the
    // record.
    EXPECT_EQ(deleted, 0);
    DropRecords();
    EXPECT_EQ(deleted, 1);

    // The only page is never deleted.
    doc.m_nCurrentPage = 0;
    doc.OnPageDelete();
    doc.OnPageDelete();
    EXPECT_EQ(Pages(), 1);
}

TEST_F(PageCommands, InsertPagePlacesTheNewPagesByPositionAndUndoTakesThemOut)
{
    struct Case {
        int position;
        int pageNumber;
        int count;
        int firstNew;   // index of the first inserted page
    };
    // Typed page numbers count from 1, indexes from 0. After page 2, two new pages land at indexes
    // 2 and 3. Page 0 is pulled up to the first page, and page 99 down to the last of three, which
    // gives index 3.
    const Case cases[] = {
        {InsertPageChoice::kBeforePage, 2, 1, 1},
        {InsertPageChoice::kAfterPage, 2, 2, 2},
        {InsertPageChoice::kAtStart, 3, 1, 0},
        {InsertPageChoice::kAtEnd, 1, 1, 3},    // whatever page was typed
        {InsertPageChoice::kBeforePage, 0, 1, 0},
        {InsertPageChoice::kAfterPage, 99, 1, 3},
    };
    for (const Case& c : cases) {
        Start(FALSE, 3);
        // The old pages get names, so that an empty name marks a new page and the order of the old
        // ones can be checked after the undo.
        for (int i = 0; i < 3; ++i)
            Page(i)->m_strName.Format("P%d", i);
        InsertPages(c.position, c.pageNumber, c.count);
        ASSERT_EQ(Pages(), 3 + c.count) << c.position << " " << c.pageNumber;
        for (int i = 0; i < c.count; ++i) {
            EXPECT_TRUE(Page(c.firstNew + i)->m_strName.IsEmpty()) << c.position << " " << c.pageNumber;
            EXPECT_EQ(Page(c.firstNew + i)->m_strMasterName, CString(CPage::kNoMaster));
        }
        Undo();
        ASSERT_EQ(Pages(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Page(i)->m_strName, CString("P") + CString(static_cast<char>('0' + i)));
        Redo();
        EXPECT_EQ(Pages(), 3 + c.count);
    }
}

TEST_F(PageCommands, InsertPageOnFacingPagesKeepsLaterObjectsOnTheirPages)
{
    Start(TRUE, 3);
    Put(Page(1), CRect(100, 100, 200, 200));
    Put(Page(2), CRect(W + 100, 100, W + 200, 200));
    CTelvaObj* left = First(Page(1));
    CTelvaObj* right = First(Page(2));
    // One page before page 2 pushes index 1 to 2 and index 2 to 3. The left page becomes a right
    // one and its object gains W; the right page becomes a left one and its object loses W.
    InsertPages(InsertPageChoice::kBeforePage, 2, 1);
    ASSERT_EQ(Pages(), 4);
    EXPECT_EQ(First(Page(2)), left);
    EXPECT_EQ(left->m_rcBounds, CRect(W + 100, 100, W + 200, 200));
    EXPECT_EQ(First(Page(3)), right);
    EXPECT_EQ(right->m_rcBounds, CRect(100, 100, 200, 200));
    Undo();
    EXPECT_EQ(left->m_rcBounds, CRect(100, 100, 200, 200));
    EXPECT_EQ(right->m_rcBounds, CRect(W + 100, 100, W + 200, 200));
}

TEST_F(PageCommands, NavigationMovesTheCurrentPageWithinTheDocument)
{
    Start(FALSE, 4);
    doc.m_nCurrentPage = 3;
    doc.OnPageNext();
    EXPECT_EQ(doc.m_nCurrentPage, 3);
    doc.OnPageFirst();
    EXPECT_EQ(doc.m_nCurrentPage, 0);
    doc.OnPagePrevious();
    EXPECT_EQ(doc.m_nCurrentPage, 0);
    doc.OnPageNext();
    EXPECT_EQ(doc.m_nCurrentPage, 1);
    doc.OnPageLast();
    EXPECT_EQ(doc.m_nCurrentPage, 3);
    // The number counts from 1, so 2 leads to index 1, and 40 stops at the last page, index 3.
    doc.GoToPageNumber(2);
    EXPECT_EQ(doc.m_nCurrentPage, 1);
    doc.GoToPageNumber(40);
    EXPECT_EQ(doc.m_nCurrentPage, 3);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);
}

TEST_F(PageCommands, NewMasterTakesTheFreeLetterAndRefusesANameInUse)
{
    Start(TRUE, 1);
    EXPECT_EQ(doc.GetNewMasterLetter(), CString("B"));
    // The facing document starts with the two halves of A-Master, so this name is taken. A refusal
    // adds neither a master nor a record.
    EXPECT_FALSE(doc.AddNewMaster("A", "Master", 2));
    EXPECT_EQ(Masters(), 2);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);

    // The number of pages is held between 1 and 2: 5 gives a pair of kind 2, 0 gives a single
    // master.
    const struct {
        int pages;
        int kind;
        int added;
    } counts[] = {{5, 2, 2}, {0, 1, 1}, {1, 1, 1}};
    for (const auto& c : counts) {
        const int before = Masters();
        // An emptied prefix takes the free letter.
        ASSERT_TRUE(doc.AddNewMaster("", "Cover", c.pages)) << c.pages;
        ASSERT_EQ(Masters(), before + c.added) << c.pages;
        EXPECT_EQ(Master(before)->m_nKind, c.kind);
        EXPECT_EQ(Master(before)->m_strName.Left(1) + "-Cover", Master(before)->m_strName);
    }
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PageCommands, UndoOfNewMasterRemovesOnlyItsOwnMastersAndFreesTheirObjects)
{
    Start(FALSE, 1);
    ASSERT_TRUE(doc.AddNewMaster(doc.GetNewMasterLetter(), "Spread", 2));
    ASSERT_EQ(Masters(), 3);
    int deleted = 0;
    // The objects are placed after the command ran, so they are no part of what it created; its
    // undo must still free them with the masters.
    Put(Master(1), CRect(0, 0, 10, 10), &deleted);
    Put(Master(2), CRect(0, 0, 10, 10), &deleted);
    // An older master of the same name, as a damaged file may bring.
    CPage* twin = new CPage;
    twin->m_bMaster = 1;
    twin->m_strName = "B-Spread";
    doc.m_masters.InsertAt(0, twin);

    // The twin at index 0 shifts the others by one and shares the name, so neither the old indexes
    // nor the name alone would pick the right two masters.
    Undo();
    ASSERT_EQ(Masters(), 2);
    EXPECT_EQ(Master(0), twin);
    EXPECT_EQ(Master(1)->m_strName, CString(CTelvaDoc::kFirstMasterName));
    EXPECT_EQ(deleted, 2);
    EXPECT_FALSE(doc.m_bMasterMode);
    Redo();
    EXPECT_EQ(Masters(), 4);
}

TEST_F(PageCommands, TheNewMasterLetterAfterAToXIsAA)
{
    Start(FALSE, 1);
    // With A-Master from the new document, the letters A to X are in use. Y and Z are passed over
    // and the next prefix is AA.
    for (char letter = 'B'; letter <= 'X'; ++letter) {
        CPage* master = new CPage;
        master->m_bMaster = 1;
        master->m_strName = CString(letter) + "-Master";
        doc.m_masters.Add(master);
    }
    EXPECT_EQ(doc.GetNewMasterLetter(), CString("AA"));
    ASSERT_TRUE(doc.AddNewMaster(doc.GetNewMasterLetter(), "Master", 1));
    EXPECT_EQ(Master(Masters() - 1)->m_strName, CString("AA-Master"));
}

TEST_F(PageCommands, ApplyMasterChangesTheNamedPagesAndUndoGivesBackNamesAndKinds)
{
    Start(TRUE, 5);
    std::vector<PageThumbnail> offered;
    doc.GetPageThumbnails(offered, 1);
    ASSERT_EQ(offered.size(), 2u);   // "[None]" and the pair
    EXPECT_EQ(offered[1].kind, 2);
    // Typed pages count from 1, so the indexes 0, 2 and 3 change. The second argument is an index
    // into the offered list.
    doc.ApplyMasterToPageRange("1, 3-4", 0);   // "[None]"
    const std::vector<std::string> applied = {"[None]", "A-Master", "[None]", "[None]", "A-Master"};
    EXPECT_EQ(MasterNames(), applied);
    EXPECT_EQ(Page(0)->m_nKind, 1);
    EXPECT_EQ(Page(1)->m_nKind, 2);
    EXPECT_TRUE(doc.IsModified());
    Undo();
    EXPECT_EQ(MasterNames(), std::vector<std::string>(5, "A-Master"));
    // The kind follows the master, 1 under "[None]" and 2 under the pair, so the undo has to bring
    // back both.
    EXPECT_EQ(Page(0)->m_nKind, 2);
    Redo();
    EXPECT_EQ(MasterNames(), applied);

    // The panel's request names the master by its index in the masters array.
    CDWordArray flags;
    // One flag for each page. SetSize fills new entries with zero, so only index 2 is selected.
    flags.SetSize(5);
    flags[2] = 1;
    doc.ApplyMasterToSelectedPages(1, flags, FALSE);
    EXPECT_EQ(Page(2)->m_strMasterName, CString("A-Master"));
    const INT_PTR records = doc.GetUndoStack().GetUndoCount();
    flags[2] = 0;
    // With no page selected nothing changes, so no record may be pushed.
    doc.ApplyMasterToSelectedPages(1, flags, FALSE);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), records);
}

TEST_F(PageCommands, DeletingAMasterClearsItFromItsPagesAndUndoBringsBothHalvesBack)
{
    Start(TRUE, 5);
    // One page has no master, so the undo has to restore the names page by page and cannot give
    // them all A-Master.
    Page(0)->m_strMasterName = CPage::kNoMaster;
    Put(Master(0), CRect(1, 1, 2, 2));
    Put(Master(1), CRect(3, 3, 4, 4));
    CTelvaObj* leftObj = First(Master(0));
    std::vector<PageThumbnail> masters;
    doc.GetPageThumbnails(masters, 1);
    ASSERT_EQ(masters.size(), 2u);
    // Shows the pair in master mode, in which OnPageDelete works on the masters shown and not on
    // pages.
    doc.ShowThumbnailEntry(1, 0, masters[1], view);
    ASSERT_TRUE(doc.m_bMasterMode);
    ASSERT_TRUE(doc.m_masterSpread.twoPage);

    doc.OnPageDelete();
    EXPECT_EQ(Masters(), 0);
    EXPECT_FALSE(doc.m_bMasterMode);
    EXPECT_EQ(doc.m_nCurrentPage, 0);
    EXPECT_EQ(MasterNames(), std::vector<std::string>(5, "[None]"));
    EXPECT_TRUE(doc.IsModified());

    Undo();
    ASSERT_EQ(Masters(), 2);
    EXPECT_EQ(First(Master(0)), leftObj);
    EXPECT_EQ(Master(1)->m_objects.GetCount(), 1);
    EXPECT_EQ(Master(0)->m_nKind, 2);
    const std::vector<std::string> restored = {"[None]", "A-Master", "A-Master", "A-Master", "A-Master"};
    EXPECT_EQ(MasterNames(), restored);
    EXPECT_TRUE(doc.m_bMasterMode);
    Redo();
    EXPECT_EQ(Masters(), 0);
    EXPECT_FALSE(doc.m_bMasterMode);
}

TEST_F(PageCommands, ThumbnailsOfFacingPagesPairTheSpreads)
{
    Start(TRUE, 4);
    std::vector<PageThumbnail> pages;
    doc.GetPageThumbnails(pages, 0);
    ASSERT_EQ(pages.size(), 3u);
    // Page 0 stands alone on the right, 1 and 2 pair up, and 3 is alone on the left; -1 marks the
    // empty half. The kind is the number of pages in the entry.
    const int lefts[] = {-1, 1, 3};
    const int rights[] = {0, 2, -1};
    const int kinds[] = {1, 2, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages[i].leftIndex, lefts[i]) << i;
        EXPECT_EQ(pages[i].rightIndex, rights[i]) << i;
        EXPECT_EQ(pages[i].kind, kinds[i]) << i;
    }
}

TEST_F(PageCommands, DocumentSetupToFacingPagesMovesEvenPagesAndUndoRestoresTheSingleLayout)
{
    Start(FALSE, 3);
    for (int i = 0; i < 3; ++i)
        Put(Page(i), CRect(100, 100, 200, 200));
    // Starting from the current values leaves all but two settings as they are. Lengths are in
    // inches: 8.5 is 12240 units, and 0.5 becomes a margin of 720.
    DocumentSetupValues values = doc.GetDocumentSetupValues();
    EXPECT_DOUBLE_EQ(values.width, 8.5);
    values.facing = 1;
    values.left = 0.5;
    doc.ChangeDocumentSetup(values);
    EXPECT_TRUE(doc.IsFacingPages());
    EXPECT_EQ(doc.GetMargins().left, 720);
    // Single pages all share the left frame. Now indexes 0 and 2 are right pages and gain W, while
    // index 1 stays in place.
    EXPECT_EQ(First(Page(0))->m_rcBounds, CRect(W + 100, 100, W + 200, 200));
    EXPECT_EQ(First(Page(1))->m_rcBounds, CRect(100, 100, 200, 200));
    EXPECT_EQ(First(Page(2))->m_rcBounds, CRect(W + 100, 100, W + 200, 200));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Page(i)->m_nKind, 2) << i;
    EXPECT_TRUE(doc.IsModified());

    Undo();
    EXPECT_FALSE(doc.IsFacingPages());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(First(Page(i))->m_rcBounds, CRect(100, 100, 200, 200)) << i;
    Redo();
    EXPECT_TRUE(doc.IsFacingPages());
    EXPECT_EQ(First(Page(2))->m_rcBounds, CRect(W + 100, 100, W + 200, 200));
}

}  // namespace

}  // namespace telva_doc_page_commands_tests
