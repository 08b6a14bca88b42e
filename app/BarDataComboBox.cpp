#include "app/BarDataComboBox.h"

#include <cstdlib>

#include "app/TelvaApp.h"
#include "app/TextFormatBar.h"
#include "commands/TelvaView.h"
#include "platform/gdi/Gdi.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"

IMPLEMENT_DYNAMIC(CBarDataComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CBarDataComboBox, CComboBox)
    ON_WM_CREATE()
END_MESSAGE_MAP()

const int CBarDataComboBox::kStandardSizes[kStandardSizeCount] = {6,  7,  8,  9,  10, 11, 12, 14, 16,
                                                                  18, 20, 22, 24, 26, 28, 36, 48, 72};

namespace {

bool IsFormatBarBlank(char c) { return c == ' ' || c == '\t'; }

bool IsKeyHeld(int virtKey) { return (::GetKeyState(virtKey) & 0x8000) != 0; }

}  // namespace

int CBarDataComboBox::ReadPointText(const char* text)
{
    while (IsFormatBarBlank(*text))
        ++text;
    if (*text == '\0')
        return -1;
    char* end = nullptr;
    const double points = std::strtod(text, &end);
    if (end == text)
        return -2;
    while (IsFormatBarBlank(*end))
        ++end;
    if (*end != '\0')
        return -2;
    if (points < 0)
        return 0;
    // Beyond any size a box accepts, and kept from overflowing the conversion.
    if (points > 1.0e8)
        return 2000000000;
    return static_cast<int>(points * 20);
}

BOOL CBarDataComboBox::LimitText(int nMaxChars)
{
    const BOOL accepted = CComboBox::LimitText(nMaxChars);
    if (accepted)
        m_nTextLimit = nMaxChars;
    return accepted;
}

int CBarDataComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CComboBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    const CTelvaApp* pApp = dynamic_cast<CTelvaApp*>(AfxGetApp());
    const int stockFont = pApp != nullptr ? pApp->m_guiFontId : DEFAULT_GUI_FONT;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(stockFont)), 0);
    return 0;
}

void CBarDataComboBox::AddStandardSizes()
{
    for (int points : kStandardSizes) {
        CString text;
        text.Format("%d", points);
        AddString(text);
    }
}

CTextFormatBar* CBarDataComboBox::GetBar() const
{
    return dynamic_cast<CTextFormatBar*>(GetParent());
}

CString CBarDataComboBox::GetBoxText() const
{
    // The field shows the selected entry, or what was typed over it.
    CString text;
    GetWindowText(text);
    return text;
}

void CBarDataComboBox::ShowText(const CString& text)
{
    const int found = FindStringExact(-1, text);
    if (found >= 0) {
        if (GetCurSel() != found)
            SetCurSel(found);
        return;
    }
    SetCurSel(-1);
    SetWindowText(text);
}

BOOL CBarDataComboBox::PreTranslateMessage(MSG* pMsg)
{
    CTextFormatBar* pBar = GetBar();
    if (pMsg->message != WM_KEYDOWN || pBar == nullptr)
        return CComboBox::PreTranslateMessage(pMsg);
    switch (pMsg->wParam) {
    case VK_TAB:
        pBar->FocusNextBox(this, IsKeyHeld(VK_SHIFT));
        return TRUE;
    case VK_ESCAPE:
        pBar->RefreshFromSelection();
        pBar->NotifyView(CTelvaView::kFormatControlDoneMessage);
        return TRUE;
    case VK_RETURN:
        pBar->NotifyView(CTelvaView::kFormatControlDoneMessage);
        return TRUE;
    case VK_UP:
    case VK_DOWN:
        if (!IsKeyHeld(VK_MENU) && !IsKeyHeld(VK_CONTROL) && !GetDroppedState()) {
            ShowDropDown(TRUE);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return CComboBox::PreTranslateMessage(pMsg);
}
