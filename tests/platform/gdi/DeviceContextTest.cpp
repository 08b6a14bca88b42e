/*
 * Exercises the GDI calls on raw handles, and uses GdiCheckDC to look behind a handle at the
 * state, target image and painter it stands for. Drawing goes through a painter that stays open on
 * the target image between calls, so code that reads or shares the image directly first ends it
 * with GdiReleaseImage. Objects follow the GDI rule that a selected one is held by its DC, which
 * shapes the order of selecting back, deleting objects and deleting the DC. The last tests cover
 * monochrome bitmaps and DIB sections, where the program's memory and the image have to be brought
 * into step as each side writes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

namespace device_context_tests {

// Expected values come from tests/data/gdi/dc-state.c and monochrome.c run under a real GDI.
namespace {

// A memory DC with a colour bitmap selected, filled white.
class ColorDC {
public:
    // A new memory DC holds a monochrome bitmap, and a bitmap compatible with it would be
    // monochrome too. So a second DC with a 1x1 32-bit bitmap serves as the model and is thrown
    // away afterwards.
    ColorDC(int width, int height)
    {
        dc = CreateCompatibleDC(nullptr);
        HDC screen = CreateCompatibleDC(nullptr);
        // A DC holding a colour bitmap makes colour bitmaps.
        HBITMAP first = CreateBitmap(1, 1, 1, 32, nullptr);
        SelectObject(screen, first);
        bitmap = CreateCompatibleBitmap(screen, width, height);
        // The helper DC goes first, which releases `first` and lets it be deleted at once.
        DeleteDC(screen);
        DeleteObject(first);
        old = SelectObject(dc, bitmap);
        GdiDC* d = GdiCheckDC(dc);
        // No painter is open on the new image yet, so it can be filled directly.
        d->target->fill(qRgb(255, 255, 255));
    }
    ~ColorDC()
    {
        // The bitmap must leave the DC before it is deleted, so the original one goes back in
        // first.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

// Reads the target image itself, past the mapping, clip and colour conversion of GetPixel. The
// painter is ended first so that its drawing is complete. The result is 0xRRGGBB without alpha,
// with red and blue the other way round from a COLORREF, and the point must lie inside the image.
QRgb PixelAt(HDC dc, int x, int y)
{
    GdiDC* d = GdiCheckDC(dc);
    GdiReleaseImage(d->target);
    return d->target->pixel(x, y) & 0xFFFFFF;
}

}  // namespace

TEST(DeviceContextTest, NewMemoryDCHasGdiDefaults)
{
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    EXPECT_EQ(GetPolyFillMode(dc), ALTERNATE);
    EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
    EXPECT_EQ(GetArcDirection(dc), AD_COUNTERCLOCKWISE);
    EXPECT_EQ(GetTextAlign(dc), 0u);
    EXPECT_EQ(GetTextCharacterExtra(dc), 0);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    FLOAT miter = 0;
    EXPECT_TRUE(GetMiterLimit(dc, &miter));
    EXPECT_EQ(miter, 10.0f);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PAL), GetStockObject(DEFAULT_PALETTE));

    // The stock 1x1 monochrome bitmap, black.
    BITMAP bm = {};
    // GetObject returns the number of bytes it filled in, so this also shows that the whole
    // structure was written.
    ASSERT_EQ(GetObject(GetCurrentObject(dc, OBJ_BITMAP), sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    // With a 1x1 bitmap, x = 1 is already outside, and reading there gives CLR_INVALID instead of
    // a colour.
    EXPECT_EQ(GetPixel(dc, 1, 0), CLR_INVALID);
    DeleteDC(dc);
}

TEST(DeviceContextTest, AttributeSettersRefuseValuesGdiRefuses)
{
    HDC dc = CreateCompatibleDC(nullptr);
    // A setter that refuses a value returns 0 and keeps the old one. Raster operations run from 1
    // to 16, so 0 and 17 are just past the ends, and the getter below still reports the default.
    EXPECT_EQ(SetROP2(dc, 0), 0);
    EXPECT_EQ(SetROP2(dc, 17), 0);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    EXPECT_EQ(SetROP2(dc, R2_XORPEN), R2_COPYPEN);
    // Background mode, fill mode and arc direction each accept 1 and 2, and stretch mode accepts 1
    // to 4. The successful call after each refusal returns the default, which shows that the
    // refused value did not stick.
    EXPECT_EQ(SetBkMode(dc, 3), 0);
    EXPECT_EQ(SetBkMode(dc, 0), 0);
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetPolyFillMode(dc, 3), 0);
    EXPECT_EQ(SetPolyFillMode(dc, WINDING), ALTERNATE);
    EXPECT_EQ(SetStretchBltMode(dc, 5), 0);
    EXPECT_EQ(SetStretchBltMode(dc, 0), 0);
    EXPECT_EQ(SetStretchBltMode(dc, HALFTONE), BLACKONWHITE);
    EXPECT_EQ(SetArcDirection(dc, 3), 0);
    EXPECT_EQ(SetArcDirection(dc, AD_CLOCKWISE), AD_COUNTERCLOCKWISE);
    FLOAT previous = 0;
    EXPECT_TRUE(SetMiterLimit(dc, 0.5f, &previous));   // GDI takes limits below 1
    EXPECT_EQ(previous, 10.0f);
    EXPECT_EQ(SetTextAlign(dc, TA_BASELINE | TA_CENTER), 0u);
    EXPECT_EQ(GetTextAlign(dc), UINT(TA_BASELINE | TA_CENTER));

    POINT p = {-1, -1};
    // The previous position is optional. When it is asked for, the next call returns where this
    // one moved to, (3, 4).
    EXPECT_TRUE(MoveToEx(dc, 3, 4, nullptr));
    EXPECT_TRUE(MoveToEx(dc, 5, 6, &p));
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 4);
    EXPECT_TRUE(GetCurrentPositionEx(dc, &p));
    EXPECT_EQ(p.x, 5);
    DeleteDC(dc);
}

TEST(DeviceContextTest, SaveAndRestoreLevels)
{
    HDC dc = CreateCompatibleDC(nullptr);
    // Each save returns its level and stores the colour at that moment: white at level 1, colour 1
    // at level 2 and colour 2 at level 3, with colour 3 current.
    EXPECT_EQ(SaveDC(dc), 1);
    SetBkColor(dc, 1);
    EXPECT_EQ(SaveDC(dc), 2);
    SetBkColor(dc, 2);
    EXPECT_EQ(SaveDC(dc), 3);
    SetBkColor(dc, 3);

    // Invalid levels fail and change nothing.
    EXPECT_FALSE(RestoreDC(dc, 0));
    // A positive level is absolute and a negative one counts back from the newest save. With three
    // saves, 4 and -4 are both one too far.
    EXPECT_FALSE(RestoreDC(dc, 4));
    EXPECT_FALSE(RestoreDC(dc, -4));
    EXPECT_EQ(GetBkColor(dc), COLORREF(3));

    // The sequence of the oracle: each step's colour and the next save's level.
    struct Step {
        int level;
        COLORREF bk;
        int nextSave;
    } steps[] = {{-1, 2, 3}, {2, 1, 2}, {-2, RGB(255, 255, 255), 1}};
    // From depth 3, -1 returns to level 3 with colour 2, so the next save is 3 again. Level 2 then
    // gives colour 1 and drops level 3 along with it, so the next save is 2. From there, -2
    // reaches level 1, which is white, and the next save is 1. The save at the end of each step
    // sets up the depth for the following one.
    for (const Step& s : steps) {
        EXPECT_TRUE(RestoreDC(dc, s.level)) << s.level;
        EXPECT_EQ(GetBkColor(dc), s.bk) << s.level;
        EXPECT_EQ(SaveDC(dc), s.nextSave) << s.level;
    }
    // This restores the last remaining level, so the call after it has nothing to go back to and
    // fails.
    EXPECT_TRUE(RestoreDC(dc, 1));
    EXPECT_FALSE(RestoreDC(dc, -1));
    DeleteDC(dc);
}

TEST(DeviceContextTest, RestoreBringsBackObjectsMappingAndAttributes)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP a = CreateCompatibleBitmap(dc, 4, 4);
    HBITMAP b = CreateCompatibleBitmap(dc, 5, 5);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HGDIOBJ oldBitmap = SelectObject(dc, a);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // Bitmap `a` and the coloured pen are current at this point, so the saved state holds both
    // even after others replace them in the DC.
    int level = SaveDC(dc);
    SelectObject(dc, b);
    SelectObject(dc, GetStockObject(WHITE_PEN));
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 5, 5, nullptr);
    MoveToEx(dc, 7, 8, nullptr);
    SetROP2(dc, R2_XORPEN);
    SetBrushOrgEx(dc, 3, 3, nullptr);
    // The flag is set straight in the DC's state, to show that a restore resets the clip along
    // with the rest.
    GdiCheckDC(dc)->state.hasClip = true;

    // A pen deleted while a saved state holds it stays until the state is gone.
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_EQ(GetObjectType(pen), DWORD(OBJ_PEN));

    ASSERT_TRUE(RestoreDC(dc, level));
    GdiDC* d = GdiCheckDC(dc);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), a);
    // The restore has to move the drawing target as well as the bitmap handle, or drawing would
    // still go into `b`.
    EXPECT_EQ(d->target, &a->image);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    POINT p;
    GetWindowOrgEx(dc, &p);
    EXPECT_EQ(p.x, 0);
    GetCurrentPositionEx(dc, &p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    GetBrushOrgEx(dc, &p);
    EXPECT_EQ(p.x, 0);
    EXPECT_FALSE(d->state.hasClip);

    // b is free again; a is still held.
    HDC other = CreateCompatibleDC(nullptr);
    // A bitmap can be in one DC at a time. `a` is selected in `dc` again and is refused, while `b`
    // was released by the restore and is accepted.
    EXPECT_EQ(SelectObject(other, a), nullptr);
    EXPECT_NE(SelectObject(other, b), nullptr);
    DeleteDC(other);

    // Deselecting the deleted pen frees it.
    SelectObject(dc, oldPen);
    // The earlier DeleteObject was put off because the pen was in use. Selecting another pen ends
    // that use, and the handle stops being valid.
    EXPECT_EQ(GetObjectType(pen), 0u);
    SelectObject(dc, oldBitmap);
    DeleteObject(a);
    DeleteObject(b);
    DeleteDC(dc);
}

TEST(DeviceContextTest, BitmapIsSelectedIntoOneDCAtATime)
{
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    HBITMAP a = CreateCompatibleBitmap(first, 4, 4);
    HBITMAP b = CreateCompatibleBitmap(first, 4, 4);
    // The stock bitmap is kept to be put back at the end; it is exempt from the one-DC rule, as
    // the next check shows.
    HGDIOBJ stock = SelectObject(first, a);
    EXPECT_EQ(stock, GetCurrentObject(second, OBJ_BITMAP)) << "every DC starts with the same stock bitmap";
    EXPECT_EQ(SelectObject(second, a), nullptr);
    // Selecting a bitmap into the DC that already holds it is allowed and returns the same bitmap.
    EXPECT_EQ(SelectObject(first, a), a);
    // Replacing `a` in the first DC is what makes it available to the second.
    EXPECT_EQ(SelectObject(first, b), a);
    EXPECT_EQ(SelectObject(second, a), stock);
    // Deleting a DC releases its bitmap without destroying it, so `a` is still a bitmap and can go
    // into the first DC again.
    DeleteDC(second);   // lets go of a
    EXPECT_EQ(GetObjectType(a), DWORD(OBJ_BITMAP));
    EXPECT_EQ(SelectObject(first, a), b);
    SelectObject(first, stock);
    DeleteObject(a);
    DeleteObject(b);
    DeleteDC(first);
}

TEST(DeviceContextTest, ObjectsDeletedWhileSelectedGoWhenReleased)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    SelectObject(dc, pen);
    EXPECT_TRUE(DeleteObject(pen));
    // DeleteObject reports success, yet the handle stays valid for as long as the DC holds the
    // pen.
    EXPECT_EQ(GetObjectType(pen), DWORD(OBJ_PEN));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetObjectType(pen), 0u);

    HBITMAP bitmap = CreateCompatibleBitmap(dc, 3, 3);
    pen = CreatePen(PS_SOLID, 1, 0);
    SelectObject(dc, pen);
    SelectObject(dc, bitmap);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(GetObjectType(bitmap), DWORD(OBJ_BITMAP));
    // Here no other object is selected in place of the deleted ones. Deleting the DC releases
    // both, and that completes their pending deletion.
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_EQ(GetObjectType(bitmap), 0u);
}

TEST(DeviceContextTest, StaleAndForeignHandlesAreRefused)
{
    // The DC and the pen are created just to be deleted, so that their handles are stale in the
    // loops below.
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    DeleteDC(dc);
    DeleteObject(pen);
    // Ordinary memory that was not made by the layer. The calls have to recognise that it is no
    // handle, and not just catch null.
    int notAHandle[16] = {};
    HDC foreign = reinterpret_cast<HDC>(notAHandle);
    // Deleted, foreign and null handles must give the same failure values: CLR_INVALID from the
    // colour and pixel calls, and 0, false or null from the others.
    for (HDC bad : {dc, foreign, static_cast<HDC>(nullptr)}) {
        EXPECT_EQ(GdiCheckDC(bad), nullptr);
        EXPECT_FALSE(DeleteDC(bad));
        EXPECT_EQ(GetBkColor(bad), CLR_INVALID);
        EXPECT_EQ(SetTextColor(bad, 0), CLR_INVALID);
        EXPECT_EQ(SaveDC(bad), 0);
        EXPECT_FALSE(RestoreDC(bad, -1));
        EXPECT_EQ(GetDeviceCaps(bad, LOGPIXELSX), 0);
        EXPECT_EQ(SelectObject(bad, GetStockObject(BLACK_PEN)), nullptr);
        EXPECT_EQ(GetPixel(bad, 0, 0), CLR_INVALID);
        EXPECT_EQ(SetPixel(bad, 0, 0, 0), CLR_INVALID);
        // Null is a valid argument for CreateCompatibleDC, where it stands for the screen, so the
        // null round uses the foreign handle instead.
        EXPECT_EQ(CreateCompatibleDC(bad == nullptr ? foreign : bad), nullptr);
        EXPECT_EQ(CreateCompatibleBitmap(bad, 4, 4), nullptr);
    }
    HGDIOBJ foreignObject = reinterpret_cast<HGDIOBJ>(notAHandle);
    HDC live = CreateCompatibleDC(nullptr);
    for (HGDIOBJ bad : {static_cast<HGDIOBJ>(pen), foreignObject}) {
        EXPECT_EQ(GetObjectType(bad), 0u);
        EXPECT_FALSE(DeleteObject(bad));
        EXPECT_EQ(SelectObject(live, bad), nullptr);
        BYTE buffer[128];
        EXPECT_EQ(GetObject(bad, sizeof buffer, buffer), 0);
    }
    // The failed selections must not have disturbed the pen that was already there.
    EXPECT_EQ(GetCurrentObject(live, OBJ_PEN), GetStockObject(BLACK_PEN));
    DeleteDC(live);
}

TEST(DeviceContextTest, PixelsMapAndClip)
{
    ColorDC c(4, 4);
    EXPECT_EQ(SetPixel(c.dc, 1, 1, 0x123456), COLORREF(0x123456));
    EXPECT_EQ(GetPixel(c.dc, 1, 1), COLORREF(0x123456));
    // A COLORREF has red in its lowest byte, so 0x123456 is red 0x56, green 0x34 and blue 0x12. A
    // QRgb has red on top, which gives 0x563412.
    EXPECT_EQ(PixelAt(c.dc, 1, 1), QRgb(0x563412));
    // Outside the bitmap nothing is set, but GDI still reports the colour.
    EXPECT_EQ(SetPixel(c.dc, 4, 1, 0x123456), COLORREF(0x123456));
    EXPECT_EQ(GetPixel(c.dc, 4, 1), CLR_INVALID);
    EXPECT_EQ(GetPixel(c.dc, -1, 0), CLR_INVALID);
    // Palette indices and flags.
    EXPECT_EQ(SetPixel(c.dc, 2, 2, PALETTEINDEX(13)), COLORREF(0x0000FF));
    // Entry 13 of the default palette is pure red, and the pixel holds the resolved colour, not
    // the index.
    EXPECT_EQ(GetPixel(c.dc, 2, 2), COLORREF(0x0000FF));
    EXPECT_EQ(SetPixel(c.dc, 3, 3, PALETTERGB(1, 2, 3)), RGB(1, 2, 3));
    // The top byte holds flags and not colour, so 0x20 is dropped and 0x112233 remains.
    EXPECT_EQ(SetPixel(c.dc, 3, 2, 0x20112233), COLORREF(0x112233));
    EXPECT_TRUE(SetPixelV(c.dc, 0, 0, RGB(9, 9, 9)));
    // Logical coordinates: (3, 3) at half scale is device (2, 2), halves rounding up.
    SetMapMode(c.dc, MM_ANISOTROPIC);
    SetWindowExtEx(c.dc, 2, 2, nullptr);
    SetViewportExtEx(c.dc, 1, 1, nullptr);
    EXPECT_EQ(GetPixel(c.dc, 3, 3), COLORREF(0x0000FF));
    SetMapMode(c.dc, MM_TEXT);
    // The DC's clip.
    GdiDC* d = GdiCheckDC(c.dc);
    // The clip is put straight into the DC's state. It covers 0 and 1 in both directions, so the
    // red pixel at (2, 2) cannot be read while it is in force.
    d->state.hasClip = true;
    d->state.clip = QRegion(0, 0, 2, 2);
    EXPECT_EQ(GetPixel(c.dc, 2, 2), CLR_INVALID);
    SetPixel(c.dc, 1, 0, RGB(7, 7, 7));
    SetPixel(c.dc, 3, 0, RGB(7, 7, 7));
    // The clip must be off before the checks, since GetPixel would otherwise report CLR_INVALID
    // for (3, 0) and not show whether the pixel was left white.
    d->state.hasClip = false;
    EXPECT_EQ(GetPixel(c.dc, 1, 0), RGB(7, 7, 7));
    EXPECT_EQ(GetPixel(c.dc, 3, 0), RGB(255, 255, 255));
}

TEST(DeviceContextTest, DeviceCapsOfScreenAndPrinter)
{
    HDC dc = CreateCompatibleDC(nullptr);
    // Millimetres follow from pixels and resolution: 1024 * 25.4 / 96 is 270.9, rounded to 271,
    // and 768 gives 203. ASPECTXY is the diagonal of 36 by 36, 50.9, rounded to 51. The last two
    // rows are unknown indices, which answer 0.
    struct {
        int index;
        int value;
    } screen[] = {
        {DRIVERVERSION, 0x4000}, {TECHNOLOGY, DT_RASDISPLAY}, {HORZSIZE, 271}, {VERTSIZE, 203},
        {HORZRES, 1024}, {VERTRES, 768}, {BITSPIXEL, 32}, {PLANES, 1}, {NUMBRUSHES, -1}, {NUMPENS, -1},
        {NUMFONTS, 0}, {NUMCOLORS, -1}, {ASPECTX, 36}, {ASPECTY, 36}, {ASPECTXY, 51}, {LOGPIXELSX, 96},
        {LOGPIXELSY, 96}, {SIZEPALETTE, 0}, {COLORRES, 24}, {PHYSICALWIDTH, 0}, {PHYSICALOFFSETX, 0},
        {0x7FFF, 0}, {-1, 0},
    };
    // Without a running application there is no screen to ask: the layer's stand-in is 1024x768.
    for (const auto& cap : screen)
        EXPECT_EQ(GetDeviceCaps(dc, cap.index), cap.value) << "index " << cap.index;
    // Raster capabilities are a set of bits, so the required and the excluded ones are tested one
    // by one and other bits may be present.
    int caps = GetDeviceCaps(dc, RASTERCAPS);
    for (int bit : {RC_BITBLT, RC_BITMAP64, RC_DI_BITMAP, RC_DIBTODEV, RC_STRETCHBLT, RC_STRETCHDIB})
        EXPECT_TRUE(caps & bit) << bit;
    EXPECT_FALSE(caps & RC_PALETTE);
    EXPECT_FALSE(caps & RC_FLOODFILL);
    DeleteDC(dc);

    QImage page(850, 1100, QImage::Format_RGB32);
    // The image stands for the printable area, and the offsets are the margins around it. The
    // physical size counts them on both sides: 850 + 2 * 25 = 900 and 1100 + 2 * 30 = 1160. At 100
    // dpi the 850 pixels are 215.9 mm, reported as 216.
    GdiDeviceInfo printer;
    printer.technology = DT_RASPRINTER;
    printer.logPixelsX = 100;
    printer.logPixelsY = 100;
    printer.physicalOffsetX = 25;
    printer.physicalOffsetY = 30;
    HDC print = GdiCreateSurfaceDC(&page, printer, nullptr, nullptr);
    ASSERT_NE(print, nullptr);
    struct {
        int index;
        int value;
    } paper[] = {
        {TECHNOLOGY, DT_RASPRINTER}, {HORZRES, 850}, {VERTRES, 1100}, {HORZSIZE, 216}, {VERTSIZE, 279},
        {LOGPIXELSX, 100}, {PHYSICALWIDTH, 900}, {PHYSICALHEIGHT, 1160}, {PHYSICALOFFSETX, 25},
        {PHYSICALOFFSETY, 30}, {ASPECTX, 100}, {ASPECTXY, 141},
    };
    for (const auto& cap : paper)
        EXPECT_EQ(GetDeviceCaps(print, cap.index), cap.value) << "index " << cap.index;
    // A memory DC made for the printer has the printer's resolution, and so its fixed modes.
    HDC compatible = CreateCompatibleDC(print);
    EXPECT_EQ(GetDeviceCaps(compatible, LOGPIXELSX), 100);
    EXPECT_EQ(GetDeviceCaps(compatible, TECHNOLOGY), DT_RASPRINTER);
    SetMapMode(compatible, MM_LOMETRIC);
    // 254 units of 0.1 mm are exactly one inch, so 100 pixels at this resolution. The y axis
    // points up in this mode, so -254 becomes +100.
    POINT p = {254, -254};
    LPtoDP(compatible, &p, 1);
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 100);
    DeleteDC(compatible);
    DeleteDC(print);

    // A raster output DC answers as a printer's page at its resolution, without margins, and its
    // size is the bitmap's it holds.
    HDC output = GdiCreateRasterOutputDC(150, 150);
    ASSERT_NE(output, nullptr);
    // The size is not square, so a mix-up of width and height would show in HORZRES and VERTRES.
    HBITMAP picture = CreateBitmap(300, 200, 1, 24, nullptr);
    HGDIOBJ oldPicture = SelectObject(output, picture);
    for (const auto& cap : {std::pair<int, int>{TECHNOLOGY, DT_RASPRINTER}, {LOGPIXELSX, 150}, {LOGPIXELSY, 150},
                            {HORZRES, 300}, {VERTRES, 200}, {PHYSICALOFFSETX, 0}, {PHYSICALOFFSETY, 0}})
        EXPECT_EQ(GetDeviceCaps(output, cap.first), cap.second) << "index " << cap.first;
    SelectObject(output, oldPicture);
    DeleteObject(picture);
    DeleteDC(output);
    // A resolution of zero is refused with a null handle.
    EXPECT_EQ(GdiCreateRasterOutputDC(0, 150), nullptr);
}

TEST(DeviceContextTest, PainterStaysOpenAndFollowsClipAndTarget)
{
    ColorDC c(8, 8);
    GdiDC* d = GdiCheckDC(c.dc);
    QPainter* painter = GdiPainter(*d);
    ASSERT_NE(painter, nullptr);
    // The serial goes up when the painter is opened anew, so an unchanged value proves that the
    // same painter is still open.
    unsigned serial = d->painterSerial;
    EXPECT_FALSE(painter->testRenderHint(QPainter::Antialiasing));
    EXPECT_EQ(GdiPainter(*d), painter);
    EXPECT_EQ(d->painterSerial, serial);

    // A clip set between calls reaches the open painter.
    d->state.hasClip = true;
    d->state.clip = QRegion(2, 2, 3, 3);
    // The state was changed behind the painter's back. Asking for the painter again applies the
    // new clip without reopening it, so it must be fetched after each such change and not kept.
    painter = GdiPainter(*d);
    EXPECT_EQ(d->painterSerial, serial);
    painter->fillRect(0, 0, 8, 8, Qt::black);
    // The clip covers 2 to 4 in both directions, so (2, 2) is black while (1, 1) and (5, 5) stay
    // white. Reading through PixelAt also ends the painter, and the next GdiPainter call has to
    // open it again.
    EXPECT_EQ(PixelAt(c.dc, 1, 1), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(c.dc, 2, 2), 0u);
    EXPECT_EQ(PixelAt(c.dc, 5, 5), 0xFFFFFFu);
    d->state.hasClip = false;
    GdiPainter(*d)->fillRect(7, 7, 1, 1, Qt::black);
    EXPECT_EQ(GetPixel(c.dc, 7, 7), RGB(0, 0, 0));

    // A second DC on the same image takes the image over; the first reopens when it draws.
    QImage* image = d->target;
    HDC surface = GdiCreateSurfaceDC(image, GdiDeviceInfo(), nullptr, nullptr);
    GdiDC* s = GdiCheckDC(surface);
    // A QImage can have one active painter at a time, so opening one for the surface DC has to end
    // the first DC's painter, and the other way round below. The painter objects remain; they are
    // just no longer active.
    ASSERT_NE(GdiPainter(*s), nullptr);
    EXPECT_FALSE(d->painter->isActive());
    ASSERT_NE(GdiPainter(*d), nullptr);
    EXPECT_FALSE(s->painter->isActive());
    EXPECT_GT(d->painterSerial, serial);
    DeleteDC(surface);

    // Selecting another bitmap ends the painter; the next one draws on the new target.
    HBITMAP other = CreateCompatibleBitmap(c.dc, 3, 3);
    HGDIOBJ previous = SelectObject(c.dc, other);
    // The old painter would go on drawing into the bitmap that was taken out, so the selection has
    // to end it.
    EXPECT_FALSE(d->painter->isActive());
    EXPECT_EQ(d->target, &other->image);
    GdiPainter(*d)->fillRect(0, 0, 3, 3, Qt::white);
    EXPECT_EQ(GetPixel(c.dc, 1, 1), RGB(255, 255, 255));
    SelectObject(c.dc, previous);
    DeleteObject(other);

    // A painter is opened on purpose here, so that the release after it has something to end.
    GdiPainter(*d);
    GdiReleaseImage(d->target);
    EXPECT_FALSE(d->painter->isActive());
}

TEST(DeviceContextTest, SurfaceDCClipsToSystemClipAndReportsChanges)
{
    QImage store(20, 10, QImage::Format_RGB32);
    store.fill(qRgb(255, 255, 255));
    // The callback writes into this vector by reference, so the vector has to outlive the DC.
    std::vector<QRect> changes;
    QRegion visible(0, 0, 10, 10);
    HDC dc = GdiCreateSurfaceDC(&store, GdiDeviceInfo(), [&changes](const QRect& r) { changes.push_back(r); },
                                &visible);
    ASSERT_NE(dc, nullptr);
    // A surface DC draws into the given image and has no bitmap selected, so the current bitmap is
    // not a valid object.
    EXPECT_EQ(GetObjectType(GetCurrentObject(dc, OBJ_BITMAP)), 0u);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
    EXPECT_EQ(SelectObject(dc, bitmap), nullptr) << "only memory DCs take bitmaps";
    DeleteObject(bitmap);
    GdiDC* d = GdiCheckDC(dc);
    QRegion clip;
    ASSERT_TRUE(GdiEffectiveClip(*d, &clip));
    EXPECT_EQ(clip, visible);
    d->state.hasClip = true;
    d->state.clip = QRegion(5, 0, 10, 10);
    // The effective clip is the overlap of both: the visible region covers x from 0 to 9 and the
    // DC's own clip x from 5 to 14, which leaves 5 to 9.
    ASSERT_TRUE(GdiEffectiveClip(*d, &clip));
    EXPECT_EQ(clip, QRegion(5, 0, 5, 10));
    GdiPainter(*d)->fillRect(store.rect(), Qt::black);
    // A reported change is cut down to the bounds of the target, not to the clip: although the
    // clip is 5 wide, the callback gets the full 20 by 10.
    GdiNotifyChanged(*d, QRect(-5, -5, 100, 100));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], store.rect());
    GdiNotifyChanged(*d, QRect(30, 0, 5, 5));
    EXPECT_EQ(changes.size(), 1u) << "nothing inside the target";
    EXPECT_EQ(GetPixel(dc, 4, 4), CLR_INVALID);
    EXPECT_EQ(GetPixel(dc, 6, 4), RGB(0, 0, 0));
    d->state.hasClip = false;
    // Without a clip of its own, the DC is still limited to the visible region, which ends before
    // x = 12.
    EXPECT_EQ(GetPixel(dc, 12, 4), CLR_INVALID);
    SetPixel(dc, 3, 3, RGB(1, 1, 1));
    // SetPixel reports its change by itself, as a rectangle of one pixel, with no call to
    // GdiNotifyChanged.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], QRect(3, 3, 1, 1));
    DeleteDC(dc);
    // Read after the DC is gone, so no painter is open on the image. The black fill covered the
    // whole image, but it must not have reached this pixel outside the visible region.
    EXPECT_EQ(store.pixel(12, 4) & 0xFFFFFF, 0xFFFFFFu);
}

// --- Monochrome bitmaps, against monochrome.txt ----------------------------------------------

namespace {

// The expectation tables below go by position in this list, so adding or moving a colour means
// changing each of their rows too. The values around 128 probe both sides of the threshold.
const COLORREF monoColors[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(128, 128, 128), RGB(127, 127, 127),
                               RGB(128, 127, 127), RGB(128, 128, 127), RGB(255, 0, 0), RGB(0, 255, 0),
                               RGB(0, 0, 255), RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255),
                               RGB(192, 192, 192), RGB(64, 64, 64), RGB(200, 100, 50), RGB(50, 100, 200),
                               RGB(254, 254, 254), RGB(1, 1, 1)};
const int monoCount = sizeof monoColors / sizeof monoColors[0];

// The new memory DC holds the monochrome stock bitmap, so the compatible bitmap made from it is
// monochrome as well. Teardown puts the stock bitmap back first, so that the test bitmap is free
// when it is deleted.
class MonochromeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, 16, 16);
        old = SelectObject(dc, bitmap);
    }
    void TearDown() override
    {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
};

}  // namespace

TEST_F(MonochromeTest, PixelsTakeTheNearerOfBlackAndWhite)
{
    // A colour turns white when its three channels add up to more than half of 765. (128, 128,
    // 127) gives 383 and is white; (128, 127, 127) gives 382 and is black.
    const bool white[monoCount] = {0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1, 0};
    for (int i = 0; i < monoCount; ++i) {
        COLORREF expected = white[i] ? RGB(255, 255, 255) : RGB(0, 0, 0);
        // SetPixel returns the colour that was stored, not the one asked for, so it has to agree
        // with GetPixel and GetNearestColor.
        EXPECT_EQ(SetPixel(dc, 0, 0, monoColors[i]), expected) << std::hex << monoColors[i];
        EXPECT_EQ(GetPixel(dc, 0, 0), expected) << std::hex << monoColors[i];
        EXPECT_EQ(GetNearestColor(dc, monoColors[i]), expected) << std::hex << monoColors[i];
    }
}

TEST_F(MonochromeTest, PenColoursCompareWithTheBackground)
{
    // Black and white stay themselves. Any other colour takes the background's side if it equals
    // the background, and the opposite side if not. On grey 128, which counts as white, the same
    // grey gives white and red gives black. On red, which counts as black, red gives black and
    // grey gives white.
    struct {
        COLORREF background;
        bool white[monoCount];
    } rows[] = {
        {RGB(255, 255, 255), {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {RGB(128, 128, 128), {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {RGB(0, 0, 0), {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {RGB(255, 0, 0), {0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {RGB(192, 192, 192), {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
    };
    GdiDC* d = GdiCheckDC(dc);
    for (const auto& row : rows) {
        SetBkColor(dc, row.background);
        for (int i = 0; i < monoCount; ++i)
            EXPECT_EQ(GdiTargetColor(*d, monoColors[i]), row.white[i] ? RGB(255, 255, 255) : RGB(0, 0, 0))
                << std::hex << "colour " << monoColors[i] << " background " << row.background;
    }
    // Colour bitmaps show every colour as it is.
    ColorDC c(2, 2);
    EXPECT_FALSE(GdiTargetIsMonochrome(*GdiCheckDC(c.dc)));
    EXPECT_EQ(GdiTargetColor(*GdiCheckDC(c.dc), RGB(200, 100, 50)), RGB(200, 100, 50));
    // No pattern is made for a colour bitmap, so the call returns false and can be given no image
    // to fill.
    EXPECT_FALSE(GdiMonochromeBrushPattern(*GdiCheckDC(c.dc), RGB(128, 128, 128), nullptr));
}

TEST_F(MonochromeTest, SolidBrushesAreDithered)
{
    // Mid grey shows how to read a pattern: 0x55 is 01010101 and 0xaa is 10101010, so alternating
    // rows make a checkerboard with half of its pixels white.
    struct {
        COLORREF color;
        unsigned long long pattern;   // 8 rows of 8 pixels from the brush origin, top left = top bit
    } brushes[] = {
        {RGB(0, 0, 0), 0x0000000000000000ull},    {RGB(255, 255, 255), 0xffffffffffffffffull},
        {RGB(128, 128, 128), 0x55aa55aa55aa55aaull}, {RGB(127, 127, 127), 0x55aa55aa55aa55aaull},
        {RGB(255, 0, 0), 0x00aa04aa00aa44aaull},  {RGB(0, 255, 0), 0x55ab55ee55ba55eeull},
        {RGB(0, 0, 255), 0x0002008800220088ull},  {RGB(255, 255, 0), 0x77ffddff77fffdffull},
        {RGB(0, 255, 255), 0x55bb55ff55fb55ffull}, {RGB(255, 0, 255), 0x11aa45aa11aa54aaull},
        {RGB(192, 192, 192), 0x55ff55ff55ff55ffull}, {RGB(64, 64, 64), 0x00aa00aa00aa00aaull},
        {RGB(200, 100, 50), 0x15aa55aa55aa55aaull}, {RGB(50, 100, 200), 0x11aa44aa11aa44aaull},
        {RGB(254, 254, 254), 0xffffffffffffffffull}, {RGB(1, 1, 1), 0x0000000000000000ull},
        {RGB(15, 15, 15), 0x0000008800000088ull}, {RGB(45, 45, 45), 0x0022008a002200aaull},
        {RGB(90, 90, 90), 0x01aa44aa11aa44aaull}, {RGB(120, 120, 120), 0x15aa55aa51aa55aaull},
        {RGB(165, 165, 165), 0x55bb55ee55bb55feull}, {RGB(210, 210, 210), 0x55ffddff75ffddffull},
        {RGB(240, 240, 240), 0x77ffffff77ffffffull},
    };
    GdiDC* d = GdiCheckDC(dc);
    for (const auto& b : brushes) {
        QImage tile;
        ASSERT_TRUE(GdiMonochromeBrushPattern(*d, b.color, &tile));
        ASSERT_EQ(tile.size(), QSize(8, 8));
        // Each pixel is shifted in from the right, row by row, so the first one read ends up as
        // the top bit, as in the table.
        unsigned long long bits = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                bits = (bits << 1) | ((tile.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0);
        EXPECT_EQ(bits, b.pattern) << std::hex << b.color;
    }
    // Tiled from the brush origin (3, 2), the oracle's fill of the 8x8 square at (0, 0).
    QImage tile;
    GdiMonochromeBrushPattern(*d, RGB(100, 150, 200), &tile);
    // The pixel at (x, y) shows the tile at (x - 3, y - 2), wrapped to 8. Adding 8 first keeps the
    // left side of % from going negative: x = 0 gives 5 and y = 0 gives 6.
    unsigned long long bits = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            bits = (bits << 1) | ((tile.pixel((x - 3 + 8) % 8, (y - 2 + 8) % 8) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0);
    EXPECT_EQ(bits, 0xaaddaa55aad5aa55ull);
}

// --- DIB sections: bits and image kept together ----------------------------------------------

namespace {

// Has the layout of a BITMAPINFO but with room for a full 256-entry colour table, so a pointer to
// it can be passed as one.
struct DibInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
};

// Creates a section and stores the address of its pixels in `data`. A negative height makes the
// rows run from the top down, a positive one from the bottom up. `colors` may hold at most 256
// entries; when it is empty, biClrUsed stays 0. The caller owns the bitmap.
HBITMAP MakeSection(HDC dc, int width, int height, int bits, void** data, const std::vector<RGBQUAD>& colors = {})
{
    DibInfo info = {};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = width;
    info.header.biHeight = height;
    info.header.biPlanes = 1;
    info.header.biBitCount = WORD(bits);
    info.header.biClrUsed = DWORD(colors.size());
    for (size_t i = 0; i < colors.size(); ++i)
        info.colors[i] = colors[i];
    return CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, data, nullptr, 0);
}

}  // namespace

TEST(DeviceContextTest, TopDownThirtyTwoBitSectionIsDrawnInPlace)
{
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP section = MakeSection(dc, 5, -3, 32, &bits);
    ASSERT_NE(section, nullptr);
    ASSERT_NE(bits, nullptr);
    // This layout matches the image's own, so the image works directly on the section's memory and
    // neither side needs copying.
    EXPECT_EQ(section->image.constBits(), bits);
    HGDIOBJ old = SelectObject(dc, section);
    DWORD* pixels = static_cast<DWORD*>(bits);
    EXPECT_EQ(pixels[0], 0u);
    SetPixel(dc, 1, 2, RGB(10, 20, 30));
    // Rows are 5 pixels long, so (1, 2) is at index 2 * 5 + 1 = 11. In memory the colour is
    // 0xRRGGBB: 10, 20, 30 is 0x0A141E.
    EXPECT_EQ(pixels[2 * 5 + 1] & 0xFFFFFF, 0x0A141Eu);
    GdiPainter(*GdiCheckDC(dc))->fillRect(0, 0, 1, 1, QColor(1, 2, 3));
    EXPECT_EQ(pixels[0] & 0xFFFFFF, 0x010203u);
    pixels[4] = 0x00445566;
    EXPECT_EQ(GetPixel(dc, 4, 0), RGB(0x44, 0x55, 0x66));

    // A copy of the image taken by someone does not take the drawing away from the bits.
    GdiReleaseImage(&section->image);
    // The copy shares its data with the section's image, so drawing would normally make Qt give
    // that image a buffer of its own. The pixel must still arrive in `bits`.
    QImage copy = section->image;
    GdiPainter(*GdiCheckDC(dc))->fillRect(2, 0, 1, 1, QColor(4, 5, 6));
    EXPECT_EQ(pixels[2] & 0xFFFFFF, 0x040506u);
    // Nor does an image that came apart from them: its pixels go back into the bits.
    GdiReleaseImage(&section->image);
    copy = section->image;
    // With the copy alive, setPixel moves the image to a separate buffer, so this change is not
    // yet in the section's memory. Opening the painter has to bring the pixel over and attach the
    // image to `bits` again.
    section->image.setPixel(3, 0, qRgb(7, 8, 9));
    copy = QImage();
    GdiPainter(*GdiCheckDC(dc));
    EXPECT_EQ(section->image.constBits(), bits);
    EXPECT_EQ(pixels[3] & 0xFFFFFF, 0x070809u);
    SelectObject(dc, old);
    DeleteObject(section);
    DeleteDC(dc);
}

TEST(DeviceContextTest, ConvertedSectionsFollowTheProgramAndGdi)
{
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP section = MakeSection(dc, 3, 2, 24, &bits);   // bottom-up, rows of 12 bytes
    ASSERT_NE(section, nullptr);
    BYTE* b = static_cast<BYTE*>(bits);
    // Written before selection: bottom row first in memory.
    b[0] = 0x30, b[1] = 0x20, b[2] = 0x10;
    HGDIOBJ old = SelectObject(dc, section);
    // The bytes of a pixel are blue, green, red. The first row in memory is the lowest one, so
    // b[0] to b[2] are the pixel at (0, 1).
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0x10, 0x20, 0x30));
    // Written after selection, before GDI drew on it.
    b[12 + 3] = 0x66, b[12 + 4] = 0x55, b[12 + 5] = 0x44;
    // Asking for the painter picks up what the program wrote. Offset 12 + 3 is the second pixel of
    // the second row in memory, which is (1, 0).
    GdiPainter(*GdiCheckDC(dc));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0x44, 0x55, 0x66));
    // Drawing reaches the bits as it is reported.
    SetPixel(dc, 2, 0, RGB(1, 2, 3));
    // Pixel (2, 0) starts at 12 + 2 * 3. Blue comes first and red last, so 3 is at offset 6 of the
    // row and 1 at offset 8.
    EXPECT_EQ(b[12 + 6], 3);
    EXPECT_EQ(b[12 + 8], 1);
    GdiPainter(*GdiCheckDC(dc))->fillRect(0, 1, 1, 1, QColor(7, 8, 9));
    // Drawing with the painter does not announce itself, so the changed rectangle has to be
    // reported for the bits to be updated.
    GdiNotifyChanged(*GdiCheckDC(dc), QRect(0, 1, 1, 1));
    EXPECT_EQ(b[0], 9);
    // After GdiFlush the program may write again and GDI sees it.
    GdiFlush();
    b[3] = 0xAA, b[4] = 0xBB, b[5] = 0xCC;
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0xCC, 0xBB, 0xAA));
    // Unreported drawing still reaches the bits at GdiFlush.
    GdiPainter(*GdiCheckDC(dc))->fillRect(0, 0, 1, 1, QColor(4, 5, 6));
    // GdiFlush is the fallback for drawing that was not reported; afterwards the blue byte of (0,
    // 0) is 6.
    GdiFlush();
    EXPECT_EQ(b[12], 6);
    SelectObject(dc, old);
    DeleteObject(section);
    DeleteDC(dc);
}

TEST(DeviceContextTest, SectionsWithColourTablesShowTheirColours)
{
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    std::vector<RGBQUAD> table = {{0, 0, 255, 0}, {255, 0, 0, 0}};   // red, blue
    HBITMAP section = MakeSection(dc, 8, 1, 1, &bits, table);
    ASSERT_NE(section, nullptr);
    HGDIOBJ old = SelectObject(dc, section);
    GdiDC* d = GdiCheckDC(dc);
    // The bits start at zero, so each pixel shows entry 0, red.
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(SetPixel(dc, 1, 0, RGB(0, 0, 200)), RGB(0, 0, 255));
    // The leftmost pixel is the top bit of the byte, so setting pixel 1 to entry 1 gives 0x40.
    EXPECT_EQ(static_cast<BYTE*>(bits)[0], 0x40);
    EXPECT_EQ(GdiTargetColor(*d, RGB(255, 0, 0)), RGB(255, 0, 0));
    SetBkColor(dc, RGB(250, 0, 0));
    EXPECT_EQ(GdiTargetColor(*d, RGB(250, 0, 0)), RGB(255, 0, 0));
    // With the background nearest to red, its own colour gives red. (10, 10, 10) is equally far
    // from both entries and differs from the background, so it gets the other entry, blue.
    EXPECT_EQ(GdiTargetColor(*d, RGB(10, 10, 10)), RGB(0, 0, 255));
    EXPECT_FALSE(GdiMonochromeBrushPattern(*d, RGB(128, 128, 128), nullptr)) << "sections are not dithered";
    SelectObject(dc, old);
    DeleteObject(section);

    HBITMAP sixteen = MakeSection(dc, 2, 1, 16, &bits);
    old = SelectObject(dc, sixteen);
    // Each channel keeps 5 bits. Green 129 becomes 16, which widens back to 132, and blue 7
    // becomes 0. Stored, this is 31 * 1024 + 16 * 32 = 0x7E00.
    EXPECT_EQ(SetPixel(dc, 0, 0, RGB(255, 129, 7)), RGB(255, 132, 0));
    EXPECT_EQ(static_cast<WORD*>(bits)[0], WORD(0x7E00));
    SelectObject(dc, old);
    DeleteObject(sixteen);
    DeleteDC(dc);
}

}  // namespace device_context_tests
