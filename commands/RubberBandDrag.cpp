/*
 * Keeps the press point and the last corner, and removes the band by drawing the same rectangle a
 * second time.
 */
#include "commands/RubberBandDrag.h"

#include <memory>

#include "commands/TelvaView.h"
#include "platform/gdi/mfc/DC.h"

CRubberBandDrag::CRubberBandDrag(CTelvaView* pView, const CPoint& ptDown) : m_ptDown(ptDown), m_ptLast(ptDown)
{
    Draw(pView, ptDown);
}

void CRubberBandDrag::Draw(CTelvaView* pView, const CPoint& corner) const
{
    std::unique_ptr<CDC> pDC(pView->CreateClientDC());
    CRect band(m_ptDown, corner);
    // The pointer may be left of or above the press: from (50, 40) to (20, 70) the band becomes
    // 20, 40, 50, 70.
    band.NormalizeRect();
    pDC->DrawFocusRect(&band);
}

void CRubberBandDrag::MoveTo(CTelvaView* pView, const CPoint& corner)
{
    Draw(pView, m_ptLast);
    Draw(pView, corner);
    m_ptLast = corner;
}

CRect CRubberBandDrag::Erase(CTelvaView* pView) const
{
    // m_ptLast stays as it was, so a second call would draw the band again.
    Draw(pView, m_ptLast);
    return CRect(m_ptDown, m_ptLast);
}

void CRubberBandDrag::Cancel(CTelvaView* pView)
{
    if (pView->GetTrackMode() != 0)
        pView->SetSelectTrackDC(0);
    Erase(pView);
}
