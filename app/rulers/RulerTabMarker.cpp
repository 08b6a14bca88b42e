/*
 * Adapts the base marker to a tab stop by overriding GetRect, which the base's hit test, drawing
 * and repainting all go through.
 */
#include "app/rulers/RulerTabMarker.h"

CRulerTabMarker::CRulerTabMarker() { m_nAnchor = kAnchorStart; }

// The pictures belong to the button or the template marker.
CRulerTabMarker::~CRulerTabMarker() { ForgetBitmaps(); }

BOOL CRulerTabMarker::HitTest(CPoint point) { return !IsFree() && CRulerMarker::HitTest(point); }

void CRulerTabMarker::Draw(CDC* pDC)
{
    if (!IsFree())
        CRulerMarker::Draw(pDC);
}

void CRulerTabMarker::SetPositionClamped(int nPosition, BOOL bInside)
{
    if (!bInside) {
        // Goes round the clamp, which could otherwise hold the marker at a minimum above 0.
        SetPosition(0);
        return;
    }
    CRulerMarker::SetPositionClamped(nPosition, bInside);
}

CRect CRulerTabMarker::GetRect()
{
    const int x = GetPixelPos();
    // For a picture 8 wide at x = 100, left is 100, 96 or 92.
    int left = x - m_size.cx;
    if (m_nAnchor == kAnchorStart)
        left = x;
    else if (m_nAnchor == kAnchorMiddle)
        left = x - m_size.cx / 2;
    return CRect(CPoint(left, m_nTop), m_size);
}
