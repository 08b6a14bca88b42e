/*
 * Checks how CColorQuantizer turns pixels stored blue, green, red into a palette stored red,
 * green, blue and a padded plane of one-byte indices. A test paints a Picture, copies its layout
 * into the quantizer's public fields through Prepare, calls Quantize, then reads the result
 * through IndexAt and GetPaletteEntry. The layout must be in place first, since Quantize itself
 * gets just the pixel pointer, the number of colours wanted and the pixel count. It answers 0 for
 * success and -1 for a layout it refuses, which the last test provokes by filling the fields by
 * hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "imaging/codecs/ColorQuantizer.h"

namespace color_quantizer_tests {

namespace {

// A picture of `width` x `height` pixels of `bytesPerPixel` bytes (blue, green, red[, x]),
// rows padded to 4 bytes, with an 8-bit DIB's row size for the indices.
struct Picture {
    LONG width;
    LONG height;
    int bytesPerPixel;
    LONG rowSize;
    std::vector<BYTE> bytes;

    // Rows are rounded up to a multiple of 4: 5 pixels of 3 bytes need 15 bytes and get 16. The
    // buffer is sized from rowSize, so rowSize must stay declared before bytes, because members
    // are initialised in declaration order.
    Picture(LONG w, LONG h, int bpp) : width(w), height(h), bytesPerPixel(bpp), rowSize((w * bpp + 3) / 4 * 4),
                                       bytes(static_cast<size_t>(rowSize) * h, 0) {}
    void Set(LONG x, LONG y, BYTE b, BYTE g, BYTE r)
    {
        BYTE* p = &bytes[static_cast<size_t>(y) * rowSize + x * bytesPerPixel];
        p[0] = b;
        p[1] = g;
        p[2] = r;
        // The fourth byte changes from pixel to pixel, so a quantizer that counted it as colour
        // would split a uniform picture into several entries.
        if (bytesPerPixel == 4)
            p[3] = static_cast<BYTE>(x * 37 + y);   // must not matter
    }
    const BYTE* Pixel(LONG x, LONG y) const { return &bytes[static_cast<size_t>(y) * rowSize + x * bytesPerPixel]; }
};

LONG IndexRowSize(LONG width)
{
    return (width + 3) / 4 * 4;
}

// The two row sizes describe different buffers: 97 pixels of 3 bytes take 292 bytes in the source
// but 100 in the index plane. The pixels themselves are not handed over here; they go to Quantize.
void Prepare(CColorQuantizer& q, const Picture& p)
{
    q.m_nWidth = p.width;
    q.m_nHeight = p.height;
    q.m_nBytesPerPixel = p.bytesPerPixel;
    q.m_nSourceRowSize = p.rowSize;
    q.m_nDestRowSize = IndexRowSize(p.width);
}

// Call it after a Quantize that returned 0, since GetOutput is null after a refusal. Rows are
// stepped by the padded size, not by the width.
BYTE IndexAt(const CColorQuantizer& q, LONG x, LONG y)
{
    return q.GetOutput()[static_cast<size_t>(y) * q.m_nDestRowSize + x];
}

}  // namespace

TEST(ColorQuantizerTest, CellIndexesOfTheHistogram)
{
    struct Case {
        BYTE c0, c1, c2;
        int cell;
    };
    // A component falls into step c / 8 + 1, from 1 to 32, and the cell is step0 * 1089 + step1 *
    // 33 + step2, where 1089 is 33 * 33. For 8, 7, 16 the steps are 2, 1 and 3. The values 7 and 8
    // pin the edge between two steps.
    const Case cases[] = {
        {0, 0, 0, 1 * 1089 + 1 * 33 + 1},
        {7, 7, 7, 1 * 1089 + 1 * 33 + 1},
        {8, 0, 0, 2 * 1089 + 1 * 33 + 1},
        {8, 7, 16, 2 * 1089 + 1 * 33 + 3},
        {255, 255, 255, 32 * 1089 + 32 * 33 + 32},
        {0, 255, 128, 1 * 1089 + 32 * 33 + 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cell, CColorQuantizer::CellIndex(c.c0, c.c1, c.c2)) << int(c.c0) << "," << int(c.c1) << "," << int(c.c2);
}

TEST(ColorQuantizerTest, OneColourGivesOneEntryAndIndexZeroEverywhere)
{
    for (int bpp : {3, 4}) {
        Picture p(5, 3, bpp);
        for (LONG y = 0; y < 3; ++y)
            for (LONG x = 0; x < 5; ++x)
                p.Set(x, y, 10, 120, 230);
        CColorQuantizer q;
        Prepare(q, p);
        ASSERT_EQ(0, q.Quantize(p.bytes.data(), 256, 15));
        EXPECT_EQ(1, q.GetColorCount());
        // Stored blue, green, red; the entry is red, green, blue.
        EXPECT_EQ(230, q.GetPaletteEntry(0)[0]);
        EXPECT_EQ(120, q.GetPaletteEntry(0)[1]);
        EXPECT_EQ(10, q.GetPaletteEntry(0)[2]);
        for (LONG y = 0; y < 3; ++y)
            for (LONG x = 0; x < 5; ++x)
                EXPECT_EQ(0, IndexAt(q, x, y));
    }
}

TEST(ColorQuantizerTest, ColourCountsAndIndexesOfSmallPictures)
{
    struct Colour {
        BYTE b, g, r;
    };
    struct Case {
        const char* name;
        std::vector<Colour> colours;   // laid out left to right, one per column
        int nColors;
        int expectedCount;
    };
    const Case cases[] = {
        {"two colours in different cells", {{0, 0, 0}, {255, 255, 255}}, 256, 2},
        {"two colours in one cell merge", {{0, 0, 0}, {7, 7, 7}}, 256, 1},
        {"three colours, room for two", {{0, 0, 0}, {128, 128, 128}, {255, 255, 255}}, 2, 2},
        {"four colours, room for four", {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {40, 40, 40}}, 4, 4},
        {"one colour asked for", {{0, 0, 255}, {0, 255, 0}}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LONG width = static_cast<LONG>(c.colours.size());
        Picture p(width, 2, 3);
        for (LONG x = 0; x < width; ++x)
            for (LONG y = 0; y < 2; ++y)
                p.Set(x, y, c.colours[x].b, c.colours[x].g, c.colours[x].r);
        CColorQuantizer q;
        Prepare(q, p);
        ASSERT_EQ(0, q.Quantize(p.bytes.data(), c.nColors, width * 2));
        EXPECT_EQ(c.expectedCount, q.GetColorCount());
        // Collects the distinct indices in use; a palette entry that no pixel points to would
        // leave this set smaller than the colour count.
        std::set<int> used;
        for (LONG x = 0; x < width; ++x) {
            EXPECT_EQ(IndexAt(q, x, 0), IndexAt(q, x, 1));
            EXPECT_LT(IndexAt(q, x, 0), q.GetColorCount());
            used.insert(IndexAt(q, x, 0));
        }
        EXPECT_EQ(static_cast<size_t>(c.expectedCount), used.size());
        // When every colour keeps a box of its own, its entry is that colour exactly.
        if (c.expectedCount == width) {
            for (LONG x = 0; x < width; ++x) {
                const BYTE* entry = q.GetPaletteEntry(IndexAt(q, x, 0));
                EXPECT_EQ(c.colours[x].r, entry[0]);
                EXPECT_EQ(c.colours[x].g, entry[1]);
                EXPECT_EQ(c.colours[x].b, entry[2]);
            }
        }
    }
}

TEST(ColorQuantizerTest, MergedColoursGetTheirMean)
{
    Picture p(2, 1, 3);
    p.Set(0, 0, 0, 0, 0);
    // Both 0 / 8 and 6 / 8 are 0, so the two pixels share a cell and the entry becomes their mean,
    // (0 + 6) / 2 = 3.
    p.Set(1, 0, 6, 6, 6);
    CColorQuantizer q;
    Prepare(q, p);
    ASSERT_EQ(0, q.Quantize(p.bytes.data(), 256, 2));
    ASSERT_EQ(1, q.GetColorCount());
    EXPECT_EQ(3, q.GetPaletteEntry(0)[0]);
}

TEST(ColorQuantizerTest, PhotographFillsTheWholePaletteWithCloseColours)
{
    const LONG width = 97;   // odd: the index rows are padded
    const LONG height = 64;
    Picture p(width, height, 3);
    std::srand(7);
    for (LONG y = 0; y < height; ++y)
        for (LONG x = 0; x < width; ++x)
            p.Set(x, y, static_cast<BYTE>(x * 255 / width), static_cast<BYTE>(y * 4),
                  static_cast<BYTE>((x * y + std::rand() % 64) & 0xFF));
    CColorQuantizer q;
    Prepare(q, p);
    ASSERT_EQ(0, q.Quantize(p.bytes.data(), 256, width * height));
    EXPECT_EQ(256, q.GetColorCount());
    long long totalError = 0;
    for (LONG y = 0; y < height; ++y) {
        for (LONG x = 0; x < width; ++x) {
            const BYTE index = IndexAt(q, x, y);
            const BYTE* entry = q.GetPaletteEntry(index);
            const BYTE* pixel = p.Pixel(x, y);
            // The palette has red first and the pixel blue first, hence the crossed subscripts.
            totalError += std::abs(entry[0] - pixel[2]) + std::abs(entry[1] - pixel[1]) + std::abs(entry[2] - pixel[0]);
        }
    }
    // 256 boxes over this picture leave a small mean error per component.
    EXPECT_LT(totalError / (width * height * 3), 12);
}

// Sums of a few million light pixels pass 2^31; the palette must still be the picture's colours.
TEST(ColorQuantizerTest, LargePictureSumsDoNotOverflow)
{
    // Blue adds up to 4,500,000 * 250 + 4,500,000 * 255 = 2,272,500,000 over the whole picture,
    // more than the 2,147,483,647 a signed 32-bit sum can hold. With half the width or height it
    // would stay below that limit and the test would prove nothing.
    const LONG width = 3000;
    const LONG height = 3000;
    Picture p(width, height, 3);
    for (LONG y = 0; y < height; ++y)
        for (LONG x = 0; x < width; ++x) {
            if (x < width / 2)
                p.Set(x, y, 250, 250, 250);
            else
                p.Set(x, y, 255, 40, 0);
        }
    CColorQuantizer q;
    Prepare(q, p);
    ASSERT_EQ(0, q.Quantize(p.bytes.data(), 256, width * height));
    ASSERT_EQ(2, q.GetColorCount());
    const BYTE* light = q.GetPaletteEntry(IndexAt(q, 0, 0));
    const BYTE* blue = q.GetPaletteEntry(IndexAt(q, width - 1, height - 1));
    EXPECT_EQ(250, light[0]);
    EXPECT_EQ(250, light[2]);
    EXPECT_EQ(0, blue[0]);
    EXPECT_EQ(40, blue[1]);
    EXPECT_EQ(255, blue[2]);
}

TEST(ColorQuantizerTest, RefusesLayoutsThatDescribeNoPicture)
{
    Picture p(4, 4, 3);
    struct Case {
        const char* name;
        LONG width, height;
        int bpp;
        LONG srcRow, dstRow, pixels;
    };
    // A case spoils one condition and keeps the others right, so the refusal can be traced to it.
    // With width 0 the pixel count 0 still agrees with 0 * 4, and source rows of 12 bytes are long
    // enough for 4 pixels of 2 bytes.
    const Case cases[] = {
        {"zero width", 0, 4, 3, 12, 4, 0},
        {"pixel count disagrees", 4, 4, 3, 12, 4, 15},
        {"two bytes per pixel", 4, 4, 2, 12, 4, 16},
        {"source rows too short", 4, 4, 3, 8, 4, 16},
        {"index rows too short", 4, 4, 3, 12, 3, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CColorQuantizer q;
        q.m_nWidth = c.width;
        q.m_nHeight = c.height;
        q.m_nBytesPerPixel = c.bpp;
        q.m_nSourceRowSize = c.srcRow;
        q.m_nDestRowSize = c.dstRow;
        EXPECT_EQ(-1, q.Quantize(p.bytes.data(), 256, c.pixels));
        EXPECT_EQ(0, q.GetColorCount());
        EXPECT_EQ(nullptr, q.GetOutput());
    }
}

}  // namespace color_quantizer_tests
