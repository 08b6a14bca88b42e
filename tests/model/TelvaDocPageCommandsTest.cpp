// The page and master commands and Document Setup on documents shown in a real view, with the
// dialogs answered by the test, then undone and redone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ProgramPageCommandServices.h"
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
    int* m_pDeleted;
};

// The program's answers, with every dialog answered by the test.
class ScriptedServices : public CProgramPageCommandServices {
public:
    BOOL RunInsertPageDialog(CTelvaDoc*, InsertPageChoice& choice) override
    {
        return insertPage && insertPage(choice);
    }
    BOOL RunGoToPageDialog(int& number, int) override
    {
        if (goToPage < 0)
            return FALSE;
        number = goToPage;
        return TRUE;
    }
    BOOL RunNewMasterDialog(CString& prefix, CString& name, int& pages) override
    {
        proposedPrefix = prefix.GetString();
        proposedName = name.GetString();
        proposedPages = pages;
        if (!newMaster)
            return FALSE;
        newMaster(prefix, name, pages);
        return TRUE;
    }
    BOOL RunApplyMasterDialog(const std::vector<PageThumbnail>& masters, CString& pages, int& entry) override
    {
        offeredMasters = masters;
        if (applyPages.empty())
            return FALSE;
        pages = applyPages.c_str();
        entry = applyEntry;
        return TRUE;
    }
    BOOL RunDocumentSetupDialog(DocumentSetupValues& values) override
    {
        shownSetup = values;
        return setup && setup(values);
    }
    BOOL ChoosePaperColor(COLORREF&) override { return FALSE; }
    BOOL AskYesNo(LPCSTR) override { return TRUE; }
    void ShowMessage(LPCSTR text) override { messages.push_back(text); }

    std::function<bool(InsertPageChoice&)> insertPage;
    int goToPage = -1;
    std::function<void(CString&, CString&, int&)> newMaster;
    std::string proposedPrefix;
    std::string proposedName;
    int proposedPages = 0;
    std::vector<PageThumbnail> offeredMasters;
    std::string applyPages;
    int applyEntry = -1;
    std::function<bool(DocumentSetupValues&)> setup;
    DocumentSetupValues shownSetup;
    std::vector<std::string> messages;
};

class PageCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = &CPageCommandServices::Get();
        CPageCommandServices::Register(&services);
        window.Resize(600, 400);
    }
    void TearDown() override { CPageCommandServices::Register(previous); }

    // A new document with the given number of pages, single or facing.
    void Start(BOOL facing, int pages)
    {
        doc.m_bFacingPages = facing;
        doc.OnNewDocument();
        for (int i = 1; i < pages; ++i)
            doc.OnPageAdd();
        DropRecords();
        doc.SetModifiedFlag(FALSE);
    }
    void DropRecords()
    {
        while (doc.GetUndoStack().GetUndoCount() > 0)
            delete doc.GetUndoStack().PopUndo();
        doc.GetUndoStack().ClearRedo();
    }
    CPage* Page(int i) { return static_cast<CPage*>(doc.m_pages[i]); }
    CPage* Master(int i) { return static_cast<CPage*>(doc.m_masters[i]); }
    int Pages() { return static_cast<int>(doc.m_pages.GetSize()); }
    int Masters() { return static_cast<int>(doc.m_masters.GetSize()); }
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

    ScriptedServices services;
    CPageCommandServices* previous = nullptr;
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView* view = window.view;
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

    doc.OnPageDelete();
    ASSERT_EQ(Pages(), 3);
    EXPECT_EQ(First(Page(1)), onPage2);
    EXPECT_EQ(onPage2->m_rcBounds, CRect(100, 100, 200, 200));           // now a left page
    EXPECT_EQ(onPage3->m_rcBounds, CRect(W + 300, 300, W + 400, 400));   // now a right page
    EXPECT_EQ(doc.m_nCurrentPage, 1);
    EXPECT_TRUE(doc.IsModified());

    Undo();
    ASSERT_EQ(Pages(), 4);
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
        for (int i = 0; i < 3; ++i)
            Page(i)->m_strName.Format("P%d", i);
        services.insertPage = [&](InsertPageChoice& choice) {
            choice.position = c.position;
            choice.pageNumber = c.pageNumber;
            choice.count = c.count;
            choice.master = 0;
            return true;
        };
        doc.OnPageInsert();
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
    services.insertPage = [](InsertPageChoice& choice) {
        choice.position = InsertPageChoice::kBeforePage;
        choice.pageNumber = 2;
        choice.count = 1;
        return true;
    };
    doc.OnPageInsert();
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
    services.goToPage = 2;
    doc.OnPageGoto();
    EXPECT_EQ(doc.m_nCurrentPage, 1);
    services.goToPage = 40;
    doc.OnPageGoto();
    EXPECT_EQ(doc.m_nCurrentPage, 3);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);
}

TEST_F(PageCommands, NewMasterProposesTheFreeLetterAndRefusesANameInUse)
{
    Start(TRUE, 1);
    services.newMaster = [](CString& prefix, CString&, int&) { prefix = "A"; };
    doc.OnPageNewMaster();
    EXPECT_EQ(services.proposedPrefix, "B");
    EXPECT_EQ(services.proposedName, "Master");
    EXPECT_EQ(services.proposedPages, 2);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "The page name is already in use\n");
    EXPECT_EQ(Masters(), 2);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);

    const struct {
        int pages;
        int kind;
        int added;
    } counts[] = {{5, 2, 2}, {0, 1, 1}, {1, 1, 1}};
    for (const auto& c : counts) {
        const int before = Masters();
        services.newMaster = [&](CString& prefix, CString& name, int& pages) {
            prefix.Empty();   // an emptied prefix takes the free letter
            name = "Cover";
            pages = c.pages;
        };
        doc.OnPageNewMaster();
        ASSERT_EQ(Masters(), before + c.added) << c.pages;
        EXPECT_EQ(Master(before)->m_nKind, c.kind);
        EXPECT_EQ(Master(before)->m_strName.Left(1) + "-Cover", Master(before)->m_strName);
    }
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PageCommands, UndoOfNewMasterRemovesOnlyItsOwnMastersAndFreesTheirObjects)
{
    Start(FALSE, 1);
    services.newMaster = [](CString&, CString& name, int& pages) {
        name = "Spread";
        pages = 2;
    };
    doc.OnPageNewMaster();
    ASSERT_EQ(Masters(), 3);
    int deleted = 0;
    Put(Master(1), CRect(0, 0, 10, 10), &deleted);
    Put(Master(2), CRect(0, 0, 10, 10), &deleted);
    // An older master of the same name, as a damaged file may bring.
    CPage* twin = new CPage;
    twin->m_bMaster = 1;
    twin->m_strName = "B-Spread";
    doc.m_masters.InsertAt(0, twin);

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
    for (char letter = 'B'; letter <= 'X'; ++letter) {
        CPage* master = new CPage;
        master->m_bMaster = 1;
        master->m_strName = CString(letter) + "-Master";
        doc.m_masters.Add(master);
    }
    services.newMaster = [](CString&, CString&, int&) {};
    doc.OnPageNewMaster();
    EXPECT_EQ(services.proposedPrefix, "AA");
    EXPECT_EQ(Master(Masters() - 1)->m_strName, CString("AA-Master"));
}

TEST_F(PageCommands, ApplyMasterChangesTheNamedPagesAndUndoGivesBackNamesAndKinds)
{
    Start(TRUE, 5);
    services.applyPages = "1, 3-4";
    services.applyEntry = 0;   // "[None]"
    doc.OnPageApplyMaster();
    ASSERT_EQ(services.offeredMasters.size(), 2u);   // "[None]" and the pair
    EXPECT_EQ(services.offeredMasters[1].kind, 2);
    const std::vector<std::string> applied = {"[None]", "A-Master", "[None]", "[None]", "A-Master"};
    EXPECT_EQ(MasterNames(), applied);
    EXPECT_EQ(Page(0)->m_nKind, 1);
    EXPECT_EQ(Page(1)->m_nKind, 2);
    EXPECT_TRUE(doc.IsModified());
    Undo();
    EXPECT_EQ(MasterNames(), std::vector<std::string>(5, "A-Master"));
    EXPECT_EQ(Page(0)->m_nKind, 2);
    Redo();
    EXPECT_EQ(MasterNames(), applied);

    // The panel's request names the master by its index in the masters array.
    CDWordArray flags;
    flags.SetSize(5);
    flags[2] = 1;
    doc.ApplyMasterToSelectedPages(1, flags, FALSE);
    EXPECT_EQ(Page(2)->m_strMasterName, CString("A-Master"));
    const INT_PTR records = doc.GetUndoStack().GetUndoCount();
    flags[2] = 0;
    doc.ApplyMasterToSelectedPages(1, flags, FALSE);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), records);
}

TEST_F(PageCommands, DeletingAMasterClearsItFromItsPagesAndUndoBringsBothHalvesBack)
{
    Start(TRUE, 5);
    Page(0)->m_strMasterName = CPage::kNoMaster;
    Put(Master(0), CRect(1, 1, 2, 2));
    Put(Master(1), CRect(3, 3, 4, 4));
    CTelvaObj* leftObj = First(Master(0));
    std::vector<PageThumbnail> masters;
    doc.GetPageThumbnails(masters, 1);
    ASSERT_EQ(masters.size(), 2u);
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
    services.setup = [](DocumentSetupValues& values) {
        values.facing = 1;
        values.left = 0.5;
        return true;
    };
    doc.OnFileDocumentSetup();
    EXPECT_DOUBLE_EQ(services.shownSetup.width, 8.5);
    EXPECT_TRUE(doc.IsFacingPages());
    EXPECT_EQ(doc.GetMargins().left, 720);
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

TEST_F(PageCommands, CancelledDialogsRecordNothing)
{
    Start(FALSE, 2);
    doc.OnPageInsert();
    doc.OnPageNewMaster();
    doc.OnPageApplyMaster();
    doc.OnFileDocumentSetup();
    doc.OnViewPaperColor();
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);
    EXPECT_EQ(Pages(), 2);
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace

}  // namespace telva_doc_page_commands_tests
