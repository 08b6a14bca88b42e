/*
 * Normalises the rectangle, prepares a client DC for document coordinates, inverts the area and
 * deletes the DC, which the caller of CreateClientDC owns.
 */
#include "model/DocRectInversion.h"

#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"

void CDocRectInversion::Invert(CObjectView* pView, const CRect& rect)
{
    CRect area = rect;
    area.NormalizeRect();
    if (pView == nullptr || area.IsRectEmpty())
        return;
    CDC* pDC = pView->CreateClientDC();
    if (pDC == nullptr)
        return;
    pView->PrepareDC(pDC);
    pDC->PatBlt(area.left, area.top, area.Width(), area.Height(), DSTINVERT);
    delete pDC;
}
