#include "dialogs/ColorSampleWnd.h"

#include "dialogs/PaletteScope.h"
#include "model/DrawPenBrush.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CColorSampleWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CColorSampleWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CPaletteScope palette(&dc);
    CBrush brush(CDrawPenBrush::GetPaletteColor(m_color));
    CBrush* pOldBrush = dc.SelectObject(&brush);
    CGdiObject* pOldPen = dc.SelectStockObject(NULL_PEN);
    // Without a pen Rectangle stops a pixel short on the right and bottom, which would leave an
    // unpainted strip.
    dc.Rectangle(client.left, client.top, client.right + 1, client.bottom + 1);
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBrush);
}
