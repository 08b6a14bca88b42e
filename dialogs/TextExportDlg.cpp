#include "dialogs/TextExportDlg.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/FrameworkStrings.h"

CTextExportDlg::CTextExportDlg(CWnd* pParent) : CDialog(kTemplateId, pParent), m_nScope(kWholeDocument) {}

BOOL CTextExportDlg::OnInitDialog()
{
    // The items go in before the base exchange selects the preset scope.
    CString items;
    items.LoadString(kScopesString);
    CString item;
    for (int i = 0; AfxExtractSubString(item, items, i, ';') && !item.IsEmpty(); ++i)
        SendDlgItemMessage(kScopeList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(item)));
    return CDialog::OnInitDialog();
}

void CTextExportDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, kScopeList, m_nScope);
}
