/*
 * Exchanges a new master's name, prefix and page count with three edits; the count opens at 0
 * unless the caller sets it.
 */
#include "dialogs/NewMasterDlg.h"

#include "platform/ui/DialogDataExchange.h"

CNewMasterDlg::CNewMasterDlg(CWnd* pParent) : CDialog(kTemplateId, pParent), m_nPages(0) {}

void CNewMasterDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kNameEdit, m_strName);
    DDX_Text(pDX, kPrefixEdit, m_strPrefix);
    DDX_Text(pDX, kPagesEdit, m_nPages);
}
