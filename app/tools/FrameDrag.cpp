/*
 * Tracks a rectangle from a fixed corner to the last point and shows it as an XOR outline.
 * m_bOutlineShown pairs each drawing with one erasure.
 */
#include "app/tools/FrameDrag.h"

#include "commands/TelvaView.h"
#include "platform/gdi/mfc/DC.h"

CFrameDrag::CFrameDrag(const CTelvaView* pView, const CPoint& startPoint)
    : CToolInteraction(pView), m_startPoint(startPoint), m_lastDocPoint(startPoint)
{
    SetHandlesHidden(TRUE);
    SetDragAnchor(startPoint);
}

void CFrameDrag::Cancel(CTelvaView* pView)
{
    // The outline goes first, since HideOutline needs the tracking DC that ends below.
    HideOutline(pView);
    if (pView->GetTrackMode() != 0)
        pView->SetSelectTrackDC(0);
    SetHandlesHidden(FALSE);
}

CRect CFrameDrag::GetFrameRect() const
{
    // A drag up and left from (500, 400) to (200, 100) yields (200, 100, 500, 400).
    CRect rect(m_startPoint, m_lastDocPoint);
    rect.NormalizeRect();
    return rect;
}

void CFrameDrag::ShowOutline(CTelvaView* pView)
{
    if (m_bOutlineShown || pView->GetTrackDC() == nullptr)
        return;
    DrawOutline(pView->GetTrackDC(), GetFrameRect());
    m_bOutlineShown = TRUE;
}

void CFrameDrag::HideOutline(CTelvaView* pView)
{
    if (!m_bOutlineShown || pView->GetTrackDC() == nullptr)
        return;
    // Drawing the same rectangle again erases it, so the last point must not change while the
    // outline is shown.
    DrawOutline(pView->GetTrackDC(), GetFrameRect());
    m_bOutlineShown = FALSE;
}

void CFrameDrag::GetOutlinePoints(const CRect& rect, POINT points[6])
{
    const LONG centre = (rect.left + rect.right) / 2;
    points[0] = {centre, rect.top};
    points[1] = {rect.right, rect.top};
    points[2] = {rect.right, rect.bottom};
    points[3] = {rect.left, rect.bottom};
    points[4] = {rect.left, rect.top};
    points[5] = {centre, rect.top};
}

void CFrameDrag::DrawOutline(CDC* pDC, const CRect& rect)
{
    POINT points[6];
    GetOutlinePoints(rect, points);
    pDC->Polyline(points, 6);
}
