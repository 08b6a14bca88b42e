/*
 * Keeps a list box in step with the user colours of the target view, which is looked up through
 * CColorPanelHost at each use and not stored. m_crColor and m_bColourIsSet together hold the one
 * current colour that the list, the readout and the picks share. RemoveSelected passes a list row
 * to the host as its colour index, so the two orders have to agree.
 */
#include "dialogs/UserColorsBase.h"

#include <algorithm>

#include "dialogs/ColorMessages.h"
#include "dialogs/ColorPanelHost.h"
#include "dialogs/ColorText.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/ControlMapEntries.h"

BEGIN_MESSAGE_MAP(CUserColorsBase, CDialog)
    ON_MESSAGE(ColorMessages::kChosen, OnAddColorMessage)
END_MESSAGE_MAP()

CUserColorsBase::CUserColorsBase(UINT nTemplateId, const Controls& controls, CWnd* pParent)
    : CDialog(nTemplateId, pParent), m_controls(controls)
{
}

BOOL CUserColorsBase::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(m_controls.list, this);
    m_modelCombo.SubclassDlgItem(m_controls.model, this);
    m_modelCombo.AddString("RGB");
    m_modelCombo.AddString("CMYK");
    // The list must be subclassed by now, because LoadList returns at once while m_list has no
    // window.
    LoadList();
    m_modelCombo.SetCurSel(CColorText::CurrentModel());
    return TRUE;
}

void CUserColorsBase::LoadList()
{
    if (!m_list.GetSafeHwnd())
        return;
    m_list.ResetContent();
    CColorPanelHost* pHost = CColorPanelHost::Find();
    CWnd* pView = pHost ? pHost->GetTargetView() : nullptr;
    int match = -1;
    const int count = pView ? pHost->GetUserColorCount(pView) : 0;
    for (int i = 0; i < count; ++i) {
        const COLORREF colour = pHost->GetUserColor(pView, i);
        const int index = m_list.AddColor(colour);
        // Only the first equal entry is remembered, so duplicates further down do not move the
        // selection.
        if (match < 0 && colour == m_crColor)
            match = index;
    }
    // The flag is tested as well as the match: m_crColor starts as 0, which is black, and would
    // otherwise select a black entry although no colour was chosen.
    if (match < 0 || !m_bColourIsSet) {
        WriteReadout();
        m_list.SetCurSel(-1);
    } else {
        m_list.SetCurSel(match);
    }
}

void CUserColorsBase::SelectColorInList(COLORREF colour)
{
    m_crColor = colour;
    if (m_list.GetSafeHwnd())
        m_list.SetCurSel(m_list.FindColor(colour));
}

void CUserColorsBase::WriteReadout()
{
    if (GetSafeHwnd())
        SetDlgItemText(m_controls.readout,
                       m_bColourIsSet ? CColorText::Readout(m_crColor, CColorText::CurrentModel()) : CString());
}

void CUserColorsBase::FollowSelection()
{
    CColorPanelHost* pHost = CColorPanelHost::Find();
    CWnd* pView = pHost ? pHost->GetTargetView() : nullptr;
    if (!pView)
        return;
    COLORREF colour = m_bFillTarget ? RGB(255, 255, 255) : RGB(0, 0, 0);
    // On FALSE the preset colour is dropped and m_crColor keeps its earlier value; the cleared
    // flag is what empties the readout.
    m_bColourIsSet = m_bFillTarget ? pHost->GetSelectionFillColor(pView, &colour)
                                   : pHost->GetSelectionLineColor(pView, &colour);
    if (m_bColourIsSet) {
        SelectColorInList(colour);
    } else if (m_list.GetSafeHwnd()) {
        m_list.SetCurSel(-1);
    }
    WriteReadout();
}

void CUserColorsBase::AddColor(COLORREF colour)
{
    // Set before the tests below, so the colour becomes the current one even when it is a
    // duplicate or cannot be added.
    m_crColor = colour;
    m_bColourIsSet = TRUE;
    if (m_list.GetSafeHwnd() && m_list.FindColor(colour) >= 0)
        return;
    CColorPanelHost* pHost = CColorPanelHost::Find();
    CWnd* pView = pHost ? pHost->GetTargetView() : nullptr;
    // The document goes first: a colour it does not take never gets a row, which would shift the
    // rows against the host's indexes.
    if (!pView || !pHost->AddUserColor(pView, colour))
        return;
    if (m_list.GetSafeHwnd())
        m_list.AddColor(colour);
}

void CUserColorsBase::RemoveSelected()
{
    const int selected = m_list.GetCurSel();
    if (selected < 0)
        return;
    CColorPanelHost* pHost = CColorPanelHost::Find();
    CWnd* pView = pHost ? pHost->GetTargetView() : nullptr;
    if (!pView || !pHost->RemoveUserColor(pView, selected))
        return;
    m_list.DeleteString(static_cast<UINT>(selected));
    const int count = m_list.GetCount();
    // The selection stays on the same row, now the next entry: with 5 entries, removing row 1
    // selects row 1 again, while removing row 4 selects row 3.
    m_list.SetCurSel(count == 0 ? -1 : std::min(selected, count - 1));
}

LRESULT CUserColorsBase::OnAddColorMessage(WPARAM /*wParam*/, LPARAM lParam)
{
    // The colour is read through the pointer, so the sender's COLORREF has to live until this
    // handler returns.
    if (lParam != 0)
        AddColor(*reinterpret_cast<const COLORREF*>(lParam));
    return 0;
}

void CUserColorsBase::OnModelChange()
{
    CColorPanelHost* pHost = CColorPanelHost::Find();
    const int chosen = m_modelCombo.GetCurSel();
    if (!pHost || chosen < 0 || chosen == pHost->GetColorModel()) {
        FollowSelection();
        return;
    }
    pHost->SetColorModel(chosen);
    pHost->UpdateColorPanels();
    m_list.Invalidate();
    WriteReadout();
    FollowSelection();
}

BOOL CUserColorsBase::TakeSelectedEntry()
{
    const int selected = m_list.GetCurSel();
    if (selected < 0) {
        m_list.SetFocus();
        return FALSE;
    }
    m_crColor = m_list.GetColor(selected);
    m_bColourIsSet = TRUE;
    return TRUE;
}

void CUserColorsBase::PostPick()
{
    if (m_bNotifyView)
        CColorPanelHost::PostPickedColor(m_bFillTarget, m_crColor);
}

void CUserColorsBase::AddFromMixer()
{
    CColorPanelHost* pHost = CColorPanelHost::Find();
    // The mixer works on a copy, so leaving it without OK keeps m_crColor as it was.
    COLORREF colour = m_crColor;
    if (pHost && pHost->RunColorMixer(this, &colour))
        AddColor(colour);
}
