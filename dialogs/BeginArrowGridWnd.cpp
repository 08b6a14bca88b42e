/*
 * Lays its cells out in two columns and three rows and paints each as a state frame with an arrow
 * sample inside it.
 */
#include "dialogs/BeginArrowGridWnd.h"

#include "dialogs/PickerPainting.h"
#include "platform/gdi/SysColors.h"

void CBeginArrowGridWnd::SetGridSize()
{
    m_nColumns = 2;
    m_nCellCount = 6;
}

void CBeginArrowGridWnd::DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected)
{
    const CRect cell(left, top, right, bottom);
    PickerPainting::DrawCellState(pDC, cell, bSelected, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    // The cell index serves directly as the arrow style.
    PickerPainting::DrawArrowSample(pDC, PickerPainting::Inset(cell, bSelected ? 4 : 2), nIndex, m_bAtEnd);
}
