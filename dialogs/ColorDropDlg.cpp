/*
 * Runs a modal chooser under a button and gathers the result in m_crColor, whichever way the
 * colour is picked. A pick in the grid closes the dialog at once, while the two buttons open a
 * further modal dialog that starts from the current colour. Callers read m_crColor after DoModal,
 * or use ChooseAt, which does both.
 */
#include "dialogs/ColorDropDlg.h"

#include "dialogs/ColorGridPlacement.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/DropDownPlacement.h"
#include "dialogs/FullPaletteDlg.h"
#include "dialogs/UserColorSelectDlg.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/ControlMapEntries.h"

BEGIN_MESSAGE_MAP(CColorDropDlg, CDialog)
    ON_MESSAGE(ColorMessages::kChosen, OnGridChosen)
    ON_BN_CLICKED(CColorDropDlg::kMoreColor, OnMoreColor)
    ON_BN_CLICKED(CColorDropDlg::kUserColor, OnUserColor)
END_MESSAGE_MAP()

CColorDropDlg::CColorDropDlg(int left, int top, int right, int bottom, COLORREF colour, BOOL bColourIsSet,
                             CWnd* pParent)
    : CDialog(kTemplateId, pParent), m_rcButton(left, top, right, bottom), m_crColor(colour),
      m_bColourIsSet(bColourIsSet)
{
}

CColorDropDlg::CColorDropDlg(CWnd* pParent) : CColorDropDlg(0, 0, 0, 0, 0, FALSE, pParent) {}

BOOL CColorDropDlg::ChooseAt(CWnd* pControl, COLORREF& colour, CWnd* pParent)
{
    CRect r(0, 0, 0, 0);
    // Without a control the rectangle stays empty at the screen origin, and the chooser is placed
    // from that.
    if (pControl != nullptr)
        pControl->GetWindowRect(&r);
    CColorDropDlg drop(r.left, r.top, r.right, r.bottom, colour, TRUE, pParent);
    if (drop.DoModal() != IDOK)
        return FALSE;
    colour = drop.m_crColor;
    return TRUE;
}

BOOL CColorDropDlg::OnInitDialog()
{
    // The base class comes first, before the placeholder is looked up among the dialog's controls.
    CDialog::OnInitDialog();
    CDropDownPlacement::PlaceBelow(this, m_rcButton);
    CColorGridPlacement::CreateOverPlaceholder(this, kGridPlace, m_grid, kGridControlId, m_crColor, m_bColourIsSet,
                                               static_cast<WORD>(ColorMessages::kFillColor), FALSE);
    return TRUE;
}

LRESULT CColorDropDlg::OnGridChosen(WPARAM, LPARAM)
{
    // The click code in wParam is not looked at, so a single click is enough to choose and close.
    m_crColor = m_grid.m_crChosen;
    OnOK();
    return 0;
}

void CColorDropDlg::OnMoreColor()
{
    // The palette gets the same button rectangle, so it can take its place from the button and not
    // from this dialog.
    CFullPaletteDlg palette(m_rcButton.left, m_rcButton.top, m_rcButton.right, m_rcButton.bottom, m_bColourIsSet, this);
    palette.m_crColor = m_crColor;
    // Cancel there is Cancel here: the opener must not take an unchosen colour as chosen.
    if (palette.DoModal() != IDOK) {
        OnCancel();
        return;
    }
    m_crColor = palette.m_crColor;
    OnOK();
}

void CColorDropDlg::OnUserColor()
{
    CUserColorSelectDlg userColors(this);
    // The colour, its set state and the closing rule must be handed over before DoModal, which
    // returns only when the dialog has ended.
    userColors.m_crColor = m_crColor;
    userColors.m_bColourIsSet = m_bColourIsSet;
    userColors.m_bCloseOnPick = m_nCloseOnPick;
    if (userColors.DoModal() == IDOK)
        m_crColor = userColors.m_crColor;
    OnOK();
}
