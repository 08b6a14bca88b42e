// The context-help dialog, page and sheet: the caption's help button, and the help requests of
// F1 and of a right click answered from the control table of the dialog or of the sheet's page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/ContextHelpDlg.h"
#include "dialogs/ContextHelpPage.h"
#include "dialogs/ContextHelpSheet.h"
#include "dialogs/PenSizeDlg.h"
#include "platform/res/VirtualKeys.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WinHelp.h"
#include "platform/ui/WindowMessages.h"

namespace context_help_tests {

namespace {

// Records the help requests that a dialog or sheet makes instead of opening a viewer. The
// fixture's hook stores the arguments of each WinHelp call and reports success, so a test sends a
// key, a click or a help message and then examines the stored calls. A table holds pairs of
// control id and topic and ends with a pair of zeros. Both tables give the same edit box a
// different topic, so a call shows whose table answered it. The last test removes the hook to
// reach WinHelp's own answer.
const DWORD kDialogTopics[] = {CPenSizeDlg::kPenSizeEdit, 4001, IDOK, 4002, 0, 0};
const DWORD kPageTopics[] = {CPenSizeDlg::kPenSizeEdit, 5001, 0, 0};

// The pen size template serves as any dialog with an edit box and two buttons.
class HelpDialog : public CContextHelpDlg {
public:
    HelpDialog() : CContextHelpDlg(CPenSizeDlg::kTemplateId) {}
    const DWORD* GetHelpIDs() override { return kDialogTopics; }
};

// A dialog that forgets to call the base's initialisation.
class ForgetfulDialog : public HelpDialog {
public:
    // Calls CDialog directly and so skips the step in CContextHelpDlg that adds the help button's
    // style.
    BOOL OnInitDialog() override { return CDialog::OnInitDialog(); }
};

class HelpPage : public CContextHelpPage {
public:
    HelpPage() : CContextHelpPage(CPenSizeDlg::kTemplateId) {}
    const DWORD* GetHelpIDs() override { return kPageTopics; }
};

struct HelpCall {
    HWND window;
    std::string file;
    UINT command;
    // The address of the table as passed, not a copy, so tests can compare it with the array
    // itself. It holds a table only for commands whose data is one.
    const DWORD* table;
};

class ContextHelp : public ::testing::Test {
protected:
    void SetUp() override
    {
        // There may be no application object. In that case nothing is saved or set, and the test
        // leaves the file name unchecked.
        m_previousFile = AfxGetApp() ? AfxGetApp()->m_pszHelpFilePath : nullptr;
        if (AfxGetApp())
            AfxGetApp()->m_pszHelpFilePath = "QUILLOMARK2.HLP";
        // The hook captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        SetWinHelpHook([this](HWND hWnd, LPCSTR file, UINT command, ULONG_PTR data) {
            // A null file name is stored as an empty string, because a std::string cannot be built
            // from a null pointer.
            calls.push_back(HelpCall{hWnd, file ? file : "", command, reinterpret_cast<const DWORD*>(data)});
            return TRUE;
        });
    }
    void TearDown() override
    {
        SetWinHelpHook({});
        if (AfxGetApp())
            AfxGetApp()->m_pszHelpFilePath = m_previousFile;
    }
    static void PressF1(CDialog& dialog, CWnd* pFocus)
    {
        MSG msg = {};
        // The key is addressed to the control, as if it had the focus, so that the help request
        // names the control and not the dialog.
        msg.hwnd = pFocus->m_hWnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = VK_F1;
        // TRUE means the dialog has dealt with the key and it must not be dispatched again.
        EXPECT_TRUE(dialog.IsDialogMessage(&msg));
    }

    std::vector<HelpCall> calls;

private:
    LPCSTR m_previousFile = nullptr;
};

}  // namespace

TEST_F(ContextHelp, TheDialogGetsTheHelpButtonOnlyThroughItsInitialisation)
{
    HelpDialog dialog;
    ASSERT_TRUE(dialog.Create(CPenSizeDlg::kTemplateId));
    // Read after Create because the style is added in OnInitDialog, which runs during the
    // creation.
    EXPECT_NE(dialog.GetExStyle() & WS_EX_CONTEXTHELP, 0u);
    ForgetfulDialog forgetful;
    ASSERT_TRUE(forgetful.Create(CPenSizeDlg::kTemplateId));
    EXPECT_EQ(forgetful.GetExStyle() & WS_EX_CONTEXTHELP, 0u);
}

TEST_F(ContextHelp, FOneAndARightClickAskForTheControlsTopicFromTheDialogsTable)
{
    HelpDialog dialog;
    ASSERT_TRUE(dialog.Create(CPenSizeDlg::kTemplateId));
    CWnd* pEdit = dialog.GetDlgItem(CPenSizeDlg::kPenSizeEdit);
    PressF1(dialog, pEdit);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].window, pEdit->m_hWnd);
    EXPECT_EQ(calls[0].command, static_cast<UINT>(HELP_WM_HELP));
    EXPECT_EQ(calls[0].table, kDialogTopics);
    if (AfxGetApp()) {
        EXPECT_EQ(calls[0].file, "QUILLOMARK2.HLP");
    }
    EXPECT_EQ(FindHelpContext(calls[0].table, CPenSizeDlg::kPenSizeEdit), 4001u);
    // The Cancel button is not in the table, so the search reaches the closing zeros and gives 0,
    // meaning no topic.
    EXPECT_EQ(FindHelpContext(calls[0].table, IDCANCEL), 0u);

    // A right click on the dialog's background names the dialog itself.
    dialog.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(2, 2));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].window, dialog.m_hWnd);
    EXPECT_EQ(calls[1].command, static_cast<UINT>(HELP_CONTEXTMENU));
    EXPECT_EQ(calls[1].table, kDialogTopics);
}

TEST_F(ContextHelp, TheSheetHasTheButtonAndItsActivePageAnswers)
{
    HelpPage page;
    CContextHelpSheet sheet("Help sheet");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU));
    EXPECT_NE(sheet.GetExStyle() & WS_EX_CONTEXTHELP, 0u);
    // The page keeps its own style.
    EXPECT_EQ(page.GetExStyle() & WS_EX_CONTEXTHELP, 0u);

    CWnd* pEdit = page.GetDlgItem(CPenSizeDlg::kPenSizeEdit);
    // The page's controls exist only once the sheet has been created with the page in it, and the
    // handle is used below.
    ASSERT_NE(pEdit, nullptr);
    HELPINFO info = {};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = CPenSizeDlg::kPenSizeEdit;
    info.hItemHandle = pEdit->m_hWnd;
    // Both messages go to the sheet, not to the page. The page's table in the recorded calls shows
    // that the sheet passed the question on.
    sheet.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    // For this message wParam holds the window that was clicked, which the request should name.
    sheet.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pEdit->m_hWnd), 0);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].window, pEdit->m_hWnd);
    EXPECT_EQ(calls[0].table, kPageTopics);
    EXPECT_EQ(calls[1].command, static_cast<UINT>(HELP_CONTEXTMENU));
    EXPECT_EQ(calls[1].table, kPageTopics);
    sheet.DestroyWindow();
}

TEST_F(ContextHelp, WithoutAViewerTheRequestIsAnsweredWithAPopupNotASilentSuccess)
{
    SetWinHelpHook({});
    HelpDialog dialog;
    ASSERT_TRUE(dialog.Create(CPenSizeDlg::kTemplateId));
    // No topic for the Cancel button; a topic for the edit, but no help file to read it from.
    EXPECT_FALSE(::WinHelp(dialog.GetDlgItem(IDCANCEL)->m_hWnd, "QUILLOMARK2.HLP", HELP_WM_HELP,
                           reinterpret_cast<ULONG_PTR>(kDialogTopics)));
    EXPECT_TRUE(::WinHelp(dialog.GetDlgItem(CPenSizeDlg::kPenSizeEdit)->m_hWnd, "QUILLOMARK2.HLP", HELP_WM_HELP,
                          reinterpret_cast<ULONG_PTR>(kDialogTopics)));
    // Quitting asks for no topic, so without a viewer there is nothing to show and the call
    // reports failure.
    EXPECT_FALSE(::WinHelp(dialog.m_hWnd, "QUILLOMARK2.HLP", HELP_QUIT, 0));
}

}  // namespace context_help_tests
