// The point a rectangle hit test of a shape looks at: the top-left corner of the normalised
// rectangle, when that rectangle meets the shape's normalised bounds at all.
#pragma once

#include "platform/mfc/Rect.h"

inline BOOL RectTestPoint(const CRect& rect, const CRect& shapeBounds, CPoint& point)
{
    CRect area = rect;
    area.NormalizeRect();
    CRect bounds = shapeBounds;
    bounds.NormalizeRect();
    CRect common;
    if (!common.IntersectRect(&area, &bounds))
        return FALSE;
    point = area.TopLeft();
    return TRUE;
}
