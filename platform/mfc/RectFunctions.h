// The Win32 rectangle functions. A NULL rectangle makes them fail (FALSE) without touching
// anything; IsRectEmpty reports a NULL rectangle as empty.
#pragma once

#include "platform/win/WinTypes.h"

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT rect);
BOOL CopyRect(LPRECT dst, LPCRECT src);
// Empty: no area, right <= left or bottom <= top.
BOOL IsRectEmpty(LPCRECT rect);
BOOL EqualRect(LPCRECT a, LPCRECT b);
// Left and top edges are inside, right and bottom edges outside.
BOOL PtInRect(LPCRECT rect, POINT pt);
BOOL InflateRect(LPRECT rect, int dx, int dy);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
// An empty intersection sets dst to (0,0,0,0) and returns FALSE.
BOOL IntersectRect(LPRECT dst, LPCRECT src1, LPCRECT src2);
// Empty sources are ignored; two empty sources give (0,0,0,0) and FALSE.
BOOL UnionRect(LPRECT dst, LPCRECT src1, LPCRECT src2);
// src1 less src2, where src2 covers src1 across its full width or height; otherwise src1.
// An empty result is (0,0,0,0) and FALSE.
BOOL SubtractRect(LPRECT dst, LPCRECT src1, LPCRECT src2);
