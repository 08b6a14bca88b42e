/*
 * Runs a small dialog beside a toolbar button until a colour is picked or the user turns
 * elsewhere. The grid's message ends it with the picked colour; losing the focus or the mouse
 * capture to a foreign window ends it through the same OnOK, with m_crColor as it was. Derived
 * popups open further dialogs through the Run methods, and m_nNested keeps the popup open while
 * one of them runs.
 */
#include "dialogs/ToolbarColorPopup.h"

#include "dialogs/ColorGridPlacement.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/ColorPanelHost.h"
#include "dialogs/DropDownPlacement.h"
#include "dialogs/FullPaletteDlg.h"
#include "dialogs/UserColorSelectDlg.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CToolbarColorPopup, CDialog)
    ON_MESSAGE(ColorMessages::kChosen, OnGridChosen)
    ON_WM_KILLFOCUS()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CToolbarColorPopup::CToolbarColorPopup(UINT nTemplateId, const Grid& grid, int left, int top, int right, int bottom,
                                       BOOL bColourIsSet, CControlBar* pParentBar)
    : CDialog(nTemplateId, pParentBar), m_pParentBar(pParentBar), m_rcButton(left, top, right, bottom),
      m_bColourIsSet(bColourIsSet), m_gridSpec(grid)
{
}

BOOL CToolbarColorPopup::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect window;
    GetWindowRect(window);
    const CRect work = CDropDownPlacement::GetWorkArea();
    // A floating bar has no docked side, so it is treated like no bar at all and passes 0.
    const DWORD style = m_pParentBar && !m_pParentBar->IsFloating() ? m_pParentBar->GetBarStyle() : 0;
    const CPoint place = CDropDownPlacement::BesideBarButton(m_rcButton, window.Size(), work, style);
    // The place beside the button may reach past the work area, so it is clamped before the window
    // moves.
    CDropDownPlacement::MoveWindowTo(this, CDropDownPlacement::ClampInto(place, window.Size(), work));
    CColorGridPlacement::CreateOverPlaceholder(this, m_gridSpec.placeholder, m_grid, m_gridSpec.controlId, m_crColor,
                                               m_bColourIsSet, m_gridSpec.gridId, TRUE);
    return TRUE;
}

LRESULT CToolbarColorPopup::OnGridChosen(WPARAM, LPARAM)
{
    // OnOK runs while m_crColor still holds the previous colour. The pick can be read afterwards
    // because m_grid is a member and outlives its window.
    OnOK();
    m_crColor = m_grid.m_crChosen;
    return 0;
}

BOOL CToolbarColorPopup::IsOwnWindow(CWnd* pWnd) const
{
    // The walk starts at pWnd itself. For a popup window GetParent gives the owner, so a dialog
    // opened from this one counts as its own too.
    for (CWnd* p = pWnd; p; p = p->GetParent())
        if (p->GetSafeHwnd() == GetSafeHwnd())
            return TRUE;
    return FALSE;
}

void CToolbarColorPopup::CloseUnlessNested()
{
    // Focus and capture messages can both arrive for one click elsewhere; without a window there
    // is nothing left to end.
    if (m_nNested == 0 && GetSafeHwnd())
        OnOK();
}

void CToolbarColorPopup::OnKillFocus(CWnd* pNewWnd)
{
    CDialog::OnKillFocus(pNewWnd);
    // A null window closes nothing; only a known window outside the popup does.
    if (pNewWnd && !IsOwnWindow(pNewWnd))
        CloseUnlessNested();
}

void CToolbarColorPopup::OnCaptureChanged(CWnd* pWnd)
{
    if (pWnd && !IsOwnWindow(pWnd))
        CloseUnlessNested();
}

INT_PTR CToolbarColorPopup::RunFullPalette(BOOL bFill, COLORREF* pColour)
{
    CFullPaletteDlg palette(m_rcButton.left, m_rcButton.top, m_rcButton.right, m_rcButton.bottom, m_bColourIsSet, this);
    palette.m_crColor = m_crColor;
    palette.m_bFillTarget = bFill;
    palette.m_bOutlineTarget = !bFill;
    palette.m_bNotifyView = TRUE;
    // Raised before DoModal, because the focus moves while the new dialog is being created, and
    // lowered only once it is gone. The colour is handed back for IDCANCEL too, and the popup's
    // own m_crColor stays unchanged.
    ++m_nNested;
    const INT_PTR result = palette.DoModal();
    --m_nNested;
    *pColour = palette.m_crColor;
    return result;
}

INT_PTR CToolbarColorPopup::RunUserColors(BOOL bFill, COLORREF* pColour)
{
    CUserColorSelectDlg userColors(this);
    userColors.m_crColor = m_crColor;
    userColors.m_bColourIsSet = m_bColourIsSet;
    userColors.m_bFillTarget = bFill;
    userColors.m_bOutlineTarget = !bFill;
    userColors.m_bNotifyView = TRUE;
    ++m_nNested;
    const INT_PTR result = userColors.DoModal();
    --m_nNested;
    *pColour = userColors.m_crColor;
    return result;
}

void CToolbarColorPopup::SendToView(WPARAM wParam, const COLORREF* pColour)
{
    // SendMessage returns after the view has handled the message, so pColour may point to a
    // caller's local.
    if (CWnd* pView = CColorPanelHost::FindTargetView())
        pView->SendMessage(ColorMessages::kApplyColor, wParam, reinterpret_cast<LPARAM>(pColour));
}
