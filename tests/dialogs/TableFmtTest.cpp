// The Format Table dialog: what it shows of the record a table filled, what OK accepts and
// refuses with which message, and the record it hands back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/ColorDropDlg.h"
#include "dialogs/TableFmt.h"
#include "dialogs/TextDialogServices.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "tests/dialogs/DialogCheckRun.h"

namespace table_fmt_tests {

namespace {

class TableFmtCentimetres : public CTextDialogServices {
public:
    int GetCurrentUnit() override { return 1; }
    // A centimetre is 1440 / 2.54 = 566.9 twips, rounded to 567. The 25 cm case below rests on it:
    // 25 * 567 = 14175.
    int GetCurrentUnitTwips() override { return 567; }
    CString GetCurrentUnitName() override { return "cm"; }
};

// A record as a table of 300-twip columns and 360-twip rows reports it, its widths mixed or not.
CTableFormatInfo TableFmtRecord(bool bCommonWidth)
{
    CTableFormatInfo info;
    // A bit in the mask says that the value is common to the cells. Without kCellWidth the widths
    // are mixed, although nCellWidth still carries 300.
    info.dwMask = 201 | CTableFormatInfo::kCellHeight | CTableFormatInfo::kShade |
                  (bCommonWidth ? CTableFormatInfo::kCellWidth : 0);
    info.crGrid = RGB(0, 0, 0);
    info.crShade = RGB(1, 2, 3);
    info.nGridWidth = 30;
    info.nCellWidth = 300;
    info.nCellHeight = 360;
    info.nGutterX = 0;
    info.nGutterY = 49;
    return info;
}

class TableFmtDialog : public DialogCheckRun {
protected:
    // Puts the settings calls around the base class's Run in the order the dialog needs: load
    // before it opens, save only after IDOK. A cancelled dialog thus leaves m_info as it was.
    INT_PTR Run(CTableFmt& dialog, std::function<void(CTableFmt&)> step, int button = IDOK)
    {
        dialog.LoadSettings();
        const INT_PTR result = DialogCheckRun::Run<CTableFmt>(dialog, step, button);
        if (result == IDOK)
            dialog.SaveSettings();
        return result;
    }
    static bool Enabled(CDialog& shown, int id) { return shown.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static void Spin(CDialog& shown, int id, int pos)
    {
        // Setting the position alone does not run the dialog's handler. The scroll message does,
        // with the position in the high word and the spin's window as lParam, the way an up-down
        // control tells its parent.
        auto* pSpin = static_cast<CSpinButtonCtrl*>(shown.GetDlgItem(id));
        pSpin->SetPos32(pos);
        shown.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, pos), reinterpret_cast<LPARAM>(pSpin->m_hWnd));
    }
};

}  // namespace

TEST_F(TableFmtDialog, OpensOnTheRecordAndOkUntouchedGivesItBack)
{
    for (const bool bNoGrid : {false, true}) {
        SCOPED_TRACE(bNoGrid ? "no grid" : "grid");
        CTableFmt dialog;
        // Mixed widths on purpose: an untouched OK must not turn them into one common width.
        dialog.m_info = TableFmtRecord(false);
        dialog.m_info.bNoGrid = bNoGrid;
        dialog.m_info.bNoFill = 1;
        std::string caption, width, height, gutterX, gutterY, unit;
        int listSel = -1, gridCheck = -1, fillCheck = -1;
        bool listOn = false, gridArrowOn = false, shadeArrowOn = false;
        WORD shadeKind = 0, gridKind = 0;
        const INT_PTR result = Run(dialog, [&](CTableFmt& shown) {
            CString text;
            shown.GetWindowText(text);
            caption = text.GetString();
            width = Text(shown, CTableFmt::kCellWidthEdit);
            height = Text(shown, CTableFmt::kCellHeightEdit);
            gutterX = Text(shown, CTableFmt::kGutterXEdit);
            gutterY = Text(shown, CTableFmt::kGutterYEdit);
            unit = Text(shown, CTableFmt::kUnitLabels[3]);
            listSel = static_cast<int>(shown.GetDlgItem(CTableFmt::kGridWidthList)->SendMessage(CB_GETCURSEL));
            gridCheck = static_cast<int>(shown.IsDlgButtonChecked(CTableFmt::kNoGridCheck));
            fillCheck = static_cast<int>(shown.IsDlgButtonChecked(CTableFmt::kNoFillCheck));
            listOn = Enabled(shown, CTableFmt::kGridWidthList);
            gridArrowOn = Enabled(shown, CTableFmt::kGridArrow);
            shadeArrowOn = Enabled(shown, CTableFmt::kShadeArrow);
            shadeKind = shown.m_shadeSwatch.m_nKind;
            gridKind = shown.m_gridSwatch.m_nKind;
        });
        ASSERT_EQ(result, IDOK);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(caption, "Format Table");
        // Mixed widths show a blank; the rest their values in inches.
        EXPECT_EQ(width, " ");
        // 360 / 1440 is 0.250 inch, and the 49 twips of the vertical gutter are 0.03403, shown as
        // 0.034.
        EXPECT_EQ(height, "0.250");
        EXPECT_EQ(gutterX, "0.000");
        EXPECT_EQ(gutterY, "0.034");
        EXPECT_EQ(unit, std::string(CTextDialogServices::Get().GetCurrentUnitName().GetString()));
        // 30 twips is none of the list's widths.
        EXPECT_EQ(listSel, 0);
        EXPECT_EQ(gridCheck, bNoGrid ? 1 : 0);
        EXPECT_EQ(fillCheck, 1);
        // An open No Grid Line disables the width list alone; No Fill disables nothing.
        EXPECT_EQ(listOn, !bNoGrid);
        EXPECT_TRUE(gridArrowOn);
        EXPECT_TRUE(shadeArrowOn);
        EXPECT_EQ(shadeKind, CSampleButton::kColor);
        EXPECT_EQ(gridKind, CSampleButton::kColor);
        const CTableFormatInfo& info = dialog.m_info;
        // The width bit is still missing, so the blank box was read as not meant.
        EXPECT_EQ(info.dwMask, 201u | CTableFormatInfo::kCellHeight | CTableFormatInfo::kShade);
        // The list stood at its first entry for want of a match, yet the 30 twips come back
        // because nobody chose from it.
        EXPECT_EQ(info.nGridWidth, 30);
        EXPECT_EQ(info.nCellWidth, 300);
        EXPECT_EQ(info.nCellHeight, 360);
        // 49 twips shown as 0.034 inch come back whole, not as 48.
        EXPECT_EQ(info.nGutterY, 49);
        // Read back from 0.034 the gutter would be 48.96 twips and be cut to 48, so an untouched
        // box has to keep the record's own value.
        EXPECT_EQ(info.bNoGrid, bNoGrid ? 1 : 0);
        EXPECT_EQ(info.bNoFill, 1);
    }
}

TEST_F(TableFmtDialog, AMixedShadeShowsNoSwatchAndCancelKeepsTheRecordsValues)
{
    CTableFmt dialog;
    dialog.m_info = TableFmtRecord(true);
    dialog.m_info.dwMask &= ~CTableFormatInfo::kShade;
    // Starts at 1 so that the expected 0 can only have been read from the swatch.
    WORD shadeKind = 1;
    EXPECT_EQ(Run(dialog, [&](CTableFmt& shown) {
        shadeKind = shown.m_shadeSwatch.m_nKind;
        // On OK this would give 720 twips; after Cancel the record must still say 300.
        shown.SetDlgItemText(CTableFmt::kCellWidthEdit, "0.5");
    }, IDCANCEL), IDCANCEL);
    EXPECT_EQ(shadeKind, 0);
    EXPECT_EQ(dialog.m_info.nCellWidth, 300);
}

TEST_F(TableFmtDialog, OkChecksEveryBoxAndReportsTheLastOutOfRange)
{
    // One row for each text typed before OK. When messages are expected, focus names the box that
    // must have it afterwards and width is not looked at; otherwise focus is not looked at.
    struct Case {
        const char* name;
        bool bCentimetres;
        bool bCommonWidth;
        std::vector<std::pair<int, const char*>> typed;
        std::vector<std::string> shown;   // the messages, none when OK passed
        int focus;
        LONG width;                       // the width handed back, or -1: not meant
    };
    // Whether the widths were common decides what an empty box means: with mixed widths it is left
    // alone, with a common width it is refused. With two boxes out of range, 11 and 2, only the
    // later one is reported; a letter brings two messages, one for the text and one for the range.
    const Case cases[] = {
        {"half an inch", false, false, {{CTableFmt::kCellWidthEdit, "0.5"}}, {}, 0, 720},
        {"blank width kept", false, false, {{CTableFmt::kCellWidthEdit, ""}}, {}, 0, -1},
        {"tiny width kept", false, false, {{CTableFmt::kCellWidthEdit, "0.01"}}, {}, 0, -1},
        {"zero width of a common width kept", false, true, {{CTableFmt::kCellWidthEdit, "0"}}, {}, 0, -1},
        {"common width emptied", false, true, {{CTableFmt::kCellWidthEdit, ""}},
         {"Cell width is limited from 0.000 to 10.000"}, CTableFmt::kCellWidthEdit, 0},
        {"a letter", false, true, {{CTableFmt::kCellHeightEdit, "1x"}},
         {"This is not a valid measurement.", "Cell height is limited from 0.000 to 10.000"},
         CTableFmt::kCellHeightEdit, 0},
        {"width and vertical gutter out", false, true,
         {{CTableFmt::kCellWidthEdit, "11"}, {CTableFmt::kGutterYEdit, "2"}},
         {"Gutter height is limited from 0.000 to 1.000"}, CTableFmt::kGutterYEdit, 0},
        {"horizontal gutter out", false, true, {{CTableFmt::kGutterXEdit, "1.05"}},
         {"Gutter width is limited from 0.000 to 1.000"}, CTableFmt::kGutterXEdit, 0},
        {"25 cm", true, true, {{CTableFmt::kCellWidthEdit, "25"}}, {}, 0, 14175},
        {"25.001 cm", true, true, {{CTableFmt::kCellWidthEdit, "25.001"}},
         {"Cell width is limited from 0.000 to 25.000"}, CTableFmt::kCellWidthEdit, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        TableFmtCentimetres centimetres;
        CTextDialogServices* pBefore = c.bCentimetres ? CTextDialogServices::Register(&centimetres) : nullptr;
        CTableFmt dialog;
        dialog.m_info = TableFmtRecord(c.bCommonWidth);
        const INT_PTR result = Run(dialog, [&](CTableFmt& shown) {
            for (const auto& [box, text] : c.typed)
                shown.SetDlgItemText(box, text);
        });
        // The service is a local of this pass, so the former one goes back before it dies. It has
        // to happen ahead of the ASSERT below, which would leave the test with the dead object
        // still registered.
        if (c.bCentimetres)
            CTextDialogServices::Register(pBefore);
        EXPECT_EQ(messages, c.shown);
        // A refused OK leaves the dialog open, so the run ends in IDCANCEL and there is no record
        // to check.
        if (!c.shown.empty()) {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(focus, c.focus);
            continue;
        }
        ASSERT_EQ(result, IDOK);
        // A width of -1 expects the bit to be off and the 300 twips untouched; 0.5 inch expects
        // the bit on and 0.5 * 1440 = 720.
        EXPECT_EQ((dialog.m_info.dwMask & CTableFormatInfo::kCellWidth) != 0, c.width >= 0);
        if (c.width >= 0)
            EXPECT_EQ(dialog.m_info.nCellWidth, c.width);
        else
            EXPECT_EQ(dialog.m_info.nCellWidth, 300);
    }
}

TEST_F(TableFmtDialog, SpinsListAndCheckBoxesSetWhatTheyShow)
{
    CTableFmt dialog;
    dialog.m_info = TableFmtRecord(false);
    std::string widthShown;
    bool shadeOff = false, gridOff = false, listOff = false, gridOn = false;
    ASSERT_EQ(Run(dialog, [&](CTableFmt& shown) {
        // The reported 300 twips stand at position 4; one click up is 0.25 inch.
        auto* pSpin = static_cast<CSpinButtonCtrl*>(shown.GetDlgItem(CTableFmt::kCellWidthSpin));
        // One step is 0.05 inch or 72 twips: 300 / 72 = 4.17 stands at 4, position 5 is 360 twips,
        // and the upper end of 200 is the limit of 10 inches.
        EXPECT_EQ(pSpin->GetPos32(), 4);
        int lower = -1, upper = -1;
        pSpin->GetRange32(lower, upper);
        EXPECT_EQ(lower, 0);
        EXPECT_EQ(upper, 200);
        Spin(shown, CTableFmt::kCellWidthSpin, 5);
        widthShown = Text(shown, CTableFmt::kCellWidthEdit);
        // Each gutter spin moves its own gutter.
        Spin(shown, CTableFmt::kGutterXSpin, 2);
        Choose(shown, CTableFmt::kGridWidthList, 3);
        // CheckDlgButton changes the mark without telling the dialog, so Click follows to make it
        // act on the new state.
        shown.CheckDlgButton(CTableFmt::kNoFillCheck, 1);
        Click(shown, CTableFmt::kNoFillCheck);
        shadeOff = !Enabled(shown, CTableFmt::kShadeArrow) && !Enabled(shown, CTableFmt::kShadeSwatch);
        shown.CheckDlgButton(CTableFmt::kNoGridCheck, 1);
        Click(shown, CTableFmt::kNoGridCheck);
        // A click on No Grid Line disables the arrow and the swatch as well as the list, unlike
        // opening with the box already checked, where only the list is off.
        gridOff = !Enabled(shown, CTableFmt::kGridArrow) && !Enabled(shown, CTableFmt::kGridSwatch);
        listOff = !Enabled(shown, CTableFmt::kGridWidthList);
        shown.CheckDlgButton(CTableFmt::kNoGridCheck, 0);
        Click(shown, CTableFmt::kNoGridCheck);
        gridOn = Enabled(shown, CTableFmt::kGridArrow) && Enabled(shown, CTableFmt::kGridWidthList);
    }), IDOK);
    EXPECT_EQ(widthShown, "0.250");
    EXPECT_TRUE(shadeOff);
    EXPECT_TRUE(gridOff);
    EXPECT_TRUE(listOff);
    EXPECT_TRUE(gridOn);
    const CTableFormatInfo& info = dialog.m_info;
    // Moving the spin makes the width meant, so the bit comes on although the record arrived with
    // mixed widths.
    EXPECT_NE(info.dwMask & CTableFormatInfo::kCellWidth, 0u);
    EXPECT_EQ(info.nCellWidth, 360);
    // Two steps of 72 twips. The vertical gutter stays at 49, which shows that the two spins are
    // not crossed.
    EXPECT_EQ(info.nGutterX, 144);
    EXPECT_EQ(info.nGutterY, 49);
    EXPECT_EQ(info.nGridWidth, 40);
    EXPECT_EQ(info.bNoFill, 1);
    EXPECT_EQ(info.bNoGrid, 0);
}

TEST_F(TableFmtDialog, AShadeChosenOverMixedShadesIsMeantAndShown)
{
    CTableFmt dialog;
    dialog.m_info = TableFmtRecord(true);
    dialog.m_info.dwMask &= ~CTableFormatInfo::kShade;
    // This test does not go through Run, since a second modal dialog opens inside the first and
    // needs its own answer. Loading and saving are therefore called by hand.
    dialog.LoadSettings();
    WORD kindAfter = 0;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        // The hook is called for each modal window. The colour list is told apart by its type,
        // gets a colour and is closed with OK; anything else here is the format dialog.
        if (auto* pDrop = dynamic_cast<CColorDropDlg*>(wnd)) {
            pDrop->m_crColor = RGB(200, 10, 10);
            pDrop->SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        auto& shown = *static_cast<CTableFmt*>(wnd);
        // The click returns only after the nested colour list has closed, having run this hook
        // once more. The swatch read next therefore already shows the choice.
        Click(shown, CTableFmt::kShadeArrow);
        kindAfter = shown.m_shadeSwatch.m_nKind;
        shown.SendMessage(WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    dialog.SaveSettings();
    EXPECT_EQ(kindAfter, CSampleButton::kColor);
    // Choosing a colour sets the bit that was cleared above, so the shade now counts for all the
    // cells.
    EXPECT_NE(dialog.m_info.dwMask & CTableFormatInfo::kShade, 0u);
    EXPECT_EQ(dialog.m_info.crShade, RGB(200, 10, 10));
}

}  // namespace table_fmt_tests
