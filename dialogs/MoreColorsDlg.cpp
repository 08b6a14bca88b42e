#include "dialogs/MoreColorsDlg.h"

#include "dialogs/ColorMessages.h"
#include "dialogs/ColorPanelHost.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/ControlMapEntries.h"

BEGIN_MESSAGE_MAP(CMoreColorsDlg, CDialog)
    ON_LBN_SELCHANGE(CMoreColorsDlg::kList, OnListSelChange)
    ON_LBN_DBLCLK(CMoreColorsDlg::kList, OnListDblClk)
    ON_BN_CLICKED(CMoreColorsDlg::kPickColor, OnPickColor)
END_MESSAGE_MAP()

CMoreColorsDlg::CMoreColorsDlg(CWnd* pParent) : CDialog(kTemplateId, pParent) {}

BOOL CMoreColorsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(kList, this);
    CColorPanelHost* pHost = CColorPanelHost::Find();
    for (int i = 0; i < kCubeColors; ++i)
        m_list.AddColor(pHost ? pHost->GetSwatchColor(i) : 0);
    m_list.SetCurSel(0);
    m_crColor = m_list.GetColor(0);
    return TRUE;
}

void CMoreColorsDlg::OnListSelChange()
{
    const int selected = m_list.GetCurSel();
    if (selected >= 0)
        m_crColor = m_list.GetColor(selected);
}

void CMoreColorsDlg::OnListDblClk()
{
    OnListSelChange();
    OnOK();
}

void CMoreColorsDlg::OnPickColor()
{
    CColorDialog dialog(0, 0, this);
    if (dialog.DoModal() == IDOK) {
        COLORREF colour = dialog.GetColor();
        if (CWnd* pView = CColorPanelHost::FindTargetView())
            pView->SendMessage(ColorMessages::kApplyColor, ColorMessages::kFillColor, reinterpret_cast<LPARAM>(&colour));
    }
    OnOK();
}
