/*
 * Exercises CBmpFile by loading BMP files built byte by byte and by storing DIBs made in memory.
 * Small builders produce a header, a colour table and pixels, BmpFileBytes joins them, and the
 * fixture's Read puts the result in a scratch folder and loads it. The tests hold the returned
 * handle in an OwnedDib, which frees it, and inspect it through a DibView. Writer tests start from
 * MakeDib and check the bytes on disk or load the file again. The last two tests compare with
 * ImageMagick and are skipped where it is not installed.
 */
#include "imaging/codecs/BmpFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/mfc/FileException.h"
#include "platform/win/GlobalMemory.h"
#include "tests/imaging/codecs/CodecTestSupport.h"

namespace bmp_file_tests {

namespace {

// The size argument sets both the length stored in the first field and the real length of the
// header. The fields take 40 bytes: a size of 64 or 124 adds zeros behind them, while 13 keeps
// only size, width, height and one byte of the plane count.
std::vector<BYTE> InfoHeader(long width, long height, int bits, unsigned compression = 0, unsigned colorsUsed = 0,
                             unsigned size = 40)
{
    std::vector<BYTE> header;
    AppendDword(header, size);
    AppendDword(header, static_cast<unsigned long>(width));
    // A negative height goes in as its two's complement, since AppendDword keeps the low 32 bits:
    // -3 becomes FD FF FF FF.
    AppendDword(header, static_cast<unsigned long>(height));
    AppendWord(header, 1);
    AppendWord(header, static_cast<unsigned>(bits));
    AppendDword(header, compression);
    AppendDword(header, 0);
    AppendDword(header, 0);
    AppendDword(header, 0);
    AppendDword(header, colorsUsed);
    AppendDword(header, 0);
    header.resize(size < 40 ? size : header.size(), 0);
    header.resize(size, 0);
    return header;
}

// The 12-byte core header holds width and height as 16-bit words, so its fields sit at other
// offsets than in the 40-byte header, and it has no compression or colour count.
std::vector<BYTE> CoreHeader(unsigned width, unsigned height, int bits)
{
    std::vector<BYTE> header;
    AppendDword(header, 12);
    AppendWord(header, width);
    AppendWord(header, height);
    AppendWord(header, 1);
    AppendWord(header, static_cast<unsigned>(bits));
    return header;
}

// A file of the parts in order; the data offset points at the pixels unless given.
std::vector<BYTE> BmpFileBytes(const std::vector<BYTE>& header, const std::vector<BYTE>& table,
                               const std::vector<BYTE>& pixels, long dataOffset = -1, size_t gap = 0)
{
    std::vector<BYTE> file;
    // 14 is the length of the file header that the four Append calls below write: 2 + 4 + 4 + 4
    // bytes. With a 40-byte header, no table and a gap of 6 the pixels start at 60.
    const size_t offset = 14 + header.size() + table.size() + gap;
    AppendWord(file, 0x4D42);
    AppendDword(file, offset + pixels.size());
    AppendDword(file, 0);
    // Only a negative argument asks for the computed offset; 0 is written as it is, so that a test
    // can have a file without a usable offset.
    AppendDword(file, dataOffset < 0 ? offset : static_cast<unsigned long>(dataOffset));
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), table.begin(), table.end());
    // The filler is not zero, so a reader that starts in the gap instead of at the data offset
    // gets wrong pixel values and fails the comparison.
    file.insert(file.end(), gap, 0xAB);
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

// Bit-field masks as they follow a 40-byte header: red, green, blue.
std::vector<BYTE> Masks(unsigned long red, unsigned long green, unsigned long blue)
{
    std::vector<BYTE> masks;
    AppendDword(masks, red);
    AppendDword(masks, green);
    AppendDword(masks, blue);
    return masks;
}

// A colour table of `count` 4-byte entries: entry i is red i, green 2i, blue 3i.
std::vector<BYTE> QuadTable(int count)
{
    // Entries are stored blue, green, red, unused. The casts keep the low byte, so blue wraps from
    // entry 86 on: 3 * 86 = 258 is stored as 2.
    std::vector<BYTE> table;
    for (int i = 0; i < count; ++i) {
        table.push_back(static_cast<BYTE>(3 * i));
        table.push_back(static_cast<BYTE>(2 * i));
        table.push_back(static_cast<BYTE>(i));
        table.push_back(0);
    }
    return table;
}

// GoogleTest builds a new fixture for each test, so the files of one test are never seen by
// another. Read and RoundTrip hand the loaded DIB to the caller, who has to free it.
class BmpFileTest : public ::testing::Test {
protected:
    HGLOBAL Read(const std::vector<BYTE>& bytes)
    {
        const std::string path = m_folder.Path("in.bmp");
        WriteBytes(path, bytes);
        CBmpFile reader;
        return reader.ReadFile(path.c_str());
    }
    // The source handle stays with the caller, who still compares against it afterwards. Null
    // means that either the writing or the reading failed. Separate objects do the two jobs, so
    // the reader can take nothing from the writer's state.
    HGLOBAL RoundTrip(HGLOBAL hDIB)
    {
        const std::string path = m_folder.Path("out.bmp");
        CBmpFile writer;
        if (!writer.WriteFile(path.c_str(), hDIB))
            return nullptr;
        CBmpFile reader;
        return reader.ReadFile(path.c_str());
    }

    ScratchFolder m_folder;
};

// Up to 8 bits the value is a table index kept below 2^bits: at 4 bits, (12, 6) gives 66 % 16 = 2.
// Above that it is a colour as 0xRRGGBB with a top byte of 0: (1, 2) gives 0x256A21. Neighbouring
// columns and rows differ, which shows up shifted or swapped rows.
DWORD Pattern(int x, int y, int bits)
{
    if (bits <= 8)
        return static_cast<DWORD>((x * 3 + y * 5) % (1 << bits));
    return static_cast<DWORD>(((x * 37) & 0xFF) << 16 | ((y * 53) & 0xFF) << 8 | ((x + y) * 11 & 0xFF));
}

// Red, green, blue order, as MakeDib takes it, unlike the blue-first tables in the file. The three
// channels run differently, so swapped channels are noticed: entry 15 is 240, 75, 165.
std::vector<BYTE> TripletPalette(int count)
{
    std::vector<BYTE> palette;
    for (int i = 0; i < count; ++i) {
        palette.push_back(static_cast<BYTE>(255 - i));
        palette.push_back(static_cast<BYTE>(i * 5));
        palette.push_back(static_cast<BYTE>(i * 11));
    }
    return palette;
}

}  // namespace

TEST_F(BmpFileTest, EveryDepthRoundTrips)
{
    for (int bits : {1, 4, 8, 24, 32}) {
        SCOPED_TRACE(bits);
        // A width of 13 leaves a partly filled last byte at 1 and 4 bits, and padding in the rows
        // at each depth but 32: at 24 bits, 39 bytes of pixels take 40.
        const int width = 13, height = 7;
        OwnedDib source(MakeDib(width, height, bits, TripletPalette(256),
                                [bits](int x, int y) { return Pattern(x, y, bits); }));
        ASSERT_TRUE(source);
        OwnedDib back(RoundTrip(source.get()));
        ASSERT_TRUE(back);
        // The views are declared after the handles' owners and so are destroyed first, which
        // unlocks the memory before it is freed.
        DibView a(source.get()), b(back.get());
        ASSERT_EQ(b.Bits(), bits);
        ASSERT_EQ(b.Width(), width);
        ASSERT_EQ(b.Height(), height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(b.Raw(x, y), a.Raw(x, y)) << x << "," << y;
        // Only depths up to 8 bits have a table, hence the test of bits in the loop condition.
        // Three bytes are compared because the fourth byte of an RGBQUAD is reserved and no part
        // of the colour.
        for (int i = 0; bits <= 8 && i < (1 << bits); ++i) {
            const RGBQUAD ea = a.TableEntry(i), eb = b.TableEntry(i);
            EXPECT_EQ(std::memcmp(&ea, &eb, 3), 0) << i;
        }
    }
}

TEST_F(BmpFileTest, WriterLaysOutHeaderTableAndOffsets)
{
    OwnedDib source(MakeDib(10, 3, 1, {0, 0, 0, 255, 255, 255}, [](int x, int) { return DWORD(x & 1); }));
    const std::string path = m_folder.Path("mono.bmp");
    CBmpFile writer;
    ASSERT_TRUE(writer.WriteFile(path.c_str(), source.get()));
    const std::vector<BYTE> file = ReadBytes(path);
    // File header, information header, two table entries of 4 bytes, and three rows. Ten pixels at
    // 1 bit need 2 bytes, padded to 4, so the file has 74 bytes and its pixels start at 14 + 40 +
    // 8 = 62.
    ASSERT_EQ(file.size(), 14u + 40u + 8u + 3u * 4u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(CImageCodec::LittleDword(&file[2]), file.size());
    EXPECT_EQ(CImageCodec::LittleDword(&file[10]), 62u);
    EXPECT_EQ(CImageCodec::LittleDword(&file[14]), 40u);
    // Byte 32 of the information header is the number of colours used.
    EXPECT_EQ(CImageCodec::LittleDword(&file[14 + 32]), 2u);
    EXPECT_EQ(file[62], 0x55);  // the top row is the last; every row is 0 1 0 1 ...
}

// A count of 0 in the header stands for the full 2^bits entries, here 16 entries or 64 bytes. The
// writer has to store them and put the real count in the file.
TEST_F(BmpFileTest, WriterStoresTheFullTableWhenColoursUsedIsZero)
{
    OwnedDib source(MakeDib(2, 2, 4, TripletPalette(16), [](int x, int y) { return DWORD(x + 2 * y + 12); }));
    {
        // The inner block ends the view, and with it the lock, before the writer is given the
        // handle. The cast is needed because DibView shows the header as const.
        DibView view(source.get());
        const_cast<BITMAPINFOHEADER&>(view.Header()).biClrUsed = 0;
    }
    const std::string path = m_folder.Path("table.bmp");
    CBmpFile writer;
    ASSERT_TRUE(writer.WriteFile(path.c_str(), source.get()));
    const std::vector<BYTE> file = ReadBytes(path);
    EXPECT_EQ(CImageCodec::LittleDword(&file[10]), 14u + 40u + 64u);
    EXPECT_EQ(CImageCodec::LittleDword(&file[14 + 32]), 16u);
    OwnedDib back(Read(file));
    ASSERT_TRUE(back);
    DibView view(back.get());
    // The pixel at (1, 1) is 1 + 2 + 12 = 15, the last entry of the table, so a table cut short
    // would change this colour.
    EXPECT_EQ(view.Color(1, 1), DWORD(255 - 15) << 16 | DWORD(15 * 5) << 8 | 15 * 11);
}

// Two refusals: a DIB whose header says its pixels are RLE compressed, and a null handle. Both
// have to come back as FALSE.
TEST_F(BmpFileTest, WriterRefusesDibsItCannotStore)
{
    OwnedDib source(MakeDib(4, 4, 8, TripletPalette(4), [](int, int) { return 0u; }));
    {
        DibView view(source.get());
        const_cast<BITMAPINFOHEADER&>(view.Header()).biCompression = BI_RLE8;
    }
    CBmpFile writer;
    EXPECT_FALSE(writer.WriteFile(m_folder.Path("rle.bmp").c_str(), source.get()));
    CBmpFile second;
    EXPECT_FALSE(second.WriteFile(m_folder.Path("none.bmp").c_str(), nullptr));
}

TEST_F(BmpFileTest, PixelsAreReadFromTheDataOffset)
{
    // 2 x 2 at 24 bits: rows of 8 bytes, with 6 bytes between the header and the pixels.
    const std::vector<BYTE> pixels = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    // The computed data offset is 14 + 40 + 6 = 60. Pixels are stored blue first, so the bytes 1,
    // 2, 3 read as 0x030201.
    OwnedDib dib(Read(BmpFileBytes(InfoHeader(2, 2, 24), {}, pixels, -1, 6)));
    ASSERT_TRUE(dib);
    DibView view(dib.get());
    EXPECT_EQ(view.Bits(), 24);
    EXPECT_EQ(view.Raw(0, 1), 0x030201u);  // bottom row first
    EXPECT_EQ(view.Raw(1, 0), 0x0C0B0Au);
    // A data offset of 0 (or into the headers) means right after the colour table.
    OwnedDib plain(Read(BmpFileBytes(InfoHeader(2, 2, 24), {}, pixels, 0)));
    ASSERT_TRUE(plain);
    EXPECT_EQ(DibView(plain.get()).Raw(0, 1), 0x030201u);
}

TEST_F(BmpFileTest, ColourTableSizes)
{
    // Colours used 16 at 8 bits: 16 entries read, the DIB has 256.
    OwnedDib sixteen(Read(BmpFileBytes(InfoHeader(4, 1, 8, 0, 16), QuadTable(16), {15, 1, 0, 3})));
    ASSERT_TRUE(sixteen);
    DibView view(sixteen.get());
    EXPECT_EQ(view.Header().biClrUsed, 256u);
    // Index 15 is the last entry in the file: red 15, green 30, blue 45, or 0x0F1E2D. Entry 16 was
    // not in the file and has to be zero in the DIB.
    EXPECT_EQ(view.Color(0, 0), 0x0F1E2Du);
    EXPECT_EQ(view.Color(3, 0), 0x030609u);
    EXPECT_EQ(view.TableEntry(16).rgbRed, 0);

    // More colours than the bit count holds: the surplus is passed over, with or without a
    // data offset.
    for (long offset : {-1L, 0L}) {
        // A 4-bit DIB holds 16 entries, but the file has 300, so its pixels start at 54 + 1200.
        // With an offset of 0 the reader has to work that out itself; going on right after entry
        // 15 would read entry 16, whose first byte 0x30 gives pixel 3 instead of 1.
        OwnedDib surplus(Read(BmpFileBytes(InfoHeader(4, 1, 4, 0, 300), QuadTable(300), {0x12, 0x3F, 0, 0}, offset)));
        ASSERT_TRUE(surplus) << offset;
        DibView v(surplus.get());
        EXPECT_EQ(v.Raw(0, 0), 1u);
        EXPECT_EQ(v.Raw(3, 0), 0xFu);
        EXPECT_EQ(v.Color(3, 0), 0x0F1E2Du);
    }
}

TEST_F(BmpFileTest, CoreAndOs2Headers)
{
    // A core header is followed by 3-byte entries without the unused byte. Read in steps of 4 they
    // would drift out of place, and the colours of the high indexes 200 and 255 would not match.
    std::vector<BYTE> table;
    for (int i = 0; i < 256; ++i) {
        table.push_back(static_cast<BYTE>(i));        // blue
        table.push_back(static_cast<BYTE>(255 - i));  // green
        table.push_back(7);                           // red
    }
    OwnedDib core(Read(BmpFileBytes(CoreHeader(3, 1, 8), table, {0, 200, 255, 0})));
    ASSERT_TRUE(core);
    DibView view(core.get());
    EXPECT_EQ(view.Color(1, 0), 0x0737C8u);
    EXPECT_EQ(view.Color(2, 0), 0x0700FFu);

    // A 64-byte OS/2 2.x header holds the information header's fields.
    OwnedDib os2(Read(BmpFileBytes(InfoHeader(2, 1, 24, 0, 0, 64), {}, {1, 2, 3, 4, 5, 6, 0, 0})));
    ASSERT_TRUE(os2);
    EXPECT_EQ(DibView(os2.get()).Raw(1, 0), 0x060504u);
    // A 124-byte Windows header too.
    OwnedDib v5(Read(BmpFileBytes(InfoHeader(2, 1, 24, 0, 0, 124), {}, {1, 2, 3, 4, 5, 6, 0, 0})));
    ASSERT_TRUE(v5);
}

// Rows hold one pixel and three bytes of padding. With a height of -3 the file's first row, value
// 1, is the top of the picture, and the view has to report the height as 3.
TEST_F(BmpFileTest, NegativeHeightIsTopRowFirst)
{
    const std::vector<BYTE> pixels = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0};
    OwnedDib dib(Read(BmpFileBytes(InfoHeader(1, -3, 8), QuadTable(256), pixels)));
    ASSERT_TRUE(dib);
    DibView view(dib.get());
    EXPECT_EQ(view.Height(), 3);
    EXPECT_EQ(view.Raw(0, 0), 1u);
    EXPECT_EQ(view.Raw(0, 2), 3u);
}

TEST_F(BmpFileTest, SixteenAndBitFieldRowsAreConverted)
{
    // 5-5-5: pure red, pure green; 5-6-5 with bit fields: pure blue, white.
    OwnedDib rgb555(Read(BmpFileBytes(InfoHeader(2, 1, 16), {}, {0x00, 0x7C, 0xE0, 0x03})));
    ASSERT_TRUE(rgb555);
    DibView a(rgb555.get());
    EXPECT_EQ(a.Bits(), 24);
    EXPECT_EQ(a.Color(0, 0), 0xFF0000u);
    EXPECT_EQ(a.Color(1, 0), 0x00FF00u);

    OwnedDib rgb565(Read(BmpFileBytes(InfoHeader(2, 1, 16, BI_BITFIELDS), Masks(0xF800, 0x07E0, 0x001F),
                                      {0x1F, 0x00, 0xFF, 0xFF})));
    ASSERT_TRUE(rgb565);
    DibView b(rgb565.get());
    EXPECT_EQ(b.Color(0, 0), 0x0000FFu);
    EXPECT_EQ(b.Color(1, 0), 0xFFFFFFu);

    // The masks put red in the lowest byte, the reverse of the usual order. The pixel is
    // 0x00332211, so red is 0x11; a reader that ignored the masks would return 0x332211.
    OwnedDib swapped(Read(BmpFileBytes(InfoHeader(1, 1, 32, BI_BITFIELDS), Masks(0xFF, 0xFF00, 0xFF0000),
                                       {0x11, 0x22, 0x33, 0x00})));
    ASSERT_TRUE(swapped);
    EXPECT_EQ(DibView(swapped.get()).Color(0, 0), 0x112233u);
}

TEST_F(BmpFileTest, Rle8Rows)
{
    // The data is a series of byte pairs. A count above 0 repeats the value after it; a count of 0
    // is an escape, followed by 0 for end of line, 1 for end of bitmap, 2 for a delta with its two
    // distances, or a number from 3 up for that many literal pixels. Decoding starts at the bottom
    // row, so the first row of data is the second half of expected.
    const struct {
        const char* name;
        std::vector<BYTE> data;
        std::vector<BYTE> expected;  // 6 x 2, top row first
    } cases[] = {
        // Rows ended by end of line, the last by end of bitmap.
        {"runs", {3, 7, 3, 8, 0, 0, 6, 9, 0, 1}, {9, 9, 9, 9, 9, 9, 7, 7, 7, 8, 8, 8}},
        // The end of bitmap right after a full row (no end of line) ends the picture.
        {"end after full row", {6, 5, 0, 1}, {0, 0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 5}},
        // An absolute run of 3 is padded to 4 bytes.
        {"absolute", {0, 3, 1, 2, 3, 0, 3, 4, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 4, 4}},
        // A delta moves right and up: the pixels passed over stay 0.
        {"delta", {1, 6, 0, 2, 2, 1, 2, 7, 0, 1}, {0, 0, 0, 7, 7, 0, 6, 0, 0, 0, 0, 0}},
        {"delta in row", {1, 6, 0, 2, 3, 0, 1, 8, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 8, 0}},
        // Pixels beyond the width are dropped.
        {"overlong", {9, 4, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OwnedDib dib(Read(BmpFileBytes(InfoHeader(6, 2, 8, BI_RLE8), QuadTable(256), c.data)));
        ASSERT_TRUE(dib);
        DibView view(dib.get());
        std::vector<BYTE> pixels;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 6; ++x)
                pixels.push_back(static_cast<BYTE>(view.Raw(x, y)));
        EXPECT_EQ(pixels, c.expected);
    }
}

TEST_F(BmpFileTest, Rle4Rows)
{
    // Each value byte holds two pixels, high nibble first, and an encoded run alternates between
    // them: 2, 0x45 gives 4, 5. Literal data is padded to an even number of bytes. The runs that
    // start at an odd column check that the nibbles follow the position in the run, not the
    // column.
    const struct {
        const char* name;
        std::vector<BYTE> data;
        std::vector<BYTE> expected;  // 5 x 1
    } cases[] = {
        // Absolute run of 3 pixels: 2 data bytes, no padding.
        {"absolute 3", {0, 3, 0x12, 0x30, 2, 0x45, 0, 1}, {1, 2, 3, 4, 5}},
        // Absolute run of 5 pixels: 3 data bytes and 1 padding byte.
        {"absolute 5", {0, 5, 0x12, 0x34, 0x50, 0xEE, 0, 1}, {1, 2, 3, 4, 5}},
        // Absolute run of 4 pixels after an encoded one: 2 data bytes, no padding.
        {"absolute 4", {1, 0x90, 0, 4, 0xAB, 0xAB, 0, 1}, {9, 0xA, 0xB, 0xA, 0xB}},
        // An encoded run that starts at column 1 begins with the high nibble of its value.
        {"run at column 1", {1, 0x70, 4, 0xCD, 0, 1}, {7, 0xC, 0xD, 0xC, 0xD}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OwnedDib dib(Read(BmpFileBytes(InfoHeader(5, 1, 4, BI_RLE4), QuadTable(16), c.data)));
        ASSERT_TRUE(dib);
        DibView view(dib.get());
        std::vector<BYTE> pixels;
        for (int x = 0; x < 5; ++x)
            pixels.push_back(static_cast<BYTE>(view.Raw(x, 0)));
        EXPECT_EQ(pixels, c.expected);
    }
}

TEST_F(BmpFileTest, DamagedAndUnsupportedFilesAreRefused)
{
    // Four bytes are one full row of the 3-pixel, 8-bit picture, so the files made from it below
    // are complete until one thing in them is changed.
    const std::vector<BYTE> row8 = {1, 2, 3, 0};
    std::vector<BYTE> noType = BmpFileBytes(InfoHeader(3, 1, 8), QuadTable(256), row8);
    noType[1] = 'A';
    std::vector<BYTE> tinyHeader = BmpFileBytes(InfoHeader(3, 1, 8), QuadTable(256), row8);
    // Byte 14 is the low byte of the header size, right after the file header, and byte 17 its
    // high byte. Setting them gives sizes of 8 and 0x7F000028.
    tinyHeader[14] = 8;
    std::vector<BYTE> hugeHeader = BmpFileBytes(InfoHeader(3, 1, 8), QuadTable(256), row8);
    hugeHeader[17] = 0x7F;
    const std::vector<BYTE> valid = BmpFileBytes(InfoHeader(3, 1, 8), QuadTable(256), row8);
    // With colours used 0, 8 bits call for 256 entries or 1024 bytes; the file ends after 400.
    const std::vector<BYTE> shortTable = BmpFileBytes(InfoHeader(3, 1, 8), QuadTable(100), {});
    // Several sizes are picked to go wrong in 32-bit arithmetic: 0x40000000 colours of 4 bytes
    // wrap to 0, and 100000 x 100000 pixels exceed 2^32. Others promise far more pixels than the
    // file has bytes for.
    const struct {
        const char* name;
        std::vector<BYTE> file;
    } cases[] = {
        {"no BM", noType},
        {"header size 8", tinyHeader},
        {"header size 13", BmpFileBytes(InfoHeader(3, 1, 8, 0, 0, 13), QuadTable(256), row8)},
        {"header size beyond the file", hugeHeader},
        {"header cut short", std::vector<BYTE>(valid.begin(), valid.begin() + 30)},
        {"colour table cut short", shortTable},
        {"colour table larger than the file", BmpFileBytes(InfoHeader(3, 1, 8, 0, 0x40000000), QuadTable(256), row8)},
        {"bit count 7", BmpFileBytes(InfoHeader(3, 1, 7), {}, row8)},
        {"bit count 0", BmpFileBytes(InfoHeader(3, 1, 0), {}, row8)},
        {"width 0", BmpFileBytes(InfoHeader(0, 1, 24), {}, row8)},
        {"height 0", BmpFileBytes(InfoHeader(1, 0, 24), {}, row8)},
        {"negative width", BmpFileBytes(InfoHeader(-4, 1, 24), {}, row8)},
        {"too many pixels", BmpFileBytes(InfoHeader(100000, 100000, 1), QuadTable(2), row8)},
        {"rows missing", BmpFileBytes(InfoHeader(16000, 16000, 24), {}, row8)},
        {"first row cut short", BmpFileBytes(InfoHeader(4, 2, 8), QuadTable(256), {1, 2, 3})},
        {"one wide row of which a byte is there", BmpFileBytes(InfoHeader(3000000, 1, 16), {}, {1})},
        {"RLE8 in a 4-bit file", BmpFileBytes(InfoHeader(4, 1, 4, BI_RLE8), QuadTable(16), {4, 1, 0, 1})},
        {"RLE4 in a 1-bit file", BmpFileBytes(InfoHeader(4, 1, 1, BI_RLE4), QuadTable(2), {4, 1, 0, 1})},
        {"RLE8 in a 24-bit file", BmpFileBytes(InfoHeader(4, 1, 24, BI_RLE8), {}, {4, 1, 0, 1})},
        {"RLE top-down", BmpFileBytes(InfoHeader(4, -1, 8, BI_RLE8), QuadTable(256), {4, 1, 0, 1})},
        {"bit fields at 8 bits", BmpFileBytes(InfoHeader(4, 1, 8, BI_BITFIELDS), QuadTable(256), row8)},
        {"JPEG compression", BmpFileBytes(InfoHeader(4, 1, 24, 4), {}, row8)},
        {"RLE data run out", BmpFileBytes(InfoHeader(6, 2, 8, BI_RLE8), QuadTable(256), {3, 7, 0, 0, 2})},
        {"RLE picture far larger than its data",
         BmpFileBytes(InfoHeader(1, 239000000, 8, BI_RLE8), QuadTable(256), {0, 1})},
        {"RLE absolute run cut short", BmpFileBytes(InfoHeader(6, 1, 8, BI_RLE8), QuadTable(256), {0, 5, 1, 2})},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        // Refusal means a null handle. An exception leaving Read would fail the test as well,
        // unlike for a file that does not exist.
        EXPECT_EQ(Read(c.file), nullptr) << c.name;
    }
}

// Six of the eight pixel bytes are there. The bottom row is complete and the top one becomes 5, 6,
// 0, 0. By contrast, a file whose first row is already incomplete is refused in the test above.
TEST_F(BmpFileTest, ShortLastRowLoadsWithZeros)
{
    OwnedDib dib(Read(BmpFileBytes(InfoHeader(4, 2, 8), QuadTable(256), {1, 2, 3, 4, 5, 6})));
    ASSERT_TRUE(dib);
    DibView view(dib.get());
    EXPECT_EQ(view.Raw(1, 0), 6u);  // the top row is the file's second
    EXPECT_EQ(view.Raw(2, 0), 0u);
    EXPECT_EQ(view.Raw(3, 1), 4u);
}

TEST_F(BmpFileTest, MissingFileRaisesTheFileException)
{
    // The flag catches the case of no exception being raised, in which the checks in the handler
    // would not run.
    bool thrown = false;
    try {
        CBmpFile reader;
        reader.ReadFile(m_folder.Path("absent.bmp").c_str());
    } catch (CFileException* error) {
        thrown = true;
        EXPECT_EQ(error->m_cause, CFileException::fileNotFound);
        // MFC exceptions are caught by pointer and released with Delete, so the cause has to be
        // read before this.
        error->Delete();
    }
    EXPECT_TRUE(thrown);
}

namespace {

struct ForeignBmp {
    const char* name;
    const char* options;  // convert's options before the output
    const char* coder;    // the output's coder
    int bits;             // the DIB's bit count
};

}  // namespace

TEST_F(BmpFileTest, FilesWrittenByImageMagickReadWithTheirPixels)
{
    if (!HaveImageMagick())
        GTEST_SKIP() << "ImageMagick is not installed";
    const std::string source = m_folder.Path("source.png");
    ASSERT_EQ(RunCommand("/usr/bin/convert -size 37x23 gradient:red-blue -swirl 120 " + Quoted(source)), 0);
    // Each file is compared with ImageMagick's own reading of that same file, not with source.png,
    // so colours lost in the reduction to a palette do not count. The two 16-bit subtypes expect
    // 24 because the reader widens them.
    const ForeignBmp cases[] = {
        {"24-bit", "", "bmp3", 24},
        {"8-bit", "+dither -colors 200 -type Palette", "bmp3", 8},
        {"4-bit", "+dither -colors 16 -type Palette", "bmp3", 4},
        {"1-bit", "-monochrome", "bmp3", 1},
        {"RLE8", "+dither -colors 200 -type Palette -compress RLE", "bmp3", 8},
        {"OS/2", "+dither -colors 200 -type Palette", "bmp2", 8},
        {"V5 32-bit", "-alpha on -channel A -fx 1 +channel", "bmp", 32},
        {"RGB565", "-define bmp:subtype=RGB565", "bmp", 24},
        {"RGB555", "-define bmp:subtype=RGB555", "bmp", 24},
    };
    for (const ForeignBmp& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is reused, so each pass overwrites the file before. The assertion on the
        // conversion keeps a failed pass from testing an old file.
        const std::string bmp = m_folder.Path("foreign.bmp");
        ASSERT_TRUE(WriteWithImageMagick(source, c.options, c.coder, bmp));
        CBmpFile reader;
        OwnedDib dib(reader.ReadFile(bmp.c_str()));
        ASSERT_TRUE(dib);
        EXPECT_EQ(DibView(dib.get()).Bits(), c.bits);
        EXPECT_EQ(CompareWithPicture(dib.get(), ImageMagickPixels(bmp, m_folder)), "");
    }
}

// The opposite direction: ImageMagick reads what CBmpFile wrote and counts the pixels that differ
// from the source DIB. Both results are compared as the exact text the tools print.
TEST_F(BmpFileTest, FilesWeWriteReadBackInImageMagick)
{
    if (!HaveImageMagick())
        GTEST_SKIP() << "ImageMagick is not installed";
    for (int bits : {1, 4, 8, 24, 32}) {
        SCOPED_TRACE(bits);
        const int width = 19, height = 11;
        OwnedDib source(MakeDib(width, height, bits, TripletPalette(256),
                                [bits](int x, int y) { return Pattern(x, y, bits); }));
        const std::string bmp = m_folder.Path("ours.bmp");
        CBmpFile writer;
        ASSERT_TRUE(writer.WriteFile(bmp.c_str(), source.get()));
        const ImageMagickReading reading = ReadInImageMagick(bmp, source.get(), m_folder);
        EXPECT_EQ(reading.size, "19 11");
        EXPECT_EQ(reading.differingPixels, "0");
    }
}

}  // namespace bmp_file_tests
