#include "dialogs/LineStyleGridWnd.h"

#include "dialogs/PickerPainting.h"
#include "platform/gdi/SysColors.h"

void CLineStyleGridWnd::SetGridSize()
{
    m_nColumns = 1;
    m_nCellCount = 8;
}

void CLineStyleGridWnd::DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected)
{
    const CRect cell(left, top, right, bottom);
    PickerPainting::DrawCellState(pDC, cell, bSelected, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    const int q = PickerPainting::LineWidthPixels(pDC, PickerPainting::kLineWidthTwips[nIndex]);
    // The widest three presets are bars even when a narrow screen makes them 4 pixels or less.
    const CRect r = bSelected ? PickerPainting::Inset(cell, 4) : cell;
    if (nIndex >= 5)
        PickerPainting::DrawLineBar(pDC, r, q);
    else
        PickerPainting::DrawLine(pDC, r, q);
}
