// The Full Palette's grid of the application's 252 swatch colours, 18 columns by 14 rows; its
// frame is black or white by the cell's row so that it shows on the cube's light and dark rows.
#pragma once

#include "dialogs/PaletteGridWnd.h"

class CSwatchGridWnd : public CPaletteGridWnd {
public:
    CSwatchGridWnd();

    void SetupGrid(const CRect& rect, COLORREF colour, BOOL bColourIsSet, WORD nId, BOOL bNotifyView) override;
    // Clears the selection first, takes the colour as the chosen one when found, repaints always.
    BOOL SelectColor(COLORREF colour) override;

protected:
    COLORREF GetTableColor(int nCell) const override;
    COLORREF GetFrameColor(int nCell) const override;
    BOOL LinesSpanClient() const override { return FALSE; }
    void NotifyClick() override;
};
