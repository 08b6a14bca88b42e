#include "dialogs/ColorGridPlacement.h"

#include "dialogs/PaletteGridWnd.h"
#include "platform/ui/Dialog.h"

BOOL CColorGridPlacement::CreateOverPlaceholder(CDialog* pDialog, int nPlaceholder, CPaletteGridWnd& grid,
                                                UINT nControlId, COLORREF colour, BOOL bColourIsSet, WORD nGridId,
                                                BOOL bNotifyView)
{
    CWnd* pPlace = pDialog->GetDlgItem(nPlaceholder);
    if (!pPlace)
        return FALSE;
    CRect rect;
    pPlace->GetWindowRect(rect);
    pDialog->ScreenToClient(rect);
    // The grid may carry the placeholder's own id, which must then find the grid.
    pPlace->DestroyWindow();
    grid.SetupGrid(rect, colour, bColourIsSet, nGridId, bNotifyView);
    return grid.CreateGrid(pDialog, nControlId);
}
