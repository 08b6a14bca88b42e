// Modal dialogs from a template, with data exchange and its failure messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"
#include "../../data/ui/DialogsResource.h"

namespace {

class CExchangeDialog : public CDialog {
public:
    CExchangeDialog() : CDialog(IDD_DDX_TEST) {}
    int m_nCount = 7;
    double m_dScale = 1.5;
    CString m_strName = "abc";
    int m_nCheck = 1;
    int m_nRadio = 1;
    int m_nCombo = 2;
    CString m_strList = "Beta";

protected:
    BOOL OnInitDialog() override
    {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_DDX_COMBO));
        for (const char* item : {"Red", "Green", "Blue"})
            combo->AddString(item);
        auto* list = static_cast<CListBox*>(GetDlgItem(IDC_DDX_LIST));
        for (const char* item : {"Alpha", "Beta", "Gamma"})
            list->AddString(item);
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_DDX_INT, m_nCount);
        DDV_MinMaxInt(pDX, m_nCount, 1, 99);
        DDX_Text(pDX, IDC_DDX_DOUBLE, m_dScale);
        DDV_MinMaxDouble(pDX, m_dScale, 0.5, 4.0);
        DDX_Text(pDX, IDC_DDX_NAME, m_strName);
        DDV_MaxChars(pDX, m_strName, 5);
        DDX_Check(pDX, IDC_DDX_CHECK, m_nCheck);
        DDX_Radio(pDX, IDC_DDX_RADIO1, m_nRadio);
        DDX_CBIndex(pDX, IDC_DDX_COMBO, m_nCombo);
        DDX_LBString(pDX, IDC_DDX_LIST, m_strList);
    }
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            m_messages.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        ModalLoop::SetTestHook({});
        SetMessageBoxAnswer({});
    }
    std::vector<std::string> m_messages;
};

TEST_F(DialogTest, LoadsMembersIntoControlsAndSavesThemBackOnOk)
{
    CExchangeDialog dialog;
    ModalLoop::SetTestHook([](CWnd* wnd) {
        auto* dlg = static_cast<CDialog*>(wnd);
        CString text;
        dlg->GetDlgItemText(IDC_DDX_INT, text);
        EXPECT_STREQ("7", text);
        EXPECT_EQ(1u, dlg->IsDlgButtonChecked(IDC_DDX_RADIO2));
        EXPECT_EQ(0u, dlg->IsDlgButtonChecked(IDC_DDX_RADIO1));
        dlg->SetDlgItemText(IDC_DDX_INT, " 42 ");
        dlg->SetDlgItemText(IDC_DDX_DOUBLE, "2.25");
        dlg->CheckRadioButton(IDC_DDX_RADIO1, IDC_DDX_RADIO2, IDC_DDX_RADIO1);
        dlg->CheckDlgButton(IDC_DDX_CHECK, 0);
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(42, dialog.m_nCount);
    EXPECT_DOUBLE_EQ(2.25, dialog.m_dScale);
    EXPECT_EQ(0, dialog.m_nRadio);
    EXPECT_EQ(0, dialog.m_nCheck);
    EXPECT_EQ(2, dialog.m_nCombo);
    EXPECT_STREQ("Beta", dialog.m_strList);
}

struct BadEntry {
    int id;
    const char* text;
    const char* message;
};

TEST_F(DialogTest, BadEntriesKeepTheDialogOpenWithTheFrameworkMessageAndFocus)
{
    const BadEntry cases[] = {
        {IDC_DDX_INT, "12x", "Please enter an integer."},
        {IDC_DDX_INT, "", "Please enter an integer."},
        {IDC_DDX_INT, "100", "Please enter an integer between 1 and 99."},
        {IDC_DDX_DOUBLE, "1,5", "Please enter a number."},
        {IDC_DDX_DOUBLE, "9", "Please enter a number between 0.5 and 4."},
        {IDC_DDX_NAME, "abcdefg", "Please enter no more than 5 characters."},
    };
    for (const BadEntry& entry : cases) {
        m_messages.clear();
        CExchangeDialog dialog;
        bool stayedOpen = false;
        HWND focusAfter = nullptr, failing = nullptr;
        ModalLoop::SetTestHook([&](CWnd* wnd) {
            auto* dlg = static_cast<CDialog*>(wnd);
            dlg->SetDlgItemText(entry.id, entry.text);
            dlg->SendMessage(WM_COMMAND, IDOK, 0);
            stayedOpen = dlg->IsWindow() != FALSE;
            focusAfter = ::GetFocus();
            failing = ::GetDlgItem(dlg->m_hWnd, entry.id);
            dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(IDCANCEL, dialog.DoModal()) << entry.text;
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(1u, m_messages.size()) << entry.text;
        EXPECT_EQ(entry.message, m_messages[0]);
        EXPECT_EQ(failing, focusAfter) << entry.text;
    }
}

TEST_F(DialogTest, MissingTemplateFailsWithoutAWindow)
{
    CDialog dialog(4999);
    EXPECT_EQ(-1, dialog.DoModal());
}

}  // namespace
