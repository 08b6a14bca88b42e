// The colour drop-downs in real windows over a document in a view: where they open, what a
// grid click, No Fill, No Line, the Full Palette and the user colours give the opener and the
// selection, and what Cancel leaves.
#include <gtest/gtest.h>

#include <functional>

#include <QCoreApplication>

#include "commands/TelvaView.h"
#include "dialogs/ColorDropDlg.h"
#include "dialogs/DropDownPlacement.h"
#include "dialogs/FillColorPopup.h"
#include "dialogs/FullPaletteDlg.h"
#include "dialogs/OutlineColorPopup.h"
#include "dialogs/UserColorSelectDlg.h"
#include "model/TelvaDoc.h"
#include "model/UndoAction.h"
#include "platform/ui/ControlBarStyles.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/ModalLoop.h"
#include "shapes/DrawRectCurve.h"
#include "tests/dialogs/ColorTestSupport.h"
#include "tests/dialogs/ModalAnswers.h"
#include "tests/model/ViewTestSupport.h"

namespace color_drop_downs_tests {

namespace {

using namespace ColorMessages;

// Answers each modal window the test opens by its kind, outermost first.
class DropDowns : public ::testing::Test, public ModalAnswers {
protected:
    // Leaves one selected rectangle in a new document, so a colour that reaches the view shows up
    // in rect and as an undo record.
    void SetUp() override
    {
        window.Resize(400, 300);
        window.doc->OnNewDocument();
        rect = new CDrawRectCurve(CRect(1000, 1000, 3000, 2000));
        window.doc->Add(rect);
        window.view->Select(rect, TRUE);
        // The hook runs for each modal window as it opens, nested ones included, and passes it to
        // Give. It captures the fixture, so TearDown must clear it before the fixture goes.
        ModalLoop::SetTestHook([this](CWnd* wnd) {
            ++opened;
            Give(wnd);
        });
    }
    void TearDown() override { ModalLoop::SetTestHook({}); }

    // Takes the cell's rectangle from the grid itself, so tests can name cells by number without
    // knowing the popup's layout.
    static void ClickCell(CPaletteGridWnd& grid, int cell)
    {
        const CRect r = grid.GetCellRect(cell);
        Click(grid, r.CenterPoint());
    }
    // The undo count is how these tests tell whether a choice changed the document, and how many
    // times.
    INT_PTR Records() const { return window.doc->GetUndoStack().GetUndoCount(); }
    // Needs at least one record, as the index is the count less one; the caller asserts the count
    // first.
    WORD LastRecord() const
    {
        return window.doc->GetUndoStack().GetUndo(Records() - 1)->m_nAction;
    }

    ViewWindow window;
    CDrawRectCurve* rect = nullptr;
    int opened = 0;
};

TEST(DropDownPlacement, OpensBelowOrAtTheButtonBesideTheDockedEdgeAndStaysInTheWorkArea)
{
    const CRect work(0, 0, 1000, 800);
    const CSize size(100, 200);
    const CRect button(300, 100, 320, 120);
    // Below the button the window spans 120 to 320, which fits in 800, so it opens at the button's
    // left and bottom.
    EXPECT_EQ(CDropDownPlacement::BelowButton(button, size, work), CPoint(300, 120));
    const CRect low(300, 700, 320, 720);
    // Below this button it would end at 720 + 200 = 920, past 800, so it opens at the button's
    // top, 700. That still ends at 900; ClampInto, tested next, is what moves it up to 800 - 200 =
    // 600.
    EXPECT_EQ(CDropDownPlacement::BelowButton(low, size, work), CPoint(300, 700));
    EXPECT_EQ(CDropDownPlacement::ClampInto(CPoint(300, 700), size, work), CPoint(300, 600));
    // Both axes are corrected: 950 + 100 passes 1000, so x becomes 900, and the negative y becomes
    // 0.
    EXPECT_EQ(CDropDownPlacement::ClampInto(CPoint(950, -5), size, work), CPoint(900, 0));
    // With the last argument FALSE the bottom edge is left alone: y stays 700 although the window
    // ends at 900, while x is still raised from -4 to 0.
    EXPECT_EQ(CDropDownPlacement::ClampInto(CPoint(-4, 700), size, work, FALSE), CPoint(0, 700));
    struct Case {
        DWORD style;
        CPoint place;
    };
    // The window opens on the side facing away from the docked edge. For a right-hand bar x is 300
    // - 100 = 200, and for a bottom bar y is 100 - 200 = -100, which is not pulled back into the
    // work area. Style 0, a floating bar, gives the button's lower right corner.
    const Case cases[] = {
        {CBRS_BORDER_LEFT, CPoint(320, 100)},   {CBRS_BORDER_TOP, CPoint(300, 120)},
        {CBRS_BORDER_RIGHT, CPoint(200, 100)},  {CBRS_BORDER_BOTTOM, CPoint(300, -100)},
        {0, CPoint(320, 120)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDropDownPlacement::BesideBarButton(button, size, work, c.style), c.place) << c.style;
    // A floating bar near the bottom-right corner opens left of and above the button.
    EXPECT_EQ(CDropDownPlacement::BesideBarButton(CRect(950, 700, 970, 720), size, work, 0), CPoint(850, 500));
}

TEST_F(DropDowns, TheColorDropDownOpensAtAButtonNearTheWorkAreasCornerInsideIt)
{
    // The work area is the real screen's, so the button is placed relative to its corner instead
    // of at fixed coordinates.
    const CRect work = CDropDownPlacement::GetWorkArea();
    CRect placed;
    // The rectangle is read in the answer because the window exists only while DoModal runs;
    // placed carries it out to the checks.
    Answer<CColorDropDlg>([&](CColorDropDlg& d) {
        d.GetWindowRect(placed);
        SavePicture(Grab(d), "color-drop-down");
        d.EndDialog(IDCANCEL);
    });
    CColorDropDlg dialog(work.right - 10, work.bottom - 10, work.right, work.bottom, RGB(255, 0, 0), TRUE, window.main);
    dialog.DoModal();
    // The window's frame, which the placement cannot know before the window is shown, may add
    // a few pixels.
    EXPECT_NEAR(placed.right, work.right, 4);
    EXPECT_NEAR(placed.bottom, work.bottom, 4);
    // The button is 10 pixels high, so a top more than 20 pixels above the work area's bottom
    // shows that the window moved up past the button and was not just cut short.
    EXPECT_LT(placed.top, work.bottom - 20);
}

TEST_F(DropDowns, TheColorDropDownGivesTheClickedColourAndCancelInTheFullPaletteIsCancel)
{
    Answer<CColorDropDlg>([](CColorDropDlg& d) {
        // Cell 24 is selected on opening because it holds the red passed to the constructor. The
        // click then goes to cell 5, white, so the returned colour cannot be the starting one.
        EXPECT_EQ(d.m_grid.m_nSelected, 24);   // red
        ClickCell(d.m_grid, 5);
    });
    CColorDropDlg first(10, 10, 30, 30, RGB(255, 0, 0), TRUE, window.main);
    ASSERT_EQ(first.DoModal(), IDOK);
    EXPECT_EQ(first.m_crColor, RGB(255, 255, 255));

    // The earlier answer, which clicks cell 5, must go, or it would still be there for the next
    // CColorDropDlg.
    answers.clear();
    Answer<CFullPaletteDlg>([](CFullPaletteDlg& d) {
        // A cell is clicked before the cancel to show that a colour tried in the palette does not
        // leak out: the drop-down ends with IDCANCEL and still holds red.
        ClickCell(d.m_grid, 216);
        d.EndDialog(IDCANCEL);
    });
    Answer<CColorDropDlg>([](CColorDropDlg& d) { d.SendMessage(WM_COMMAND, CColorDropDlg::kMoreColor, 0); });
    CColorDropDlg cancelled(10, 10, 30, 30, RGB(255, 0, 0), TRUE, window.main);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.m_crColor, RGB(255, 0, 0));

    // Swaps only the front answer, the Full Palette's, for one that ends with OK. The drop-down's
    // answer behind it is used again, since it is what opens the palette.
    answers.erase(answers.begin());
    // Written out by hand because it goes to the front of the list. It returns whether it took the
    // window, so a window of another kind, for which the cast gives null, is left to the other
    // answers.
    answers.insert(answers.begin(), [](CWnd* wnd) {
        auto* d = dynamic_cast<CFullPaletteDlg*>(wnd);
        if (d) {
            ClickCell(d->m_grid, 216);
            d->SendMessage(WM_COMMAND, IDOK, 0);
        }
        return d != nullptr;
    });
    CColorDropDlg chosen(10, 10, 30, 30, RGB(255, 0, 0), TRUE, window.main);
    EXPECT_EQ(chosen.DoModal(), IDOK);
    // Cell 216 is the first one after the 216 cube colours, numbered 0 to 215.
    EXPECT_EQ(chosen.m_crColor, RGB(0, 0, 128));
    // The drop-down's palette leaves the view alone.
    EXPECT_EQ(Records(), 0);
}

TEST_F(DropDowns, TheFillPopupFillsTheSelectionAtAClickAndWithNoFill)
{
    Answer<CFillColorPopup>([](CFillColorPopup& p) {
        SavePicture(Grab(p), "fill-popup");
        ClickCell(p.m_grid, 24);
    });
    CFillColorPopup popup(10, 10, 30, 30, FALSE, nullptr);
    // White differs from the red of cell 24, so the check after DoModal proves that the click set
    // the member.
    popup.m_crColor = RGB(255, 255, 255);
    EXPECT_EQ(popup.DoModal(), IDOK);
    EXPECT_EQ(popup.m_crColor, RGB(255, 0, 0));
    EXPECT_EQ(rect->m_fill.colour, RGB(255, 0, 0));
    EXPECT_EQ(Records(), 1);

    answers.clear();
    Answer<CFillColorPopup>([](CFillColorPopup& p) { p.SendMessage(WM_COMMAND, CFillColorPopup::kNoFill, 0); });
    // The second popup works on the same rectangle, so the count goes from 1 to 2: No Fill is an
    // undoable change of its own.
    CFillColorPopup none(10, 10, 30, 30, TRUE, nullptr);
    EXPECT_EQ(none.DoModal(), IDOK);
    EXPECT_EQ(rect->m_fill.kind, FillRecord::kNone);
    EXPECT_EQ(Records(), 2);
}

TEST_F(DropDowns, FullPalettePicksFromTheFillPopupFillAtOnceAndCancelKeepsThePopupWithTheLastColour)
{
    bool stayedOpen = false;
    COLORREF kept = 0;
    Answer<CFullPaletteDlg>([](CFullPaletteDlg& d) {
        // The popup opens the palette in the mode that colours the selection itself, which is why
        // the rectangle changes although the palette is later cancelled.
        EXPECT_TRUE(d.m_bNotifyView);
        ClickCell(d.m_grid, 216);
        // Flushing after each click lets the first colour arrive before the second is picked. The
        // test ends with two records, one for each pick.
        Flush();
        ClickCell(d.m_grid, 217);
        Flush();
        d.EndDialog(IDCANCEL);
    });
    Answer<CFillColorPopup>([&](CFillColorPopup& p) {
        // This call returns only after the nested palette has closed, so the next two lines see
        // the popup as the palette's cancel left it.
        p.SendMessage(WM_COMMAND, CFillColorPopup::kMoreColor, 0);
        stayedOpen = p.IsWindow() != FALSE;
        kept = p.m_crColor;
        p.EndDialog(IDCANCEL);
    });
    CFillColorPopup popup(10, 10, 30, 30, TRUE, nullptr);
    popup.m_crColor = RGB(255, 255, 255);
    popup.DoModal();
    EXPECT_TRUE(stayedOpen);
    // Both the popup and the rectangle hold cell 217, the last pick, and not the white from the
    // start or the earlier cell 216.
    EXPECT_EQ(kept, RGB(0, 128, 0));
    EXPECT_EQ(rect->m_fill.colour, RGB(0, 128, 0));
    EXPECT_EQ(Records(), 2);
}

// Three popups run in turn on one rectangle, so the record counts below add up from one to the
// next.
TEST_F(DropDowns, TheOutlinePopupColoursTheOutlineAndSendsTheFullPalettesColourOnceMoreOnOK)
{
    Answer<COutlineColorPopup>([](COutlineColorPopup& p) {
        SavePicture(Grab(p), "outline-popup");
        ClickCell(p.m_grid, 8);
    });
    COutlineColorPopup popup(10, 10, 30, 30, TRUE, nullptr);
    EXPECT_EQ(popup.DoModal(), IDOK);
    EXPECT_EQ(rect->m_outline.colour, RGB(0, 0, 255));
    ASSERT_EQ(Records(), 1);
    EXPECT_EQ(LastRecord(), 12);

    answers.clear();
    Answer<CFullPaletteDlg>([](CFullPaletteDlg& d) {
        // The outline popup opens the same palette class as the fill popup; this flag makes its
        // picks go to the outline.
        EXPECT_FALSE(d.m_bFillTarget);
        ClickCell(d.m_grid, 218);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    Answer<COutlineColorPopup>([](COutlineColorPopup& p) { p.SendMessage(WM_COMMAND, COutlineColorPopup::kMoreColor, 0); });
    COutlineColorPopup more(10, 10, 30, 30, TRUE, nullptr);
    EXPECT_EQ(more.DoModal(), IDOK);
    // The palette's colour may still be queued when DoModal returns, so it is let through before
    // the rectangle and the count are read.
    Flush();
    EXPECT_EQ(rect->m_outline.colour, RGB(0, 128, 128));
    // One record from the first popup, one from the click on cell 218 and one from OK, which sends
    // the same colour again.
    EXPECT_EQ(Records(), 3);

    answers.clear();
    Answer<COutlineColorPopup>([](COutlineColorPopup& p) { p.SendMessage(WM_COMMAND, COutlineColorPopup::kNoLine, 0); });
    COutlineColorPopup none(10, 10, 30, 30, TRUE, nullptr);
    EXPECT_EQ(none.DoModal(), IDOK);
    // No Line is stored as a dash kind, so the test looks there and not at the outline's colour.
    EXPECT_EQ(rect->m_outline.GetDashKind(), OutlineRecord::kDashNone);
}

TEST_F(DropDowns, UserColorsFromTheColorDropDownCloseAtTheFirstPick)
{
    Answer<CUserColorSelectDlg>([](CUserColorSelectDlg& d) {
        SavePicture(Grab(d), "user-color-select");
        ASSERT_EQ(d.m_list.GetCount(), 2);   // a new document's white and black
        // Setting the selection from code raises no notification, so the next line sends the
        // LBN_SELCHANGE that a user's click would cause.
        d.m_list.SetCurSel(1);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CUserColorSelectDlg::kList, LBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(d.m_list.GetSafeHwnd()));
    });
    Answer<CColorDropDlg>([](CColorDropDlg& d) { d.SendMessage(WM_COMMAND, CColorDropDlg::kUserColor, 0); });
    CColorDropDlg dialog(10, 10, 30, 30, RGB(255, 255, 255), TRUE, window.main);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Entry 1 is black and the dialog was opened with white, so the colour came from the list. No
    // OK was sent to either dialog: the selection alone closed both.
    EXPECT_EQ(dialog.m_crColor, RGB(0, 0, 0));
    EXPECT_EQ(Records(), 0);
}

}  // namespace

}  // namespace color_drop_downs_tests
