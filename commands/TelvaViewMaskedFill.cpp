// The view's masked fill rendering for printing: a fill drawn through an XOR mask in place of a
// clipping region.
#include "commands/TelvaView.h"

#include "fills/MaskedFillPainter.h"
#include "model/FillEnvironment.h"
#include "model/FillPointList.h"
#include "model/TelvaObj.h"
#include "platform/gdi/mfc/DC.h"

// Paints a filled shape by moving it to the document origin, running CMaskedFillPainter over its
// device rectangle and moving it back. RenderObjectBrush passes all its points as one polygon to
// RenderObjectBrushAt, where the painter calls back to prepare a band and to draw the fill source
// into it. m_bRenderBrush stays set from the start until the painting is done.
BOOL CTelvaView::RenderObjectBrush(CDC* pTarget, const FillPointList& polygon, CTelvaObj* pShape,
                                   CTelvaObj* pFillSource)
{
    const INT count = polygon.count;
    return RenderObjectBrushAt(pTarget, polygon, &count, 1, pShape, pFillSource);
}

BOOL CTelvaView::RenderObjectBrushAt(CDC* pTarget, const FillPointList& polygon, const INT* counts, int nPolygons,
                                     CTelvaObj* pShape, CTelvaObj* pFillSource)
{
    m_bRenderBrush = TRUE;
    const CPoint offset(-pShape->m_rcBounds.left, -pShape->m_rcBounds.top);
    CSize deviceOffset(offset.x, offset.y);
    DocToDeviceSize(pTarget, deviceOffset);
    pShape->Offset(offset.x, offset.y);
    CRect area = pShape->m_rcBounds;
    DocToDeviceRect(pTarget, area);
    area.NormalizeRect();

    CMaskedFillPainter painter(pTarget, area, deviceOffset, GetFillBitmapLimit());
    painter.Paint(
        polygon.points, counts, nPolygons,
        [this](CDC* pBand, const CRect& band) {
            OnPrepareDC(pBand);
            // Set after OnPrepareDC so that this origin is the one left standing: for a band with
            // top 100, device row 100 lands on row 0.
            pBand->SetViewportOrg(-band.left, -band.top);
        },
        [this, pFillSource](CDC* pBand, const CRect&) { pFillSource->Draw(pBand, this); });

    m_bRenderBrush = FALSE;
    pShape->Offset(-offset.x, -offset.y);
    return TRUE;
}
