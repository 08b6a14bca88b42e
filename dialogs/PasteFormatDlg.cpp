/*
 * Fills a list box from m_choices, which must be set before DoModal, and exchanges the selected
 * index with m_nChoice.
 */
#include "dialogs/PasteFormatDlg.h"

#include "app/res/resource.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/ListBox.h"

CPasteFormatDlg::CPasteFormatDlg(CWnd* pParent) : CDialog(IDD_PASTE_SPECIAL, pParent), m_nChoice(0) {}

BOOL CPasteFormatDlg::OnInitDialog()
{
    if (auto* pList = static_cast<CListBox*>(GetDlgItem(IDC_PASTE_SPECIAL_LIST)))
        for (const CString& choice : m_choices)
            pList->AddString(choice);
    // The base class runs the data exchange that selects entry m_nChoice, so the entries must be
    // in the list by then.
    return CDialog::OnInitDialog();
}

void CPasteFormatDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_LBIndex(pDX, IDC_PASTE_SPECIAL_LIST, m_nChoice);
}
