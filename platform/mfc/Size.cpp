/*
 * Component-wise arithmetic on a pair of extents, where adding a point gives a point and adding a
 * rectangle gives that rectangle moved.
 */
#include "platform/mfc/Size.h"

#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"

void CSize::operator+=(SIZE size)
{
    cx += size.cx;
    cy += size.cy;
}

void CSize::operator-=(SIZE size)
{
    cx -= size.cx;
    cy -= size.cy;
}

void CSize::SetSize(int newCX, int newCY)
{
    cx = newCX;
    cy = newCY;
}

CSize CSize::operator+(SIZE size) const
{
    return CSize(cx + size.cx, cy + size.cy);
}

CSize CSize::operator-(SIZE size) const
{
    return CSize(cx - size.cx, cy - size.cy);
}

CSize CSize::operator-() const
{
    return CSize(-cx, -cy);
}

CPoint CSize::operator+(POINT point) const
{
    return CPoint(cx + point.x, cy + point.y);
}

CPoint CSize::operator-(POINT point) const
{
    return CPoint(cx - point.x, cy - point.y);
}

CRect CSize::operator+(LPCRECT rect) const
{
    CRect result(rect);
    result.OffsetRect(cx, cy);
    return result;
}

CRect CSize::operator-(LPCRECT rect) const
{
    // The result is the rectangle moved back by the size: (2,3) - (10,10,20,20) gives (8,7,18,17),
    // with width and height unchanged.
    CRect result(rect);
    result.OffsetRect(-cx, -cy);
    return result;
}
