// The text-wrap grid of the Text Wrap dialog: four wrap presets.
#pragma once

#include "dialogs/GridPickerWnd.h"

class CWrapGridWnd : public CGridPickerWnd {
public:
    CWrapGridWnd();

    void DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected) override;
    void SetGridSize() override;

    UINT m_bitmapIds[4];
};
