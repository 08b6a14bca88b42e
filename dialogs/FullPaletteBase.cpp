/*
 * Runs the swatch grid, colour-model list and readout common to the palette windows. A pick
 * arrives from the grid as a kChosen message, is stored and shown, and may then be posted to the
 * view or close the dialog. FollowSelection brings a colour the other way, from the view to the
 * grid. m_crColor counts only while m_bColourIsSet is TRUE. OnInitDialog reads the colour and the
 * flags, so they should be set before the window is created.
 */
#include "dialogs/FullPaletteBase.h"

#include "dialogs/ColorGridPlacement.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/ColorPanelHost.h"
#include "dialogs/ColorText.h"
#include "dialogs/DropDownPlacement.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/ControlMapEntries.h"

BEGIN_MESSAGE_MAP(CFullPaletteBase, CDialog)
    ON_MESSAGE(ColorMessages::kChosen, OnGridChosen)
END_MESSAGE_MAP()

CFullPaletteBase::CFullPaletteBase(UINT nTemplateId, const Controls& controls, const CRect& button, CWnd* pParent)
    : CDialog(nTemplateId, pParent), m_rcButton(button), m_controls(controls)
{
}

WPARAM CFullPaletteBase::TargetKind() const
{
    return m_bFillTarget ? ColorMessages::kFillColor : ColorMessages::kOutlineColor;
}

BOOL CFullPaletteBase::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_rcButton.Width() > 0 && m_rcButton.Height() > 0)
        CDropDownPlacement::PlaceBelow(this, m_rcButton);
    CColorGridPlacement::CreateOverPlaceholder(this, m_controls.gridPlace, m_grid, m_controls.gridControlId, m_crColor,
                                               m_bColourIsSet, static_cast<WORD>(TargetKind()), m_bNotifyView);
    m_modelCombo.SubclassDlgItem(m_controls.model, this);
    // The position in this list is the model number that OnModelChange hands to the host, so RGB
    // has to stay 0 and CMYK 1.
    m_modelCombo.AddString("RGB");
    m_modelCombo.AddString("CMYK");
    m_modelCombo.SetCurSel(CColorText::CurrentModel());
    if (m_bColourIsSet)
        WriteReadout();
    // A pick already ends the dialog in this mode, so OK has nothing left to confirm.
    if (m_bCloseOnPick)
        if (CWnd* pOK = GetDlgItem(IDOK))
            pOK->ShowWindow(SW_HIDE);
    return TRUE;
}

void CFullPaletteBase::WriteReadout()
{
    SetDlgItemText(m_controls.readout,
                   m_bColourIsSet ? CColorText::Readout(m_crColor, CColorText::CurrentModel()) : CString());
}

void CFullPaletteBase::SetColor(COLORREF colour)
{
    m_crColor = colour;
    m_bColourIsSet = TRUE;
    m_grid.SelectColor(colour);
    // A colour may be set before the window exists; OnInitDialog writes the readout then.
    if (GetSafeHwnd())
        WriteReadout();
}

LRESULT CFullPaletteBase::OnGridChosen(WPARAM, LPARAM)
{
    m_crColor = m_grid.m_crChosen;
    m_bColourIsSet = TRUE;
    if (m_bNotifyView)
        CColorPanelHost::PostPickedColor(m_bFillTarget, m_crColor);
    WriteReadout();
    if (m_bCloseOnPick)
        OnOK();
    return 0;
}

void CFullPaletteBase::OnModelChange()
{
    CColorPanelHost* pHost = CColorPanelHost::Find();
    const int chosen = m_modelCombo.GetCurSel();
    // A new model goes to the host before the readout is rewritten, since the readout asks for the
    // current model. Choosing the same model again falls through and takes up the selection's
    // colour instead.
    if (pHost && chosen >= 0 && chosen != pHost->GetColorModel()) {
        pHost->SetColorModel(chosen);
        WriteReadout();
        OnModelChanged();
        return;
    }
    FollowSelection();
}

void CFullPaletteBase::OnModelChanged()
{
    if (CColorPanelHost* pHost = CColorPanelHost::Find())
        pHost->UpdateColorPanels();
}

void CFullPaletteBase::FollowSelection()
{
    CColorPanelHost* pHost = CColorPanelHost::Find();
    CWnd* pView = pHost ? pHost->GetTargetView() : nullptr;
    // Without a target view the palette keeps the colour it shows.
    if (!pView)
        return;
    COLORREF colour = m_bFillTarget ? RGB(255, 255, 255) : RGB(0, 0, 0);
    const BOOL bFound = m_bFillTarget ? pHost->GetSelectionFillColor(pView, &colour)
                                      : pHost->GetSelectionLineColor(pView, &colour);
    if (bFound) {
        SetColor(colour);
        return;
    }
    // m_crColor keeps its old value here; only the flag says that there is no colour.
    m_bColourIsSet = FALSE;
    m_grid.ClearSelection();
    WriteReadout();
}
