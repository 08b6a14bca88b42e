// The rectangle tracker: a rectangle drawn with a solid, dotted or hatched border, resize
// handles inside or outside and an optional hatched inside, with hit testing, cursors and the
// modal mouse tracking that moves, resizes or drags out the rectangle (RectTrackerTracking.cpp).
#pragma once

#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"
#include "platform/mfc/Size.h"
#include "platform/ui/UiTypes.h"

class CDC;
class CWnd;

class CRectTracker {
public:
    enum StyleFlags {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    CRectTracker();
    CRectTracker(LPCRECT lpSrcRect, UINT nStyle);
    virtual ~CRectTracker() = default;

    CRect m_rect;
    CSize m_sizeMin;          // the smallest size a resize leaves
    int m_nHandleSize;
    UINT m_nStyle;

    void Draw(CDC* pDC) const;
    // The rectangle with everything Draw paints around it (border, outside handles).
    void GetTrueRect(LPRECT lpTrueRect) const;
    // TRUE when the cursor was set for the point under the mouse (client area hits only).
    BOOL SetCursor(CWnd* pWnd, UINT nHitTest) const;
    int HitTest(CPoint point) const;
    // Which handle a hit means once the rectangle is normalised (a flipped rectangle's left
    // handle is on the right).
    int NormalizeHit(int nHandle) const;
    // The handle's rectangle in the same coordinates as m_rect.
    void GetHandleRect(int nHandle, CRect* pHandleRect) const;
    // The handles the style shows: bit n for handle n; none without a resize style.
    virtual UINT GetHandleMask() const;

    // Moves or resizes the rectangle for a drag of the handle (or hitMiddle) by the offset from
    // where it started, then lets AdjustRect(nHandle, &m_rect) have its say; what Track does at
    // each mouse move.
    void AdjustRect(int nHandle, CPoint start, CPoint now, const CRect& original);

    // Tracks a press at point (client coordinates of pWnd) on a handle or inside the rectangle
    // until the left button comes up: TRUE when the rectangle changed. Escape, the right button
    // or a lost capture end it with FALSE and the rectangle as it was. Drawing is clipped to
    // pWndClipTo (pWnd without one).
    BOOL Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert = FALSE, CWnd* pWndClipTo = nullptr);
    // Drags out a new rectangle from point: TRUE when it ends neither cancelled nor empty.
    BOOL TrackRubberBand(CWnd* pWnd, CPoint point, BOOL bAllowInvert = TRUE);

    // The feedback while tracking: a dotted XOR frame, so that drawing the same rectangle again
    // erases it. m_bErase says which of the two a call is; m_bFinalErase marks the last one.
    virtual void DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd);
    // The rectangle for the handle's new position: without inverting allowed, the dragged edges
    // stop m_sizeMin short of the opposite ones. Override for snapping or a fixed aspect.
    virtual void AdjustRect(int nHandle, LPRECT lpRect);
    // After every change while tracking, with the rectangle before it.
    virtual void OnChangedRect(const CRect& rectOld);

protected:
    BOOL m_bAllowInvert;
    BOOL m_bErase;
    BOOL m_bFinalErase;

private:
    CRect NormalRect() const;
    CRect FollowHandle(int nHandle, CPoint start, CPoint now, const CRect& original) const;
    BOOL TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo);
    // One step of the drag: the rectangle for the point and the feedback moved with it.
    void TrackTo(int nHandle, CPoint start, CPoint point, const CRect& original, BOOL bFinal, CDC* pDC,
                 CWnd* pWnd, CWnd* pWndClipTo, BOOL* pbDrawn);
};
