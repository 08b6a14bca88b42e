/*
 * Checks region handles from creation to drawing. The earlier tests build, combine and move
 * regions and read them back through GetRgnBox, PtInRegion and GetRegionData, and the last ones
 * paint them on a Surface through its DC. Where many GDI results are expected, they come from
 * recorded text read by ReferenceLines or ReferenceLine. Region comparisons mostly go through
 * QRegion, where an empty xored result means equal pixels however the rectangles are split. The
 * expected numbers rely on a region leaving out its right and bottom edges. The tests share no
 * state: each makes its own regions and deletes them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/RegionTestSupport.h"

namespace region_tests {

using namespace region_test;

namespace {

RECT BoxOf(HRGN region)
{
    // If GetRgnBox fails and writes nothing, the sides stay at -1, which can't be mistaken for the
    // empty region's box of four zeros.
    RECT box = {-1, -1, -1, -1};
    GetRgnBox(region, &box);
    return box;
}

// The checks don't stop at a failure, so a wrong box reports each side that differs.
void ExpectBox(HRGN region, int left, int top, int right, int bottom)
{
    RECT box = BoxOf(region);
    EXPECT_EQ(box.left, left);
    EXPECT_EQ(box.top, top);
    EXPECT_EQ(box.right, right);
    EXPECT_EQ(box.bottom, bottom);
}

}  // namespace

TEST(RegionTest, RectangleRegionHoldsItsLeftAndTopEdgesButNotItsRightAndBottom)
{
    HRGN region = CreateRectRgn(10, 20, 30, 40);
    struct Case {
        int x, y;
        BOOL inside;
    };
    // The region covers columns 10 to 29 and rows 20 to 39, so (29, 39) is its last pixel, while
    // (30, 20) and (10, 40) are just outside.
    const Case cases[] = {
        {10, 20, TRUE}, {29, 39, TRUE}, {30, 20, FALSE}, {10, 40, FALSE}, {9, 25, FALSE},
        {15, 19, FALSE}, {29, 20, TRUE}, {15, 39, TRUE}, {30, 40, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PtInRegion(region, c.x, c.y), c.inside) << c.x << "," << c.y;
    DeleteObject(region);
}

TEST(RegionTest, RectangleCornersMayComeInEitherOrderAndEmptyOnesGiveTheEmptyRegion)
{
    HRGN inverted = CreateRectRgn(5, 3, 1, 1);
    ExpectBox(inverted, 1, 1, 5, 3);
    // A missing output box is an error even though the region itself is valid.
    EXPECT_EQ(GetRgnBox(inverted, nullptr), ERROR);
    RECT box;
    EXPECT_EQ(GetRgnBox(inverted, &box), SIMPLEREGION);

    // Left and right are both 5, so there is no area. The call still gives a real handle, and its
    // box is reported as zeros and not at the place asked for.
    HRGN empty = CreateRectRgn(5, 3, 5, 10);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
    ExpectBox(empty, 0, 0, 0, 0);
    EXPECT_FALSE(PtInRegion(empty, 5, 5));

    // The same handle is refilled with swapped corners, so an empty region must be able to take a
    // shape again.
    EXPECT_TRUE(SetRectRgn(empty, 8, 8, 2, 2));
    ExpectBox(empty, 2, 2, 8, 8);
    RECT rect = {4, 4, 0, 0};
    HRGN indirect = CreateRectRgnIndirect(&rect);
    ExpectBox(indirect, 0, 0, 4, 4);
    EXPECT_EQ(CreateRectRgnIndirect(nullptr), nullptr);
    for (HRGN r : {inverted, empty, indirect})
        DeleteObject(r);
}

TEST(RegionTest, CombineGivesGdiKindsAndBandedRectangles)
{
    struct Case {
        int mode;
        int kind;
        std::vector<int> rects;   // as GetRegionData lists them
    };
    // The squares 0 to 10 and 5 to 15 overlap from 5 to 10, which cuts the result into bands at
    // rows 5 and 10. RGN_OR has one rectangle in each of its three bands. RGN_XOR has two in the
    // middle band, 0 to 5 and 10 to 15, which makes four in all, listed top to bottom and then
    // left to right.
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, {5, 5, 10, 10}},
        {RGN_OR, COMPLEXREGION, {0, 0, 10, 5, 0, 5, 15, 10, 5, 10, 15, 15}},
        {RGN_XOR, COMPLEXREGION, {0, 0, 10, 5, 0, 5, 5, 10, 10, 5, 15, 10, 5, 10, 15, 15}},
        {RGN_DIFF, COMPLEXREGION, {0, 0, 10, 5, 0, 5, 5, 10}},
        {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}},
    };
    HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15);
    for (const Case& c : cases) {
        // CombineRgn needs an existing region to write into. The starting shape is replaced by the
        // result.
        HRGN result = CreateRectRgn(0, 0, 1, 1);
        // RGN_COPY reads just the first source, so a null second one has to be accepted for that
        // mode.
        EXPECT_EQ(CombineRgn(result, a, c.mode == RGN_COPY ? nullptr : b, c.mode), c.kind) << c.mode;
        // Without a buffer, GetRegionData returns the number of bytes needed. For RGN_OR that is
        // 32 for the header and 3 * 16 for the rectangles, 80 in all.
        DWORD size = GetRegionData(result, 0, nullptr);
        ASSERT_EQ(size, sizeof(RGNDATAHEADER) + c.rects.size() / 4 * sizeof(RECT)) << c.mode;
        std::vector<char> buffer(size);
        RGNDATA* data = reinterpret_cast<RGNDATA*>(buffer.data());
        ASSERT_EQ(GetRegionData(result, size, data), size);
        ASSERT_EQ(data->rdh.nCount, c.rects.size() / 4);
        // Reads the rectangles as a flat run of LONGs, four for each RECT. The asserts on size and
        // count must hold first, or the read would run past the buffer.
        std::vector<int> listed(reinterpret_cast<const LONG*>(data->Buffer),
                                reinterpret_cast<const LONG*>(data->Buffer) + c.rects.size());
        EXPECT_EQ(listed, c.rects) << c.mode;
        DeleteObject(result);
    }
    // No pixels left is NULLREGION, also for a region combined with itself in place.
    EXPECT_EQ(CombineRgn(a, a, a, RGN_DIFF), NULLREGION);
    ExpectBox(a, 0, 0, 0, 0);
    // The previous step emptied a, so b is combined with itself: a result of one rectangle is
    // SIMPLEREGION even under RGN_OR.
    EXPECT_EQ(CombineRgn(b, b, b, RGN_OR), SIMPLEREGION);
    ExpectBox(b, 5, 5, 15, 15);
    DeleteObject(a);
    DeleteObject(b);
}

TEST(RegionTest, CombineRefusesBadModesMissingOperandsAndStaleHandles)
{
    HRGN a = CreateRectRgn(0, 0, 10, 10), dest = CreateRectRgn(0, 0, 1, 1);
    // The valid modes run from RGN_AND, 1, to RGN_COPY, 5, so 7 and 0 lie on either side.
    EXPECT_EQ(CombineRgn(dest, a, a, 7), ERROR);
    EXPECT_EQ(CombineRgn(dest, a, a, 0), ERROR);
    EXPECT_EQ(CombineRgn(dest, a, nullptr, RGN_AND), ERROR);
    EXPECT_EQ(CombineRgn(nullptr, a, nullptr, RGN_COPY), ERROR);
    EXPECT_EQ(CombineRgn(dest, nullptr, a, RGN_OR), ERROR);
    // Failing leaves the destination alone.
    EXPECT_TRUE(PtInRegion(dest, 0, 0));

    // A deleted handle is not null, so it gets past a plain null check. Combining, moving and hit
    // testing must each notice that it no longer names a region.
    HRGN stale = CreateRectRgn(0, 0, 5, 5);
    DeleteObject(stale);
    EXPECT_EQ(CombineRgn(dest, stale, a, RGN_OR), ERROR);
    EXPECT_EQ(OffsetRgn(stale, 1, 1), ERROR);
    EXPECT_FALSE(PtInRegion(stale, 1, 1));
    EXPECT_EQ(GetRgnBox(nullptr, nullptr), ERROR);
    EXPECT_EQ(GetRegionData(nullptr, 0, nullptr), 0u);
    EXPECT_FALSE(EqualRgn(nullptr, a));
    RECT r = {0, 0, 1, 1};
    EXPECT_FALSE(RectInRegion(nullptr, &r));
    EXPECT_FALSE(SetRectRgn(nullptr, 0, 0, 1, 1));
    DeleteObject(a);
    DeleteObject(dest);
}

TEST(RegionTest, RegionDataSizesAndTheEmptyRegion)
{
    HRGN region = CreateRectRgn(0, 0, 10, 10);
    HRGN other = CreateRectRgn(20, 0, 30, 30);
    CombineRgn(region, region, other, RGN_OR);
    DWORD size = GetRegionData(region, 0, nullptr);
    // The two rectangles share rows 0 to 9, and the second goes on alone to row 29. That makes two
    // rectangles in the first band and one in the second, 32 + 3 * 16 = 80 bytes.
    EXPECT_EQ(size, 32u + 3 * 16u);
    std::vector<char> buffer(size);
    RGNDATA* data = reinterpret_cast<RGNDATA*>(buffer.data());
    // A buffer one byte short yields 0 and not a partial list.
    EXPECT_EQ(GetRegionData(region, size - 1, data), 0u);
    ASSERT_EQ(GetRegionData(region, size, data), size);
    EXPECT_EQ(data->rdh.dwSize, 32u);
    EXPECT_EQ(data->rdh.iType, DWORD(RDH_RECTANGLES));
    EXPECT_EQ(data->rdh.nRgnSize, 3 * 16u);
    EXPECT_EQ(data->rdh.rcBound.left, 0);
    EXPECT_EQ(data->rdh.rcBound.top, 0);
    EXPECT_EQ(data->rdh.rcBound.right, 30);
    EXPECT_EQ(data->rdh.rcBound.bottom, 30);

    HRGN empty = CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(GetRegionData(empty, 0, nullptr), 32u);
    // The buffer is larger than needed, and the return value is still the 32 bytes of a bare
    // header. Since the buffer held the earlier region, the zero count and zero bound show that
    // the header was written anew.
    ASSERT_EQ(GetRegionData(empty, size, data), 32u);
    EXPECT_EQ(data->rdh.nCount, 0u);
    EXPECT_EQ(data->rdh.rcBound.right, 0);
    for (HRGN r : {region, other, empty})
        DeleteObject(r);
}

TEST(RegionTest, PolygonRegionsHoldTheSamePixelsAsGdis)
{
    // Shapes and random polygons recorded from GDI by tests/data/gdi/polygon-regions.c.
    const auto lines = ReferenceLines("polygon-regions.txt");
    ASSERT_GT(lines.size(), 80u);
    int checked = 0;
    for (const auto& fields : lines) {
        // Lines without three fields and those starting with "path" hold other material and are
        // left out here.
        if (fields.size() != 3 || fields[0].compare(0, 4, "path") == 0)
            continue;
        // The first number is the fill mode, and those after it are the point counts of the
        // polygons.
        std::vector<int> head = Numbers(fields[0]);
        std::vector<int> coordinates = Numbers(fields[1]);
        std::vector<POINT> points;
        for (size_t i = 0; i + 1 < coordinates.size(); i += 2)
            points.push_back({coordinates[i], coordinates[i + 1]});
        std::vector<INT> counts(head.begin() + 1, head.end());
        HRGN region = CreatePolyPolygonRgn(points.data(), counts.data(), int(counts.size()), head[0]);
        ASSERT_NE(region, nullptr);
        // The first six characters of the field are skipped, and the numbers after them are
        // rectangles.
        const QRegion expected = PixelsOfRects(Numbers(fields[2].substr(6)));
        EXPECT_TRUE(PixelsOf(region).xored(expected).isEmpty()) << "mode " << head[0] << ": " << fields[1];
        DeleteObject(region);
        ++checked;
    }
    // An exact count, so that a change in the file's format can't make the loop skip its cases and
    // still pass.
    EXPECT_EQ(checked, 88);
}

TEST(RegionTest, PolygonContainmentAnswersPixelByPixelAsTheRegionDoes)
{
    const auto lines = ReferenceLines("polygon-regions.txt");
    int compared = 0;
    for (const auto& fields : lines) {
        if (fields.size() != 3 || fields[0].compare(0, 4, "path") == 0)
            continue;
        std::vector<int> head = Numbers(fields[0]);
        std::vector<int> coordinates = Numbers(fields[1]);
        std::vector<POINT> points;
        for (size_t i = 0; i + 1 < coordinates.size(); i += 2)
            points.push_back({coordinates[i], coordinates[i + 1]});
        std::vector<INT> counts(head.begin() + 1, head.end());
        const int polygons = int(counts.size());
        HRGN region = CreatePolyPolygonRgn(points.data(), counts.data(), polygons, head[0]);
        ASSERT_NE(region, nullptr);
        RECT box = BoxOf(region);
        // The scan goes one pixel beyond the box on each side. It starts at top - 1 and includes
        // bottom, which is already outside, so that edge pixels are tested from both sides.
        for (int y = box.top - 1; y <= box.bottom; ++y)
            for (int x = box.left - 1; x <= box.right; ++x) {
                ASSERT_EQ(PolyPolygonRgnContains(points.data(), counts.data(), polygons, head[0], x, y),
                          PtInRegion(region, x, y))
                    << "(" << x << ", " << y << ") of " << fields[1];
                ++compared;
            }
        DeleteObject(region);
    }
    // Makes sure that the loops really compared pixels.
    EXPECT_GT(compared, 1000);
}

TEST(RegionTest, PolygonContainmentOfShapesTooTallForARegion)
{
    // The region of this triangle cannot be built, but one row of it can.
    const POINT triangle[3] = {{0, -2000000000}, {2000000000, 2000000000}, {-5, 2000000000}};
    // The triangle spans 4,000,000,000 rows, more than a 32-bit int can hold, so edge arithmetic
    // has to be done in a wider type.
    EXPECT_EQ(CreatePolygonRgn(triangle, 3, ALTERNATE), nullptr);
    // At row 0, halfway down, the left edge is at -2.5 and the right edge at 1,000,000,000. So 10
    // is inside and -10 outside.
    EXPECT_TRUE(PolygonRgnContains(triangle, 3, ALTERNATE, 10, 0));
    EXPECT_FALSE(PolygonRgnContains(triangle, 3, ALTERNATE, -10, 0));
    // One row below the tip the triangle is less than a pixel wide, so a point far to the right is
    // outside, although it lies within the bounding box.
    EXPECT_FALSE(PolygonRgnContains(triangle, 3, WINDING, 1999999999, -1999999999));
    // Bad arguments hold nothing.
    const INT counts[2] = {3, -3};
    EXPECT_FALSE(PolygonRgnContains(nullptr, 3, ALTERNATE, 0, 0));
    EXPECT_FALSE(PolygonRgnContains(triangle, -1, ALTERNATE, 0, 0));
    EXPECT_FALSE(PolyPolygonRgnContains(triangle, counts, 2, ALTERNATE, 10, 0));
    EXPECT_FALSE(PolyPolygonRgnContains(triangle, counts, 0, ALTERNATE, 10, 0));
}

TEST(RegionTest, PolygonsOfFewerThanThreePointsAreEmptyAndBadCountsFail)
{
    const POINT points[3] = {{0, 0}, {5, 5}, {10, 0}};
    for (int count : {0, 1, 2}) {
        HRGN region = CreatePolygonRgn(points, count, ALTERNATE);
        // Too few points is a valid, empty shape, with a handle that has to be deleted. A negative
        // count or missing points is an error and gives no handle.
        ASSERT_NE(region, nullptr) << count;
        RECT box;
        EXPECT_EQ(GetRgnBox(region, &box), NULLREGION) << count;
        DeleteObject(region);
    }
    // Enough points, but all on one row, so they enclose no area.
    const POINT flat[3] = {{0, 0}, {5, 0}, {10, 0}};
    HRGN line = CreatePolygonRgn(flat, 3, WINDING);
    RECT box;
    EXPECT_EQ(GetRgnBox(line, &box), NULLREGION);
    DeleteObject(line);
    EXPECT_EQ(CreatePolygonRgn(points, -1, ALTERNATE), nullptr);
    EXPECT_EQ(CreatePolygonRgn(nullptr, 3, ALTERNATE), nullptr);
    // These counts add up to 0, so each one has to be checked and not just the total.
    const INT counts[2] = {3, -3};
    EXPECT_EQ(CreatePolyPolygonRgn(points, counts, 2, ALTERNATE), nullptr);
    EXPECT_EQ(CreatePolyPolygonRgn(points, counts, 0, ALTERNATE), nullptr);
}

TEST(RegionTest, EllipseAndRoundRectRegionsFollowGdisPixels)
{
    // Recorded by tests/data/gdi/ellipse-regions.c. The bounding box and the edges left out
    // (last column and row of the rectangle) are exact; each row's ends may differ from GDI's
    // by a pixel.
    const auto lines = ReferenceLines("ellipse-regions.txt");
    ASSERT_GT(lines.size(), 190u);
    for (const auto& fields : lines) {
        ASSERT_EQ(fields.size(), 2u);
        std::vector<int> args = Numbers(fields[0].substr(2));
        // The first letter picks the shape: E takes the four sides of a box, while the other lines
        // also give the width and height of the corner ellipse.
        HRGN region = fields[0][0] == 'E' ? CreateEllipticRgn(args[0], args[1], args[2], args[3])
                                          : CreateRoundRectRgn(args[0], args[1], args[2], args[3], args[4], args[5]);
        ASSERT_NE(region, nullptr) << fields[0];
        const QRegion expected = PixelsOfRects(Numbers(fields[1].substr(6)));
        const QRegion actual = PixelsOf(region);
        ASSERT_FALSE(actual.isEmpty()) << fields[0];
        // The recorded corners may come in either order, so the larger value is the right or
        // bottom side.
        const int right = std::max(args[0], args[2]), bottom = std::max(args[1], args[3]);
        // A strip one pixel wide over the excluded last column. Starting at INT_MIN / 2 with a
        // length of INT_MAX, it ends near INT_MAX / 2, so it covers both signs without
        // overflowing.
        EXPECT_FALSE(actual.intersects(QRect(right - 1, INT_MIN / 2, 1, INT_MAX))) << fields[0];
        EXPECT_FALSE(actual.intersects(QRect(INT_MIN / 2, bottom - 1, INT_MAX, 1))) << fields[0];
        // Narrow ellipses lose their tip rows in GDI, and may here: a row or so, and a few rows
        // for the thinnest tall ones (5 pixels wide, 100 high), whose tips we still draw.
        const QRect want = expected.boundingRect(), got = actual.boundingRect();
        const int tipRows = want.width() <= 5 ? 3 : 1;
        EXPECT_EQ(got.left(), want.left()) << fields[0];
        EXPECT_EQ(got.right(), want.right()) << fields[0];
        EXPECT_LE(std::abs(got.top() - want.top()), tipRows) << fields[0];
        EXPECT_LE(std::abs(got.bottom() - want.bottom()), tipRows) << fields[0];
        for (int y = want.top(); y <= want.bottom(); ++y) {
            const QRect rowWant = expected.intersected(QRect(want.left(), y, want.width(), 1)).boundingRect();
            const QRect rowGot = actual.intersected(QRect(want.left(), y, want.width(), 1)).boundingRect();
            // A tip row may be missing on one side, as allowed above, and an empty row has no ends
            // to compare.
            if (rowWant.isEmpty() || rowGot.isEmpty())
                continue;
            EXPECT_LE(std::abs(rowGot.left() - rowWant.left()), 1) << fields[0] << " row " << y;
            EXPECT_LE(std::abs(rowGot.right() - rowWant.right()), 1) << fields[0] << " row " << y;
        }
        // Round rectangles get no tolerance: once the row checks are done, the whole set of pixels
        // must match.
        if (fields[0][0] == 'R') {
            EXPECT_TRUE(actual.xored(expected).isEmpty()) << fields[0];
        }
        DeleteObject(region);
    }
}

TEST(RegionTest, SmallEllipsesAreGdisExactly)
{
    struct Case {
        int right, bottom;
        std::vector<int> rects;
    };
    // With the last column and row left out, a 4 by 4 box has 3 by 3 pixels to use, and the
    // ellipse there is a plus: one pixel, three, one. A 1 by 1 box has none left, so its list is
    // empty.
    const Case cases[] = {
        {1, 1, {}},
        {2, 2, {0, 0, 1, 1}},
        {3, 3, {0, 0, 2, 2}},
        {4, 4, {1, 0, 2, 1, 0, 1, 3, 2, 1, 2, 2, 3}},
        {5, 5, {1, 0, 3, 1, 0, 1, 4, 3, 1, 3, 3, 4}},
        {10, 6, {2, 0, 7, 1, 1, 1, 8, 2, 0, 2, 9, 3, 1, 3, 8, 4, 2, 4, 7, 5}},
    };
    for (const Case& c : cases) {
        HRGN region = CreateEllipticRgn(0, 0, c.right, c.bottom);
        EXPECT_TRUE(PixelsOf(region).xored(PixelsOfRects(c.rects)).isEmpty()) << c.right << "x" << c.bottom;
        DeleteObject(region);
    }
}

TEST(RegionTest, OffsetHitTestsAndEquality)
{
    HRGN region = CreateRectRgn(0, 0, 10, 10);
    // The return value is the kind of the region after the move. The square now covers columns 5
    // to 14 and rows -5 to 4.
    EXPECT_EQ(OffsetRgn(region, 5, -5), SIMPLEREGION);
    ExpectBox(region, 5, -5, 15, 5);
    // Rectangles touching the region only along its excluded edges miss it; corners in either
    // order are normalised; empty rectangles never hit.
    struct Case {
        RECT rect;
        BOOL hit;
    };
    // {14, 4, 20, 20} shares just the pixel (14, 4), the region's last one, and hits. {15, 0, 20,
    // 3} starts one column later and misses. {0, -10, 5, 0} ends before column 5, where the region
    // begins.
    const Case cases[] = {
        {{15, 0, 20, 3}, FALSE}, {{14, 4, 20, 20}, TRUE},  {{20, 20, 14, 4}, TRUE},
        {{0, 5, 30, 9}, FALSE},  {{0, -10, 5, 0}, FALSE}, {{7, 0, 7, 3}, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RectInRegion(region, &c.rect), c.hit)
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;

    HRGN same = CreateRectRgn(15, 5, 5, -5);
    EXPECT_TRUE(EqualRgn(region, same));
    // Both have no area but were asked for at different places. They compare equal because an
    // empty region keeps no position.
    HRGN empty1 = CreateRectRgn(0, 0, 0, 0), empty2 = CreateRectRgn(3, 3, 3, 9);
    EXPECT_TRUE(EqualRgn(empty1, empty2));
    EXPECT_EQ(OffsetRgn(empty1, 3, 3), NULLREGION);
    EXPECT_FALSE(EqualRgn(region, empty1));
    for (HRGN r : {region, same, empty1, empty2})
        DeleteObject(r);
}

TEST(RegionTest, HugeCoordinatesNeverCrash)
{
    // Each side is 4,000,000,000 long, too much for an int, though the corners themselves fit.
    HRGN huge = CreateRectRgn(-2000000000, -2000000000, 2000000000, 2000000000);
    ASSERT_NE(huge, nullptr);
    EXPECT_TRUE(PtInRegion(huge, 0, 0));
    EXPECT_TRUE(PtInRegion(huge, -1000000, 1000000));
    // Moving it out of range fails and leaves it where it was.
    EXPECT_EQ(OffsetRgn(huge, INT_MAX, 0), ERROR);
    EXPECT_TRUE(PtInRegion(huge, 0, 0));
    HRGN copy = CreateRectRgn(0, 0, 1, 1);
    // The destination is also the second source, so it must be read before it is overwritten.
    // Taking one pixel out of the huge square leaves several rectangles.
    EXPECT_EQ(CombineRgn(copy, huge, copy, RGN_XOR), COMPLEXREGION);

    // Shapes too tall to build row by row fail instead of exhausting memory.
    EXPECT_EQ(CreateEllipticRgn(-2000000000, -2000000000, 2000000000, 2000000000), nullptr);
    const POINT triangle[3] = {{0, -2000000000}, {2000000000, 2000000000}, {-5, 2000000000}};
    EXPECT_EQ(CreatePolygonRgn(triangle, 3, ALTERNATE), nullptr);
    // A tall polygon of vertical edges costs one band.
    const POINT column[4] = {{0, -2000000000}, {5, -2000000000}, {5, 2000000000}, {0, 2000000000}};
    HRGN tall = CreatePolygonRgn(column, 4, WINDING);
    ASSERT_NE(tall, nullptr);
    RECT box;
    EXPECT_EQ(GetRgnBox(tall, &box), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(tall, 4, 1500000));
    for (HRGN r : {huge, copy, tall})
        DeleteObject(r);
}

// Drawing regions on a DC ----------------------------------------------------------------------

TEST(RegionTest, FillRgnMapsLogicalRegionsToDevicePixels)
{
    // From tests/data/gdi/clip-calls.c: corners are mapped as points.
    Surface surface(40, 30);
    HDC dc = surface.dc();
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1, 1, nullptr);
    SetViewportExtEx(dc, 2, 2, nullptr);
    SetViewportOrgEx(dc, 3, 1, nullptr);
    HRGN region = CreateRectRgn(1, 1, 4, 3);
    ASSERT_TRUE(FillRgn(dc, region, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    // A point maps to (2x + 3, 2y + 1), so the corners (1, 1) and (4, 3) become (5, 3) and (11,
    // 7). The far corner is left out, and QRect built from two points includes both, hence (10,
    // 6).
    EXPECT_PIXELS(surface.Painted(), QRegion(QRect(QPoint(5, 3), QPoint(10, 6))));
    // The region itself stays in the caller's units.
    ExpectBox(region, 1, 1, 4, 3);

    surface.Clear();
    SetWindowExtEx(dc, 3, 3, nullptr);
    SetViewportExtEx(dc, 2, 2, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    // At two thirds, 1 maps to 0.67, rounded to 1, and 8 maps to 5.33, rounded to 5. The painted
    // pixels are therefore 1 to 4 each way.
    SetRectRgn(region, 1, 1, 8, 8);
    FillRgn(dc, region, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_PIXELS(surface.Painted(), QRegion(QRect(QPoint(1, 1), QPoint(4, 4))));
    DeleteObject(region);
}

TEST(RegionTest, FillAndPaintFollowTheRasterOperationButInvertDoesNot)
{
    Surface surface(20, 20);
    HDC dc = surface.dc();
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // PaintRgn takes no brush of its own and uses the one selected in the DC, while FillRgn is
    // handed one.
    HGDIOBJ old = SelectObject(dc, red);
    HRGN region = CreateRectRgn(2, 2, 6, 4);
    SetROP2(dc, R2_XORPEN);
    FillRgn(dc, region, red);
    EXPECT_EQ(surface.Pixel(3, 3), 0x00FFFFu);   // white xor red: cyan
    EXPECT_EQ(surface.Pixel(6, 3), 0xFFFFFFu);
    surface.Clear();
    PaintRgn(dc, region);
    EXPECT_EQ(surface.Pixel(2, 2), 0x00FFFFu);
    surface.Clear();
    // If InvertRgn followed this mode, red over white would give red. The black expected below is
    // plain inversion of white.
    SetROP2(dc, R2_NOTXORPEN);
    InvertRgn(dc, region);
    EXPECT_EQ(surface.Pixel(5, 3), 0x000000u);
    EXPECT_PIXELS(surface.Painted(), QRegion(QRect(2, 2, 4, 2)));
    // The red brush has to leave the DC before it is deleted.
    SelectObject(dc, old);
    DeleteObject(red);
    DeleteObject(region);
}

TEST(RegionTest, FrameRgnDrawsInsideTheRegionAsGdiDoes)
{
    // Frames recorded by tests/data/gdi/clip-calls.c; around a hole GDI's frame is the region
    // shifted by the frame's size each way, not a full outline.
    Surface surface(40, 30);
    HDC dc = surface.dc();
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    HRGN rect = CreateRectRgn(2, 2, 20, 12);
    // The strips are 2 wide at the left and right and 1 high at the top and bottom.
    ASSERT_TRUE(FrameRgn(dc, rect, black, 2, 1));
    EXPECT_EQ(PaintedRowsOf(surface.Painted()), PaintedRows(ReferenceLine("clip-calls.txt", "framergn 2x1:")));

    surface.Clear();
    // The hole is the single pixel (10, 8), smaller than the frame, so it shows what the frame
    // does around an inner edge.
    HRGN holed = CreateRectRgn(2, 2, 30, 20), hole = CreateRectRgn(10, 8, 11, 9);
    CombineRgn(holed, holed, hole, RGN_DIFF);
    FrameRgn(dc, holed, black, 3, 3);
    EXPECT_EQ(PaintedRowsOf(surface.Painted()), PaintedRows(ReferenceLine("clip-calls.txt", "framergn hole 3x3:")));

    surface.Clear();
    // A frame of no size succeeds and paints nothing.
    EXPECT_TRUE(FrameRgn(dc, rect, black, 0, 0));
    EXPECT_TRUE(surface.Painted().isEmpty());

    // Frame sizes are logical.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1, 1, nullptr);
    SetViewportExtEx(dc, 2, 2, nullptr);
    // At double scale this is the device rectangle 2, 2, 20, 12 of the first case, and a frame of
    // 1 unit is 2 pixels thick both ways.
    SetRectRgn(rect, 1, 1, 10, 6);
    FrameRgn(dc, rect, black, 1, 1);
    EXPECT_EQ(PaintedRowsOf(surface.Painted()), PaintedRows(ReferenceLine("clip-calls.txt", "framergn x2:")));
    EXPECT_FALSE(FrameRgn(dc, rect, nullptr, 1, 1));
    for (HRGN r : {rect, holed, hole})
        DeleteObject(r);
}

TEST(RegionTest, RegionDrawingRefusesBadHandles)
{
    Surface surface(8, 8);
    HRGN region = CreateRectRgn(0, 0, 4, 4);
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    EXPECT_FALSE(FillRgn(nullptr, region, black));
    EXPECT_FALSE(FillRgn(surface.dc(), nullptr, black));
    EXPECT_FALSE(FillRgn(surface.dc(), region, nullptr));
    EXPECT_FALSE(PaintRgn(surface.dc(), nullptr));
    EXPECT_FALSE(InvertRgn(nullptr, region));
    // Checked after the refused calls, so that one which reports failure but has already painted
    // is caught too.
    EXPECT_TRUE(surface.Painted().isEmpty());
    DeleteObject(region);
}

}  // namespace region_tests
