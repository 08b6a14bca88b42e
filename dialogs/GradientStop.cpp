#include "dialogs/GradientStop.h"

#include <algorithm>

#include "dialogs/GradientStopBar.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"

namespace {
// The colour window of the marker pictures: 5 by 5 pixels, 3 in from the left, 7 down.
constexpr int kSwatchLeft = 3;
constexpr int kSwatchTop = 7;
constexpr int kSwatchSize = 5;
}  // namespace

CRect CGradientStop::GetRect() const
{
    int left = m_x - m_nWidth;
    if (m_nAnchor == kAnchorCentre)
        left = m_x - m_nWidth / 2;
    else if (m_nAnchor == kAnchorLeft)
        left = m_x;
    return CRect(left, m_y, left + m_nWidth, m_y + m_nHeight);
}

BOOL CGradientStop::HitTest(int x, int y) const
{
    return GetRect().PtInRect(CPoint(x, y));
}

void CGradientStop::Draw(CDC* pDC, CBitmap* pImage, CBitmap* pMask) const
{
    const CRect rect = GetRect();
    CDC memory;
    if (pImage != nullptr && pMask != nullptr && pImage->m_hObject != nullptr && pMask->m_hObject != nullptr &&
        memory.CreateCompatibleDC(pDC)) {
        CBitmap* pOld = memory.SelectObject(pMask);
        pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, SRCAND);
        memory.SelectObject(pImage);
        pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, SRCINVERT);
        memory.SelectObject(pOld);
    }
    pDC->FillSolidRect(rect.left + kSwatchLeft, rect.top + kSwatchTop, kSwatchSize, kSwatchSize, m_color);
}

void CGradientStop::InvalidateOwner() const
{
    if (m_pOwner != nullptr && m_pOwner->GetSafeHwnd() != nullptr)
        m_pOwner->Invalidate(TRUE);
}

void CGradientStop::SetPosition(int x, BOOL bVisible)
{
    if (bVisible && x == m_x && IsInUse())
        return;
    InvalidateOwner();
    if (bVisible) {
        m_x = x;
        if (!IsInUse())
            m_y = m_pOwner != nullptr ? m_pOwner->m_nMarkerTop : 0;
    } else {
        m_x = 0;
        m_y = kUnusedY;
    }
    InvalidateOwner();
}

void CGradientStop::MoveTo(int x, BOOL bVisible)
{
    SetPosition(std::max(m_nMinX, std::min(x, m_nMaxX)), bVisible);
}

void CGradientStop::SetY(int y) { m_y = y; }

void CGradientStop::SetAnchor(int nMode) { m_nAnchor = nMode; }

void CGradientStop::SetOwner(CGradientStopBar* pBar) { m_pOwner = pBar; }

void CGradientStop::SetRange(int nMinX, int nMaxX)
{
    m_nMinX = nMinX;
    m_nMaxX = nMaxX;
}
