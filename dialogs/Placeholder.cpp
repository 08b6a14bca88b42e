#include "dialogs/Placeholder.h"

#include "platform/ui/Dialog.h"

BOOL CPlaceholder::Take(CDialog* pDialog, int nId, CRect& rect)
{
    CWnd* pPlace = pDialog->GetDlgItem(nId);
    if (!pPlace)
        return FALSE;
    pPlace->GetWindowRect(rect);
    pDialog->ScreenToClient(rect);
    // The child may carry the placeholder's own id, which must then find the child.
    pPlace->DestroyWindow();
    return TRUE;
}
