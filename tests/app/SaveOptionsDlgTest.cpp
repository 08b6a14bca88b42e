/*
 * Runs the modal save-options dialog without a user. Each test installs a hook that is handed the
 * dialog window, reads or changes its version list and sends the button command that ends it. The
 * hook has to be set before ChooseVersion is called, and what it writes into the test's locals is
 * checked after that call returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/SaveOptionsDlg.h"
#include "app/res/resource.h"
#include "platform/ui/ModalLoop.h"

namespace save_options_dlg_tests {

namespace {

class SaveOptionsDlgTest : public ::testing::Test {
protected:
    // The hook refers to locals of the test that set it, so it must not outlive that test.
    void TearDown() override { ModalLoop::SetTestHook(nullptr); }
};

// Answers the dialog: reads what it shows, selects an entry (or none) and presses a button.
void Answer(int select, int button, int& shown, std::string& caption, int& count)
{
    // The locals behind the three references must live until ChooseVersion has returned.
    ModalLoop::SetTestHook([=, &shown, &caption, &count](CWnd* pWnd) {
        CSaveOptionsDlg* dlg = static_cast<CSaveOptionsDlg*>(pWnd);
        shown = dlg->m_versionList.GetCurSel();
        count = dlg->m_versionList.GetCount();
        CString text;
        dlg->GetWindowText(text);
        caption = text.GetString();
        if (select >= 0)
            dlg->m_versionList.SetCurSel(select);
        dlg->SendMessage(WM_COMMAND, static_cast<WPARAM>(button), 0);
    });
}

}  // namespace

TEST_F(SaveOptionsDlgTest, OpensOnTheProposedVersionAndReturnsTheChosenOne)
{
    int shown = -1;
    int count = 0;
    std::string caption;
    Answer(0, IDOK, shown, caption, count);
    EXPECT_EQ(0, CSaveOptionsDlg::ChooseVersion(1));
    EXPECT_EQ(1, shown);
    EXPECT_EQ(3, count);
    EXPECT_EQ("Quillomark Save Options", caption);

    // With -1 the list is left alone, so the proposed index 2 comes back.
    Answer(-1, IDOK, shown, caption, count);
    EXPECT_EQ(2, CSaveOptionsDlg::ChooseVersion(2));
    EXPECT_EQ(2, shown);
}

TEST_F(SaveOptionsDlgTest, ListsTheVersionsInTableOrder)
{
    std::string names[3];
    ModalLoop::SetTestHook([&](CWnd* pWnd) {
        CSaveOptionsDlg* dlg = static_cast<CSaveOptionsDlg*>(pWnd);
        for (int i = 0; i < 3; ++i) {
            CString name;
            dlg->m_versionList.GetLBText(i, name);
            names[i] = name.GetString();
        }
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(-1, CSaveOptionsDlg::ChooseVersion(0));   // Cancel ends the save
    EXPECT_EQ("Quillomark 1.5", names[0]);
    EXPECT_EQ("Quillomark 1.51", names[1]);
    EXPECT_EQ("Quillomark 2.00", names[2]);
}

TEST_F(SaveOptionsDlgTest, SelectionChangesAreKeptAtOnce)
{
    // Neither a list index nor the -1 of a cancelled choice, so a hook that did not run fails the
    // check.
    int chosen = -2;
    ModalLoop::SetTestHook([&](CWnd* pWnd) {
        CSaveOptionsDlg* dlg = static_cast<CSaveOptionsDlg*>(pWnd);
        dlg->m_versionList.SetCurSel(1);
        // In Win32, SetCurSel sends no CBN_SELCHANGE, so the notification is sent by hand.
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SAVE_COMPATIBILITY, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(dlg->m_versionList.m_hWnd));
        chosen = dlg->m_nChosen;
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    CSaveOptionsDlg::ChooseVersion(2);
    EXPECT_EQ(1, chosen);
}

}  // namespace save_options_dlg_tests
