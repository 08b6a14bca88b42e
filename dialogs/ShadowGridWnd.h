// The shadow-direction grid of the Shadow dialog: four presets, the shadow falling up-left,
// up-right, down-left and down-right of the object.
#pragma once

#include "dialogs/GridPickerWnd.h"

class CShadowGridWnd : public CGridPickerWnd {
public:
    void DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected) override;
    void SetGridSize() override;

    // The face-coloured cell shrunk by a fraction of its width, framed in black when selected.
    static void DrawFlatCell(CDC* pDC, const CRect& cell, int nDivisor, BOOL bSelected);
};
