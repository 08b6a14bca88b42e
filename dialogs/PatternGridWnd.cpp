/*
 * Draws the cells of the fill-pattern grid, finds the cell of a pattern bitmap and makes a
 * coloured copy of a pattern. Drawing and copying share m_foreColor and m_backColor and the same
 * rule: clear bits take the foreground, set bits the background. Cells are numbered by their place
 * in CDrawPenBrush::PatternTable, which links DrawCell and FindPatternIndex.
 */
#include "dialogs/PatternGridWnd.h"

#include "dialogs/PaletteScope.h"
#include "dialogs/PickerPainting.h"
#include "model/DrawPenBrush.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"

void CPatternGridWnd::SetGridSize()
{
    // 35 patterns at six a row make five full rows and a sixth with five cells.
    m_nColumns = 6;
    m_nCellCount = CDrawPenBrush::kPatternCount;
}

// The index goes into PatternTable unchecked, so it must lie from 0 to kPatternCount - 1.
void CPatternGridWnd::DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected)
{
    const CRect cell(left, top, right, bottom);
    const CRect face = PickerPainting::Inset(cell, 2);
    CBrush faceBrush(::GetSysColor(COLOR_BTNFACE));
    // Repainting the face first also removes the black frame of a cell that is no longer selected.
    pDC->FillRect(&face, &faceBrush);
    if (bSelected) {
        CGdiObject* pOldPen = pDC->SelectStockObject(BLACK_PEN);
        CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
        pDC->Rectangle(&face);
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
    }
    CBitmap bitmap;
    CBrush brush;
    // If the bitmap or the brush fails, the cell keeps its face and frame and shows no pattern.
    if (!bitmap.LoadBitmap(CDrawPenBrush::PatternTable[nIndex].bitmapId) || !brush.CreatePatternBrush(&bitmap))
        return;
    CPaletteScope palette(pDC);
    // A monochrome pattern brush paints its 0 bits in the text colour and its 1 bits in the
    // background colour, so both are set before the rectangle is drawn and put back afterwards.
    const COLORREF oldText = pDC->SetTextColor(CDrawPenBrush::GetPaletteColor(m_foreColor));
    const COLORREF oldBack = pDC->SetBkColor(CDrawPenBrush::GetPaletteColor(m_backColor));
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    const CRect content = PickerPainting::Inset(cell, 4);
    pDC->Rectangle(&content);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    pDC->SetBkColor(oldBack);
    pDC->SetTextColor(oldText);
}

int CPatternGridWnd::FindPatternIndex(UINT nBitmapId)
{
    for (int i = 0; i < CDrawPenBrush::kPatternCount; ++i)
        if (CDrawPenBrush::PatternTable[i].bitmapId == nBitmapId)
            return i;
    return -1;
}

BOOL CPatternGridWnd::MakeColoredPattern(CDC* pDC, CBitmap* pSource, CBitmap* pTarget)
{
    CDC sourceDC;
    CDC targetDC;
    if (!sourceDC.CreateCompatibleDC(pDC) || !targetDC.CreateCompatibleDC(pDC))
        return FALSE;
    if (!pTarget->CreateBitmap(8, 8, 1, 8, nullptr))
        return FALSE;
    CPaletteScope palette(pDC);
    CPaletteScope targetPalette(&targetDC);
    // GDI lets a bitmap be selected into one DC at a time, so pSource must not be selected
    // elsewhere during the call.
    CBitmap* pOldSource = sourceDC.SelectObject(pSource);
    CBitmap* pOldTarget = targetDC.SelectObject(pTarget);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            targetDC.SetPixel(x, y, (sourceDC.GetPixel(x, y) & 0xFFFFFF) != 0 ? m_backColor : m_foreColor);
    targetDC.SelectObject(pOldTarget);
    sourceDC.SelectObject(pOldSource);
    return TRUE;
}
