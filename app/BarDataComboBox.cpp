/*
 * Gives the format bar's combo boxes one way to show a value and one way to treat keys. Both
 * helpers are static and take a plain CComboBox, so boxes with different base classes can call
 * them. Keys go to TranslateBarKey first and reach the base class when it returns FALSE.
 */
#include "app/BarDataComboBox.h"

#include "app/TextFormatBar.h"
#include "commands/TelvaView.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"

namespace {

// The high bit of GetKeyState means the key is down; the low bit is its toggle state and is masked
// out.
bool IsFormatBarKeyHeld(int virtKey) { return (::GetKeyState(virtKey) & 0x8000) != 0; }

}  // namespace

void CBarDataComboBox::ShowText(CComboBox& box, const CString& text)
{
    const int found = box.FindStringExact(-1, text);
    if (found >= 0) {
        CString shown;
        box.GetWindowText(shown);
        // Typing over the field may have left the entry selected under other text.
        if (box.GetCurSel() != found || shown.CompareNoCase(text) != 0)
            box.SetCurSel(found);
        return;
    }
    // The bar refreshes at every idle pass: a box that shows the text already is left alone.
    CString shown;
    box.GetWindowText(shown);
    if (box.GetCurSel() < 0 && shown == text)
        return;
    // Deselect first: clearing the selection also empties the edit field, so the other order would
    // wipe the new text.
    box.SetCurSel(-1);
    box.SetWindowText(text);
}

BOOL CBarDataComboBox::TranslateBarKey(CComboBox& box, MSG* pMsg)
{
    // A box whose parent is not the format bar gets a null here and keeps its ordinary keys.
    CTextFormatBar* pBar = dynamic_cast<CTextFormatBar*>(box.GetParent());
    if (pMsg->message != WM_KEYDOWN || pBar == nullptr)
        return FALSE;
    switch (pMsg->wParam) {
    case VK_TAB:
        pBar->FocusNextBox(&box, IsFormatBarKeyHeld(VK_SHIFT));
        return TRUE;
    case VK_ESCAPE:
        // The old values go back into the boxes before the view is told that the control is done.
        pBar->RefreshFromSelection();
        pBar->NotifyView(CTelvaView::kFormatControlDoneMessage);
        return TRUE;
    case VK_RETURN:
        pBar->NotifyView(CTelvaView::kFormatControlDoneMessage);
        return TRUE;
    case VK_UP:
    case VK_DOWN:
        // With the list already open, or with Alt or Ctrl held, the arrow stays with the control.
        // Otherwise the first press just opens the list and the next one moves in it.
        if (IsFormatBarKeyHeld(VK_MENU) || IsFormatBarKeyHeld(VK_CONTROL) || box.GetDroppedState())
            return FALSE;
        box.ShowDropDown(TRUE);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CBarDataComboBox::PreTranslateMessage(MSG* pMsg)
{
    return TranslateBarKey(*this, pMsg) || CDataComboBox::PreTranslateMessage(pMsg);
}
