#include "dialogs/ShadowGridWnd.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"

namespace {

void DrawBox(CDC* pDC, int left, int top, int right, int bottom, COLORREF colour)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush brush(colour);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->Rectangle(left, top, right, bottom);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

}  // namespace

void CShadowGridWnd::SetGridSize()
{
    m_nColumns = 2;
    m_nCellCount = 4;
}

void CShadowGridWnd::DrawFlatCell(CDC* pDC, const CRect& cell, int nDivisor, BOOL bSelected)
{
    const int k = cell.Width() / nDivisor;
    const CRect face(cell.left + k, cell.top + k, cell.right - k, cell.bottom - k);
    CBrush brush(::GetSysColor(COLOR_BTNFACE));
    pDC->FillRect(&face, &brush);
    if (!bSelected)
        return;
    CGdiObject* pOldPen = pDC->SelectStockObject(BLACK_PEN);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->Rectangle(&face);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CShadowGridWnd::DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected)
{
    const CRect cell(left, top, right, bottom);
    DrawFlatCell(pDC, cell, 16, bSelected);
    const int k = cell.Width() / 8;
    const CRect s(cell.left + k, cell.top + k, cell.right - k, cell.bottom - k);
    const int d = s.Width() / 8;
    // The shadow stands off the object by d on the side its index names: bit 0 right, bit 1 down.
    const int sx = (nIndex & 1) ? d : 0;
    const int sy = (nIndex & 2) ? d : 0;
    DrawBox(pDC, s.left + sx, s.top + sy, s.right - d + sx, s.bottom - d + sy, RGB(0, 0, 0));
    DrawBox(pDC, s.left + d - sx, s.top + d - sy, s.right - sx, s.bottom - sy, ::GetSysColor(COLOR_ACTIVECAPTION));
}
