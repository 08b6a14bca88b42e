/*
 * Draws a 2 by 2 grid of wrap presets, each cell a flat background with the bitmap of its index
 * centred on it.
 */
#include "dialogs/WrapGridWnd.h"

#include "dialogs/PickerPainting.h"
#include "dialogs/ShadowGridWnd.h"

CWrapGridWnd::CWrapGridWnd() : m_bitmapIds{328, 329, 330, 331} {}

void CWrapGridWnd::SetGridSize()
{
    m_nColumns = 2;
    // Must equal the length of m_bitmapIds, which DrawCell indexes.
    m_nCellCount = 4;
}

void CWrapGridWnd::DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected)
{
    const CRect cell(left, top, right, bottom);
    CShadowGridWnd::DrawFlatCell(pDC, cell, 14, bSelected);
    PickerPainting::DrawCentredBitmap(pDC, cell, m_bitmapIds[nIndex], 48);
}
