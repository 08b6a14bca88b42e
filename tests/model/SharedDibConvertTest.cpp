// The shared bitmap's header arithmetic, new DIBs, conversions between depths, dithers and the
// colour searches of the raster export.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "model/RasterExportParams.h"
#include "model/SharedDib.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/mfc/DWordArray.h"
#include "platform/win/GlobalMemory.h"
#include "tests/model/SharedDibTestSupport.h"

namespace shared_dib_convert_tests {

using namespace dib_test;

namespace {

// The header of a locked block, filled in as the cases need.
std::vector<BYTE> HeaderBytes(DWORD size, LONG width, LONG height, WORD bits, DWORD clrUsed)
{
    // The buffer is 64 bytes however large a picture the header describes, and the cases give
    // offsets and sizes far beyond it. The functions tested must therefore work from the header
    // alone and read no table entry or pixel.
    std::vector<BYTE> bytes(64, 0);
    if (size == 12) {
        // The 12-byte header starts with a DWORD size, written here as the words 12 and 0 in
        // little-endian order. Width, height and planes follow as words, which leaves the bit
        // count at byte 10.
        const WORD core[5] = {12, 0, static_cast<WORD>(width), static_cast<WORD>(height), 1};
        std::memcpy(bytes.data(), core, sizeof core);
        std::memcpy(bytes.data() + 10, &bits, sizeof bits);
        return bytes;
    }
    BITMAPINFOHEADER header = {};
    header.biSize = size;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bits;
    header.biClrUsed = clrUsed;
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

}  // namespace

// The pixels start after the header plus the table, so a wrong colour count shifts every later
// pixel address. An entry takes 4 bytes after a 40-byte header and 3 after a 12-byte one: 20
// colours end at 40 + 80, and 16 colours at 12 + 48.
TEST(SharedDibHeaderTest, ColourTablesAreSizedByTheHeaderAndNeverBeyondTheDepth)
{
    // A clrUsed of 0 stands for the full table of an indexed depth and for no table at 24 or 32
    // bits. Larger counts stop at what the depth can index, or at 256 for true colour.
    struct Case {
        DWORD headerSize;
        WORD bits;
        DWORD clrUsed;
        DWORD colours;
        DWORD bitsOffset;
    } cases[] = {
        {40, 8, 20, 20, 40 + 80},
        {40, 8, 0, 256, 40 + 1024},
        {12, 4, 0, 16, 12 + 48},
        {40, 24, 0, 0, 40},
        {40, 32, 0, 0, 40},
        {40, 8, 300, 256, 40 + 1024},        // more than the depth indexes
        {40, 1, 5, 2, 40 + 8},
        {40, 24, 70000, 256, 40 + 1024},     // kept whole, not cut to 16 bits (4464)
        {40, 8, 0x10010, 256, 40 + 1024},    // 16 in its low 16 bits
    };
    for (const Case& c : cases) {
        const std::vector<BYTE> bytes = HeaderBytes(c.headerSize, 4, 4, c.bits, c.clrUsed);
        EXPECT_EQ(CSharedDib::DIBNumColors(bytes.data()), c.colours) << c.bits << " " << c.clrUsed;
        EXPECT_EQ(CSharedDib::FindDIBBits(bytes.data()) - bytes.data(), static_cast<ptrdiff_t>(c.bitsOffset));
    }
    // A null header counts as an empty picture, so these calls need no check before them.
    EXPECT_EQ(CSharedDib::DIBWidth(nullptr), 0);
    EXPECT_EQ(CSharedDib::DIBNumColors(nullptr), 0u);
}

// A packed DIB is accepted only when its header, table and padded rows fit in the size given. At 4
// x 4 and 24 bits a row is 12 bytes, so 88 bytes pass and 87 do not.
TEST(SharedDibHeaderTest, HeadersPromisingMoreThanTheBlockOrTheLimitAreNoPicture)
{
    // The 20000 x 20000 case would need only 2500 x 20000 = 50,000,000 bytes at 1 bit, well within
    // the size given, so it is the pixel limit that refuses it. In the next case one row is 2^32
    // bytes, which 32-bit arithmetic would wrap to 0 and take for a tiny picture.
    struct Case {
        LONG width;
        LONG height;
        WORD bits;
        size_t size;
        bool valid;
    } cases[] = {
        {4, 4, 24, 40 + 4 * 12, true},
        {4, 4, 24, 40 + 4 * 12 - 1, false},
        {20000, 20000, 1, 0x7FFFFFFF, false},            // 400 megapixels
        {0x40000000, 4, 32, 0x7FFFFFFF, false},           // rows x height beyond 32 bits
        {0x7FFFFFFF, 0x7FFFFFFF, 32, 0x7FFFFFFF, false},
        {4, -4, 24, 40 + 64, false},
        {0, 4, 24, 40 + 64, false},
        {4, 4, 3, 40 + 64, false},
    };
    for (const Case& c : cases) {
        const std::vector<BYTE> bytes = HeaderBytes(40, c.width, c.height, c.bits, 0);
        EXPECT_EQ(CSharedDib::IsValidPackedDib(bytes.data(), c.size) != FALSE, c.valid) << c.width << "x" << c.height;
    }
    // Creation refuses the same oversized dimensions as validation, and an empty width too. The
    // result is a null handle, which callers have to check.
    EXPECT_EQ(CSharedDib::CreateDIB(20000, 20000, nullptr, 1), nullptr);
    EXPECT_EQ(CSharedDib::CreateDIB(0, 5, nullptr, 8), nullptr);
}

TEST(SharedDibHeaderTest, PixelAddressesCountRowsFromTheFirstInMemory)
{
    HGLOBAL hDib = MakeDib(10, 3, 4, {}, std::vector<DWORD>(30, 0));
    BYTE* p = static_cast<BYTE*>(GlobalLock(hDib));
    // Ten pixels of 4 bits take 5 bytes, padded to 8. Row 2 starts at byte 16 and pixel 3 shares
    // byte 1 of its row with pixel 2, hence 17.
    EXPECT_EQ(CSharedDib::GetPixelAddress(p, 3, 2) - CSharedDib::FindDIBBits(p), 17);
    GlobalUnlock(hDib);
    GlobalFree(hDib);
}

TEST(SharedDibCreateTest, NewDibsHaveNormalisedDepthsTablesAndSizes)
{
    // Depths are rounded up to the next one that new pictures use: 2 becomes 4, 5 becomes 8 and 16
    // becomes 24. An asked depth of 0 gives 32, not the smallest.
    struct Case {
        int asked;
        WORD bits;
    } cases[] = {{1, 1}, {2, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 24}, {16, 24}, {24, 24}, {25, 32}, {0, 32}};
    for (const Case& c : cases)
        EXPECT_EQ(CSharedDib::NormalizeBitCount(c.asked), c.bits) << c.asked;

    const BYTE triplets[6] = {10, 20, 30, 40, 50, 60};
    // Five pixels of 1 bit fit one byte, padded to a row of 4, so three rows take 12 bytes. With
    // two table entries of 4 bytes the block is exactly 40 + 8 + 12 = 60 bytes.
    HGLOBAL hDib = CSharedDib::CreateDIBWithResolution(5, 3, triplets, 1, 2834, 11811);
    ASSERT_NE(hDib, nullptr);
    const BITMAPINFOHEADER header = HeaderOf(hDib);
    EXPECT_EQ(header.biBitCount, 1);
    EXPECT_EQ(header.biClrUsed, 2u);
    EXPECT_EQ(header.biSizeImage, 4u * 3);
    EXPECT_EQ(header.biXPelsPerMeter, 2834);
    EXPECT_EQ(header.biYPelsPerMeter, 11811);
    EXPECT_EQ(GlobalSize(hDib), 40u + 8 + 12);
    // The triplets come in as red, green, blue, but an RGBQUAD lies in memory as blue, green, red,
    // 0. Entry 1 must therefore have red 40 and blue 60; a plain copy would swap them.
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(static_cast<BYTE*>(GlobalLock(hDib)) + 40);
    EXPECT_EQ(table[1].rgbRed, 40);
    EXPECT_EQ(table[1].rgbBlue, 60);
    GlobalUnlock(hDib);
    GlobalFree(hDib);

    CDWordArray colors;
    colors.Add(RGB(1, 2, 3));
    // One colour for a 4-bit picture still gives a table of 16 entries, and the last one is
    // checked to be white. This test frees only the handles it does not hand to a CSharedDib.
    const CSharedDib fromColors(CSharedDib::CreateDIBFromColors(2, 2, colors, 4));
    const BYTE* p = static_cast<const BYTE*>(GlobalLock(fromColors.GetDIBHandle()));
    const RGBQUAD* entries = reinterpret_cast<const RGBQUAD*>(p + 40);
    EXPECT_EQ(entries[0].rgbRed, 1);
    EXPECT_EQ(entries[15].rgbGreen, 255);
    GlobalUnlock(fromColors.GetDIBHandle());
}

TEST(SharedDibCreateTest, CopiesOfBlocksAreWholeAndNoneFromNothing)
{
    EXPECT_EQ(CSharedDib::CopyHandle(nullptr), nullptr);
    HGLOBAL hDib = MakeSolidDib(3, 2, 24, RGB(9, 8, 7));
    HGLOBAL hCopy = CSharedDib::CopyHandle(hDib);
    ASSERT_NE(hCopy, nullptr);
    // The sizes are asserted before the blocks are compared, as memcmp would otherwise run past
    // the end of a shorter copy.
    ASSERT_EQ(GlobalSize(hCopy), GlobalSize(hDib));
    EXPECT_EQ(std::memcmp(GlobalLock(hCopy), GlobalLock(hDib), GlobalSize(hDib)), 0);
    GlobalUnlock(hCopy);
    GlobalUnlock(hDib);
    GlobalFree(hCopy);
    GlobalFree(hDib);
}

// Each case is one row of three pixels whose order differs from the table's, so a conversion that
// ignored the indexes would fail. The 16-bit values are 5-5-5 fields, and a full field of 31 must
// widen to 255, not to 248.
TEST(SharedDibConvertTest, TrueColourConversionReadsEveryDepthThroughItsTableOrFields)
{
    const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255);
    struct Case {
        int bits;
        std::vector<COLORREF> table;
        std::vector<DWORD> pixels;
        std::vector<COLORREF> expected;
    } cases[] = {
        {1, {red, blue}, {0, 1, 1}, {red, blue, blue}},
        {4, {red, green, blue}, {2, 0, 1}, {blue, red, green}},
        {8, {red, green, blue}, {1, 2, 0}, {green, blue, red}},
        {16, {}, {0x7C00, 0x03E0, 0x001F}, {red, green, blue}},
        {32, {}, {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)}, {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)}},
    };
    for (const Case& c : cases) {
        CSharedDib picture(MakeDib(3, 1, c.bits, c.table, c.pixels));
        ASSERT_TRUE(picture.ConvertTo24Bit()) << c.bits;
        EXPECT_EQ(picture.GetBitCount(), 24);
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(PixelAt(picture, x, 0), c.expected[static_cast<size_t>(x)]) << c.bits << " at " << x;
    }

    // Already true colour: nothing changes.
    CSharedDib same(MakeSolidDib(2, 2, 24, red));
    // The same handle before and after shows that no new block was made, which equal pixels alone
    // would not prove.
    const HGLOBAL before = same.GetDIBHandle();
    EXPECT_TRUE(same.ConvertTo24Bit());
    EXPECT_EQ(same.GetDIBHandle(), before);

    CSharedDib withResolution(MakeSolidDib(2, 2, 32, red));
    // The two resolutions differ by one so that an exchange of the horizontal and vertical values
    // would be noticed.
    EXPECT_TRUE(withResolution.ConvertTo24BitRes(2834, 2835));
    EXPECT_EQ(withResolution.GetXPelsPerMeter(), 2834);
    EXPECT_EQ(withResolution.GetYPelsPerMeter(), 2835);
}

TEST(SharedDibConvertTest, IndexesPastTheTableTakeItsLastEntry)
{
    // Index 200 lies far beyond the two entries and takes entry 1. Without that limit the lookup
    // would read 800 bytes past the start of the table, outside this small block.
    CSharedDib picture(MakeDib(2, 1, 8, {RGB(10, 0, 0), RGB(0, 20, 0)}, {200, 0}, 2));
    ASSERT_NE(picture.GetDIBHandle(), nullptr);
    ASSERT_TRUE(picture.Convert8BitTo24Bit());
    EXPECT_EQ(PixelAt(picture, 0, 0), RGB(0, 20, 0));
    EXPECT_EQ(PixelAt(picture, 1, 0), RGB(10, 0, 0));
    // The result has no indexes left, so the palette of the 8-bit source must not stay with it.
    EXPECT_EQ(picture.GetPalette(), nullptr);
}

TEST(SharedDibConvertTest, OnlyEightBitPicturesAreWidenedAfterGifReads)
{
    CSharedDib four(MakeDib(2, 1, 4, {RGB(1, 1, 1)}, {0, 0}));
    const HGLOBAL before = four.GetDIBHandle();
    // TRUE here does not mean that the picture is now 24 bits: a 4-bit picture also reports
    // success and keeps its block, depth and palette. Callers that need true colour must look at
    // the bit count.
    EXPECT_TRUE(four.Convert8BitTo24Bit());
    EXPECT_EQ(four.GetDIBHandle(), before);
    EXPECT_EQ(four.GetBitCount(), 4);
    EXPECT_NE(four.GetPalette(), nullptr);
}

// The common weights 0.299, 0.587 and 0.114 give 2.99 + 117.4 + 3.42 = 123.8 for (10, 200, 30),
// which agrees with the expected 124. A plain average would give 80.
TEST(SharedDibConvertTest, GreyLevelsWeighTheChannels)
{
    CSharedDib colour(MakeSolidDib(2, 2, 24, RGB(10, 200, 30)));
    ASSERT_TRUE(colour.ConvertToGrey());
    EXPECT_EQ(colour.GetBitCount(), 8);
    // In a grey picture the index is itself the grey level, because entry n of the table is (n, n,
    // n).
    EXPECT_EQ(IndexAt(colour, 1, 1), 124);
    EXPECT_EQ(PixelAt(colour, 1, 1), RGB(124, 124, 124));
    ASSERT_NE(colour.GetPalette(), nullptr);

    CSharedDib indexed(MakeDib(2, 1, 8, {RGB(10, 200, 30), RGB(255, 255, 255)}, {1, 0}));
    // The pixels are rewritten as well as the table. Index 1 was white and becomes 255, and index
    // 0 becomes 124, so old indexes mean nothing after the call.
    ASSERT_TRUE(indexed.ConvertPaletteToGrey());
    EXPECT_EQ(IndexAt(indexed, 0, 0), 255);
    EXPECT_EQ(IndexAt(indexed, 1, 0), 124);

    // The wrong kind of source is left alone.
    const HGLOBAL before = indexed.GetDIBHandle();
    // ConvertToGrey takes true colour and ConvertPaletteToGrey takes indexed pictures. Unlike the
    // widening of 8-bit pictures, the wrong kind gives FALSE here.
    EXPECT_FALSE(indexed.ConvertToGrey());
    EXPECT_EQ(indexed.GetDIBHandle(), before);
}

// The threshold matrix is 8 x 8, so a 16 x 16 picture holds four tiles and white leaves four black
// pixels. Even full white does not pass the highest threshold.
TEST(SharedDibConvertTest, BlackAndWhiteDitherLeavesOneBlackPixelPerTileOfWhite)
{
    CSharedDib white(MakeSolidDib(16, 16, 24, RGB(255, 255, 255)));
    ASSERT_TRUE(white.DitherToMonochrome());
    EXPECT_EQ(white.GetBitCount(), 1);
    int black = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (PixelAt(white, x, y) == RGB(0, 0, 0)) {
                ++black;
                // The matrix holds 63 at row 7, column 0 of each tile, rows counted in memory.
                EXPECT_EQ(x % 8, 0);
                // PixelAt counts rows from the top while the matrix follows memory, which starts
                // at the bottom. The term 15 - y converts between them: memory rows 7 and 15 are y
                // = 8 and y = 0.
                EXPECT_EQ((15 - y) % 8, 7);
            }
    EXPECT_EQ(black, 4);

    // The source is indexed this time, so the dither has to accept 8 bits as well as true colour.
    // Black must not light a pixel at any threshold.
    CSharedDib dark(MakeSolidDib(8, 8, 8, 0));
    ASSERT_TRUE(dark.DitherToMonochrome());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(PixelAt(dark, x, y), RGB(0, 0, 0));
}

// A red of 128 passes half of the 64 thresholds. The two counts add up to all 64 pixels, so no
// pixel took a darker red or another colour of the 16.
TEST(SharedDibConvertTest, SixteenColourDitherSplitsHalfBrightRed)
{
    CSharedDib picture(MakeSolidDib(8, 8, 24, RGB(128, 0, 0)));
    ASSERT_TRUE(picture.DitherTo16Colors());
    EXPECT_EQ(picture.GetBitCount(), 4);
    int red = 0, black = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const COLORREF c = PixelAt(picture, x, y);
            red += c == RGB(255, 0, 0);
            black += c == RGB(0, 0, 0);
        }
    EXPECT_EQ(red, 32);
    EXPECT_EQ(black, 32);
}

TEST(SharedDibConvertTest, CubeColoursMapToTheStandardPaletteWithoutDiffusion)
{
    std::vector<DWORD> pixels;
    // Each channel is a multiple of 51, one of the six cube levels from 0 to 255. Such colours
    // leave no error to pass on, so every pixel must come back exactly.
    for (int i = 0; i < 16; ++i)
        pixels.push_back(RGB(51 * (i % 6), 51 * ((i / 2) % 6), 51 * ((i * 5) % 6)));
    CSharedDib picture(MakeDib(4, 4, 32, {}, pixels));
    ASSERT_TRUE(picture.DitherToStandardPalette());
    EXPECT_EQ(picture.GetBitCount(), 8);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(PixelAt(picture, i % 4, i / 4), pixels[static_cast<size_t>(i)]) << i;

    // Between cube levels, the error moves on: a grey of 25 becomes some black and some 51.
    CSharedDib grey(MakeSolidDib(8, 8, 24, RGB(25, 25, 25)));
    ASSERT_TRUE(grey.DitherToStandardPalette());
    // A level of 25 is just below the middle of 0 and 51, so without diffusion all 64 pixels would
    // be black. Only the bounds are tested, not an exact count.
    int lifted = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            lifted += PixelAt(grey, x, y) == RGB(51, 51, 51);
    EXPECT_GT(lifted, 0);
    EXPECT_LT(lifted, 64);
}

TEST(SharedDibConvertTest, EightBitPicturesAreDiffusedOntoTheColourCube)
{
    // The table has a single entry, and the pixels lie directly behind it. Growing it to hold the
    // cube therefore means that the pixels must move as well.
    CSharedDib picture(MakeDib(3, 1, 8, {RGB(100, 100, 100)}, {0, 0, 0}, 1));
    ASSERT_TRUE(picture.DitherToColorCube());
    ASSERT_EQ(picture.GetBitCount(), 8);
    // 100 gives index 43 and an error of 49, of which the right neighbour gets 21: 121, index 86.
    EXPECT_EQ(IndexAt(picture, 0, 0), 43);
    // A cube index is 36, 6 and 1 times the levels of the three channels, so level 1 in each gives
    // 43 and level 2 gives 86. The level is cut down, not rounded: 100 is nearer to 102 and still
    // becomes 51.
    EXPECT_EQ(IndexAt(picture, 1, 0), 86);
    EXPECT_EQ(PixelAt(picture, 0, 0), RGB(51, 51, 51));
    // The one-entry table has grown to hold the cube.
    EXPECT_EQ(CSharedDib::DIBNumColors(GlobalLock(picture.GetDIBHandle())), 256u);
    GlobalUnlock(picture.GetDIBHandle());

    CSharedDib colour(MakeSolidDib(2, 2, 24, RGB(100, 100, 100)));
    const HGLOBAL before = colour.GetDIBHandle();
    // True colour is left as it is and still reports success, while an object without a picture
    // gives FALSE.
    EXPECT_TRUE(colour.DitherToColorCube());
    EXPECT_EQ(colour.GetDIBHandle(), before);
    EXPECT_FALSE(CSharedDib().DitherToColorCube());
}

// The return value and IsDisplayConverted answer different questions. A 16-bit picture on an 8-bit
// display returns TRUE but stays unconverted, so only the second call tells whether the pixels
// were reduced.
TEST(SharedDibConvertTest, ScreenDepthDecidesTheReduction)
{
    struct Case {
        int display;
        int bits;
        BOOL result;
        WORD after;
        BOOL converted;
    } cases[] = {
        {1, 24, TRUE, 1, TRUE}, {4, 8, TRUE, 4, TRUE}, {8, 24, TRUE, 8, TRUE}, {8, 32, TRUE, 8, TRUE},
        {8, 8, TRUE, 8, TRUE},  {8, 16, TRUE, 16, FALSE}, {8, 4, FALSE, 4, FALSE}, {24, 8, FALSE, 8, FALSE},
        {32, 32, TRUE, 32, FALSE},
    };
    for (const Case& c : cases) {
        CSharedDib picture(c.bits <= 8 ? MakeDib(4, 4, c.bits, {RGB(200, 10, 10)}, std::vector<DWORD>(16, 0))
                                       : MakeSolidDib(4, 4, c.bits, RGB(200, 10, 10)));
        EXPECT_EQ(picture.ReduceToDisplayDepth(c.display), c.result) << c.display << "/" << c.bits;
        EXPECT_EQ(picture.GetBitCount(), c.after) << c.display << "/" << c.bits;
        EXPECT_EQ(picture.IsDisplayConverted(), c.converted) << c.display << "/" << c.bits;
    }
}

TEST(SharedDibConvertTest, PalettesOfColoursFindTheTransparentEntry)
{
    CDWordArray colors;
    colors.Add(RGB(1, 1, 1));
    colors.Add(RGB(2, 2, 2));
    colors.Add(RGB(3, 3, 3));
    // The parameters are input and output at once: the call looks up crTransparent among the
    // colours and writes its position to nTransparentIndex.
    CRasterExportParams params;
    params.bTransparentBackground = 1;
    params.crTransparent = RGB(2, 2, 2);
    CSharedDib picture;
    ASSERT_TRUE(picture.CreatePaletteFromColors(colors, &params));
    EXPECT_EQ(params.nTransparentIndex, 1);
    EXPECT_EQ(params.bTransparentBackground, 1);
    ASSERT_NE(picture.GetPalette(), nullptr);
    EXPECT_EQ(picture.GetPalette()->GetEntryCount(), 256);
    PALETTEENTRY entry = {};
    // Entry 3 is the first one after the three colours given, and it shows that the rest of the
    // 256 entries are filled with white.
    picture.GetPalette()->GetPaletteEntries(3, 1, &entry);
    EXPECT_EQ(RGB(entry.peRed, entry.peGreen, entry.peBlue), RGB(255, 255, 255));

    // A transparent colour that is not in the list clears the flag in the caller's parameters.
    // Anyone using the same object again has to set the flag first.
    params.crTransparent = RGB(9, 9, 9);
    picture.CreatePaletteFromColors(colors, &params);
    EXPECT_EQ(params.bTransparentBackground, 0);
    EXPECT_FALSE(picture.CreatePaletteFromColors(CDWordArray(), &params));
}

// Up to 256 different colours, the table holds them exactly and pixels survive unchanged. Here all
// 200 differ, since red is i itself.
TEST(SharedDibConvertTest, ExportConvertsByColourMode)
{
    std::vector<DWORD> pixels;
    for (int i = 0; i < 200; ++i)
        pixels.push_back(RGB(i, 255 - i, i / 2));
    CRasterExportParams params;
    params.nColorMode = CRasterExportParams::kPaletted;
    params.bTransparentBackground = 1;
    params.crTransparent = RGB(10, 245, 5);
    CSharedDib paletted(MakeDib(20, 10, 24, {}, pixels));
    paletted.ConvertForExport(24, &params, nullptr);
    ASSERT_EQ(paletted.GetBitCount(), 8);
    // Colours are collected bottom row first: the top row's eleventh pixel is entry 9 x 20 + 10.
    EXPECT_EQ(params.nTransparentIndex, 190);
    for (int i = 0; i < 200; i += 37)
        EXPECT_EQ(PixelAt(paletted, i % 20, i / 20), pixels[static_cast<size_t>(i)]);

    // More than 256 colours are quantised; the transparent index names the nearest entry.
    std::vector<DWORD> many;
    // Red and green repeat after 256 steps, but blue has then grown by 128, so all 300 colours
    // differ and no exact table can hold them.
    for (int i = 0; i < 300; ++i)
        many.push_back(RGB(i % 256, (i * 7) % 256, i / 2));
    params.bTransparentBackground = 1;
    params.crTransparent = RGB(1, 2, 3);
    CSharedDib quantised(MakeDib(30, 10, 32, {}, many));
    quantised.ConvertForExport(32, &params, nullptr);
    ASSERT_EQ(quantised.GetBitCount(), 8);
    // The colour (1, 2, 3) is not in the picture, yet the flag stays set. Quantising settles for a
    // near entry, whereas the exact lookup of CreatePaletteFromColors clears the flag.
    EXPECT_EQ(params.bTransparentBackground, 1);
    const COLORREF nearest = PixelAt(quantised, 0, 0);   // the pixel of colour (0, 0, 0)
    EXPECT_LT(std::abs(GetRValue(nearest) - 0) + std::abs(GetGValue(nearest) - 0) + std::abs(GetBValue(nearest) - 0), 48);
    const BYTE* table = static_cast<const BYTE*>(GlobalLock(quantised.GetDIBHandle())) + 40;
    // A table entry is 4 bytes in the order blue, green, red, 0, so entry[2] is compared with the
    // red of 1 and entry[0] with the blue of 3.
    const BYTE* entry = table + 4 * params.nTransparentIndex;
    EXPECT_LT(std::abs(entry[2] - 1) + std::abs(entry[1] - 2) + std::abs(entry[0] - 3), 48);
    GlobalUnlock(quantised.GetDIBHandle());

    params.nColorMode = CRasterExportParams::kRgbColor;
    // The export parameters are in dots per inch and the header in pixels per metre: 72 / 0.0254 =
    // 2834.6, stored as 2834.
    params.nResolutionX = params.nResolutionY = 72;
    CSharedDib rgb(MakeDib(2, 1, 8, {RGB(5, 6, 7)}, {0, 0}));
    rgb.ConvertForExport(8, &params, nullptr);
    EXPECT_EQ(rgb.GetBitCount(), 24);
    EXPECT_EQ(rgb.GetXPelsPerMeter(), 2834);

    params.nColorMode = CRasterExportParams::kGreyscale;
    CSharedDib grey(MakeSolidDib(2, 1, 32, RGB(10, 200, 30)));
    grey.ConvertForExport(32, &params, nullptr);
    EXPECT_EQ(grey.GetBitCount(), 8);
    EXPECT_EQ(IndexAt(grey, 0, 0), 124);
}

TEST(SharedDibConvertTest, UnusedColoursComeFromTheFirstEmptyHistogramCell)
{
    // Every cell of the coarse histogram is used, but not the finer cell of levels 1, 1, 1.
    std::vector<DWORD> pixels;
    // Eight levels per channel, 32 apart and each in the middle of its range, give 512 colours.
    // The 64 x 8 picture has room for each of them once.
    for (int r = 0; r < 8; ++r)
        for (int g = 0; g < 8; ++g)
            for (int b = 0; b < 8; ++b)
                pixels.push_back(RGB(32 * r + 16, 32 * g + 16, 32 * b + 16));
    HGLOBAL hDib = MakeDib(64, 8, 24, {}, pixels);
    EXPECT_EQ(CSharedDib::FindUnusedColor(hDib), RGB(8, 8, 8));
    GlobalFree(hDib);

    HGLOBAL hWhite = MakeSolidDib(2, 2, 24, RGB(255, 255, 255));
    // With only white present the very first coarse cell is empty, and the answer is the middle of
    // its range 0 to 31. The exact search gives a colour just below white instead.
    EXPECT_EQ(CSharedDib::FindUnusedColor(hWhite), RGB(16, 16, 16));
    EXPECT_EQ(CSharedDib::FindUnusedColorExact(hWhite), RGB(254, 254, 254));
    GlobalFree(hWhite);
    // Without a picture the search still returns a usable colour and not an error, so the result
    // cannot show that the handle was null.
    EXPECT_EQ(CSharedDib::FindUnusedColor(nullptr), RGB(254, 254, 254));
}

TEST(SharedDibConvertTest, ColoursAreCollectedInTheOrderFirstMet)
{
    const CSharedDib picture(MakeDib(3, 2, 24, {}, {RGB(1, 0, 0), RGB(2, 0, 0), RGB(1, 0, 0),
                                                    RGB(3, 0, 0), RGB(3, 0, 0), RGB(2, 0, 0)}));
    CDWordArray colors;
    // In memory the reds run 3, 3, 2 and then 1, 2, 1, so three colours are left in the order 3,
    // 2, 1. This order decides the index of each colour in an exact export table.
    ASSERT_EQ(picture.CollectColors(colors), 3);
    // Rows in memory order: the bottom row first.
    EXPECT_EQ(colors[0], RGB(3, 0, 0));
    EXPECT_EQ(colors[1], RGB(2, 0, 0));
    EXPECT_EQ(colors[2], RGB(1, 0, 0));
}

// The block is made without pixels, although biSizeImage announces them: 10 x 3 at 4 bits states 8
// x 3 = 24 bytes that are not allocated.
TEST(SharedDibCreateTest, HeaderBlocksHoldOnlyTheHeaderAndTableAndBecomeThePicture)
{
    // The array has room for 256 triplets because the 8-bit case fills a whole table, even though
    // only entries 0 and 1 matter here.
    BYTE triplets[256 * 3] = {};
    CSharedDib::SetBlackWhitePalette(triplets);
    const struct {
        int bits;
        WORD stored;
        DWORD entries;
    } cases[] = {{1, 1, 2}, {3, 4, 16}, {8, 8, 256}};
    for (const auto& c : cases) {
        CSharedDib picture(MakeSolidDib(2, 2, 24, RGB(1, 2, 3)));
        HGLOBAL hBlock = CSharedDib::CreateHeaderBlock(&picture, 10, 3, triplets, c.bits);
        ASSERT_NE(hBlock, nullptr) << c.bits;
        // The picture takes over the new block as its own, which is why this test does not free
        // hBlock.
        EXPECT_EQ(picture.GetDIBHandle(), hBlock);
        EXPECT_EQ(picture.GetDIBSize(), CSize(10, 3));
        ASSERT_EQ(GlobalSize(hBlock), sizeof(BITMAPINFOHEADER) + c.entries * sizeof(RGBQUAD)) << c.bits;
        const BYTE* p = static_cast<const BYTE*>(GlobalLock(hBlock));
        BITMAPINFOHEADER header;
        std::memcpy(&header, p, sizeof header);
        EXPECT_EQ(header.biBitCount, c.stored);
        EXPECT_EQ(header.biWidth, 10);
        EXPECT_EQ(header.biHeight, 3);
        EXPECT_EQ(header.biSizeImage, CSharedDib::DIBRowSize(10, c.stored) * 3);
        // Entry 1 is white (blue, green, red, 0), entry 0 black.
        EXPECT_EQ(p[40], 0);
        EXPECT_EQ(p[44], 255);
        EXPECT_EQ(p[46], 255);
        GlobalUnlock(hBlock);
        EXPECT_NE(picture.GetPalette(), nullptr);
    }
    // No table for true colour, no size, no picture: nothing is made and the picture stays.
    CSharedDib picture(MakeSolidDib(2, 2, 24, RGB(1, 2, 3)));
    HGLOBAL hBefore = picture.GetDIBHandle();
    // Each refusal must come before the picture gives up its old block, as the unchanged handle at
    // the end shows.
    EXPECT_EQ(CSharedDib::CreateHeaderBlock(&picture, 10, 3, nullptr, 24), nullptr);
    EXPECT_EQ(CSharedDib::CreateHeaderBlock(&picture, 0, 3, nullptr, 8), nullptr);
    EXPECT_EQ(CSharedDib::CreateHeaderBlock(nullptr, 10, 3, nullptr, 8), nullptr);
    EXPECT_EQ(picture.GetDIBHandle(), hBefore);
}

TEST(SharedDibCreateTest, ReleasedBlocksAreUnlockedAndFreedAsTheCopyEnded)
{
    HGLOBAL hSource = MakeSolidDib(2, 2, 24, RGB(1, 2, 3));
    HGLOBAL hResult = MakeSolidDib(2, 2, 24, RGB(1, 2, 3));
    GlobalLock(hSource);
    GlobalLock(hResult);
    // The flag tells whether the copy succeeded. Both blocks lose their lock, and on success the
    // result is handed back with the source still valid.
    EXPECT_EQ(CSharedDib::ReleaseConversionBlocks(hSource, hResult, TRUE), hResult);
    EXPECT_EQ(GlobalFlags(hSource) & GMEM_LOCKCOUNT, 0u);
    EXPECT_EQ(GlobalFlags(hResult) & GMEM_LOCKCOUNT, 0u);

    GlobalLock(hSource);
    GlobalLock(hResult);
    // On failure the result is freed and null returned, so the caller must not use hResult again.
    // The source is only unlocked and still belongs to the caller.
    EXPECT_EQ(CSharedDib::ReleaseConversionBlocks(hSource, hResult, FALSE), nullptr);
    EXPECT_EQ(GlobalFlags(hResult), GMEM_INVALID_HANDLE);
    EXPECT_EQ(GlobalFlags(hSource) & GMEM_LOCKCOUNT, 0u);
    EXPECT_EQ(CSharedDib::ReleaseConversionBlocks(nullptr, nullptr, FALSE), nullptr);

    HGLOBAL hOther = MakeSolidDib(1, 1, 24, RGB(0, 0, 0));
    GlobalLock(hOther);
    // ReleaseBlocks frees both handles, whether they are locked, as hOther is, or not, as hSource
    // is by now.
    CSharedDib::ReleaseBlocks(hSource, hOther);
    EXPECT_EQ(GlobalFlags(hSource), GMEM_INVALID_HANDLE);
    EXPECT_EQ(GlobalFlags(hOther), GMEM_INVALID_HANDLE);
    CSharedDib::ReleaseBlocks(nullptr, nullptr);
}

TEST(SharedDibConvertTest, OneDiffusionStepSpreadsSixteenthsAndClamps)
{
    // Three pixels per row, blue, green, red; the error of 16 goes to the red channel of x = 1.
    BYTE current[9] = {0, 0, 10, 0, 0, 10, 0, 0, 250};
    BYTE next[9] = {0, 0, 10, 0, 0, 10, 0, 0, 10};
    // The last argument is already a sixteenth of the error, since the method multiplies it by 7,
    // 3, 5 and 1 and does not divide. In the cube test above, 49 / 16 is cut to 3, and 7 x 3 gives
    // the 21 passed to the right.
    CSharedDib::DiffuseError(current, next, 1, 3, 2, 16);
    EXPECT_EQ(current[8], 255);      // 250 + 7 x 16, held at 255
    EXPECT_EQ(next[2], 10 + 3 * 16); // below left
    EXPECT_EQ(next[5], 10 + 5 * 16); // below
    EXPECT_EQ(next[8], 10 + 16);     // below right
    EXPECT_EQ(current[2], 10);       // the pixel behind is not touched
    EXPECT_EQ(next[4], 0);           // nor the other channels

    // At the row's end nothing is written past it; without a next row only the row itself.
    BYTE row[6] = {0, 0, 100, 0, 0, 100};
    // Pixel 1 is the last of two and there is no next row, so no neighbour is left and the error
    // is dropped.
    CSharedDib::DiffuseError(row, nullptr, 1, 2, 2, -10);
    EXPECT_EQ(row[2], 100);
    EXPECT_EQ(row[5], 100);
    CSharedDib::DiffuseError(row, nullptr, 0, 2, 2, -20);
    EXPECT_EQ(row[5], 0);            // 100 - 140, held at 0
}

TEST(SharedDibCreateTest, PicturesOfOnlyAHeaderGiveNoRowsToCopy)
{
    CSharedDib picture;
    // An 8-bit block accepts null triplets, unlike the 24-bit request refused above, and an empty
    // object can receive it.
    ASSERT_NE(CSharedDib::CreateHeaderBlock(&picture, 64, 64, nullptr, 8), nullptr);
    // The header promises 64 rows the block does not hold: nothing reads past its end.
    EXPECT_EQ(picture.ExtractRows(0, 32), nullptr);
    EXPECT_EQ(picture.StretchTo(16, 16), nullptr);
}

}  // namespace shared_dib_convert_tests
