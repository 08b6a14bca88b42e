/*
 * Moves two yes/no answers between public members and check boxes, and enables each box by a flag
 * set before the dialog opens.
 */
#include "dialogs/ExportOptionsDlg.h"

#include "platform/ui/DialogDataExchange.h"

CExportOptionsDlg::CExportOptionsDlg(CWnd* pParent) : CDialog(kTemplateId, pParent) {}

BOOL CExportOptionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Both flags default to FALSE, so a box stays grey unless the caller asks for it.
    if (CWnd* text = GetDlgItem(kTextAsCurveCheck))
        text->EnableWindow(m_bEnableText);
    if (CWnd* gradient = GetDlgItem(kGradientAsBitmapCheck))
        gradient->EnableWindow(m_bEnableGradient);
    return TRUE;
}

void CExportOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, kTextAsCurveCheck, m_bExportTextAsCurve);
    DDX_Check(pDX, kGradientAsBitmapCheck, m_bExportGradientAsBitmap);
}
