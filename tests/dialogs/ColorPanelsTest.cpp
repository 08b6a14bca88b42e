// The Full Palette and the user colour dialogs over a document in a view: picks that colour the
// selection, the targets, the colour model and the readouts, and the document's user colours
// added and removed with their undo records.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "commands/TelvaView.h"
#include "dialogs/ColorPanelHost.h"
#include "dialogs/ColorText.h"
#include "dialogs/FullPaletteBox.h"
#include "dialogs/FullPaletteDlg.h"
#include "dialogs/UserColorsDlg.h"
#include "model/TelvaDoc.h"
#include "model/UndoAction.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/ModalLoop.h"
#include "shapes/DrawRectCurve.h"
#include "tests/dialogs/ColorTestSupport.h"
#include "tests/model/ViewTestSupport.h"
#include "undo/UndoUserColors.h"

namespace color_panels_tests {

namespace {

using namespace ColorMessages;

// Drives the colour panels with the messages their own controls would send and reads the result
// back from the shapes, the panels' members and the undo stack. Each test starts from a new
// document holding two white rectangles, both selected. The palette box and the user colour panel
// stay open over the view and colour the selection themselves, while the modal palette only hands
// a colour back. A colour pick reaches the shapes through posted messages, so Flush must come
// between the pick and the check. The colour model belongs to the shared panel host and outlives a
// test.
class ColourPanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(400, 300);
        window.doc->OnNewDocument();
        first = AddRect(CRect(1000, 1000, 2000, 2000));
        second = AddRect(CRect(2500, 1000, 3500, 2000));
    }
    void TearDown() override
    {
        // The host keeps the model after the dialogs are gone. Without this, a test that ends in
        // CMYK would leave the next one reading its colours in CMYK too.
        CColorPanelHost::Find()->SetColorModel(0);
        // The hook set by a test captures that test's locals by reference, so it must not be left
        // for a later modal loop to call.
        ModalLoop::SetTestHook({});
    }
    CDrawRectCurve* AddRect(const CRect& bounds)
    {
        auto* rect = new CDrawRectCurve(bounds);
        FillRecord white;
        white.colour = RGB(255, 255, 255);
        rect->SetFill(&white);
        window.doc->Add(rect);
        // TRUE adds to the selection rather than replacing it: a single pick is later expected to
        // colour both rectangles.
        window.view->Select(rect, TRUE);
        return rect;
    }
    CString Text(CDialog& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    static void Command(CWnd& dialog, int id, int code, CWnd* pControl = nullptr)
    {
        // Packed as a control reports to its parent: the id in the low word, the notification code
        // in the high word, and the control's handle, or 0 when none is given.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(pControl ? pControl->GetSafeHwnd() : nullptr));
    }
    static void ChooseModel(CDialog& dialog, CComboBox& combo, int id, int model)
    {
        // SetCurSel sends no notification, so the selection change has to be sent by hand. The
        // model's number serves as the index in the combo, so the entries must stand in the order
        // of the model constants.
        combo.SetCurSel(model);
        Command(dialog, id, CBN_SELCHANGE, &combo);
    }
    static void ClickCell(CPaletteGridWnd& grid, int cell) { Click(grid, grid.GetCellRect(cell).CenterPoint()); }
    INT_PTR Records() const { return window.doc->GetUndoStack().GetUndoCount(); }
    CUndoAction* LastRecord() const
    {
        // Needs at least one record, since an empty stack would give index -1. Check Records()
        // first.
        return window.doc->GetUndoStack().GetUndo(Records() - 1);
    }
    std::vector<COLORREF> UserColours() const
    {
        // Keeps the document's order and any duplicates, so one vector comparison checks content,
        // order and count together.
        std::vector<COLORREF> colours;
        for (INT_PTR i = 0; i < window.doc->m_userColors.GetSize(); ++i)
            colours.push_back(window.doc->m_userColors[i]);
        return colours;
    }
    static std::vector<COLORREF> Listed(CColorListBox& list)
    {
        std::vector<COLORREF> colours;
        for (int i = 0; i < list.GetCount(); ++i)
            colours.push_back(list.GetColor(i));
        return colours;
    }

    ViewWindow window;
    // Plain pointers to shapes handed to the document with Add. The fixture reads through them and
    // never deletes them.
    CDrawRectCurve* first = nullptr;
    CDrawRectCurve* second = nullptr;
};

TEST_F(ColourPanels, TheBoxColoursTheSelectionAtEveryPickAndShowsTheNumbersInEitherModel)
{
    CFullPaletteBox box(window.view);
    box.m_bNotifyView = TRUE;
    ASSERT_TRUE(box.Create());
    box.ShowWindow(SW_SHOW);
    // Frames the cell that matches the colour the selected shapes share, here white, which is cell
    // 0.
    box.FollowSelection();
    EXPECT_EQ(box.m_grid.m_nSelected, 0);   // the rectangles' white
    EXPECT_EQ(Text(box, CFullPaletteBox::kReadout), "(255, 255, 255)");
    EXPECT_EQ(Text(box, CFullPaletteBox::kNone), "No Fill");
    SavePicture(Grab(box), "full-palette-box");
    ClickCell(box.m_grid, 215);
    Flush();
    EXPECT_EQ(first->m_fill.colour, RGB(0, 0, 0));
    EXPECT_EQ(second->m_fill.colour, RGB(0, 0, 0));
    // Two shapes changed but one record was made. The count also shows that adding the rectangles
    // in SetUp recorded nothing.
    EXPECT_EQ(Records(), 1);
    EXPECT_EQ(Text(box, CFullPaletteBox::kReadout), "(0, 0, 0)");
    ChooseModel(box, box.m_modelCombo, CFullPaletteBox::kModel, CColorText::kCmyk);
    EXPECT_EQ(CColorPanelHost::Find()->GetColorModel(), CColorText::kCmyk);
    // The colour is still the black just picked and only its notation changes: no red, green or
    // blue light gives 100 percent black and 0 of the three inks.
    EXPECT_EQ(Text(box, CFullPaletteBox::kReadout), "(0, 0, 0, 100)");
    Command(box, CFullPaletteBox::kNone, BN_CLICKED);
    // Checked without a Flush, unlike a colour pick: the button has to do its work before
    // SendMessage returns.
    EXPECT_EQ(first->m_fill.kind, FillRecord::kNone);
    EXPECT_EQ(Records(), 2);
    box.DestroyWindow();
}

TEST_F(ColourPanels, SwitchingTheBoxToOutlinesFollowsTheOutlinesAndClearsTheFrameWhenTheyDiffer)
{
    // Starts from the rectangle's own outline so that only the colour differs from the first
    // rectangle's black one.
    OutlineRecord red = second->m_outline;
    red.colour = RGB(255, 0, 0);
    second->SetPen(red);
    CFullPaletteBox box(window.view);
    box.m_bNotifyView = TRUE;
    ASSERT_TRUE(box.Create());
    box.FollowSelection();
    ASSERT_EQ(box.m_grid.m_nSelected, 0);
    // Fill is the current target, so clicking it turns it off and Outline on. Clicking Outline
    // further down flips it back the same way: exactly one of the two is on after either click.
    Command(box, CFullPaletteBox::kFill, BN_CLICKED);
    EXPECT_FALSE(box.m_bFillTarget);
    EXPECT_TRUE(box.m_bOutlineTarget);
    EXPECT_EQ(box.IsDlgButtonChecked(CFullPaletteBox::kOutline), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(box.IsDlgButtonChecked(CFullPaletteBox::kFill), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(Text(box, CFullPaletteBox::kNone), "No Line");
    // One outline is black and the other red, so there is no common colour: no cell is framed and
    // the readout is empty.
    EXPECT_EQ(box.m_grid.m_nSelected, -1);
    EXPECT_EQ(Text(box, CFullPaletteBox::kReadout), "");
    // The grid's id changes with the target, and the next pick colours the outlines instead of the
    // fills.
    EXPECT_EQ(box.m_grid.m_nId, kOutlineColor);
    ClickCell(box.m_grid, 216);
    Flush();
    EXPECT_EQ(first->m_outline.colour, RGB(0, 0, 128));
    EXPECT_EQ(second->m_outline.colour, RGB(0, 0, 128));
    // Choosing the model that is set already reads the selection again.
    ChooseModel(box, box.m_modelCombo, CFullPaletteBox::kModel, CColorText::kRgb);
    EXPECT_EQ(box.m_grid.m_nSelected, 216);
    Command(box, CFullPaletteBox::kOutline, BN_CLICKED);
    EXPECT_TRUE(box.m_bFillTarget);
    box.DestroyWindow();
}

TEST_F(ColourPanels, WithCloseOnPickTheFullPaletteHidesOKAndEndsAtTheFirstPick)
{
    bool okShown = true;
    // Runs while DoModal is showing the dialog, which is the only time its controls can be looked
    // at and clicked.
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        auto* dialog = static_cast<CFullPaletteDlg*>(wnd);
        okShown = dialog->GetDlgItem(IDOK)->IsWindowVisible() != FALSE;
        SavePicture(Grab(*dialog), "full-palette");
        ClickCell(dialog->m_grid, 40);
    });
    CFullPaletteDlg dialog(0, 0, 0, 0, FALSE, window.main);
    dialog.m_bCloseOnPick = TRUE;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(okShown);
    // The dialog object outlives its window, so both the result and the grid can still be read
    // here.
    EXPECT_EQ(dialog.m_crColor, dialog.m_grid.GetDisplayColor(40));
    EXPECT_EQ(Records(), 0);
}

TEST_F(ColourPanels, UserColoursAreAddedOnceAndRemovedWithUndoRecordsAndTheModifiedMark)
{
    CUserColorsDlg panel(window.view);
    panel.m_bNotifyView = TRUE;
    ASSERT_TRUE(panel.Create());
    panel.ShowWindow(SW_SHOW);
    EXPECT_EQ(Listed(panel.m_list), (std::vector<COLORREF>{RGB(255, 255, 255), RGB(0, 0, 0)}));
    // Cleared after the setup and the panel's creation, so that a set flag further down can only
    // come from the colour being added.
    window.doc->SetModifiedFlag(FALSE);

    COLORREF mixed = RGB(10, 200, 30);
    // The message carries the address of the colour. It is sent and not posted, so the local is
    // still alive when the panel reads it.
    panel.SendMessage(kChosen, 0, reinterpret_cast<LPARAM>(&mixed));
    // The second, equal colour must be ignored: three entries and one record are expected, not
    // four and two.
    panel.SendMessage(kChosen, 0, reinterpret_cast<LPARAM>(&mixed));
    const std::vector<COLORREF> three = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(10, 200, 30)};
    EXPECT_EQ(UserColours(), three);
    EXPECT_EQ(Listed(panel.m_list), three);
    ASSERT_EQ(Records(), 1);
    EXPECT_TRUE(window.doc->IsModified());
    EXPECT_EQ(LastRecord()->m_nAction, CUndoUserColors::kAction);
    SavePicture(Grab(panel), "user-colors");

    // Removing the last entry selects the new last one.
    panel.m_list.SetCurSel(2);
    Command(panel, CUserColorsDlg::kRemove, BN_CLICKED);
    EXPECT_EQ(UserColours(), (std::vector<COLORREF>{RGB(255, 255, 255), RGB(0, 0, 0)}));
    EXPECT_EQ(panel.m_list.GetCurSel(), 1);
    EXPECT_EQ(Records(), 2);
    // Records come off newest first: this one brings the removed colour back, and the next takes
    // back its addition, leaving the two colours the document started with.
    window.view->Undo();
    EXPECT_EQ(UserColours(), three);
    window.view->Undo();
    EXPECT_EQ(UserColours(), (std::vector<COLORREF>{RGB(255, 255, 255), RGB(0, 0, 0)}));

    // Removing the only entry leaves nothing selected.
    for (int i = 0; i < 2; ++i) {
        // Index 0 both times, because the remaining entry moves up: white goes first, then black.
        panel.m_list.SetCurSel(0);
        Command(panel, CUserColorsDlg::kRemove, BN_CLICKED);
    }
    EXPECT_EQ(panel.m_list.GetCount(), 0);
    EXPECT_EQ(panel.m_list.GetCurSel(), -1);
    EXPECT_TRUE(UserColours().empty());
    // With nothing selected Remove does nothing.
    const INT_PTR before = Records();
    Command(panel, CUserColorsDlg::kRemove, BN_CLICKED);
    EXPECT_EQ(Records(), before);
    panel.DestroyWindow();
}

TEST_F(ColourPanels, ThePanelColoursTheSelectionAndItsTargetsToggleAndReadTheSelectionAgain)
{
    CUserColorsDlg panel(window.view);
    panel.m_bNotifyView = TRUE;
    ASSERT_TRUE(panel.Create());
    panel.m_list.SetCurSel(1);
    Command(panel, CUserColorsDlg::kList, LBN_SELCHANGE, &panel.m_list);
    Flush();
    EXPECT_EQ(first->m_fill.colour, RGB(0, 0, 0));
    EXPECT_EQ(Text(panel, CUserColorsDlg::kReadout), "(0, 0, 0)");
    ChooseModel(panel, panel.m_modelCombo, CUserColorsDlg::kModel, CColorText::kCmyk);
    EXPECT_EQ(Text(panel, CUserColorsDlg::kReadout), "(0, 0, 0, 100)");

    // To outlines: the rectangles' black outline is the black entry.
    Command(panel, CUserColorsDlg::kFill, BN_CLICKED);
    EXPECT_TRUE(panel.m_bOutlineTarget);
    EXPECT_EQ(Text(panel, CUserColorsDlg::kNone), "No Line");
    EXPECT_EQ(panel.m_list.GetCurSel(), 1);
    Command(panel, CUserColorsDlg::kNone, BN_CLICKED);
    EXPECT_EQ(first->m_outline.GetDashKind(), OutlineRecord::kDashNone);
    // Without outlines there is no common outline colour: nothing is selected.
    Command(panel, CUserColorsDlg::kOutline, BN_CLICKED);
    Command(panel, CUserColorsDlg::kOutline, BN_CLICKED);
    EXPECT_TRUE(panel.m_bOutlineTarget);
    EXPECT_EQ(panel.m_list.GetCurSel(), -1);
    Command(panel, CUserColorsDlg::kFill, BN_CLICKED);
    EXPECT_TRUE(panel.m_bFillTarget);
    // Taking the outlines away left the fills alone: they are still the black picked at the start,
    // which is entry 1.
    EXPECT_EQ(panel.m_list.GetCurSel(), 1);
    panel.DestroyWindow();
}

TEST(ColorText, ReadoutsAndCaptionsNameTheColourInTheModel)
{
    EXPECT_EQ(CColorText::Readout(RGB(255, 128, 0), CColorText::kRgb), "(255, 128, 0)");
    // Full red needs no black and no cyan, while the absent green and blue become 100 magenta and
    // 100 yellow.
    EXPECT_EQ(CColorText::Readout(RGB(255, 0, 0), CColorText::kCmyk), "(0, 100, 100, 0)");
    EXPECT_EQ(CColorText::Caption(RGB(1, 2, 3), CColorText::kRgb), "1r 2g 3b");
    EXPECT_EQ(CColorText::Caption(RGB(255, 255, 255), CColorText::kCmyk), "0c 0m 0y 0k");
}

}  // namespace

}  // namespace color_panels_tests
