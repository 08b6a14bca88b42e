// A rectangle (left, top, right, bottom) with the framework's members; a RECT wherever one
// is expected. The right and bottom edges lie outside it.
#pragma once

#include "platform/mfc/Point.h"
#include "platform/mfc/Size.h"
#include "platform/win/WinTypes.h"

class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& srcRect) : RECT(srcRect) {}
    CRect(LPCRECT srcRect);     // NULL gives (0,0,0,0)
    CRect(POINT point, SIZE size) : RECT{point.x, point.y, point.x + size.cx, point.y + size.cy} {}
    CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // Width and height are negative for a rectangle that is not normalized.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    // References into the rectangle: the first and second pair of its coordinates.
    CPoint& TopLeft();
    CPoint& BottomRight();
    const CPoint& TopLeft() const;
    const CPoint& BottomRight() const;
    CPoint CenterPoint() const;
    void SwapLeftRight();

    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    BOOL IsRectEmpty() const;
    BOOL IsRectNull() const;
    BOOL PtInRect(POINT point) const;

    void SetRect(int x1, int y1, int x2, int y2);
    void SetRect(POINT topLeft, POINT bottomRight);
    void SetRectEmpty();
    void CopyRect(LPCRECT srcRect);
    BOOL EqualRect(LPCRECT rect) const;

    // Inflate moves every edge outwards, Deflate inwards; by a RECT, each edge by its own amount.
    void InflateRect(int x, int y);
    void InflateRect(SIZE size);
    void InflateRect(LPCRECT rect);
    void InflateRect(int l, int t, int r, int b);
    void DeflateRect(int x, int y);
    void DeflateRect(SIZE size);
    void DeflateRect(LPCRECT rect);
    void DeflateRect(int l, int t, int r, int b);
    void NormalizeRect();

    void OffsetRect(int x, int y);
    void OffsetRect(POINT point);
    void OffsetRect(SIZE size);
    void MoveToX(int x);
    void MoveToY(int y);
    void MoveToXY(int x, int y);
    void MoveToXY(POINT point);

    // Each sets this rectangle to the result and returns FALSE when it is empty.
    BOOL IntersectRect(LPCRECT rect1, LPCRECT rect2);
    BOOL UnionRect(LPCRECT rect1, LPCRECT rect2);
    BOOL SubtractRect(LPCRECT rectSrc1, LPCRECT rectSrc2);

    CRect& operator=(const RECT& srcRect);
    BOOL operator==(const RECT& rect) const;
    BOOL operator!=(const RECT& rect) const;
    void operator+=(POINT point);
    void operator+=(SIZE size);
    void operator+=(LPCRECT rect);      // inflates
    void operator-=(POINT point);
    void operator-=(SIZE size);
    void operator-=(LPCRECT rect);      // deflates
    void operator&=(const RECT& rect);  // intersection
    void operator|=(const RECT& rect);  // union

    CRect operator+(POINT point) const;
    CRect operator-(POINT point) const;
    CRect operator+(SIZE size) const;
    CRect operator-(SIZE size) const;
    CRect operator+(LPCRECT rect) const;
    CRect operator-(LPCRECT rect) const;
    CRect operator&(const RECT& rect) const;
    CRect operator|(const RECT& rect) const;
};
