#include "dialogs/DataComboBox.h"

#include "platform/gdi/Gdi.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CDataComboBox, CComboBox)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int CDataComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CComboBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)));
    return 0;
}

BOOL CDataComboBox::LimitText(int nMaxChars)
{
    if (!CComboBox::LimitText(nMaxChars))
        return FALSE;
    m_nTextLimit = nMaxChars;
    return TRUE;
}

CString CDataComboBox::GetShownText() const
{
    CString text;
    GetWindowText(text);
    const int selected = GetCurSel();
    if (text.IsEmpty() && selected >= 0)
        GetLBText(selected, text);
    return text;
}
