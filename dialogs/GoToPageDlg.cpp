#include "dialogs/GoToPageDlg.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/SpinButtonCtrl.h"

CGoToPageDlg::CGoToPageDlg(CWnd* pParent) : CDialog(kTemplateId, pParent), m_nPageNumber(1), m_nPageCount(1) {}

BOOL CGoToPageDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    SendDlgItemMessage(kPageSpin, UDM_SETRANGE32, 1, static_cast<LPARAM>(m_nPageCount));
    SendDlgItemMessage(kPageSpin, UDM_SETPOS32, 0, static_cast<LPARAM>(m_nPageNumber));
    SetDlgItemInt(kPageEdit, static_cast<UINT>(m_nPageNumber));
    return result;
}

BOOL CGoToPageDlg::ValidatePageNumber()
{
    const int number = static_cast<int>(GetDlgItemInt(kPageEdit, nullptr, TRUE));
    if (number < 1 || number > m_nPageCount) {
        CString text;
        text.Format("Page number is limited from 1 to %d", m_nPageCount);
        AfxMessageBox(text, MB_OK);
        if (CWnd* pEdit = GetDlgItem(kPageEdit))
            GotoDlgCtrl(pEdit);
        return FALSE;
    }
    m_nPageNumber = number;
    return TRUE;
}

void CGoToPageDlg::OnOK()
{
    if (ValidatePageNumber())
        EndDialog(IDOK);
}
