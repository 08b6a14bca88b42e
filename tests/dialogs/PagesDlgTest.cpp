// The Pages panel on real documents: what its two thumbnail lists draw, how clicks, Shift and
// Ctrl select pages, what a double-click shows and what a Ctrl+click on a master applies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include "commands/TelvaView.h"
#include "dialogs/PagesDlg.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "tests/model/ViewTestSupport.h"

namespace pages_dlg_tests {

namespace {

// The tests call Open to build a document and a live panel over it, then send mouse and scroll
// messages to the panel's two lists. Results are read from three places: the lists' selection and
// current entry, pixels of the painted lists, and the document. Page numbers in code count from 0,
// so page 4 is index 3, and an entry is a row that can hold one page or a spread of two. Applying
// a master needs Flush afterwards, because the panel reloads through queued events.
class PagesPanel : public ::testing::Test {
protected:
    void TearDown() override
    {
        // A test that never called Open has no panel. One whose Create failed has an object
        // without a window, hence the separate IsWindow check before DestroyWindow. The panel goes
        // here, before the fixture's members, because its parent is window.main.
        if (panel == nullptr)
            return;
        if (panel->IsWindow())
            panel->DestroyWindow();
        delete panel;
    }

    void Open(BOOL facing, int pages)
    {
        window.Resize(600, 400);
        // The facing flag is set before the new document is made, so the pages added below already
        // belong to a document of that kind.
        doc.m_bFacingPages = facing;
        doc.OnNewDocument();
        // Counting starts at 1 because a new document already has one page.
        for (int i = 1; i < pages; ++i)
            doc.OnPageAdd();
        doc.SetCurrentPage(0);
        panel = new CPagesDlg(window.main);
        panel->m_pDoc = &doc;
        // The panel reaches its view through these two hooks. The first hands out the test
        // window's view, and the second swallows requests to move the focus.
        panel->m_activeView = [this] { return window.view; };
        panel->m_focusView = [](CObjectView*) {};
        ASSERT_TRUE(panel->Create());
        panel->ShowWindow(SW_SHOW);
    }

    static QImage Grab(CWnd& list)
    {
        // Pending painting is carried out before the grab. The RGB32 format makes every pixel
        // opaque, so it can be compared directly with a qRgb value.
        list.UpdateWindow();
        return list.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // A point inside a thumbnail, clear of its initial and its folded corner.
    static CPoint Inside(const CRect& thumb) { return CPoint(thumb.left + 2, thumb.bottom - 3); }
    // ItemRect moves with the scroll position, so thumbnails have to be asked for again after each
    // scroll or reload.
    CPageListWnd::Thumbs ThumbsOf(CPageListWnd& list, int entry)
    {
        return list.ThumbnailsOf(entry, list.ItemRect(entry));
    }
    // Shift and Ctrl travel in the message's key flags, and no real key is held down.
    static void Click(CPageListWnd& list, CPoint point, UINT keys = 0)
    {
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(point.x, point.y));
    }
    static void DoubleClick(CPageListWnd& list, CPoint point)
    {
        // A real double-click starts with an ordinary button-down, so the page is already selected
        // when the second message arrives.
        Click(list, point);
        list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    // Several rounds are run because handling one queued event can post another.
    static void Flush()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    std::vector<int> Selected(const CPageListWnd& list)
    {
        std::vector<int> pages;
        for (int i = 0; i < list.m_nPageCount; ++i)
            if (list.IsPageSelected(i))
                pages.push_back(i);
        return pages;
    }
    std::vector<std::string> MasterNames()
    {
        std::vector<std::string> names;
        for (int i = 0; i < doc.m_pages.GetSize(); ++i)
            names.push_back(static_cast<CPage*>(doc.m_pages[i])->m_strMasterName.GetString());
        return names;
    }

    // The order matters: members are initialised as declared, and doc is bound to an object that
    // window owns.
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CPagesDlg* panel = nullptr;
};

const QRgb kWhite = qRgb(255, 255, 255);

QRgb Selection()
{
    // COLORREF keeps red in its lowest byte and QRgb keeps it in the third, so the colour is
    // rebuilt from its parts.
    const COLORREF c = ::GetSysColor(COLOR_ACTIVECAPTION);
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

TEST_F(PagesPanel, FacingPagesShowTheFirstPageAloneThenSpreadsAndTheCurrentPageSelected)
{
    Open(TRUE, 4);
    CPageListWnd& pages = panel->m_pageList;
    ASSERT_EQ(pages.m_nEntries, 3);   // 1, 2-3 and 4
    EXPECT_EQ(pages.m_entries[1].kind, 2);
    EXPECT_EQ(pages.m_entries[2].leftIndex, 3);
    EXPECT_EQ(pages.m_nCurrent, 0);
    EXPECT_EQ(Selected(pages), std::vector<int>{0});
    // Only one list at a time has a current entry. With a page shown, the master list has -1 and
    // nothing selected.
    EXPECT_EQ(panel->m_masterList.m_nCurrent, -1);
    EXPECT_TRUE(Selected(panel->m_masterList).empty());

    // Pages lie on either side of a spine in the middle of the width left of the scroll bar. A
    // right page starts on it and a left page ends on it, even when the other half is missing.
    const int centre = (pages.m_nItemWidth - pages.m_nScrollBarWidth) / 2;
    const CPageListWnd::Thumbs first = ThumbsOf(pages, 0);
    const CPageListWnd::Thumbs last = ThumbsOf(pages, 2);
    EXPECT_EQ(first.right.left, centre);   // a right page
    EXPECT_EQ(last.left.right, centre);    // the last, left page

    const QImage picture = Grab(pages);
    const CPoint selected = Inside(first.right);
    EXPECT_EQ(picture.pixel(selected.x, selected.y), Selection());
    const CPageListWnd::Thumbs spread = ThumbsOf(pages, 1);
    for (const CRect& half : {spread.left, spread.right}) {
        const CPoint p = Inside(half);
        EXPECT_EQ(picture.pixel(p.x, p.y), kWhite);
    }
    const CPoint lastPage = Inside(last.left);
    EXPECT_EQ(picture.pixel(lastPage.x, lastPage.y), kWhite);
    // Beside the thumbnails lies the panel's face.
    EXPECT_NE(picture.pixel(2 + 4, pages.m_nItemHeight / 2), kWhite);

    // The master list draws the document's two-page master beside its name.
    const QImage masters = Grab(panel->m_masterList);
    // Entry 0 is "[None]", so the document's own master is entry 1.
    const CPageListWnd::Thumbs master = ThumbsOf(panel->m_masterList, 1);
    const CPoint m = Inside(master.left);
    EXPECT_EQ(masters.pixel(m.x, m.y), kWhite);
}

TEST_F(PagesPanel, ShiftClickSelectsTheRangeAndCtrlClickDeselects)
{
    Open(TRUE, 7);   // 1, 2-3, 4-5, 6-7
    CPageListWnd& pages = panel->m_pageList;
    Click(pages, Inside(ThumbsOf(pages, 1).left));        // page 2
    EXPECT_EQ(Selected(pages), std::vector<int>{1});
    // The range runs from the page clicked before, index 1, to page 6, index 5, and takes in whole
    // spreads and halves alike.
    Click(pages, Inside(ThumbsOf(pages, 3).left), MK_SHIFT);   // page 6
    EXPECT_EQ(Selected(pages), (std::vector<int>{1, 2, 3, 4, 5}));
    Click(pages, Inside(ThumbsOf(pages, 2).right), MK_CONTROL);   // page 5 off again
    EXPECT_EQ(Selected(pages), (std::vector<int>{1, 2, 3, 5}));
    // The text counts from 1 and joins neighbours: indexes 1, 2, 3 and 5 become "2-4, 6".
    EXPECT_EQ(panel->GetSelectedPagesText(), CString("2-4, 6"));

    // A click beside every thumbnail still makes the entry current and drops the selection.
    Click(pages, CPoint(2 + 4, ThumbsOf(pages, 0).right.top + 2));
    EXPECT_EQ(pages.m_nCurrent, 0);
    EXPECT_TRUE(Selected(pages).empty());
}

TEST_F(PagesPanel, DoubleClickShowsThePageOrMasterAndEmptiesTheOtherList)
{
    Open(TRUE, 4);
    CPageListWnd& pages = panel->m_pageList;
    CPageListWnd& masters = panel->m_masterList;
    DoubleClick(pages, Inside(ThumbsOf(pages, 2).left));   // page 4
    EXPECT_FALSE(doc.m_bMasterMode);
    EXPECT_EQ(doc.ValidateCurrentPage(), 3);

    DoubleClick(masters, Inside(ThumbsOf(masters, 1).right));
    EXPECT_TRUE(doc.m_bMasterMode);
    // The same call now counts among the masters, because m_bMasterMode is set. Index 1 here is
    // the second master, not page 2.
    EXPECT_EQ(doc.ValidateCurrentPage(), 1);
    EXPECT_EQ(pages.m_nCurrent, -1);
    EXPECT_TRUE(Selected(pages).empty());
    EXPECT_EQ(Selected(masters), std::vector<int>{1});

    // Back to a page: now the master list is the one emptied.
    DoubleClick(pages, Inside(ThumbsOf(pages, 0).right));
    EXPECT_FALSE(doc.m_bMasterMode);
    EXPECT_EQ(doc.ValidateCurrentPage(), 0);
    EXPECT_TRUE(Selected(masters).empty());
    EXPECT_EQ(masters.m_nCurrent, -1);
}

TEST_F(PagesPanel, CtrlClickOnAMasterAppliesItToTheSelectedPages)
{
    Open(TRUE, 5);
    CPageListWnd& pages = panel->m_pageList;
    CPageListWnd& masters = panel->m_masterList;
    Click(pages, Inside(ThumbsOf(pages, 0).right));
    // Ctrl adds a page that isn't selected yet, just as it took one away in the range test. The
    // selection is now indexes 0 and 2, the two that change below.
    Click(pages, Inside(ThumbsOf(pages, 1).right), MK_CONTROL);   // pages 1 and 3

    Click(masters, Inside(ThumbsOf(masters, 0).right), MK_CONTROL);   // "[None]"
    Flush();
    EXPECT_EQ(MasterNames(), (std::vector<std::string>{"[None]", "A-Master", "[None]", "A-Master", "A-Master"}));

    // The panel reloaded: select page 1 again and give it the master back.
    Click(pages, Inside(ThumbsOf(pages, 0).right));
    Click(masters, Inside(ThumbsOf(masters, 1).right), MK_CONTROL);
    Flush();
    EXPECT_EQ(MasterNames(), (std::vector<std::string>{"A-Master", "A-Master", "[None]", "A-Master", "A-Master"}));

    // A Ctrl+click beside the master's thumbnail selects no master and changes nothing.
    const INT_PTR records = doc.GetUndoStack().GetUndoCount();
    // Page 3 is chosen because it has "[None]": if A-Master were applied by mistake, the name at
    // index 2 would change.
    Click(pages, Inside(ThumbsOf(pages, 1).right));
    Click(masters, CPoint(2 + 4, ThumbsOf(masters, 1).right.bottom - 2), MK_CONTROL);
    Flush();
    EXPECT_TRUE(Selected(masters).empty());
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), records);
    EXPECT_EQ(MasterNames()[2], "[None]");
}

TEST_F(PagesPanel, RefreshingForNewPagesReloadsAndGoToSelectsThePage)
{
    Open(FALSE, 2);
    EXPECT_EQ(panel->m_pageList.m_nEntries, 2);
    doc.OnPageAdd();
    // Adding a page in the document doesn't fill the list. SetDocument with the same document
    // reloads it and leaves nothing selected until SelectPage is called.
    panel->SetDocument(&doc);   // as the program's page commands do
    EXPECT_EQ(panel->m_pageList.m_nEntries, 3);
    EXPECT_EQ(panel->m_pageList.m_nPageCount, 3);
    EXPECT_TRUE(Selected(panel->m_pageList).empty());
    panel->SelectPage(2);
    EXPECT_EQ(Selected(panel->m_pageList), std::vector<int>{2});
    EXPECT_EQ(panel->m_pageList.m_nCurrent, 2);
    // With fewer entries than rows the scroll range still covers the rows.
    SCROLLINFO info{};
    // GetScrollInfo requires the structure's size to be filled in beforehand.
    info.cbSize = sizeof info;
    panel->m_pageList.GetScrollInfo(SB_VERT, &info, SIF_RANGE);
    EXPECT_EQ(info.nMax, 3);
}

TEST_F(PagesPanel, ScrollingMovesByEntriesWithinTheRangeAndSelectingScrollsThePageIntoView)
{
    Open(FALSE, 7);
    CPageListWnd& pages = panel->m_pageList;
    auto position = [&pages] {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        pages.GetScrollInfo(SB_VERT, &info, SIF_POS);
        return info.nPos;
    };
    pages.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(position(), 1);
    // The scroll position counts entries, not pixels, so at position 1 entry 1 sits at the top of
    // the list.
    EXPECT_EQ(pages.ItemRect(1).top, 0);
    pages.SendMessage(WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(position(), 0);
    // A click below the last row in view takes the entry of that row from the scroll position.
    pages.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    // At position 1, entry 4 is drawn in row 3. The list must add the position to the row under
    // the mouse, 3 + 1 = 4, or it would select page 4 instead of page 5.
    Click(pages, Inside(ThumbsOf(pages, 4).right));
    EXPECT_EQ(pages.m_nCurrent, 4);
    EXPECT_EQ(Selected(pages), std::vector<int>{4});

    panel->SelectPage(0);
    EXPECT_EQ(position(), 0);
    panel->SelectPage(6);
    // Scrolled so that entry 6 is in view.
    EXPECT_GE(6, position());
    // In view means from the position up to, but not including, position + m_nRows.
    EXPECT_LT(6, position() + pages.m_nRows);
}

TEST_F(PagesPanel, EscapeOnlyHidesThePanelAndAnUnknownNotificationChangesNothing)
{
    Open(FALSE, 2);
    // The code 9 is one the panel doesn't know. It still answers 1 and leaves the selection alone.
    EXPECT_EQ(panel->SendMessage(CPageListWnd::kNotifyMessage, 9, 0), 1);
    EXPECT_EQ(Selected(panel->m_pageList), std::vector<int>{0});
    panel->SendMessage(WM_COMMAND, IDCANCEL, 0);
    // The window and its loaded lists survive, so the panel can be shown again without being
    // rebuilt.
    EXPECT_TRUE(panel->IsWindow());
    EXPECT_FALSE(panel->IsWindowVisible());
    EXPECT_EQ(panel->m_pageList.m_nEntries, 2);
}

}  // namespace

}  // namespace pages_dlg_tests
