/*
 * Implements the rectangle calls on plain RECTs, with right and bottom edges exclusive. Functions
 * that write return FALSE on a null pointer and leave the destination alone. The three that
 * combine two rectangles also return FALSE for an empty result, but then set the destination to
 * zeros, so FALSE by itself does not tell the cases apart. They read their sources before writing,
 * which lets the destination be one of them.
 */
#include "platform/mfc/RectFunctions.h"

#include <algorithm>

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom)
{
    if (rect == nullptr)
        return FALSE;
    rect->left = left;
    rect->top = top;
    rect->right = right;
    rect->bottom = bottom;
    return TRUE;
}

BOOL SetRectEmpty(LPRECT rect)
{
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL CopyRect(LPRECT dst, LPCRECT src)
{
    if (dst == nullptr || src == nullptr)
        return FALSE;
    *dst = *src;
    return TRUE;
}

// Crossed edges count as empty as well as equal ones, and so does a null pointer.
BOOL IsRectEmpty(LPCRECT rect)
{
    return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top;
}

BOOL EqualRect(LPCRECT a, LPCRECT b)
{
    if (a == nullptr || b == nullptr)
        return FALSE;
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

// In (0,0,10,10) the point (0,0) lies inside and (10,10) outside, so adjoining rectangles never
// share a point.
BOOL PtInRect(LPCRECT rect, POINT pt)
{
    if (rect == nullptr)
        return FALSE;
    return pt.x >= rect->left && pt.x < rect->right && pt.y >= rect->top && pt.y < rect->bottom;
}

// Negative amounts shrink, and the edges may cross: (0,0,4,4) by -3 gives (3,3,1,1), which
// IsRectEmpty reports as empty.
BOOL InflateRect(LPRECT rect, int dx, int dy)
{
    if (rect == nullptr)
        return FALSE;
    rect->left -= dx;
    rect->top -= dy;
    rect->right += dx;
    rect->bottom += dy;
    return TRUE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy)
{
    if (rect == nullptr)
        return FALSE;
    rect->left += dx;
    rect->top += dy;
    rect->right += dx;
    rect->bottom += dy;
    return TRUE;
}

BOOL IntersectRect(LPRECT dst, LPCRECT src1, LPCRECT src2)
{
    if (dst == nullptr || src1 == nullptr || src2 == nullptr)
        return FALSE;
    // The inner edges bound the common area: (0,0,10,10) and (5,5,15,15) give (5,5,10,10). Without
    // overlap they meet or cross, which the empty test catches.
    RECT result = {std::max(src1->left, src2->left), std::max(src1->top, src2->top),
                   std::min(src1->right, src2->right), std::min(src1->bottom, src2->bottom)};
    if (IsRectEmpty(&result)) {
        SetRectEmpty(dst);
        return FALSE;
    }
    *dst = result;
    return TRUE;
}

BOOL UnionRect(LPRECT dst, LPCRECT src1, LPCRECT src2)
{
    if (dst == nullptr || src1 == nullptr || src2 == nullptr)
        return FALSE;
    const bool empty1 = IsRectEmpty(src1);
    const bool empty2 = IsRectEmpty(src2);
    if (empty1 && empty2) {
        SetRectEmpty(dst);
        return FALSE;
    }
    // An empty rectangle must not count, or one at (100,100,100,100) would stretch the union out
    // to that point.
    if (empty1 || empty2) {
        *dst = empty1 ? *src2 : *src1;
        return TRUE;
    }
    RECT result = {std::min(src1->left, src2->left), std::min(src1->top, src2->top),
                   std::max(src1->right, src2->right), std::max(src1->bottom, src2->bottom)};
    *dst = result;
    return TRUE;
}

// The result must be a single rectangle, so src1 shrinks only when src2 cuts off a whole side.
// (0,0,10,10) less (6,0,20,10) gives (0,0,6,10); less (6,6,20,20), a corner, it stays whole.
BOOL SubtractRect(LPRECT dst, LPCRECT src1, LPCRECT src2)
{
    if (dst == nullptr || src1 == nullptr || src2 == nullptr)
        return FALSE;
    if (IsRectEmpty(src1)) {
        SetRectEmpty(dst);
        return FALSE;
    }
    RECT result = *src1;
    RECT common;
    if (IntersectRect(&common, src1, src2)) {
        // The common part lies within src1, so matching both opposite edges means that it spans
        // src1 in that direction; spanning both ways leaves nothing.
        const bool fullWidth = common.left == result.left && common.right == result.right;
        const bool fullHeight = common.top == result.top && common.bottom == result.bottom;
        if (fullWidth && fullHeight) {
            SetRectEmpty(dst);
            return FALSE;
        }
        // A band across the whole rectangle trims it only when it lies at one of its ends.
        if (fullHeight) {
            // A band touching neither end, such as 4..6 out of 0..10, passes both tests and leaves
            // the result as src1.
            if (common.left == result.left)
                result.left = common.right;
            else if (common.right == result.right)
                result.right = common.left;
        } else if (fullWidth) {
            if (common.top == result.top)
                result.top = common.bottom;
            else if (common.bottom == result.bottom)
                result.bottom = common.top;
        }
    }
    *dst = result;
    return TRUE;
}
