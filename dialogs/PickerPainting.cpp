/*
 * Paints the small samples shown in picker cells and on buttons, straight onto the caller's DC.
 * Each drawing builds its pens and brushes locally and selects the old ones back before they are
 * destroyed, so the DC is left with the objects it came with. Positions are whole pixels from
 * integer division, and widths in twips become pixels through the DC's vertical resolution.
 */
#include "dialogs/PickerPainting.h"

#include <algorithm>

#include "core/BezierSegment.h"
#include "core/OutlineRecord.h"
#include "core/OutlineRenderer.h"
#include "model/DrawingDefaults.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "curves/ArrowStyle.h"
#include "curves/LineArrow.h"

namespace PickerPainting {

const LONG kLineWidthTwips[kLineWidthCount] = {10, 15, 30, 45, 60, 90, 120, 240};

CRect Inset(const CRect& rect, int k) { return CRect(rect.left + k, rect.top + k, rect.right - k, rect.bottom - k); }

// LineTo leaves out its end point. The highlight therefore overwrites the shadow's bottom left
// pixel, and the top right pixel stays undrawn.
void DrawSunkenEdge(CDC* pDC, const CRect& r)
{
    CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen highlight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen* pOld = pDC->SelectObject(&shadow);
    pDC->MoveTo(r.left, r.bottom);
    pDC->LineTo(r.left, r.top);
    pDC->LineTo(r.right, r.top);
    pDC->SelectObject(&highlight);
    pDC->MoveTo(r.left, r.bottom);
    pDC->LineTo(r.right, r.bottom);
    pDC->LineTo(r.right, r.top);
    pDC->SelectObject(pOld);
}

void DrawWell(CDC* pDC, const CRect& cell, COLORREF well)
{
    const CRect r = Inset(cell, 2);
    CBrush brush(well);
    pDC->FillRect(&r, &brush);
    DrawSunkenEdge(pDC, r);
}

void ClearWell(CDC* pDC, const CRect& cell)
{
    // The edge's right and bottom lines sit on the rectangle's far edges, one pixel past FillRect.
    const CRect r = Inset(cell, 2);
    // For a cell from 0 to 20 the inset rectangle runs from 2 to 18 and the edge lies on pixel 18.
    // FillRect up to 18 would stop at 17, so the fill goes to 19.
    const CRect withEdge(r.left, r.top, r.right + 1, r.bottom + 1);
    CBrush face(::GetSysColor(COLOR_BTNFACE));
    pDC->FillRect(&withEdge, &face);
}

void DrawCellState(CDC* pDC, const CRect& cell, BOOL bSelected, COLORREF well)
{
    if (bSelected)
        DrawWell(pDC, cell, well);
    else
        ClearWell(pDC, cell);
}

void FillHatch(CDC* pDC, const CRect& rect, int nStyle)
{
    CBrush brush;
    if (!brush.CreateHatchBrush(nStyle, RGB(0, 0, 0)))
        return;
    // The gaps between the hatch lines are filled with the background colour when the DC's
    // background mode is opaque.
    const COLORREF oldBack = pDC->SetBkColor(::GetSysColor(COLOR_WINDOW));
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    pDC->Rectangle(&rect);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
    pDC->SetBkColor(oldBack);
}

void DrawDashLine(CDC* pDC, const CRect& rect, int nDash, int nPenWidth)
{
    OutlineRecord outline;
    outline.style = 0;
    outline.width = 2;
    outline.colour = RGB(0, 0, 0);
    outline.dashPattern = nDash;
    outline.miterLimit = DrawingDefaults::DefaultOutline().miterLimit;
    CPen pen(PS_SOLID, nPenWidth, RGB(0, 0, 0));
    CPen* pOld = pDC->SelectObject(&pen);
    COutlineRenderer renderer(outline, pDC);
    renderer.ResetDash();
    const int y = rect.top + rect.Height() / 2;
    // Both points share one y, 5 pixels inside each side: a rectangle from 0 to 60 gives a stroke
    // from 5 to 55.
    const POINT line[2] = {{rect.left + 5, y}, {rect.right - 5, y}};
    renderer.StrokePolyline(line, 2);
    pDC->SelectObject(pOld);
}

// An inch has 1440 twips, and the fraction is cut off. At 96 dots an inch 60 twips give 4, 90 give
// 6 and 10 give 0; a solid pen of width 0 still draws one pixel, so DrawLine shows the thinnest
// preset.
int LineWidthPixels(CDC* pDC, double twips)
{
    return static_cast<int>(twips * pDC->GetDeviceCaps(LOGPIXELSY) / 1440);
}

void DrawLine(CDC* pDC, const CRect& rect, int q)
{
    const int y = rect.top + rect.Height() / 2;
    CPen pen(PS_SOLID, q, RGB(0, 0, 0));
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(rect.left + 5, y);
    pDC->LineTo(rect.right - 5, y);
    pDC->SelectObject(pOld);
}

void DrawLineBar(CDC* pDC, const CRect& rect, int q)
{
    const int y = rect.top + rect.Height() / 2;
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CBrush brush(RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    // Rectangle leaves out its bottom row, so the bar is exactly q rows high: with y 20 and q 6 it
    // covers rows 17 to 22. The pen is black like the brush, so the outline does not show.
    pDC->Rectangle(rect.left + 3, y - q / 2, rect.right - 3, y - q / 2 + q);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void DrawLineWidth(CDC* pDC, const CRect& rect, int q)
{
    // At 96 dots an inch the presets up to 60 twips are lines and those from 90 twips on are bars.
    if (q > 4)
        DrawLineBar(pDC, rect, q);
    else
        DrawLine(pDC, rect, q);
}

void DrawCentredBitmap(CDC* pDC, const CRect& cell, UINT nBitmapId, int nSide)
{
    CBitmap bitmap;
    CDC memory;
    if (!bitmap.LoadBitmap(nBitmapId) || !memory.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = memory.SelectObject(&bitmap);
    // Copied without scaling. An odd remainder goes to the right and bottom: a side of 16 in a
    // cell 25 wide leaves 4 pixels on the left and 5 on the right.
    pDC->BitBlt(cell.left + (cell.Width() - nSide) / 2, cell.top + (cell.Height() - nSide) / 2, nSide, nSide,
                &memory, 0, 0, SRCCOPY);
    memory.SelectObject(pOld);
}

void DrawArrowSample(CDC* pDC, const CRect& rect, int nStyle, BOOL bEnd)
{
    // The shaft is 60 twips thick, 4 pixels at 96 dots an inch, and the head's length is the
    // style's size times that. A style GetStyle does not find gives length 0.
    const int p = 60 * pDC->GetDeviceCaps(LOGPIXELSY) / 1440;
    ArrowStyle style;
    const int factor = CLineArrow::GetStyle(nStyle, style) ? static_cast<int>(style.size) : 0;
    const int length = factor * p;
    const int x1 = rect.left + rect.Width() / 5;
    const int x2 = rect.right - rect.Width() / 5;
    const int y = rect.top + rect.Height() / 2;
    if (nStyle > 0) {
        CBezierSegment segment;
        segment.kind = SEG_LINE_CUSP;
        segment.start = segment.control1 = POINT{x1, y};
        segment.control2 = segment.end = POINT{x2, y};
        POINT head[4];
        const CLineArrow arrow;
        // The style is passed for the end being drawn and 0 for the other.
        const BOOL made = bEnd ? arrow.CalcLineArrowHead(head, segment, 0, nStyle, length, 1)
                               : arrow.CalcLineArrowHead(head, segment, nStyle, 0, length, 0);
        if (made)
            arrow.DrawArrowHead(pDC, head, RGB(0, 0, 0));
    }
    CPen pen(PS_SOLID, p, RGB(0, 0, 0));
    CPen* pOld = pDC->SelectObject(&pen);
    if (bEnd) {
        pDC->MoveTo(x1, y);
        // The shaft stops short of the tip by the head's length less one pixel, so the two overlap
        // and no gap shows. With x2 80 and length 12 it is drawn to 69. The other branch mirrors
        // this at the start.
        pDC->LineTo(x2 - length + 1, y);
    } else {
        pDC->MoveTo(x1 + length - 1, y);
        pDC->LineTo(x2, y);
    }
    pDC->SelectObject(pOld);
}

}  // namespace PickerPainting
