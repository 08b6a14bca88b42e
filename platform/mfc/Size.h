// An extent (cx, cy) with the framework's arithmetic; a SIZE wherever one is expected.
#pragma once

#include "platform/win/WinTypes.h"

class CPoint;
class CRect;

class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int initCX, int initCY) : SIZE{initCX, initCY} {}
    CSize(SIZE initSize) : SIZE(initSize) {}
    CSize(POINT initPt) : SIZE{initPt.x, initPt.y} {}
    // cx from the low word, cy from the high word, each a signed short.
    CSize(DWORD dwSize)
        : SIZE{static_cast<SHORT>(LOWORD(dwSize)), static_cast<SHORT>(HIWORD(dwSize))} {}

    BOOL operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
    BOOL operator!=(SIZE size) const { return !(*this == size); }
    void operator+=(SIZE size);
    void operator-=(SIZE size);
    void SetSize(int newCX, int newCY);

    CSize operator+(SIZE size) const;
    CSize operator-(SIZE size) const;
    CSize operator-() const;
    CPoint operator+(POINT point) const;
    CPoint operator-(POINT point) const;
    CRect operator+(LPCRECT rect) const;
    CRect operator-(LPCRECT rect) const;
};
