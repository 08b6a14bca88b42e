/*
 * Checks CTgaCodec mostly on Targa files built byte by byte, then on its own output and on files
 * traded with ImageMagick. TgaFile turns header fields and raw strings into file bytes, Read puts
 * them in the scratch folder and loads them, and RoundTrip writes a DIB and loads the result.
 * Neither of those two records the handle it returns, so tests wrap the call in Keep, which leaves
 * the freeing to TearDown. The ImageMagick tests skip themselves when its programs are absent.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "imaging/codecs/PackedDib.h"
#include "imaging/codecs/TgaCodec.h"
#include "platform/mfc/FileException.h"
#include "platform/win/GlobalMemory.h"
#include "tests/imaging/codecs/PictureFileFixtures.h"

// Within the fixtures' namespace, so that its names come before the codec support's of the
// same names that a unity build also sees.
namespace picture_fixtures::tga_codec_tests {

namespace {

// A Targa file built field by field: the header, then the ID, map and pixel bytes given.
struct TgaFile {
    // The defaults describe an uncompressed 1 x 1 picture of 24 bits, so a test sets only what it
    // is about. The length fields are not derived from the strings below: a test must set both,
    // and can make them disagree on purpose.
    BYTE idLength = 0;
    BYTE colorMapType = 0;
    BYTE imageType = 2;
    WORD firstEntry = 0;
    WORD mapLength = 0;
    BYTE mapEntrySize = 0;
    WORD width = 1;
    WORD height = 1;
    BYTE depth = 24;
    BYTE descriptor = 0;
    std::string id;
    std::string map;
    std::string pixels;

    std::string Bytes() const
    {
        // Targa headers are 18 bytes with 16-bit fields low byte first: a width of 300 (0x012C)
        // becomes 0x2C, 0x01. Bytes 8 to 11, the picture's origin, stay zero.
        std::string b(18, '\0');
        b[0] = static_cast<char>(idLength);
        b[1] = static_cast<char>(colorMapType);
        b[2] = static_cast<char>(imageType);
        b[3] = static_cast<char>(firstEntry & 0xFF);
        b[4] = static_cast<char>(firstEntry >> 8);
        b[5] = static_cast<char>(mapLength & 0xFF);
        b[6] = static_cast<char>(mapLength >> 8);
        b[7] = static_cast<char>(mapEntrySize);
        b[12] = static_cast<char>(width & 0xFF);
        b[13] = static_cast<char>(width >> 8);
        b[14] = static_cast<char>(height & 0xFF);
        b[15] = static_cast<char>(height >> 8);
        b[16] = static_cast<char>(depth);
        b[17] = static_cast<char>(descriptor);
        return b + id + map + pixels;
    }
};

// Taking ints lets callers write values such as 0xFF in braces without a narrowing error, and
// building the string byte by byte keeps zeros that a literal would end at.
std::string Chars(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s.push_back(static_cast<char>(b));
    return s;
}

class TgaCodecTest : public ::testing::Test {
protected:
    // The result is not recorded for freeing; the caller wraps it in Keep.
    HGLOBAL Read(const std::string& bytes)
    {
        const std::string path = folder.Path("in.tga");
        WriteBytes(path, bytes);
        CTgaCodec codec;
        return codec.ReadFile(path.c_str());
    }
    // Writes the DIB and loads it again, optionally handing back the file's bytes. A failed write
    // is reported with EXPECT because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    HGLOBAL RoundTrip(HGLOBAL hDIB, std::string* written = nullptr)
    {
        const std::string path = folder.Path("out.tga");
        {
            // The writing codec is destroyed at the end of this block, before the file is opened
            // again.
            CTgaCodec codec;
            EXPECT_TRUE(codec.WriteFile(path.c_str(), hDIB));
        }
        if (written)
            *written = ReadBytes(path);
        CTgaCodec codec;
        return codec.ReadFile(path.c_str());
    }
    // Also runs after a fatal assertion, so handles recorded up to that point are freed.
    void TearDown() override
    {
        for (HGLOBAL h : owned)
            GlobalFree(h);
    }
    HGLOBAL Keep(HGLOBAL h)
    {
        // Null is passed on but not recorded, so refused files can go through here as well.
        if (h)
            owned.push_back(h);
        return h;
    }

    ScratchFolder folder;
    std::vector<HGLOBAL> owned;
};

RGBQUAD Rgb(BYTE r, BYTE g, BYTE b)
{
    return RGBQUAD{b, g, r, 0};
}

}  // namespace

TEST_F(TgaCodecTest, BottomUpAndTopDownFilesLoadTheSame)
{
    // Two rows of two pixels: top row red, green; bottom row blue, white (blue, green, red bytes).
    const std::string top = Chars({0, 0, 255, 0, 255, 0});
    const std::string bottom = Chars({255, 0, 0, 255, 255, 255});
    TgaFile upward;
    upward.width = 2;
    upward.height = 2;
    // With a descriptor of 0 the first row in the file is the bottom one. The second file stores
    // the rows the other way round and says so in its descriptor, so both describe the same
    // picture.
    upward.pixels = bottom + top;
    TgaFile downward = upward;
    downward.descriptor = CTgaCodec::kTopFirst;
    downward.pixels = top + bottom;
    for (const TgaFile& file : {upward, downward}) {
        HGLOBAL h = Keep(Read(file.Bytes()));
        ASSERT_NE(nullptr, h);
        EXPECT_EQ(24, FactsOf(h).bits);
        // PixelOf counts rows from the top, so red at (0, 0) shows that the top row ended up on
        // top in either case.
        EXPECT_TRUE(SameColor(Rgb(255, 0, 0), PixelOf(h, 0, 0)));
        EXPECT_TRUE(SameColor(Rgb(0, 255, 0), PixelOf(h, 1, 0)));
        EXPECT_TRUE(SameColor(Rgb(0, 0, 255), PixelOf(h, 0, 1)));
        EXPECT_TRUE(SameColor(Rgb(255, 255, 255), PixelOf(h, 1, 1)));
    }
}

TEST_F(TgaCodecTest, PixelDepthsDecodeToTheirColours)
{
    struct Case {
        const char* name;
        BYTE imageType;
        BYTE depth;
        std::string pixels;
        RGBQUAD expected;
        int bits;
    };
    // 16-bit pixels are stored low byte first with five bits per colour, so 0x00, 0x40 is 0x4000:
    // red level 16, which scales to 16 * 255 / 31 = 131 rounded down. In the run-length cases 0x80
    // starts a run of one pixel and 0x00 a raw packet of one pixel.
    const Case cases[] = {
        {"16-bit 0x7FFF is white", 2, 16, Chars({0xFF, 0x7F}), Rgb(255, 255, 255), 24},
        {"16-bit 0x001F is blue", 2, 16, Chars({0x1F, 0x00}), Rgb(0, 0, 255), 24},
        {"15-bit red level 16", 2, 15, Chars({0x00, 0x40}), Rgb(131, 0, 0), 24},
        {"32-bit drops alpha", 2, 32, Chars({10, 20, 30, 40}), Rgb(30, 20, 10), 24},
        {"8-bit grey without a map", 3, 8, Chars({77}), Rgb(77, 77, 77), 8},
        {"run-length 24-bit", 10, 24, Chars({0x80, 1, 2, 3}), Rgb(3, 2, 1), 24},
        {"run-length 16-bit", 10, 16, Chars({0x00, 0x1F, 0x00}), Rgb(0, 0, 255), 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TgaFile file;
        file.imageType = c.imageType;
        file.depth = c.depth;
        file.pixels = c.pixels;
        HGLOBAL h = Keep(Read(file.Bytes()));
        ASSERT_NE(nullptr, h);
        EXPECT_EQ(c.bits, FactsOf(h).bits);
        const RGBQUAD got = PixelOf(h, 0, 0);
        // The message shows the decoded colour, since SameColor by itself reports only true or
        // false.
        EXPECT_TRUE(SameColor(c.expected, got)) << int(got.rgbRed) << "," << int(got.rgbGreen) << "," << int(got.rgbBlue);
    }
}

TEST_F(TgaCodecTest, GreyFileGetsTheGreyRamp)
{
    TgaFile file;
    file.imageType = 3;
    file.depth = 8;
    file.width = 4;
    file.pixels = Chars({0, 1, 128, 255});
    HGLOBAL h = Keep(Read(file.Bytes()));
    ASSERT_NE(nullptr, h);
    CPackedDib dib(h);
    ASSERT_EQ(256u, dib.Colors().size());
    // 200 is not among the pixels, so the check covers the whole ramp and not just the entries the
    // picture uses.
    for (int i : {0, 1, 128, 200, 255}) {
        EXPECT_TRUE(SameColor(Rgb(BYTE(i), BYTE(i), BYTE(i)), dib.Colors()[i]));
    }
    // The pixel keeps its file value as an index; the ramp then turns index 128 into grey 128.
    EXPECT_EQ(128, dib.Row(0)[2]);
}

TEST_F(TgaCodecTest, RunsCrossingRowEndsLoseTheirTail)
{
    // Width 3: a run of 4 red pixels fills row one and spills one pixel, which is dropped; the
    // second row comes from the next packet, three raw pixels.
    TgaFile file;
    file.imageType = 10;
    file.width = 3;
    file.height = 2;
    file.descriptor = CTgaCodec::kTopFirst;
    // 0x83 is a run of (0x83 & 0x7F) + 1 = 4 pixels and 0x02 a raw packet of 3. If the spilled
    // pixel were carried over, row two would start with red and its three raw pixels would move
    // one place right.
    file.pixels = Chars({0x83, 0, 0, 255, 0x02, 255, 0, 0, 0, 255, 0, 1, 2, 3});
    HGLOBAL h = Keep(Read(file.Bytes()));
    ASSERT_NE(nullptr, h);
    for (LONG x = 0; x < 3; ++x) {
        EXPECT_TRUE(SameColor(Rgb(255, 0, 0), PixelOf(h, x, 0)));
    }
    EXPECT_TRUE(SameColor(Rgb(0, 0, 255), PixelOf(h, 0, 1)));
    EXPECT_TRUE(SameColor(Rgb(0, 255, 0), PixelOf(h, 1, 1)));
    EXPECT_TRUE(SameColor(Rgb(3, 2, 1), PixelOf(h, 2, 1)));
}

// Checks that map entries land at their first index and that the reader skips exactly as many
// bytes as the header announces, however much of the map it can use.
TEST_F(TgaCodecTest, IdFieldAndColourMapsArePlacedAndSkipped)
{
    struct Case {
        const char* name;
        BYTE idLength;
        WORD first;
        WORD length;
        BYTE entrySize;
        std::string map;
        int checkIndex;          // palette entry to check, -1 for none
        RGBQUAD checkColor;
    };
    // Map entries are blue, green, red; the pixel is index 3 in every case.
    std::string threeEntries = Chars({1, 2, 3, 4, 5, 6, 7, 8, 9});
    std::string tenEntries;
    for (int i = 0; i < 10; ++i)
        tenEntries += Chars({i, i, i});
    // With first index 2, the triples fill entries 2, 3 and 4. Entry 3 is therefore the second
    // triple, 4, 5, 6 in blue, green, red order, which is Rgb(6, 5, 4).
    const Case cases[] = {
        {"map from index 2 fills entries 2 to 4", 0, 2, 3, 24, threeEntries, 3, Rgb(6, 5, 4)},
        {"200-byte ID before the map", 200, 2, 3, 24, threeEntries, 4, Rgb(9, 8, 7)},
        {"32-bit entries drop their fourth byte", 0, 3, 1, 32, Chars({10, 20, 30, 99}), 3, Rgb(30, 20, 10)},
        {"16-bit entries", 0, 3, 1, 16, Chars({0x1F, 0x00}), 3, Rgb(0, 0, 255)},
        {"entries past 255 are skipped whole", 0, 250, 10, 24, tenEntries, -1, {}},
        {"8-bit entries are skipped", 0, 0, 4, 8, Chars({1, 2, 3, 4}), -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TgaFile file;
        file.idLength = c.idLength;
        // The filler would be taken for map bytes if the ID were not skipped, and the checked
        // entry would come out wrong.
        file.id = std::string(c.idLength, 'x');
        file.colorMapType = 1;
        file.imageType = 1;
        file.depth = 8;
        file.firstEntry = c.first;
        file.mapLength = c.length;
        file.mapEntrySize = c.entrySize;
        file.map = c.map;
        file.width = 2;
        // Serves as a marker: if the reader stopped short of the map's end or went past it, these
        // two values would not appear at the start of the row.
        file.pixels = Chars({3, 7});
        HGLOBAL h = Keep(Read(file.Bytes()));
        ASSERT_NE(nullptr, h);
        CPackedDib dib(h);
        // The pixels come from where they start, after whatever was skipped.
        EXPECT_EQ(3, dib.Row(0)[0]);
        EXPECT_EQ(7, dib.Row(0)[1]);
        if (c.checkIndex >= 0) {
            EXPECT_TRUE(SameColor(c.checkColor, dib.Colors()[c.checkIndex]));
        }
        // Ten entries from 250 would reach index 259. The first six fill 250 to 255 with greys 0
        // to 5, and the last four, 12 bytes, have to be passed over without being stored.
        if (c.first == 250) {
            EXPECT_TRUE(SameColor(Rgb(0, 0, 0), dib.Colors()[250]));
            EXPECT_TRUE(SameColor(Rgb(5, 5, 5), dib.Colors()[255]));
        }
    }
}

TEST_F(TgaCodecTest, RefusesFilesItCannotDecode)
{
    TgaFile good;
    good.width = 2;
    good.height = 2;
    // Two rows of two 3-byte pixels need exactly 12 bytes. Loading this file first shows that a
    // refusal below comes from the change made to it.
    good.pixels = std::string(12, '\x40');
    ASSERT_NE(nullptr, Keep(Read(good.Bytes())));

    struct Case {
        const char* name;
        std::string bytes;
    };
    std::vector<Case> cases;
    // Works on a copy of the good file, so changes do not add up from one case to the next.
    auto with = [&](const char* name, auto change) {
        TgaFile f = good;
        change(f);
        cases.push_back({name, f.Bytes()});
    };
    with("image type 0", [](TgaFile& f) { f.imageType = 0; });
    with("image type 32", [](TgaFile& f) { f.imageType = 32; });
    with("true colour of 8 bits", [](TgaFile& f) { f.depth = 8; });
    // The depth stays at 24 from the good file, which does not go with a colour-mapped image type.
    with("colour map of 24 bits", [](TgaFile& f) { f.imageType = 1; });
    with("grey of 16 bits", [](TgaFile& f) { f.imageType = 3; f.depth = 16; });
    with("depth 7", [](TgaFile& f) { f.depth = 7; });
    with("colour-map type 2", [](TgaFile& f) { f.colorMapType = 2; });
    with("width 0", [](TgaFile& f) { f.width = 0; });
    with("height 0", [](TgaFile& f) { f.height = 0; });
    // One byte short of the 12 needed; the 16-bit case below is likewise one short of 2 * 2 * 2 =
    // 8.
    with("rows cut short", [](TgaFile& f) { f.pixels.resize(11); });
    with("16-bit rows cut short", [](TgaFile& f) { f.depth = 16; f.pixels.resize(7); });
    with("ID longer than the file", [](TgaFile& f) { f.idLength = 250; f.id = "abc"; f.pixels.clear(); });
    // The header announces 256 * 3 = 768 map bytes and only 30 follow, so the file ends inside the
    // map.
    with("colour map cut short", [](TgaFile& f) {
        f.colorMapType = 1; f.imageType = 1; f.depth = 8; f.mapLength = 256; f.mapEntrySize = 24;
        f.map = std::string(30, '\0'); f.pixels.clear();
    });
    // 0x03 announces four raw pixels, 12 bytes, but only four bytes follow.
    with("run-length packet cut short", [](TgaFile& f) { f.imageType = 10; f.pixels = Chars({0x03, 1, 2, 3, 4}); });
    with("run-length 8-bit raw bytes cut short", [](TgaFile& f) {
        f.imageType = 11; f.depth = 8; f.width = 4; f.height = 1; f.pixels = Chars({0x03, 1, 2});
    });
    // 65535 x 65535 is more than four thousand million pixels, while the file still holds only 12
    // bytes of them.
    with("a huge picture in a few bytes", [](TgaFile& f) { f.width = 65535; f.height = 65535; });
    // A run-length file may really be much smaller than its picture, but the single packet here,
    // 0xFF, covers just 128 pixels.
    with("a huge run-length picture in a few bytes", [](TgaFile& f) {
        f.imageType = 10; f.width = 65535; f.height = 65535; f.pixels = Chars({0xFF, 1, 2, 3});
    });
    cases.push_back({"header of 17 bytes", good.Bytes().substr(0, 17)});
    cases.push_back({"empty file", ""});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keep makes sure that a handle returned against expectation is still freed.
        EXPECT_EQ(nullptr, Keep(Read(c.bytes)));
    }
}

// Unlike the PNG codec, which returns null for a missing file, this one lets the file exception
// through, so callers have to catch it.
TEST_F(TgaCodecTest, MissingFileRaisesTheFileException)
{
    CTgaCodec codec;
    bool raised = false;
    try {
        codec.ReadFile(folder.Path("absent.tga").c_str());
    } catch (CFileException* e) {
        raised = true;
        // MFC exceptions are thrown as pointers, and whoever catches one has to release it with
        // Delete.
        e->Delete();
    }
    EXPECT_TRUE(raised);
}

TEST_F(TgaCodecTest, RightToLeftRowsAreMirrored)
{
    struct Case {
        const char* name;
        BYTE imageType;
        BYTE depth;
        WORD width;
        std::string pixels;
    };
    // The 1-bit row is ten pixels wide so that it ends inside a byte. The six spare bits of the
    // second byte must stay at the end and not be mirrored in with the pixels.
    const Case cases[] = {
        {"8-bit", 3, 8, 3, Chars({1, 2, 3})},
        {"24-bit", 2, 24, 3, Chars({1, 1, 1, 2, 2, 2, 3, 3, 3})},
        {"1-bit", 3, 1, 10, Chars({0xC0, 0x40})},   // pixels 0, 1 and 9 set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TgaFile file;
        file.imageType = c.imageType;
        file.depth = c.depth;
        file.width = c.width;
        file.descriptor = CTgaCodec::kRightToLeft;
        file.pixels = c.pixels;
        HGLOBAL h = Keep(Read(file.Bytes()));
        ASSERT_NE(nullptr, h);
        CPackedDib dib(h);
        const BYTE* row = dib.Row(0);
        // Pixel x moves to width - 1 - x. In the 1-bit row, pixels 0, 1 and 9 move to 9, 8 and 0,
        // which gives 0x80 for the first byte and 0xC0 for the second.
        if (c.depth == 8) {
            EXPECT_EQ(3, row[0]);
            EXPECT_EQ(1, row[2]);
        } else if (c.depth == 24) {
            // Byte 0 belongs to the first pixel and byte 8 is the last byte of the third, so the
            // two checks cover both ends of the row.
            EXPECT_EQ(3, row[0]);
            EXPECT_EQ(1, row[8]);
        } else {
            // Mirrored: pixels 0, 8 and 9 set.
            EXPECT_EQ(0x80, row[0]);
            EXPECT_EQ(0xC0, row[1]);
        }
    }
}

TEST_F(TgaCodecTest, WrittenHeadersAndSizes)
{
    struct Case {
        const char* name;
        WORD bits;
        BYTE mapType, imageType, depth;
        size_t size;   // of a 5 x 3 picture
    };
    // Sizes are the 18-byte header, then 256 * 3 = 768 map bytes where there is a map, then the
    // pixels: 3 rows of 1 byte at 1 bit, 15 bytes at 8 bits, 45 at 24 bits. The file's rows carry
    // no padding, unlike a DIB's, which are rounded up to four bytes.
    const Case cases[] = {
        {"1-bit as greyscale", 1, 0, 3, 1, 18 + 3 * 1},
        {"4-bit as colour-mapped", 4, 1, 1, 8, 18 + 768 + 15},
        {"8-bit as colour-mapped", 8, 1, 1, 8, 18 + 768 + 15},
        {"16-bit as true colour", 16, 0, 2, 24, 18 + 45},
        {"24-bit as true colour", 24, 0, 2, 24, 18 + 45},
        {"32-bit as true colour", 32, 0, 2, 24, 18 + 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int colors = c.bits <= 8 ? 1 << c.bits : 0;
        HGLOBAL dib = Keep(MakeDib(5, 3, c.bits, colors, nullptr, [](BYTE*, LONG) {}));
        std::string written;
        // The picture read back is not looked at here; it is kept only so that it gets freed.
        Keep(RoundTrip(dib, &written));
        ASSERT_EQ(c.size, written.size());
        EXPECT_EQ(c.mapType, BYTE(written[1]));
        EXPECT_EQ(c.imageType, BYTE(written[2]));
        EXPECT_EQ(c.depth, BYTE(written[16]));
        // 5 and 3 fit in one byte, so the low bytes of width and height are enough.
        EXPECT_EQ(5, BYTE(written[12]));
        EXPECT_EQ(3, BYTE(written[14]));
        // The bit that says the top row comes first, with the right-to-left and alpha bits clear.
        EXPECT_EQ(0x20, BYTE(written[17]));
        if (c.mapType) {
            // The map length is stored low byte first, so 256 is 0 followed by 1. A 4-bit picture
            // gets a full map as well.
            EXPECT_EQ(0, BYTE(written[5]));
            EXPECT_EQ(1, BYTE(written[6]));   // 256 entries
            EXPECT_EQ(24, BYTE(written[7]));
        }
    }
}

TEST_F(TgaCodecTest, RoundTripsAtEveryDepth)
{
    RGBQUAD table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = Rgb(BYTE(i * 3), BYTE(255 - i), BYTE(i * 7));
    const LONG w = 13;
    const LONG h = 5;
    struct Case {
        const char* name;
        WORD bits;
        int readBits;
    };
    // Targa output has fewer depths than DIBs: 4-bit pictures come back with 8 bits, and 16-bit
    // and 32-bit ones with 24.
    const Case cases[] = {{"1-bit", 1, 1}, {"4-bit", 4, 8}, {"8-bit", 8, 8}, {"16-bit", 16, 24}, {"24-bit", 24, 24}, {"32-bit", 32, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int colors = c.bits <= 8 ? 1 << c.bits : 0;
        HGLOBAL dib = Keep(MakeDib(w, h, c.bits, colors, c.bits == 1 ? nullptr : table, [&](BYTE* row, LONG y) {
            const size_t bytes = static_cast<size_t>(CPackedDib::RowSize(w, c.bits));
            // Row 0 starts 3, 32, 61, and the rows differ from one another, so a misplaced row or
            // byte changes the colours.
            for (size_t i = 0; i < bytes; ++i)
                row[i] = static_cast<BYTE>(i * 29 + y * 11 + 3);
        }));
        // A 1-bit picture is written as greyscale with no map, so only black and white can survive
        // the trip. The colour table follows the 40-byte header, and its entries are set there
        // directly.
        if (c.bits == 1) {
            // A black-and-white table, as the file keeps it.
            RGBQUAD* t = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(GlobalLock(dib)) + 40);
            t[0] = Rgb(0, 0, 0);
            t[1] = Rgb(255, 255, 255);
            GlobalUnlock(dib);
        }
        HGLOBAL back = Keep(RoundTrip(dib));
        ASSERT_NE(nullptr, back);
        EXPECT_EQ(c.readBits, FactsOf(back).bits);
        for (LONG y = 0; y < h; ++y)
            for (LONG x = 0; x < w; ++x) {
                // Compares colours and not raw rows, because the two DIBs often differ in depth.
                // Alpha is left out, since the file does not keep it.
                ASSERT_TRUE(SameColor(PixelOf(dib, x, y), PixelOf(back, x, y))) << x << "," << y;
            }
        if (c.bits == 4) {
            // Same indices, and the first 16 map entries are the picture's colours.
            CPackedDib d(back);
            CPackedDib s(dib);
            // In a 4-bit row the left pixel is the high half of the byte. The first byte is 3, so
            // the 8-bit row has to start with indices 0 and 3.
            EXPECT_EQ(s.Row(0)[0] >> 4, d.Row(0)[0]);
            EXPECT_EQ(s.Row(0)[0] & 15, d.Row(0)[1]);
            for (int i = 0; i < 16; ++i) {
                EXPECT_TRUE(SameColor(table[i], d.Colors()[i]));
            }
        }
        // Equal pixels would not reveal a wrong entry that no pixel uses, so the table itself is
        // compared too.
        if (c.bits == 8) {
            CPackedDib d(back);
            for (int i = 0; i < 256; ++i) {
                EXPECT_TRUE(SameColor(table[i], d.Colors()[i]));
            }
        }
    }
}

TEST_F(TgaCodecTest, WriterRefusesWhatTheFormatCannotHold)
{
    // 70000 pixels do not fit the 16-bit width field; nothing is written.
    HGLOBAL wide = Keep(CPackedDib::Create(70000, 1, 24, 0, nullptr));
    ASSERT_NE(nullptr, wide);
    const std::string path = folder.Path("wide.tga");
    CTgaCodec codec;
    EXPECT_FALSE(codec.WriteFile(path.c_str(), wide));
    // ReadBytes gives an empty string for an absent file, so this holds when the writer refuses
    // before creating one.
    EXPECT_TRUE(ReadBytes(path).empty());

    // Leaves 20 bytes after the 40-byte header, while 100 rows of 300 bytes would need 30,000. A
    // writer that believed the header would read far past the block. The zero fill leaves the
    // remaining fields at plain, uncompressed values.
    HGLOBAL broken = Keep(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 60));
    BITMAPINFOHEADER* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(broken));
    header->biSize = 40;
    header->biWidth = 100;   // rows do not fit the block
    header->biHeight = 100;
    header->biBitCount = 24;
    header->biPlanes = 1;
    GlobalUnlock(broken);
    CTgaCodec other;
    EXPECT_FALSE(other.WriteFile(folder.Path("broken.tga").c_str(), broken));
    CTgaCodec none;
    EXPECT_FALSE(none.WriteFile(folder.Path("none.tga").c_str(), nullptr));
}

TEST_F(TgaCodecTest, ReadsWhatImageMagickWrites)
{
    SKIP_WITHOUT_MAGICK();
    const std::string ppm = folder.Path("pattern.ppm");
    WritePatternPpm(ppm, 41, 23);
    struct Case {
        const char* name;
        const char* options;
        int bits;
    };
    // The options steer ImageMagick towards the different Targa layouts: plain and run-length,
    // mapped and grey, and rows stored from the top. bits is the depth our reader should produce
    // for each.
    const Case cases[] = {
        {"true colour", "", 24},
        {"run-length true colour", "-compress RLE", 24},
        {"colour-mapped", "-colors 200 -type Palette", 8},
        {"greyscale", "-colorspace Gray -type Grayscale", 8},
        {"top-down", "-orient TopLeft", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tga = folder.Path("magick.tga");
        ASSERT_EQ(0, RunCommand(MagickProgram("convert") + " '" + ppm + "' " + c.options + " '" + tga + "'"));
        // The bytes go through Read, which copies them into in.tga; ImageMagick's own file stays
        // in place for the comparison below.
        HGLOBAL h = Keep(Read(ReadBytes(tga)));
        ASSERT_NE(nullptr, h);
        EXPECT_EQ(c.bits, FactsOf(h).bits);
        EXPECT_EQ(0, MaxDifferenceFromMagick(h, tga));
    }
}

TEST_F(TgaCodecTest, ImageMagickReadsWhatWeWrite)
{
    SKIP_WITHOUT_MAGICK();
    const std::string ppm = folder.Path("pattern.ppm");
    WritePatternPpm(ppm, 41, 23);
    HGLOBAL dib = Keep(MakePatternDib(41, 23));
    const std::string tga = folder.Path("ours.tga");
    CTgaCodec codec;
    ASSERT_TRUE(codec.WriteFile(tga.c_str(), dib));
    EXPECT_EQ("41x23", CommandOutput(MagickProgram("identify") + " -format '%wx%h' '" + tga + "'"));
    // The PPM holds the same pattern but never passed through our codec, so this judges the writer
    // without relying on our reader.
    EXPECT_EQ(0, MagickDifferingPixels(tga, ppm));

    RGBQUAD table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = Rgb(BYTE(i), BYTE(i * 5), BYTE(255 - i));
    HGLOBAL mapped = Keep(MakeDib(9, 4, 8, 256, table, [](BYTE* row, LONG y) {
        // Indices reach 8 * 30 + 3 = 243, so they stay within the table without wrapping. Only the
        // nine pixel bytes are set, not the padding that brings the DIB row to twelve.
        for (int x = 0; x < 9; ++x)
            row[x] = static_cast<BYTE>(x * 30 + y);
    }));
    const std::string mappedTga = folder.Path("mapped.tga");
    CTgaCodec mappedCodec;
    ASSERT_TRUE(mappedCodec.WriteFile(mappedTga.c_str(), mapped));
    // The original DIB is compared with ImageMagick's reading of the file, which checks the
    // written map and the indices together.
    EXPECT_EQ(0, MaxDifferenceFromMagick(mapped, mappedTga));
}

}  // namespace picture_fixtures::tga_codec_tests
