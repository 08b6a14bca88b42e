/*
 * Takes the placeholder's rectangle, hands it to the grid with the colour and ids, and only then
 * creates the grid's window; without a placeholder the grid is left untouched.
 */
#include "dialogs/ColorGridPlacement.h"

#include "dialogs/PaletteGridWnd.h"
#include "dialogs/Placeholder.h"
#include "platform/ui/Dialog.h"

BOOL CColorGridPlacement::CreateOverPlaceholder(CDialog* pDialog, int nPlaceholder, CPaletteGridWnd& grid,
                                                UINT nControlId, COLORREF colour, BOOL bColourIsSet, WORD nGridId,
                                                BOOL bNotifyView)
{
    CRect rect;
    if (!CPlaceholder::Take(pDialog, nPlaceholder, rect))
        return FALSE;
    grid.SetupGrid(rect, colour, bColourIsSet, nGridId, bNotifyView);
    return grid.CreateGrid(pDialog, nControlId);
}
