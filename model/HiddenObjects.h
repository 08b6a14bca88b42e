// Which objects of a drawing, in stacking order, are wholly covered where the clip lets them be
// seen by the opaque interior of an object drawn after them: their drawing would be painted over
// pixel for pixel, so it need not be made. A page of thousands of overlapping shapes hides most
// of them under the later ones.
#pragma once

#include <functional>
#include <vector>

#include "platform/mfc/Afx.h"

class CDC;
class CObjectView;
class CTelvaObj;

class CHiddenObjects {
public:
    // Whether the view and a raster DC draw objects as they are, filled, by R2_COPYPEN: only then
    // does a later object's fill paint over an earlier one's pixels.
    static BOOL AppliesTo(CDC* pDC, CObjectView* pView);
    // For each of `objects` (bottom first): whether it is hidden within `clip` (logical units).
    // `pixelReach` is a few device pixels in logical units, as CDrawnExtent takes it;
    // `mayPassOver` says which objects may be left undrawn at all.
    static std::vector<bool> Find(const std::vector<CTelvaObj*>& objects, const CRect& clip, long long pixelReach,
                                  const std::function<bool(CTelvaObj*)>& mayPassOver);
};
