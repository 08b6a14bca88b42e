/*
 * Works out where a tracker's handles lie, what a point hits and how a dragged handle changes the
 * rectangle. Painting and hit testing share GetHandleMask and GetHandleRect, so the handles drawn
 * are the ones that can be hit. Both use a normalised copy while m_rect may stay flipped, and
 * NormalizeHit translates handle numbers between the two. A drag passes through FollowHandle for
 * the plain movement and then the virtual AdjustRect for the limits.
 */
#include "platform/ui/RectTracker.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/Wnd.h"

namespace {

// Doubled, this is also the default minimum size: at 8 by 8 two inside handles of 4 just touch
// without overlapping.
const int kDefaultHandleSize = 4;

// The handles' positions as fractions of the rectangle: 0 left/top, 1 middle, 2 right/bottom.
const int kHandleColumn[] = {0, 2, 2, 0, 1, 2, 1, 0};
// Both tables are indexed by TrackerHit 0 to 7: hitRight (5) reads column 2, row 1. hitNothing
// (-1) and hitMiddle (8) lie outside them and must be sorted out before any lookup.
const int kHandleRow[] = {0, 0, 2, 2, 0, 1, 2, 1};

LPCSTR CursorOf(int hit)
{
    switch (hit) {
    case CRectTracker::hitTopLeft:
    case CRectTracker::hitBottomRight: return IDC_SIZENWSE;
    case CRectTracker::hitTopRight:
    case CRectTracker::hitBottomLeft: return IDC_SIZENESW;
    case CRectTracker::hitTop:
    case CRectTracker::hitBottom: return IDC_SIZENS;
    case CRectTracker::hitLeft:
    case CRectTracker::hitRight: return IDC_SIZEWE;
    default: return IDC_SIZEALL;
    }
}

// A handle's place along one axis: the edge (inside or outside it) or the middle.
int HandleStart(int low, int high, int which, int size, bool outside)
{
    // For an edge from 10 to 50 and size 4, the middle handle starts at 28, the low one at 10
    // inside or 6 outside, the high one at 46 inside or 50 outside.
    if (which == 1)
        return (low + high - size) / 2;
    if (which == 0)
        return outside ? low - size : low;
    return outside ? high : high - size;
}

}  // namespace

CRectTracker::CRectTracker() : CRectTracker(nullptr, 0) {}

CRectTracker::CRectTracker(LPCRECT lpSrcRect, UINT nStyle)
    : m_rect(lpSrcRect != nullptr ? CRect(*lpSrcRect) : CRect(0, 0, 0, 0)),
      m_sizeMin(kDefaultHandleSize * 2, kDefaultHandleSize * 2), m_nHandleSize(kDefaultHandleSize), m_nStyle(nStyle),
      m_bAllowInvert(FALSE), m_bErase(FALSE), m_bFinalErase(FALSE)
{
}

CRect CRectTracker::NormalRect() const
{
    CRect rect = m_rect;
    rect.NormalizeRect();
    return rect;
}

UINT CRectTracker::GetHandleMask() const
{
    if ((m_nStyle & (resizeInside | resizeOutside)) == 0)
        return 0;
    UINT mask = 0x0F;   // the corners always
    CRect rect = NormalRect();
    // Middle handles only where there is room for them between the corners.
    int room = m_nHandleSize * 3;
    // 0x50 is bits 4 and 6, the top and bottom handles, which need width; 0xA0 below is bits 5 and
    // 7, right and left, which need height. With size 4 they appear from 13 units on, not at 12.
    if (rect.Width() > room)
        mask |= 0x50;
    if (rect.Height() > room)
        mask |= 0xA0;
    return mask;
}

void CRectTracker::GetHandleRect(int nHandle, CRect* pHandleRect) const
{
    CRect rect = NormalRect();
    bool outside = (m_nStyle & resizeOutside) != 0;
    int size = m_nHandleSize;
    int left = HandleStart(rect.left, rect.right, kHandleColumn[nHandle], size, outside);
    int top = HandleStart(rect.top, rect.bottom, kHandleRow[nHandle], size, outside);
    pHandleRect->SetRect(left, top, left + size, top + size);
}

void CRectTracker::GetTrueRect(LPRECT lpTrueRect) const
{
    CRect rect = NormalRect();
    int grow = 0;
    if ((m_nStyle & (resizeOutside | hatchedBorder)) != 0)
        grow = m_nHandleSize;
    // With handle size 4, a solid line and outside handles, (10, 10, 50, 50) becomes (6, 6, 54,
    // 54) here and (6, 6, 55, 55) after the line is added.
    rect.InflateRect(grow, grow);
    // The border line of a solid or dotted tracker lies on the rectangle's right and bottom edge.
    if ((m_nStyle & (solidLine | dottedLine)) != 0)
        rect.InflateRect(0, 0, 1, 1);
    *lpTrueRect = rect;
}

void CRectTracker::Draw(CDC* pDC) const
{
    CRect rect = NormalRect();
    int saved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    if ((m_nStyle & (solidLine | dottedLine)) != 0) {
        CPen pen((m_nStyle & dottedLine) != 0 ? PS_DOT : PS_SOLID, 0, RGB(0, 0, 0));
        CPen* oldPen = pDC->SelectObject(&pen);
        // The null brush keeps the inside unpainted. It is not selected back here; RestoreDC at
        // the end undoes it.
        pDC->SelectStockObject(NULL_BRUSH);
        // Rectangle leaves out its right and bottom edge, so the extra 1 puts the line where
        // GetTrueRect counts it.
        pDC->Rectangle(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
        pDC->SelectObject(oldPen);
    }
    CBrush hatch(HS_BDIAGONAL, RGB(0, 0, 0));
    if ((m_nStyle & hatchInside) != 0)
        pDC->FillRect(&rect, &hatch);
    if ((m_nStyle & hatchedBorder) != 0) {
        int size = m_nHandleSize;
        CRect border[4] = {{rect.left - size, rect.top - size, rect.right + size, rect.top},
                           {rect.left - size, rect.bottom, rect.right + size, rect.bottom + size},
                           {rect.left - size, rect.top, rect.left, rect.bottom},
                           {rect.right, rect.top, rect.right + size, rect.bottom}};
        for (const CRect& part : border)
            pDC->FillRect(&part, &hatch);
    }
    UINT mask = GetHandleMask();
    for (int handle = 0; handle < 8; ++handle) {
        if ((mask & (1u << handle)) == 0)
            continue;
        CRect box;
        GetHandleRect(handle, &box);
        pDC->FillSolidRect(&box, RGB(0, 0, 0));
    }
    pDC->RestoreDC(saved);
}

int CRectTracker::HitTest(CPoint point) const
{
    UINT mask = GetHandleMask();
    for (int handle = 0; handle < 8; ++handle) {
        CRect box;
        GetHandleRect(handle, &box);
        // Handles are tried before the area, because inside handles lie within it and would
        // otherwise read as hitMiddle.
        if ((mask & (1u << handle)) != 0 && box.PtInRect(point))
            return NormalizeHit(handle);
    }
    CRect hit;
    GetTrueRect(&hit);
    return hit.PtInRect(point) ? hitMiddle : hitNothing;
}

int CRectTracker::NormalizeHit(int nHandle) const
{
    if (nHandle < 0 || nHandle == hitMiddle)
        return nHandle;
    // The handles are numbered on the normalised rectangle; a flipped one swaps sides.
    static const int kFlipX[] = {1, 0, 3, 2, 4, 7, 6, 5};
    static const int kFlipY[] = {3, 2, 1, 0, 6, 5, 4, 7};
    if (m_rect.Width() < 0)
        nHandle = kFlipX[nHandle];
    if (m_rect.Height() < 0)
        nHandle = kFlipY[nHandle];
    return nHandle;
}

BOOL CRectTracker::SetCursor(CWnd* pWnd, UINT nHitTest) const
{
    if (nHitTest != HTCLIENT || pWnd == nullptr)
        return FALSE;
    POINT point;
    ::GetCursorPos(&point);
    pWnd->ScreenToClient(&point);
    // HitTest has already translated the handle to m_rect's own edges. Both flip tables are their
    // own inverse, so the second NormalizeHit below returns to the handle as seen: on a rectangle
    // flipped sideways the visible top left hits as 1 and maps back to 0, which gives the matching
    // diagonal cursor.
    int hit = HitTest(CPoint(point));
    if (hit == hitNothing)
        return FALSE;
    ::SetCursor(::LoadCursor(nullptr, CursorOf(NormalizeHit(hit))));
    return TRUE;
}

void CRectTracker::AdjustRect(int nHandle, CPoint start, CPoint now, const CRect& original)
{
    // Each step starts from the original rectangle, not the last one, so limits or snapping
    // applied on the way do not add up.
    m_rect = FollowHandle(nHandle, start, now, original);
    AdjustRect(nHandle, &m_rect);
}

CRect CRectTracker::FollowHandle(int nHandle, CPoint start, CPoint now, const CRect& original) const
{
    int dx = now.x - start.x;
    int dy = now.y - start.y;
    CRect rect = original;
    if (nHandle == hitMiddle) {
        rect.OffsetRect(dx, dy);
        return rect;
    }
    // Only the edges the handle sits on move: hitRight dragged from (50, 20) to (57, 90) adds 7 to
    // right and ignores the 70 down. An edge may cross its opposite here, which flips the
    // rectangle.
    int column = kHandleColumn[nHandle];
    int row = kHandleRow[nHandle];
    if (column == 0)
        rect.left += dx;
    if (column == 2)
        rect.right += dx;
    if (row == 0)
        rect.top += dy;
    if (row == 2)
        rect.bottom += dy;
    return rect;
}

void CRectTracker::AdjustRect(int nHandle, LPRECT lpRect)
{
    if (nHandle < 0 || nHandle == hitMiddle || m_bAllowInvert)
        return;
    int column = kHandleColumn[nHandle];
    int row = kHandleRow[nHandle];
    // The dragged edge gives way and the opposite one stays put: with right at 50 and a minimum of
    // 8, a left dragged to 47 is set back to 42.
    if (column == 0)
        lpRect->left = std::min<LONG>(lpRect->left, lpRect->right - m_sizeMin.cx);
    if (column == 2)
        lpRect->right = std::max<LONG>(lpRect->right, lpRect->left + m_sizeMin.cx);
    if (row == 0)
        lpRect->top = std::min<LONG>(lpRect->top, lpRect->bottom - m_sizeMin.cy);
    if (row == 2)
        lpRect->bottom = std::max<LONG>(lpRect->bottom, lpRect->top + m_sizeMin.cy);
}

// A hook for derived classes. TrackTo calls it between erasing the old frame and drawing the new
// one, so an override can paint without upsetting the XOR feedback.
void CRectTracker::OnChangedRect(const CRect&) {}
