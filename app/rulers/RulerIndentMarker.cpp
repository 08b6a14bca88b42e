/*
 * Keeps two pictures, its own box and a member triangle, at one position by passing each placement
 * call on to both. HitTest decides which was grabbed, and that flag then steers SetPosition and
 * SetPositionClamped, so a hit test has to precede a drag.
 */
#include "app/rulers/RulerIndentMarker.h"

#include <algorithm>

namespace {

const UINT kBoxPicture = 144;
const UINT kTrianglePicture = 150;

}  // namespace

CRulerIndentMarker::CRulerIndentMarker(CRulerMarker* pLinked)
    : CRulerMarker(kBoxPicture), m_triangle(kTrianglePicture), m_pLinked(pLinked)
{
}

BOOL CRulerIndentMarker::HitTest(CPoint point)
{
    m_bBoxGrabbed = FALSE;
    if (CRulerMarker::HitTest(point)) {
        m_bBoxGrabbed = TRUE;
        return TRUE;
    }
    return m_triangle.HitTest(point);
}

void CRulerIndentMarker::Draw(CDC* pDC)
{
    m_triangle.Draw(pDC);
    CRulerMarker::Draw(pDC);
}

void CRulerIndentMarker::SetPosition(int nPosition)
{
    // The linked marker moves first, because the distance is taken from m_nPosition before the
    // base call overwrites it.
    if (m_bBoxGrabbed && m_pLinked != nullptr)
        m_pLinked->SetPosition(m_pLinked->GetPosition() + nPosition - m_nPosition);
    CRulerMarker::SetPosition(nPosition);
    m_triangle.SetPosition(nPosition);
}

void CRulerIndentMarker::SetPositionClamped(int nPosition, BOOL bInside)
{
    if (!m_bBoxGrabbed || m_pLinked == nullptr) {
        CRulerMarker::SetPositionClamped(nPosition, bInside);
        return;
    }
    // The two indents move by one distance, so the one nearer its end stops both.
    const int linked = m_pLinked->GetPosition();
    // At 1000 with minimum 0, and the linked marker at 300 with minimum 0, low is 1000 - min(1000,
    // 300) = 700: the linked marker then stands at 0.
    const int low = m_nPosition - std::min(m_nPosition - m_nMinimum, linked - m_pLinked->GetMinimum());
    const int high = m_nPosition + std::min(m_nMaximum - m_nPosition, m_pLinked->GetMaximum() - linked);
    SetPosition(std::max(low, std::min(nPosition, high)));
}

void CRulerIndentMarker::SetTop(int nTop)
{
    m_triangle.SetTop(nTop);
    // The box's top depends on the triangle's picture height.
    CRulerMarker::SetTop(nTop + m_triangle.GetSize().cy);
}

void CRulerIndentMarker::SetAnchor(int nAnchor)
{
    CRulerMarker::SetAnchor(nAnchor);
    m_triangle.SetAnchor(nAnchor);
}

void CRulerIndentMarker::SetOwner(CHorzRulerBar* pOwner)
{
    CRulerMarker::SetOwner(pOwner);
    m_triangle.SetOwner(pOwner);
}

void CRulerIndentMarker::SetRange(int nMinimum, int nMaximum)
{
    CRulerMarker::SetRange(nMinimum, nMaximum);
    m_triangle.SetRange(nMinimum, nMaximum);
}
