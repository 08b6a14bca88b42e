// The framework's CDC: ownership, object selection, the framework's own helpers (FillSolidRect,
// Draw3dRect, SIZE mapping, HIMETRIC) and that each drawing and query method reaches its DC.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <QImage>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/gdi/mfc/Rgn.h"

namespace dc_tests {

namespace {

// Side of the test bitmap in pixels. Probe rectangles must end at 40 or less, because GetPixel
// outside the bitmap returns CLR_INVALID, which is not white and would count as a drawn pixel.
constexpr int kSize = 40;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A white 40x40 memory DC with a 32-bit bitmap.
class DCDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The DC must exist before a bitmap can go into it, and a new memory DC holds a 1x1
        // monochrome bitmap, so without the selection nearly all drawing would fall outside.
        // CreateBitmap gets no initial bits, so the contents are undefined until PatBlt whitens
        // them. A failed ASSERT in SetUp keeps the test body from running on a half-built DC.
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(m_bitmap.CreateBitmap(kSize, kSize, 1, 32, nullptr));
        ASSERT_NE(nullptr, m_dc.SelectObject(&m_bitmap));
        ASSERT_TRUE(m_dc.PatBlt(0, 0, kSize, kSize, WHITENESS));
    }
    // Selecting into the DC can hand back a temporary wrapper for a stock handle. Dropping these
    // after each test keeps them from showing up in the next one; pointers to them are dead from
    // here on.
    void TearDown() override { CGdiObject::DeleteTempMap(); }

    // Reads the pixels back through the DC. Right and bottom edges are exclusive, so {14, 5, 16,
    // 6} covers (14, 5) and (15, 5), and an empty rectangle gives 0. Coordinates are logical and
    // GetPixel obeys the clip, so this needs the default mapping and no clip over the rectangle.
    int NonWhitePixels(const RECT& rect)
    {
        int count = 0;
        for (LONG y = rect.top; y < rect.bottom; ++y)
            for (LONG x = rect.left; x < rect.right; ++x)
                count += m_dc.GetPixel(x, y) != kWhite;
        return count;
    }

    CBitmap m_bitmap;   // declared first: the DC goes first and lets the bitmap go
    CDC m_dc;
};

}  // namespace

// --- Ownership -------------------------------------------------------------------------------

TEST(DCOwnership, DestructorDeletesTheDCButNotADetachedOne)
{
    // Both handles live outside the block so that they can still be looked up after the CDC
    // objects are gone.
    HDC owned = nullptr;
    HDC detached = nullptr;
    {
        CDC dc;
        EXPECT_FALSE(dc.DeleteDC());   // nothing attached
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        owned = dc;
        EXPECT_EQ(owned, dc.GetSafeHdc());
        // A CDC carries one handle for output and one for queries. Creating or attaching a DC sets
        // both to the same value, and Detach has to clear both.
        EXPECT_EQ(dc.m_hDC, dc.m_hAttribDC);
        EXPECT_FALSE(dc.IsPrinting());

        CDC other;
        ASSERT_TRUE(other.CreateCompatibleDC(&dc));
        // Detach gives the DC back to the caller, so the destructor of `other` finds nothing to
        // delete and the test itself must delete the handle at the end.
        detached = other.Detach();
        EXPECT_EQ(nullptr, other.m_hDC);
        EXPECT_EQ(nullptr, other.m_hAttribDC);
    }
    // GdiCheckDC returns null for a handle that no longer names a live DC, which makes the
    // deletion visible without using the dead DC.
    EXPECT_EQ(nullptr, GdiCheckDC(owned));
    EXPECT_NE(nullptr, GdiCheckDC(detached));
    EXPECT_TRUE(::DeleteDC(detached));
}

TEST(DCOwnership, FromHandleGivesThePermanentOrATemporaryThatLeavesTheDC)
{
    CDC permanent;
    ASSERT_TRUE(permanent.CreateCompatibleDC(nullptr));
    // A CDC that created or attached its DC is registered as the permanent wrapper, so the lookup
    // returns that very object and not a second one.
    EXPECT_EQ(&permanent, CDC::FromHandle(permanent));
    HDC extra = ::CreateCompatibleDC(nullptr);
    // The refused Attach leaves `extra` with the caller, which therefore has to delete it here.
    EXPECT_FALSE(permanent.Attach(extra));   // holds one already
    EXPECT_TRUE(::DeleteDC(extra));

    HDC raw = ::CreateCompatibleDC(nullptr);
    CDC* temporary = CDC::FromHandle(raw);
    ASSERT_NE(nullptr, temporary);
    EXPECT_EQ(raw, temporary->m_hDC);
    EXPECT_EQ(raw, temporary->m_hAttribDC);
    // While the temporary wrapper exists, asking again for the same handle finds it instead of
    // making another.
    EXPECT_EQ(temporary, CDC::FromHandle(raw));
    // This destroys the temporary wrapper but not the DC behind it. `temporary` must not be used
    // after this call, while `raw` stays valid and is still the test's to delete.
    CDC::DeleteTempMap();
    EXPECT_NE(nullptr, GdiCheckDC(raw));
    EXPECT_TRUE(::DeleteDC(raw));
    EXPECT_EQ(nullptr, CDC::FromHandle(nullptr));
}

TEST(DCOwnership, AttachesADCDrawingIntoAnotherOwnersImage)
{
    // The image belongs to the test and is declared before the DC that draws into it, so it
    // outlives that DC.
    QImage store(20, 10, QImage::Format_RGB32);
    store.fill(Qt::white);
    HDC surface = GdiCreateSurfaceDC(&store, GdiDeviceInfo{}, nullptr, nullptr);
    ASSERT_NE(nullptr, surface);
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(surface));
        // The surface DC takes its horizontal resolution from the image, which is 20 pixels wide.
        EXPECT_EQ(20, dc.GetDeviceCaps(HORZRES));
        dc.FillSolidRect(2, 2, 4, 4, RGB(255, 0, 0));
        // Detaching before the block ends is what keeps the CDC destructor from deleting the
        // surface DC; the check after the block confirms that it is still alive.
        EXPECT_EQ(surface, dc.Detach());
    }
    ASSERT_NE(nullptr, GdiCheckDC(surface));
    // Drawing may have left a painter open on the image. It has to be ended before the pixels are
    // read directly from `store`.
    GdiReleaseImage(&store);
    // The fill starts at (2, 2) and is 4 by 4, so it covers 2 to 5 in both directions: (3, 3) is
    // red and (7, 7) is untouched. The alpha byte of Format_RGB32 carries no meaning, so it is
    // forced to 0xFF to match what qRgb yields.
    EXPECT_EQ(qRgb(255, 0, 0), store.pixel(3, 3) | 0xFF000000u);
    EXPECT_EQ(qRgb(255, 255, 255), store.pixel(7, 7) | 0xFF000000u);
    EXPECT_TRUE(::DeleteDC(surface));
}

// --- Objects ---------------------------------------------------------------------------------

TEST_F(DCDrawing, SelectObjectReturnsThePreviousWrapper)
{
    CPen first(PS_SOLID, 1, RGB(255, 0, 0));
    CPen second(PS_SOLID, 1, RGB(0, 255, 0));
    CPen* stockPen = m_dc.SelectObject(&first);
    ASSERT_NE(nullptr, stockPen);
    // The stock pen has no wrapper of its own in the test, so the comparison goes by handle. Pens
    // created here are compared by address, because their own wrappers must come back.
    EXPECT_EQ(::GetStockObject(BLACK_PEN), stockPen->GetSafeHandle());
    EXPECT_EQ(&first, m_dc.SelectObject(&second));
    EXPECT_EQ(&second, m_dc.GetCurrentPen());
    // Putting the stock pen back also takes `second` out of the DC before the local pens are
    // destroyed.
    EXPECT_EQ(&second, m_dc.SelectObject(stockPen));

    CBrush brush(RGB(1, 2, 3));
    CBrush* stockBrush = m_dc.SelectObject(&brush);
    ASSERT_NE(nullptr, stockBrush);
    EXPECT_EQ(::GetStockObject(WHITE_BRUSH), stockBrush->GetSafeHandle());
    EXPECT_EQ(&brush, m_dc.GetCurrentBrush());
    CGdiObject* previous = m_dc.SelectStockObject(NULL_BRUSH);
    EXPECT_EQ(&brush, previous);
    EXPECT_EQ(::GetStockObject(NULL_BRUSH), m_dc.GetCurrentBrush()->GetSafeHandle());
    // The cast picks the overload for any CGdiObject, which has to find out the kind of object
    // itself and still return the previous one of that kind.
    EXPECT_EQ(::GetStockObject(NULL_BRUSH), m_dc.SelectObject(static_cast<CGdiObject*>(&brush))->GetSafeHandle());

    CFont font;
    // The size is in tenths of a point, so 100 asks for a 10-point font.
    ASSERT_TRUE(font.CreatePointFont(100, "Liberation Sans"));
    CFont* stockFont = m_dc.SelectObject(&font);
    ASSERT_NE(nullptr, stockFont);
    EXPECT_EQ(::GetStockObject(SYSTEM_FONT), stockFont->GetSafeHandle());
    EXPECT_EQ(&font, m_dc.GetCurrentFont());
    EXPECT_EQ(&font, m_dc.SelectObject(stockFont));

    CBitmap other;
    ASSERT_TRUE(other.CreateBitmap(4, 4, 1, 32, nullptr));
    EXPECT_EQ(&m_bitmap, m_dc.SelectObject(&other));
    EXPECT_EQ(&other, m_dc.GetCurrentBitmap());
    // The fixture's bitmap goes back in, which frees `other` before it is destroyed at the end of
    // the test.
    EXPECT_EQ(&other, m_dc.SelectObject(&m_bitmap));

    CPalette* stockPalette = m_dc.GetCurrentPalette();
    ASSERT_NE(nullptr, stockPalette);
    EXPECT_EQ(::GetStockObject(DEFAULT_PALETTE), stockPalette->GetSafeHandle());
    // Selecting the palette that is already current returns that same palette, so the DC is
    // unchanged.
    EXPECT_EQ(stockPalette, m_dc.SelectPalette(stockPalette, FALSE));
    m_dc.RealizePalette();

    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 10, 10));
    // Selecting a region sets the clip and returns how complex it is, not a previous object. One
    // rectangle gives SIMPLEREGION, and the clip box read below shows that it took effect.
    EXPECT_EQ(SIMPLEREGION, m_dc.SelectObject(&region));
    EXPECT_EQ(nullptr, m_dc.SelectObject(static_cast<CGdiObject*>(&region)));   // a kind, not an object
    CRect clip;
    EXPECT_EQ(SIMPLEREGION, m_dc.GetClipBox(&clip));
    EXPECT_EQ(CRect(0, 0, 10, 10), clip);
}

// --- The framework's own helpers ---------------------------------------------------------------

TEST_F(DCDrawing, FillSolidRectPaintsInEitherBackgroundModeAndKeepsTheBackgroundColour)
{
    // This colour is neither the default nor the fill colour, so a helper that left its own
    // background colour behind, or reset it to white, would be noticed.
    m_dc.SetBkColor(RGB(1, 2, 3));
    // The rectangle runs from 2 up to but not including 6: (5, 5) is the last painted corner and
    // (6, 6) the first pixel outside.
    m_dc.FillSolidRect(CRect(2, 2, 6, 6), RGB(255, 0, 0));
    EXPECT_EQ(RGB(1, 2, 3), m_dc.GetBkColor());
    EXPECT_EQ(RGB(255, 0, 0), m_dc.GetPixel(2, 2));
    EXPECT_EQ(RGB(255, 0, 0), m_dc.GetPixel(5, 5));
    EXPECT_EQ(kWhite, m_dc.GetPixel(6, 6));

    // Transparent mode suppresses the background of text, but it must not suppress a solid fill.
    m_dc.SetBkMode(TRANSPARENT);
    // Here the arguments are position and size: 3 wide from x = 10 ends at 12, and 2 high from y =
    // 10 ends at 11. The probes sit on the last painted pixel and on its neighbours to the right
    // and below.
    m_dc.FillSolidRect(10, 10, 3, 2, RGB(0, 0, 255));
    EXPECT_EQ(RGB(0, 0, 255), m_dc.GetPixel(12, 11));
    EXPECT_EQ(kWhite, m_dc.GetPixel(13, 11));
    EXPECT_EQ(kWhite, m_dc.GetPixel(12, 12));
    EXPECT_EQ(RGB(1, 2, 3), m_dc.GetBkColor());
}

TEST_F(DCDrawing, Draw3dRectGivesTheFarCornersToTheBottomRightColour)
{
    const COLORREF light = RGB(255, 0, 0);
    const COLORREF dark = RGB(0, 0, 255);
    // The rectangle covers x from 5 to 14 and y from 5 to 11. The light top edge stops at x = 13
    // and the light left edge at y = 10, because the dark right and bottom edges own the corners
    // (14, 5) and (5, 11).
    m_dc.Draw3dRect(CRect(5, 5, 15, 12), light, dark);
    struct {
        int x, y;
        COLORREF expected;
    } probes[] = {
        {5, 5, light}, {13, 5, light}, {5, 10, light}, {9, 5, light}, {5, 8, light},   // top and left
        {14, 5, dark}, {5, 11, dark}, {14, 11, dark}, {9, 11, dark}, {14, 8, dark},    // right and bottom
        {9, 8, kWhite}, {15, 8, kWhite}, {9, 12, kWhite}, {4, 4, kWhite},              // inside and outside
    };
    for (const auto& p : probes)
        EXPECT_EQ(p.expected, m_dc.GetPixel(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(DCDrawing, SizeMappingUsesTheAbsoluteExtents)
{
    // Anisotropic mode comes first because the extents can be set freely in it; the fixed modes
    // ignore such calls.
    m_dc.SetMapMode(MM_ANISOTROPIC);
    m_dc.SetWindowExt(100, -100);
    // Both axes now scale by -0.5: -50 / 100 for x and 50 / -100 for y. A size has no direction,
    // so (10, 20) becomes (5, 10) and not (-5, -10).
    m_dc.SetViewportExt(-50, 50);
    CSize size(10, 20);
    m_dc.LPtoDP(&size);
    EXPECT_EQ(CSize(5, 10), size);
    m_dc.DPtoLP(&size);
    EXPECT_EQ(CSize(10, 20), size);

    // Points and rectangles keep the signs of the mapping.
    CPoint point(10, 20);
    m_dc.LPtoDP(&point);
    EXPECT_EQ(CPoint(-5, -10), point);
    // The corners are mapped one by one and the result is not normalised, so right and bottom may
    // end up smaller than left and top.
    CRect rect(0, 0, 10, 20);
    m_dc.LPtoDP(&rect);
    EXPECT_EQ(CRect(0, 0, -5, -10), rect);
    m_dc.DPtoLP(&rect);
    EXPECT_EQ(CRect(0, 0, 10, 20), rect);
}

TEST_F(DCDrawing, HimetricConversionsUseTheResolutionOrTheMetricMode)
{
    // In MM_TEXT the conversion uses the DC's pixels per inch. At 96 dpi, 96 pixels are one inch,
    // which is 2540 hundredths of a millimetre, and 48 pixels are 1270.
    CSize size(96, 48);
    m_dc.DPtoHIMETRIC(&size);
    EXPECT_EQ(CSize(2540, 1270), size);
    m_dc.HIMETRICtoDP(&size);
    EXPECT_EQ(CSize(96, 48), size);

    // One logical unit is now 0.1 mm, so 100 units are 10 mm, or 1000 HIMETRIC units. The checks
    // allow a small margin because the conversion rounds to whole units.
    m_dc.SetMapMode(MM_LOMETRIC);
    CSize logical(100, 50);   // 10 mm by 5 mm
    m_dc.LPtoHIMETRIC(&logical);
    EXPECT_NEAR(1000, logical.cx, 20);
    EXPECT_NEAR(500, logical.cy, 20);
    // The conversion must leave the caller's mapping mode in force.
    EXPECT_EQ(MM_LOMETRIC, m_dc.GetMapMode());
    CSize back(1000, 500);
    m_dc.HIMETRICtoLP(&back);
    EXPECT_NEAR(100, back.cx, 2);
    EXPECT_NEAR(50, back.cy, 2);
}

// --- Attributes, mapping and clipping reach the DC ---------------------------------------------

TEST_F(DCDrawing, AttributeSettersReturnThePreviousValue)
{
    // Each row pairs a setter that returns the old value with the matching getter. Everything is
    // cast to long so that colours, modes and coordinates fit one table; for points one coordinate
    // stands for the whole.
    struct {
        const char* name;
        std::function<long(CDC&)> set;   // sets the new value, returns the previous one
        std::function<long(CDC&)> get;
        long initial;
        long changed;
    } cases[] = {
        {"text colour", [](CDC& d) { return long(d.SetTextColor(RGB(9, 8, 7))); },
         [](CDC& d) { return long(d.GetTextColor()); }, long(kBlack), long(RGB(9, 8, 7))},
        {"background colour", [](CDC& d) { return long(d.SetBkColor(RGB(7, 8, 9))); },
         [](CDC& d) { return long(d.GetBkColor()); }, long(kWhite), long(RGB(7, 8, 9))},
        {"background mode", [](CDC& d) { return long(d.SetBkMode(TRANSPARENT)); },
         [](CDC& d) { return long(d.GetBkMode()); }, OPAQUE, TRANSPARENT},
        {"ROP2", [](CDC& d) { return long(d.SetROP2(R2_NOTXORPEN)); }, [](CDC& d) { return long(d.GetROP2()); },
         R2_COPYPEN, R2_NOTXORPEN},
        {"fill mode", [](CDC& d) { return long(d.SetPolyFillMode(WINDING)); },
         [](CDC& d) { return long(d.GetPolyFillMode()); }, ALTERNATE, WINDING},
        {"stretch mode", [](CDC& d) { return long(d.SetStretchBltMode(COLORONCOLOR)); },
         [](CDC& d) { return long(d.GetStretchBltMode()); }, BLACKONWHITE, COLORONCOLOR},
        {"text align", [](CDC& d) { return long(d.SetTextAlign(TA_BASELINE | TA_CENTER)); },
         [](CDC& d) { return long(d.GetTextAlign()); }, TA_TOP | TA_LEFT, TA_BASELINE | TA_CENTER},
        {"character extra", [](CDC& d) { return long(d.SetTextCharacterExtra(3)); },
         [](CDC& d) { return long(d.GetTextCharacterExtra()); }, 0, 3},
        {"arc direction", [](CDC& d) { return long(d.SetArcDirection(AD_CLOCKWISE)); },
         [](CDC& d) { return long(d.GetArcDirection()); }, AD_COUNTERCLOCKWISE, AD_CLOCKWISE},
        {"map mode", [](CDC& d) { return long(d.SetMapMode(MM_LOENGLISH)); },
         [](CDC& d) { return long(d.GetMapMode()); }, MM_TEXT, MM_LOENGLISH},
        {"brush origin", [](CDC& d) { return long(d.SetBrushOrg(CPoint(3, 4)).x); },
         [](CDC& d) { return long(d.GetBrushOrg().x); }, 0, 3},
        {"window origin", [](CDC& d) { return long(d.SetWindowOrg(CPoint(-7, 2)).x); },
         [](CDC& d) { return long(d.GetWindowOrg().x); }, 0, -7},
        {"viewport origin", [](CDC& d) { return long(d.SetViewportOrg(5, 6).y); },
         [](CDC& d) { return long(d.GetViewportOrg().y); }, 0, 6},
        {"current position", [](CDC& d) { return long(d.MoveTo(CPoint(11, 12)).y); },
         [](CDC& d) { return long(d.GetCurrentPosition().y); }, 0, 12},
    };
    // The state is saved before the first change, so that a single restore must bring back the
    // initial value of every row.
    int level = m_dc.SaveDC();
    EXPECT_EQ(1, level);
    // All rows work on the same DC with no reset in between, so later rows run with the earlier
    // changes in force, such as the MM_LOENGLISH mapping. A new row must not upset the initial
    // value of a row after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.initial, c.get(m_dc));
        EXPECT_EQ(c.initial, c.set(m_dc));
        EXPECT_EQ(c.changed, c.get(m_dc));
    }
    // The miter limit stays out of the table because its setter returns success, not the old
    // value, and the value is a float.
    EXPECT_TRUE(m_dc.SetMiterLimit(4.0f));
    EXPECT_FLOAT_EQ(4.0f, m_dc.GetMiterLimit());
    // -1 means the most recent save, here level 1.
    EXPECT_TRUE(m_dc.RestoreDC(-1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.initial, c.get(m_dc));
    }
}

TEST_F(DCDrawing, MappingSettersAndOffsetsReturnThePreviousValues)
{
    m_dc.SetMapMode(MM_ANISOTROPIC);
    // The extents are 1 by 1 until they are set, and each setter returns the pair it replaces.
    EXPECT_EQ(CSize(1, 1), m_dc.SetWindowExt(CSize(200, 100)));
    EXPECT_EQ(CSize(1, 1), m_dc.SetViewportExt(100, 100));
    EXPECT_EQ(CSize(200, 100), m_dc.GetWindowExt());
    // The arguments are multiplier and divisor for x, then for y: 200 * 1 / 2 = 100 and 100 * 1 /
    // 1 = 100. In the viewport call below, 100 becomes 200 in x and 300 in y.
    EXPECT_EQ(CSize(200, 100), m_dc.ScaleWindowExt(1, 2, 1, 1));
    EXPECT_EQ(CSize(100, 100), m_dc.GetWindowExt());
    EXPECT_EQ(CSize(100, 100), m_dc.ScaleViewportExt(2, 1, 3, 1));
    EXPECT_EQ(CSize(200, 300), m_dc.GetViewportExt());
    // Offsets add up: the window origin goes from (0, 0) to (10, 20) and then to (11, 21).
    // Together with scales of 2 and 3 this gives the mapping worked out below.
    EXPECT_EQ(CPoint(0, 0), m_dc.OffsetWindowOrg(10, 20));
    EXPECT_EQ(CPoint(10, 20), m_dc.OffsetWindowOrg(1, 1));
    EXPECT_EQ(CPoint(0, 0), m_dc.OffsetViewportOrg(3, 4));
    EXPECT_EQ(CPoint(3, 4), m_dc.GetViewportOrg());
    CPoint point(11, 21);   // (11 - 11) * 2 + 3, (21 - 21) * 3 + 4
    m_dc.LPtoDP(&point, 1);
    EXPECT_EQ(CPoint(3, 4), point);
    m_dc.DPtoLP(&point, 1);
    EXPECT_EQ(CPoint(11, 21), point);
}

TEST_F(DCDrawing, ClippingMethodsReachTheDC)
{
    // The DC has no clip yet, so the intersection is the rectangle itself.
    EXPECT_EQ(SIMPLEREGION, m_dc.IntersectClipRect(CRect(5, 5, 25, 25)));
    CRect box;
    EXPECT_EQ(SIMPLEREGION, m_dc.GetClipBox(&box));
    EXPECT_EQ(CRect(5, 5, 25, 25), box);
    // The clip contains its left and top edges but not its right and bottom ones, so (5, 5) is
    // visible and (25, 25) is not.
    EXPECT_TRUE(m_dc.PtVisible(CPoint(5, 5)));
    EXPECT_FALSE(m_dc.PtVisible(25, 25));
    // A rectangle ending at 6 shares the pixel (5, 5) with the clip; one ending at 5 just meets
    // its corner and shares none.
    EXPECT_TRUE(m_dc.RectVisible(CRect(0, 0, 6, 6)));
    EXPECT_FALSE(m_dc.RectVisible(CRect(0, 0, 5, 5)));

    EXPECT_EQ(COMPLEXREGION, m_dc.ExcludeClipRect(CRect(10, 10, 15, 15)));
    EXPECT_FALSE(m_dc.PtVisible(12, 12));
    // The clip moves to 6..25 and its hole to 11..15. So (5, 5) drops out, and (12, 10), which was
    // in the top row of the hole, becomes visible.
    EXPECT_EQ(COMPLEXREGION, m_dc.OffsetClipRgn(CSize(1, 1)));
    EXPECT_FALSE(m_dc.PtVisible(5, 5));
    EXPECT_TRUE(m_dc.PtVisible(12, 10));

    // The fill asks for the whole bitmap, so any pixel that stays white was held back by the clip.
    m_dc.FillSolidRect(0, 0, kSize, kSize, kBlack);
    EXPECT_EQ(CLR_INVALID, m_dc.GetPixel(2, 2));   // outside the clip
    EXPECT_EQ(kBlack, m_dc.GetPixel(7, 7));

    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 8, 8));
    // Cutting the clip down to 0..7 leaves the 2x2 square from (6, 6) to (7, 7). The hole lies
    // outside it, so the result is simple again.
    EXPECT_EQ(SIMPLEREGION, m_dc.SelectClipRgn(&region, RGN_AND));
    EXPECT_FALSE(m_dc.PtVisible(12, 12));
    EXPECT_TRUE(m_dc.PtVisible(7, 7));
    // Without a mode the region replaces the clip, so (0, 0), which lay outside before, becomes
    // visible.
    EXPECT_EQ(SIMPLEREGION, m_dc.SelectClipRgn(&region));
    EXPECT_TRUE(m_dc.PtVisible(0, 0));
    // Passing null removes the clip. After that the pixels outside the old clip and in its hole
    // can be read, and both must still be white.
    m_dc.SelectClipRgn(nullptr);
    EXPECT_TRUE(m_dc.PtVisible(30, 30));
    EXPECT_EQ(kWhite, m_dc.GetPixel(2, 2));
    EXPECT_EQ(kWhite, m_dc.GetPixel(12, 12));
}

// --- Drawing reaches the DC ---------------------------------------------------------------------

TEST_F(DCDrawing, EveryDrawingMethodReachesTheBitmap)
{
    // The shapes are static so that the lambdas without a capture can use them.
    static const POINT line[] = {{2, 10}, {30, 10}};
    static const POINT twoLines[] = {{2, 3}, {30, 3}, {2, 20}, {30, 20}};
    static const DWORD twoLineCounts[] = {2, 2};
    static const POINT bezier[] = {{2, 12}, {10, 12}, {20, 12}, {30, 12}};
    static const POINT triangle[] = {{5, 5}, {35, 5}, {5, 35}};
    static const POINT twoSquares[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}, {20, 20}, {30, 20}, {30, 30}, {20, 30}};
    static const INT twoSquareCounts[] = {4, 4};
    const CRect square(5, 5, 30, 30);
    const CRect circle(5, 5, 35, 35);
    // Start and end of the arcs, level with the centre (20, 20) of the circle. The default
    // direction is counterclockwise, so going from right to left passes over the top.
    const CPoint right(35, 20), left(5, 20);
    const CRect top(15, 3, 25, 9), bottom(15, 31, 25, 36);   // an upper arc touches the top only

    // A 2x2 black 32-bit DIB.
    struct {
        BITMAPINFOHEADER header;
        DWORD pixels[4];
    } dib = {{sizeof(BITMAPINFOHEADER), 2, 2, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {0, 0, 0, 0}};
    // The cast works because a 32-bit BI_RGB bitmap used with DIB_RGB_COLORS needs no colour
    // table, so nothing is read past the header.
    const auto* dibInfo = reinterpret_cast<const BITMAPINFO*>(&dib.header);

    // The default brush is white and would leave the inside of a shape indistinguishable from the
    // background, so rows that probe an interior select black first.
    auto blackBrush = [](CDC& d) { d.SelectStockObject(BLACK_BRUSH); };
    CFont font;
    // A negative height sets the character height, not the cell height. Bold strokes without
    // smoothing give plenty of fully drawn pixels to find.
    ASSERT_TRUE(font.CreateFont(-24, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0,
                                "Liberation Sans"));
    auto bigFont = [&font](CDC& d) {
        d.SelectObject(&font);
        d.SetBkMode(TRANSPARENT);
    };
    // One row per method or overload. An empty rectangle in either probe switches that check off.
    struct {
        const char* name;
        std::function<void(CDC&)> draw;
        CRect marked;              // must hold a drawn pixel
        CRect untouched;           // must stay white (may be empty)
    } cases[] = {
        {"MoveTo/LineTo", [](CDC& d) { d.MoveTo(2, 5); d.LineTo(30, 5); }, {14, 5, 16, 6}, {14, 7, 16, 9}},
        {"LineTo(POINT)", [](CDC& d) { d.MoveTo(CPoint(2, 6)); d.LineTo(CPoint(30, 6)); }, {14, 6, 16, 7}, {}},
        {"Polyline", [](CDC& d) { d.Polyline(line, 2); }, {14, 10, 16, 11}, {14, 12, 16, 14}},
        {"PolylineTo", [](CDC& d) { d.MoveTo(2, 10); d.PolylineTo(line + 1, 1); }, {14, 10, 16, 11}, {}},
        {"PolyPolyline", [](CDC& d) { d.PolyPolyline(twoLines, twoLineCounts, 2); }, {14, 20, 16, 21},
         {14, 10, 16, 12}},
        {"PolyBezier", [](CDC& d) { d.PolyBezier(bezier, 4); }, {14, 12, 16, 13}, {}},
        {"PolyBezierTo", [](CDC& d) { d.MoveTo(2, 12); d.PolyBezierTo(bezier + 1, 3); }, {14, 12, 16, 13}, {}},
        {"Rectangle", [](CDC& d) { d.Rectangle(5, 5, 30, 30); }, {5, 15, 6, 16}, {10, 10, 25, 25}},
        {"Rectangle(LPCRECT)", [&](CDC& d) { blackBrush(d); d.Rectangle(square); }, {15, 15, 16, 16}, {30, 30, 32, 32}},
        {"RoundRect", [](CDC& d) { d.RoundRect(5, 5, 30, 30, 8, 8); }, {15, 5, 16, 6}, {5, 5, 6, 6}},
        {"RoundRect(LPCRECT)", [&](CDC& d) { d.RoundRect(square, CPoint(8, 8)); }, {5, 15, 6, 16}, {5, 5, 6, 6}},
        {"Ellipse", [&](CDC& d) { blackBrush(d); d.Ellipse(5, 5, 35, 35); }, {20, 20, 21, 21}, {5, 5, 7, 7}},
        {"Ellipse(LPCRECT)", [&](CDC& d) { blackBrush(d); d.Ellipse(circle); }, {20, 20, 21, 21}, {5, 5, 7, 7}},
        {"Arc", [](CDC& d) { d.Arc(5, 5, 35, 35, 35, 20, 5, 20); }, top, bottom},
        {"Arc(LPCRECT)", [&](CDC& d) { d.Arc(circle, right, left); }, top, bottom},
        {"ArcTo", [](CDC& d) { d.MoveTo(35, 20); d.ArcTo(5, 5, 35, 35, 35, 20, 5, 20); }, top, bottom},
        {"ArcTo(LPCRECT)", [&](CDC& d) { d.MoveTo(35, 20); d.ArcTo(circle, right, left); }, top, bottom},
        {"Chord", [&](CDC& d) { blackBrush(d); d.Chord(5, 5, 35, 35, 35, 20, 5, 20); }, {18, 12, 22, 14}, bottom},
        {"Chord(LPCRECT)", [&](CDC& d) { blackBrush(d); d.Chord(circle, right, left); }, {18, 12, 22, 14}, bottom},
        {"Pie", [&](CDC& d) { blackBrush(d); d.Pie(5, 5, 35, 35, 35, 20, 5, 20); }, {18, 12, 22, 14}, bottom},
        {"Pie(LPCRECT)", [&](CDC& d) { blackBrush(d); d.Pie(circle, right, left); }, {18, 12, 22, 14}, bottom},
        {"Polygon", [&](CDC& d) { blackBrush(d); d.Polygon(triangle, 3); }, {10, 10, 11, 11}, {28, 28, 34, 34}},
        {"PolyPolygon", [&](CDC& d) { blackBrush(d); d.PolyPolygon(twoSquares, twoSquareCounts, 2); },
         {25, 25, 26, 26}, {15, 15, 18, 18}},
        {"FillRect", [](CDC& d) { CBrush b(kBlack); d.FillRect(CRect(5, 5, 15, 15), &b); }, {10, 10, 11, 11},
         {15, 15, 16, 16}},
        {"FrameRect", [](CDC& d) { CBrush b(kBlack); d.FrameRect(CRect(5, 5, 15, 15), &b); }, {5, 10, 6, 11},
         {7, 7, 13, 13}},
        {"InvertRect", [](CDC& d) { d.InvertRect(CRect(5, 5, 15, 15)); }, {10, 10, 11, 11}, {15, 15, 16, 16}},
        {"DrawFocusRect", [](CDC& d) { d.DrawFocusRect(CRect(5, 5, 15, 15)); }, {5, 5, 15, 6}, {7, 7, 13, 13}},
        {"FillSolidRect", [](CDC& d) { d.FillSolidRect(5, 5, 10, 10, kBlack); }, {10, 10, 11, 11}, {15, 15, 16, 16}},
        {"FillRgn",
         [](CDC& d) { CRgn r; r.CreateRectRgn(5, 5, 15, 15); CBrush b(kBlack); d.FillRgn(&r, &b); },
         {10, 10, 11, 11}, {15, 15, 16, 16}},
        {"FrameRgn",
         [](CDC& d) { CRgn r; r.CreateRectRgn(5, 5, 15, 15); CBrush b(kBlack); d.FrameRgn(&r, &b, 1, 1); },
         {5, 10, 6, 11}, {7, 7, 13, 13}},
        {"InvertRgn", [](CDC& d) { CRgn r; r.CreateRectRgn(5, 5, 15, 15); d.InvertRgn(&r); }, {10, 10, 11, 11},
         {15, 15, 16, 16}},
        {"PaintRgn",
         [&](CDC& d) { CRgn r; r.CreateRectRgn(5, 5, 15, 15); blackBrush(d); d.PaintRgn(&r); },
         {10, 10, 11, 11}, {15, 15, 16, 16}},
        {"PatBlt", [](CDC& d) { d.PatBlt(5, 5, 10, 10, BLACKNESS); }, {10, 10, 11, 11}, {15, 15, 16, 16}},
        {"BitBlt",
         [](CDC& d) {
             CDC source;
             CBitmap black;
             source.CreateCompatibleDC(&d);
             black.CreateBitmap(10, 10, 1, 32, nullptr);
             CBitmap* old = source.SelectObject(&black);
             // The source bitmap starts with undefined contents, so it has to be blackened before
             // the copy.
             source.PatBlt(0, 0, 10, 10, BLACKNESS);
             d.BitBlt(5, 5, 10, 10, &source, 0, 0, SRCCOPY);
             // `black` is destroyed before `source`, since locals go in reverse order. Selecting
             // the old bitmap makes sure that it is no longer in a DC by then.
             source.SelectObject(old);
         },
         {10, 10, 11, 11}, {15, 15, 16, 16}},
        {"StretchBlt",
         [](CDC& d) {
             CDC source;
             CBitmap black;
             source.CreateCompatibleDC(&d);
             black.CreateBitmap(2, 2, 1, 32, nullptr);
             CBitmap* old = source.SelectObject(&black);
             source.PatBlt(0, 0, 2, 2, BLACKNESS);
             // The 2x2 source grows fivefold and covers 5 to 14. The probe at (14, 14) would stay
             // white if the pixels were copied unscaled.
             d.StretchBlt(5, 5, 10, 10, &source, 0, 0, 2, 2, SRCCOPY);
             source.SelectObject(old);
         },
         {14, 14, 15, 15}, {15, 15, 16, 16}},
        {"SetDIBitsToDevice", [&](CDC& d) { d.SetDIBitsToDevice(5, 5, 2, 2, 0, 0, 0, 2, dib.pixels, dibInfo,
                                                                DIB_RGB_COLORS); },
         {6, 6, 7, 7}, {7, 7, 8, 8}},
        {"StretchDIBits", [&](CDC& d) { d.StretchDIBits(5, 5, 10, 10, 0, 0, 2, 2, dib.pixels, dibInfo,
                                                        DIB_RGB_COLORS, SRCCOPY); },
         {14, 14, 15, 15}, {15, 15, 16, 16}},
        {"SetPixel", [](CDC& d) { d.SetPixel(3, 4, kBlack); }, {3, 4, 4, 5}, {4, 4, 5, 5}},
        {"SetPixel(POINT)", [](CDC& d) { d.SetPixel(CPoint(3, 4), kBlack); }, {3, 4, 4, 5}, {}},
        {"SetPixelV", [](CDC& d) { d.SetPixelV(3, 4, kBlack); }, {3, 4, 4, 5}, {}},
        {"SetPixelV(POINT)", [](CDC& d) { d.SetPixelV(CPoint(3, 4), kBlack); }, {3, 4, 4, 5}, {}},
        {"TextOut", [&](CDC& d) { bigFont(d); d.TextOut(2, 2, "Hg", 2); }, {2, 2, 30, 30}, {0, 32, 40, 40}},
        {"TextOut(CString)", [&](CDC& d) { bigFont(d); d.TextOut(2, 2, CString("Hg")); }, {2, 2, 30, 30}, {}},
        {"ExtTextOut", [&](CDC& d) { bigFont(d); d.ExtTextOut(2, 2, 0, nullptr, "Hg", 2, nullptr); },
         {2, 2, 30, 30}, {}},
        {"ExtTextOut(CString)",
         [&](CDC& d) { bigFont(d); d.ExtTextOut(2, 2, 0, nullptr, CString("Hg"), nullptr); }, {2, 2, 30, 30}, {}},
        {"DrawText", [&](CDC& d) { bigFont(d); CRect r(2, 2, 38, 38); d.DrawText("Hg", 2, &r, DT_LEFT); },
         {2, 2, 30, 30}, {}},
        {"DrawText(CString)",
         [&](CDC& d) { bigFont(d); CRect r(2, 2, 38, 38); d.DrawText(CString("Hg"), &r, DT_LEFT); },
         {2, 2, 30, 30}, {}},
        {"TabbedTextOut", [&](CDC& d) { bigFont(d); d.TabbedTextOut(2, 2, "Hg", 2, 0, nullptr, 0); },
         {2, 2, 30, 30}, {}},
        {"TabbedTextOut(CString)",
         [&](CDC& d) { bigFont(d); d.TabbedTextOut(2, 2, CString("Hg"), 0, nullptr, 0); }, {2, 2, 30, 30}, {}},
        {"FillPath",
         [&](CDC& d) { d.BeginPath(); d.Rectangle(5, 5, 30, 30); d.EndPath(); blackBrush(d); d.FillPath(); },
         {15, 15, 16, 16}, {31, 31, 35, 35}},
        {"StrokePath",
         [](CDC& d) { d.BeginPath(); d.MoveTo(2, 5); d.LineTo(30, 5); d.EndPath(); d.StrokePath(); },
         {14, 5, 16, 6}, {}},
        {"StrokeAndFillPath",
         [&](CDC& d) {
             // Between BeginPath and EndPath the rectangle is recorded, not painted. The brush
             // matters when the path is filled, so it can be selected afterwards.
             d.BeginPath();
             d.Rectangle(5, 5, 30, 30);
             d.CloseFigure();
             d.EndPath();
             blackBrush(d);
             d.StrokeAndFillPath();
         },
         {15, 15, 16, 16}, {31, 31, 35, 35}},
        {"AbortPath draws nothing",
         [](CDC& d) { d.BeginPath(); d.MoveTo(2, 5); d.LineTo(30, 5); d.AbortPath(); d.StrokePath(); },
         {}, {0, 0, 40, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs between a save and a restore and on a freshly whitened bitmap, so no pen,
        // brush, font, position or pixel carries over to the next. The restore comes before the
        // probes, so they read with the fixture's own state, and it takes `font` out of the DC.
        m_dc.SaveDC();
        m_dc.PatBlt(0, 0, kSize, kSize, WHITENESS);
        c.draw(m_dc);
        m_dc.RestoreDC(-1);
        if (!c.marked.IsRectEmpty()) {
            EXPECT_GT(NonWhitePixels(c.marked), 0);
        }
        if (!c.untouched.IsRectEmpty()) {
            EXPECT_EQ(0, NonWhitePixels(c.untouched));
        }
    }
}

TEST_F(DCDrawing, PathQueriesReachTheDC)
{
    ASSERT_TRUE(m_dc.BeginPath());
    m_dc.MoveTo(1, 1);
    m_dc.LineTo(10, 1);
    m_dc.LineTo(10, 10);
    ASSERT_TRUE(m_dc.EndPath());
    // The path has no curves, so flattening must succeed and leave its three points alone.
    EXPECT_TRUE(m_dc.FlattenPath());
    // A size of 0 asks for the number of points without storing them, which tells the caller how
    // large the arrays must be.
    EXPECT_EQ(3, m_dc.GetPath(nullptr, nullptr, 0));
    POINT points[3];
    BYTE types[3];
    EXPECT_EQ(3, m_dc.GetPath(points, types, 3));
    EXPECT_EQ(PT_MOVETO, types[0]);
    EXPECT_EQ(10, points[2].y);

    // Widening replaces the path by the outline of its stroke, using the selected pen, so the
    // 5-pixel pen has to be in the DC first. The outline needs more than the three original
    // points.
    CPen wide(PS_SOLID, 5, kBlack);
    CPen* old = m_dc.SelectObject(&wide);
    EXPECT_TRUE(m_dc.WidenPath());
    m_dc.SelectObject(old);
    EXPECT_GT(m_dc.GetPath(nullptr, nullptr, 0), 3);
    EXPECT_TRUE(m_dc.SelectClipPath(RGN_COPY));
    // The clip is now the stroked line itself. (5, 1) lies on the horizontal part, while (5, 5)
    // lies in the corner between the two parts, clear of both strokes.
    EXPECT_TRUE(m_dc.PtVisible(5, 1));
    EXPECT_FALSE(m_dc.PtVisible(5, 5));

    // Selecting the clip path used up the old path, so a new one is needed for the region.
    m_dc.BeginPath();
    m_dc.Rectangle(2, 2, 12, 12);
    m_dc.EndPath();
    CRgn region;
    ASSERT_TRUE(region.CreateFromPath(&m_dc));
    EXPECT_TRUE(region.PtInRegion(5, 5));
}

TEST_F(DCDrawing, TextQueriesReachTheSelectedFont)
{
    CFont font;
    // 120 tenths of a point make a 12-point font; passing the DC makes the conversion to pixels
    // use its resolution.
    ASSERT_TRUE(font.CreatePointFont(120, "Liberation Sans", &m_dc));
    m_dc.SelectObject(&font);

    CString face;
    EXPECT_GT(m_dc.GetTextFace(face), 0);
    EXPECT_STREQ("Liberation Sans", face);
    char buffer[LF_FACESIZE];
    EXPECT_GT(m_dc.GetTextFace(LF_FACESIZE, buffer), 0);
    EXPECT_STREQ("Liberation Sans", buffer);

    TEXTMETRIC metrics = {};
    ASSERT_TRUE(m_dc.GetTextMetrics(&metrics));
    // A 12-point font is 16 pixels high at 96 dpi; GDI rounds the leading on its own, so the
    // cell of Liberation Sans is 17 with a leading of 2.
    EXPECT_EQ(17, metrics.tmHeight);
    EXPECT_EQ(2, metrics.tmInternalLeading);
    TEXTMETRIC output = {};
    ASSERT_TRUE(m_dc.GetOutputTextMetrics(&output));
    // Output and attribute handle are the same DC here, so both kinds of query must agree.
    EXPECT_EQ(metrics.tmAscent, output.tmAscent);

    CSize extent = m_dc.GetTextExtent("Hello", 5);
    EXPECT_GT(extent.cx, 0);
    EXPECT_EQ(metrics.tmHeight, extent.cy);
    EXPECT_EQ(extent, m_dc.GetTextExtent(CString("Hello")));
    EXPECT_EQ(extent, m_dc.GetOutputTextExtent(CString("Hello")));
    // Without a tab in the string, the tabbed measurement must equal the plain one.
    EXPECT_EQ(extent, m_dc.GetTabbedTextExtent(CString("Hello"), 0, nullptr));
    // The tab moves "b" to the next tab stop, so the string is wider than the two letters side by
    // side.
    EXPECT_GT(m_dc.GetTabbedTextExtent("a\tb", 3, 0, nullptr).cx, m_dc.GetTextExtent("ab", 2).cx);

    INT widths[2] = {};
    ASSERT_TRUE(m_dc.GetCharWidth('H', 'I', widths));
    EXPECT_GT(widths[0], widths[1]);
    ABC abc[1] = {};
    ASSERT_TRUE(m_dc.GetCharABCWidths('H', 'H', abc));
    // The advance width is the sum of the space before the glyph, its black part and the space
    // after. The middle one is unsigned, so it is cast to int to keep a negative outer value from
    // wrapping.
    EXPECT_EQ(widths[0], abc[0].abcA + static_cast<int>(abc[0].abcB) + abc[0].abcC);

    // With no buffer the call returns the bytes needed. This can exceed the structure because the
    // font's name strings follow it.
    UINT otmSize = m_dc.GetOutlineTextMetrics(0, nullptr);
    EXPECT_GE(otmSize, sizeof(OUTLINETEXTMETRIC));
    GLYPHMETRICS glyph = {};
    // Each FIXED holds the fraction first and the whole part second, so {0, 1} is 1.0 and this is
    // the identity matrix.
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    EXPECT_NE(GDI_ERROR, m_dc.GetGlyphOutline('H', GGO_METRICS, &glyph, 0, nullptr, &identity));
    EXPECT_GT(glyph.gmBlackBoxY, 0u);
    // The table tag is packed with its first letter in the lowest byte. With no buffer GetFontData
    // returns the table's size, and a TrueType "head" table is 54 bytes long.
    const DWORD head = 'h' | ('e' << 8) | ('a' << 16) | ('d' << 24);
    EXPECT_EQ(54u, m_dc.GetFontData(head, 0, nullptr, 0));
}

}  // namespace dc_tests
