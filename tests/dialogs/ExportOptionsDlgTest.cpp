// The Export Options dialog of the Illustrator and EPS exports.
#include <gtest/gtest.h>

#include "dialogs/ExportOptionsDlg.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/ModalLoop.h"

namespace export_options_dlg_tests {

namespace {

// Runs the export options dialog modally and looks at it from inside a ModalLoop test hook, which
// reads the controls, ticks or clears a box and ends the dialog with OK or Cancel. Once DoModal
// returns, the test checks the dialog's members. TearDown clears the hook, since it may refer to
// locals of a finished test.
class ExportOptionsDialog : public ::testing::Test {
protected:
    void TearDown() override { ModalLoop::SetTestHook({}); }
};

bool IsEnabled(CDialog* dialog, int id) { return dialog->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
bool IsChecked(CDialog* dialog, int id) { return dialog->IsDlgButtonChecked(id) == BST_CHECKED; }

}  // namespace

TEST_F(ExportOptionsDialog, AQuestionThatDoesNotApplyIsGreyedAndOkReturnsTheChecks)
{
    // Each flag starts as the opposite of what is expected below, so a hook that never ran would
    // fail the checks.
    bool textEnabled = true, gradientEnabled = false, textChecked = false, gradientChecked = true;
    CString caption;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        auto* dialog = static_cast<CDialog*>(wnd);
        wnd->GetWindowText(caption);
        textEnabled = IsEnabled(dialog, CExportOptionsDlg::kTextAsCurveCheck);
        gradientEnabled = IsEnabled(dialog, CExportOptionsDlg::kGradientAsBitmapCheck);
        textChecked = IsChecked(dialog, CExportOptionsDlg::kTextAsCurveCheck);
        gradientChecked = IsChecked(dialog, CExportOptionsDlg::kGradientAsBitmapCheck);
        // Ticked here after its first state was read, so that OK has a change to bring back.
        dialog->CheckDlgButton(CExportOptionsDlg::kGradientAsBitmapCheck, BST_CHECKED);
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    CExportOptionsDlg dialog;
    // m_bEnableText is left at its default, which greys the text question. Its tick is still
    // shown, and OK still returns it as TRUE.
    dialog.m_bExportTextAsCurve = TRUE;
    dialog.m_bEnableGradient = TRUE;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(caption, "Export Options");
    EXPECT_FALSE(textEnabled);
    EXPECT_TRUE(gradientEnabled);
    EXPECT_TRUE(textChecked);
    EXPECT_FALSE(gradientChecked);
    EXPECT_TRUE(dialog.m_bExportGradientAsBitmap);
    EXPECT_TRUE(dialog.m_bExportTextAsCurve);
}

TEST_F(ExportOptionsDialog, CancelLeavesTheCallersValues)
{
    ModalLoop::SetTestHook([](CWnd* wnd) {
        auto* dialog = static_cast<CDialog*>(wnd);
        // The box is cleared on screen, but Cancel must not carry that into the member, which
        // stays TRUE.
        dialog->CheckDlgButton(CExportOptionsDlg::kTextAsCurveCheck, BST_UNCHECKED);
        dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    CExportOptionsDlg dialog;
    dialog.m_bExportTextAsCurve = TRUE;
    dialog.m_bEnableText = TRUE;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.m_bExportTextAsCurve);
}

}  // namespace export_options_dlg_tests
