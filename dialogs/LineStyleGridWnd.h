// The line-width grid of its drop-down: the eight preset outline widths.
#pragma once

#include "dialogs/GridPickerWnd.h"

class CLineStyleGridWnd : public CGridPickerWnd {
public:
    void DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected) override;
    void SetGridSize() override;
};
