// Puts a colour grid where its dialog's placeholder control lies: the placeholder gives its
// rectangle and makes way for the grid, which takes its control id.
#pragma once

#include "platform/win/WinTypes.h"

class CDialog;
class CPaletteGridWnd;

class CColorGridPlacement {
public:
    // FALSE when the dialog has no such placeholder or the grid cannot be made.
    static BOOL CreateOverPlaceholder(CDialog* pDialog, int nPlaceholder, CPaletteGridWnd& grid, UINT nControlId,
                                      COLORREF colour, BOOL bColourIsSet, WORD nGridId, BOOL bNotifyView);
};
