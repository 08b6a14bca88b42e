#include "dialogs/RemoveEffectsDlg.h"

#include "platform/ui/UiTypes.h"

CRemoveEffectsDlg::CRemoveEffectsDlg(CWnd* pParent) : CDialog(kTemplateId, pParent), m_rcNear(0, 0, 0, 0) {}

void CRemoveEffectsDlg::SetEnabled(const LONG flags[7])
{
    for (int i = 0; i < 7; ++i)
        m_enabled[i] = flags[i] != 0;
}

void CRemoveEffectsDlg::GetChosen(LONG flags[7]) const
{
    for (int i = 0; i < 7; ++i)
        flags[i] = m_enabled[i] && m_chosen[i];
}

BOOL CRemoveEffectsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int i = 0; i < 7; ++i) {
        if (CWnd* pBox = GetDlgItem(kBoxes[i]))
            pBox->EnableWindow(m_enabled[i] != 0);
        CheckDlgButton(kBoxes[i], m_chosen[i] ? BST_CHECKED : BST_UNCHECKED);
    }
    if (!m_rcNear.IsRectEmpty()) {
        SetWindowPos(nullptr, m_rcNear.right + 8, m_rcNear.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    return TRUE;
}

void CRemoveEffectsDlg::OnOK()
{
    for (int i = 0; i < 7; ++i)
        m_chosen[i] = IsDlgButtonChecked(kBoxes[i]) == BST_CHECKED ? 1 : 0;
    CDialog::OnOK();
}
