// The hatch-style grid of the hatch drop-down: the six Windows hatch styles in one column.
#pragma once

#include "dialogs/GridPickerWnd.h"

class CHatchGridWnd : public CGridPickerWnd {
public:
    void DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected) override;
    void SetGridSize() override;
};
