/*
 * Fills the master list and picks the starting entry before calling CDialog::OnInitDialog, because
 * that call copies m_nEntry to the control through DoDataExchange; the choice and the page text
 * come back the same way.
 */
#include "dialogs/ApplyMasterDlg.h"

#include "platform/ui/DialogDataExchange.h"

CApplyMasterDlg::CApplyMasterDlg(CWnd* pParent) : CDialog(kTemplateId, pParent), m_nEntry(-1), m_nPageCount(0) {}

BOOL CApplyMasterDlg::OnInitDialog()
{
    for (const PageThumbnail& entry : m_masters)
        SendDlgItemMessage(kMasterList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.name.GetString()));
    // The first real master; with none, nothing is chosen.
    m_nEntry = m_masters.size() > 1 ? 1 : -1;
    return CDialog::OnInitDialog();
}

void CApplyMasterDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, kMasterList, m_nEntry);
    DDX_Text(pDX, kPagesEdit, m_strPages);
}
