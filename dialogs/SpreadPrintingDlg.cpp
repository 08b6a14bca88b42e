/*
 * Exchanges two check boxes with two int members and keeps the second box dependent on the first.
 */
#include "dialogs/SpreadPrintingDlg.h"

#include "app/res/resource.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/DialogDataExchange.h"

BEGIN_MESSAGE_MAP(CSpreadPrintingDlg, CDialog)
    ON_BN_CLICKED(IDC_PRINT_SPREADS, OnPrintSpreads)
    ON_BN_CLICKED(IDC_CATALOG_PRINTING, OnCatalogPrinting)
END_MESSAGE_MAP()

CSpreadPrintingDlg::CSpreadPrintingDlg(CWnd* pParent)
    : CDialog(IDD_SPREAD_PRINTING, pParent), m_bPrintSpreads(0), m_bCatalogPrinting(0)
{
}

void CSpreadPrintingDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_PRINT_SPREADS, m_bPrintSpreads);
    DDX_Check(pDX, IDC_CATALOG_PRINTING, m_bCatalogPrinting);
}

void CSpreadPrintingDlg::OnPrintSpreads()
{
    // The click has changed only the control so far, so the member must be refreshed before it is
    // tested.
    UpdateData(TRUE);
    // Only the box is cleared here; m_bCatalogPrinting follows at the next UpdateData(TRUE).
    if (!m_bPrintSpreads)
        CheckDlgButton(IDC_CATALOG_PRINTING, BST_UNCHECKED);
}

void CSpreadPrintingDlg::OnCatalogPrinting() {}
