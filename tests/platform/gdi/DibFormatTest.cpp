/*
 * Checks DIB size arithmetic, header parsing, pixel conversion and palette lookup against values
 * worked out by hand. The parsing and conversion tests build a header and its table in memory and
 * have DibParseHeader turn them into a DibLayout. The conversion tests then hand that layout to
 * the row and image functions, so a failed parse has to stop the test before the layout is used.
 * Pixel bits live in buffers owned by each test, apart from the header.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gdi/DibFormat.h"

namespace dib_format_tests {

namespace {

// A packed DIB built in memory: header, optional masks or colours, then bits.
struct PackedDib {
    // The extra values go straight behind the header as raw DWORDs, whether they serve as colours,
    // channel masks or pairs of 16-bit palette indices.
    PackedDib(int width, int height, int bits, DWORD compression = BI_RGB, std::vector<DWORD> extra = {})
    {
        BITMAPINFOHEADER h = {};
        h.biSize = sizeof h;
        h.biWidth = width;
        h.biHeight = height;
        h.biPlanes = 1;
        h.biBitCount = WORD(bits);
        h.biCompression = compression;
        // Only palettes are counted here. Masks leave the count at zero, and so does an 8-bit
        // palette with no entries, which then reads as a full table of 256.
        h.biClrUsed = compression == BI_RGB && bits <= 8 ? DWORD(extra.size()) : 0;
        bytes.resize(sizeof h + extra.size() * 4);
        std::memcpy(bytes.data(), &h, sizeof h);
        std::memcpy(bytes.data() + sizeof h, extra.data(), extra.size() * 4);
    }
    // The pointer refers into the vector, so it is valid only while this object lives and its
    // bytes are not resized.
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(bytes.data()); }
    std::vector<BYTE> bytes;
};

}  // namespace

TEST(DibFormatTest, StridesAndTableSizes)
{
    // Rows round up to whole 32-bit units: 33 pixels at 1 bit need two units, 8 bytes, and 5
    // pixels at 24 bits are 120 bits, padded to 16 bytes. A zero width or depth gives zero.
    struct {
        int width, bits;
        size_t stride;
    } strides[] = {{1, 1, 4}, {32, 1, 4}, {33, 1, 8}, {5, 4, 4}, {9, 4, 8}, {3, 8, 4}, {5, 8, 8},
                   {3, 16, 8}, {3, 24, 12}, {5, 24, 16}, {5, 32, 20}, {0, 32, 0}, {4, 0, 0}};
    for (const auto& s : strides)
        EXPECT_EQ(DibRowStride(s.width, s.bits), s.stride) << s.width << "x" << s.bits;
    EXPECT_EQ(DibDeviceRowStride(17, 1), 4u);
    EXPECT_EQ(DibDeviceRowStride(17, 24), 52u);

    BITMAPINFOHEADER h = {sizeof h, 4, 4, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    EXPECT_EQ(DibColorTableSize(h), 256);
    h.biClrUsed = 2;
    EXPECT_EQ(DibColorTableSize(h), 2);
    // A count above what the depth can index is clamped, so 300 becomes 256 for 8 bits.
    h.biClrUsed = 300;
    EXPECT_EQ(DibColorTableSize(h), 256);
    h.biBitCount = 24;
    h.biClrUsed = 0;
    EXPECT_EQ(DibColorTableSize(h), 0);
    // A negative height only marks row order, so the size uses its magnitude: 4 rows of 12 bytes.
    h.biHeight = -4;
    EXPECT_EQ(DibImageSize(h), 4u * 12);
}

TEST(DibFormatTest, HeadersAreParsedWithTheirTables)
{
    PackedDib indexed(2, -3, 4, BI_RGB, {0x00FF0000, 0x000000FF});
    DibLayout l;
    ASSERT_TRUE(DibParseHeader(indexed.Info(), DIB_RGB_COLORS, nullptr, &l));
    EXPECT_EQ(l.width, 2);
    EXPECT_EQ(l.height, 3);
    EXPECT_TRUE(l.topDown);
    EXPECT_EQ(l.stride, 4u);
    // Two colours of 4 bytes follow the 40-byte header, so the bits would start at 48.
    EXPECT_EQ(l.headerSize, 40u + 8);
    // The table is filled up with black to all 16 entries, so any 4-bit pixel value has a colour
    // even though the header declares two.
    ASSERT_EQ(l.colors.size(), 16u);
    EXPECT_EQ(l.colors[0], qRgb(255, 0, 0));
    EXPECT_EQ(l.colors[1], qRgb(0, 0, 255));
    EXPECT_EQ(l.colors[2], qRgb(0, 0, 0));

    PackedDib fields(1, 1, 16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F});
    ASSERT_TRUE(DibParseHeader(fields.Info(), DIB_RGB_COLORS, nullptr, &l));
    EXPECT_EQ(l.masks[0], 0xF800u);
    EXPECT_EQ(l.headerSize, 52u);
    // Without masks, 16 bits means 5-5-5, which puts red at 0x7C00 instead of the 0xF800 given
    // above.
    PackedDib plain16(1, 1, 16);
    ASSERT_TRUE(DibParseHeader(plain16.Info(), DIB_RGB_COLORS, nullptr, &l));
    EXPECT_EQ(l.masks[0], 0x7C00u);

    // Palette indices, two bytes each, into the given palette.
    std::vector<PALETTEENTRY> palette = {{1, 2, 3, 0}, {4, 5, 6, 0}};
    // The first DWORD holds both indices, low word first. The second only brings the declared
    // count to two, and the header size below counts just 4 bytes of indices.
    PackedDib paletted(1, 1, 1, BI_RGB, {0x00000001, 0});   // two entries: indices 1, 0
    ASSERT_TRUE(DibParseHeader(paletted.Info(), DIB_PAL_COLORS, &palette, &l));
    EXPECT_EQ(l.colors[0], qRgb(4, 5, 6));
    EXPECT_EQ(l.colors[1], qRgb(1, 2, 3));
    EXPECT_EQ(l.headerSize, 40u + 2 * 2);

    // Each row breaks one rule, such as a zero or negative size, an odd depth or a compression
    // that does not fit. The last has valid fields but needs 12500 * 100000 bytes, 1.25 billion.
    struct {
        int width, height, bits;
        DWORD compression;
    } refused[] = {{0, 1, 8, BI_RGB}, {1, 0, 8, BI_RGB}, {-1, 1, 8, BI_RGB}, {1, 1, 3, BI_RGB},
                   {1, 1, 8, BI_RLE8}, {1, 1, 24, BI_BITFIELDS}, {100000, 100000, 1, BI_RGB}};
    for (const auto& r : refused) {
        PackedDib bad(r.width, r.height, r.bits, r.compression);
        EXPECT_FALSE(DibParseHeader(bad.Info(), DIB_RGB_COLORS, nullptr, &l)) << r.width << " " << r.bits;
    }
    EXPECT_FALSE(DibParseHeader(nullptr, DIB_RGB_COLORS, nullptr, &l));
}

TEST(DibFormatTest, RowsConvertBothWaysAtEveryDepth)
{
    // Colours each depth holds exactly.
    const std::vector<QRgb> picture = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0),
                                       qRgb(255, 255, 255), qRgb(0, 0, 0)};
    // The palettes list their colours in picture order. The last format puts red in the low byte,
    // so code that ignored the masks would swap red and blue.
    struct {
        int bits;
        DWORD compression;
        std::vector<DWORD> extra;
    } formats[] = {
        {1, BI_RGB, {0x00000000, 0x00FFFFFF}},
        {4, BI_RGB, {0x00FF0000, 0x000000FF, 0x0000FF00, 0x00FFFFFF, 0x00000000}},
        {8, BI_RGB, {0x00FF0000, 0x000000FF, 0x0000FF00, 0x00FFFFFF, 0x00000000}},
        {16, BI_RGB, {}},
        {16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}},
        {24, BI_RGB, {}},
        {32, BI_RGB, {}},
        {32, BI_BITFIELDS, {0x000000FF, 0x0000FF00, 0x00FF0000}},
    };
    for (const auto& f : formats) {
        for (int direction : {1, -1}) {
            PackedDib dib(5, 2 * direction, f.bits, f.compression, f.extra);
            DibLayout l;
            ASSERT_TRUE(DibParseHeader(dib.Info(), DIB_RGB_COLORS, nullptr, &l)) << f.bits;
            QImage image(5, 2, QImage::Format_RGB32);
            image.fill(qRgb(0, 0, 0));
            // One bit can hold only black and white, so the other colours are made black
            // beforehand to let the round trip be exact.
            for (int x = 0; x < 5; ++x)
                image.setPixel(x, 0, f.bits == 1 && picture[size_t(x)] != qRgb(255, 255, 255) ? qRgb(0, 0, 0)
                                                                                                : picture[size_t(x)]);
            // A white pixel at the start of the second row makes the rows differ, so a vertical
            // flip would be noticed.
            image.setPixel(0, 1, qRgb(255, 255, 255));
            // The filler is non-zero so that pixels the encoder fails to write do not pass for
            // black.
            std::vector<BYTE> bits(l.stride * 2, 0xCD);
            DibFromImage(image, l, bits.data());
            QImage back;
            ASSERT_TRUE(DibToImage(l, bits.data(), &back));
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 5; ++x)
                    EXPECT_EQ(back.pixel(x, y), image.pixel(x, y))
                        << f.bits << " bpp, compression " << f.compression << ", " << x << "," << y;
            // Bottom-up rows are stored last row first.
            const BYTE* first = DibRowAddress(l, bits.data(), 0);
            // With a positive height, row 0 sits one stride into the buffer, so the addresses
            // match only for a negative height.
            EXPECT_EQ(first == bits.data(), direction < 0) << f.bits;
        }
    }
}

TEST(DibFormatTest, ChannelsWidenAndNarrowAsGdiDoes)
{
    DibLayout l;
    PackedDib dib(3, 1, 16);
    ASSERT_TRUE(DibParseHeader(dib.Info(), DIB_RGB_COLORS, nullptr, &l));
    // 5-bit fields: 31 -> 255, 16 -> 132, 1 -> 8.
    const WORD row[3] = {WORD(31 << 10), WORD(16 << 5), 1};
    QRgb pixels[3];
    DibDecodeRow(l, reinterpret_cast<const BYTE*>(row), pixels);
    EXPECT_EQ(pixels[0], qRgb(255, 0, 0));
    EXPECT_EQ(pixels[1], qRgb(0, 132, 0));
    EXPECT_EQ(pixels[2], qRgb(0, 0, 8));
    // Encoding keeps the top bits.
    const QRgb in[3] = {qRgb(255, 7, 8), qRgb(0, 132, 0), qRgb(0, 0, 15)};
    // Three 16-bit pixels take 6 bytes, but the padded stride is 8, hence a fourth element.
    WORD out[4] = {};
    DibEncodeRow(l, in, reinterpret_cast<BYTE*>(out));
    // Low bits are dropped, not rounded: 255 gives 31, 7 gives 0 and 8 gives 1. Likewise 15 below
    // gives 1, not 2.
    EXPECT_EQ(out[0], WORD(31 << 10 | 1));
    EXPECT_EQ(out[1], WORD(16 << 5));
    EXPECT_EQ(out[2], WORD(1));
    // Thirty-two bits leave the fourth byte zero, as GDI writes it.
    PackedDib wide(1, 1, 32);
    ASSERT_TRUE(DibParseHeader(wide.Info(), DIB_RGB_COLORS, nullptr, &l));
    // Starting from all ones shows that the encoder clears the top byte itself.
    DWORD value = 0xFFFFFFFF;
    QRgb colour = qRgb(1, 2, 3);
    DibEncodeRow(l, &colour, reinterpret_cast<BYTE*>(&value));
    EXPECT_EQ(value, 0x00010203u);
}

TEST(DibFormatTest, NearestColoursAndFixedTables)
{
    const std::vector<QRgb> table = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0)};
    // By squared distance red is 3825 away and black 40800.
    EXPECT_EQ(DibNearestIndex(table, qRgb(200, 20, 20)), 2);
    EXPECT_EQ(DibNearestIndex(table, qRgb(200, 200, 200)), 1);
    EXPECT_EQ(DibNearestIndex(table, qRgb(255, 0, 0)), 2);
    EXPECT_EQ(DibDefaultPalette().size(), 20u);
    EXPECT_EQ(DibDefaultPalette()[13].peRed, 255);
    DibLayout mono = DibDeviceLayout(9, 2, 1);
    // Device rows pad to 16 bits, so 9 one-bit pixels take 2 bytes where a DIB row would take 4.
    EXPECT_EQ(mono.stride, 2u);
    EXPECT_TRUE(mono.topDown);
    ASSERT_EQ(mono.colors.size(), 2u);
    EXPECT_EQ(mono.colors[1], qRgb(255, 255, 255));
    EXPECT_EQ(DibDeviceLayout(4, 1, 4).colors.size(), 16u);
    EXPECT_EQ(DibDeviceLayout(4, 1, 8).colors[255], qRgb(255, 255, 255));
}

}  // namespace dib_format_tests
