/*
 * Checks BitBlt, PatBlt and StretchBlt against two kinds of expectation: colours worked out in the
 * test, and pictures or text lines loaded as references. A test fills small BitmapDC surfaces
 * pixel by pixel, sets a brush, colour, mode or mapping on a DC, blits, and compares the
 * destination. BlitRop3Test gives the raster operation tests one source bitmap and one solid
 * brush, while BlitGeometryTest turns each one-row blit into a line of text. Where a picture is
 * compared, several calls draw on one surface, so their order, positions and sizes belong to the
 * expected result.
 */
#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/BlitTestSupport.h"

namespace blits_tests {

using blit_test::BitmapDC;
using blit_test::Reference;
using blit_test::SamePixels;

namespace {

// The truth table applied bit by bit: result bit = bit (p << 2 | s << 1 | d) of the index.
BYTE TruthTable(unsigned index, BYTE p, BYTE s, BYTE d)
{
    BYTE result = 0;
    // Index 0xCC has bits 2, 3, 6 and 7 set, which are exactly the values of i with the s bit on,
    // so the result equals s whatever p and d are.
    for (int bit = 0; bit < 8; ++bit) {
        unsigned i = ((p >> bit) & 1) << 2 | ((s >> bit) & 1) << 1 | ((d >> bit) & 1);
        result |= BYTE(((index >> i) & 1) << bit);
    }
    return result;
}

// Works channel by channel and rebuilds the colour with RGB, so the top byte of the COLORREF stays
// 0: index 0xFF yields 0x00FFFFFF, not 0xFFFFFFFF.
COLORREF TruthTable(unsigned index, COLORREF p, COLORREF s, COLORREF d)
{
    return RGB(TruthTable(index, GetRValue(p), GetRValue(s), GetRValue(d)),
               TruthTable(index, GetGValue(p), GetGValue(s), GetGValue(d)),
               TruthTable(index, GetBValue(p), GetBValue(s), GetBValue(d)));
}

// The position in this array fixes the cell in blit-rops-table.png, so reordering or inserting
// entries breaks the picture comparison. Bits 16 to 23 of a code hold its truth table index.
const DWORD listedRops[17] = {SRCCOPY,     SRCPAINT,  SRCAND,     SRCINVERT, SRCERASE,  NOTSRCCOPY,
                              NOTSRCERASE, MERGECOPY, MERGEPAINT, PATCOPY,   PATPAINT,  PATINVERT,
                              DSTINVERT,   BLACKNESS, WHITENESS,  0x00220326, 0x00B8074A};
const COLORREF sourceValues[4] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0xCC, 0xCC, 0xCC), RGB(0x3C, 0xC3, 0x5A)};
// Red at x = 2, y = 2 meets all eight bit combinations: P is 0xF0, S is 0xCC and D is 0xAA, so bit
// n of the result is bit n of the index. That one channel must come out equal to the index, which
// makes a wrong table entry visible.
const COLORREF destValues[4] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0xAA, 0x55, 0xF0), RGB(0x5A, 0x0F, 0xC3)};
const COLORREF patternValue = RGB(0xF0, 0x96, 0x0F);

// S varies along x and D along y, P is one brush colour: the table of tests/data/gdi/blit-rops.c.
class BlitRop3Test : public ::testing::Test {
protected:
    BlitRop3Test() : source(4, 4)
    {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                SetPixel(source.dc(), x, y, sourceValues[x]);
        // The fixture owns the brush and deletes it in its destructor, so a test that selects it
        // puts the old brush back first; GDI does not delete a brush that is still selected into a
        // DC.
        brush = CreateSolidBrush(patternValue);
    }
    ~BlitRop3Test() override { DeleteObject(brush); }

    // Repaints the 4x4 destination before the blit, so D is known even when the same cell was used
    // by an earlier operation. P is whatever brush the caller has selected into dest.
    void Blit(HDC dest, int x0, int y0, DWORD rop)
    {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                SetPixel(dest, x0 + x, y0 + y, destValues[y]);
        BitBlt(dest, x0, y0, 4, 4, source.dc(), 0, 0, rop);
    }

    BitmapDC source;
    HBRUSH brush;
};

TEST_F(BlitRop3Test, ListedCodesFollowTheTruthTableAndGdi)
{
    BitmapDC dest(30, 15);
    HGDIOBJ old = SelectObject(dest.dc(), brush);
    for (int r = 0; r < 17; ++r) {
        // Six cells per row at a pitch of 5 leave a one-pixel gap around the 4x4 blits. The last
        // code, r = 16, goes to column 4 of row 2, at (20, 10), which still fits in 30x15.
        const int bx = (r % 6) * 5, by = (r / 6) * 5;
        Blit(dest.dc(), bx, by, listedRops[r]);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(dest.Pixel(bx + x, by + y),
                          TruthTable((listedRops[r] >> 16) & 0xFF, patternValue, sourceValues[x], destValues[y]))
                    << std::hex << "rop " << listedRops[r] << std::dec << " at " << x << "," << y;
    }
    // The truth table covers the blitted cells; the picture also covers the gaps, so a blit that
    // writes outside its rectangle fails here.
    EXPECT_TRUE(SamePixels(dest.Pixels(), Reference("blit-rops-table.png")));
    SelectObject(dest.dc(), old);
}

TEST_F(BlitRop3Test, EveryIndexFollowsTheTruthTable)
{
    BitmapDC dest(4, 4);
    HGDIOBJ old = SelectObject(dest.dc(), brush);
    for (unsigned index = 0; index < 256; ++index) {
        // The low word stays 0, so these codes differ from the published constants (0x00CC0000
        // against SRCCOPY's 0x00CC0020), and the blit has to work from the index alone.
        Blit(dest.dc(), 0, 0, DWORD(index) << 16);
        // ASSERT stops at the first wrong pixel; with EXPECT a broken operation table could report
        // up to 256 * 16 = 4096 failures.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                ASSERT_EQ(dest.Pixel(x, y), TruthTable(index, patternValue, sourceValues[x], destValues[y]))
                    << "index " << index << " at " << x << "," << y;
    }
    SelectObject(dest.dc(), old);
}

TEST_F(BlitRop3Test, PatternsTileFromTheBrushOrigin)
{
    // The calls of tests/data/gdi/blit-rops.c that make blit-rops-pattern.png.
    HBITMAP tileBitmap = CreateBitmap(8, 8, 1, 32, nullptr);
    {
        HDC paint = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(paint, tileBitmap);
        // Red encodes the column and green the row, up to 7 * 32 = 224, so each tile pixel is
        // unique and a tile shifted by a single pixel changes the picture.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                SetPixel(paint, x, y, RGB(x * 32, y * 32, (x ^ y) & 1 ? 255 : 0));
        // The bitmap leaves the memory DC before the DC is deleted and before a pattern brush is
        // made from it. The inner scope also keeps this old apart from the one declared further
        // down.
        SelectObject(paint, old);
        DeleteDC(paint);
    }
    BitmapDC dest(40, 20);
    HDC dc = dest.dc();
    // The gradient gives each pixel its own D value (at most 39 * 6 = 234 and 19 * 12 = 228, so
    // nothing wraps), which PATINVERT needs to show that it reads the right destination pixel.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            SetPixel(dc, x, y, RGB(x * 6, y * 12, 0x55));
    // With the origin at (3, 5), device pixel (x, y) shows tile pixel ((x - 3) mod 8, (y - 5) mod
    // 8). The first PatBlt starts at (1, 1) and so begins with tile pixel (6, 4), not (0, 0).
    SetBrushOrgEx(dc, 3, 5, nullptr);
    HBRUSH pattern = CreatePatternBrush(tileBitmap);
    HGDIOBJ old = SelectObject(dc, pattern);
    // 11x9 is larger than the 8x8 tile, so the pattern has to wrap in both directions inside one
    // call.
    PatBlt(dc, 1, 1, 11, 9, PATCOPY);
    PatBlt(dc, 13, 1, 11, 9, PATINVERT);
    HBRUSH solid = CreateSolidBrush(RGB(0x5A, 0xC3, 0x96));
    SelectObject(dc, solid);
    // These two operations combine the brush with a source, here the fixture's 4x4 bitmap, and
    // take another path than the source-free PatBlt calls around them.
    BitBlt(dc, 25, 1, 4, 4, source.dc(), 0, 0, MERGECOPY);
    BitBlt(dc, 30, 1, 4, 4, source.dc(), 0, 0, 0x00B8074A);
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(255, 0, 0));
    SelectObject(dc, hatch);
    SetBkColor(dc, RGB(0, 0, 255));
    PatBlt(dc, 1, 11, 11, 8, PATCOPY);
    // The same hatch is drawn first over an opaque blue background and then in TRANSPARENT mode,
    // so the picture records what the background mode does to the gaps between the lines, for
    // PATCOPY and for PATINVERT.
    SetBkMode(dc, TRANSPARENT);
    HBRUSH hatch2 = CreateHatchBrush(HS_DIAGCROSS, RGB(255, 0, 0));
    SelectObject(dc, hatch2);
    PatBlt(dc, 13, 11, 11, 8, PATCOPY);
    PatBlt(dc, 25, 11, 11, 8, PATINVERT);
    EXPECT_TRUE(SamePixels(dest.Pixels(), Reference("blit-rops-pattern.png")));
    // Putting the old brush back releases hatch2, the last one selected; after that none of the
    // four brushes is in use and they can be deleted.
    SelectObject(dc, old);
    DeleteObject(pattern);
    DeleteObject(solid);
    DeleteObject(hatch);
    DeleteObject(hatch2);
    DeleteObject(tileBitmap);
}

TEST_F(BlitRop3Test, PatternsAlignTheSameWithASource)
{
    // P AND a white S is P: the tile must sit where PatBlt puts it, wherever the blit starts.
    HBITMAP tileBitmap = CreateBitmap(8, 8, 1, 32, nullptr);
    {
        HDC paint = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(paint, tileBitmap);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                SetPixel(paint, x, y, RGB(x * 32, y * 32, 7));
        SelectObject(paint, old);
        DeleteDC(paint);
    }
    HBRUSH pattern = CreatePatternBrush(tileBitmap);
    BitmapDC white(16, 16), merged(24, 24), patterned(24, 24);
    for (HDC dc : {merged.dc(), patterned.dc()}) {
        SelectObject(dc, pattern);
        SetBrushOrgEx(dc, 5, 3, nullptr);
    }
    // The destination starts at x = 1, 6, 11 and 16, which is tile column 4, 1, 6 and 3 for an
    // origin of 5. The source starts at 0, 3, 6 and 9 instead, so a tile aligned to the source
    // rather than to the brush origin gives a different picture. The rectangles stay inside both
    // bitmaps.
    for (int i = 0; i < 4; ++i) {
        BitBlt(merged.dc(), 1 + i * 5, 2 + i * 3, 5, 6, white.dc(), i * 3, i, MERGECOPY);
        PatBlt(patterned.dc(), 1 + i * 5, 2 + i * 3, 5, 6, PATCOPY);
    }
    EXPECT_TRUE(SamePixels(merged.Pixels(), patterned.Pixels()));
    // Selecting a stock brush takes the pattern out of both DCs, so it can be deleted without
    // having kept the old brushes.
    SelectObject(merged.dc(), GetStockObject(WHITE_BRUSH));
    SelectObject(patterned.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(pattern);
    DeleteObject(tileBitmap);
}

TEST_F(BlitRop3Test, HatchTilesAreGdis)
{
    BitmapDC dest(6 * 9, 9);
    // Hatch styles are numbered 0 to 5. Cells lie 9 pixels apart while the tile repeats every 8,
    // so with the origin left at 0 cell r starts at tile column r: the picture holds each tile
    // rotated by its cell number.
    for (int r = 0; r < 6; ++r) {
        HBRUSH hatch = CreateHatchBrush(r, RGB(0, 0, 0));
        HGDIOBJ old = SelectObject(dest.dc(), hatch);
        PatBlt(dest.dc(), r * 9, 0, 8, 8, PATCOPY);
        SelectObject(dest.dc(), old);
        DeleteObject(hatch);
    }
    EXPECT_TRUE(SamePixels(dest.Pixels(), Reference("blit-rops-hatch.png")));
}

TEST_F(BlitRop3Test, ResultsStayOpaque)
{
    // Inverting operations must not reach the alpha byte of the 32-bit target.
    BitmapDC dest(4, 4);
    // Index 0x01 sets a bit only where P, S and D are all 0. Together with the two inversions and
    // BLACKNESS it covers operations that would turn an alpha byte of 0xFF into something else if
    // they were applied to whole 32-bit pixels.
    for (DWORD rop : {DSTINVERT, NOTSRCCOPY, BLACKNESS, DWORD(0x00010000)}) {
        Blit(dest.dc(), 0, 0, rop);
        GdiDC* dc = GdiCheckDC(dest.dc());
        GdiReleaseImage(dc->target);
        // A COLORREF carries no alpha, so Pixel() could not show the fault; the test reads the
        // target image itself.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(qAlpha(dc->target->pixel(x, y)), 255) << std::hex << rop;
    }
}

TEST(BlitMonoTest, ConversionsFollowTheBackgroundAndTextColours)
{
    // The calls of tests/data/gdi/blit-mono.c.
    const COLORREF colors[8] = {RGB(255, 0, 0),   RGB(254, 0, 0),   RGB(0, 0, 0),   RGB(255, 255, 255),
                                RGB(0, 255, 0),   RGB(128, 128, 128), RGB(255, 0, 1), RGB(200, 200, 200)};
    BitmapDC s(24, 12);
    BitmapDC color(8, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            SetPixel(color.dc(), x, y, colors[(x + y) % 8]);
    BitmapDC mono(8, 2, RGB(0, 0, 0), 1);
    // Going from colour to one bit, a pixel equal to the source DC's background colour becomes 1
    // and others become 0. With pure red that is (0, 0) and (7, 1); the near misses RGB(254, 0, 0)
    // and RGB(255, 0, 1) must give 0.
    SetBkColor(color.dc(), RGB(255, 0, 0));
    SetTextColor(color.dc(), RGB(0, 0, 255));
    // Going from one bit to colour, the destination DC's colours count. Green and magenta are set
    // on the one-bit source DC so that they show up in the picture if the wrong DC is asked.
    SetBkColor(mono.dc(), RGB(0, 255, 0));
    SetTextColor(mono.dc(), RGB(255, 0, 255));
    BitBlt(mono.dc(), 0, 0, 8, 2, color.dc(), 0, 0, SRCCOPY);
    SetTextColor(s.dc(), RGB(0, 0, 160));
    SetBkColor(s.dc(), RGB(255, 255, 96));
    BitBlt(s.dc(), 0, 0, 8, 2, mono.dc(), 0, 0, SRCCOPY);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            SetPixel(s.dc(), 9 + x, y, RGB(0x12, 0x34, 0x56));
    // The bits are turned into colours before the operation: a 1 becomes RGB(255, 255, 96), and
    // XOR with the fill RGB(0x12, 0x34, 0x56) gives RGB(0xED, 0xCB, 0x36).
    BitBlt(s.dc(), 9, 0, 8, 2, mono.dc(), 0, 0, SRCINVERT);
    // Setting all bits to 1 first makes SRCAND return the converted source unchanged. With green
    // as the new background colour the matches are (4, 0) and (3, 1).
    PatBlt(mono.dc(), 0, 0, 8, 2, WHITENESS);
    SetBkColor(color.dc(), RGB(0, 255, 0));
    BitBlt(mono.dc(), 0, 0, 8, 2, color.dc(), 0, 0, SRCAND);
    BitBlt(s.dc(), 0, 3, 8, 2, mono.dc(), 0, 0, SRCCOPY);
    // Each column is filled with a solid brush of one colour, to record which bit GDI picks for
    // that colour on a one-bit surface.
    for (int x = 0; x < 8; ++x) {
        HBRUSH b = CreateSolidBrush(colors[x]);
        HGDIOBJ old = SelectObject(mono.dc(), b);
        PatBlt(mono.dc(), x, 0, 1, 2, PATCOPY);
        SelectObject(mono.dc(), old);
        DeleteObject(b);
    }
    BitBlt(s.dc(), 0, 6, 8, 2, mono.dc(), 0, 0, SRCCOPY);
    BitmapDC mono2(8, 2, RGB(0, 0, 0), 1);
    // The colours set on mono2 must not matter in a copy between two one-bit bitmaps. Both bitmaps
    // then go to s side by side, where a difference would be visible.
    SetBkColor(mono2.dc(), RGB(255, 0, 0));
    SetTextColor(mono2.dc(), RGB(0, 255, 0));
    BitBlt(mono2.dc(), 0, 0, 8, 2, mono.dc(), 0, 0, SRCCOPY);
    BitBlt(s.dc(), 9, 6, 8, 2, mono2.dc(), 0, 0, SRCCOPY);

    BitmapDC mask(4, 3, RGB(0, 0, 0), 1), image(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            bool opaque = (x + y) % 3 != 0;
            SetPixel(mask.dc(), x, y, opaque ? RGB(0, 0, 0) : RGB(255, 255, 255));
            SetPixel(image.dc(), x, y, opaque ? colors[(x * 3 + y) % 8] : RGB(0, 0, 0));
        }
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            SetPixel(s.dc(), 18 + x, 9 + y, RGB(x * 60, 90, y * 100));
    // The mask needs black for 0 and white for 1. With the blue and yellow still set from above,
    // SRCAND would tint the background instead of keeping or clearing it.
    SetTextColor(s.dc(), RGB(0, 0, 0));
    SetBkColor(s.dc(), RGB(255, 255, 255));
    BitBlt(s.dc(), 18, 9, 4, 3, mask.dc(), 0, 0, SRCAND);
    BitBlt(s.dc(), 18, 9, 4, 3, image.dc(), 0, 0, SRCINVERT);
    EXPECT_TRUE(SamePixels(s.Pixels(), Reference("blit-mono.png")));
}

TEST(BlitMonoTest, MaskThenImageIsATransparentBlit)
{
    // Mask 1 (white) where the background shows, image black there: D stays exactly, the image
    // replaces it elsewhere, whatever the colours.
    const int w = 16, h = 8;
    BitmapDC mask(w, h, RGB(0, 0, 0), 1), image(w, h), dest(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The same formula is used again in the check below; both must change together. (0, 0)
            // gives 0 and is transparent, (1, 0) gives 7 % 5 = 2 and is opaque.
            bool transparent = (x * 7 + y * 3) % 5 < 2;
            SetPixel(mask.dc(), x, y, transparent ? RGB(255, 255, 255) : RGB(0, 0, 0));
            SetPixel(image.dc(), x, y, transparent ? RGB(0, 0, 0) : RGB(x * 16, 255 - y * 30, (x * y) & 255));
            SetPixel(dest.dc(), x, y, RGB(y * 31, x * 15, 0xA5));
        }
    // The mask has to come first: it clears D where the image goes, so that the XOR writes the
    // image as it is. At (1, 0) D becomes 0 and then RGB(16, 255, 0). No colours are set on dest,
    // so this relies on a new DC's black text and white background.
    BitBlt(dest.dc(), 0, 0, w, h, mask.dc(), 0, 0, SRCAND);
    BitBlt(dest.dc(), 0, 0, w, h, image.dc(), 0, 0, SRCINVERT);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool transparent = (x * 7 + y * 3) % 5 < 2;
            COLORREF expected = transparent ? RGB(y * 31, x * 15, 0xA5) : RGB(x * 16, 255 - y * 30, (x * y) & 255);
            ASSERT_EQ(dest.Pixel(x, y), expected) << x << "," << y;
        }
}

// The source colour of pixel i in tests/data/gdi/blit-stretch.c.
COLORREF Distinct(int i)
{
    // Components fit in a byte up to i = 25. Beyond that RGB cuts them to 8 bits, so 26 gives red
    // 4 and green 251.
    return RGB(i * 10, 255 - i * 10, (i * 37) & 255);
}

TEST(BlitStretchTest, PixelChoiceAndMergingMatchGdi)
{
    // Each pair is source width, destination width. The first four are used again for the mirrored
    // rows, so changing the order changes the picture.
    const int cases[][2] = {{3, 7}, {7, 3}, {12, 5}, {5, 12}, {9, 1}, {9, 2},
                            {24, 7}, {7, 24}, {10, 10}, {13, 6}, {2, 1}, {1, 5}};
    const int caseCount = int(sizeof cases / sizeof cases[0]);
    const int modes[3] = {COLORONCOLOR, BLACKONWHITE, WHITEONBLACK};
    // One row per call: 3 modes * 12 cases, then 4 cases * 3 mirrorings, 48 in all. The width of
    // 26 holds the widest result, 24, with a column free on each side.
    BitmapDC s(26, 3 * caseCount + 3 * 4);
    BitmapDC src(24, 1);
    int row = 0;
    for (int m = 0; m < 3; ++m) {
        // For the merging modes each of the 24 source pixels owns one of the 24 colour bits,
        // cleared for AND and set for OR. A result thus names the pixels merged into it: pixels 0
        // to 2 give 0xFFFFF8 with BLACKONWHITE and 0x000007 with WHITEONBLACK.
        for (int i = 0; i < 24; ++i)
            SetPixel(src.dc(), i, 0, m == 0 ? Distinct(i) : m == 1 ? (0xFFFFFF & ~(1u << i)) : (1u << i));
        SetStretchBltMode(s.dc(), modes[m]);
        for (int c = 0; c < caseCount; ++c, ++row)
            StretchBlt(s.dc(), 1, row, cases[c][1], 1, src.dc(), 0, 0, cases[c][0], 1, SRCCOPY);
    }
    SetStretchBltMode(s.dc(), COLORONCOLOR);
    // The loop above left the single-bit colours of the last mode in src, so the distinct colours
    // have to be written again.
    for (int i = 0; i < 24; ++i)
        SetPixel(src.dc(), i, 0, Distinct(i));
    for (int c = 0; c < 4; ++c) {
        int sw = cases[c][0], dw = cases[c][1];
        // Three rows per case: destination mirrored, source mirrored, then both. row carries on
        // from 36, below the unmirrored rows.
        StretchBlt(s.dc(), dw, row++, -dw, 1, src.dc(), 0, 0, sw, 1, SRCCOPY);
        StretchBlt(s.dc(), 1, row++, dw, 1, src.dc(), sw - 1, 0, -sw, 1, SRCCOPY);
        StretchBlt(s.dc(), dw, row++, -dw, 1, src.dc(), sw - 1, 0, -sw, 1, SRCCOPY);
    }
    EXPECT_TRUE(SamePixels(s.Pixels(), Reference("blit-stretch-rows.png")));
}

TEST(BlitStretchTest, BlocksMatchGdi)
{
    BitmapDC b(30, 10);
    BitmapDC block(6, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            SetPixel(block.dc(), x, y, Distinct(y * 6 + x));
    SetStretchBltMode(b.dc(), COLORONCOLOR);
    // The first two calls shrink one axis while they enlarge the other, 6x5 to 4x8 and 6x5 to 9x3,
    // so the axes must be handled independently.
    StretchBlt(b.dc(), 0, 0, 4, 8, block.dc(), 0, 0, 6, 5, SRCCOPY);
    StretchBlt(b.dc(), 5, 0, 9, 3, block.dc(), 0, 0, 6, 5, SRCCOPY);
    // The source starts two columns left of the block and runs one row past its bottom. The next
    // call starts left of the surface and has a negative height, which adds clipping and a
    // vertical flip.
    StretchBlt(b.dc(), 5, 4, 9, 3, block.dc(), -2, 1, 6, 5, SRCCOPY);
    StretchBlt(b.dc(), -3, 9, 11, -4, block.dc(), 0, 0, 6, 5, SRCCOPY);
    SetStretchBltMode(b.dc(), BLACKONWHITE);
    StretchBlt(b.dc(), 15, 0, 4, 3, block.dc(), 0, 0, 6, 5, SRCCOPY);
    SetStretchBltMode(b.dc(), WHITEONBLACK);
    StretchBlt(b.dc(), 20, 0, 4, 3, block.dc(), 0, 0, 6, 5, SRCCOPY);
    EXPECT_TRUE(SamePixels(b.Pixels(), Reference("blit-stretch-blocks.png")));
}

TEST(BlitStretchTest, HalftoneAveragesWhatItMerges)
{
    // 4x4 to 2x2: each destination pixel is the rounded mean of a 2x2 block.
    BitmapDC src(4, 4, RGB(9, 9, 9)), dest(2, 2);
    const COLORREF values[2][4] = {{RGB(0, 0, 0), RGB(40, 80, 120), RGB(255, 255, 255), RGB(255, 255, 255)},
                                   {RGB(20, 40, 60), RGB(100, 0, 20), RGB(0, 0, 0), RGB(0, 0, 0)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            SetPixel(src.dc(), x, y, values[y][x]);
    SetStretchBltMode(dest.dc(), HALFTONE);
    ASSERT_TRUE(StretchBlt(dest.dc(), 0, 0, 2, 2, src.dc(), 0, 0, 4, 4, SRCCOPY));
    // Red is (0 + 40 + 20 + 100) / 4 = 40, green 120 / 4 = 30 and blue 200 / 4 = 50. The next
    // block averages 510 / 4 = 127.5 and must round up to 128. The last one lies in the rows that
    // keep the RGB(9, 9, 9) fill.
    EXPECT_EQ(dest.Pixel(0, 0), RGB(40, 30, 50));
    EXPECT_EQ(dest.Pixel(1, 0), RGB(128, 128, 128));
    EXPECT_EQ(dest.Pixel(1, 1), RGB(9, 9, 9));
}

// The cases of tests/data/gdi/blit-geometry.c; its output, blit-geometry.txt, is what GDI gave.
class BlitGeometryTest : public ::testing::Test {
protected:
    BlitGeometryTest() : src(8, 1), dst(30, 1) {}

    // Source pixel i carries its own number in blue, so pixel 3 prints as 030000. For AND merging
    // it has blue bit i cleared instead, and the inverted blue byte lists what was merged: pixels
    // 0 and 2 print as 5. A destination pixel that still has the grey fill prints as a dot.
    std::string Run(bool andMerge, const std::function<BOOL()>& call)
    {
        for (int i = 0; i < 8; ++i)
            SetPixel(src.dc(), i, 0, andMerge ? RGB(255, 255, 255 & ~(1 << i)) : RGB(0, 0, i));
        dst.Fill(RGB(0x77, 0x77, 0x77));
        // The call may change modes, mappings or the brush on either DC. Restoring both afterwards
        // keeps one case from affecting the next, and the pixels are read back only after that.
        SaveDC(src.dc());
        SaveDC(dst.dc());
        BOOL r = call();
        RestoreDC(src.dc(), -1);
        RestoreDC(dst.dc(), -1);
        std::string line = " r=" + std::to_string(r) + ":";
        char text[16];
        for (int i = 0; i < 30; ++i) {
            COLORREF c = dst.Pixel(i, 0);
            if (c == RGB(0x77, 0x77, 0x77))
                std::snprintf(text, sizeof text, " .");
            else if (andMerge)
                std::snprintf(text, sizeof text, " %x", ~GetBValue(c) & 0xFF);
            else
                std::snprintf(text, sizeof text, " %06lx", (unsigned long)c);
            line += text;
        }
        return line;
    }

    void Expect(const std::string& name, bool andMerge, const std::function<BOOL()>& call)
    {
        // Ending the key with " r=" keeps a name from matching a line whose name merely begins the
        // same way. A name without a reference line fails here and leaves only this helper, so the
        // test goes on with its next case.
        std::string expected = blit_test::ReferenceLine(reference, name + " r=");
        ASSERT_FALSE(expected.empty()) << name;
        EXPECT_EQ(Run(andMerge, call), " r=" + expected) << name;
    }

    std::vector<std::string> reference = blit_test::ReferenceLines("blit-geometry.txt");
    BitmapDC src, dst;
};

TEST_F(BlitGeometryTest, SourcePixelsOutsideTheBitmapLeaveTheDestination)
{
    HDC s = src.dc(), d = dst.dc();
    auto colorOnColor = [d] { SetStretchBltMode(d, COLORONCOLOR); };
    // Source columns -3 to 6 go to destination 2 to 11. Source pixel 0 therefore lands at 5, and 2
    // to 4 have no source pixel and stay as dots.
    Expect("copy from x-3", false, [&] { colorOnColor(); return StretchBlt(d, 2, 0, 10, 1, s, -3, 0, 10, 1, SRCCOPY); });
    Expect("notsrccopy from x-3", false,
           [&] { colorOnColor(); return StretchBlt(d, 2, 0, 10, 1, s, -3, 0, 10, 1, NOTSRCCOPY); });
    Expect("copy from x5", false, [&] { colorOnColor(); return StretchBlt(d, 2, 0, 6, 1, s, 5, 0, 6, 1, SRCCOPY); });
    Expect("shrink 10->4 from x-3", false,
           [&] { colorOnColor(); return StretchBlt(d, 2, 0, 4, 1, s, -3, 0, 10, 1, SRCCOPY); });
    Expect("enlarge 10->23 from x-3", false,
           [&] { colorOnColor(); return StretchBlt(d, 2, 0, 23, 1, s, -3, 0, 10, 1, SRCCOPY); });
    Expect("shrink 20->7 from x-5", false,
           [&] { colorOnColor(); return StretchBlt(d, 2, 0, 7, 1, s, -5, 0, 20, 1, SRCCOPY); });
    Expect("source wholly outside", false,
           [&] { colorOnColor(); return StretchBlt(d, 2, 0, 4, 1, s, -20, 0, 10, 1, SRCCOPY); });
    Expect("mergecopy from x-4", false, [&] { return BitBlt(d, 0, 0, 12, 1, s, -4, 0, MERGECOPY); });
    // PATCOPY has no S term, so missing source pixels are no reason to skip destination pixels.
    Expect("patcopy ignores the source", false, [&] { return BitBlt(d, 2, 0, 8, 1, s, -4, 0, PATCOPY); });
    Expect("and-merge 10->4 from x-3", true, [&] {
        SetStretchBltMode(d, BLACKONWHITE);
        return StretchBlt(d, 2, 0, 4, 1, s, -3, 0, 10, 1, SRCCOPY);
    });
    Expect("and-merge 20->3 from x-5", true, [&] {
        SetStretchBltMode(d, BLACKONWHITE);
        return StretchBlt(d, 2, 0, 3, 1, s, -5, 0, 20, 1, SRCCOPY);
    });
}

TEST_F(BlitGeometryTest, NegativeExtentsAndMappingsMirror)
{
    HDC s = src.dc(), d = dst.dc();
    auto colorOnColor = [d] { SetStretchBltMode(d, COLORONCOLOR); };
    Expect("dest mirrored by the mapping", false,
           [&] { colorOnColor(); return StretchBlt(d, 16, 0, -7, 1, s, 0, 0, 3, 1, SRCCOPY); });
    Expect("source mirrored", false, [&] { colorOnColor(); return StretchBlt(d, 0, 0, 7, 1, s, 3, 0, -3, 1, SRCCOPY); });
    Expect("shrink source mirrored", false,
           [&] { colorOnColor(); return StretchBlt(d, 0, 0, 3, 1, s, 7, 0, -7, 1, SRCCOPY); });
    Expect("stretch 8->14 at x-3", false,
           [&] { colorOnColor(); return StretchBlt(d, -3, 0, 14, 1, s, 0, 0, 8, 1, SRCCOPY); });
    Expect("bitblt x5 w-3", false, [&] { return BitBlt(d, 5, 0, -3, 1, s, 2, 0, SRCCOPY); });
    Expect("patblt x5 w-3", false, [&] { return PatBlt(d, 5, 0, -3, 1, PATCOPY); });
    // Device x is 20 minus logical x, so logical 2 to 7 runs from device 18 down to 13.
    Expect("viewport extent -1", false, [&] {
        SetMapMode(d, MM_ANISOTROPIC);
        SetWindowExtEx(d, 1, 1, nullptr);
        SetViewportExtEx(d, -1, 1, nullptr);
        SetViewportOrgEx(d, 20, 0, nullptr);
        return BitBlt(d, 2, 0, 5, 1, s, 0, 0, SRCCOPY);
    });
    // One logical unit is 7/3 pixels: x = 1, width 1 spans device 2.33 to 4.67. BitBlt with equal
    // logical sizes thus still has to stretch, which is why the stretch mode is set here too.
    auto scale = [&] {
        colorOnColor();
        SetMapMode(d, MM_ANISOTROPIC);
        SetWindowExtEx(d, 3, 1, nullptr);
        SetViewportExtEx(d, 7, 1, nullptr);
    };
    Expect("scale 7/3 x1 w1", false, [&] { scale(); return BitBlt(d, 1, 0, 1, 1, s, 0, 0, SRCCOPY); });
    Expect("scale 7/3 x1 w3", false, [&] { scale(); return BitBlt(d, 1, 0, 3, 1, s, 2, 0, SRCCOPY); });
    // Source device x is 7 - x / 2, so logical 0 to 8 covers only four pixels, read from right to
    // left, and fills eight destination pixels.
    Expect("source viewport -1/2", false, [&] {
        colorOnColor();
        SetMapMode(s, MM_ANISOTROPIC);
        SetWindowExtEx(s, 2, 1, nullptr);
        SetViewportExtEx(s, -1, 1, nullptr);
        SetViewportOrgEx(s, 7, 0, nullptr);
        return BitBlt(d, 0, 0, 8, 1, s, 0, 0, SRCCOPY);
    });
}

TEST_F(BlitGeometryTest, NullBrushesAndFailures)
{
    HDC s = src.dc(), d = dst.dc();
    auto nullBrush = [d] { SelectObject(d, GetStockObject(NULL_BRUSH)); };
    Expect("null brush patcopy", false, [&] { nullBrush(); return PatBlt(d, 0, 0, 5, 1, PATCOPY); });
    Expect("null brush mergecopy", false, [&] { nullBrush(); return BitBlt(d, 0, 0, 5, 1, s, 0, 0, MERGECOPY); });
    Expect("null brush dstinvert", false, [&] { nullBrush(); return PatBlt(d, 0, 0, 5, 1, DSTINVERT); });
    Expect("no source for srccopy", false, [&] { return BitBlt(d, 0, 0, 5, 1, nullptr, 0, 0, SRCCOPY); });
    Expect("no source for patcopy", false, [&] { return BitBlt(d, 0, 0, 5, 1, nullptr, 0, 0, PATCOPY); });
    Expect("patblt with srccopy", false, [&] { return PatBlt(d, 0, 0, 5, 1, SRCCOPY); });
    Expect("source width 0", false, [&] { return StretchBlt(d, 0, 0, 5, 1, s, 0, 0, 0, 1, SRCCOPY); });
    Expect("dest width 0", false, [&] { return StretchBlt(d, 0, 0, 0, 1, s, 0, 0, 3, 1, SRCCOPY); });
    // Index 0xAA has the odd bits set, those with d = 1, so the result is D and the row stays all
    // dots.
    Expect("nop", false, [&] { return BitBlt(d, 0, 0, 5, 1, s, 0, 0, 0x00AA0029); });
}

TEST(BlitTest, StaleHandlesFail)
{
    BitmapDC dest(4, 4);
    // A deleted DC leaves a handle that is not null but no longer valid, a different case from the
    // nullptr at the end. It is tried both as destination and as source.
    HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    EXPECT_FALSE(BitBlt(gone, 0, 0, 4, 4, dest.dc(), 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(dest.dc(), 0, 0, 4, 4, gone, 0, 0, SRCCOPY));
    EXPECT_FALSE(StretchBlt(dest.dc(), 0, 0, 4, 4, gone, 0, 0, 2, 2, SRCCOPY));
    EXPECT_FALSE(PatBlt(gone, 0, 0, 4, 4, PATCOPY));
    EXPECT_FALSE(PatBlt(nullptr, 0, 0, 4, 4, PATCOPY));
}

TEST(BlitTest, OverlappingBlitsReadThePixelsBeforeTheBlit)
{
    // Scrolling within one bitmap, in each direction, and within the clip's bands.
    for (int dx : {-2, 0, 2})
        for (int dy : {-1, 0, 1}) {
            BitmapDC b(8, 6);
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 8; ++x)
                    SetPixel(b.dc(), x, y, RGB(x, y, 0));
            // Two rectangles side by side: the right one's source lies under the left one.
            HRGN clip = CreateRectRgn(0, 0, 4, 8);
            // The left rectangle ends before column 4 and the right one starts at column 5, so
            // column 4 stays outside the clip and splits the blit in two.
            HRGN right = CreateRectRgn(5, 0, 8, 8);
            CombineRgn(clip, clip, right, RGN_OR);
            SelectClipRgn(b.dc(), clip);
            ASSERT_TRUE(BitBlt(b.dc(), 2 + dx, 2 + dy, 4, 3, b.dc(), 2, 2, SRCCOPY));
            SelectClipRgn(b.dc(), nullptr);
            DeleteObject(clip);
            DeleteObject(right);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 4; ++x) {
                    const int px = 2 + dx + x;
                    // Column 4 keeps its own colour; elsewhere the original source pixel is
                    // expected. With dy = 1, row 3 is both written and still needed for row 4, so
                    // an in-place copy from the top down would show y = 2 there instead of 3.
                    const COLORREF expected = px == 4 ? RGB(px, 2 + dy + y, 0) : RGB(2 + x, 2 + y, 0);
                    ASSERT_EQ(b.Pixel(px, 2 + dy + y), expected) << dx << "," << dy << " at " << x << "," << y;
                }
        }
}

TEST(BlitTest, TheClipLimitsTheDestination)
{
    BitmapDC src(8, 8, RGB(10, 20, 30)), dest(8, 8);
    IntersectClipRect(dest.dc(), 2, 3, 5, 7);
    ASSERT_TRUE(BitBlt(dest.dc(), 0, 0, 8, 8, src.dc(), 0, 0, SRCCOPY));
    ASSERT_TRUE(PatBlt(dest.dc(), 0, 0, 8, 8, DSTINVERT));
    SelectClipRgn(dest.dc(), nullptr);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Right and bottom are exclusive, so 3x4 pixels change: RGB(10, 20, 30) is copied and
            // then inverted to RGB(245, 235, 225). Outside, the initial white would turn black if
            // DSTINVERT ignored the clip.
            bool inside = x >= 2 && x < 5 && y >= 3 && y < 7;
            EXPECT_EQ(dest.Pixel(x, y), inside ? RGB(245, 235, 225) : RGB(255, 255, 255)) << x << "," << y;
        }
}

}  // namespace

}  // namespace blits_tests
