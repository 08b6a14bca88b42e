/*
 * Shows an object's type, size and location as texts set once on opening, while the name and the
 * icon flag pass through the data exchange.
 */
#include "dialogs/ObjectPropertiesDlg.h"

#include "app/res/resource.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/Edit.h"

CObjectPropertiesDlg::CObjectPropertiesDlg(CWnd* pParent)
    : CDialog(IDD_OBJECT_PROPERTIES, pParent), m_nBytes(0), m_bDisplayAsIcon(0), m_bNameEditable(TRUE)
{
}

CString CObjectPropertiesDlg::SizeText(ULONGLONG bytes)
{
    CString digits;
    digits.Format("%llu", static_cast<unsigned long long>(bytes));
    CString grouped;
    for (int i = 0; i < digits.GetLength(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 12345 gets one at i = 2,
        // with 345 left. The test for i > 0 keeps 123 from becoming ",123".
        if (i > 0 && (digits.GetLength() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped + (bytes == 1 ? " byte" : " bytes");
}

BOOL CObjectPropertiesDlg::OnInitDialog()
{
    const BOOL bResult = CDialog::OnInitDialog();
    SetDlgItemText(IDC_OBJECT_TYPE, m_strType);
    SetDlgItemText(IDC_OBJECT_SIZE, SizeText(m_nBytes));
    SetDlgItemText(IDC_OBJECT_LOCATION, m_strLocation);
    if (auto* pName = static_cast<CEdit*>(GetDlgItem(IDC_OBJECT_NAME)))
        pName->SetReadOnly(!m_bNameEditable);
    return bResult;
}

void CObjectPropertiesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_OBJECT_NAME, m_strName);
    DDX_Check(pDX, IDC_OBJECT_DISPLAY_AS_ICON, m_bDisplayAsIcon);
}
