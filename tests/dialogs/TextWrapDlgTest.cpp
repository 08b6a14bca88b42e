// The Text Wrap dialog: the mode it opens on is the framed picture, a click or an arrow key picks
// another, and only OK hands the choice back.
#include <gtest/gtest.h>

#include <vector>

#include "dialogs/TextWrapDlg.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMessages.h"

namespace text_wrap_dlg_tests {

namespace {

class TextWrapDialog : public ::testing::Test {
protected:
    void TearDown() override { ModalLoop::SetTestHook({}); }
};

// What the user does while the dialog is open.
struct Act {
    enum Kind { kClick, kKey } kind;
    int value;  // the cell clicked, or the virtual key
};

struct Case {
    int start;
    std::vector<Act> acts;
    int button;
    int shown;     // the cell framed on opening
    int result;    // m_nWrapMode afterwards
};

}  // namespace

TEST_F(TextWrapDialog, TheModeFollowsTheGridAndOnlyOkKeepsIt)
{
    const Case cases[] = {
        {2, {}, IDOK, 2, 2},                                       // OK without a click keeps the mode
        {0, {{Act::kClick, 3}}, IDOK, 0, 3},
        {1, {{Act::kClick, 0}, {Act::kClick, 2}}, IDOK, 1, 2},     // the last click counts
        {3, {{Act::kClick, 1}}, IDCANCEL, 3, 3},                   // Cancel leaves the caller's mode
        {0, {{Act::kKey, VK_RIGHT}}, IDOK, 0, 1},                  // keys move the picture too
        {0, {{Act::kKey, VK_DOWN}}, IDOK, 0, 2},
        {7, {}, IDOK, 0, 0},                                       // a mode without a picture shows the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " button " << c.button);
        int shown = -1;
        CString caption;
        ModalLoop::SetTestHook([&](CWnd* wnd) {
            auto* pDialog = static_cast<CTextWrapDlg*>(wnd);
            wnd->GetWindowText(caption);
            shown = pDialog->m_grid.m_nSelection;
            CWnd* pGrid = pDialog->GetDlgItem(CTextWrapDlg::kGridPlace);
            ASSERT_EQ(pGrid, &pDialog->m_grid);
            for (const Act& act : c.acts) {
                if (act.kind == Act::kClick) {
                    const CPoint centre = pDialog->m_grid.CellRect(act.value).CenterPoint();
                    pGrid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
                } else {
                    pGrid->SendMessage(WM_KEYDOWN, static_cast<WPARAM>(act.value), 0);
                }
            }
            pDialog->SendMessage(WM_COMMAND, static_cast<WPARAM>(c.button), 0);
        });
        CTextWrapDlg dialog;
        dialog.m_nWrapMode = c.start;
        EXPECT_EQ(dialog.DoModal(), c.button);
        EXPECT_EQ(caption, "Text Wrap");
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(dialog.m_nWrapMode, c.result);
    }
}

TEST_F(TextWrapDialog, TheGridHasTwoColumnsOfTheFourWrapPictures)
{
    ModalLoop::SetTestHook([](CWnd* wnd) {
        auto* pDialog = static_cast<CTextWrapDlg*>(wnd);
        EXPECT_EQ(pDialog->m_grid.m_nColumns, 2);
        EXPECT_EQ(pDialog->m_grid.m_nCellCount, 4);
        EXPECT_GE(pDialog->m_grid.m_nCellWidth, 48);
        EXPECT_GE(pDialog->m_grid.m_nCellHeight, 48);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(pDialog->m_grid.m_bitmapIds[i], static_cast<UINT>(328 + i));
        pDialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    CTextWrapDlg dialog;
    dialog.DoModal();
}

}  // namespace text_wrap_dlg_tests
