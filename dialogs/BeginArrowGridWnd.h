// The begin-arrowhead grid of its drop-down: arrow styles 0 to 5, two a row.
#pragma once

#include "dialogs/GridPickerWnd.h"

class CBeginArrowGridWnd : public CGridPickerWnd {
public:
    CBeginArrowGridWnd() = default;

    void DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected) override;
    void SetGridSize() override;

protected:
    // The end grid draws the heads at the line's end.
    explicit CBeginArrowGridWnd(BOOL bAtEnd) : m_bAtEnd(bAtEnd) {}

private:
    BOOL m_bAtEnd = FALSE;
};
