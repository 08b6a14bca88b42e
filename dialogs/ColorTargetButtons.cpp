/*
 * Sets a panel's target controls to show whether fill or outline takes the colour, or hides all
 * four of them.
 */
#include "dialogs/ColorTargetButtons.h"

#include "platform/ui/ControlMessages.h"
#include "platform/ui/Dialog.h"

void CColorTargetButtons::Show(CDialog* pDialog, const Ids& ids, BOOL bFill)
{
    pDialog->CheckDlgButton(ids.fill, bFill ? BST_CHECKED : BST_UNCHECKED);
    pDialog->CheckDlgButton(ids.outline, bFill ? BST_UNCHECKED : BST_CHECKED);
    pDialog->SetDlgItemText(ids.none, bFill ? "No Fill" : "No Line");
}

void CColorTargetButtons::Hide(CDialog* pDialog, const Ids& ids)
{
    // An id the dialog has no control for is passed over.
    for (int id : {ids.fill, ids.outline, ids.effects, ids.none})
        if (CWnd* pItem = pDialog->GetDlgItem(id))
            pItem->ShowWindow(SW_HIDE);
}
