// The fill-pattern grid of the Pattern page: the 35 two-colour patterns, six a row, drawn in the
// page's foreground and background colours.
#pragma once

#include "dialogs/GridPickerWnd.h"

class CBitmap;

class CPatternGridWnd : public CGridPickerWnd {
public:
    void DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected) override;
    void SetGridSize() override;

    // Stored only: the page repaints the grid itself.
    void SetForeColor(COLORREF colour) { m_foreColor = colour; }
    void SetBackColor(COLORREF colour) { m_backColor = colour; }
    // The cell of a pattern bitmap id, or -1.
    static int FindPatternIndex(UINT nBitmapId);
    // The 8 x 8 source in the two colours, 8 bits a pixel: background where a source bit is set.
    BOOL MakeColoredPattern(CDC* pDC, CBitmap* pSource, CBitmap* pTarget);

    COLORREF m_foreColor = RGB(0, 0, 0);
    COLORREF m_backColor = RGB(255, 255, 255);
};
