/*
 * Shows the quality in an edit box with a spin control and range-checks it.
 */
#include "imaging/codecs/JpegQualityDlg.h"

#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/ControlMessages.h"

CJpegQualityDlg::CJpegQualityDlg(int nQuality, CWnd* pParent) : CDialog(IDD, pParent), m_nQuality(nQuality) {}

BOOL CJpegQualityDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    // UDM_SETRANGE takes the upper limit in the low word and the lower limit in the high word.
    SendDlgItemMessage(kQualitySpin, UDM_SETRANGE, 0, MAKELPARAM(kMaxQuality, kMinQuality));
    SendDlgItemMessage(kQualitySpin, UDM_SETPOS, 0, MAKELPARAM(m_nQuality, 0));
    return result;
}

void CJpegQualityDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kQualityEdit, m_nQuality);
    DDV_MinMaxInt(pDX, m_nQuality, kMinQuality, kMaxQuality);
}
