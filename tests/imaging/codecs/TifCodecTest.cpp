/*
 * Checks the TIFF codec from both sides: pictures it writes are read back by itself and by
 * ImageMagick, and pictures from ImageMagick or from libtiff's own calls are read by it. The
 * libtiff writers store a known colour pattern in layouts chosen by the test, so the result can be
 * checked against the pattern itself instead of a second reader. Pictures pass through as global
 * memory handles, which the fixture collects and frees when a test ends. The last tests feed in
 * damaged or missing files and impossible writes, and expect a null handle or false.
 */
#include <gtest/gtest.h>

#include <tiffio.h>

#include <string>
#include <vector>

#include "imaging/codecs/PackedDib.h"
#include "imaging/codecs/TifCodec.h"
#include "platform/win/GlobalMemory.h"
#include "tests/imaging/codecs/PictureFileFixtures.h"

// Within the fixtures' namespace, so that its names come before the codec support's of the
// same names that a unity build also sees.
namespace picture_fixtures::tif_codec_tests {

namespace {

class TifCodecTest : public ::testing::Test {
protected:
    // Takes over freeing of the handle and passes it on, so a call can be wrapped where its result
    // is used. Null is passed on without being recorded, which lets callers test for a failed read
    // afterwards.
    HGLOBAL Keep(HGLOBAL h)
    {
        if (h)
            owned.push_back(h);
        return h;
    }
    void TearDown() override
    {
        // Runs also after a failed ASSERT has left the test body early, so the tests need no
        // cleanup of their own. Until then the pictures of every loop pass stay allocated
        // together.
        for (HGLOBAL h : owned)
            GlobalFree(h);
    }
    // A fresh codec for each call, so no state from an earlier read can influence the next. Gives
    // null when the codec does.
    HGLOBAL Read(const std::string& path)
    {
        CTifCodec codec;
        return Keep(codec.ReadFile(path.c_str()));
    }

    ScratchFolder folder;
    std::vector<HGLOBAL> owned;
};

RGBQUAD Rgb(BYTE r, BYTE g, BYTE b)
{
    // RGBQUAD stores blue first and the reserved byte last, the reverse of the argument order.
    return RGBQUAD{b, g, r, 0};
}

// The library's own writer: a stripped RGB picture whose rows are stored in `orientation`'s
// order (bottom row first for the bottom orientations, mirrored for the right ones).
bool WriteOriented(const std::string& path, uint32_t w, uint32_t h, uint16_t orientation, uint32_t rowsPerStrip)
{
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    if (!tif)
        return false;
    // The layout tags must be set before the first scanline goes out, since libtiff fixes the
    // strip arrangement from them at that point.
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, orientation);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    const bool bottom = orientation == ORIENTATION_BOTLEFT || orientation == ORIENTATION_BOTRIGHT;
    const bool right = orientation == ORIENTATION_TOPRIGHT || orientation == ORIENTATION_BOTRIGHT;
    std::vector<BYTE> row(w * 3);
    for (uint32_t fileRow = 0; fileRow < h; ++fileRow) {
        // Maps a stored row to its row in the upright picture: with 4000 rows and a bottom
        // orientation, file row 0 takes pattern row 3999 and file row 3999 takes row 0.
        const LONG y = static_cast<LONG>(bottom ? h - 1 - fileRow : fileRow);
        for (uint32_t i = 0; i < w; ++i) {
            const RGBQUAD c = PatternColor(static_cast<LONG>(right ? w - 1 - i : i), y);
            row[3 * i] = c.rgbRed;
            row[3 * i + 1] = c.rgbGreen;
            row[3 * i + 2] = c.rgbBlue;
        }
        TIFFWriteScanline(tif, row.data(), fileRow, 0);
    }
    // Closing flushes the last strip and writes the directory; before this the file can't be read.
    TIFFClose(tif);
    return true;
}

// The library's own writer: a tiled, planar RGB picture of the test pattern.
bool WriteTiledPlanar(const std::string& path, uint32_t w, uint32_t h)
{
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    if (!tif)
        return false;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_SEPARATE);
    TIFFSetField(tif, TIFFTAG_TILEWIDTH, 16);
    TIFFSetField(tif, TIFFTAG_TILELENGTH, 16);
    // With separate planes a tile carries one sample per pixel, hence 256 bytes and not 768.
    std::vector<BYTE> tile(16 * 16);
    for (uint16_t s = 0; s < 3; ++s)
        for (uint32_t ty = 0; ty < h; ty += 16)
            for (uint32_t tx = 0; tx < w; tx += 16) {
                // Tiles are always filled whole, also where they overhang the picture. At 40 by 20
                // the tiles start at 0, 16 and 32 across and at 0 and 16 down, so pattern colours
                // are computed up to column 47 and row 31, and a reader has to crop them.
                for (uint32_t y = 0; y < 16; ++y)
                    for (uint32_t x = 0; x < 16; ++x) {
                        const RGBQUAD c = PatternColor(static_cast<LONG>(tx + x), static_cast<LONG>(ty + y));
                        tile[y * 16 + x] = s == 0 ? c.rgbRed : s == 1 ? c.rgbGreen : c.rgbBlue;
                    }
                TIFFWriteTile(tif, tile.data(), tx, ty, 0, s);
            }
    TIFFClose(tif);
    return true;
}

}  // namespace

TEST_F(TifCodecTest, RoundTripsKeepDepthTableAndPixels)
{
    RGBQUAD table[256];
    // Green equals the index, so no two entries are alike even though red wraps (entry 52 gives
    // 260, stored as 4). The first two entries are neither black nor white, which the two-colour
    // case relies on.
    for (int i = 0; i < 256; ++i)
        table[i] = Rgb(BYTE(i * 5), BYTE(i), BYTE(255 - i));
    const RGBQUAD blackWhite[2] = {Rgb(0, 0, 0), Rgb(255, 255, 255)};
    const RGBQUAD whiteBlack[2] = {Rgb(255, 255, 255), Rgb(0, 0, 0)};
    struct Case {
        const char* name;
        WORD bits;
        const RGBQUAD* table;
        // The depth expected after reading, which differs from the written one in two cases:
        // 16-bit pictures come back as 24-bit, and so do 32-bit ones whose fourth bytes are all
        // zero.
        int readBits;
        bool alpha;
    };
    const Case cases[] = {
        {"1-bit black and white", 1, blackWhite, 1, false},
        {"1-bit white and black", 1, whiteBlack, 1, false},
        {"1-bit two colours", 1, table, 1, false},
        {"4-bit", 4, table, 4, false},
        {"8-bit", 8, table, 8, false},
        {"16-bit as RGB", 16, nullptr, 24, false},
        {"24-bit", 24, nullptr, 24, false},
        {"32-bit with alpha", 32, nullptr, 32, true},
        {"32-bit with unused alpha bytes", 32, nullptr, 24, false},
    };
    // An awkward width on purpose of the row ends: 19 pixels fill two bytes and three bits at 1
    // bit per pixel, and 57 bytes at 24, which is not a multiple of the four bytes DIB rows are
    // padded to.
    const LONG w = 19;
    const LONG h = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int colors = c.bits <= 8 ? 1 << c.bits : 0;
        HGLOBAL dib = Keep(MakeDib(w, h, c.bits, colors, c.table, [&](BYTE* row, LONG y) {
            const size_t bytes = static_cast<size_t>(CPackedDib::RowSize(w, c.bits));
            for (size_t i = 0; i < bytes; ++i)
                row[i] = static_cast<BYTE>(i * 53 + y * 17 + 5);
            // Overwrites the fourth byte of the fill above. The alpha values run from 1 to 235
            // over the 19 columns, so none is zero and none wraps.
            if (c.bits == 32)
                for (LONG x = 0; x < w; ++x)
                    row[4 * x + 3] = c.alpha ? static_cast<BYTE>(x * 13 + 1) : 0;
        }));
        const std::string path = folder.Path("round.tif");
        CTifCodec writer;
        ASSERT_TRUE(writer.WriteFile(path.c_str(), dib));
        HGLOBAL back = Read(path);
        ASSERT_NE(nullptr, back);
        EXPECT_EQ(c.readBits, FactsOf(back).bits);
        ASSERT_TRUE(SamePixels(dib, back, w, h, c.alpha));
    }
}

TEST_F(TifCodecTest, ReadsWhatImageMagickWrites)
{
    SKIP_WITHOUT_MAGICK();
    const std::string ppm = folder.Path("pattern.ppm");
    // Neither side is a multiple of 16, so the tiled case gets a last column of tiles 5 pixels
    // wide and a last row 13 high.
    WritePatternPpm(ppm, 37, 29);
    struct Case {
        const char* name;
        const char* options;
        int bits;        // 0: not checked
        int tolerance;
    };
    const Case cases[] = {
        {"uncompressed RGB", "-compress None", 24, 0},
        {"LZW RGB", "-compress LZW", 24, 0},
        {"deflate RGB", "-compress Zip", 24, 0},
        {"tiled", "-define tiff:tile-geometry=16x16", 24, 0},
        {"planar", "-interlace Plane", 24, 0},
        {"16 bits per sample", "-depth 16", 24, 0},
        {"greyscale", "-colorspace Gray -type Grayscale -depth 8", 8, 0},
        // Colour maps hold 16-bit levels; ImageMagick and we may round one of them differently.
        {"palette", "-colors 100 -type Palette", 8, 1},
        {"bilevel Group 4", "-monochrome -compress Group4", 1, 0},
        {"CMYK", "-colorspace CMYK", 24, 1},
        {"JPEG compressed", "-compress JPEG -quality 90", 24, 2},
        {"with alpha", "-alpha set", 32, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tif = folder.Path("magick.tif");
        // The options stay outside the quotes so that the shell splits them into separate
        // arguments. Stopping on failure matters because all cases share one file name: a failed
        // conversion could leave the previous case's picture to be read.
        ASSERT_EQ(0, RunCommand(MagickProgram("convert") + " '" + ppm + "' " + c.options + " '" + tif + "'"));
        HGLOBAL h = Read(tif);
        ASSERT_NE(nullptr, h);
        if (c.bits) {
            EXPECT_EQ(c.bits, FactsOf(h).bits);
        }
        // The reference is the TIFF and not the PPM, so what the conversion itself changed, such
        // as the reduction to 100 colours or to black and white, isn't counted against the codec.
        EXPECT_LE(MaxDifferenceFromMagick(h, tif), c.tolerance);
    }
}

TEST_F(TifCodecTest, ReadsTiledPlanarFilesOfTheLibrary)
{
    const std::string path = folder.Path("tiled.tif");
    ASSERT_TRUE(WriteTiledPlanar(path, 40, 20));
    HGLOBAL h = Read(path);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(24, FactsOf(h).bits);
    EXPECT_EQ(0, MaxDifferenceFromPattern(h));
}

TEST_F(TifCodecTest, OrientationsComeOutUpright)
{
    // Tall enough that the picture is read in several bands.
    const uint32_t w = 600;
    const uint32_t h = 4000;
    for (uint16_t orientation : {ORIENTATION_TOPLEFT, ORIENTATION_TOPRIGHT, ORIENTATION_BOTLEFT, ORIENTATION_BOTRIGHT}) {
        SCOPED_TRACE(orientation);
        const std::string path = folder.Path("oriented.tif");
        // Seven rows per strip don't divide the height: 571 full strips are followed by one of 3
        // rows.
        ASSERT_TRUE(WriteOriented(path, w, h, orientation, 7));
        HGLOBAL dib = Read(path);
        ASSERT_NE(nullptr, dib);
        // The same upright pattern serves all four orientations, because the writer stored the
        // rows and columns already turned.
        EXPECT_EQ(0, MaxDifferenceFromPattern(dib));
    }
}

TEST_F(TifCodecTest, ImageMagickReadsWhatWeWrite)
{
    SKIP_WITHOUT_MAGICK();
    const std::string ppm = folder.Path("pattern.ppm");
    WritePatternPpm(ppm, 37, 29);
    HGLOBAL dib = Keep(MakePatternDib(37, 29));
    const std::string tif = folder.Path("ours.tif");
    CTifCodec codec;
    ASSERT_TRUE(codec.WriteFile(tif.c_str(), dib));
    EXPECT_EQ("37x29 TIFF", CommandOutput(MagickProgram("identify") + " -format '%wx%h %m' '" + tif + "'"));
    // Compared with the source picture, without the codec's own reader, so an error made alike in
    // writing and reading would still show.
    EXPECT_EQ(0, MagickDifferingPixels(tif, ppm));

    RGBQUAD table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = Rgb(BYTE(255 - i), BYTE(i * 3), BYTE(i));
    HGLOBAL indexed = Keep(MakeDib(12, 5, 8, 256, table, [](BYTE* row, LONG y) {
        for (int x = 0; x < 12; ++x)
            row[x] = static_cast<BYTE>(x * 21 + y);
    }));
    const std::string indexedTif = folder.Path("indexed.tif");
    CTifCodec other;
    ASSERT_TRUE(other.WriteFile(indexedTif.c_str(), indexed));
    EXPECT_EQ(0, MaxDifferenceFromMagick(indexed, indexedTif));
}

TEST_F(TifCodecTest, RefusesDamagedFiles)
{
    HGLOBAL dib = Keep(MakePatternDib(40, 40));
    const std::string path = folder.Path("good.tif");
    CTifCodec writer;
    ASSERT_TRUE(writer.WriteFile(path.c_str(), dib));
    const std::string good = ReadBytes(path);
    std::string noDirectory = good;
    // The first directory's offset pointing past the end of the file.
    noDirectory[4] = noDirectory[5] = noDirectory[6] = '\x7F';
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"not a TIFF", "BM and something"},
        {"header only", good.substr(0, 8)},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"directory past the end", noDirectory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bad = folder.Path("bad.tif");
        WriteBytes(bad, c.bytes);
        // A picture returned by mistake would still be freed, as the read hands it to the fixture,
        // and the remaining cases still run.
        EXPECT_EQ(nullptr, Read(bad));
    }
    EXPECT_EQ(nullptr, Read(folder.Path("absent.tif")));
}

TEST_F(TifCodecTest, WriteFailuresReportFailure)
{
    HGLOBAL dib = Keep(MakePatternDib(4, 4));
    CTifCodec codec;
    // The folders above the file don't exist, so it can't be created; the next call has a usable
    // path but no picture.
    EXPECT_FALSE(codec.WriteFile(folder.Path("no/such/folder.tif").c_str(), dib));
    EXPECT_FALSE(codec.WriteFile(folder.Path("none.tif").c_str(), nullptr));
}

}  // namespace picture_fixtures::tif_codec_tests
