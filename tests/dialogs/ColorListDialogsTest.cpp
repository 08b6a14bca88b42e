// The two small colour list dialogs: the colour cube's list and the document's user colours,
// each taking the colour of the entry the user chooses.
#include <gtest/gtest.h>

#include "dialogs/ColorMixerDlg.h"
#include "dialogs/MoreColorsDlg.h"
#include "dialogs/UserColorListDlg.h"
#include "dialogs/UserColorSelectDlg.h"
#include "model/TelvaDoc.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/ModalLoop.h"
#include "tests/dialogs/ColorTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace color_list_dialogs_tests {

namespace {

class ColourLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(400, 300);
        window.doc->OnNewDocument();
        // Goes in behind the new document's two colours, which makes it entry 2 of the list.
        window.doc->AddUserColor(RGB(10, 20, 30));
    }
    // The hooks refer to local variables of the test that set them, so none may be left for the
    // next test.
    void TearDown() override { ModalLoop::SetTestHook({}); }
    // Sets the selection first and then sends the notification by hand, because SetCurSel does not
    // raise one. The dialog finds the right entry only in this order.
    static void Choose(CDialog& dialog, CColorListBox& list, int id, int entry, UINT code)
    {
        list.SetCurSel(entry);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
    }

    ViewWindow window;
};

TEST_F(ColourLists, MoreColorsListsTheCubeWhiteFirstAndADoubleClickTakesTheEntry)
{
    int count = 0;
    COLORREF first = 0;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        auto* dialog = static_cast<CMoreColorsDlg*>(wnd);
        count = dialog->m_list.GetCount();
        // Read before anything is chosen, so it is the colour the dialog opens with.
        first = dialog->m_crColor;
        SavePicture(Grab(*dialog), "more-colors");
        // The list counts down from white with blue fastest, so entry 7 is one step of green and
        // one of blue: (255, 204, 204). The selection change comes before the double click, as a
        // list box reports them.
        Choose(*dialog, dialog->m_list, CMoreColorsDlg::kList, 7, LBN_SELCHANGE);
        Choose(*dialog, dialog->m_list, CMoreColorsDlg::kList, 7, LBN_DBLCLK);
    });
    CMoreColorsDlg dialog(window.main);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(count, 216);
    EXPECT_EQ(first, RGB(255, 255, 255));
    EXPECT_EQ(dialog.m_crColor, RGB(255, 204, 204));
}

TEST_F(ColourLists, TheUserColourListClosesWithTheClickedColour)
{
    int count = 0;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        auto* dialog = static_cast<CUserColorListDlg*>(wnd);
        count = dialog->m_list.GetCount();
        // One selection change is enough here: neither a double click nor OK is sent, and DoModal
        // still returns IDOK.
        Choose(*dialog, dialog->m_list, CUserColorListDlg::kList, 2, LBN_SELCHANGE);
    });
    CUserColorListDlg dialog(window.main);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(dialog.m_crColor, RGB(10, 20, 30));
}

TEST_F(ColourLists, AddMixesTheNewUserColourInTheColorMixer)
{
    // The old size is also the index at which an added colour must appear.
    const INT_PTR before = window.doc->m_userColors.GetSize();
    bool mixed = false;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        // The hook runs twice, first for the selection dialog and then, nested inside it, for the
        // mixer that Add opens, so it has to tell them apart by type.
        if (auto* mixer = dynamic_cast<CColorMixerDlg*>(wnd)) {
            mixed = true;
            mixer->SetDlgItemText(CColorMixerDlg::kEdits[0], "1");
            mixer->SetDlgItemText(CColorMixerDlg::kEdits[1], "2");
            mixer->SetDlgItemText(CColorMixerDlg::kEdits[2], "3");
            mixer->SendMessage(WM_COMMAND, IDOK, 0);
        } else if (auto* select = dynamic_cast<CUserColorSelectDlg*>(wnd)) {
            // Returns only after the mixer has closed. The cancel that follows ends the selection
            // dialog and shows that the colour already added stays in the document.
            select->SendMessage(WM_COMMAND, MAKEWPARAM(CUserColorSelectDlg::kAdd, BN_CLICKED), 0);
            select->SendMessage(WM_COMMAND, IDCANCEL, 0);
        }
    });
    CUserColorSelectDlg dialog(window.main);
    dialog.DoModal();
    // Without this flag a mixer that never opened would show only as a wrong list size.
    EXPECT_TRUE(mixed);
    ASSERT_EQ(window.doc->m_userColors.GetSize(), before + 1);
    EXPECT_EQ(window.doc->m_userColors[before], RGB(1, 2, 3));

    // A mixer cancelled adds nothing.
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        if (auto* mixer = dynamic_cast<CColorMixerDlg*>(wnd))
            mixer->SendMessage(WM_COMMAND, IDCANCEL, 0);
        else if (auto* select = dynamic_cast<CUserColorSelectDlg*>(wnd)) {
            select->SendMessage(WM_COMMAND, MAKEWPARAM(CUserColorSelectDlg::kAdd, BN_CLICKED), 0);
            select->SendMessage(WM_COMMAND, IDCANCEL, 0);
        }
    });
    CUserColorSelectDlg again(window.main);
    again.DoModal();
    // The single extra entry is the one from the first half; the cancelled mixer left the count as
    // it was.
    EXPECT_EQ(window.doc->m_userColors.GetSize(), before + 1);
}

}  // namespace

}  // namespace color_list_dialogs_tests
