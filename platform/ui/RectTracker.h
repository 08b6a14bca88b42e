// The rectangle tracker: a rectangle drawn with a solid, dotted or hatched border, resize
// handles inside or outside and an optional hatched inside, with hit testing and cursors.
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
    // where it started, keeping m_sizeMin; what Track does at each mouse move.
    void AdjustRect(int nHandle, CPoint start, CPoint now, const CRect& original);

private:
    CRect NormalRect() const;
};
