/*
 * Exchanges the outline width with its edit box and accepts values from 0 up to the longest page
 * side.
 */
#include "dialogs/PenSizeDlg.h"

#include "model/PageSizeLimits.h"
#include "platform/ui/DialogDataExchange.h"

const UINT CPenSizeDlg::kMaxPenSize = kMaxPageSide;

CPenSizeDlg::CPenSizeDlg(CWnd* pParent) : CDialog(kTemplateId, pParent), m_nPenSize(0) {}

void CPenSizeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kPenSizeEdit, m_nPenSize);
    // Follows the DDX of the same control, to which a refusal returns the focus.
    DDV_MinMaxUInt(pDX, m_nPenSize, 0, kMaxPenSize);
}
