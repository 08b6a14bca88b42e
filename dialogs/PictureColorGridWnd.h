// The Select Transparent Color grid of the exported picture's 256 colours, 16 by 16, drawn with
// the plain colours, never through the palette.
#pragma once

#include "dialogs/PaletteGridWnd.h"

class CPictureColorGridWnd : public CPaletteGridWnd {
public:
    CPictureColorGridWnd();

    // Takes only the rectangle and selects cell 0.
    void SetupGrid(const CRect& rect, COLORREF colour, BOOL bColourIsSet, WORD nId, BOOL bNotifyView) override;
    COLORREF GetCellColor(int nCell) const override;

protected:
    COLORREF GetTableColor(int nCell) const override;
    BOOL UsesFramePalette() const override { return FALSE; }
    void NotifyClick() override;
};
