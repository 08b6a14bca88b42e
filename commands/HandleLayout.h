// Where the selection's handles stand on a rectangle: the eight-handle layout (the corners and
// the edges' middles, which the caller gives: the handles' drawing and the drags' start points
// round the middle each their own way) and the four-corner layout. A number outside the layout
// is the top-left corner.
#pragma once

#include "platform/mfc/Rect.h"

inline CPoint EightHandlePoint(const CRect& r, const CPoint& mid, int nHandle)
{
    switch (nHandle) {
    case 2: return CPoint(mid.x, r.top);
    case 3: return CPoint(r.right, r.top);
    case 4: return CPoint(r.right, mid.y);
    case 5: return CPoint(r.right, r.bottom);
    case 6: return CPoint(mid.x, r.bottom);
    case 7: return CPoint(r.left, r.bottom);
    case 8: return CPoint(r.left, mid.y);
    default: return CPoint(r.left, r.top);
    }
}

inline CPoint FourCornerPoint(const CRect& r, int nHandle)
{
    switch (nHandle) {
    case 2: return CPoint(r.right, r.top);
    case 3: return CPoint(r.right, r.bottom);
    case 4: return CPoint(r.left, r.bottom);
    default: return CPoint(r.left, r.top);
    }
}
