// The dash grid of the dash drop-down: the eight dash patterns of the outline record.
#pragma once

#include "dialogs/GridPickerWnd.h"

class CDashGridWnd : public CGridPickerWnd {
public:
    void DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected) override;
    void SetGridSize() override;
};
