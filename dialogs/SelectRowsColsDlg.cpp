#include "dialogs/SelectRowsColsDlg.h"

#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/SpinButtonCtrl.h"

CSelectRowsColsDlg::CSelectRowsColsDlg(CWnd* pParent)
    : CDialog(kTemplateId, pParent), m_nColumns(kInitialCount), m_nRows(kInitialCount)
{
}

BOOL CSelectRowsColsDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    SendDlgItemMessage(kRowsSpin, UDM_SETRANGE32, kMinCount, kMaxCount);
    SendDlgItemMessage(kColumnsSpin, UDM_SETRANGE32, kMinCount, kMaxCount);
    SendDlgItemMessage(kRowsSpin, UDM_SETPOS32, 0, static_cast<LPARAM>(m_nRows));
    SendDlgItemMessage(kColumnsSpin, UDM_SETPOS32, 0, static_cast<LPARAM>(m_nColumns));
    return result;
}

void CSelectRowsColsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kColumnsEdit, m_nColumns);
    DDV_MinMaxInt(pDX, m_nColumns, kMinCount, kMaxCount);
    DDX_Text(pDX, kRowsEdit, m_nRows);
    DDV_MinMaxInt(pDX, m_nRows, kMinCount, kMaxCount);
}
