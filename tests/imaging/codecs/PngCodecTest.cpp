/*
 * Checks CPngCodec by writing DIBs and reading them back, by trading files with ImageMagick in
 * both directions, and by feeding it damaged or hand-built PNG bytes. The fixture gives each test
 * a scratch folder and a list of handles: whatever passes through Keep is freed in TearDown.
 * Chunk, BigEndian and ClaimedSizePng assemble files whose checksums hold but whose headers lie
 * about the size. The ImageMagick tests skip themselves when its programs are absent.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

#include "imaging/codecs/PackedDib.h"
#include "imaging/codecs/PngCodec.h"
#include "platform/win/GlobalMemory.h"
#include "tests/imaging/codecs/PictureFileFixtures.h"

// Within the fixtures' namespace, so that its names come before the codec support's of the
// same names that a unity build also sees.
namespace picture_fixtures::png_codec_tests {

namespace {

class PngCodecTest : public ::testing::Test {
protected:
    // Passes the handle through, so a call can be wrapped where it is made and asserted on
    // afterwards. Null is returned but not recorded.
    HGLOBAL Keep(HGLOBAL h)
    {
        if (h)
            owned.push_back(h);
        return h;
    }
    // Runs even when an ASSERT has left the test body early, so the recorded handles are still
    // freed.
    void TearDown() override
    {
        for (HGLOBAL h : owned)
            GlobalFree(h);
    }
    HGLOBAL ReadBytesAsPng(const std::string& bytes)
    {
        // The same name is overwritten on each call, so only the latest bytes are on disk.
        const std::string path = folder.Path("in.png");
        WriteBytes(path, bytes);
        CPngCodec codec;
        return Keep(codec.ReadFile(path.c_str()));
    }

    ScratchFolder folder;
    std::vector<HGLOBAL> owned;
};

RGBQUAD Rgb(BYTE r, BYTE g, BYTE b, BYTE a = 0)
{
    return RGBQUAD{b, g, r, a};
}

// Lays out a PNG chunk as big-endian length, type, data and CRC. The length counts the data alone,
// while the CRC covers type and data. The type must have four characters, because that many are
// read from the pointer.
std::string Chunk(const char* type, const std::string& data)
{
    std::string out;
    const uint32_t length = static_cast<uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((length >> shift) & 0xFF));
    const std::string body = std::string(type, 4) + data;
    out += body;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((crc >> shift) & 0xFF));
    return out;
}

std::string BigEndian(uint32_t v)
{
    return std::string{static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                       static_cast<char>(v & 0xFF)};
}

// A PNG whose header claims any size, with a single empty data chunk: sound chunks, no picture.
std::string ClaimedSizePng(uint32_t width, uint32_t height)
{
    // The explicit lengths here and below keep zero bytes inside the literals, which a plain C
    // string would end at. With the two sizes in front, the header data comes to 8 + 5 = 13 bytes,
    // as PNG requires.
    const std::string signature("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr = BigEndian(width) + BigEndian(height);
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);
    const std::string idat("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
    return signature + Chunk("IHDR", ihdr) + Chunk("IDAT", idat) + Chunk("IEND", "");
}

}  // namespace

TEST_F(PngCodecTest, RoundTripsKeepDepthTableAndPixels)
{
    RGBQUAD table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = Rgb(BYTE(i * 7), BYTE(i), BYTE(255 - i));
    struct Case {
        const char* name;
        WORD bits;
        int readBits;
        bool alpha;
    };
    // readBits is the depth expected after reading, which is not always the depth written: 16-bit
    // pictures come back as 24, and a 32-bit picture whose alpha bytes are all zero comes back as
    // 24 as well.
    const Case cases[] = {
        {"1-bit", 1, 1, false},      {"4-bit", 4, 4, false},   {"8-bit", 8, 8, false},
        {"16-bit as RGB", 16, 24, false}, {"24-bit", 24, 24, false}, {"32-bit with alpha", 32, 32, true},
        {"32-bit with unused alpha bytes", 32, 24, false},
    };
    const LONG w = 11;
    const LONG h = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int colors = c.bits <= 8 ? 1 << c.bits : 0;
        HGLOBAL dib = Keep(MakeDib(w, h, c.bits, colors, table, [&](BYTE* row, LONG y) {
            // Row 0 starts 1, 42, 83 and so on, so neighbouring bytes and rows differ and a
            // shifted or swapped row would show.
            const size_t bytes = static_cast<size_t>(CPackedDib::RowSize(w, c.bits));
            for (size_t i = 0; i < bytes; ++i)
                row[i] = static_cast<BYTE>(i * 41 + y * 13 + 1);
            // Overwrites the fourth bytes set by the loop above. With alpha they run from 0 at the
            // top left to 10 * 20 + 5 = 205, so no value wraps; without alpha they must all be
            // zero for the 24-bit expectation to hold.
            if (c.bits == 32)
                for (LONG x = 0; x < w; ++x)
                    row[4 * x + 3] = c.alpha ? static_cast<BYTE>(x * 20 + y) : 0;
        }));
        const std::string path = folder.Path("round.png");
        CPngCodec writer;
        ASSERT_TRUE(writer.WriteFile(path.c_str(), dib));
        CPngCodec reader;
        HGLOBAL back = Keep(reader.ReadFile(path.c_str()));
        ASSERT_NE(nullptr, back);
        EXPECT_EQ(c.readBits, FactsOf(back).bits);
        // The two DIBs may differ in depth, so they are compared by colour and not by raw bytes.
        // Alpha counts only in the case that is meant to keep it.
        ASSERT_TRUE(SamePixels(dib, back, w, h, c.alpha));
    }
}

TEST_F(PngCodecTest, ReadsWhatImageMagickWrites)
{
    SKIP_WITHOUT_MAGICK();
    const std::string ppm = folder.Path("pattern.ppm");
    WritePatternPpm(ppm, 45, 27);
    struct Case {
        const char* name;
        const char* options;
        const char* prefix;
        int bits;
    };
    // The prefix makes ImageMagick write a particular kind of PNG whatever the file name says. A
    // bits value of 0 leaves the depth unchecked and compares the pixels alone.
    const Case cases[] = {
        {"RGB", "", "PNG24:", 24},
        {"interlaced RGB", "-interlace PNG", "PNG24:", 24},
        {"16 bits per sample", "-depth 16", "PNG48:", 24},
        {"palette", "-colors 200", "PNG8:", 8},
        {"16-colour palette", "-colors 16", "PNG8:", 0},
        {"greyscale", "-colorspace Gray -type Grayscale -depth 8", "PNG:", 8},
        {"black and white", "-monochrome", "PNG:", 1},
        {"RGBA", "-alpha set", "PNG32:", 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string png = folder.Path("magick.png");
        // The prefix stands directly before the quoted path, so the shell joins the two into one
        // argument.
        ASSERT_EQ(0, RunCommand(MagickProgram("convert") + " '" + ppm + "' " + c.options + " " + c.prefix + "'" + png + "'"));
        CPngCodec codec;
        HGLOBAL h = Keep(codec.ReadFile(png.c_str()));
        ASSERT_NE(nullptr, h);
        if (c.bits) {
            EXPECT_EQ(c.bits, FactsOf(h).bits);
        }
        // Zero demands an exact match, and the helper's codes for a failed comparison, 512 and
        // 1024, fail here too.
        EXPECT_EQ(0, MaxDifferenceFromMagick(h, png));
    }
}

TEST_F(PngCodecTest, ImageMagickReadsWhatWeWrite)
{
    SKIP_WITHOUT_MAGICK();
    const std::string ppm = folder.Path("pattern.ppm");
    WritePatternPpm(ppm, 45, 27);
    HGLOBAL dib = Keep(MakePatternDib(45, 27));
    const std::string png = folder.Path("ours.png");
    CPngCodec codec;
    ASSERT_TRUE(codec.WriteFile(png.c_str(), dib));
    EXPECT_EQ("45x27", CommandOutput(MagickProgram("identify") + " -format '%wx%h' '" + png + "'"));
    // The PPM was written from the same pattern without going through the codec, so an error
    // shared by our reader and writer cannot hide. A comparison that fails gives -1, not 0.
    EXPECT_EQ(0, MagickDifferingPixels(png, ppm));

    RGBQUAD table[16];
    for (int i = 0; i < 16; ++i)
        table[i] = Rgb(BYTE(i * 16), BYTE(200 - i * 5), BYTE(i * 3));
    // Ten 4-bit pixels take five bytes. Row 0 holds 0x00, 0x23, 0x46, 0x69, 0x8C, that is indices
    // 0, 0, 2, 3, 4, 6, 6, 9, 8, 12, so swapped halves of a byte would change the picture.
    HGLOBAL indexed = Keep(MakeDib(10, 3, 4, 16, table, [](BYTE* row, LONG y) {
        for (int i = 0; i < 5; ++i)
            row[i] = static_cast<BYTE>(i * 0x23 + y);
    }));
    const std::string indexedPng = folder.Path("indexed.png");
    CPngCodec other;
    ASSERT_TRUE(other.WriteFile(indexedPng.c_str(), indexed));
    EXPECT_EQ(0, MaxDifferenceFromMagick(indexed, indexedPng));
}

TEST_F(PngCodecTest, RefusesDamagedFiles)
{
    HGLOBAL dib = Keep(MakePatternDib(30, 20));
    const std::string path = folder.Path("good.png");
    CPngCodec writer;
    ASSERT_TRUE(writer.WriteFile(path.c_str(), dib));
    const std::string good = ReadBytes(path);
    // Puts the midpoint at byte 50 or later, past the signature and header chunk, which take 8 +
    // 25 = 33 bytes. The cut and the flipped byte below therefore leave the header whole.
    ASSERT_GT(good.size(), 100u);
    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x55;   // inside the data: its checksum no longer holds

    struct Case {
        const char* name;
        std::string bytes;
    };
    // 20000 x 20000 is 400 million pixels, over the limit by its header alone. 3000 x 3000 is only
    // 9 million, so that file has to be refused for its lack of pixel data.
    const Case cases[] = {
        {"empty", ""},
        {"not a PNG", "GIF89a and so on"},
        {"signature only", good.substr(0, 8)},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"damaged data", flipped},
        {"beyond 256 megapixels", ClaimedSizePng(20000, 20000)},
        {"zero width", ClaimedSizePng(0, 10)},
        {"claimed size with no data", ClaimedSizePng(3000, 3000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nullptr, ReadBytesAsPng(c.bytes));
    }
    // A missing file gives null here, unlike the Targa codec, which raises a CFileException.
    CPngCodec absent;
    EXPECT_EQ(nullptr, absent.ReadFile(folder.Path("absent.png").c_str()));
}

TEST_F(PngCodecTest, WriteFailuresReportFailureAndLeaveNoFile)
{
    HGLOBAL dib = Keep(MakePatternDib(4, 4));
    CPngCodec codec;
    EXPECT_FALSE(codec.WriteFile(folder.Path("no/such/folder.png").c_str(), dib));
    EXPECT_FALSE(codec.WriteFile(folder.Path("none.png").c_str(), nullptr));

    HGLOBAL rle = Keep(CPackedDib::Create(4, 4, 8, 256, nullptr));
    // The header sits at the start of a packed DIB, so the locked pointer can be used as one.
    // Marking the picture as run-length coded means its bytes are no longer plain rows, and the
    // writer has to refuse it.
    static_cast<BITMAPINFOHEADER*>(GlobalLock(rle))->biCompression = BI_RLE8;
    GlobalUnlock(rle);
    const std::string path = folder.Path("rle.png");
    EXPECT_FALSE(codec.WriteFile(path.c_str(), rle));
    EXPECT_TRUE(ReadBytes(path).empty());
}

// A file far smaller than its picture is refused only when deflate could not have packed it
// that small; a blank picture, packed as tightly as deflate can, still reads.
TEST_F(PngCodecTest, BlankPicturesPackedTightlyStillRead)
{
    // The raw rows are 375 * 2000 = 750,000 bytes at 1 bit and 9000 * 2000 = 18,000,000 at 24
    // bits. Deflate packs at most about 1032 to 1, so a valid file for the larger one can be under
    // 20 KB; a stricter size check in the reader would fail here.
    for (WORD bits : {WORD(1), WORD(24)}) {
        SCOPED_TRACE(bits);
        const RGBQUAD blackWhite[2] = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
        HGLOBAL blank = Keep(MakeDib(3000, 2000, bits, bits == 1 ? 2 : 0, blackWhite, [](BYTE*, LONG) {}));
        const std::string path = folder.Path("blank.png");
        CPngCodec writer;
        ASSERT_TRUE(writer.WriteFile(path.c_str(), blank));
        CPngCodec reader;
        HGLOBAL back = Keep(reader.ReadFile(path.c_str()));
        ASSERT_NE(nullptr, back);
        EXPECT_EQ(3000, FactsOf(back).width);
    }
}

}  // namespace picture_fixtures::png_codec_tests
