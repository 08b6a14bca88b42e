// The Options dialog run as Tools > Options... runs it: what it shows for the stored settings,
// what it refuses, and what OK writes back (only what the user changed).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/OptionsDlg.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/WindowMessages.h"

namespace options_dlg_tests {

namespace {

// The tests run the modal Options dialog on a set of stored settings and check what comes back.
// Run loads the settings, and a hook called from within the modal loop lets the test work on the
// controls and then presses OK. If OK is accepted, ApplyTo writes the values back and reports what
// changed. If it is refused, the fixture's message box answer has recorded the text, which is how
// Run knows that it must cancel.
constexpr int kSmoothness = 1423;
constexpr int kNudge = 1424;
constexpr int kShadow = 1399;
constexpr int kBitmapPad = 1433;
constexpr int kUndoLevels = 1514;
// The grid sizes and the units are combo boxes, chosen by position; kGridUnit is the text that
// names the grid's unit.
constexpr int kGridSizes = 1426;
constexpr int kUnits = 1496;
constexpr int kGridUnit = 1495;

// `messages` gathers texts over the whole test, across several runs, so a test that counts them
// clears it between runs.
class OptionsDialog : public ::testing::Test {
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
        // Both callbacks refer to the fixture or to a test's locals, so neither may stay
        // registered after the test.
        ModalLoop::SetTestHook({});
        SetMessageBoxAnswer({});
    }

    // Opens the dialog on the settings, lets `act` work on it, presses OK (then Cancel when OK
    // was refused) and gives back the changes OK reported, or -1 after a Cancel.
    int Run(OptionSettings& settings, const std::function<void(CDialog&)>& act)
    {
        // A new dialog for each run: between two runs of a test, only `settings` carries values
        // over.
        COptionsDlg dialog;
        dialog.LoadSettings(settings);
        ModalLoop::SetTestHook([&](CWnd* wnd) {
            auto& d = *static_cast<CDialog*>(wnd);
            act(d);
            // Compared with the count after OK, so that messages from earlier runs are not taken
            // for a refusal. A refused OK leaves the dialog open, and without the Cancel DoModal
            // would not return.
            const size_t before = messages.size();
            d.SendMessage(WM_COMMAND, IDOK, 0);
            if (messages.size() > before)
                d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        if (dialog.DoModal() != IDOK)
            return -1;
        // Reached only after an accepted OK, so a cancelled run leaves `settings` as they were.
        // The result covers grid and unit changes; 0 can still mean that other values were
        // written.
        return dialog.ApplyTo(settings);
    }
    static std::string Text(CDialog& d, int id)
    {
        CString text;
        d.GetDlgItemText(id, text);
        return text.GetString();
    }
    static void Choose(CDialog& d, int list, int index)
    {
        auto* box = static_cast<CComboBox*>(d.GetDlgItem(list));
        // SetCurSel sends no notification, so the dialog would not learn of the choice without the
        // message below.
        box->SetCurSel(index);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box->GetSafeHwnd()));
    }

    std::vector<std::string> messages;
};

TEST_F(OptionsDialog, OkWithoutChangesKeepsValuesTheDialogCannotShowExactly)
{
    OptionSettings settings;
    settings.fitError = 100;      // between table entries 80 and 160
    settings.shadowOffset = 72;   // 3.6 points
    settings.bitmapPad = 90;      // 4.5 points
    settings.gridSize = 400;      // not an inch grid
    const OptionSettings stored = settings;
    std::string smoothness, shadow, pad;
    // Offsets are stored in twips, 20 to the point, and shown in whole points: 72 / 20 = 3.6
    // appears as 3, and 90 / 20 = 4.5 as 4. Writing the shown numbers back would turn them into 60
    // and 80, so untouched fields must keep their stored values.
    EXPECT_EQ(Run(settings,
                  [&](CDialog& d) {
                      smoothness = Text(d, kSmoothness);
                      shadow = Text(d, kShadow);
                      pad = Text(d, kBitmapPad);
                  }),
              0);
    // 100 is 20 away from 80 but 60 away from 160.
    EXPECT_EQ(smoothness, "3");   // the nearest entry, 80
    EXPECT_EQ(shadow, "3");
    EXPECT_EQ(pad, "4");
    EXPECT_EQ(settings.fitError, 100);
    EXPECT_EQ(settings.shadowOffset, 72);
    EXPECT_EQ(settings.bitmapPad, 90);
    EXPECT_EQ(settings.gridSize, 400);
    EXPECT_EQ(settings.undoLevels, stored.undoLevels);

    // A FitError in the table opens at its own position; a changed one is written from the table.
    settings.fitError = 80;
    EXPECT_EQ(Run(settings, [](CDialog& d) { d.SetDlgItemText(kSmoothness, "9"); }), 0);
    EXPECT_EQ(settings.fitError, 720);
    EXPECT_EQ(Run(settings, [](CDialog& d) { d.SetDlgItemText(kShadow, "4"); }), 0);
    // The edited field is converted back: 4 points * 20 = 80 twips.
    EXPECT_EQ(settings.shadowOffset, 80);
}

TEST_F(OptionsDialog, OutOfRangeNumbersAreRefusedWithTheirBounds)
{
    struct Case {
        int id;
        const char* text;
        const char* message;   // nullptr when accepted
    };
    // The bounds themselves are allowed, so the refused numbers lie just outside: 11 over 10, 0
    // under 1, 73 over 72. Text that is no number gets a message without bounds.
    const Case cases[] = {
        {kSmoothness, "11", "Please enter an integer between 0 and 10."},
        {kShadow, "0", "Please enter an integer between 1 and 72."},
        {kShadow, "73", "Please enter an integer between 1 and 72."},
        {kNudge, "41", "Please enter an integer between 1 and 40."},
        {kBitmapPad, "0", nullptr},
        {kNudge, "abc", "Please enter an integer."},
    };
    for (const Case& c : cases) {
        OptionSettings settings;
        messages.clear();
        const int result = Run(settings, [&](CDialog& d) { d.SetDlgItemText(c.id, c.text); });
        if (c.message == nullptr) {
            // Any result but -1 means that OK was accepted.
            EXPECT_GE(result, 0) << c.text;
            EXPECT_TRUE(messages.empty()) << c.text;
        } else {
            EXPECT_EQ(result, -1) << c.text;
            // One refused field gives one message; the Cancel that follows adds none.
            ASSERT_EQ(messages.size(), 1u) << c.text;
            EXPECT_EQ(messages[0], c.message);
        }
    }
    OptionSettings settings;
    Run(settings, [](CDialog& d) { d.SetDlgItemText(kBitmapPad, "0"); });
    EXPECT_EQ(settings.bitmapPad, 0);
    // Zero undo levels are not refused like the numbers above but raised to 1, while a bitmap pad
    // of 0 is stored as it is.
    Run(settings, [](CDialog& d) { d.SetDlgItemText(kUndoLevels, "0"); });
    EXPECT_EQ(settings.undoLevels, 1);
}

TEST_F(OptionsDialog, GridAndUnitChoicesWriteTwipsAndTellTheViewToRedraw)
{
    OptionSettings settings;   // 1/4 inch
    // An inch is 1440 twips, so the grid goes from 360 to 60, which is 1/24 inch.
    EXPECT_EQ(Run(settings, [](CDialog& d) { Choose(d, kGridSizes, 5); }), COptionsDlg::kGridChanged);
    EXPECT_EQ(settings.gridSize, 60);

    // Only the smoothness changed: nothing to redraw.
    EXPECT_EQ(Run(settings, [](CDialog& d) { d.SetDlgItemText(kSmoothness, "1"); }), 0);

    // Centimetres offer four grid sizes; the 1/24 inch taken over becomes 1/8 cm.
    int entries = 0;
    std::string label;
    const int changes = Run(settings, [&](CDialog& d) {
        Choose(d, kUnits, 1);
        entries = static_cast<CComboBox*>(d.GetDlgItem(kGridSizes))->GetCount();
        label = Text(d, kGridUnit);
    });
    // Changing the unit alone reports both flags, because the grid size is converted with it, from
    // 60 to 71 twips.
    EXPECT_EQ(changes, COptionsDlg::kGridChanged | COptionsDlg::kUnitChanged);
    EXPECT_EQ(entries, 4);
    EXPECT_EQ(label, "cm");
    EXPECT_EQ(settings.unit, 1);
    // 1440 / 2.54 is about 567 twips to the centimetre, and an eighth of that rounds to 71.
    EXPECT_EQ(settings.gridSize, 71);
    int shown = -1;
    EXPECT_EQ(Run(settings,
                  [&](CDialog& d) {
                      // Read before the choice below changes it: the stored 71 must be found again
                      // as the last of the four entries.
                      shown = static_cast<CComboBox*>(d.GetDlgItem(kGridSizes))->GetCurSel();
                      Choose(d, kGridSizes, 0);
                  }),
              COptionsDlg::kGridChanged);
    EXPECT_EQ(shown, 3);
    // The whole centimetre is 8 * 71 = 568, a multiple of the rounded eighth, not the nearer 567.
    EXPECT_EQ(settings.gridSize, 568);

}

TEST_F(OptionsDialog, CancelWritesNothingNotEvenThePrintGridFlag)
{
    COptionsDlg dialog;
    OptionSettings settings;
    dialog.LoadSettings(settings);
    // Run would press OK, so this test sets its own hook, which edits two controls and then
    // cancels.
    ModalLoop::SetTestHook([](CWnd* wnd) {
        auto& d = *static_cast<CDialog*>(wnd);
        d.CheckDlgButton(1398, BST_CHECKED);
        d.SetDlgItemText(kNudge, "12");
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // ApplyTo is not called here, so the dialog's own members are checked: they must still hold
    // the loaded values, the check box's flag included.
    EXPECT_EQ(dialog.m_bPrintGrid, 0);
    EXPECT_EQ(dialog.m_nNudge, 4);
}

}  // namespace

}  // namespace options_dlg_tests
