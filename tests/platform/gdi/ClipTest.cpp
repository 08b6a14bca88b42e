/*
 * Checks the clip of a DC from three sides: the box and kind that GetClipBox reports in logical
 * units, the region that GetClipRgn copies out in device units, and the pixels a huge fill
 * reaches. ClipBox, ClipRegion and FilledThroughClip each provide one of these views, and the
 * tests compare them after a series of clip calls. The clip stays in the DC from call to call, so
 * most steps depend on those before them; SelectClipRgn with nullptr is the usual way back to a DC
 * without a clip.
 */
#include <gtest/gtest.h>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/RegionTestSupport.h"

namespace clip_tests {

using namespace region_test;

// Expected numbers come from tests/data/gdi/clip-calls.c run against GDI (clip-calls.txt).

namespace {

struct Box {
    int kind;
    RECT rect;
};

Box ClipBox(HDC dc)
{
    // The start values are an error kind and an impossible rectangle, so a call that writes
    // nothing is not mistaken for an empty box at 0, 0.
    Box box = {ERROR, {-1, -1, -1, -1}};
    box.kind = GetClipBox(dc, &box.rect);
    return box;
}

void ExpectClipBox(HDC dc, int kind, int left, int top, int right, int bottom)
{
    Box box = ClipBox(dc);
    EXPECT_EQ(box.kind, kind);
    EXPECT_EQ(box.rect.left, left);
    EXPECT_EQ(box.rect.top, top);
    EXPECT_EQ(box.rect.right, right);
    EXPECT_EQ(box.rect.bottom, bottom);
}

// GetClipRgn fills a region that must already exist, and answers 1 only if the DC has a clip
// region. Without one the result is empty, the same as for an empty clip, so tests that need the
// difference call GetClipRgn themselves.
QRegion ClipRegion(HDC dc)
{
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    QRegion pixels;
    if (GetClipRgn(dc, region) == 1)
        pixels = PixelsOf(region);
    DeleteObject(region);
    return pixels;
}

// Fills everything through the clip: what is painted is what the clip lets through.
QRegion FilledThroughClip(Surface& surface)
{
    surface.Clear();
    // The rectangle goes through the DC's current mapping and is large enough to cover the surface
    // under the zooms used here.
    HRGN all = CreateRectRgn(-100000, -100000, 100000, 100000);
    FillRgn(surface.dc(), all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    DeleteObject(all);
    return surface.Painted();
}

}  // namespace

TEST(ClipTest, WithoutAClipRegionTheWholeSurfaceIsVisible)
{
    Surface surface(40, 30);
    HDC dc = surface.dc();
    ExpectClipBox(dc, SIMPLEREGION, 0, 0, 40, 30);
    HRGN region = CreateRectRgn(1, 1, 2, 2);
    EXPECT_EQ(GetClipRgn(dc, region), 0);
    EXPECT_TRUE(PtInRegion(region, 1, 1));   // untouched
    EXPECT_TRUE(PtVisible(dc, 39, 29));
    EXPECT_FALSE(PtVisible(dc, 40, 29));
    EXPECT_FALSE(PtVisible(dc, -1, 0));
    DeleteObject(region);
}

TEST(ClipTest, IntersectExcludeAndOffsetFollowGdi)
{
    Surface surface(40, 30);
    HDC dc = surface.dc();
    EXPECT_EQ(IntersectClipRect(dc, 5, 5, 20, 15), SIMPLEREGION);
    ExpectClipBox(dc, SIMPLEREGION, 5, 5, 20, 15);
    EXPECT_PIXELS(ClipRegion(dc), QRegion(QRect(5, 5, 15, 10)));
    // The hole lies inside the rectangle, so the box stays the same and only the kind turns to
    // COMPLEXREGION.
    EXPECT_EQ(ExcludeClipRect(dc, 8, 8, 10, 10), COMPLEXREGION);
    ExpectClipBox(dc, COMPLEXREGION, 5, 5, 20, 15);

    struct Point {
        int x, y;
        BOOL visible;
    };
    // The points sit on both sides of the edges: 8 and 9 are in the hole, 7 and 10 are not; column
    // 19 is the last visible one because right is exclusive.
    for (const Point& p : {Point{8, 8, FALSE}, Point{7, 7, TRUE}, Point{20, 10, FALSE}, Point{19, 10, TRUE},
                           Point{9, 9, FALSE}, Point{10, 10, TRUE}})
        EXPECT_EQ(PtVisible(dc, p.x, p.y), p.visible) << p.x << "," << p.y;
    struct Rect {
        RECT rect;
        BOOL visible;
    };
    // One shared column, 19, is enough to be visible, while a rectangle that just fills the hole
    // is not. Swapped corners give the same answers, and a rectangle of width 0 is never visible.
    for (const Rect& r : {Rect{{20, 5, 25, 10}, FALSE}, Rect{{19, 5, 25, 10}, TRUE}, Rect{{8, 8, 10, 10}, FALSE},
                          Rect{{10, 10, 8, 8}, FALSE}, Rect{{25, 10, 19, 5}, TRUE}, Rect{{6, 6, 6, 9}, FALSE}})
        EXPECT_EQ(RectVisible(dc, &r.rect), r.visible) << r.rect.left << "," << r.rect.top;

    EXPECT_EQ(OffsetClipRgn(dc, 2, 1), COMPLEXREGION);
    ExpectClipBox(dc, COMPLEXREGION, 7, 6, 22, 16);
    EXPECT_EQ(SelectClipRgn(dc, nullptr), SIMPLEREGION);
    ExpectClipBox(dc, SIMPLEREGION, 0, 0, 40, 30);
    // Without a clip region there is nothing to move.
    EXPECT_EQ(OffsetClipRgn(dc, 2, 1), NULLREGION);
    ExpectClipBox(dc, SIMPLEREGION, 0, 0, 40, 30);
}

TEST(ClipTest, ExtSelectClipRgnWithoutAClipCombinesWithTheSurface)
{
    Surface surface(40, 30);
    HDC dc = surface.dc();
    HRGN region = CreateRectRgn(-10, -10, 10, 10);
    struct Case {
        int mode;
        int kind;
        std::vector<int> clip;   // the clip region GetClipRgn returns
    };
    // OR, DIFF and XOR take the 40x30 surface as the old clip. AND keeps the whole region, even
    // the part at negative coordinates, just as COPY does; only the clip box is cut to the
    // surface, hence 0, 0, 10, 10 further down.
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, {-10, -10, 10, 10}},
        {RGN_OR, COMPLEXREGION, {-10, -10, 10, 0, -10, 0, 40, 10, 0, 10, 40, 30}},
        {RGN_DIFF, COMPLEXREGION, {10, 0, 40, 10, 0, 10, 40, 30}},
        {RGN_XOR, COMPLEXREGION, {-10, -10, 10, 0, -10, 0, 0, 10, 10, 0, 40, 10, 0, 10, 40, 30}},
        {RGN_COPY, SIMPLEREGION, {-10, -10, 10, 10}},
    };
    for (const Case& c : cases) {
        // Each mode must start without a clip, otherwise it would combine with the result of the
        // mode before.
        SelectClipRgn(dc, nullptr);
        EXPECT_EQ(ExtSelectClipRgn(dc, region, c.mode), c.kind) << c.mode;
        EXPECT_PIXELS(ClipRegion(dc), PixelsOfRects(c.clip)) << c.mode;
    }
    SelectClipRgn(dc, nullptr);
    ExtSelectClipRgn(dc, region, RGN_AND);
    ExpectClipBox(dc, SIMPLEREGION, 0, 0, 10, 10);

    // A NULL region only removes the clip, with RGN_COPY.
    EXPECT_EQ(ExtSelectClipRgn(dc, nullptr, RGN_AND), ERROR);
    EXPECT_EQ(ExtSelectClipRgn(dc, nullptr, RGN_COPY), SIMPLEREGION);
    EXPECT_EQ(GetClipRgn(dc, region), 0);
    EXPECT_EQ(ExtSelectClipRgn(dc, region, 9), ERROR);
    EXPECT_EQ(ExtSelectClipRgn(nullptr, region, RGN_COPY), ERROR);
    DeleteObject(region);
}

TEST(ClipTest, TheClipIsACopyInDeviceUnits)
{
    Surface surface(40, 30);
    HDC dc = surface.dc();
    SetWindowOrgEx(dc, 10, 10, nullptr);
    HRGN region = CreateRectRgn(0, 0, 20, 20);
    // SelectObject with a region selects it as the clip and answers its kind.
    EXPECT_EQ(reinterpret_cast<intptr_t>(SelectObject(dc, region)), SIMPLEREGION);
    SetRectRgn(region, 30, 30, 40, 40);
    // The window origin of 10 makes logical coordinates 10 larger than device ones, so the device
    // region 0 to 20 reads as 10 to 30. The SetRectRgn before this does not reach the clip.
    ExpectClipBox(dc, SIMPLEREGION, 10, 10, 30, 30);
    EXPECT_PIXELS(ClipRegion(dc), QRegion(QRect(0, 0, 20, 20)));
    DeleteObject(region);
    EXPECT_PIXELS(ClipRegion(dc), QRegion(QRect(0, 0, 20, 20)));
}

TEST(ClipTest, ClipBoxIsInLogicalUnitsUnderAZoomedMapping)
{
    Surface surface(40, 30);
    HDC dc = surface.dc();
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 100, 100, nullptr);
    SetViewportExtEx(dc, 300, 200, nullptr);
    SetWindowOrgEx(dc, 10, 20, nullptr);
    SetViewportOrgEx(dc, 5, 3, nullptr);
    // Device x is (x - 10) * 3 + 5 and device y is (y - 20) * 2 + 3. Back from the 40x30 surface
    // that gives x from 8.33 to 21.67 and y from 18.5 to 33.5, rounded to 8, 22, 19 and 34.
    ExpectClipBox(dc, SIMPLEREGION, 8, 19, 22, 34);
    EXPECT_EQ(IntersectClipRect(dc, 11, 21, 17, 30), SIMPLEREGION);
    ExpectClipBox(dc, SIMPLEREGION, 11, 21, 17, 30);
    // A QRect built from two points includes both. Logical 11 to 17 maps to device 8 to 26, so the
    // last column is 25.
    EXPECT_PIXELS(ClipRegion(dc), QRegion(QRect(QPoint(8, 5), QPoint(25, 22))));
    // Offsets are logical too.
    EXPECT_EQ(OffsetClipRgn(dc, 1, 1), SIMPLEREGION);
    // One logical unit moves the clip by 3 pixels across and 2 down.
    EXPECT_PIXELS(ClipRegion(dc), QRegion(QRect(QPoint(11, 7), QPoint(28, 24))));
    // A selected region is in device units.
    HRGN region = CreateRectRgn(7, 5, 20, 14);
    SelectClipRgn(dc, region);
    ExpectClipBox(dc, SIMPLEREGION, 11, 21, 15, 26);
    EXPECT_FALSE(PtVisible(dc, 10, 20));
    EXPECT_TRUE(PtVisible(dc, 11, 21));
    EXPECT_FALSE(PtVisible(dc, 10, 21));
    DeleteObject(region);

    // With the y axis upwards the box's corners come back as points: top above bottom.
    SelectClipRgn(dc, nullptr);
    SetViewportExtEx(dc, 300, -200, nullptr);
    EXPECT_EQ(IntersectClipRect(dc, 11, 21, 17, 18), SIMPLEREGION);
    // Now device y is 3 - (y - 20) * 2, so logical 21 and 18 map to 1 and 7, which are rows 1 to
    // 6.
    EXPECT_PIXELS(ClipRegion(dc), QRegion(QRect(QPoint(8, 1), QPoint(25, 6))));
    ExpectClipBox(dc, SIMPLEREGION, 11, 21, 17, 18);
}

TEST(ClipTest, DrawingIsClippedByIntersectAndExclude)
{
    Surface surface(40, 30);
    HDC dc = surface.dc();
    IntersectClipRect(dc, 5, 5, 20, 15);
    ExcludeClipRect(dc, 8, 8, 10, 10);
    EXPECT_PIXELS(FilledThroughClip(surface), QRegion(QRect(5, 5, 15, 10)) - QRegion(QRect(8, 8, 2, 2)));

    // Under a zoom the rectangles are mapped; SaveDC and RestoreDC keep and restore the clip.
    SelectClipRgn(dc, nullptr);
    const int saved = SaveDC(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1, 1, nullptr);
    SetViewportExtEx(dc, 2, 2, nullptr);
    IntersectClipRect(dc, 1, 1, 6, 4);
    ExcludeClipRect(dc, 2, 2, 3, 3);
    // The factor 2 turns 1 to 6 by 1 to 4 into device 2 to 12 by 2 to 8, and the excluded unit
    // into a 2x2 hole at (4, 4).
    EXPECT_PIXELS(FilledThroughClip(surface), QRegion(QRect(2, 2, 10, 6)) - QRegion(QRect(4, 4, 2, 2)));
    // The state was saved while no clip was set, so restoring it removes the clip along with the
    // zoom.
    RestoreDC(dc, saved);
    EXPECT_PIXELS(FilledThroughClip(surface), QRegion(QRect(0, 0, 40, 30)));
}

TEST(ClipTest, EmptyAndOutlyingClipsShowNothing)
{
    Surface surface(40, 30);
    HDC dc = surface.dc();
    HRGN outside = CreateRectRgn(100, 100, 120, 120);
    // The call answers the clip region's kind; the box is what can be seen of it.
    EXPECT_EQ(SelectClipRgn(dc, outside), SIMPLEREGION);
    EXPECT_EQ(ClipBox(dc).kind, NULLREGION);
    EXPECT_TRUE(FilledThroughClip(surface).isEmpty());
    DeleteObject(outside);

    SelectClipRgn(dc, nullptr);
    // A zero-width rectangle leaves an empty clip, which hides everything; that is not the same as
    // having no clip, which hides nothing.
    IntersectClipRect(dc, 5, 5, 5, 10);
    ExpectClipBox(dc, NULLREGION, 0, 0, 0, 0);
    EXPECT_FALSE(PtVisible(dc, 5, 5));
    RECT r = {0, 0, 40, 30};
    EXPECT_FALSE(RectVisible(dc, &r));

    // Inverted rectangles are normalised.
    SelectClipRgn(dc, nullptr);
    EXPECT_EQ(IntersectClipRect(dc, 20, 15, 5, 5), SIMPLEREGION);
    ExpectClipBox(dc, SIMPLEREGION, 5, 5, 20, 15);
    SelectClipRgn(dc, nullptr);
    // With no clip set the rectangle is cut out of the surface, so the box still spans all of it.
    EXPECT_EQ(ExcludeClipRect(dc, 20, 15, 5, 5), COMPLEXREGION);
    ExpectClipBox(dc, COMPLEXREGION, 0, 0, 40, 30);
    EXPECT_FALSE(PtVisible(dc, 5, 5));
}

TEST(ClipTest, BadHandlesFail)
{
    Surface surface(4, 4);
    RECT r;
    EXPECT_EQ(GetClipBox(nullptr, &r), ERROR);
    EXPECT_EQ(GetClipBox(surface.dc(), nullptr), ERROR);
    EXPECT_EQ(GetClipRgn(surface.dc(), nullptr), -1);
    EXPECT_EQ(IntersectClipRect(nullptr, 0, 0, 1, 1), ERROR);
    EXPECT_EQ(ExcludeClipRect(nullptr, 0, 0, 1, 1), ERROR);
    EXPECT_EQ(OffsetClipRgn(nullptr, 1, 1), ERROR);
    EXPECT_EQ(SelectClipRgn(nullptr, nullptr), ERROR);
    EXPECT_FALSE(PtVisible(nullptr, 0, 0));
    EXPECT_FALSE(RectVisible(surface.dc(), nullptr));
    HRGN stale = CreateRectRgn(0, 0, 1, 1);
    DeleteObject(stale);
    // A stale handle must be an error and not count as nullptr, which would remove the clip and
    // answer SIMPLEREGION.
    EXPECT_EQ(SelectClipRgn(surface.dc(), stale), ERROR);
    ExpectClipBox(surface.dc(), SIMPLEREGION, 0, 0, 4, 4);
}

}  // namespace clip_tests
