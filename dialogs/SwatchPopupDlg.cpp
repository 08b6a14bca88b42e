/*
 * Offers a swatch grid and the system colour dialog as two ways to one result: each stores the
 * colour in m_crColor and then closes the popup with OK.
 */
#include "dialogs/SwatchPopupDlg.h"

#include "dialogs/ColorGridPlacement.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/DropDownPlacement.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/ControlMapEntries.h"

BEGIN_MESSAGE_MAP(CSwatchPopupDlg, CDialog)
    ON_MESSAGE(ColorMessages::kChosen, OnGridChosen)
    ON_BN_CLICKED(CSwatchPopupDlg::kOtherColor, OnOtherColor)
END_MESSAGE_MAP()

CSwatchPopupDlg::CSwatchPopupDlg(int left, int top, int right, int bottom, CWnd* pParent)
    : CDialog(kTemplateId, pParent), m_rcButton(left, top, right, bottom)
{
}

BOOL CSwatchPopupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CDropDownPlacement::PlaceBelow(this, m_rcButton, FALSE);
    // The grid opens on the current m_crColor, so an opener wanting another starting colour sets
    // it before DoModal.
    CColorGridPlacement::CreateOverPlaceholder(this, kGridPlace, m_grid, kGridPlace, m_crColor, TRUE,
                                               static_cast<WORD>(ColorMessages::kFillColor), FALSE);
    return TRUE;
}

LRESULT CSwatchPopupDlg::OnGridChosen(WPARAM, LPARAM)
{
    // The message has no colour in it; the grid's m_crChosen holds the pick.
    m_crColor = m_grid.m_crChosen;
    OnOK();
    return 0;
}

void CSwatchPopupDlg::OnOtherColor()
{
    CColorDialog dialog(0, 0, this);
    // Cancelling the system dialog returns to the popup, still open and with its colour unchanged.
    if (dialog.DoModal() != IDOK)
        return;
    m_crColor = dialog.GetColor();
    OnOK();
}
