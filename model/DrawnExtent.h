// How far an object's drawing reaches beyond its bounds, and whether it reaches a clip: a pen
// is centred on the outline the bounds follow, so half its width falls outside them, and a
// group's members bring their own pens. Culling and invalidation both ask here, so that what a
// repaint of part of the view draws and what an edit invalidates agree with what is painted.
#pragma once

#include "platform/mfc/Afx.h"

class CDC;
class CTelvaObj;

class CDrawnExtent {
public:
    // The reach beyond the bounds in logical units: the widest pen's half width plus one, plus
    // `pixelReach` for the mapping's rounding.
    static long long Reach(CTelvaObj* pObj, long long pixelReach);
    // A few device pixels of the context in logical units.
    static long long PixelReach(CDC* pDC);
    // Edges count: a horizontal or vertical hairline has bounds without height or width, and a
    // rectangle may be stored right to left; both must still be drawn.
    static BOOL MeetsClip(const CTelvaObj* pObj, const CRect& clip, long long reach = 0);
    // The normalised bounds widened by the reach, kept within the range of a rectangle.
    static CRect DrawnBounds(CTelvaObj* pObj, long long pixelReach);

private:
    static long long PenHalfWidth(CTelvaObj* pObj);
};
