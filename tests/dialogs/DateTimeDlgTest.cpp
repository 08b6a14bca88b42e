// The Date and Time dialog: the list holds today's date and the time in the locale's formats,
// each text once, the first selected; OK and a double-click hand back the chosen line.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dialogs/DateTimeDlg.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMessages.h"

namespace date_time_dlg_tests {

namespace {

class DateTimeDialog : public ::testing::Test {
protected:
    void TearDown() override { ModalLoop::SetTestHook({}); }
};

}  // namespace

TEST_F(DateTimeDialog, ListsEachFormattedTextOnceAndHandsBackTheChosenOne)
{
    CDateTimeDlg dialog;
    std::set<std::string> texts;
    int count = 0;
    int selected = -1;
    CString second;
    ModalLoop::SetTestHook([&](CWnd* pWnd) {
        auto* pList = static_cast<CListBox*>(pWnd->GetDlgItem(CDateTimeDlg::kFormatList));
        ASSERT_NE(pList, nullptr);
        count = pList->GetCount();
        for (int i = 0; i < count; ++i) {
            CString text;
            pList->GetText(i, text);
            texts.insert(text.GetString());
        }
        selected = pList->GetCurSel();
        pList->GetText(count - 1, second);
        pList->SetCurSel(count - 1);
        // A double-click on the line chooses it.
        pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(CDateTimeDlg::kFormatList, LBN_DBLCLK),
                          reinterpret_cast<LPARAM>(pList->m_hWnd));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_GE(count, 2);
    EXPECT_EQ(static_cast<int>(texts.size()), count);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(dialog.m_strSelected, second);

    const DWORD* ids = dialog.GetHelpIDs();
    for (int i = 0; ids[i] != 0; i += 2)
        EXPECT_EQ(ids[i + 1], CDateTimeDlg::kHelpContext);
}

}  // namespace date_time_dlg_tests
