/*
 * Sets up six cells in one column and paints each over its selection background, using the cell
 * index directly as the hatch style.
 */
#include "dialogs/HatchGridWnd.h"

#include "dialogs/PickerPainting.h"
#include "platform/gdi/SysColors.h"

void CHatchGridWnd::SetGridSize()
{
    m_nColumns = 1;
    m_nCellCount = 6;
}

void CHatchGridWnd::DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected)
{
    const CRect cell(left, top, right, bottom);
    PickerPainting::DrawCellState(pDC, cell, bSelected, ::GetSysColor(COLOR_WINDOW));
    PickerPainting::FillHatch(pDC, PickerPainting::Inset(cell, 4), nIndex);
}
