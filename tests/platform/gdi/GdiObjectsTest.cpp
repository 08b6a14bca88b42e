/*
 * Checks GDI object handling: pens, brushes, bitmaps, DIB sections, palettes and stock objects are
 * created, read back through GetObject and deleted again. Handles here are pointers to C++
 * objects, so some tests also look straight into fields such as pattern, userStyle or image, which
 * the GDI calls do not expose in that form. Tests share no variables, but the stock objects are
 * common to the process, so a test must leave them unchanged. Where a device context is involved,
 * objects are selected out or the context is deleted before the objects themselves go, because
 * deleting a selected object is deferred.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"

namespace gdi_objects_tests {

// Expected values come from tests/data/gdi/objects.c run under a real GDI.

TEST(GdiObjectsTest, RecordSizesAreThoseOfSixtyFourBitGdi)
{
    // These sizes matter because GetObject takes and returns byte counts. They assume 4-byte LONG
    // and 8-byte pointers: BITMAP has 20 bytes of numbers, 4 of padding and an 8-byte pointer,
    // which makes 32.
    EXPECT_EQ(sizeof(LOGPEN), 16u);
    EXPECT_EQ(sizeof(LOGBRUSH), 16u);
    EXPECT_EQ(sizeof(BITMAP), 32u);
    // BITMAP 32, BITMAPINFOHEADER 40 and three masks 12 make 84; padding to 88, the 8-byte section
    // handle, a 4-byte offset and tail padding give 104.
    EXPECT_EQ(sizeof(DIBSECTION), 104u);
    // The 32 bytes include one style entry. The fixed part ends at 28, which is why pens without
    // entries report 28 further down.
    EXPECT_EQ(sizeof(EXTLOGPEN), 32u);
    // Five LONGs, eight single bytes and a 32-byte face name give 60, so the face name holds
    // one-byte characters.
    EXPECT_EQ(sizeof(LOGFONT), 60u);
}

// A simple pen stores the magnitude of its width in x and leaves y at 0. Styles that CreatePen
// does not take over, such as extended flags or numbers out of range, turn into PS_SOLID instead
// of making the call fail.
TEST(GdiObjectsTest, CreatePenKeepsSimpleStylesAndMagnitude)
{
    HPEN pen = CreatePen(PS_DASH, -5, RGB(1, 2, 3));
    EXPECT_EQ(GetObjectType(pen), DWORD(OBJ_PEN));
    EXPECT_EQ(GetObject(pen, 0, nullptr), 16);
    LOGPEN lp = {};
    EXPECT_EQ(GetObject(pen, sizeof lp, &lp), 16);
    EXPECT_EQ(lp.lopnStyle, UINT(PS_DASH));
    EXPECT_EQ(lp.lopnWidth.x, 5);
    EXPECT_EQ(lp.lopnWidth.y, 0);
    EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
    BYTE buffer[100];
    // A pen is copied whole or not at all: 4 bytes are too few for the 16-byte LOGPEN, so the
    // result is 0. Brushes and fonts behave differently and fill a short buffer partly.
    EXPECT_EQ(GetObject(pen, 4, buffer), 0);
    EXPECT_EQ(GetObject(pen, sizeof buffer, buffer), 16);
    DeleteObject(pen);

    struct {
        int style;
        UINT stored;
    } styles[] = {
        {PS_SOLID | PS_GEOMETRIC | PS_ENDCAP_FLAT, PS_SOLID}, {PS_USERSTYLE, PS_SOLID}, {PS_ALTERNATE, PS_SOLID},
        {9, PS_SOLID}, {PS_INSIDEFRAME, PS_INSIDEFRAME}, {PS_NULL, PS_NULL}, {-1, PS_SOLID},
    };
    for (const auto& s : styles) {
        pen = CreatePen(s.style, 0, 0);
        ASSERT_NE(pen, nullptr);
        GetObject(pen, sizeof lp, &lp);
        EXPECT_EQ(lp.lopnStyle, s.stored) << std::hex << s.style;
        DeleteObject(pen);
    }
    // The y part of the width, 9 here, has no meaning for a pen; only x is checked after the round
    // trip.
    LOGPEN in = {PS_DOT, {3, 9}, RGB(4, 5, 6)};
    pen = CreatePenIndirect(&in);
    GetObject(pen, sizeof lp, &lp);
    EXPECT_EQ(lp.lopnStyle, UINT(PS_DOT));
    EXPECT_EQ(lp.lopnWidth.x, 3);
    EXPECT_EQ(lp.lopnColor, RGB(4, 5, 6));
    DeleteObject(pen);
    EXPECT_EQ(CreatePenIndirect(nullptr), nullptr);
}

// Covers which combinations of type, style, width, brush and entry count are refused, and which
// accepted ones become an extended pen. An extended pen reports 28 bytes plus 4 for each style
// entry, so three entries give 40.
TEST(GdiObjectsTest, ExtCreatePenAcceptsWhatGdiAccepts)
{
    const DWORD entries[3] = {4, 2, 6};
    struct {
        const char* name;
        DWORD style;
        DWORD width;
        UINT brushStyle;
        DWORD count;
        // A refused pen is a null handle, for which GetObjectType returns 0, so the same
        // comparison serves accepted and refused cases. A null brush or PS_NULL yields an ordinary
        // OBJ_PEN with the 16-byte LOGPEN instead of an extended pen.
        DWORD type;   // 0: refused
        int size;
    } cases[] = {
        {"geometric userstyle", PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_SQUARE | PS_JOIN_MITER, 7, BS_SOLID, 3, OBJ_EXTPEN, 40},
        {"geometric solid", PS_GEOMETRIC | PS_SOLID, 7, BS_SOLID, 0, OBJ_EXTPEN, 28},
        {"cosmetic width 2", PS_COSMETIC | PS_SOLID, 2, BS_SOLID, 0, 0, 0},
        {"cosmetic width 0", PS_COSMETIC | PS_SOLID, 0, BS_SOLID, 0, 0, 0},
        {"cosmetic alternate", PS_COSMETIC | PS_ALTERNATE, 1, BS_SOLID, 0, OBJ_EXTPEN, 28},
        {"geometric alternate", PS_GEOMETRIC | PS_ALTERNATE, 1, BS_SOLID, 0, 0, 0},
        {"cosmetic userstyle", PS_COSMETIC | PS_USERSTYLE, 1, BS_SOLID, 3, OBJ_EXTPEN, 40},
        {"userstyle without entries", PS_GEOMETRIC | PS_USERSTYLE, 1, BS_SOLID, 0, 0, 0},
        {"solid with entries", PS_GEOMETRIC | PS_SOLID, 1, BS_SOLID, 3, 0, 0},
        {"cosmetic with cap", PS_COSMETIC | PS_SOLID | PS_ENDCAP_FLAT, 1, BS_SOLID, 0, OBJ_EXTPEN, 28},
        {"geometric insideframe", PS_GEOMETRIC | PS_INSIDEFRAME, 4, BS_SOLID, 0, OBJ_EXTPEN, 28},
        {"cosmetic insideframe", PS_COSMETIC | PS_INSIDEFRAME, 1, BS_SOLID, 0, 0, 0},
        {"geometric hatched", PS_GEOMETRIC | PS_SOLID, 4, BS_HATCHED, 0, OBJ_EXTPEN, 28},
        {"cosmetic hatched", PS_COSMETIC | PS_SOLID, 1, BS_HATCHED, 0, 0, 0},
        {"geometric null brush", PS_GEOMETRIC | PS_SOLID, 4, BS_NULL, 0, OBJ_PEN, 16},
        {"geometric null style", PS_GEOMETRIC | PS_NULL, 4, BS_SOLID, 0, OBJ_PEN, 16},
    };
    for (const auto& c : cases) {
        LOGBRUSH lb = {c.brushStyle, RGB(9, 8, 7), c.brushStyle == BS_HATCHED ? ULONG_PTR(HS_CROSS) : 0};
        // The entries pointer is passed only together with a count, so the case without entries
        // fails for its zero count and not for a mismatch between the two arguments.
        HPEN pen = ExtCreatePen(c.style, c.width, &lb, c.count, c.count ? entries : nullptr);
        EXPECT_EQ(GetObjectType(pen), c.type) << c.name;
        if (!pen)
            continue;
        EXPECT_EQ(GetObject(pen, 0, nullptr), c.size) << c.name;
        DeleteObject(pen);
    }

    LOGBRUSH lb = {BS_SOLID, RGB(9, 8, 7), 0};
    DWORD style = PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_SQUARE | PS_JOIN_MITER;
    HPEN pen = ExtCreatePen(style, 7, &lb, 3, entries);
    BYTE buffer[64] = {};
    EXPECT_EQ(GetObject(pen, sizeof(LOGPEN), buffer), 0);
    // The 32 bytes of EXTLOGPEN have room for one entry, but this pen needs 28 + 3 * 4 = 40. As
    // with simple pens, a buffer that is too small gets nothing.
    EXPECT_EQ(GetObject(pen, sizeof(EXTLOGPEN), buffer), 0) << "the entries do not fit";
    ASSERT_EQ(GetObject(pen, sizeof buffer, buffer), 40);
    EXTLOGPEN elp;
    // The byte buffer has no guaranteed alignment for EXTLOGPEN, so the data is copied out instead
    // of being read through a cast pointer. This takes 32 of the 40 bytes; the full list of
    // entries is fetched separately below.
    std::memcpy(&elp, buffer, sizeof elp);
    EXPECT_EQ(elp.elpPenStyle, style);
    EXPECT_EQ(elp.elpWidth, 7u);
    EXPECT_EQ(elp.elpBrushStyle, UINT(BS_SOLID));
    EXPECT_EQ(elp.elpColor, RGB(9, 8, 7));
    EXPECT_EQ(elp.elpNumEntries, 3u);
    DWORD stored[3];
    // The entries start at offset 28, inside the declared struct, so sizeof(EXTLOGPEN) would be
    // the wrong place to start and would skip the first one.
    std::memcpy(stored, buffer + offsetof(EXTLOGPEN, elpStyleEntry), sizeof stored);
    EXPECT_EQ(stored[0], 4u);
    EXPECT_EQ(stored[1], 2u);
    EXPECT_EQ(stored[2], 6u);
    // The pen keeps its own copy of the entries.
    ASSERT_EQ(pen->userStyle.size(), 3u);
    EXPECT_NE(pen->userStyle.data(), entries);
    DeleteObject(pen);
    EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC, 1, nullptr, 0, nullptr), nullptr);
}

// Reading a brush back gives its style, colour and hatch. Hatch numbers 6 to 11 are accepted but
// produce solid brushes, while -1 and 12 lie outside the range and give null.
TEST(GdiObjectsTest, BrushesReportWhatTheyWereMadeOf)
{
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(1, 2, 3));
    LOGBRUSH lb = {};
    EXPECT_EQ(GetObject(hatch, sizeof lb, &lb), 16);
    EXPECT_EQ(lb.lbStyle, UINT(BS_HATCHED));
    EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));
    EXPECT_EQ(lb.lbHatch, ULONG_PTR(HS_DIAGCROSS));
    EXPECT_EQ(GetObject(hatch, 0, nullptr), 16);
    BYTE small[4];
    // A short buffer is filled as far as it goes and the number of copied bytes is returned, here
    // 4 of 16.
    EXPECT_EQ(GetObject(hatch, 4, small), 4);
    DeleteObject(hatch);
    for (int h = 6; h <= 11; ++h) {
        HBRUSH b = CreateHatchBrush(h, 0);
        ASSERT_NE(b, nullptr) << h;
        GetObject(b, sizeof lb, &lb);
        EXPECT_EQ(lb.lbStyle, UINT(BS_SOLID)) << h;
        DeleteObject(b);
    }
    EXPECT_EQ(CreateHatchBrush(12, 0), nullptr);
    EXPECT_EQ(CreateHatchBrush(-1, 0), nullptr);

    HBRUSH solid = CreateSolidBrush(PALETTEINDEX(3));
    GetObject(solid, sizeof lb, &lb);
    // The palette index form is kept as given: the marker 0x01 stays in the top byte and the index
    // 3 in the low part. It is not resolved to an RGB value when the brush is made.
    EXPECT_EQ(lb.lbColor, COLORREF(0x01000003));
    DeleteObject(solid);

    LOGBRUSH none = {BS_NULL, 5, 7};
    // BS_NULL gives the shared stock brush and ignores the colour 5 and hatch 7. No new object
    // arises, so there is nothing to delete here.
    EXPECT_EQ(CreateBrushIndirect(&none), GetStockObject(NULL_BRUSH));
    LOGBRUSH hatched = {BS_HATCHED, RGB(4, 4, 4), HS_CROSS};
    HBRUSH indirect = CreateBrushIndirect(&hatched);
    GetObject(indirect, sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, UINT(BS_HATCHED));
    EXPECT_EQ(lb.lbHatch, ULONG_PTR(HS_CROSS));
    DeleteObject(indirect);
}

// A pattern brush takes a copy of the pixels at creation, yet GetObject still reports the source
// in lbHatch: the bitmap handle or the address of the packed DIB. That value identifies the source
// and does not keep it alive.
TEST(GdiObjectsTest, PatternBrushesCopyTheirPattern)
{
    const WORD rows[2] = {0x0055, 0x00AA};   // 8x2, alternating pixels
    // Words are stored low byte first, so 0x0055 starts with the byte 0x55, binary 01010101, and
    // its leftmost pixel is 0. That makes pixel 0 black and pixel 1 white; 0xAA in the second row
    // is the reverse.
    HBITMAP bitmap = CreateBitmap(8, 2, 1, 1, rows);
    HBRUSH brush = CreatePatternBrush(bitmap);
    ASSERT_NE(brush, nullptr);
    LOGBRUSH lb = {};
    GetObject(brush, sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, UINT(BS_PATTERN));
    EXPECT_EQ(lb.lbColor, 0u);
    EXPECT_EQ(reinterpret_cast<HBITMAP>(lb.lbHatch), bitmap);
    EXPECT_TRUE(brush->monochromePattern);
    ASSERT_EQ(brush->pattern.size(), QSize(8, 2));
    // The mask drops the alpha byte, so only red, green and blue are compared.
    EXPECT_EQ(brush->pattern.pixel(0, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(brush->pattern.pixel(1, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(brush->pattern.pixel(0, 1) & 0xFFFFFF, 0xFFFFFFu);
    // The brush outlives the bitmap.
    DeleteObject(bitmap);
    EXPECT_EQ(brush->pattern.pixel(1, 0) & 0xFFFFFF, 0xFFFFFFu);
    DeleteObject(brush);
    EXPECT_EQ(CreatePatternBrush(nullptr), nullptr);

    // A packed DIB: header, two colours, then rows bottom-up.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
        DWORD rows[2];
    } dib = {};
    dib.header.biSize = sizeof(BITMAPINFOHEADER);
    dib.header.biWidth = 2;
    dib.header.biHeight = 2;
    dib.header.biPlanes = 1;
    dib.header.biBitCount = 1;
    // RGBQUAD is ordered blue, green, red, whereas pixel() returns 0xRRGGBB. Red is therefore {0,
    // 0, 255, 0} here and 0xFF0000 in the checks.
    dib.colors[0] = {0, 0, 255, 0};    // red
    dib.colors[1] = {255, 0, 0, 0};    // blue
    // Each 1-bit row is padded to a DWORD and the top bit of its first byte is the leftmost pixel.
    // 0x40 is 01 in its first two bits, so colour 0 and then colour 1.
    dib.rows[0] = 0x40;                // bottom row: red, blue
    dib.rows[1] = 0x80;                // top row: blue, red
    HBRUSH dibBrush = CreateDIBPatternBrushPt(&dib, DIB_RGB_COLORS);
    ASSERT_NE(dibBrush, nullptr);
    GetObject(dibBrush, sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, UINT(BS_DIBPATTERN));
    EXPECT_EQ(reinterpret_cast<const void*>(lb.lbHatch), &dib);
    EXPECT_FALSE(dibBrush->monochromePattern) << "a DIB pattern has colours of its own";
    ASSERT_EQ(dibBrush->pattern.size(), QSize(2, 2));
    // Image rows count from the top, so y = 0 comes from rows[1]. Its bits 10 pick colour 1, blue,
    // and then colour 0, red.
    EXPECT_EQ(dibBrush->pattern.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(dibBrush->pattern.pixel(1, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(dibBrush->pattern.pixel(0, 1) & 0xFFFFFF, 0xFF0000u);
    DeleteObject(dibBrush);
    // For this style lbColor carries the colour table usage rather than a colour, and lbHatch
    // carries the pointer to the packed DIB.
    LOGBRUSH viaIndirect = {BS_DIBPATTERNPT, DIB_RGB_COLORS, reinterpret_cast<ULONG_PTR>(&dib)};
    HBRUSH indirect = CreateBrushIndirect(&viaIndirect);
    EXPECT_EQ(GetObjectType(indirect), DWORD(OBJ_BRUSH));
    DeleteObject(indirect);
    // 3 is not a valid DIB depth, so no brush is made although the rest of the header is
    // unchanged.
    dib.header.biBitCount = 3;
    EXPECT_EQ(CreateDIBPatternBrushPt(&dib, DIB_RGB_COLORS), nullptr);
}

// Stock objects keep fixed attributes and one handle for each index. DeleteObject reports success
// for them but leaves them usable, so callers may delete a handle without knowing whether it is
// stock.
TEST(GdiObjectsTest, StockObjectsAreSharedAndNeverDeleted)
{
    struct {
        int index;
        UINT style;
        COLORREF color;
    } brushes[] = {
        {WHITE_BRUSH, BS_SOLID, RGB(255, 255, 255)}, {LTGRAY_BRUSH, BS_SOLID, RGB(192, 192, 192)},
        {GRAY_BRUSH, BS_SOLID, RGB(128, 128, 128)},  {DKGRAY_BRUSH, BS_SOLID, RGB(64, 64, 64)},
        {BLACK_BRUSH, BS_SOLID, RGB(0, 0, 0)},       {NULL_BRUSH, BS_NULL, RGB(0, 0, 0)},
        {DC_BRUSH, BS_SOLID, RGB(255, 255, 255)},
    };
    for (const auto& b : brushes) {
        LOGBRUSH lb = {};
        ASSERT_EQ(GetObject(GetStockObject(b.index), sizeof lb, &lb), 16) << b.index;
        EXPECT_EQ(lb.lbStyle, b.style) << b.index;
        EXPECT_EQ(lb.lbColor, b.color) << b.index;
    }
    struct {
        int index;
        UINT style;
        LONG width;
        COLORREF color;
    } pens[] = {
        {WHITE_PEN, PS_SOLID, 0, RGB(255, 255, 255)}, {BLACK_PEN, PS_SOLID, 0, RGB(0, 0, 0)},
        {NULL_PEN, PS_NULL, 1, RGB(0, 0, 0)},          {DC_PEN, PS_SOLID, 0, RGB(0, 0, 0)},
    };
    for (const auto& p : pens) {
        LOGPEN lp = {};
        ASSERT_EQ(GetObject(GetStockObject(p.index), sizeof lp, &lp), 16) << p.index;
        EXPECT_EQ(lp.lopnStyle, p.style) << p.index;
        EXPECT_EQ(lp.lopnWidth.x, p.width) << p.index;
        EXPECT_EQ(lp.lopnColor, p.color) << p.index;
    }
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(GetObjectType(GetStockObject(WHITE_BRUSH)), DWORD(OBJ_BRUSH));
    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_EQ(GetStockObject(-1), nullptr);
    // Index 9 is a gap between NULL_PEN at 8 and OEM_FIXED_FONT at 10, and 20 is one past DC_PEN,
    // so both give null.
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(20), nullptr);

    struct {
        int index;
        LONG height;
        LONG width;
        LONG weight;
        BYTE charSet;
        BYTE pitchAndFamily;
        const char* face;
    } fonts[] = {
        {OEM_FIXED_FONT, 12, 0, FW_NORMAL, OEM_CHARSET, 0x31, "Terminal"},
        {ANSI_FIXED_FONT, 12, 0, FW_NORMAL, 0, 0x31, "Courier"},
        {ANSI_VAR_FONT, 12, 0, FW_NORMAL, 0, 0x22, "MS Sans Serif"},
        {SYSTEM_FONT, 16, 7, FW_BOLD, 0, 0x22, "System"},
        {DEVICE_DEFAULT_FONT, 16, 0, FW_BOLD, 0, 0x22, "System"},
        {SYSTEM_FIXED_FONT, 16, 0, FW_NORMAL, 0, 0x31, "Courier"},
        {DEFAULT_GUI_FONT, -11, 0, FW_NORMAL, 0, 0x22, "MS Shell Dlg"},
    };
    for (const auto& f : fonts) {
        HGDIOBJ font = GetStockObject(f.index);
        ASSERT_EQ(GetObjectType(font), DWORD(OBJ_FONT)) << f.index;
        LOGFONT lf = {};
        ASSERT_EQ(GetObject(font, sizeof lf, &lf), 60) << f.index;
        EXPECT_EQ(lf.lfHeight, f.height) << f.index;
        EXPECT_EQ(lf.lfWidth, f.width) << f.index;
        EXPECT_EQ(lf.lfWeight, f.weight) << f.index;
        EXPECT_EQ(lf.lfCharSet, f.charSet) << f.index;
        EXPECT_EQ(lf.lfPitchAndFamily, f.pitchAndFamily) << f.index;
        EXPECT_STREQ(lf.lfFaceName, f.face) << f.index;
        // The font is queried again after the delete to show that the success result left the
        // shared object alive.
        EXPECT_TRUE(DeleteObject(font));
        EXPECT_EQ(GetObjectType(font), DWORD(OBJ_FONT));
    }
    BYTE part[10];
    // Fonts, like brushes, are cut to the buffer: 10 of 60 bytes.
    EXPECT_EQ(GetObject(GetStockObject(SYSTEM_FONT), sizeof part, part), 10);
}

// Depths are rounded up to a supported one, 2 to 4 and 15 to 16, and rows are padded to 16 bits.
// With 17 pixels, 1 bit needs 17 bits and so 4 bytes; 4 bits need 68 bits, or 9 bytes, padded to
// 10; 24 bits need 51 bytes, padded to 52.
TEST(GdiObjectsTest, CreateBitmapDepthsSizesAndBits)
{
    struct {
        int width, height;
        UINT planes, bits;
        bool ok;
        LONG widthBytes;
        WORD depth;
    } cases[] = {
        {17, 3, 1, 1, true, 4, 1},   {17, 3, 1, 2, true, 10, 4},   {17, 3, 1, 4, true, 10, 4},
        {17, 3, 1, 8, true, 18, 8},  {17, 3, 1, 15, true, 34, 16}, {17, 3, 1, 16, true, 34, 16},
        {17, 3, 1, 24, true, 52, 24}, {17, 3, 1, 32, true, 68, 32}, {17, 3, 1, 33, false, 0, 0},
        {17, 3, 2, 1, false, 0, 0},  {100000, 100000, 1, 32, false, 0, 0},
        {-3, 5, 1, 1, true, 2, 1},
    };
    for (const auto& c : cases) {
        HBITMAP bitmap = CreateBitmap(c.width, c.height, c.planes, c.bits, nullptr);
        EXPECT_EQ(bitmap != nullptr, c.ok) << c.width << "x" << c.height << " " << c.bits;
        if (!bitmap)
            continue;
        BITMAP bm = {};
        ASSERT_EQ(GetObject(bitmap, sizeof bm, &bm), 32);
        // A negative width counts by its magnitude, so -3 gives 3 pixels and a 2-byte row.
        EXPECT_EQ(bm.bmWidth, c.width < 0 ? -c.width : c.width);
        EXPECT_EQ(bm.bmWidthBytes, c.widthBytes) << c.bits;
        EXPECT_EQ(bm.bmBitsPixel, c.depth);
        EXPECT_EQ(bm.bmPlanes, 1);
        // Only DIB sections expose their memory; a plain bitmap reports a null bits pointer.
        EXPECT_EQ(bm.bmBits, nullptr);
        EXPECT_EQ(bitmap->image.pixel(0, 0) & 0xFFFFFF, 0u) << "new bitmaps are black";
        DeleteObject(bitmap);
    }
    // A zero size gives the shared 1x1 monochrome bitmap, whatever the depth.
    HBITMAP empty = CreateBitmap(0, 5, 1, 32, nullptr);
    EXPECT_EQ(empty, CreateBitmap(0, 0, 1, 1, nullptr));
    EXPECT_EQ(empty, GdiStockBitmap());
    EXPECT_TRUE(empty->stock);
    EXPECT_TRUE(empty->IsMonochrome());

    // Rows of bits are padded to 16 bits; a set bit is white.
    const WORD rows[2] = {0x80FF, 0x0100};
    // Low byte first, 0x80FF is the bytes FF 80, which sets the nine leftmost pixels. 0x0100 is 00
    // 01, whose only set bit is pixel 15, in the padding beyond width 9, so the second row must
    // stay black.
    HBITMAP mono = CreateBitmap(9, 2, 1, 1, rows);
    for (int x = 0; x < 9; ++x) {
        EXPECT_EQ(mono->image.pixel(x, 0) & 0xFFFFFF, 0xFFFFFFu) << x;
        EXPECT_EQ(mono->image.pixel(x, 1) & 0xFFFFFF, 0u) << x;
    }
    DeleteObject(mono);
    const BYTE colour[8] = {0x30, 0x20, 0x10, 0, 0xFF, 0xFF, 0xFF, 0};
    // The fields are type, width, height, row bytes, planes, depth and bits. The cast is needed
    // because bmBits is not const. The bytes 30 20 10 are blue, green, red and so read back as
    // 0x102030.
    BITMAP description = {0, 2, 1, 8, 1, 32, const_cast<BYTE*>(colour)};
    HBITMAP indirect = CreateBitmapIndirect(&description);
    ASSERT_NE(indirect, nullptr);
    EXPECT_EQ(indirect->image.pixel(0, 0) & 0xFFFFFF, 0x102030u);
    EXPECT_EQ(indirect->image.pixel(1, 0) & 0xFFFFFF, 0xFFFFFFu);
    DeleteObject(indirect);
}

// The depth of a compatible bitmap comes from the bitmap selected in the DC at that moment, not
// from the kind of DC. A zero dimension gives a 1x1 monochrome bitmap even on the 32-bit window.
TEST(GdiObjectsTest, CompatibleBitmapsFollowTheDCsBitmap)
{
    HDC memory = CreateCompatibleDC(nullptr);
    QImage store(4, 4, QImage::Format_RGB32);
    // The DC is given the address of store, which is declared before it and outlives it, since the
    // DC is deleted at the end of this test.
    HDC window = GdiCreateSurfaceDC(&store, GdiDeviceInfo(), nullptr, nullptr);
    struct {
        HDC dc;
        int width, height;
        int expectedWidth, expectedHeight, bits;
    } cases[] = {
        {memory, 10, 10, 10, 10, 1},    // the famous rule: a new memory DC holds a monochrome bitmap
        {memory, -1, 5, 1, 5, 1},
        {window, 10, 10, 10, 10, 32},
        {window, 0, 7, 1, 1, 1},
        {memory, 0, 7, 1, 1, 1},
    };
    for (const auto& c : cases) {
        HBITMAP bitmap = CreateCompatibleBitmap(c.dc, c.width, c.height);
        ASSERT_NE(bitmap, nullptr);
        BITMAP bm = {};
        GetObject(bitmap, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, c.expectedWidth);
        EXPECT_EQ(bm.bmHeight, c.expectedHeight);
        EXPECT_EQ(bm.bmBitsPixel, c.bits) << c.width << "x" << c.height;
        DeleteObject(bitmap);
    }
    HBITMAP colour = CreateCompatibleBitmap(window, 10, 10);
    // With a colour bitmap selected, the same memory DC now yields colour bitmaps. The previous
    // bitmap is kept in old so that it can be put back before colour is deleted.
    HGDIOBJ old = SelectObject(memory, colour);
    HBITMAP second = CreateCompatibleBitmap(memory, 10, 10);
    EXPECT_FALSE(second->IsMonochrome());
    EXPECT_EQ(GetPixel(memory, 3, 3), RGB(0, 0, 0));
    DeleteObject(second);
    // At 32 bits this would take 40 GB, so creation fails with null.
    EXPECT_EQ(CreateCompatibleBitmap(memory, 100000, 100000), nullptr);

    // CreateDIBitmap makes a compatible bitmap; without a DC, a monochrome one.
    BITMAPINFOHEADER header = {sizeof(BITMAPINFOHEADER), 5, 3, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    struct {
        HDC dc;
        // The source header says 24 bits, but the result takes the depth of the DC. The memory DC
        // gives 32 only because colour is still selected in it.
        WORD bits;
    } dibs[] = {{nullptr, 1}, {window, 32}, {memory, 32}};
    for (const auto& d : dibs) {
        HBITMAP bitmap = CreateDIBitmap(d.dc, &header, 0, nullptr, nullptr, DIB_RGB_COLORS);
        ASSERT_NE(bitmap, nullptr);
        BITMAP bm = {};
        GetObject(bitmap, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, 5);
        EXPECT_EQ(bm.bmHeight, 3);
        EXPECT_EQ(bm.bmBitsPixel, d.bits);
        DeleteObject(bitmap);
    }
    EXPECT_EQ(CreateDIBitmap(memory, nullptr, 0, nullptr, nullptr, DIB_RGB_COLORS), nullptr);
    // CBM_INIT sets the bits: rows of 5 pixels of 3 bytes, padded to 16, bottom row first.
    std::vector<BYTE> bits(16 * 3, 0);
    // These bytes are blue, green and red of the first pixel in the first stored row. That row is
    // the bottom one, so the colour turns up at y = 2 of the 3 rows.
    bits[0] = 0x30, bits[1] = 0x20, bits[2] = 0x10;
    BITMAPINFO info = {};
    info.bmiHeader = header;
    HBITMAP initialised = CreateDIBitmap(window, &header, CBM_INIT, bits.data(), &info, DIB_RGB_COLORS);
    ASSERT_NE(initialised, nullptr);
    EXPECT_EQ(initialised->image.pixel(0, 2) & 0xFFFFFF, 0x102030u);
    EXPECT_EQ(initialised->image.pixel(0, 0) & 0xFFFFFF, 0u);
    DeleteObject(initialised);
    SelectObject(memory, old);
    DeleteObject(colour);
    DeleteDC(window);
    DeleteDC(memory);
}

// DIB section rows are padded to 32 bits, unlike the 16 bits of CreateBitmap: 5 pixels at 8 bits
// take 8 bytes, at 16 bits 12, at 24 bits 16. The image size is the row size times 3 rows. A
// 16-bit BI_RGB section reports BI_BITFIELDS with the 5-5-5 masks.
TEST(GdiObjectsTest, DibSectionsDescribeThemselves)
{
    HDC dc = CreateCompatibleDC(nullptr);
    struct {
        int bits;
        LONG widthBytes;
        DWORD compression, image, colors, masks[3];
    } cases[] = {
        {32, 20, BI_RGB, 60, 0, {0, 0, 0}},
        {8, 8, BI_RGB, 24, 256, {0, 0, 0}},
        {16, 12, BI_BITFIELDS, 36, 0, {0x7C00, 0x3E0, 0x1F}},
        {24, 16, BI_RGB, 48, 0, {0, 0, 0}},
        {1, 4, BI_RGB, 12, 2, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        struct {
            BITMAPINFOHEADER header;
            RGBQUAD colors[256];
        } info = {};
        // The 32-bit case is top-down through its negative height. The 8-bit case declares 2 used
        // colours, yet the section is expected to report the full table of 256.
        info.header = {sizeof(BITMAPINFOHEADER), 5, c.bits == 32 ? -3 : 3, 1, WORD(c.bits), BI_RGB, 0, 0, 0,
                       DWORD(c.bits == 8 ? 2 : 0), 0};
        void* bits = nullptr;
        HBITMAP section = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(section, nullptr) << c.bits;
        // The size query answers 32, the size of BITMAP. The longer 104-byte DIBSECTION is
        // returned only when the buffer has room for it.
        EXPECT_EQ(GetObject(section, 0, nullptr), 32);
        BITMAP bm = {};
        EXPECT_EQ(GetObject(section, sizeof bm, &bm), 32);
        DIBSECTION ds = {};
        ASSERT_EQ(GetObject(section, sizeof ds, &ds), 104);
        EXPECT_EQ(ds.dsBm.bmWidth, 5);
        EXPECT_EQ(ds.dsBm.bmHeight, 3);
        EXPECT_EQ(ds.dsBm.bmWidthBytes, c.widthBytes) << c.bits;
        EXPECT_EQ(ds.dsBm.bmBitsPixel, c.bits);
        EXPECT_EQ(ds.dsBm.bmBits, bits);
        EXPECT_EQ(ds.dsBmih.biSize, 40u);
        EXPECT_EQ(ds.dsBmih.biHeight, 3) << "reported positive even for top-down sections";
        EXPECT_EQ(ds.dsBmih.biCompression, c.compression) << c.bits;
        EXPECT_EQ(ds.dsBmih.biSizeImage, c.image) << c.bits;
        EXPECT_EQ(ds.dsBmih.biClrUsed, c.colors) << c.bits;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ds.dsBitfields[i], c.masks[i]) << c.bits;
        EXPECT_EQ(ds.dshSection, nullptr);
        // New section memory starts zeroed. Reading one DWORD is within bounds, as the shortest
        // row is 4 bytes.
        EXPECT_EQ(*static_cast<DWORD*>(bits), 0u);
        DeleteObject(section);
    }
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } bad = {};
    bad.header = {sizeof(BITMAPINFOHEADER), 5, 3, 1, 0, BI_RGB, 0, 0, 0, 0, 0};
    // A non-null start value makes it visible that a failed call resets the output pointer to
    // null.
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&bad), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    // Each step repairs the previous defect and brings in another, so each refusal has one cause:
    // depth 0, width 0, RLE compression, excessive size and finally no header.
    bad.header.biBitCount = 32;
    bad.header.biWidth = 0;
    EXPECT_EQ(CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&bad), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    bad.header.biWidth = 4;
    bad.header.biBitCount = 8;
    bad.header.biCompression = BI_RLE8;
    EXPECT_EQ(CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&bad), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    bad.header = {sizeof(BITMAPINFOHEADER), 100000, 100000, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    EXPECT_EQ(CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&bad), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(CreateDIBSection(dc, nullptr, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    DeleteDC(dc);
}

// Follows a palette through reading, colour matching, changing, selection and deferred deletion.
// Entry calls clip their range to the palette and return how many entries they handled.
TEST(GdiObjectsTest, PalettesOnATrueColourDevice)
{
    // LOGPALETTE already includes one entry, so this leaves room for four while three are used.
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + 3 * sizeof(PALETTEENTRY));
    LOGPALETTE* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = 3;
    palette->palPalEntry[0] = {255, 0, 0, 0};
    palette->palPalEntry[1] = {0, 255, 0, 0};
    palette->palPalEntry[2] = {0, 0, 200, 0};
    HPALETTE handle = CreatePalette(palette);
    ASSERT_NE(handle, nullptr);
    WORD count = 0;
    // For a palette GetObject yields only the entry count as a 2-byte WORD, however large the
    // buffer is.
    EXPECT_EQ(GetObject(handle, sizeof count, &count), 2);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(GetObject(handle, 0, nullptr), 2);
    BYTE large[100];
    EXPECT_EQ(GetObject(handle, sizeof large, large), 2);
    PALETTEENTRY entries[8];
    // With no buffer and count 0 the call returns the total. Starting at 1 and asking for 5 is
    // clipped to 2, and starting at 5 is past the end and gives 0.
    EXPECT_EQ(GetPaletteEntries(handle, 0, 0, nullptr), 3u);
    EXPECT_EQ(GetPaletteEntries(handle, 1, 5, entries), 2u);
    EXPECT_EQ(entries[0].peGreen, 255);
    EXPECT_EQ(GetPaletteEntries(handle, 5, 1, entries), 0u);
    EXPECT_EQ(GetNearestPaletteIndex(handle, RGB(0, 200, 0)), 1u);
    EXPECT_EQ(GetNearestPaletteIndex(handle, RGB(240, 0, 0)), 0u);
    // Blue 90 is 110 away from entry 2 with blue 200, and much farther from pure red or green.
    EXPECT_EQ(GetNearestPaletteIndex(handle, RGB(0, 0, 90)), 2u);
    // Only index 2 is left of the requested four, so one entry is written and the palette does not
    // grow. The source is read from its start, which turns entry 2 from blue to red.
    EXPECT_EQ(SetPaletteEntries(handle, 2, 4, palette->palPalEntry), 1u);
    EXPECT_EQ(GetPaletteEntries(handle, 2, 1, entries), 1u);
    EXPECT_EQ(entries[0].peRed, 255);

    HGDIOBJ stock = GetStockObject(DEFAULT_PALETTE);
    EXPECT_EQ(GetPaletteEntries(static_cast<HPALETTE>(stock), 0, 0, nullptr), 20u);
    // The stock palette can be read but not changed; 0 entries are written.
    EXPECT_EQ(SetPaletteEntries(static_cast<HPALETTE>(stock), 0, 1, palette->palPalEntry), 0u);
    palette->palNumEntries = 0;
    HPALETTE empty = CreatePalette(palette);
    EXPECT_NE(empty, nullptr);
    DeleteObject(empty);

    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectPalette(dc, handle, FALSE), stock);
    EXPECT_EQ(RealizePalette(dc), 0u);
    EXPECT_EQ(SelectObject(dc, handle), nullptr) << "palettes are selected with SelectPalette";
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PAL), handle);
    // The delete succeeds but takes effect only when the palette leaves the DC. Selecting the
    // stock palette back completes it, after which GetObjectType returns 0 for the old handle.
    EXPECT_TRUE(DeleteObject(handle));
    EXPECT_EQ(GetObjectType(handle), DWORD(OBJ_PAL)) << "still selected";
    SelectPalette(dc, static_cast<HPALETTE>(stock), FALSE);
    EXPECT_EQ(GetObjectType(handle), 0u);
    EXPECT_EQ(GetNearestColor(dc, RGB(200, 200, 200)), RGB(255, 255, 255)) << "on the monochrome stock bitmap";
    HBITMAP colour = CreateBitmap(2, 2, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, colour);
    EXPECT_EQ(GetNearestColor(dc, RGB(1, 2, 3)), RGB(1, 2, 3));
    // The index is resolved through the palette selected in the DC, which is the default one
    // again, where entry 13 is red.
    EXPECT_EQ(GetNearestColor(dc, PALETTEINDEX(13)), RGB(255, 0, 0));
    SelectObject(dc, old);
    DeleteObject(colour);
    DeleteDC(dc);
}

// Copying a brush registers a new live object with the same attributes. Per-object state does not
// carry over: the copy starts with selectedCount 0 and is not stock even if its source is.
TEST(GdiObjectsTest, CopiesOfObjectsAreObjectsOfTheirOwn)
{
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, brush);
    // Allocated with new because DeleteObject ends its life below. After that the pointer serves
    // only as an address for the liveness check and must not be dereferenced.
    GdiBrush* copy = new GdiBrush(*brush);
    EXPECT_TRUE(GdiObjectIsLive(copy));
    EXPECT_EQ(copy->selectedCount, 0);
    EXPECT_EQ(copy->color, RGB(1, 2, 3));
    EXPECT_TRUE(DeleteObject(copy));
    EXPECT_FALSE(GdiObjectIsLive(copy));
    // This copy lives on the stack and ends with the scope, so it must not be passed to
    // DeleteObject.
    GdiBrush stack = *static_cast<GdiBrush*>(GetStockObject(BLACK_BRUSH));
    EXPECT_FALSE(stack.stock);
    // The DC goes first so that the brush is not deleted while still selected in it.
    DeleteDC(dc);
    DeleteObject(brush);
}

}  // namespace gdi_objects_tests
