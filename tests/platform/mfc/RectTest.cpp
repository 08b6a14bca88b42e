/*
 * Checks rectangle arithmetic on the CRect class and on the free functions that take RECT
 * pointers. Most tests walk a table of cases and compare through SameRect, which reports both
 * rectangles by coordinates when they differ. Where an operation exists in several forms, such as
 * member, operator and free function, the same numbers are often run through more than one form so
 * that they can't drift apart. The later tests cover access to the corners, conversion to pointers
 * and the treatment of null pointers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/Rect.h"
#include "platform/mfc/RectFunctions.h"

namespace rect_tests {

namespace {

// Failures name the rectangle by its coordinates.
std::string Describe(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

::testing::AssertionResult SameRect(const RECT& actual, const RECT& expected)
{
    // Uses the free EqualRect, so a change to that function affects nearly every expectation here.
    if (EqualRect(&actual, &expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(actual) << " instead of " << Describe(expected);
}

// One row for an operation on two rectangles. The order matters for subtraction, where b is taken
// away from a. result is the BOOL the call returns, which is FALSE when the outcome is empty.
struct BinaryCase {
    const char* name;
    RECT a;
    RECT b;
    RECT expected;
    BOOL result;
};

} // namespace

TEST(RectTest, IntersectRectEmptiesToZero)
{
    // An overlap takes the larger left and top and the smaller right and bottom: the negative row
    // gives max(-10,-5) = -5, max(-10,-20) = -10, min(-2,0) = -2 and min(-2,-4) = -4. Right and
    // bottom edges are exclusive, so rectangles that merely touch at x = 10 share nothing, and the
    // result is all zeros instead of a thin rectangle at that edge.
    const std::vector<BinaryCase> cases = {
        {"overlap", {0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, TRUE},
        {"contained", {0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, TRUE},
        {"edges touch", {0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, FALSE},
        {"disjoint", {0, 0, 10, 10}, {20, 20, 30, 30}, {0, 0, 0, 0}, FALSE},
        {"empty source", {3, 3, 3, 8}, {0, 0, 10, 10}, {0, 0, 0, 0}, FALSE},
        {"inverted source", {8, 8, 2, 2}, {0, 0, 10, 10}, {0, 0, 0, 0}, FALSE},
        {"negative coordinates", {-10, -10, -2, -2}, {-5, -20, 0, -4}, {-5, -10, -2, -4}, TRUE},
    };
    for (const BinaryCase& c : cases) {
        // Starts with nonzero values so that a call which returned FALSE without clearing the
        // output would be noticed.
        RECT free = {1, 2, 3, 4};
        EXPECT_EQ(IntersectRect(&free, &c.a, &c.b), c.result) << c.name;
        EXPECT_TRUE(SameRect(free, c.expected)) << c.name;

        CRect member(7, 7, 7, 7);
        EXPECT_EQ(member.IntersectRect(&c.a, &c.b), c.result) << c.name;
        EXPECT_TRUE(SameRect(member, c.expected)) << c.name;
        EXPECT_TRUE(SameRect(CRect(c.a) & c.b, c.expected)) << c.name;
        // Here the destination is also the first source, so all the input has to be used before it
        // is overwritten.
        CRect inPlace(c.a);
        inPlace &= c.b;
        EXPECT_TRUE(SameRect(inPlace, c.expected)) << c.name;
    }
}

TEST(RectTest, UnionRectIgnoresEmptySources)
{
    // The union takes the smallest left and top and the largest right and bottom, but only of
    // sources that have an area. The first empty row has zero width at x = -50; counting it would
    // stretch the result to -50 instead of leaving {5, 6, 7, 8}.
    const std::vector<BinaryCase> cases = {
        {"disjoint", {0, 0, 2, 2}, {5, 6, 7, 8}, {0, 0, 7, 8}, TRUE},
        {"first empty", {-50, -50, -50, 50}, {5, 6, 7, 8}, {5, 6, 7, 8}, TRUE},
        {"second inverted", {0, 0, 2, 2}, {100, 100, 90, 90}, {0, 0, 2, 2}, TRUE},
        {"both empty", {1, 1, 1, 5}, {3, 3, 9, 3}, {0, 0, 0, 0}, FALSE},
        {"both null", {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, FALSE},
    };
    for (const BinaryCase& c : cases) {
        RECT free = {1, 2, 3, 4};
        EXPECT_EQ(UnionRect(&free, &c.a, &c.b), c.result) << c.name;
        EXPECT_TRUE(SameRect(free, c.expected)) << c.name;
        EXPECT_TRUE(SameRect(CRect(c.a) | c.b, c.expected)) << c.name;
        CRect inPlace(c.a);
        inPlace |= c.b;
        EXPECT_TRUE(SameRect(inPlace, c.expected)) << c.name;
    }
}

TEST(RectTest, SubtractRectOnlyTrimsWholeSides)
{
    const RECT base = {0, 0, 10, 10};
    // A side moves only if b spans the whole width or height of a and reaches that side, because
    // only then is the remainder one rectangle. The top band covers x from 0 to 10 and y up to 4,
    // so top becomes 4. A middle band would leave two pieces and a corner an L shape, so a comes
    // back whole, still with TRUE.
    const std::vector<BinaryCase> cases = {
        {"top band", base, {-5, -5, 15, 4}, {0, 4, 10, 10}, TRUE},
        {"bottom band", base, {0, 6, 10, 20}, {0, 0, 10, 6}, TRUE},
        {"left band", base, {-1, -1, 3, 11}, {3, 0, 10, 10}, TRUE},
        {"right band", base, {7, 0, 10, 10}, {0, 0, 7, 10}, TRUE},
        {"middle band", base, {-1, 4, 11, 6}, {0, 0, 10, 10}, TRUE},
        {"corner", base, {5, 5, 15, 15}, {0, 0, 10, 10}, TRUE},
        {"disjoint", base, {20, 20, 30, 30}, {0, 0, 10, 10}, TRUE},
        {"covered", base, {-1, -1, 11, 11}, {0, 0, 0, 0}, FALSE},
        {"exactly covered", base, base, {0, 0, 0, 0}, FALSE},
        {"empty source", {4, 4, 4, 9}, {20, 20, 30, 30}, {0, 0, 0, 0}, FALSE},
    };
    for (const BinaryCase& c : cases) {
        // The old values must vanish in the FALSE rows as well, where the result is set to zeros.
        CRect result(1, 2, 3, 4);
        EXPECT_EQ(result.SubtractRect(&c.a, &c.b), c.result) << c.name;
        EXPECT_TRUE(SameRect(result, c.expected)) << c.name;
    }
}

TEST(RectTest, PtInRectHasInclusiveLeftTopOnly)
{
    struct Case {
        RECT rect;
        POINT pt;
        BOOL inside;
    };
    // With edges 0 and 10, the point 9 is inside and 10 is outside. An empty rectangle doesn't
    // contain even its own corner, and an inverted one is not normalized first, so {10, 10, 0, 0}
    // doesn't contain (5, 5).
    const std::vector<Case> cases = {
        {{0, 0, 10, 10}, {0, 0}, TRUE},
        {{0, 0, 10, 10}, {9, 9}, TRUE},
        {{0, 0, 10, 10}, {10, 5}, FALSE},
        {{0, 0, 10, 10}, {5, 10}, FALSE},
        {{0, 0, 10, 10}, {-1, 5}, FALSE},
        {{0, 0, 10, 10}, {5, -1}, FALSE},
        {{5, 5, 5, 5}, {5, 5}, FALSE},
        {{5, 5, 6, 5}, {5, 5}, FALSE},
        {{10, 10, 0, 0}, {5, 5}, FALSE},
        {{-4, -4, -2, -2}, {-4, -3}, TRUE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CRect(c.rect).PtInRect(c.pt), c.inside) << Describe(c.rect) << " " << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(PtInRect(&c.rect, c.pt), c.inside);
    }
}

TEST(RectTest, EmptyAndNullAreDifferent)
{
    // Empty means that width or height is zero or negative, so an inverted rectangle counts. Null
    // means that all four coordinates are zero, which makes a null rectangle empty as well but not
    // the other way round.
    EXPECT_TRUE(CRect().IsRectEmpty());
    EXPECT_TRUE(CRect().IsRectNull());
    EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
    EXPECT_FALSE(CRect(5, 5, 5, 9).IsRectNull());
    EXPECT_TRUE(CRect(9, 0, 1, 5).IsRectEmpty()) << "inverted";
    EXPECT_FALSE(CRect(0, 0, 1, 1).IsRectEmpty());
    CRect r(1, 2, 3, 4);
    r.SetRectEmpty();
    EXPECT_TRUE(r.IsRectNull());
}

TEST(RectTest, SizeAndCenterOfOddAndNegativeRects)
{
    struct Case {
        RECT rect;
        POINT center;
        SIZE size;
    };
    // The center is the sum of opposite edges halved toward zero: -3 + 0 gives -1, where left plus
    // half the width would give -2. In the last row the sum is 4294967246, too large for a signed
    // 32-bit integer, so it has to be formed in a wider type to reach 2147483623. Sizes are plain
    // differences and stay negative for inverted rectangles.
    const std::vector<Case> cases = {
        {{0, 0, 10, 20}, {5, 10}, {10, 20}},
        {{0, 0, 3, 3}, {1, 1}, {3, 3}},
        {{-3, -3, 0, 0}, {-1, -1}, {3, 3}},
        {{-5, -7, 2, 0}, {-1, -3}, {7, 7}},
        {{10, 10, 0, 5}, {5, 7}, {-10, -5}},
        {{2147483600, 0, 2147483646, 2}, {2147483623, 1}, {46, 2}},
    };
    for (const Case& c : cases) {
        CRect r(c.rect);
        EXPECT_EQ(r.CenterPoint(), c.center) << Describe(c.rect);
        EXPECT_EQ(r.Size(), c.size) << Describe(c.rect);
        EXPECT_EQ(r.Width(), c.size.cx);
        EXPECT_EQ(r.Height(), c.size.cy);
    }
}

TEST(RectTest, NormalizeRectSwapsReversedEdges)
{
    struct Case {
        RECT before;
        RECT after;
    };
    // The two axes are handled independently: the second row swaps only left and right, the third
    // only top and bottom.
    const std::vector<Case> cases = {
        {{10, 20, 0, 5}, {0, 5, 10, 20}},
        {{10, 0, 0, 5}, {0, 0, 10, 5}},
        {{0, 20, 10, 5}, {0, 5, 10, 20}},
        {{0, 0, 10, 5}, {0, 0, 10, 5}},
    };
    for (const Case& c : cases) {
        CRect r(c.before);
        r.NormalizeRect();
        EXPECT_TRUE(SameRect(r, c.after)) << Describe(c.before);
    }
}

TEST(RectTest, InflateAndDeflateOverloads)
{
    const CRect base(10, 20, 30, 40);
    // change is a plain function pointer, which works because the lambdas below capture nothing.
    // Each one calls a different overload on the rectangle it is given.
    struct Case {
        const char* name;
        void (*change)(CRect&);
        RECT expected;
    };
    // Inflating moves left and top down and right and bottom up: 10-1, 20-2, 30+1, 40+2. The RECT
    // form holds one amount per side, not a position. A negative amount may carry edges past each
    // other: -15 turns 10..30 into 25..15, and the result is neither clamped nor normalized. A
    // null RECT changes nothing.
    const std::vector<Case> cases = {
        {"Inflate x,y", [](CRect& r) { r.InflateRect(1, 2); }, {9, 18, 31, 42}},
        {"Inflate SIZE", [](CRect& r) { r.InflateRect(CSize(1, 2)); }, {9, 18, 31, 42}},
        {"Inflate RECT", [](CRect& r) { RECT by = {1, 2, 3, 4}; r.InflateRect(&by); }, {9, 18, 33, 44}},
        {"Inflate l,t,r,b", [](CRect& r) { r.InflateRect(1, 2, 3, 4); }, {9, 18, 33, 44}},
        {"Inflate negative", [](CRect& r) { r.InflateRect(-15, 0); }, {25, 20, 15, 40}},
        {"Deflate x,y", [](CRect& r) { r.DeflateRect(1, 2); }, {11, 22, 29, 38}},
        {"Deflate SIZE", [](CRect& r) { r.DeflateRect(CSize(1, 2)); }, {11, 22, 29, 38}},
        {"Deflate RECT", [](CRect& r) { RECT by = {1, 2, 3, 4}; r.DeflateRect(&by); }, {11, 22, 27, 36}},
        {"Deflate l,t,r,b", [](CRect& r) { r.DeflateRect(1, 2, 3, 4); }, {11, 22, 27, 36}},
        {"+= RECT inflates", [](CRect& r) { RECT by = {1, 2, 3, 4}; r += &by; }, {9, 18, 33, 44}},
        {"-= RECT deflates", [](CRect& r) { RECT by = {1, 2, 3, 4}; r -= &by; }, {11, 22, 27, 36}},
        {"Inflate NULL", [](CRect& r) { r.InflateRect(static_cast<LPCRECT>(nullptr)); }, {10, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        // Each case changes its own copy, so the rows don't depend on their order.
        CRect r(base);
        c.change(r);
        EXPECT_TRUE(SameRect(r, c.expected)) << c.name;
    }
    RECT by = {1, 2, 3, 4};
    // base is const, so these operators have to return a new rectangle.
    EXPECT_TRUE(SameRect(base + &by, {9, 18, 33, 44}));
    EXPECT_TRUE(SameRect(base - &by, {11, 22, 27, 36}));
}

TEST(RectTest, OffsetsAndMoves)
{
    const CRect base(10, 20, 30, 40);
    // Adding or subtracting a point or a size moves all four edges alike. Only a RECT pointer as
    // the right operand changes the size.
    EXPECT_TRUE(SameRect(base + CPoint(1, 2), {11, 22, 31, 42}));
    EXPECT_TRUE(SameRect(base - CPoint(1, 2), {9, 18, 29, 38}));
    EXPECT_TRUE(SameRect(base + CSize(-10, -20), {0, 0, 20, 20}));
    EXPECT_TRUE(SameRect(base - CSize(10, 20), {0, 0, 20, 20}));
    CRect r(base);
    // The two steps add up to (3, 2), which takes {10, 20, 30, 40} to {13, 22, 33, 42}.
    r += CPoint(5, 5);
    r -= CSize(2, 3);
    EXPECT_TRUE(SameRect(r, {13, 22, 33, 42}));
    r.OffsetRect(-13, -22);
    EXPECT_TRUE(SameRect(r, {0, 0, 20, 20}));
    // Unlike OffsetRect, this takes an absolute position. The size of 20 by 20 is kept, so right
    // is -5+20 = 15 and bottom 7+20 = 27.
    r.MoveToXY(CPoint(-5, 7));
    EXPECT_TRUE(SameRect(r, {-5, 7, 15, 27}));
}

TEST(RectTest, ConstructorsAndCornerReferences)
{
    // A size as the second argument is added to the point, giving 1+3 and 2+4, while a second
    // point is taken as the lower right corner itself.
    EXPECT_TRUE(SameRect(CRect(CPoint(1, 2), CSize(3, 4)), {1, 2, 4, 6}));
    EXPECT_TRUE(SameRect(CRect(CPoint(1, 2), CPoint(3, 4)), {1, 2, 3, 4}));
    const RECT source = {5, 6, 7, 8};
    EXPECT_TRUE(SameRect(CRect(&source), source));
    EXPECT_TRUE(CRect(static_cast<LPCRECT>(nullptr)).IsRectNull());

    CRect r(1, 2, 3, 4);
    // Both corner functions return references into the rectangle, so assigning to one or
    // offsetting it changes the edges directly. BottomRight goes from (3, 4) to (13, 14).
    r.TopLeft() = CPoint(-1, -2);
    r.BottomRight().Offset(10, 10);
    EXPECT_TRUE(SameRect(r, {-1, -2, 13, 14}));
    r.left = 100;
    EXPECT_EQ(r.TopLeft().x, 100);
    const CRect& constant = r;
    EXPECT_EQ(constant.BottomRight(), CPoint(13, 14));

    // Both conversions point at the rectangle's own coordinates and not at a copy. The zero
    // written through one pointer is therefore read through the other, since constant refers to r.
    LPRECT writable = r;
    writable->top = 0;
    LPCRECT readable = constant;
    EXPECT_EQ(readable->top, 0);
    EXPECT_TRUE(r == CRect(100, 0, 13, 14));
    EXPECT_TRUE(r != CRect(100, 0, 13, 15));
    EXPECT_TRUE(r.EqualRect(CRect(100, 0, 13, 14)));
}

TEST(RectTest, FreeFunctionsRefuseNull)
{
    // Stands in as source and destination below. The last check shows that no refused call has
    // written to it.
    RECT r = {1, 2, 3, 4};
    EXPECT_FALSE(SetRect(nullptr, 0, 0, 1, 1));
    EXPECT_FALSE(CopyRect(&r, nullptr));
    EXPECT_FALSE(CopyRect(nullptr, &r));
    // The exception to the FALSE answers: a missing rectangle counts as empty.
    EXPECT_TRUE(IsRectEmpty(nullptr));
    EXPECT_FALSE(EqualRect(&r, nullptr));
    EXPECT_FALSE(PtInRect(nullptr, POINT{0, 0}));
    EXPECT_FALSE(InflateRect(nullptr, 1, 1));
    EXPECT_FALSE(OffsetRect(nullptr, 1, 1));
    EXPECT_FALSE(IntersectRect(&r, &r, nullptr));
    EXPECT_FALSE(UnionRect(&r, nullptr, &r));
    EXPECT_FALSE(SubtractRect(nullptr, &r, &r));
    EXPECT_TRUE(SameRect(r, {1, 2, 3, 4}));
}

}  // namespace rect_tests
