// The symbol character picker and its character grid: the code it opens on, a click picking a
// character, what OK and Cancel hand back, and the Bullet dialog taking the pick into its preset.
#include <gtest/gtest.h>

#include "dialogs/BulletDlg.h"
#include "dialogs/SymbolCharDlg.h"
#include "platform/ui/ComboBox.h"
#include "tests/dialogs/DialogCheckRun.h"

namespace symbol_char_dlg_tests {

namespace {

class SymbolPicker : public DialogCheckRun {};

void ClickCell(CSymbolCharDlg& shown, int index)
{
    const CPoint centre = shown.m_grid.CellRect(index).CenterPoint();
    shown.m_grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
}

}  // namespace

TEST_F(SymbolPicker, OpensOnTheCodeAndOkTakesTheClickedCharacter)
{
    struct Case {
        int code;
        int click;       // the cell clicked, -1 none
        int button;
        int shownCell;   // the grid's selection on opening
        int result;
    };
    const Case cases[] = {
        {183, -1, IDOK, 151, 183},
        {183, 10, IDOK, 151, 42},
        {183, 10, IDCANCEL, 151, -1},   // nothing for the caller to take
        {0, -1, IDOK, -32, 0},       // no cell framed, and none picked
        {65, 219, IDOK, 33, 251},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CSymbolCharDlg dialog;
        CFontDesc font;
        dialog.SetFont(font, c.code);
        int shown = 0;
        CString caption;
        const INT_PTR result = Run<CSymbolCharDlg>(dialog, [&](CSymbolCharDlg& open) {
            open.GetWindowText(caption);
            shown = open.m_grid.m_nSelection;
            if (c.click >= 0)
                ClickCell(open, c.click);
        }, c.button);
        EXPECT_EQ(caption, "Symbol ");
        EXPECT_EQ(shown, c.shownCell);
        EXPECT_EQ(result, c.button);
        if (c.result >= 0) {
            EXPECT_EQ(dialog.m_nChar, c.result);
        }
    }
}

TEST_F(SymbolPicker, TheGridHasTwentyColumnsAndClicksPastTheLastCellTakeIt)
{
    CCharMapWnd grid;
    grid.Setup(CRect(0, 0, 20 * 10 + 17, 11 * 12), 32);
    EXPECT_EQ(grid.m_nColumns, 20);
    EXPECT_EQ(grid.m_nCellCount, 220);
    EXPECT_EQ(grid.m_nCellHeight, 12);
    EXPECT_EQ(grid.GetSelectedChar(), 32);
    CSymbolCharDlg dialog;
    int lastRow = 0, pastRight = 0;
    Run<CSymbolCharDlg>(dialog, [&](CSymbolCharDlg& open) {
        CCharMapWnd& map = open.m_grid;
        const CRect last = map.CellRect(219);
        map.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(last.right + 1, last.bottom + 3));
        lastRow = map.GetSelectedChar();
        // Right of the twentieth column the pick runs on into the next row.
        const CRect first = map.CellRect(0);
        map.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20 * map.m_nCellWidth + 1, first.top + 1));
        pastRight = map.GetSelectedChar();
    }, IDCANCEL);
    EXPECT_EQ(lastRow, 251);
    EXPECT_EQ(pastRight, 52);
}

TEST_F(SymbolPicker, TheBulletDialogsPresetTakesThePickedCharacterAndKeepsItsLook)
{
    CBulletDlg dialog;
    BulletFormat before;
    int answered = 0;
    Run<CListFormatDlg>(dialog, [&](CListFormatDlg& open) {
        auto& bullets = static_cast<CBulletDlg&>(open);
        before = bullets.m_bulletGrid.m_cells[0];
        ModalLoop::SetTestHook([&](CWnd* wnd) {
            auto& picker = *static_cast<CSymbolCharDlg*>(wnd);
            ++answered;
            ClickCell(picker, 78);   // 'n'
            picker.SendMessage(WM_COMMAND, IDOK, 0);
        });
        Click(open, CBulletDlg::kBulletButton);
        ModalLoop::SetTestHook({});
    }, IDCANCEL);
    EXPECT_EQ(answered, 1);
    const BulletFormat& after = dialog.m_bulletGrid.m_cells[0];
    EXPECT_EQ(after.symbol, 110);
    EXPECT_EQ(after.size, before.size);
    EXPECT_EQ(after.colour, before.colour);
    EXPECT_EQ(after.fontStyle, before.fontStyle);
}

}  // namespace symbol_char_dlg_tests
