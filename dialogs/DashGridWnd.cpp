#include "dialogs/DashGridWnd.h"

#include "dialogs/PickerPainting.h"
#include "platform/gdi/SysColors.h"

void CDashGridWnd::SetGridSize()
{
    m_nColumns = 1;
    m_nCellCount = 8;
}

void CDashGridWnd::DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected)
{
    const CRect cell(left, top, right, bottom);
    PickerPainting::DrawCellState(pDC, cell, bSelected, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    if (bSelected) {
        PickerPainting::DrawDashLine(pDC, PickerPainting::Inset(cell, 4), nIndex, 1);
    } else {
        PickerPainting::DrawDashLine(pDC, cell, nIndex, 2);
    }
}
