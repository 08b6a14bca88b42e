/*
 * Does componentwise arithmetic on a point, with the compound operators and the POINT and SIZE
 * forms of Offset ending in the two-integer Offset. Subtracting a SIZE gives a point, while
 * subtracting a POINT gives the CSize between the two. Adding or subtracting a rectangle returns a
 * moved copy.
 */
#include "platform/mfc/Point.h"

#include "platform/mfc/Rect.h"

void CPoint::Offset(int xOffset, int yOffset)
{
    x += xOffset;
    y += yOffset;
}

void CPoint::Offset(POINT point)
{
    Offset(point.x, point.y);
}

void CPoint::Offset(SIZE size)
{
    Offset(size.cx, size.cy);
}

void CPoint::SetPoint(int newX, int newY)
{
    x = newX;
    y = newY;
}

void CPoint::operator+=(SIZE size)
{
    Offset(size);
}

void CPoint::operator-=(SIZE size)
{
    Offset(-size.cx, -size.cy);
}

void CPoint::operator+=(POINT point)
{
    Offset(point);
}

void CPoint::operator-=(POINT point)
{
    Offset(-point.x, -point.y);
}

CPoint CPoint::operator+(SIZE size) const
{
    return CPoint(x + size.cx, y + size.cy);
}

CPoint CPoint::operator-(SIZE size) const
{
    return CPoint(x - size.cx, y - size.cy);
}

CPoint CPoint::operator-() const
{
    return CPoint(-x, -y);
}

CPoint CPoint::operator+(POINT point) const
{
    return CPoint(x + point.x, y + point.y);
}

CSize CPoint::operator-(POINT point) const
{
    return CSize(x - point.x, y - point.y);
}

CRect CPoint::operator+(LPCRECT rect) const
{
    CRect result(rect);
    result.OffsetRect(x, y);
    return result;
}

CRect CPoint::operator-(LPCRECT rect) const
{
    CRect result(rect);
    // The rectangle moves by the negated point: with x 10, a left edge of 15 becomes 5.
    result.OffsetRect(-x, -y);
    return result;
}
