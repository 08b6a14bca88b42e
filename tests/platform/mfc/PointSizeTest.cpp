/*
 * Checks the arithmetic of CPoint and CSize: unpacking two coordinates from one DWORD, adding and
 * subtracting points and sizes, and shifting rectangles. Both types must give the same numbers for
 * the same input, so their tests run in parallel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"
#include "platform/mfc/Size.h"

namespace point_size_tests {

TEST(PointSizeTest, PackedDwordHoldsSignedShorts)
{
    struct Case {
        DWORD packed;
        LONG low;
        LONG high;
    };
    // The low word becomes x or cx and the high word y or cy, each read as a signed 16-bit value.
    // 0xFFFF8000 splits into 0x8000, which is -32768, and 0xFFFF, which is -1; without sign
    // extension they would be 32768 and 65535.
    const std::vector<Case> cases = {
        {0x00000000u, 0, 0},
        {0x00070005u, 5, 7},
        {static_cast<DWORD>(MAKELONG(-5, 7)), -5, 7},
        {0xFFFF8000u, -32768, -1},
        {0x7FFF0001u, 1, 32767},
        {0x8000FFFFu, -1, -32768},
    };
    for (const Case& c : cases) {
        CPoint pt(c.packed);
        EXPECT_EQ(pt.x, c.low) << std::hex << c.packed;
        EXPECT_EQ(pt.y, c.high) << std::hex << c.packed;
        CSize size(c.packed);
        EXPECT_EQ(size.cx, c.low) << std::hex << c.packed;
        EXPECT_EQ(size.cy, c.high) << std::hex << c.packed;
    }
}

TEST(PointSizeTest, PointArithmetic)
{
    CPoint pt(3, 4);
    EXPECT_EQ(pt + CSize(1, 2), CPoint(4, 6));
    EXPECT_EQ(pt - CSize(1, 2), CPoint(2, 2));
    EXPECT_EQ(pt + CPoint(10, 20), CPoint(13, 24));
    EXPECT_EQ(-pt, CPoint(-3, -4));
    // Subtracting one point from another gives a size, here 1 - 3 = -2 and 1 - 4 = -3.
    CSize difference = CPoint(1, 1) - pt;
    EXPECT_EQ(difference, CSize(-2, -3));

    pt += CSize(1, 1);
    pt -= CPoint(2, 2);
    // The compound operators change pt itself: (3, 4) plus (1, 1) minus (2, 2) is (2, 3).
    EXPECT_EQ(pt, CPoint(2, 3));
    pt.Offset(-2, -3);
    EXPECT_EQ(pt, CPoint(0, 0));
    pt.Offset(CSize(5, 6));
    pt.Offset(POINT{1, 1});
    EXPECT_EQ(pt, CPoint(6, 7));
    EXPECT_NE(pt, CPoint(6, 8));
    EXPECT_EQ(CPoint(CSize(8, 9)), CPoint(8, 9));
    EXPECT_EQ(CPoint(), CPoint(0, 0));

    const RECT rect = {0, 0, 10, 10};
    // Both corners move by the same amount, so the rectangle keeps its width and height of 10.
    EXPECT_EQ(CPoint(2, 3) + &rect, CRect(2, 3, 12, 13));
    EXPECT_EQ(CPoint(2, 3) - &rect, CRect(-2, -3, 8, 7));
}

TEST(PointSizeTest, SizeArithmetic)
{
    CSize size(3, 4);
    EXPECT_EQ(size + CSize(1, 2), CSize(4, 6));
    EXPECT_EQ(size - CSize(1, 2), CSize(2, 2));
    EXPECT_EQ(-size, CSize(-3, -4));
    EXPECT_EQ(size + CPoint(1, 1), CPoint(4, 5));
    EXPECT_EQ(size - CPoint(1, 1), CPoint(2, 3));
    size += CSize(1, 1);
    size -= CSize(4, 5);
    // (3, 4) plus (1, 1) is (4, 5), and taking away (4, 5) leaves zero.
    EXPECT_EQ(size, CSize(0, 0));
    EXPECT_NE(size, CSize(0, 1));
    EXPECT_EQ(CSize(CPoint(8, 9)), CSize(8, 9));

    const RECT rect = {0, 0, 10, 10};
    EXPECT_EQ(CSize(2, 3) + &rect, CRect(2, 3, 12, 13));
    EXPECT_EQ(CSize(2, 3) - &rect, CRect(-2, -3, 8, 7));
}

}  // namespace point_size_tests
