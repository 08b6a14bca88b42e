/*
 * Gives a RECT value semantics and operators, leaving most of the arithmetic to the free functions
 * of RectFunctions. Those are called with a leading "::" because members of the same name hide
 * them inside the class. The named members and compound operators change the rectangle in place,
 * while the binary operators work on a new one and leave their operands alone. Adding a point or a
 * size moves a rectangle, but adding a RECT pointer inflates it.
 */
#include "platform/mfc/Rect.h"

#include <algorithm>
#include <cstdint>

#include "platform/mfc/RectFunctions.h"

// A data member or virtual function added to CPoint or CRect would change these sizes, and the
// casts below would reach the wrong coordinates; the build stops here instead.
static_assert(sizeof(CPoint) == sizeof(POINT) && sizeof(CRect) == 2 * sizeof(CPoint),
              "TopLeft and BottomRight alias the rectangle's coordinate pairs");

CRect::CRect(LPCRECT srcRect) : RECT{0, 0, 0, 0}
{
    ::CopyRect(this, srcRect);
}

// Writing through the result moves the left and top edges only, so the size changes too. The
// reference lives no longer than the rectangle.
CPoint& CRect::TopLeft()
{
    return reinterpret_cast<CPoint*>(this)[0];
}

CPoint& CRect::BottomRight()
{
    return reinterpret_cast<CPoint*>(this)[1];
}

const CPoint& CRect::TopLeft() const
{
    return reinterpret_cast<const CPoint*>(this)[0];
}

const CPoint& CRect::BottomRight() const
{
    return reinterpret_cast<const CPoint*>(this)[1];
}

// Edges 0 and 5 give 2, edges -5 and 0 give -2. Swapped edges give the same centre, so the
// rectangle need not be normalized.
CPoint CRect::CenterPoint() const
{
    // Integer division truncates towards zero; the sum is taken wide so it cannot overflow.
    return CPoint(static_cast<int>((static_cast<int64_t>(left) + right) / 2),
                  static_cast<int>((static_cast<int64_t>(top) + bottom) / 2));
}

void CRect::SwapLeftRight()
{
    std::swap(left, right);
}

BOOL CRect::IsRectEmpty() const
{
    return ::IsRectEmpty(this);
}

// Stricter than IsRectEmpty: (5,5,5,5) is empty but not null.
BOOL CRect::IsRectNull() const
{
    return left == 0 && top == 0 && right == 0 && bottom == 0;
}

BOOL CRect::PtInRect(POINT point) const
{
    return ::PtInRect(this, point);
}

void CRect::SetRect(int x1, int y1, int x2, int y2)
{
    ::SetRect(this, x1, y1, x2, y2);
}

void CRect::SetRect(POINT topLeft, POINT bottomRight)
{
    ::SetRect(this, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

void CRect::SetRectEmpty()
{
    ::SetRectEmpty(this);
}

// A NULL source leaves the rectangle unchanged, unlike the constructor, which has already zeroed
// it.
void CRect::CopyRect(LPCRECT srcRect)
{
    ::CopyRect(this, srcRect);
}

BOOL CRect::EqualRect(LPCRECT rect) const
{
    return ::EqualRect(this, rect);
}

void CRect::InflateRect(int x, int y)
{
    ::InflateRect(this, x, y);
}

void CRect::InflateRect(SIZE size)
{
    ::InflateRect(this, size.cx, size.cy);
}

// The four fields are amounts, not a position: (10,10,20,20) inflated by (1,2,3,4) becomes
// (9,8,23,24). NULL changes nothing.
void CRect::InflateRect(LPCRECT rect)
{
    if (rect != nullptr)
        InflateRect(rect->left, rect->top, rect->right, rect->bottom);
}

void CRect::InflateRect(int l, int t, int r, int b)
{
    left -= l;
    top -= t;
    right += r;
    bottom += b;
}

void CRect::DeflateRect(int x, int y)
{
    ::InflateRect(this, -x, -y);
}

void CRect::DeflateRect(SIZE size)
{
    ::InflateRect(this, -size.cx, -size.cy);
}

void CRect::DeflateRect(LPCRECT rect)
{
    if (rect != nullptr)
        DeflateRect(rect->left, rect->top, rect->right, rect->bottom);
}

void CRect::DeflateRect(int l, int t, int r, int b)
{
    left += l;
    top += t;
    right -= r;
    bottom -= b;
}

// Swaps each pair on its own, so that Width and Height are no longer negative. IsRectEmpty and
// PtInRect treat a rectangle with crossed edges as empty, whatever area it spans.
void CRect::NormalizeRect()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

void CRect::OffsetRect(int x, int y)
{
    ::OffsetRect(this, x, y);
}

void CRect::OffsetRect(POINT point)
{
    ::OffsetRect(this, point.x, point.y);
}

void CRect::OffsetRect(SIZE size)
{
    ::OffsetRect(this, size.cx, size.cy);
}

// The right edge goes first because Width still needs the old left one: moving 10..30 to 50 sets
// right to 70, then left to 50.
void CRect::MoveToX(int x)
{
    right = x + Width();
    left = x;
}

void CRect::MoveToY(int y)
{
    bottom = y + Height();
    top = y;
}

void CRect::MoveToXY(int x, int y)
{
    MoveToX(x);
    MoveToY(y);
}

void CRect::MoveToXY(POINT point)
{
    MoveToXY(point.x, point.y);
}

// Either source may be this rectangle, as the free function finishes reading both before it
// writes. With a NULL source it returns FALSE and this rectangle keeps its value.
BOOL CRect::IntersectRect(LPCRECT rect1, LPCRECT rect2)
{
    return ::IntersectRect(this, rect1, rect2);
}

BOOL CRect::UnionRect(LPCRECT rect1, LPCRECT rect2)
{
    return ::UnionRect(this, rect1, rect2);
}

BOOL CRect::SubtractRect(LPCRECT rectSrc1, LPCRECT rectSrc2)
{
    return ::SubtractRect(this, rectSrc1, rectSrc2);
}

CRect& CRect::operator=(const RECT& srcRect)
{
    RECT::operator=(srcRect);
    return *this;
}

// Compares the four edges exactly, so two empty rectangles at different places are not equal.
BOOL CRect::operator==(const RECT& rect) const
{
    return ::EqualRect(this, &rect);
}

BOOL CRect::operator!=(const RECT& rect) const
{
    return !::EqualRect(this, &rect);
}

void CRect::operator+=(POINT point)
{
    OffsetRect(point);
}

void CRect::operator+=(SIZE size)
{
    OffsetRect(size);
}

// Grows the rectangle by the four amounts rather than moving it or joining the two; operator|=
// does the joining.
void CRect::operator+=(LPCRECT rect)
{
    InflateRect(rect);
}

void CRect::operator-=(POINT point)
{
    OffsetRect(-point.x, -point.y);
}

void CRect::operator-=(SIZE size)
{
    OffsetRect(-size.cx, -size.cy);
}

void CRect::operator-=(LPCRECT rect)
{
    DeflateRect(rect);
}

// Without a common area the rectangle becomes (0,0,0,0), and its former position is lost.
void CRect::operator&=(const RECT& rect)
{
    ::IntersectRect(this, this, &rect);
}

void CRect::operator|=(const RECT& rect)
{
    ::UnionRect(this, this, &rect);
}

CRect CRect::operator+(POINT point) const
{
    CRect result(*this);
    result.OffsetRect(point);
    return result;
}

CRect CRect::operator-(POINT point) const
{
    CRect result(*this);
    result.OffsetRect(-point.x, -point.y);
    return result;
}

CRect CRect::operator+(SIZE size) const
{
    CRect result(*this);
    result.OffsetRect(size);
    return result;
}

CRect CRect::operator-(SIZE size) const
{
    CRect result(*this);
    result.OffsetRect(-size.cx, -size.cy);
    return result;
}

CRect CRect::operator+(LPCRECT rect) const
{
    CRect result(*this);
    result.InflateRect(rect);
    return result;
}

CRect CRect::operator-(LPCRECT rect) const
{
    CRect result(*this);
    result.DeflateRect(rect);
    return result;
}

// Rectangles that merely touch share no area, so the result is (0,0,0,0).
CRect CRect::operator&(const RECT& rect) const
{
    CRect result;
    ::IntersectRect(&result, this, &rect);
    return result;
}

// An empty operand adds nothing: the result is the other one, or (0,0,0,0) when both are empty.
CRect CRect::operator|(const RECT& rect) const
{
    CRect result;
    ::UnionRect(&result, this, &rect);
    return result;
}
