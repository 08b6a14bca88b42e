/*
 * Shows a label and a number that are set in the members before the dialog opens.
 */
#include "dialogs/WordCountDlg.h"

#include "platform/ui/DialogDataExchange.h"

CWordCountDlg::CWordCountDlg(CWnd* pParent) : CDialog(kTemplateId, pParent), m_nCount(0) {}

void CWordCountDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kLabel, m_strLabel);
    DDX_Text(pDX, kCount, m_nCount);
}
