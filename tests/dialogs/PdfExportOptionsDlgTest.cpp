// The PDF Export Options and Marks and Bleeds dialogs, and File > Export's PDF path through them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "commands/TelvaView.h"
#include "dialogs/MarksBleedsDlg.h"
#include "dialogs/PdfExportOptionsDlg.h"
#include "model/TelvaDoc.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoop.h"
#include "tests/model/ViewTestSupport.h"

namespace pdf_export_options_dlg_tests {

namespace {

// The modal tests install a hook that works the open dialog from inside its modal loop, and
// message boxes are answered with OK while their texts are kept in messages. Hooks are set before
// DoModal, or before the view's export command, which opens its dialogs itself. The choices are
// then read back from the dialog object or, for the export, from the file on disk.
class PdfDialogs : public ::testing::Test {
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
        // The hooks refer to locals of the test and to this fixture. They are removed here so that
        // no later dialog or message box calls into objects that are gone.
        ModalLoop::SetTestHook({});
        SetMessageBoxAnswer({});
    }
    std::vector<std::string> messages;
};

CString Caption(CWnd* wnd)
{
    CString caption;
    wnd->GetWindowText(caption);
    return caption;
}

// CB_SETCURSEL doesn't notify the parent, unlike a choice made by the user. The CBN_SELCHANGE is
// sent by hand, or the dialog would not enable the quality field.
void SelectCombo(CDialog* dialog, int id, int index)
{
    dialog->SendDlgItemMessage(id, CB_SETCURSEL, index, 0);
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(dialog->GetDlgItem(id)->m_hWnd));
}

}  // namespace

TEST_F(PdfDialogs, OptionsShowTheSettingsAndTheQualityFollowsTheCompression)
{
    PdfExportSettings settings;
    settings.bitmapCompression = 0;
    settings.bitmapQuality = 0;   // out of range: shown and kept as the lowest quality
    settings.embedAllFonts = 0;
    // Both start with the opposite of what is expected, so the test fails if the hook never runs.
    bool qualityEnabledAtFirst = true, enabledWithJpeg = false;
    CString quality;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        auto* dialog = static_cast<CDialog*>(wnd);
        EXPECT_EQ(Caption(wnd), "PDF Export Options");
        qualityEnabledAtFirst = dialog->GetDlgItem(CPdfExportOptionsDlg::kQualityEdit)->IsWindowEnabled() != FALSE;
        dialog->GetDlgItemText(CPdfExportOptionsDlg::kQualityEdit, quality);
        SelectCombo(dialog, CPdfExportOptionsDlg::kCompressionCombo, 1);
        enabledWithJpeg = dialog->GetDlgItem(CPdfExportOptionsDlg::kQualityEdit)->IsWindowEnabled() != FALSE;
        // Too large a quality is not refused like a bad bleed: OK closes the dialog and
        // GetSettings gives the nearest allowed value, 100. At the other end, 0 was already shown
        // as 1.
        dialog->SetDlgItemText(CPdfExportOptionsDlg::kQualityEdit, "250");
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    CPdfExportOptionsDlg dialog;
    dialog.SetSettings(settings);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(qualityEnabledAtFirst);
    EXPECT_TRUE(enabledWithJpeg);
    EXPECT_EQ(quality, "1");
    const PdfExportSettings chosen = dialog.GetSettings();
    EXPECT_EQ(chosen.bitmapCompression, 1);
    EXPECT_EQ(chosen.bitmapQuality, 100) << "the encoder only takes 1 to 100";
    EXPECT_EQ(chosen.embedAllFonts, 0);
}

TEST_F(PdfDialogs, MarksAndBleedsTakeInchesAndRefuseWhatIsOutOfRange)
{
    struct Case {
        const char* top;
        const char* bottom;
        const char* right;
        int result;                 // IDOK or IDCANCEL (refused, then cancelled)
        RECT bleed;                 // after OK: left, top, right, bottom
        std::vector<std::string> shown;
    };
    const std::string limit = "Bleed is limited from 0.00 to 6.00";
    // Bleeds are stored in twips, inches x 1440: 0.125 is 180, 6 is 8640 and 0.0625 is 90. The
    // left field is never typed into and stays 180. An empty top keeps the 180 it had. In the last
    // case both top and right are out of range, yet one message appears, because checking stops at
    // the first bad field.
    const Case cases[] = {
        {"0.125", "0.125", "0.125", IDOK, {180, 180, 180, 180}, {}},
        {"6", "0.1", "0.0625", IDOK, {180, 8640, 90, 144}, {}},
        {"", "0.1", "0.125", IDOK, {180, 180, 180, 144}, {}},
        {"6.01", "0.125", "0.125", IDCANCEL, {}, {limit}},
        {"0.125", "abc", "0.125", IDCANCEL, {}, {"This is not a valid measurement.", limit}},
        {"-0.1", "0.125", "7", IDCANCEL, {}, {limit}},
    };
    for (const Case& c : cases) {
        messages.clear();
        CString shownTop;
        ModalLoop::SetTestHook([&](CWnd* wnd) {
            auto* dialog = static_cast<CDialog*>(wnd);
            EXPECT_EQ(Caption(wnd), "Marks & Bleeds");
            dialog->GetDlgItemText(CMarksBleedsDlg::kTopEdit, shownTop);
            dialog->SetDlgItemText(CMarksBleedsDlg::kTopEdit, c.top);
            dialog->SetDlgItemText(CMarksBleedsDlg::kBottomEdit, c.bottom);
            dialog->SetDlgItemText(CMarksBleedsDlg::kRightEdit, c.right);
            dialog->SendMessage(WM_COMMAND, IDOK, 0);
            // A refused entry shows its message and keeps the dialog open.
            if (!messages.empty())
                dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        CMarksBleedsDlg dialog;
        ASSERT_EQ(dialog.DoModal(), c.result) << c.top << " " << c.bottom;
        EXPECT_EQ(shownTop, "0.1250");
        EXPECT_EQ(messages, c.shown) << c.top << " " << c.bottom;
        if (c.result == IDOK) {
            // RECT has no comparison of its own, so both sides are wrapped in CRect.
            EXPECT_EQ(CRect(dialog.m_bleed), CRect(c.bleed))
                << c.top << " " << c.bottom;
            // Weight and offset were not touched and must come through OK with their initial
            // values.
            EXPECT_EQ(dialog.m_nWeight, 5);
            EXPECT_EQ(dialog.m_nOffset, 180);
        }
    }
}

TEST_F(PdfDialogs, FileExportWritesPdfAfterOkAndNothingAfterCancel)
{
    ViewWindow window;
    window.doc->OnNewDocument();
    const std::string path = ::testing::TempDir() + "export-command.pdf";
    // A file left by an earlier run would make the cancelled export look as if it had written one.
    std::remove(path.c_str());
    // Cancel goes first for the same reason: after a successful export the file would exist either
    // way.
    for (const int answer : {IDCANCEL, IDOK}) {
        ModalLoop::SetTestHook([&](CWnd* wnd) { wnd->SendMessage(WM_COMMAND, answer, 0); });
        EXPECT_EQ(window.view->ExportVectorFile(path.c_str(), "PDF"), answer == IDOK ? TRUE : FALSE);
        EXPECT_EQ(std::ifstream(path).good(), answer == IDOK) << answer;
    }
    std::string head(8, '\0');
    std::ifstream(path, std::ios::binary).read(&head[0], 8);
    EXPECT_EQ(head, "%PDF-1.4");
    // The hook refers to the loop's answer, which no longer exists, so it is cleared before the
    // next export. Asking for "AI" must fail and create no file.
    ModalLoop::SetTestHook({});
    EXPECT_FALSE(window.view->ExportVectorFile((::testing::TempDir() + "x.ai").c_str(), "AI"));
    EXPECT_FALSE(std::ifstream(::testing::TempDir() + "x.ai").good());
    std::remove(path.c_str());
}

}  // namespace pdf_export_options_dlg_tests
