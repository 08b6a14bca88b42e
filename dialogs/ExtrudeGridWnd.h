// The extrude-direction grid of the Extrude dialog: nine presets in a 3 x 3 arrangement.
#pragma once

#include "dialogs/GridPickerWnd.h"

class CExtrudeGridWnd : public CGridPickerWnd {
public:
    CExtrudeGridWnd();

    void DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected) override;
    void SetGridSize() override;

    UINT m_bitmapIds[9];
};
