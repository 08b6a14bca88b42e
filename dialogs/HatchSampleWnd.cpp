/*
 * Paints a bordered rectangle filled with a hatch brush in the stored style and colours. The
 * setters store values without repainting, so a caller must invalidate the window to show a
 * change.
 */
#include "dialogs/HatchSampleWnd.h"

#include "dialogs/PaletteScope.h"
#include "model/DrawPenBrush.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CHatchSampleWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

COLORREF CHatchSampleWnd::GetPaletteColor(COLORREF colour) { return CDrawPenBrush::GetPaletteColor(colour); }

void CHatchSampleWnd::SetPaletteColors(CDC* pDC) const
{
    pDC->SetTextColor(GetPaletteColor(m_foreColor));
    pDC->SetBkColor(GetPaletteColor(m_backColor));
}

void CHatchSampleWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    LOGBRUSH logBrush = {BS_HATCHED, m_foreColor, static_cast<ULONG_PTR>(m_nHatchStyle)};
    CBrush brush;
    // A style outside the six hatches gives no brush: the window is then left as it is.
    if (!brush.CreateBrushIndirect(&logBrush))
        return;
    // The black pen draws the rectangle's border.
    CGdiObject* pOldPen = dc.SelectStockObject(BLACK_PEN);
    CBrush* pOldBrush = dc.SelectObject(&brush);
    dc.SetTextColor(m_foreColor);
    // GDI fills the gaps between hatch lines with the DC's background colour.
    dc.SetBkColor(m_backColor);
    CPaletteScope palette(&dc);
    dc.Rectangle(&client);
    // The old brush goes back first, because a brush still selected into a DC cannot be deleted
    // when its CBrush ends.
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldPen);
}
