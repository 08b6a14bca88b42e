/*
 * Holds a marker's pictures, places them around a twips position and moves them, with an XOR line
 * in the view during a drag. The owner ruler converts twips to pixels and takes the repaints, so
 * without an owner the position maps to pixel 0 and nothing is invalidated. SetTracking opens and
 * closes the line's DC, and SetPosition redraws the line around each change while it is open.
 */
#include "app/rulers/RulerMarker.h"

#include <algorithm>

#include "app/rulers/HorzRulerBar.h"
#include "app/rulers/RulerDrawing.h"
#include "commands/TelvaView.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDC.h"

CRulerMarker::CRulerMarker() = default;

CRulerMarker::CRulerMarker(UINT nBitmapId) { LoadImage(nBitmapId); }

CRulerMarker::~CRulerMarker()
{
    // Ending a drag here still reads m_pOwner to find the line, so the owner has to outlive a
    // marker that is tracking.
    SetTracking(FALSE);
    DeleteBitmaps();
}

void CRulerMarker::DeleteBitmaps()
{
    // Borrowed pictures are only let go; their lender deletes them.
    if (m_bOwnsBitmaps) {
        delete m_pImage;
        delete m_pMask;
    }
    m_pImage = nullptr;
    m_pMask = nullptr;
}

BOOL CRulerMarker::LoadImage(UINT nId)
{
    DeleteBitmaps();
    m_bOwnsBitmaps = TRUE;
    m_size = CSize(0, 0);
    CBitmap* pImage = new CBitmap;
    CBitmap* pMask = new CBitmap;
    // The members are set only after both pictures load, so a failure leaves the marker with null
    // pictures.
    if (!LoadRulerPicture(nId, pImage, pMask, &m_size)) {
        delete pImage;
        delete pMask;
        return FALSE;
    }
    m_pImage = pImage;
    m_pMask = pMask;
    return TRUE;
}

void CRulerMarker::SetBorrowedBitmaps(CBitmap* pImage, CBitmap* pMask, CSize size)
{
    DeleteBitmaps();
    m_bOwnsBitmaps = FALSE;
    m_pImage = pImage;
    m_pMask = pMask;
    m_size = size;
}

void CRulerMarker::ForgetBitmaps()
{
    m_bOwnsBitmaps = FALSE;
    m_pImage = nullptr;
    m_pMask = nullptr;
}

// ---- Placement -------------------------------------------------------------------------------

int CRulerMarker::GetPixelPos() const { return m_pOwner != nullptr ? m_pOwner->TwipsToPixels(m_nPosition) : 0; }

CRect CRulerMarker::GetRect()
{
    const int x = GetPixelPos();
    // A picture 9 wide at x = 100 starts at 96 when centred (9 / 2 gives 4) and at 91 when it ends
    // there.
    const int left = m_nAnchor == kAnchorStart || m_nAnchor == kAnchorMiddle ? x - m_size.cx / 2 : x - m_size.cx;
    return CRect(CPoint(left, m_nTop), m_size);
}

BOOL CRulerMarker::HitTest(CPoint point) { return GetRect().PtInRect(point); }

void CRulerMarker::SetTop(int nTop) { m_nTop = nTop; }

void CRulerMarker::SetAnchor(int nAnchor) { m_nAnchor = nAnchor; }

int CRulerMarker::GetAnchor() { return m_nAnchor; }

void CRulerMarker::SetOwner(CHorzRulerBar* pOwner) { m_pOwner = pOwner; }

void CRulerMarker::SetRange(int nMinimum, int nMaximum)
{
    m_nMinimum = nMinimum;
    m_nMaximum = nMaximum;
}

int CRulerMarker::Clamp(int nPosition) const
{
    // A range turned over (the column narrower than the indents) holds the marker at its low end.
    return std::max(m_nMinimum, std::min(nPosition, m_nMaximum));
}

// ---- Moving ----------------------------------------------------------------------------------

void CRulerMarker::InvalidatePicture()
{
    if (m_pOwner != nullptr)
        m_pOwner->InvalidateRulerRect(GetRect());
}

void CRulerMarker::SetPosition(int nPosition)
{
    if (nPosition == m_nPosition)
        return;
    // The old line has to be drawn over while m_nPosition still gives its x; after the change the
    // XOR would leave it standing and add another.
    if (m_bTracking)
        DrawTrackLine();
    InvalidatePicture();
    m_nPosition = nPosition;
    InvalidatePicture();
    if (m_bTracking)
        DrawTrackLine();
}

void CRulerMarker::SetPositionClamped(int nPosition, BOOL /*bInside*/) { SetPosition(Clamp(nPosition)); }

// ---- Drawing ---------------------------------------------------------------------------------

void CRulerMarker::Draw(CDC* pDC) { DrawRulerPicture(pDC, m_pImage, m_pMask, GetRect().TopLeft(), m_size); }

void CRulerMarker::SetTracking(BOOL bOn)
{
    // A repeated call must not draw, since a second XOR would flip the line's state.
    if (bOn == m_bTracking)
        return;
    if (bOn) {
        CTelvaView* pView = m_pOwner != nullptr ? GetRulerView(m_pOwner) : nullptr;
        if (pView == nullptr)
            return;
        pView->GetClientRect(&m_rcView);
        m_hTrackWnd = pView->m_hWnd;
        m_pTrackDC = new CWindowDC(pView);
        m_pTrackDC->SaveDC();
        m_pTrackDC->SelectObject(m_pOwner->GetDragLinePen());
        m_pTrackDC->SetROP2(R2_XORPEN);
        // Set before the first draw, because DrawTrackLine does nothing while the flag is off; for
        // the same reason the closing draw below comes before the flag is cleared.
        m_bTracking = TRUE;
        DrawTrackLine();
        return;
    }
    // A view closed during the drag has no line left to take away.
    if (::IsWindow(m_hTrackWnd))
        DrawTrackLine();
    m_bTracking = FALSE;
    m_hTrackWnd = nullptr;
    // Puts the DC's former pen back before the DC goes, so the owner's pen is not left selected.
    m_pTrackDC->RestoreDC(-1);
    delete m_pTrackDC;
    m_pTrackDC = nullptr;
}

void CRulerMarker::DrawTrackLine()
{
    // Drawing and erasing both skip position 0, so the pairs stay matched when a marker moves to
    // or from it.
    if (!m_bTracking || m_pTrackDC == nullptr || m_nPosition == 0 || m_pOwner == nullptr)
        return;
    const int x = m_pOwner->RulerToViewX(GetPixelPos());
    m_pTrackDC->MoveTo(x, m_rcView.top);
    m_pTrackDC->LineTo(x, m_rcView.bottom);
}
