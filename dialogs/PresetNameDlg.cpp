#include "dialogs/PresetNameDlg.h"

#include "platform/ui/DialogDataExchange.h"

void CPresetNameDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kNameEdit, m_name);
    DDV_MaxChars(pDX, m_name, kMaxNameLength);
}
