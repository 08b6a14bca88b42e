// The Document Setup dialog's presets, orientation and checks, typed into the real dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/DocumentSetupDlg.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowSystem.h"

namespace document_setup_dlg_tests {

namespace {

// Opens the real dialog on known values, types into it, presses OK and checks the result code, the
// output members and the messages. The starting page is 8.5 by 11 inches with one column, margins
// of 1 and a gutter of 0.25. Message boxes are answered at once and their texts collected, and Run
// uses that list to tell a refused entry from an accepted one. A test may call Run several times
// on the same dialog object, so it has to clear the messages in between.
class DocumentSetupDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without an automatic answer a refusal would wait for a user. The lambda captures the
        // fixture, which is why TearDown takes it out again.
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return IDOK;
        });
        dialog.m_nColumns = 1;
        dialog.m_dWidth = 8.5;
        dialog.m_dHeight = 11;
        // All starting values lie within the limits, so a refusal can only come from what the test
        // typed.
        dialog.m_dTop = dialog.m_dBottom = dialog.m_dLeft = dialog.m_dRight = 1;
        dialog.m_dGutter = 0.25;
    }
    void TearDown() override
    {
        ModalLoop::SetTestHook({});
        SetMessageBoxAnswer({});
    }
    // Runs the dialog: the step acts on it, then OK is pressed, and Cancel when it stayed open.
    INT_PTR Run(std::function<void(CDialog&)> step)
    {
        // The hook keeps its own copy of the step. It has to close the dialog in every case, or
        // DoModal would not return.
        ModalLoop::SetTestHook([this, step](CWnd* wnd) {
            auto* shown = static_cast<CDialog*>(wnd);
            step(*shown);
            // Counted after the step, so a message raised while typing is not taken for a refusal
            // by OK.
            const size_t before = messages.size();
            shown->SendMessage(WM_COMMAND, IDOK, 0);
            // A refused entry shows its message and keeps the dialog open.
            stayedOpen = messages.size() > before && shown->IsWindow() != FALSE;
            if (stayedOpen)
                shown->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        // Gives IDOK for an accepted entry and IDCANCEL for a refused one, because of the Cancel
        // sent above.
        return dialog.DoModal();
    }
    static std::string Text(CDialog& shown, int id)
    {
        CString text;
        shown.GetDlgItemText(id, text);
        return text.GetString();
    }

    CDocumentSetupDlg dialog;
    std::vector<std::string> messages;
    bool stayedOpen = false;
};

TEST_F(DocumentSetupDialog, OpensOnTheMatchingPresetAndGivesItsInchesBack)
{
    EXPECT_EQ(CDocumentSetupDlg::FindPreset(8.5, 11), 0);
    // A4 stored in twips no longer equals the preset's inches exactly.
    EXPECT_EQ(CDocumentSetupDlg::FindPreset(11906 / 1440.0, 16838 / 1440.0), CDocumentSetupDlg::kCustomEntry);

    std::string width, height, unit;
    const INT_PTR result = Run([&](CDialog& shown) {
        EXPECT_EQ(shown.SendDlgItemMessage(CDocumentSetupDlg::kPageSizeList, CB_GETCURSEL), 0);
        shown.SendDlgItemMessage(CDocumentSetupDlg::kPageSizeList, CB_SETCURSEL, 6);   // A4
        // Setting the selection by message sends no notification, so the dialog would keep the old
        // size without this one.
        shown.SendMessage(WM_COMMAND, MAKEWPARAM(CDocumentSetupDlg::kPageSizeList, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(shown.GetDlgItem(CDocumentSetupDlg::kPageSizeList)->m_hWnd));
        width = Text(shown, CDocumentSetupDlg::kWidthEdit);
        height = Text(shown, CDocumentSetupDlg::kHeightEdit);
        unit = Text(shown, CDocumentSetupDlg::kUnitText);
    });
    // On failure the last message is printed, which names the field that was refused.
    EXPECT_EQ(result, IDOK) << (messages.empty() ? "" : messages.back());
    EXPECT_EQ(width, "210.0000");
    EXPECT_EQ(height, "297.0000");
    EXPECT_EQ(unit, "mm");
    // The fields show millimetres but the result is in inches: 210 / 25.4 = 8.2677 and 297 / 25.4
    // = 11.6929.
    EXPECT_NEAR(dialog.m_dOutWidth, 8.2677, 1e-4);
    EXPECT_NEAR(dialog.m_dOutHeight, 11.6929, 1e-4);
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocumentSetupDialog, LandscapeAndPortraitExchangeThePresetSides)
{
    std::string landscape, portrait;
    Run([&](CDialog& shown) {
        shown.SendMessage(WM_COMMAND, MAKEWPARAM(CDocumentSetupDlg::kLandscapeCheck, BN_CLICKED),
                          reinterpret_cast<LPARAM>(shown.GetDlgItem(CDocumentSetupDlg::kLandscapeCheck)->m_hWnd));
        // Read inside the step, since the edit boxes are gone once DoModal has returned.
        landscape = Text(shown, CDocumentSetupDlg::kWidthEdit) + "x" + Text(shown, CDocumentSetupDlg::kHeightEdit);
        shown.SendMessage(WM_COMMAND, MAKEWPARAM(CDocumentSetupDlg::kPortraitCheck, BN_CLICKED),
                          reinterpret_cast<LPARAM>(shown.GetDlgItem(CDocumentSetupDlg::kPortraitCheck)->m_hWnd));
        portrait = Text(shown, CDocumentSetupDlg::kWidthEdit) + "x" + Text(shown, CDocumentSetupDlg::kHeightEdit);
    });
    EXPECT_EQ(landscape, "11.0000x8.5000");
    EXPECT_EQ(portrait, "8.5000x11.0000");
}

TEST_F(DocumentSetupDialog, RefusesEachBadFieldWithItsLimits)
{
    struct Case {
        int control;
        const char* text;
        // Facing pages halve the largest width from 40 to 20. The width of 25 lies between the two
        // and is refused only because this is set.
        BOOL facing;
        const char* message;   // the last message shown
    };
    // The limits follow the page: 11.00 for top and bottom, 8.50 for left, right and gutter. A
    // right margin of 8 is within 8.50 alone, but with the left margin of 1 it makes 9. A width of
    // 0.2 ends with the gutter's message, because the gutter of 0.25 is wider than the page.
    const Case cases[] = {
        {CDocumentSetupDlg::kWidthEdit, "41", FALSE, "Width is limited from 0.25 to 40.00"},
        {CDocumentSetupDlg::kWidthEdit, "0.2", FALSE, "Gutter is limited from 0.00 to 0.20"},
        {CDocumentSetupDlg::kWidthEdit, "25", TRUE, "Width is limited from 0.25 to 20.00"},
        {CDocumentSetupDlg::kHeightEdit, "41", FALSE, "Height is limited from 0.25 to 40.00"},
        {CDocumentSetupDlg::kTopEdit, "0.1", FALSE, "Margin at top is limited from 0.250 to 11.000"},
        {CDocumentSetupDlg::kBottomEdit, "12", FALSE, "Margin at bottom is limited from 0.25 to 11.00"},
        {CDocumentSetupDlg::kLeftEdit, "9", FALSE, "Margin at left is limited from 0.25 to 8.50"},
        {CDocumentSetupDlg::kRightEdit, "8", FALSE, "Margin at right is limited from 0.25 to 8.50"},
        {CDocumentSetupDlg::kGutterEdit, "9", FALSE, "Gutter is limited from 0.00 to 8.50"},
        {CDocumentSetupDlg::kGutterEdit, "1x", FALSE, "Gutter is limited from 0.00 to 8.50"},
    };
    // One dialog object serves all cases. A refused size must not carry over: the left margin's
    // limit is still 8.50 although an earlier case typed a width of 25.
    for (const Case& c : cases) {
        // Leaves only the current case's texts in the list. After the loop it still holds those of
        // the last case, which the check below relies on.
        messages.clear();
        dialog.m_bFacing = c.facing;
        const INT_PTR result = Run([&](CDialog& shown) { shown.SetDlgItemText(c.control, c.text); });
        EXPECT_EQ(result, IDCANCEL) << c.text;
        EXPECT_TRUE(stayedOpen) << c.text;
        ASSERT_FALSE(messages.empty()) << c.text;
        EXPECT_EQ(messages.back(), c.message) << c.text;
    }
    // A letter in a measurement names that first.
    EXPECT_EQ(messages.front(), "This is not a valid measurement.");
}

TEST_F(DocumentSetupDialog, MarginsTogetherMustLeaveRoomOnThePage)
{
    // Top and bottom of 6 inches each pass alone but not together; top is not the larger.
    Run([](CDialog& shown) {
        shown.SetDlgItemText(CDocumentSetupDlg::kTopEdit, "6");
        shown.SetDlgItemText(CDocumentSetupDlg::kBottomEdit, "6");
    });
    ASSERT_FALSE(messages.empty());
    // Together 12 inches exceed the height of 11. On a tie the bottom margin is named, with its
    // usual limits, although 6 lies within them.
    EXPECT_EQ(messages.back(), "Margin at bottom is limited from 0.25 to 11.00");

    messages.clear();
    // One above the largest count allowed.
    const INT_PTR result = Run([](CDialog& shown) { shown.SetDlgItemText(CDocumentSetupDlg::kColumnsEdit, "21"); });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Please enter an integer between 1 and 20.");

    messages.clear();
    dialog.m_nColumns = 1;   // the refused entry stayed in the member
    // Zero is the gutter's lower limit and is accepted. The margins of 6 typed earlier were
    // refused and do not get in the way here.
    EXPECT_EQ(Run([](CDialog& shown) { shown.SetDlgItemText(CDocumentSetupDlg::kGutterEdit, "0"); }), IDOK);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(dialog.m_dOutGutter, 0);
}

}  // namespace

}  // namespace document_setup_dlg_tests
