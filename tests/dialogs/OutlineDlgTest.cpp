// The Outline dialog run modally as Change Outline runs it: what it shows when it opens, the
// width check of OK and No Outline, the up-down control's quarter points, and what the drop-downs
// write into its fields.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/OutlineRecord.h"
#include "dialogs/ColorDropDlg.h"
#include "dialogs/DashPopupDlg.h"
#include "dialogs/EndArrowPopupDlg.h"
#include "dialogs/LineStylePopupDlg.h"
#include "dialogs/OutlineDlg.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMessages.h"
#include "tests/dialogs/ModalDialogTest.h"
#include "tests/dialogs/PickerTestSupport.h"

namespace outline_dlg_tests {

namespace {

// The tests queue a callback with Answer, then call DoModal, and the callback drives the open
// dialog through the messages a user's clicks would send. Controls are checked inside the
// callback, while they exist, and the dialog's public fields after DoModal has returned. Texts of
// message boxes collect in messages, so a test that runs several dialogs clears that list and
// answers in between. The mapping test needs no window and calls the dialog's static functions
// directly.
class OutlineDialog : public ModalDialogTest {
protected:
    static CString Text(CDialog& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    // The cast is unchecked, so id must name a combo box of the dialog. A result of -1 means that
    // no entry is selected.
    static int Selection(CDialog& dialog, int id) { return static_cast<CComboBox*>(dialog.GetDlgItem(id))->GetCurSel(); }
    static CSpinButtonCtrl* Spin(CDialog& dialog) { return static_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(COutlineDlg::kWidthSpin)); }
    // SendMessage returns only after the handler has finished. When the button opens a modal
    // drop-down, Press therefore comes back after that drop-down has closed, and the next line
    // already sees its effect.
    static void Press(CDialog& dialog, int id) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    // Only the button-down is sent, so these grids have to pick on the press. The colour grid is
    // driven separately, with a button-up as well.
    static void ClickCell(CGridPickerWnd& grid, int cell)
    {
        const CPoint p = grid.CellRect(cell).CenterPoint();
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    }
};

}  // namespace

TEST(OutlineStyleWords, CapJoinAndWidthMappings)
{
    struct Style {
        DWORD style;
        int cap;
        int join;
    };
    // The cap is read from the 0xF00 bits: 0x200 gives entry 0, none gives 1, 0x100 gives 2, and
    // 0x300 matches no entry and gives -1. The join works alike in the 0xF000 bits, with 0x2000,
    // none and 0x1000, and 0x3000 gives -1. The last row shows that low bits such as 7 disturb
    // neither.
    const Style styles[] = {
        {0x10200 | 0x2000, 0, 0}, {0x10000, 1, 1}, {0x10100 | 0x1000, 2, 2},
        {0x10300, -1, 1},         {0x13000, 1, -1}, {0x10007 | 0x200 | 0x1000, 0, 2},
    };
    for (const Style& s : styles) {
        EXPECT_EQ(COutlineDlg::CapIndexOf(s.style), s.cap) << std::hex << s.style;
        EXPECT_EQ(COutlineDlg::JoinIndexOf(s.style), s.join) << std::hex << s.style;
    }
    struct Written {
        int dash, cap, join;
        DWORD style;
    };
    // A missing selection (-1) adds no bits, the same as entry 1, so {0, -1, -1} gives the plain
    // 0x10000. Dashes 1, 3 and 7 all end in the same low 7, so the dash entry can't be recovered
    // from the style word. For example, {3, 1, 0} is 0x10000 + 0x2000 + 7 = 0x12007.
    const Written written[] = {
        {0, 0, 0, 0x12200}, {0, 1, 1, 0x10000}, {0, 2, 2, 0x11100}, {3, 1, 0, 0x12007},
        {7, 2, 1, 0x10107}, {0, -1, -1, 0x10000}, {1, 0, -1, 0x10207},
    };
    for (const Written& w : written)
        EXPECT_EQ(COutlineDlg::StyleFor(w.dash, w.cap, w.join), w.style) << w.dash << " " << w.cap << " " << w.join;
    // Read back, every written style gives the entries it was made from.
    for (int cap = 0; cap < 3; ++cap)
        for (int join = 0; join < 3; ++join) {
            // A dash other than 0 is used so that its low bits are present while cap and join are
            // read back.
            const DWORD style = COutlineDlg::StyleFor(2, cap, join);
            EXPECT_EQ(COutlineDlg::CapIndexOf(style), cap);
            EXPECT_EQ(COutlineDlg::JoinIndexOf(style), join);
        }
    struct Width {
        double points;
        LONG twips;
        int preset;
    };
    // A point is 20 twips, and the result is whole: 1.26 x 20 = 25.2 becomes 25. A width between
    // two presets takes the lower one, as 0.6 does with entry 0 and 1.26 with entry 1. Entry 7
    // serves 12 points and the wider 360, but also 0.4, which lies below the first preset.
    const Width widths[] = {
        {0.5, 10, 0}, {0.6, 12, 0}, {0.75, 15, 1}, {1.26, 25, 1}, {1.15, 23, 1}, {1.5, 30, 2},
        {5.0, 100, 5}, {12.0, 240, 7}, {360.0, 7200, 7}, {0.4, 8, 7},
    };
    for (const Width& w : widths) {
        EXPECT_EQ(COutlineDlg::WidthTwips(w.points), w.twips) << w.points;
        EXPECT_EQ(COutlineDlg::WidthPreset(w.points), w.preset) << w.points;
    }
}

TEST_F(OutlineDialog, OpensWithItsFieldsInTheControlsAndPicturesThem)
{
    COutlineDlg dialog;
    dialog.m_dWidth = 4.5;
    dialog.m_nCap = 2;
    dialog.m_nJoin = 0;
    dialog.m_crColor = RGB(200, 0, 0);
    dialog.m_nDash = 3;
    dialog.m_nEndArrow = 2;
    Answer<COutlineDlg>([](COutlineDlg& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_STREQ(caption, "Outline Dialog");
        EXPECT_STREQ(Text(d, COutlineDlg::kWidthEdit), "4.50");
        // The control counts quarter points: 4.5 / 0.25 = 18. Its range of 2 to 1440 is therefore
        // 0.50 to 360.00 points, the same limits that OK enforces.
        EXPECT_EQ(Spin(d)->GetPos32(), 18);
        int lower = 0, upper = 0;
        Spin(d)->GetRange32(lower, upper);
        EXPECT_EQ(lower, 2);
        EXPECT_EQ(upper, 1440);
        auto* cap = static_cast<CComboBox*>(d.GetDlgItem(COutlineDlg::kCapList));
        ASSERT_EQ(cap->GetCount(), 3);
        CString item;
        cap->GetLBText(0, item);
        EXPECT_STREQ(item, "Flat Cap");
        EXPECT_EQ(Selection(d, COutlineDlg::kCapList), 2);
        EXPECT_EQ(Selection(d, COutlineDlg::kJoinList), 0);
        EXPECT_EQ(d.m_colorSample.m_nKind, CSampleButton::kColor);
        // The sample buttons hold the addresses of the dialog's fields, not copies, so a changed
        // field shows at the next repaint. The fields must stay in place as long as the buttons
        // do.
        EXPECT_EQ(d.m_colorSample.m_pValue, &d.m_crColor);
        EXPECT_EQ(d.m_widthSample.m_pValue, &d.m_dWidth);
        EXPECT_EQ(d.m_endSample.m_nKind, CSampleButton::kEndArrow);
        const QImage picture = GrabWindow(d);
        KeepPicture(picture, "outline-dialog");
        // The colour sample shows the dialog's red.
        CRect sample;
        // GetWindowRect answers in screen coordinates, while the picture is addressed from the
        // dialog's client corner, so the rectangle is converted before its centre is looked up.
        d.m_colorSample.GetWindowRect(&sample);
        d.ScreenToClient(&sample);
        EXPECT_EQ(picture.pixel(sample.CenterPoint().x, sample.CenterPoint().y), qRgb(200, 0, 0));
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(OutlineDialog, OkTakesAWidthFromHalfAPointTo360AndRefusesTheRest)
{
    struct Case {
        const char* text;
        bool closes;
        double width;                       // after OK
        std::vector<std::string> shown;     // the message boxes, in order
    };
    const std::string range = "Width is limited from 0.50 to 360.00";
    // Both limits are themselves accepted. Text that can't be read gives two boxes, the
    // measurement message and then the range, while an empty field gives the range alone. After a
    // refusal the width is still the 0.75 the dialog was constructed with.
    const Case cases[] = {
        {"360", true, 360.0, {}},
        {"0.5", true, 0.5, {}},
        {"2.25", true, 2.25, {}},
        {"360.01", false, 0.75, {range}},
        {"0.4", false, 0.75, {range}},
        {"", false, 0.75, {range}},
        {"2pt", false, 0.75, {"This is not a valid measurement.", range}},
    };
    for (const Case& c : cases) {
        messages.clear();
        // The callback refers to this round's c, so nothing queued may live on into the next
        // round.
        answers.clear();
        COutlineDlg dialog;
        dialog.m_nCap = 1;
        Answer<COutlineDlg>([&](COutlineDlg& d) {
            d.SetDlgItemText(COutlineDlg::kWidthEdit, c.text);
            // Changing the join while leaving the cap at 1 shows that OK reads the lists back and
            // keeps a selection nobody touched.
            static_cast<CComboBox*>(d.GetDlgItem(COutlineDlg::kJoinList))->SetCurSel(2);
            d.SendMessage(WM_COMMAND, IDOK, 0);
            // A refusal keeps the dialog open: the user gives up.
            if (!messages.empty())
                d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        // IDOK only when OK itself closed the dialog.
        EXPECT_EQ(dialog.DoModal(), c.closes ? IDOK : IDCANCEL) << c.text;
        EXPECT_EQ(messages, c.shown) << c.text;
        EXPECT_DOUBLE_EQ(dialog.m_dWidth, c.width) << c.text;
        if (c.closes) {
            EXPECT_EQ(dialog.m_nJoin, 2) << c.text;
            EXPECT_EQ(dialog.m_nCap, 1) << c.text;
        }
        EXPECT_EQ(dialog.m_bNoOutline, 0) << c.text;
    }
}

TEST_F(OutlineDialog, NoOutlineIsTakenOnlyOnceTheWidthPasses)
{
    COutlineDlg dialog;
    Answer<COutlineDlg>([&](COutlineDlg& d) {
        d.SetDlgItemText(COutlineDlg::kWidthEdit, "abc");
        // No Outline runs the same width check as OK. "abc" fails it, so the flag stays 0 and the
        // dialog stays open, after the two boxes counted below.
        Press(d, COutlineDlg::kNoOutline);
        EXPECT_EQ(d.m_bNoOutline, 0);
        // The user mends the width and presses OK: the outline stays.
        d.SetDlgItemText(COutlineDlg::kWidthEdit, "3");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(dialog.m_bNoOutline, 0);
    EXPECT_DOUBLE_EQ(dialog.m_dWidth, 3.0);

    COutlineDlg second;
    answers.clear();
    Answer<COutlineDlg>([](COutlineDlg& d) { Press(d, COutlineDlg::kNoOutline); });
    // No Outline also ends the dialog with IDOK. A caller has to look at m_bNoOutline as well as
    // the result to tell it from OK.
    EXPECT_EQ(second.DoModal(), IDOK);
    EXPECT_EQ(second.m_bNoOutline, 1);
}

TEST_F(OutlineDialog, TheUpDownControlStepsQuarterPointsWithinTheLimits)
{
    COutlineDlg dialog;
    dialog.m_dWidth = 0.75;
    Answer<COutlineDlg>([](COutlineDlg& d) {
        CSpinButtonCtrl* spin = Spin(d);
        spin->Step(+1);
        EXPECT_DOUBLE_EQ(d.m_dWidth, 1.0);
        EXPECT_STREQ(Text(d, COutlineDlg::kWidthEdit), "1.00");
        // Three steps down from 1.00 go to 0.75 and 0.50, and the third stops at the lower limit,
        // position 2.
        spin->Step(-1);
        spin->Step(-1);
        spin->Step(-1);
        EXPECT_DOUBLE_EQ(d.m_dWidth, 0.5);
        EXPECT_STREQ(Text(d, COutlineDlg::kWidthEdit), "0.50");
        // A typed width means nothing to the control until OK.
        d.SetDlgItemText(COutlineDlg::kWidthEdit, "4");
        // The step starts from the control's own position 2, not from the typed 4, so the result
        // is 3 x 0.25 = 0.75 and the typed text is replaced.
        spin->Step(+1);
        EXPECT_DOUBLE_EQ(d.m_dWidth, 0.75);
        spin->SetPos32(1440);
        spin->Step(+1);
        EXPECT_DOUBLE_EQ(d.m_dWidth, 360.0);
        EXPECT_STREQ(Text(d, COutlineDlg::kWidthEdit), "360.00");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dialog.m_dWidth, 360.0);
}

TEST_F(OutlineDialog, TheDropDownsOpenOnTheFieldsAndWriteWhatIsPicked)
{
    COutlineDlg dialog;
    dialog.m_dWidth = 5.0;
    dialog.m_nDash = 1;
    int openedOn = -1;
    COLORREF picked = 0;
    // The drop-down answers are queued ahead of the dialog that opens them, because everything has
    // to be in place before DoModal starts.
    Answer<CLineStylePopupDlg>([&](CLineStylePopupDlg& p) {
        openedOn = p.m_nSelection;
        ClickCell(p.m_grid, 5);
    });
    Answer<CDashPopupDlg>([](CDashPopupDlg& p) { ClickCell(p.m_grid, 6); });
    Answer<CEndArrowPopupDlg>([](CEndArrowPopupDlg& p) { ClickCell(p.m_grid, 3); });
    Answer<CColorDropDlg>([&](CColorDropDlg& drop) {
        // This grid gets a press and a release at the same point. The colour is read from the grid
        // itself, so the test doesn't depend on the palette's contents.
        const CPoint at = drop.m_grid.GetCellRect(5).CenterPoint();
        drop.m_grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        drop.m_grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        picked = drop.m_grid.GetCellColor(5);
    });
    Answer<COutlineDlg>([&](COutlineDlg& d) {
        Press(d, COutlineDlg::kStyleArrow);
        // Cell 5 stands for 4.5 points. The pick must reach the edit field and the up-down control
        // at once (4.5 / 0.25 = 18), since OK reads the width from the edit text.
        EXPECT_STREQ(Text(d, COutlineDlg::kWidthEdit), "4.50");
        EXPECT_EQ(Spin(d)->GetPos32(), 18);
        Press(d, COutlineDlg::kDashArrow);
        Press(d, COutlineDlg::kEndArrow);
        Press(d, COutlineDlg::kColorArrow);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // 5.0 points isn't a preset, so the drop-down opens on the one below it, entry 5. Picking that
    // same entry still changes the width to 4.5.
    EXPECT_EQ(openedOn, 5);
    EXPECT_DOUBLE_EQ(dialog.m_dWidth, 4.5);
    EXPECT_EQ(dialog.m_nDash, 6);
    EXPECT_EQ(dialog.m_nEndArrow, 3);
    EXPECT_EQ(dialog.m_crColor, picked);
}

}  // namespace outline_dlg_tests
