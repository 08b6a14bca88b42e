// The view's colour commands: the Drawing toolbar's fill and outline drop-downs and the User
// Colors and Full Palette panels, which the main frame keeps.
#include "commands/TelvaView.h"

#include "commands/DrawingBarButton.h"
#include "commands/FramePanels.h"
#include "commands/GradientPanelUpdates.h"
#include "dialogs/FillColorPopup.h"
#include "dialogs/FullPaletteBox.h"
#include "dialogs/OutlineColorPopup.h"
#include "dialogs/UserColorsDlg.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/ui/ToolBar.h"
#include "undo/UndoUserColors.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Works for a popup class whose constructor takes the four button edges, the found flag and the
// toolbar, and which has an m_crColor member. ScreenRect fills pBar as well as returning the
// button's rectangle, so it has to run before the popup is built.
template <class Popup>
void RunToolbarPopup(CTelvaView* pView, int nButton, BOOL bFound, COLORREF colour)
{
    CToolBar* pBar = nullptr;
    const CRect button = DrawingBarButton::ScreenRect(pView, nButton, &pBar);
    Popup popup(button.left, button.top, button.right, button.bottom, bFound, pBar);
    // The colour is not a constructor argument, so it must be set before DoModal, which does not
    // return until the popup closes.
    popup.m_crColor = colour;
    popup.DoModal();
}

}  // namespace

void CTelvaView::OnFormatFill()
{
    // ChangeTool takes the tool being left first and the one to take up second.
    if (GetCurrentTool() != 0)
        ChangeTool(GetCurrentTool(), 0);
    COLORREF colour = kWhite;
    const BOOL bFound = GetSelectionFillColor(&colour);
    // When no fill colour is reported, white is passed again instead of whatever the query left in
    // colour.
    RunToolbarPopup<CFillColorPopup>(this, DrawingBarButton::kFillButton, bFound, bFound ? colour : kWhite);
}

void CTelvaView::OnFormatOutline()
{
    if (GetCurrentTool() != 0)
        ChangeTool(GetCurrentTool(), 0);
    COLORREF colour = kBlack;
    const BOOL bFound = GetSelectionLineColor(&colour);
    RunToolbarPopup<COutlineColorPopup>(this, DrawingBarButton::kOutlineButton, bFound, bFound ? colour : kBlack);
}

void CTelvaView::OnToolsFullPalette()
{
    CFramePanels* pPanels = CFramePanels::Find();
    if (!pPanels)
        return;
    auto* pBox = static_cast<CFullPaletteBox*>(pPanels->GetPanel(CFramePanels::kFullPaletteBox));
    if (!pBox) {
        pBox = new CFullPaletteBox(this);
        pBox->m_bNotifyView = TRUE;
        // The box goes into the frame's slot after Create has succeeded. If Create fails the box
        // is deleted and the slot stays empty, so the next call tries again instead of finding a
        // box without a window.
        if (!pBox->Create()) {
            delete pBox;
            return;
        }
        pPanels->SetPanel(CFramePanels::kFullPaletteBox, pBox);
    }
    pBox->SetActiveWindow();
    // Done before ShowWindow, so a box that was hidden catches up with the selection before it
    // reappears.
    pBox->FollowSelection();
    pBox->ShowWindow(SW_SHOW);
}

// The panel the main frame keeps, made the first time, hidden until shown.
static CUserColorsDlg* UserColorsPanel(CTelvaView* pView)
{
    CFramePanels* pPanels = CFramePanels::Find();
    if (!pPanels)
        return nullptr;
    auto* pPanel = static_cast<CUserColorsDlg*>(pPanels->GetPanel(CFramePanels::kUserColorsPanel));
    // A panel that exists already is returned with its colour untouched; bringing it up to date is
    // left to the caller.
    if (pPanel)
        return pPanel;
    pPanel = new CUserColorsDlg(pView);
    COLORREF colour = kWhite;
    // The query must come first, since it writes the colour that the next line copies. Both
    // members are set before Create, so they are in place while the window is being made.
    pPanel->m_bColourIsSet = pView->GetSelectionFillColor(&colour);
    pPanel->m_crColor = colour;
    pPanel->m_bNotifyView = TRUE;
    if (!pPanel->Create()) {
        delete pPanel;
        return nullptr;
    }
    pPanels->SetPanel(CFramePanels::kUserColorsPanel, pPanel);
    return pPanel;
}

void CTelvaView::OnToolsUserColors()
{
    CUserColorsDlg* pPanel = UserColorsPanel(this);
    if (!pPanel)
        return;
    pPanel->SetActiveWindow();
    pPanel->ShowWindow(SW_SHOW);
    // The panel's target decides which of the selection's colours is looked up, and the starting
    // value matches it: white for a fill, black for an outline, as in the drop-downs.
    COLORREF colour = pPanel->m_bFillTarget ? kWhite : kBlack;
    if (pPanel->m_bFillTarget)
        GetSelectionFillColor(&colour);
    else
        GetSelectionLineColor(&colour);
    pPanel->SelectColorInList(colour);
}

void CTelvaView::OnToolsAddObjectColor()
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    int nPage = 0;
    int bMaster = 0;
    GetRecordPlace(nPage, bMaster);
    // The record must be made before the loop below, because it holds the user colours as they
    // were before the objects add theirs.
    auto* pRecord = new CUndoUserColors(nPage, bMaster, GetCurrentTool(), pDoc->m_userColors);
    for (POSITION pos = m_selection.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(m_selection.GetNext(pos))->AddUserColors();
    // Colours the list held already add nothing, and leave nothing to undo.
    if (pDoc->m_userColors.GetSize() == pRecord->m_colours.GetSize()) {
        // The test compares counts. With 5 colours before and 5 after, the record is dropped and
        // the document is not marked as modified; with 7 after, the record goes to the undo stack.
        delete pRecord;
    } else {
        pDoc->SetModifiedFlag(TRUE);
        pDoc->GetUndoStack().Push(pRecord);
    }
    // This creates the panel if there is none yet but does not show it, so a hidden panel gets the
    // new list and stays hidden.
    if (CUserColorsDlg* pPanel = UserColorsPanel(this))
        pPanel->ReloadList();
}

void CTelvaView::UpdateColorPanelsFromSelection()
{
    CFramePanels* pPanels = CFramePanels::Find();
    if (!pPanels)
        return;
    // GetPanel is asked directly, not UserColorsPanel, so a change of selection updates panels
    // that exist and creates none.
    if (CWnd* pBox = pPanels->GetPanel(CFramePanels::kFullPaletteBox))
        static_cast<CFullPaletteBox*>(pBox)->UpdateFromSelection(this);
    if (CWnd* pUserColors = pPanels->GetPanel(CFramePanels::kUserColorsPanel))
        static_cast<CUserColorsDlg*>(pUserColors)->UpdateFromSelection(this);
    GradientPanelUpdates::FollowSelection(*this);
}
