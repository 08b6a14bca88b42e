/*
 * Checks CPcxCodec from both ends: hand-built PCX bytes are written to a scratch file and read
 * into a DIB, and DIBs are written out so that the file bytes or the re-read pixels can be
 * compared. The run-length encoder is also driven alone, on a memory file. Pictures come from a
 * fixed pattern and palette whose values differ by position, so mixed-up planes, channels or rows
 * show as wrong colours. ImageMagick, where installed, serves as a second reader and writer.
 * Handles returned by the reader belong to the caller, and OwnedDib holds them.
 */
#include "imaging/codecs/PcxCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "imaging/codecs/PCXImage.h"
#include "platform/mfc/MemFile.h"
#include "platform/win/GlobalMemory.h"
#include "tests/imaging/codecs/CodecTestSupport.h"

namespace pcx_codec_tests {

namespace {

// The defaults describe a 256-colour picture of one pixel, but bytesPerLine starts at 0 and has to
// be set for a readable file. The fields are wider than the 16 bits stored, so a test can give a
// value such as 0x8000 as its bit pattern.
struct PcxHeader {
    int version = 5;
    int bitsPerPlane = 8;
    int planes = 1;
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int bytesPerLine = 0;
    std::vector<BYTE> palette16;  // up to 48 bytes
};

std::vector<BYTE> HeaderBytes(const PcxHeader& h)
{
    std::vector<BYTE> bytes(128, 0);
    bytes[0] = 10;
    bytes[1] = static_cast<BYTE>(h.version);
    bytes[2] = 1;
    bytes[3] = static_cast<BYTE>(h.bitsPerPlane);
    // Stores the low 16 bits, low byte first. Negative values come out in two's complement: -5
    // becomes 0xFB, 0xFF.
    auto put = [&](size_t at, int value) {
        bytes[at] = static_cast<BYTE>(value);
        bytes[at + 1] = static_cast<BYTE>(value >> 8);
    };
    put(4, h.xMin);
    put(6, h.yMin);
    put(8, h.xMax);
    put(10, h.yMax);
    // The palette takes bytes 16 to 63. More than 48 bytes would run into the fields after it.
    std::copy(h.palette16.begin(), h.palette16.end(), bytes.begin() + 16);
    bytes[65] = static_cast<BYTE>(h.planes);
    put(66, h.bytesPerLine);
    return bytes;
}

// Line bytes stored literally (each below 0xC0).
std::vector<BYTE> PcxFile(const PcxHeader& h, const std::vector<BYTE>& lines, const std::vector<BYTE>& tail = {})
{
    // Nothing is encoded here: a byte of 0xC0 or more would be read as a run count and swallow the
    // byte after it. The caller supplies whole lines, bytesPerLine for each plane, with any
    // padding included.
    std::vector<BYTE> file = HeaderBytes(h);
    file.insert(file.end(), lines.begin(), lines.end());
    file.insert(file.end(), tail.begin(), tail.end());
    return file;
}

// Gives 16 entries of red, green, blue, with a different formula for each channel, so a wrong
// entry or channel order changes the colour. Entry 9, for example, is 144, 246, 9.
std::vector<BYTE> Ramp16()
{
    std::vector<BYTE> palette;
    for (int i = 0; i < 16; ++i) {
        palette.push_back(static_cast<BYTE>(i * 16));
        palette.push_back(static_cast<BYTE>(255 - i));
        palette.push_back(static_cast<BYTE>(i));
    }
    return palette;
}

// Two-colour files are black and white to every reader.
std::vector<BYTE> PaletteFor(int bits)
{
    return bits == 1 ? std::vector<BYTE>{0, 0, 0, 255, 255, 255} : Ramp16();
}

// Up to 8 bits the result is a palette index below 2^bits; the x * y term keeps rows from being
// shifted copies of each other. At 4 bits, x = 2 and y = 1 give 14 + 3 + 2 = 19, so index 3.
// Deeper pixels are red, green, blue from the top down.
DWORD Pattern(int x, int y, int bits)
{
    if (bits <= 8)
        return static_cast<DWORD>((x * 7 + y * 3 + x * y) % (1 << bits));
    // Every third pixel has blue 0xC7, whose two top bits are set, so the encoder must write it as
    // a run even when it stands alone.
    const DWORD rgb = static_cast<DWORD>(((x * 29) & 0xFF) << 16 | ((y * 41) & 0xFF) << 8 | (x % 3 == 0 ? 0xC7 : x));
    // The fourth byte is filled at 32 bits, to show that it does not leak into the colours.
    return bits == 32 ? rgb | 0x80000000u : rgb;
}

class PcxCodecTest : public ::testing::Test {
protected:
    // Goes through a real file because ReadFile takes a path. The result may be null, and
    // otherwise the caller has to free it.
    HGLOBAL Read(const std::vector<BYTE>& bytes)
    {
        const std::string path = m_folder.Path("in.pcx");
        WriteBytes(path, bytes);
        CPcxCodec reader;
        return reader.ReadFile(path.c_str());
    }
    std::vector<BYTE> Write(HGLOBAL hDIB)
    {
        const std::string path = m_folder.Path("out.pcx");
        CPcxCodec writer;
        // A failed write gives an empty vector, which the callers' size checks catch before they
        // index into the file.
        if (!writer.WriteFile(path.c_str(), hDIB))
            return {};
        return ReadBytes(path);
    }

    ScratchFolder m_folder;
};

std::vector<BYTE> Encode(const std::vector<BYTE>& line)
{
    CMemFile file;
    CPcxCodec codec;
    codec.m_pFile = &file;
    codec.EncodeRow(line.data(), static_cast<UINT>(line.size()));
    // 0xFFFF is no byte value but a signal to PutByte: none of the expected encodings holds a byte
    // for it. It is sent before the file's data is looked at.
    codec.PutByte(0xFFFF);
    return std::vector<BYTE>(file.GetData(), file.GetData() + file.GetLength());
}

}  // namespace

TEST_F(PcxCodecTest, RunLengthEncoding)
{
    // A run is 0xC0 plus a count of at most 63, followed by the value. This encoder counts all but
    // the last byte of a run and writes that one by itself: 5, 5, 5 becomes 0xC2, 5, then 5. So 64
    // nines fit one full run, 0xFF, 9, plus a single 9. A lone byte of 0xC0 or above needs a run
    // of one, as in 0xC1, 0xC5.
    std::vector<BYTE> sixtyFour(64, 9);
    sixtyFour.push_back(1);
    const struct {
        const char* name;
        std::vector<BYTE> line;
        std::vector<BYTE> encoded;
    } cases[] = {
        {"run then other", {5, 5, 5, 7}, {0xC2, 5, 5, 7}},
        {"run to the end", {5, 5, 5}, {0xC2, 5, 5}},
        {"byte with both top bits", {0xC5}, {0xC1, 0xC5}},
        {"64 equal", sixtyFour, {0xFF, 9, 9, 1}},
        {"all different", {1, 2, 0xC0}, {1, 2, 0xC1, 0xC0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Encode(c.line), c.encoded) << c.name;
}

TEST_F(PcxCodecTest, EveryDepthRoundTrips)
{
    for (int bits : {1, 4, 8, 24}) {
        // The widths give different padding in the file and in the DIB. At 1 bit they need 1, 2, 3
        // and 4 bytes, which PCX lines round up to 2, 2, 4 and 4.
        for (int width : {1, 9, 17, 30}) {
            SCOPED_TRACE(testing::Message() << bits << " bits, width " << width);
            OwnedDib source(MakeDib(width, 5, bits, PaletteFor(bits), [bits](int x, int y) { return Pattern(x, y, bits); }));
            const std::vector<BYTE> file = Write(source.get());
            ASSERT_FALSE(file.empty());
            OwnedDib back(Read(file));
            ASSERT_TRUE(back);
            DibView a(source.get()), b(back.get());
            ASSERT_EQ(b.Bits(), bits);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(b.Color(x, y), a.Color(x, y)) << x << "," << y;
        }
    }
}

TEST_F(PcxCodecTest, DeepSourcesAreWrittenAsTwentyFourBits)
{
    OwnedDib source(MakeDib(7, 3, 32, {}, [](int x, int y) { return Pattern(x, y, 32); }));
    const std::vector<BYTE> file = Write(source.get());
    ASSERT_GT(file.size(), 128u);
    // PCX stores true colour as three planes of 8 bits. The source's fourth byte has no place
    // there and is dropped.
    EXPECT_EQ(file[3], 8);
    EXPECT_EQ(file[65], 3);
    OwnedDib back(Read(file));
    ASSERT_TRUE(back);
    DibView a(source.get()), b(back.get());
    ASSERT_EQ(b.Bits(), 24);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(b.Color(x, y), a.Color(x, y)) << x << "," << y;
}

TEST_F(PcxCodecTest, WriterHeaderFacts)
{
    // Bytes per line counts one plane and is rounded up to an even number: 17 pixels at 1 bit need
    // 3 bytes and get 4, and 3 pixels at 24 bits need 3 per plane and get 4. The last column is 1
    // for files with a palette or two colours, and 0 for true colour.
    const struct {
        int bits;
        int width;
        BYTE bitsPerPlane;
        BYTE planes;
        int bytesPerLine;
        int paletteInfo;
    } cases[] = {
        {1, 9, 1, 1, 2, 1}, {1, 17, 1, 1, 4, 1}, {1, 16, 1, 1, 2, 1}, {4, 9, 1, 4, 2, 1},
        {8, 5, 8, 1, 6, 1}, {8, 6, 8, 1, 6, 1},  {24, 3, 8, 3, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, width " << c.width);
        OwnedDib source(MakeDib(c.width, 2, c.bits, Ramp16(), [](int, int) { return 1u; }));
        const std::vector<BYTE> file = Write(source.get());
        ASSERT_GT(file.size(), 128u);
        EXPECT_EQ(file[0], 10);
        EXPECT_EQ(file[1], 5);
        EXPECT_EQ(file[2], 1);
        EXPECT_EQ(file[3], c.bitsPerPlane);
        // The header stores the last coordinate, not the size, so width 9 is written as 8 and the
        // two rows as 1.
        EXPECT_EQ(CImageCodec::LittleWord(&file[8]), c.width - 1);
        EXPECT_EQ(CImageCodec::LittleWord(&file[10]), 1);
        EXPECT_EQ(file[65], c.planes);
        EXPECT_EQ(CImageCodec::LittleWord(&file[66]), c.bytesPerLine);
        EXPECT_EQ(CImageCodec::LittleWord(&file[68]), c.paletteInfo);
        if (c.bits == 4) {
            EXPECT_EQ(std::vector<BYTE>(file.begin() + 16, file.begin() + 64), Ramp16());
        }
        if (c.bits == 8) {
            // A 256-colour palette ends the file as a marker byte of 12 and 768 colour bytes, 769
            // in all. Offset 3 in the colours is the red of the second entry.
            ASSERT_GT(file.size(), 128u + 769u);
            EXPECT_EQ(file[file.size() - 769], 12);
            EXPECT_EQ(file[file.size() - 768 + 3], Ramp16()[3]);
        }
    }
}

TEST_F(PcxCodecTest, PlanarSixteenColoursUseTheHeaderOrTheDefaultPalette)
{
    // 1 bit, 4 planes, 8 pixels: pixel x has the value x + 8 * (x & 1) spread over the planes.
    PcxHeader h;
    h.bitsPerPlane = 1;
    h.planes = 4;
    h.xMax = 7;
    // Eight pixels fill one byte per plane, and the second byte is padding to an even length. A
    // reader that ignored bytesPerLine would take padding for plane data.
    h.bytesPerLine = 2;
    h.palette16 = Ramp16();
    // Plane k holds bit k of each pixel, pixel 0 in the top bit. Values: 0 9 2 11 4 13 6 15.
    const std::vector<BYTE> line = {0x55, 0, 0x33, 0, 0x0F, 0, 0x55, 0};
    // Pixel 3, for example, is set in planes 0, 1 and 3: 1 + 2 + 8 = 11.
    const std::vector<DWORD> values = {0, 9, 2, 11, 4, 13, 6, 15};
    OwnedDib dib(Read(PcxFile(h, line)));
    ASSERT_TRUE(dib);
    DibView view(dib.get());
    EXPECT_EQ(view.Bits(), 4);
    for (int x = 0; x < 8; ++x) {
        ASSERT_EQ(view.Raw(x, 0), values[static_cast<size_t>(x)]) << x;
    }
    // Entry 9 of the header's palette: red 144, green 246, blue 9.
    EXPECT_EQ(view.Color(1, 0), DWORD(9 * 16) << 16 | DWORD(255 - 9) << 8 | 9);
    // The header still carries the ramp, but at version 3 it must be ignored in favour of the
    // default palette.
    h.version = 3;
    OwnedDib old(Read(PcxFile(h, line)));
    ASSERT_TRUE(old);
    EXPECT_EQ(DibView(old.get()).Color(1, 0), 0x5555FFu);  // default colour 9
}

TEST_F(PcxCodecTest, TwoFiftySixColourPalettes)
{
    PcxHeader h;
    h.xMax = 3;
    h.bytesPerLine = 4;
    h.palette16 = Ramp16();
    std::vector<BYTE> tail = {12};
    for (int i = 0; i < 256; ++i) {
        tail.push_back(static_cast<BYTE>(i));
        tail.push_back(7);
        tail.push_back(static_cast<BYTE>(255 - i));
    }
    // The values are all below 0xC0 and so stand for themselves. Pixel 2 picks entry 0x80, which
    // the tail defines as 128, 7, 127.
    const std::vector<BYTE> line = {1, 2, 0x80, 3};
    OwnedDib marked(Read(PcxFile(h, line, tail)));
    ASSERT_TRUE(marked);
    EXPECT_EQ(DibView(marked.get()).Color(2, 0), 0x80077Fu);
    // Without the marker the header's 16 colours are the first entries.
    tail[0] = 0;
    OwnedDib unmarked(Read(PcxFile(h, line, tail)));
    ASSERT_TRUE(unmarked);
    // Pixel 1 holds 2, and entry 2 of the ramp is 32, 253, 2.
    EXPECT_EQ(DibView(unmarked.get()).Color(1, 0), DWORD(32) << 16 | DWORD(253) << 8 | 2);
    // A file too short to hold a palette block after its header has none.
    OwnedDib small(Read(PcxFile(h, line)));
    // The file has 128 + 4 = 132 bytes, so stepping back 769 from its end would land before its
    // start. The missing palette must not make the read fail.
    ASSERT_TRUE(small);
}

TEST_F(PcxCodecTest, TwentyFourBitPlanesAndOrigin)
{
    PcxHeader h;
    h.planes = 3;
    // The size comes from the difference of the corners, both included: 10 to 11 is width 2, and
    // -5 to -5 is height 1. The corners are signed, so the negative row is valid.
    h.xMin = 10;
    h.xMax = 11;
    h.yMin = -5;
    h.yMax = -5;
    h.bytesPerLine = 2;
    // Red plane, green plane, blue plane.
    OwnedDib dib(Read(PcxFile(h, {0x10, 0x11, 0x20, 0x21, 0x30, 0x31})));
    ASSERT_TRUE(dib);
    DibView view(dib.get());
    EXPECT_EQ(view.Bits(), 24);
    EXPECT_EQ(view.Width(), 2);
    EXPECT_EQ(view.Height(), 1);
    EXPECT_EQ(view.Header().biClrUsed, 0u);
    EXPECT_EQ(view.Row(0)[0], 0x30);  // blue, green, red
    EXPECT_EQ(view.Row(0)[2], 0x10);
    EXPECT_EQ(view.Color(1, 0), 0x112131u);
}

TEST_F(PcxCodecTest, DamagedAndHostileHeadersAreRefused)
{
    PcxHeader good;
    good.xMax = 3;
    good.yMax = 1;
    good.bytesPerLine = 4;
    const std::vector<BYTE> lines = {1, 2, 3, 4, 5, 6, 7, 8};
    // Each case starts from a fresh copy of the good 4 by 2 header and changes only what its name
    // says, so the refusal can be put down to that change.
    auto with = [&](auto change) {
        PcxHeader h = good;
        change(h);
        return PcxFile(h, lines);
    };
    const std::vector<BYTE> valid = PcxFile(good, lines);
    std::vector<BYTE> notPcx = valid;
    notPcx[0] = 11;
    // The signed extremes run from -32768 to 32767, a width of 65536 that does not fit 16 bits.
    // The missing rows claim 16000 by 16000 pixels with 8 bytes of data behind them. In the run
    // case 0xC6 asks for 6 bytes in a line of 4; with the two bytes after it the total is 8, just
    // enough for both lines, so a reader that let runs carry over would accept the file.
    const struct {
        const char* name;
        std::vector<BYTE> file;
    } cases[] = {
        {"manufacturer", notPcx},
        {"header cut short", std::vector<BYTE>(valid.begin(), valid.begin() + 100)},
        {"x max below x min", with([](PcxHeader& h) { h.xMin = 5; h.xMax = 2; })},
        {"y max below y min", with([](PcxHeader& h) { h.yMin = 1; h.yMax = -1; })},
        {"signed extremes", with([](PcxHeader& h) { h.xMin = 0x8000; h.xMax = 0x7FFF; h.yMin = 0x8000; h.yMax = 0x7FFF; })},
        {"bytes per line 0", with([](PcxHeader& h) { h.bytesPerLine = 0; })},
        {"bytes per line negative", with([](PcxHeader& h) { h.bytesPerLine = 0xFFF0; })},
        {"bytes per line too small", with([](PcxHeader& h) { h.bytesPerLine = 2; })},
        {"8 bits 4 planes", with([](PcxHeader& h) { h.planes = 4; })},
        {"2 bits 1 plane", with([](PcxHeader& h) { h.bitsPerPlane = 2; })},
        {"0 planes", with([](PcxHeader& h) { h.planes = 0; })},
        {"rows missing", with([](PcxHeader& h) { h.yMax = 15999; h.xMax = 15999; h.bytesPerLine = 16000; })},
        {"line cut short", std::vector<BYTE>(valid.begin(), valid.end() - 1)},
        {"run crosses the line end", PcxFile(good, {0xC6, 1, 1, 1})},
        {"empty", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.file), nullptr) << c.name;
}

TEST_F(PcxCodecTest, ImageHolderIsCreatedByNameAndStoresNothing)
{
    const CRuntimeClass* runtime = RUNTIME_CLASS(CPCXImage);
    EXPECT_STREQ(runtime->m_lpszClassName, "CPCXImage");
    EXPECT_EQ(runtime->m_wSchema, 1u);
    // The class must be registered under its name, so that a lookup by text finds the same runtime
    // object.
    EXPECT_EQ(CRuntimeClass::FromName("CPCXImage"), runtime);
    CObject* created = runtime->CreateObject();
    ASSERT_NE(created, nullptr);
    auto* image = static_cast<CPCXImage*>(created);
    EXPECT_EQ(image->m_hDIB, nullptr);
    EXPECT_EQ(image->m_pFile, nullptr);
    delete created;
    CMemFile file;
    // The holder only points at the file. The file is a local variable, so the holder must not
    // delete it.
    CPCXImage withFile(&file);
    EXPECT_EQ(withFile.m_pFile, &file);
}

namespace {

// `options` are passed to ImageMagick when it writes the file, and `bits` is the depth our reader
// should give, which can be more than the colour count needs.
struct ForeignPcx {
    const char* name;
    const char* options;
    int bits;
};

}  // namespace

TEST_F(PcxCodecTest, FilesWrittenByImageMagickReadWithTheirPixels)
{
    if (!HaveImageMagick())
        GTEST_SKIP() << "ImageMagick is not installed";
    const std::string source = m_folder.Path("source.png");
    // The odd size of 45 by 19 makes line padding matter, and the swirl keeps rows from being
    // alike.
    ASSERT_EQ(RunCommand("/usr/bin/convert -size 45x19 gradient:green-white -swirl 150 " + Quoted(source)), 0);
    const ForeignPcx cases[] = {
        {"24-bit", "-type TrueColor", 24},
        {"256 colours", "+dither -colors 200 -type Palette", 8},
        // ImageMagick writes few colours as 8 bits too.
        {"two colours", "-colors 2 -type Palette", 8},
    };
    for (const ForeignPcx& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pcx = m_folder.Path("foreign.pcx");
        ASSERT_TRUE(WriteWithImageMagick(source, c.options, "pcx", pcx));
        CPcxCodec reader;
        OwnedDib dib(reader.ReadFile(pcx.c_str()));
        ASSERT_TRUE(dib);
        EXPECT_EQ(DibView(dib.get()).Bits(), c.bits);
        // The expected pixels are ImageMagick's own reading of the PCX file, not of the PNG, so
        // the colours lost in reducing the palette do not count. An empty string means no
        // difference.
        EXPECT_EQ(CompareWithPicture(dib.get(), ImageMagickPixels(pcx, m_folder)), "");
    }
}

TEST_F(PcxCodecTest, FilesWeWriteReadBackInImageMagick)
{
    if (!HaveImageMagick())
        GTEST_SKIP() << "ImageMagick is not installed";
    for (int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        const int width = 21, height = 9;
        OwnedDib source(MakeDib(width, height, bits, PaletteFor(bits), [bits](int x, int y) { return Pattern(x, y, bits); }));
        const std::string pcx = m_folder.Path("ours.pcx");
        CPcxCodec writer;
        ASSERT_TRUE(writer.WriteFile(pcx.c_str(), source.get()));
        const ImageMagickReading reading = ReadInImageMagick(pcx, source.get(), m_folder);
        EXPECT_EQ(reading.size, "21 9");
        // ImageMagick takes a set bit of a two-colour file as black, where the format (and
        // every other reader) has white.
        EXPECT_EQ(reading.differingPixels, bits == 1 ? "189" : "0");
    }
}

}  // namespace pcx_codec_tests
