/*
 * Opens a drop-down modally at a control's screen rectangle and writes the choice through the
 * caller's pointer only after OK.
 */
#include "dialogs/FillChoices.h"

#include "dialogs/ColorDropDlg.h"
#include "dialogs/HatchPopupDlg.h"
#include "platform/ui/Wnd.h"

namespace {

CRect ScreenRectOf(CWnd* pDialog, int nId)
{
    CRect rect(0, 0, 0, 0);
    // A missing dialog or control leaves the zero rectangle.
    if (CWnd* pControl = pDialog != nullptr ? pDialog->GetDlgItem(nId) : nullptr)
        pControl->GetWindowRect(&rect);
    return rect;
}

}  // namespace

namespace FillChoices {

CRect PlaceholderRect(CWnd* pDialog, int nId)
{
    CRect rect = ScreenRectOf(pDialog, nId);
    // A null dialog always leaves the rectangle empty, so this test also keeps the call off a null
    // pointer.
    if (!rect.IsRectEmpty())
        pDialog->ScreenToClient(&rect);
    return rect;
}

BOOL ChooseColor(CWnd* pDialog, int nId, COLORREF* pColour)
{
    const CRect r = ScreenRectOf(pDialog, nId);
    // The starting colour is read through pColour, so the pointer must be valid even if the user
    // cancels.
    CColorDropDlg drop(r.left, r.top, r.right, r.bottom, *pColour, TRUE, pDialog);
    if (drop.DoModal() != IDOK)
        return FALSE;
    *pColour = drop.m_crColor;
    return TRUE;
}

BOOL ChooseHatchStyle(CWnd* pDialog, int nId, int* pStyle)
{
    const CRect r = ScreenRectOf(pDialog, nId);
    CHatchPopupDlg popup(r.left, r.top, r.right, r.bottom, *pStyle, nullptr);
    if (popup.DoModal() != IDOK)
        return FALSE;
    *pStyle = popup.m_nSelection;
    return TRUE;
}

}  // namespace FillChoices
