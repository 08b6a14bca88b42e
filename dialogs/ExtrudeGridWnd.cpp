/*
 * Lays out nine cells, three a row, and paints each as a flat cell with its own bitmap on top.
 */
#include "dialogs/ExtrudeGridWnd.h"

#include "dialogs/PickerPainting.h"
#include "dialogs/ShadowGridWnd.h"

// The index is the cell number, so this order must match the direction table in CExtrudeDlg.
CExtrudeGridWnd::CExtrudeGridWnd() : m_bitmapIds{312, 307, 313, 310, 316, 311, 315, 309, 314} {}

void CExtrudeGridWnd::SetGridSize()
{
    m_nColumns = 3;
    m_nCellCount = 9;
}

void CExtrudeGridWnd::DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected)
{
    const CRect cell(left, top, right, bottom);
    CShadowGridWnd::DrawFlatCell(pDC, cell, 16, bSelected);
    PickerPainting::DrawCentredBitmap(pDC, cell, m_bitmapIds[nIndex], 16);
}
