// The picker drop-downs run modally as their openers run them: where they drop, what a click in
// their grid returns, what Escape leaves, and where the grid sits in each template.
#include <gtest/gtest.h>

#include <functional>

#include "dialogs/BeginArrowPopupDlg.h"
#include "dialogs/DashPopupDlg.h"
#include "dialogs/EndArrowPopupDlg.h"
#include "dialogs/HatchPopupDlg.h"
#include "dialogs/LineStylePopupDlg.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"

namespace picker_popup_tests {

namespace {

class PickerPopup : public ::testing::Test {
protected:
    void TearDown() override { ModalLoop::SetTestHook({}); }

    // Runs the popup with the hook acting on it while it is up.
    static INT_PTR Run(CGridPopupDlg& popup, const std::function<void(CGridPopupDlg&)>& act)
    {
        ModalLoop::SetTestHook([&popup, &act](CWnd*) { act(popup); });
        return popup.DoModal();
    }
    static void ClickCell(CGridPickerWnd& grid, int cell)
    {
        const CRect r = grid.CellRect(cell);
        const CPoint p = r.CenterPoint();
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    }
    static void Cancel(CGridPopupDlg& popup) { popup.SendMessage(WM_COMMAND, IDCANCEL, 0); }
};

TEST(PickerPopupPlacement, DropsBelowTheButtonOrCoversItAndStaysInTheWorkAreaSideways)
{
    const CRect area(0, 0, 1000, 700);
    struct Case {
        CRect button;
        CPoint at;
    };
    const Case cases[] = {
        {CRect(100, 100, 130, 120), CPoint(100, 120)},   // fits below
        {CRect(100, 560, 130, 580), CPoint(100, 560)},   // too low: over the button, past the bottom
        {CRect(950, 100, 980, 120), CPoint(900, 120)},   // too far right: right edges meet
        {CRect(-40, 100, -10, 120), CPoint(0, 120)},     // left of the work area
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGridPopupDlg::PlacePopup(c.button, 100, 150, area), c.at) << c.button.left << "," << c.button.top;
}

TEST_F(PickerPopup, AClickInTheGridPicksTheCellEscapeKeepsTheValue)
{
    CHatchPopupDlg hatch(10, 10, 40, 30, 2, nullptr);
    EXPECT_EQ(Run(hatch, [](CGridPopupDlg& p) { ClickCell(static_cast<CHatchPopupDlg&>(p).m_grid, 4); }), IDOK);
    EXPECT_EQ(hatch.m_nSelection, 4);

    CDashPopupDlg dash(10, 10, 40, 30, 3, nullptr);
    EXPECT_EQ(Run(dash, [](CGridPopupDlg& p) { Cancel(p); }), IDCANCEL);
    EXPECT_EQ(dash.m_nSelection, 3);

    CEndArrowPopupDlg end(10, 10, 40, 30, 1, nullptr);
    EXPECT_EQ(Run(end, [](CGridPopupDlg& p) { ClickCell(static_cast<CEndArrowPopupDlg&>(p).m_grid, 5); }), IDOK);
    EXPECT_EQ(end.m_nSelection, 5);

    // Keys move the selection but leave the popup open until it is clicked or cancelled.
    CBeginArrowPopupDlg begin(10, 10, 40, 30, 0, nullptr);
    EXPECT_EQ(Run(begin,
                  [](CGridPopupDlg& p) {
                      auto& grid = static_cast<CBeginArrowPopupDlg&>(p).m_grid;
                      grid.SendMessage(WM_KEYDOWN, 0x27 /* VK_RIGHT */, 0);
                      EXPECT_TRUE(p.IsWindowVisible());
                      Cancel(p);
                  }),
              IDCANCEL);
    EXPECT_EQ(begin.m_nSelection, 0);
}

TEST_F(PickerPopup, TheLineWidthPopupGivesThePresetInPoints)
{
    CLineStylePopupDlg opened(10, 10, 40, 30, 3, nullptr);
    EXPECT_FLOAT_EQ(opened.m_fWidth, 2.25f);
    struct Case {
        int cell;
        float points;
    };
    for (const Case& c : {Case{3, 2.25f}, Case{7, 12.0f}, Case{0, 0.5f}}) {
        CLineStylePopupDlg popup(10, 10, 40, 30, 3, nullptr);
        const int cell = c.cell;
        ASSERT_EQ(Run(popup, [cell](CGridPopupDlg& p) { ClickCell(static_cast<CLineStylePopupDlg&>(p).m_grid, cell); }),
                  IDOK);
        EXPECT_EQ(popup.m_nSelection, c.cell);
        EXPECT_FLOAT_EQ(popup.m_fWidth, c.points);
    }
    CLineStylePopupDlg cancelled(10, 10, 40, 30, 5, nullptr);
    EXPECT_EQ(Run(cancelled, [](CGridPopupDlg& p) { Cancel(p); }), IDCANCEL);
    EXPECT_FLOAT_EQ(cancelled.m_fWidth, 4.5f);
}

TEST_F(PickerPopup, ThePopupDropsUnderItsButtonAndItsGridLiesOverThePlaceholder)
{
    CRect area;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    CRect popupRect, gridRect, placeRect;
    CDashPopupDlg dash(area.left + 50, area.top + 40, area.left + 80, area.top + 60, 0, nullptr);
    Run(dash, [&](CGridPopupDlg& p) {
        p.GetWindowRect(&popupRect);
        static_cast<CDashPopupDlg&>(p).m_grid.GetWindowRect(&gridRect);
        Cancel(p);
    });
    EXPECT_EQ(popupRect.TopLeft(), CPoint(area.left + 50, area.top + 60));
    EXPECT_EQ(dash.m_grid.m_nCellCount, 8);

    // The framed templates take the 4 pixels of their frame out again; the frameless begin arrow
    // popup keeps them, so its grid sits 4 pixels left of and above its placeholder.
    struct Probe {
        CGridPopupDlg* popup;
        CGridPickerWnd* grid;
        UINT placeholder;
        int shift;
    };
    CHatchPopupDlg hatch(100, 100, 130, 120, 0, nullptr);
    CBeginArrowPopupDlg begin(100, 100, 130, 120, 0, nullptr);
    CEndArrowPopupDlg end(100, 100, 130, 120, 0, nullptr);
    for (const Probe& probe : {Probe{&hatch, &hatch.m_grid, CHatchPopupDlg::kPlaceholderId, 4 - 4},
                               Probe{&begin, &begin.m_grid, CBeginArrowPopupDlg::kPlaceholderId, 4},
                               Probe{&end, &end.m_grid, CEndArrowPopupDlg::kPlaceholderId, 4 - 4}}) {
        CWnd* pGrid = probe.grid;
        Run(*probe.popup, [&](CGridPopupDlg& p) {
            pGrid->GetWindowRect(&gridRect);
            // The placeholder is the template's control of that id that is not the grid.
            for (CWnd* child = p.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
                if (child != pGrid && child->GetDlgCtrlID() == static_cast<int>(probe.placeholder))
                    child->GetWindowRect(&placeRect);
            Cancel(p);
        });
        EXPECT_EQ(placeRect.left - gridRect.left, probe.shift) << probe.placeholder;
        EXPECT_EQ(placeRect.top - gridRect.top, probe.shift) << probe.placeholder;
        EXPECT_EQ(gridRect.Size(), placeRect.Size());
    }
}

}  // namespace

}  // namespace picker_popup_tests
