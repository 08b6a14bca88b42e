// The table tool's Select rows and cols dialog: it opens with 4 columns and 4 rows and takes
// whole numbers from 1 to 100, refusing the rest with the framework's messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/SelectRowsColsDlg.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoop.h"

namespace select_rows_cols_dlg_tests {

namespace {

// Stands in for the user at message boxes: each text shown is recorded in messages and answered
// with IDOK, so a refusal can be checked afterwards.
class SelectRowsColsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        // The hook refers to locals of the test and the answer to this fixture, so neither may
        // stay installed once the test ends, even through a failed ASSERT.
        ModalLoop::SetTestHook({});
        SetMessageBoxAnswer({});
    }

    std::vector<std::string> messages;
};

}  // namespace

TEST_F(SelectRowsColsDialog, TakesCountsFrom1To100AndRefusesTheRest)
{
    struct Case {
        const char* columns;
        const char* rows;
        // What DoModal returns. A refused entry ends in IDCANCEL because the hook then cancels the
        // dialog, and its counts are not compared.
        int result;
        int nColumns, nRows;
        const char* message;
    };
    // 100 and 1 are the accepted ends; 0 and 101 lie just outside, one in each field.
    const Case cases[] = {
        {"3", "2", IDOK, 3, 2, nullptr},
        {"100", "1", IDOK, 100, 1, nullptr},
        {"0", "4", IDCANCEL, 0, 0, "Please enter an integer between 1 and 100."},
        {"4", "101", IDCANCEL, 0, 0, "Please enter an integer between 1 and 100."},
        {"", "4", IDCANCEL, 0, 0, "Please enter an integer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.columns) + " x " + c.rows);
        // Without this the "4 x 101" case would still hold the message from "0 x 4" and count two.
        messages.clear();
        std::string caption, shownColumns, shownRows;
        bool stayedOpen = false;
        // Must be set before DoModal, since it works the dialog while that call is running.
        ModalLoop::SetTestHook([&](CWnd* wnd) {
            auto* dialog = static_cast<CDialog*>(wnd);
            CString text;
            dialog->GetWindowText(text);
            caption = text.GetString();
            dialog->GetDlgItemText(CSelectRowsColsDlg::kColumnsEdit, text);
            shownColumns = text.GetString();
            dialog->GetDlgItemText(CSelectRowsColsDlg::kRowsEdit, text);
            shownRows = text.GetString();
            dialog->SetDlgItemText(CSelectRowsColsDlg::kColumnsEdit, c.columns);
            dialog->SetDlgItemText(CSelectRowsColsDlg::kRowsEdit, c.rows);
            dialog->SendMessage(WM_COMMAND, IDOK, 0);
            // A refused entry shows its message and keeps the dialog open.
            stayedOpen = !messages.empty() && dialog->IsWindow() != FALSE;
            // After an accepted entry no message was recorded, so no cancel follows the OK.
            if (stayedOpen)
                dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        CSelectRowsColsDlg dialog;
        ASSERT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(caption, "Select rows and cols");
        EXPECT_EQ(shownColumns, "4");
        EXPECT_EQ(shownRows, "4");
        if (c.message) {
            EXPECT_TRUE(stayedOpen);
            // Stops here when nothing was recorded, as messages[0] would then be out of range.
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], c.message);
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(dialog.m_nColumns, c.nColumns);
            EXPECT_EQ(dialog.m_nRows, c.nRows);
        }
    }
}

}  // namespace select_rows_cols_dlg_tests
