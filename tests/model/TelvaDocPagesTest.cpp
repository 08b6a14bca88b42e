/*
 * Fills the page and master arrays of a CTelvaDoc directly, without a view, and checks what the
 * document works out from them: which pages share a spread, which master belongs to a page, which
 * letter is free and where the frames lie. The answers depend on the facing flag, the master mode
 * with its shown spread, and the current index, so several tests change these between calls on one
 * document. Among facing pages index 0 is alone on the right and odd indexes are left pages; -1 or
 * null marks an empty half.
 */
#include <gtest/gtest.h>

#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "tests/model/ObjectListTestSupport.h"

namespace telva_doc_pages_tests {

namespace {

constexpr int kW = 12240;
constexpr int kH = 15840;

void AddPages(CTelvaDoc& doc, int count)
{
    for (int i = 0; i < count; ++i)
        doc.m_pages.Add(new CPage);
}

CPage* PageOf(CTelvaDoc& doc, int i)
{
    return static_cast<CPage*>(doc.m_pages[i]);
}

}  // namespace

TEST(DocumentSpreads, FacingPairsAndSpreadCounts)
{
    CTelvaDoc doc;
    doc.m_bFacingPages = TRUE;
    AddPages(doc, 4);
    // Four pages give the spreads (-1, 0), (1, 2) and (3, -1), so both pages of a pair report the
    // same two indexes. Index 4 is past the end and shows nothing.
    const int lefts[] = {-1, 1, 1, 3};
    const int rights[] = {0, 2, 2, -1};
    const int shown[] = {1, 2, 2, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(doc.GetLeftPageIndex(i), lefts[i]) << i;
        EXPECT_EQ(doc.GetRightPageIndex(i), rights[i]) << i;
        EXPECT_EQ(doc.GetShownPageCount(i), shown[i]) << i;
    }
    EXPECT_EQ(doc.GetShownPageCount(4), 0);

    const struct {
        int pages;
        int spreads;
    } counts[] = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}};
    // The count is n / 2 + 1 in whole numbers, so 4 and 5 pages both give 3. It depends on the
    // pages alone, as the facing flag is not set here.
    for (const auto& c : counts) {
        CTelvaDoc sized;
        AddPages(sized, c.pages);
        EXPECT_EQ(sized.GetSpreadCount(), c.spreads) << c.pages;
    }
}

TEST(DocumentSpreads, BookletSpreadsPairTheOutsidePages)
{
    CTelvaDoc doc;
    AddPages(doc, 8);
    // In a booklet of 8 the two indexes add up to 7. The lower page n lies on the right for even n
    // and on the left for odd n, hence (7, 0) and then (1, 6).
    const int expected[4][2] = {{7, 0}, {1, 6}, {5, 2}, {3, 4}};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(doc.GetSpreadLeftPage(n, TRUE), expected[n][0]) << n;
        EXPECT_EQ(doc.GetSpreadRightPage(n, TRUE), expected[n][1]) << n;
    }
    // Without the booklet flag the spreads follow reading order: spread 4 has 2 * 4 - 1 = 7 on the
    // left and no page 8 for the right.
    EXPECT_EQ(doc.GetSpreadLeftPage(0, FALSE), -1);
    EXPECT_EQ(doc.GetSpreadRightPage(0, FALSE), 0);
    EXPECT_EQ(doc.GetSpreadLeftPage(4, FALSE), 7);
    EXPECT_EQ(doc.GetSpreadRightPage(4, FALSE), -1);
}

TEST(DocumentSpreads, OddBookletsEndWithTheMiddlePageBesideABlank)
{
    CTelvaDoc doc;
    AddPages(doc, 5);
    // Three sheets: (4, 0), (1, 3), then page 2 alone on the right.
    const int expected[3][2] = {{4, 0}, {1, 3}, {-1, 2}};
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(doc.GetSpreadLeftPage(n, TRUE), expected[n][0]) << n;
        EXPECT_EQ(doc.GetSpreadRightPage(n, TRUE), expected[n][1]) << n;
    }
    CTelvaDoc three;
    AddPages(three, 3);
    // Spread 1 of three pages would pair index 1 with itself. It appears once, on the left because
    // 1 is odd; with five pages index 2 goes to the right.
    EXPECT_EQ(three.GetSpreadLeftPage(1, TRUE), 1);
    EXPECT_EQ(three.GetSpreadRightPage(1, TRUE), -1);
}

TEST(DocumentSpreads, CurrentIndexIsClampedIntoTheArrayOfTheMode)
{
    CTelvaDoc doc;
    EXPECT_EQ(doc.ValidateCurrentPage(), 0);
    EXPECT_EQ(doc.GetCurrentPage(), nullptr);
    AddPages(doc, 3);
    doc.SetCurrentPage(-5);
    EXPECT_EQ(doc.m_nCurrentPage, 0);
    doc.SetCurrentPage(100);
    EXPECT_EQ(doc.m_nCurrentPage, 2);
    AddMaster(doc, "A-Master", 1);
    // Index 2 is valid for the three pages but not for the one master, so the same index is
    // clamped anew, to 0.
    doc.m_bMasterMode = TRUE;
    EXPECT_EQ(doc.ValidateCurrentPage(), 0);
    EXPECT_EQ(doc.GetCurrentPage(), doc.m_masters[0]);
    int page = -1, master = -1;
    doc.GetCurrentPagePos(page, master);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(master, 1);
}

TEST(DocumentSpreads, FindMasterPicksTheHalfOfATwoPageMaster)
{
    CTelvaDoc doc;
    doc.m_bFacingPages = TRUE;
    CPage* single = AddMaster(doc, "B-Master", 1);
    CPage* left = AddMaster(doc, "A-Master", 2);
    CPage* right = AddMaster(doc, "A-Master", 2);
    // In a facing document the page index picks the half: even is a right page and takes the
    // second master of the name, while odd and -1 take the first. A single master serves a right
    // page too, and case counts in the name.
    EXPECT_EQ(doc.FindMaster("A-Master", 0), right);
    EXPECT_EQ(doc.FindMaster("A-Master", 2), right);
    EXPECT_EQ(doc.FindMaster("A-Master", 1), left);
    EXPECT_EQ(doc.FindMaster("A-Master", -1), left);
    EXPECT_EQ(doc.FindMaster("B-Master", 2), single);
    EXPECT_EQ(doc.FindMaster("a-master", 1), nullptr);
    EXPECT_EQ(doc.FindMaster("[None]", 1), nullptr);
    doc.m_bFacingPages = FALSE;
    EXPECT_EQ(doc.FindMaster("A-Master", 0), left);
}

TEST(DocumentSpreads, AKindTwoMasterWithoutPartnerIsNoMasterForARightPage)
{
    CTelvaDoc doc;
    doc.m_bFacingPages = TRUE;
    CPage* lone = AddMaster(doc, "C-Master", 2);
    // The right half is missing, and the left one is not handed out in its place; page 3 is a left
    // page and gets it.
    EXPECT_EQ(doc.FindMaster("C-Master", 2), nullptr);
    EXPECT_EQ(doc.FindMaster("C-Master", 3), lone);
}

TEST(DocumentSpreads, NewMasterLetters)
{
    CTelvaDoc doc;
    EXPECT_EQ(doc.GetNewMasterLetter(), "A");
    AddMaster(doc, "A-Master", 1);
    AddMaster(doc, "B-Master", 1);
    AddMaster(doc, "", 1);
    EXPECT_EQ(doc.GetNewMasterLetter(), "C");
    for (char c = 'C'; c <= 'X'; ++c)
        AddMaster(doc, CString(c), 1);
    EXPECT_EQ(doc.GetNewMasterLetter(), "AA");
}

TEST(DocumentSpreads, IndexesOfPagesAndMasters)
{
    CTelvaDoc doc;
    AddPages(doc, 2);
    CPage* master = AddMaster(doc, "A-Master", 1);
    CPage stray;
    EXPECT_EQ(doc.GetPageIndex(PageOf(doc, 1)), 1);
    // A page that is not in the array yields 0, the same as the first page, while GetMasterIndex
    // yields -1. Only the latter tells that nothing was found.
    EXPECT_EQ(doc.GetPageIndex(master), 0);
    EXPECT_EQ(doc.GetPageIndex(&stray), 0);
    EXPECT_EQ(doc.GetMasterIndex(&stray), -1);
    EXPECT_EQ(doc.GetMasterIndex(master), 0);
}

TEST(DocumentSpreads, SpreadOfPagesAndMasters)
{
    CTelvaDoc doc;
    AddPages(doc, 4);
    MasterSpread spread;
    doc.GetSpreadOf(PageOf(doc, 0), spread);
    EXPECT_EQ(spread.valid, 1);
    EXPECT_EQ(spread.twoPage, 0);
    EXPECT_EQ(spread.left, nullptr);
    EXPECT_EQ(spread.right, PageOf(doc, 0));
    doc.GetSpreadOf(PageOf(doc, 2), spread);
    EXPECT_EQ(spread.twoPage, 1);
    EXPECT_EQ(spread.left, PageOf(doc, 1));
    EXPECT_EQ(spread.right, PageOf(doc, 2));
    doc.GetSpreadOf(PageOf(doc, 3), spread);
    EXPECT_EQ(spread.twoPage, 0);
    EXPECT_EQ(spread.left, PageOf(doc, 3));
    EXPECT_EQ(spread.right, nullptr);

    CPage* single = AddMaster(doc, "B-Master", 1);
    CPage* first = AddMaster(doc, "A-Master", 2);
    CPage* second = AddMaster(doc, "A-Master", 2);
    doc.GetSpreadOf(second, spread);
    EXPECT_EQ(spread.twoPage, 1);
    EXPECT_EQ(spread.left, first);
    EXPECT_EQ(spread.right, second);
    doc.GetSpreadOf(single, spread);
    EXPECT_EQ(spread.twoPage, 0);
    EXPECT_EQ(spread.left, nullptr);
    EXPECT_EQ(spread.right, single);
}

TEST(DocumentSpreads, PageFramesAndSpreadRectangles)
{
    const CRect leftFrame(0, 0, kW, kH), rightFrame(kW, 0, 2 * kW, kH), both(0, 0, 2 * kW, kH);
    CTelvaDoc doc;
    AddPages(doc, 4);
    EXPECT_EQ(doc.GetPageFrameAt(2), leftFrame);
    EXPECT_EQ(doc.GetSpreadRect(2), leftFrame);
    EXPECT_EQ(doc.GetSpreadSize(), CSize(kW, kH));
    doc.m_bFacingPages = TRUE;
    EXPECT_EQ(doc.GetSpreadSize(), CSize(2 * kW, kH));
    const struct {
        int index;
        CRect frame;
        CRect spread;
    } cases[] = {{0, rightFrame, rightFrame}, {1, leftFrame, both}, {2, rightFrame, both}, {3, leftFrame, leftFrame}};
    for (const auto& c : cases) {
        EXPECT_EQ(doc.GetPageFrameAt(c.index), c.frame) << c.index;
        EXPECT_EQ(doc.GetSpreadRect(c.index), c.spread) << c.index;
    }

    CPage* first = AddMaster(doc, "A-Master", 2);
    CPage* second = AddMaster(doc, "A-Master", 2);
    doc.m_bMasterMode = TRUE;
    doc.m_masterSpread = MasterSpread{1, 1, first, second};
    // In master mode the shown pair decides: index 0 gives both halves, where a page of that index
    // gave only the right one.
    EXPECT_EQ(doc.GetSpreadRect(0), both);
    doc.m_nCurrentPage = 0;
    EXPECT_EQ(doc.GetCurrentPageRect(), leftFrame);
    doc.m_nCurrentPage = 1;
    EXPECT_EQ(doc.GetCurrentPageRect(), rightFrame);
    EXPECT_EQ(doc.GetMasterSideFrame(first), leftFrame);
    EXPECT_EQ(doc.GetMasterSideFrame(second), rightFrame);
}

TEST(DocumentSpreads, ShownRectangleOnThePasteboardIsCentred)
{
    CTelvaDoc doc;
    // Either shape is centred on x = 28800: 22680 + 12240 / 2 and 16560 + 12240. Vertically 20880
    // + 15840 / 2 gives 28800 too.
    EXPECT_EQ(doc.GetShownRectOnPasteboard(), CRect(22680, 20880, 22680 + kW, 20880 + kH));
    doc.m_bFacingPages = TRUE;
    EXPECT_EQ(doc.GetShownRectOnPasteboard(), CRect(16560, 20880, 16560 + 2 * kW, 20880 + kH));
}

TEST(DocumentSpreads, VisibleObjectsOfAFacingSpreadAndATwoPageMaster)
{
    CTelvaDoc doc;
    doc.m_bFacingPages = TRUE;
    AddPages(doc, 3);
    CTelvaObj* objects[3];
    for (int i = 0; i < 3; ++i) {
        objects[i] = new CTelvaObj(CRect(0, 0, 10, 10));
        PageOf(doc, i)->Add(objects[i]);
    }
    CObList shown;
    doc.m_nCurrentPage = 2;
    doc.GetVisibleObjects(shown);
    ASSERT_EQ(shown.GetCount(), 2);
    // The left page's objects come before those of the right page.
    EXPECT_EQ(shown.GetHead(), objects[1]);
    EXPECT_EQ(shown.GetTail(), objects[2]);
    shown.RemoveAll();
    doc.m_nCurrentPage = 0;
    doc.GetVisibleObjects(shown);
    ASSERT_EQ(shown.GetCount(), 1);
    EXPECT_EQ(shown.GetHead(), objects[0]);

    AddMaster(doc, "B-Master", 1);
    CPage* first = AddMaster(doc, "A-Master", 2);
    CPage* second = AddMaster(doc, "A-Master", 2);
    CTelvaObj* onSecond = new CTelvaObj(CRect(0, 0, 1, 1));
    second->Add(onSecond);
    doc.m_bMasterMode = TRUE;
    doc.m_nCurrentPage = 9;   // clamped to the last master
    // Both halves start as null; GetVisibleObjects has to find them from the last master, index 2,
    // and its partner.
    doc.m_masterSpread = MasterSpread{1, 1, nullptr, nullptr};
    shown.RemoveAll();
    doc.GetVisibleObjects(shown);
    EXPECT_EQ(doc.m_masterSpread.left, first);
    EXPECT_EQ(doc.m_masterSpread.right, second);
    ASSERT_EQ(shown.GetCount(), 1);
    EXPECT_EQ(shown.GetHead(), onSecond);
}

TEST(DocumentSpreads, AllPageRectanglesMoveOnlyForANewSize)
{
    CTelvaDoc doc;
    AddPages(doc, 2);
    doc.SetAllPageRects(kW, kH);
    EXPECT_EQ(PageOf(doc, 1)->GetRect(), CRect(22680, 20880, 34920, 36720));
    doc.SetAllPageRects(1000, 2000);
    // For another size the top left corner goes to (28800, 28800), and the document's own page
    // size stays unchanged.
    EXPECT_EQ(PageOf(doc, 0)->GetRect(), CRect(28800, 28800, 29800, 30800));
    EXPECT_EQ(PageOf(doc, 1)->GetRect(), CRect(28800, 28800, 29800, 30800));
    EXPECT_EQ(doc.GetPageSize(), CSize(kW, kH));
}

}  // namespace telva_doc_pages_tests
