/*
 * Checks CGifCodec by writing DIBs to GIF files, reading them back, and editing the written bytes
 * to make unusual or damaged files. The fixture's Write and Read pass whole files as byte vectors
 * through a scratch folder, so a test can patch a byte between the two steps. The offsets used for
 * that follow from the writer's layout: 13 bytes of signature and screen, the colour table, an
 * optional control extension, the image descriptor, the data and a trailer. The last two tests
 * exchange files with ImageMagick, so that an error shared by our reader and writer would still
 * show.
 */
#include "imaging/codecs/GifCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/win/GlobalMemory.h"
#include "tests/imaging/codecs/CodecTestSupport.h"

namespace gif_codec_tests {

namespace {

// Entry i is red i, green 255 - i, blue i * 3 cut to a byte, so entry 5 is 5, 250, 15. Red alone
// tells the entries apart, which lets a comparison of colours detect a wrong index.
std::vector<BYTE> GreyPalette(int count)
{
    std::vector<BYTE> palette;
    for (int i = 0; i < count; ++i) {
        palette.push_back(static_cast<BYTE>(i));
        palette.push_back(static_cast<BYTE>(255 - i));
        palette.push_back(static_cast<BYTE>(i * 3));
    }
    return palette;
}

// Pixels that defeat LZW: the string table fills up and is cleared several times.
DWORD Noise(int x, int y, int bits)
{
    // Computed from x and y alone, so a picture can be made again identically. The remainder keeps
    // the value inside the colour table: 0 to 15 for 4 bits.
    uint32_t v = static_cast<uint32_t>(x * 7919 + y * 104729 + 17);
    v ^= v << 13;
    v ^= v >> 17;
    v ^= v << 5;
    return v % (1u << bits);
}

class GifCodecTest : public ::testing::Test {
protected:
    // An empty vector means that the writer refused the DIB. With the default of -1 the writer's
    // transparency fields are left as constructed.
    std::vector<BYTE> Write(HGLOBAL hDIB, int transparentIndex = -1)
    {
        const std::string path = m_folder.Path("out.gif");
        CGifCodec writer;
        if (transparentIndex >= 0) {
            writer.m_bTransparent = TRUE;
            writer.m_nTransparentIndex = transparentIndex;
        }
        if (!writer.WriteFile(path.c_str(), hDIB))
            return {};
        return ReadBytes(path);
    }
    // The caller keeps the reader to look at its transparency fields afterwards, and owns the
    // returned DIB. The overload below lets its reader go before the handle is used, so the DIB
    // must outlive the codec that read it.
    HGLOBAL Read(const std::vector<BYTE>& bytes, CGifCodec& reader)
    {
        const std::string path = m_folder.Path("in.gif");
        WriteBytes(path, bytes);
        return reader.ReadFile(path.c_str());
    }
    HGLOBAL Read(const std::vector<BYTE>& bytes)
    {
        CGifCodec reader;
        return Read(bytes, reader);
    }

    ScratchFolder m_folder;
};

// Compares colours, not raw indices. With a row count given, the heights are not compared and just
// that many rows from the top are, which suits a picture cut short. A failed ASSERT leaves this
// helper but not the test that called it.
void ExpectSamePixels(HGLOBAL expected, HGLOBAL actual, int rows = -1)
{
    DibView a(expected), b(actual);
    ASSERT_TRUE(a.Valid());
    ASSERT_TRUE(b.Valid());
    ASSERT_EQ(b.Width(), a.Width());
    if (rows < 0) {
        ASSERT_EQ(b.Height(), a.Height());
        rows = a.Height();
    }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < a.Width(); ++x)
            ASSERT_EQ(b.Color(x, y), a.Color(x, y)) << x << "," << y;
}

}  // namespace

TEST_F(GifCodecTest, EveryDepthRoundTrips)
{
    // The widths 9 at 1 bit and 31 at 4 bits end in a partly used byte, and 1 x 1 is the smallest
    // picture. The 60,000 noise pixels of 300 x 200 are far more than the 4096 codes an LZW table
    // can hold.
    const struct {
        int bits;
        int width;
        int height;
    } cases[] = {{1, 9, 5}, {4, 31, 17}, {8, 13, 7}, {8, 300, 200}, {1, 640, 100}, {4, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits " << c.width << "x" << c.height);
        OwnedDib source(MakeDib(c.width, c.height, c.bits, GreyPalette(256),
                                [&](int x, int y) { return Noise(x, y, c.bits); }));
        const std::vector<BYTE> file = Write(source.get());
        ASSERT_FALSE(file.empty());
        OwnedDib back(Read(file));
        ASSERT_TRUE(back);
        EXPECT_EQ(DibView(back.get()).Bits(), c.bits);
        ExpectSamePixels(source.get(), back.get());
    }
}

TEST_F(GifCodecTest, WriterScreenFlagsTablesAndCodeSizes)
{
    // The table takes 3 << bits bytes, so 6, 48 and 768, and the low three bits of the flags hold
    // bits - 1: 0xB3 ends in 3 for 16 colours. The code size equals the bit count except at 1 bit,
    // where GIF's minimum of 2 applies.
    const struct {
        int bits;
        BYTE flags;
        size_t tableBytes;
        BYTE codeSize;
    } cases[] = {{1, 0x80, 6, 2}, {4, 0xB3, 48, 4}, {8, 0xF7, 768, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        OwnedDib source(MakeDib(3, 2, c.bits, GreyPalette(256), [](int x, int) { return DWORD(x & 1); }));
        const std::vector<BYTE> file = Write(source.get());
        // Covers the 10-byte descriptor and the code size byte after it, so the fixed offsets
        // below stay inside the vector.
        ASSERT_GT(file.size(), 13 + c.tableBytes + 11);
        EXPECT_EQ(std::string(file.begin(), file.begin() + 6), "GIF89a");
        EXPECT_EQ(CImageCodec::LittleWord(&file[6]), 3);
        EXPECT_EQ(CImageCodec::LittleWord(&file[8]), 2);
        EXPECT_EQ(file[10], c.flags);
        EXPECT_EQ(file[11], 0);
        EXPECT_EQ(file[12], 0);
        EXPECT_EQ(file[13 + 3], GreyPalette(2)[3]);  // the second triplet's red
        const size_t descriptor = 13 + c.tableBytes;
        EXPECT_EQ(file[descriptor], 0x2C);
        EXPECT_EQ(CImageCodec::LittleWord(&file[descriptor + 5]), 3);
        EXPECT_EQ(CImageCodec::LittleWord(&file[descriptor + 7]), 2);
        // The top bit is clear, meaning no local colour table, which is why the code size follows
        // directly at offset 10.
        EXPECT_EQ(file[descriptor + 9], c.bits - 1);
        EXPECT_EQ(file[descriptor + 10], c.codeSize);
        EXPECT_EQ(file.back(), 0x3B);
    }
}

TEST_F(GifCodecTest, TransparentIndexIsWrittenAndReadBack)
{
    OwnedDib source(MakeDib(4, 4, 4, GreyPalette(16), [](int x, int y) { return DWORD(x + y); }));
    const std::vector<BYTE> file = Write(source.get(), 5);
    const size_t control = 13 + 48;
    // Extension marker, control label, 4 bytes of content, the flag for transparency, a delay of 0
    // in two bytes, the index 5 and the closing empty block. It stands between the colour table
    // and the image descriptor.
    const std::vector<BYTE> expected = {0x21, 0xF9, 4, 1, 0, 0, 5, 0};
    ASSERT_GT(file.size(), control + 8);
    EXPECT_EQ(std::vector<BYTE>(file.begin() + control, file.begin() + control + 8), expected);
    CGifCodec reader;
    OwnedDib back(Read(file, reader));
    ASSERT_TRUE(back);
    EXPECT_TRUE(reader.m_bTransparent);
    EXPECT_EQ(reader.m_nTransparentIndex, 5);
    EXPECT_EQ(reader.m_crTransparent, RGB(5, 250, 15));
}

TEST_F(GifCodecTest, TransparentIndexOutsideTheTableMarksNothing)
{
    // 4 bits: 16 colours, index 20 is none of them.
    OwnedDib source(MakeDib(4, 4, 4, GreyPalette(16), [](int x, int y) { return DWORD(x + y); }));
    CGifCodec reader;
    OwnedDib back(Read(Write(source.get(), 20), reader));
    ASSERT_TRUE(back);
    EXPECT_FALSE(reader.m_bTransparent);
    EXPECT_EQ(reader.m_crTransparent, 0u);
}

TEST_F(GifCodecTest, WriterRefusesDeepAndOversizedPictures)
{
    OwnedDib deep(MakeDib(4, 4, 24, {}, [](int, int) { return 0u; }));
    EXPECT_TRUE(Write(deep.get()).empty());
    // GIF stores sizes in 16 bits, so 70000 exceeds the limit of 65535. One bit and one row keep
    // the DIB small, leaving the width as the reason for the refusal.
    OwnedDib wide(MakeDib(70000, 1, 1, GreyPalette(2), [](int, int) { return 0u; }));
    EXPECT_TRUE(Write(wide.get()).empty());
}

TEST_F(GifCodecTest, InterlacedRowOrders)
{
    // Entry n is the picture row that the n-th stored row belongs to. The passes take rows 0, 8,
    // 16..., then 4, 12..., then 2, 6, 10..., then the odd ones; for height 10 that is 0 8, then
    // 4, then 2 6, then 1 3 5 7 9. Low pictures skip passes: height 3 has no row 4.
    const struct {
        int height;
        std::vector<int> rows;
    } cases[] = {
        {1, {0}},
        {2, {0, 1}},
        {3, {0, 2, 1}},
        {5, {0, 4, 2, 1, 3}},
        {10, {0, 8, 4, 2, 6, 1, 3, 5, 7, 9}},
        {17, {0, 8, 16, 4, 12, 2, 6, 10, 14, 1, 3, 5, 7, 9, 11, 13, 15}},
    };
    for (const auto& c : cases) {
        std::vector<int> rows(static_cast<size_t>(c.height));
        CGifCodec::RowOrder(c.height, true, rows.data());
        EXPECT_EQ(rows, c.rows) << c.height;
    }
}

TEST_F(GifCodecTest, DataBeyondTheLastRowIsNotStored)
{
    // A 4 x 4 picture's data under a descriptor that says 4 x 2: the two rows hold the
    // first eight pixels, whatever follows, plain and interlaced.
    OwnedDib source(MakeDib(4, 4, 8, GreyPalette(256), [](int x, int y) { return DWORD(10 * y + x); }));
    std::vector<BYTE> file = Write(source.get());
    const size_t descriptor = 13 + 768;
    ASSERT_EQ(file[descriptor], 0x2C);
    file[descriptor + 7] = 2;
    // Bit 0x40 marks the image as interlaced. With two rows the interlaced order is 0, 1 as well,
    // so both flag values must give the same pixels, and the eight surplus ones must not be
    // written past the DIB's rows.
    for (BYTE flags : {BYTE(7), BYTE(0x47)}) {
        SCOPED_TRACE(int(flags));
        file[descriptor + 9] = flags;
        OwnedDib back(Read(file));
        ASSERT_TRUE(back);
        DibView view(back.get());
        ASSERT_EQ(view.Height(), 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(view.Raw(x, y), DWORD(10 * y + x));
    }
}

TEST_F(GifCodecTest, FileStructureVariants)
{
    OwnedDib first(MakeDib(5, 3, 8, GreyPalette(256), [](int x, int y) { return DWORD(x * y); }));
    OwnedDib second(MakeDib(6, 2, 8, GreyPalette(256), [](int x, int) { return DWORD(40 + x); }));
    const std::vector<BYTE> a = Write(first.get(), 3);
    const std::vector<BYTE> b = Write(second.get());
    // In the file a this is where the control extension begins; in b, written without
    // transparency, it is already the image descriptor.
    const size_t header = 13 + 768;

    // Behind a 128-byte header of another program; not behind 64 bytes.
    std::vector<BYTE> behind128(128, 0x55);
    // The signature now starts at offset 128, and the reader must count its later positions from
    // there. The 64-byte case below shows that it does not search for the signature at any offset.
    behind128.insert(behind128.end(), a.begin(), a.end());
    OwnedDib shifted(Read(behind128));
    ASSERT_TRUE(shifted);
    ExpectSamePixels(first.get(), shifted.get());
    std::vector<BYTE> behind64(64, 0x55);
    behind64.insert(behind64.end(), a.begin(), a.end());
    EXPECT_EQ(Read(behind64), nullptr);

    // Any version loads; so does a file without its trailer.
    std::vector<BYTE> version = a;
    version[3] = '1';
    version[4] = '2';
    version[5] = 'x';
    OwnedDib anyVersion(Read(version));
    EXPECT_TRUE(anyVersion);
    OwnedDib noTrailer(Read(std::vector<BYTE>(a.begin(), a.end() - 1)));
    ASSERT_TRUE(noTrailer);
    ExpectSamePixels(first.get(), noTrailer.get());

    // Two images: the second wins, the first one's transparency stays.
    std::vector<BYTE> two(a.begin(), a.end() - 1);
    // The trailer of a is dropped, or reading would end before the second image. The colour table
    // of b is left out too, so its pixels take their colours from a's table, which is identical.
    // The result is 6 x 2 although the screen says 5 x 3: the size comes from the image
    // descriptor.
    two.insert(two.end(), b.begin() + static_cast<long>(header), b.end());
    CGifCodec reader;
    OwnedDib last(Read(two, reader));
    ASSERT_TRUE(last);
    ExpectSamePixels(second.get(), last.get());
    EXPECT_TRUE(reader.m_bTransparent);
    EXPECT_EQ(reader.m_nTransparentIndex, 3);

    // Comment, application and plain text extensions before the image are passed over.
    std::vector<BYTE> extensions(a.begin(), a.begin() + static_cast<long>(header));
    // The contents hold 0x2C, 0x21 and 0x3B, the marks of an image, an extension and the trailer.
    // A reader that looked for marks instead of skipping blocks by their length bytes would stop
    // or start an image inside them.
    const std::vector<BYTE> blocks = {0x21, 0xFE, 3, 0x2C, 0x21, 0x3B, 0,                       // comment
                                      0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2',
                                      '.', '0', 3, 1, 0, 0, 0,                                   // application
                                      0x21, 0x01, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0x2C, 0x2C, 0};
    extensions.insert(extensions.end(), blocks.begin(), blocks.end());
    extensions.insert(extensions.end(), a.begin() + static_cast<long>(header), a.end());
    OwnedDib afterExtensions(Read(extensions));
    ASSERT_TRUE(afterExtensions);
    ExpectSamePixels(first.get(), afterExtensions.get());
}

TEST_F(GifCodecTest, DamagedImageDataKeepsTheRowsBeforeTheDamage)
{
    OwnedDib source(MakeDib(64, 64, 8, GreyPalette(256), [](int x, int y) { return Noise(x, y, 8); }));
    // Half the file includes the 13 + 768 bytes in front of the descriptor, so less than half of
    // the image data survives. The comparison below therefore asks for just 10 of the 64 rows, 640
    // of 4096 pixels.
    const std::vector<BYTE> file = Write(source.get());
    // Cut in the middle of the image data.
    std::vector<BYTE> cut(file.begin(), file.begin() + static_cast<long>(file.size() / 2));
    OwnedDib partial(Read(cut));
    ASSERT_TRUE(partial);
    ExpectSamePixels(source.get(), partial.get(), 10);
}

TEST_F(GifCodecTest, DamagedFilesAreRefusedOrCut)
{
    OwnedDib source(MakeDib(5, 3, 4, GreyPalette(16), [](int x, int) { return DWORD(x); }));
    const std::vector<BYTE> file = Write(source.get());
    const size_t descriptor = 13 + 48;
    std::vector<BYTE> notGif = file;
    notGif[0] = 'P';
    std::vector<BYTE> huge = file;
    // Width and height are two little-endian words at offsets 5 and 7 of the descriptor, after the
    // mark and the position.
    huge[descriptor + 5] = huge[descriptor + 6] = huge[descriptor + 7] = huge[descriptor + 8] = 0xFF;
    // 65535 x 4000 is within the size limit, but not for a file of a few hundred bytes.
    std::vector<BYTE> wide = file;
    wide[descriptor + 5] = wide[descriptor + 6] = 0xFF;
    // 0x0FA0 is 4000, and 65535 * 4000 = 262,140,000 pixels is still below 16384 * 16384 =
    // 268,435,456. The refusal must thus come from comparing the picture with the length of the
    // file.
    wide[descriptor + 7] = 0xA0;
    wide[descriptor + 8] = 0x0F;
    std::vector<BYTE> zeroWidth = file;
    zeroWidth[descriptor + 5] = zeroWidth[descriptor + 6] = 0;
    const struct {
        const char* name;
        std::vector<BYTE> bytes;
    } refused[] = {
        {"no signature", notGif},
        {"screen cut short", std::vector<BYTE>(file.begin(), file.begin() + 10)},
        {"colour table cut short", std::vector<BYTE>(file.begin(), file.begin() + 30)},
        {"no image", std::vector<BYTE>(file.begin(), file.begin() + static_cast<long>(descriptor))},
        {"descriptor cut short", std::vector<BYTE>(file.begin(), file.begin() + static_cast<long>(descriptor) + 5)},
        {"65535 x 65535", huge},
        {"more pixels than the data could hold", wide},
        {"width 0", zeroWidth},
        {"empty", {}},
    };
    for (const auto& c : refused)
        EXPECT_EQ(Read(c.bytes), nullptr) << c.name;

    // Code sizes the format does not have leave the picture blank but loaded.
    for (BYTE codeSize : {BYTE(0), BYTE(1), BYTE(9), BYTE(12)}) {
        std::vector<BYTE> bad = file;
        bad[descriptor + 10] = codeSize;
        OwnedDib blank(Read(bad));
        ASSERT_TRUE(blank) << int(codeSize);
        // The source has index 4 at this pixel, so 0 shows that nothing was decoded into it.
        EXPECT_EQ(DibView(blank.get()).Raw(4, 0), 0u);
    }
}

namespace {

struct ForeignGif {
    const char* name;
    const char* options;
    int bits;
};

}  // namespace

TEST_F(GifCodecTest, FilesWrittenByImageMagickReadWithTheirPixels)
{
    if (!HaveImageMagick())
        GTEST_SKIP() << "ImageMagick is not installed";
    const std::string source = m_folder.Path("source.png");
    ASSERT_EQ(RunCommand("/usr/bin/convert -size 61x47 gradient:yellow-navy -swirl 200 " + Quoted(source)), 0);
    // The DIB takes the next depth of 1, 4 or 8 bits that holds the file's table, so 100 colours,
    // which need 7 bits, arrive as 8.
    const ForeignGif cases[] = {
        {"256 colours", "+dither -colors 256", 8},
        {"interlaced", "+dither -colors 100 -interlace GIF", 8},
        {"16 colours", "+dither -colors 16", 4},
        {"two colours", "-monochrome", 1},
    };
    for (const ForeignGif& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string gif = m_folder.Path("foreign.gif");
        ASSERT_TRUE(WriteWithImageMagick(source, c.options, "gif", gif));
        CGifCodec reader;
        OwnedDib dib(reader.ReadFile(gif.c_str()));
        ASSERT_TRUE(dib);
        EXPECT_EQ(DibView(dib.get()).Bits(), c.bits);
        EXPECT_EQ(CompareWithPicture(dib.get(), ImageMagickPixels(gif, m_folder)), "");
        EXPECT_FALSE(reader.m_bTransparent);
    }

    // A transparent colour: the reader names its index and colour.
    const std::string gif = m_folder.Path("transparent.gif");
    // The rectangle paints columns 0 to 3 blue and leaves 4 to 7 red, so pixel (0, 0) must carry
    // the transparent index and (7, 0) another one.
    ASSERT_EQ(RunCommand("/usr/bin/convert -size 8x8 xc:red -fill blue -draw 'rectangle 0,0 3,7' -transparent blue gif:" +
                         Quoted(gif)),
              0);
    CGifCodec reader;
    OwnedDib dib(reader.ReadFile(gif.c_str()));
    ASSERT_TRUE(dib);
    EXPECT_TRUE(reader.m_bTransparent);
    DibView view(dib.get());
    EXPECT_EQ(view.Raw(0, 0), static_cast<DWORD>(reader.m_nTransparentIndex));
    EXPECT_NE(view.Raw(7, 0), static_cast<DWORD>(reader.m_nTransparentIndex));
    EXPECT_EQ(view.Color(7, 0), 0xFF0000u);
}

TEST_F(GifCodecTest, FilesWeWriteReadBackInImageMagick)
{
    if (!HaveImageMagick())
        GTEST_SKIP() << "ImageMagick is not installed";
    // The widths are one more than 32, 16 and 256, so rows end just past a round number of pixels.
    const struct {
        int bits;
        int width;
        int height;
    } cases[] = {{1, 33, 9}, {4, 17, 21}, {8, 257, 129}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        OwnedDib source(MakeDib(c.width, c.height, c.bits, GreyPalette(256),
                                [&](int x, int y) { return Noise(x, y, c.bits); }));
        const std::string gif = m_folder.Path("ours.gif");
        CGifCodec writer;
        ASSERT_TRUE(writer.WriteFile(gif.c_str(), source.get()));
        const ImageMagickReading reading = ReadInImageMagick(gif, source.get(), m_folder);
        EXPECT_EQ(reading.size, std::to_string(c.width) + " " + std::to_string(c.height));
        EXPECT_EQ(reading.differingPixels, "0");
    }
}

}  // namespace gif_codec_tests
