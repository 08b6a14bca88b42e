/*
 * Moves pixels between bitmaps and DIB buffers through GDI calls and checks the outcome against
 * hand-worked values, recorded GDI output or a second transfer of the same picture. DibInfo
 * supplies the header and colour table for a call, Stride sizes the buffer's rows, and DibPixel
 * decodes a buffer without GDI so that it can be compared with what a bitmap holds. Row order
 * matters throughout: a positive height stores the bottom row first, a negative one the top row.
 * The DibScansTest fixture turns results into text in the form of its reference file, so its
 * format strings and loop values must stay in step with that file.
 */
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/BlitTestSupport.h"

namespace dib_transfer_tests {

using blit_test::BitmapDC;
using blit_test::Reference;
using blit_test::ReferenceLine;
using blit_test::ReferenceLines;
using blit_test::SamePixels;

namespace {

// A BITMAPINFO with room for a full colour table or three masks.
struct DibInfo {
    // The sign of height picks the row order: 5 is bottom-up, -5 top-down. A bitCount of 0 is
    // allowed too and serves to ask GetDIBits for a bitmap's own format.
    DibInfo(int width, int height, int bitCount, DWORD compression = BI_RGB)
    {
        // Clearing comes before the header fields are set. It leaves biClrUsed at 0, which stands
        // for the full table of the depth, and makes the table black, so a colour found there
        // later was put there by SetColor or by a call.
        std::memset(storage, 0, sizeof storage);
        header().biSize = sizeof(BITMAPINFOHEADER);
        header().biWidth = width;
        header().biHeight = height;
        header().biPlanes = 1;
        header().biBitCount = WORD(bitCount);
        header().biCompression = compression;
    }
    // Points into this object's own storage, so the result is valid just as long as the DibInfo
    // lives.
    BITMAPINFO* info() { return reinterpret_cast<BITMAPINFO*>(storage); }
    BITMAPINFOHEADER& header() { return info()->bmiHeader; }
    RGBQUAD* colors() { return info()->bmiColors; }
    // RGBQUAD stores blue first while a COLORREF has red in its low byte, hence the reversed order
    // of the initialisers.
    void SetColor(int i, COLORREF c) { colors()[i] = RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0}; }
    COLORREF Color(int i) { return RGB(colors()[i].rgbRed, colors()[i].rgbGreen, colors()[i].rgbBlue); }

    // BITMAPINFO itself declares one table entry; the extra room lets an 8-bit DIB carry all 256.
    // The alignment makes the cast in info() suitable for the header's 32-bit fields.
    alignas(8) BYTE storage[sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD)];
};

// Bytes per DIB row, rounded up to a multiple of four. Seven pixels at 24 bits are 168 bits: (168
// + 31) / 32 = 6 words, so 24 bytes, of which the last 3 are padding.
size_t Stride(int width, int bitCount)
{
    return size_t((width * bitCount + 31) / 32) * 4;
}

// Pixel x of a DIB row as a colour, through the table below 16 bits.
COLORREF DibPixel(DibInfo& info, const BYTE* row, int x)
{
    // The caller passes the start of the row it wants, so row order is settled before this point.
    switch (info.header().biBitCount) {
    case 1:
        // The leftmost pixel is the highest bit of its byte: x = 9 reads byte 1 shifted right by
        // 6.
        return info.Color((row[x / 8] >> (7 - x % 8)) & 1);
    case 4:
        // Two pixels share a byte, the even x in the high half.
        return info.Color((row[x / 2] >> (x % 2 ? 0 : 4)) & 15);
    case 8:
        return info.Color(row[x]);
    case 16: {
        // Low byte first, five bits a channel with red on top; bit 15 belongs to no channel.
        int v = row[2 * x] | row[2 * x + 1] << 8;
        // Copies the top bits of a five-bit value into the low three, so the ends of the range
        // meet: 31 gives 248 | 7 = 255, 16 gives 128 | 4 = 132, 0 stays 0.
        auto widen = [](int f) { return (f << 3) | (f >> 2); };
        return RGB(widen((v >> 10) & 31), widen((v >> 5) & 31), widen(v & 31));
    }
    case 24:
        // Stored blue, green, red, so red is the third byte.
        return RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    default:
        return RGB(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
    }
}

// The parameter is the bit count and whether the rows run top-down.
class DibRoundTripTest : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(DibRoundTripTest, SetThenGetGivesTheSameBitsInTheRightRows)
{
    const int bitCount = std::get<0>(GetParam());
    const bool topDown = std::get<1>(GetParam());
    const int width = 7, height = 5;
    BitmapDC target(width, height);
    DibInfo info(width, topDown ? -height : height, bitCount);
    // The table GetDIBits reports is the one whose colours survive the trip.
    ASSERT_NE(GetDIBits(target.dc(), target.bitmap(), 0, height, nullptr, info.info(), DIB_RGB_COLORS), 0);
    const size_t stride = Stride(width, bitCount);
    // Starts as zeros, and the fill below stops at the last byte a row's pixels touch, so whole
    // padding bytes stay zero.
    std::vector<BYTE> bits(stride * height, 0);
    // A fixed seed gives the same bits on each run, so a failure can be repeated.
    unsigned seed = 12345;
    for (int y = 0; y < height; ++y)
        for (size_t i = 0; i < (size_t(width) * bitCount + 7) / 8; ++i) {
            seed = seed * 1103515245u + 12345u;
            // Takes bits 16 to 23, as the low bits of such a generator repeat after short cycles.
            bits[y * stride + i] = BYTE(seed >> 16);
        }
    // Clears bit 15 of each pixel, the high bit of each odd byte. It carries no colour, so it
    // could not be expected back in the byte comparison at the end.
    if (bitCount == 16)
        for (size_t i = 1; i < bits.size(); i += 2)
            bits[i] &= 0x7F;
    // Likewise the fourth byte of a 32-bit pixel carries no colour here.
    if (bitCount == 32)
        for (size_t i = 3; i < bits.size(); i += 4)
            bits[i] = 0;
    // Bits past the row's last pixel are padding.
    const int usedBits = width * bitCount;
    // Needed where a row ends inside a byte: at 1 bit the seven pixels use bits 0 to 6 and bit 7
    // still holds random data; at 4 bits the low half of byte 3 does.
    for (int y = 0; y < height; ++y)
        for (int b = usedBits; b < int(stride * 8); ++b)
            bits[y * stride + b / 8] &= BYTE(~(0x80 >> (b % 8)));

    ASSERT_EQ(SetDIBits(target.dc(), target.bitmap(), 0, height, bits.data(), info.info(), DIB_RGB_COLORS), height);
    for (int y = 0; y < height; ++y) {
        // Finds the buffer row for bitmap row y. With five rows bottom-up, y = 0 is the last
        // buffer row, 4, and y = 4 is row 0.
        const BYTE* row = bits.data() + stride * (topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(target.Pixel(x, y), DibPixel(info, row, x)) << x << "," << y;
    }
    // The filler differs from the zeroed padding, so bytes that GetDIBits leaves alone show up in
    // the comparison of whole buffers.
    std::vector<BYTE> back(bits.size(), 0xEE);
    ASSERT_EQ(GetDIBits(target.dc(), target.bitmap(), 0, height, back.data(), info.info(), DIB_RGB_COLORS), height);
    // Both buffers share one header, so equal buffer rows are compared without flipping. Colours
    // are compared rather than indices, because a table may hold one colour at two indices.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(DibPixel(info, back.data() + y * stride, x), DibPixel(info, bits.data() + y * stride, x))
                << x << "," << y;
    // Without a table each colour has one encoding, so the bytes must match exactly, padding
    // included: at 24 bits GetDIBits has to write zeros into the three spare bytes of each row.
    if (bitCount > 8) {
        EXPECT_EQ(back, bits);
    }
}

// Six depths in both row orders make twelve cases. The prefix also keeps this suite's name apart
// from the plain test of the same suite name below.
INSTANTIATE_TEST_SUITE_P(DibDepths, DibRoundTripTest,
                         ::testing::Combine(::testing::Values(1, 4, 8, 16, 24, 32), ::testing::Bool()));

TEST(DibRoundTripTest, MonochromeBitmapsKeepTheirBits)
{
    const int width = 13, height = 3;
    BitmapDC mono(width, height, RGB(0, 0, 0), 1);
    DibInfo info(width, -height, 1);
    info.SetColor(0, RGB(0, 0, 0));
    info.SetColor(1, RGB(255, 255, 255));
    // Thirteen pixels take one byte and the top five bits of the next. The three low bits of each
    // second byte are zero, as in 0x38 = 00111 000, so whole rows can be compared with memcmp.
    const BYTE bits[3][4] = {{0xA5, 0x38, 0, 0}, {0xFF, 0xF8, 0, 0}, {0x01, 0x10, 0, 0}};
    // A null DC will do here, because the colours come from the DIB's own table and no palette is
    // involved.
    ASSERT_EQ(SetDIBits(nullptr, mono.bitmap(), 0, height, bits, info.info(), DIB_RGB_COLORS), height);
    BYTE back[3][4];
    std::memset(back, 0xEE, sizeof back);
    // A second header with an empty table, so that the black and white checked below must come
    // from GetDIBits and not from the SetColor calls above.
    DibInfo query(width, -height, 1);
    ASSERT_EQ(GetDIBits(mono.dc(), mono.bitmap(), 0, height, back, query.info(), DIB_RGB_COLORS), height);
    EXPECT_EQ(std::memcmp(back, bits, sizeof bits), 0);
    EXPECT_EQ(query.Color(0), RGB(0, 0, 0));
    EXPECT_EQ(query.Color(1), RGB(255, 255, 255));
}

// The calls of tests/data/gdi/dib-scans.c; dib-scans.txt is what GDI printed.
class DibScansTest : public ::testing::Test {
protected:
    DibScansTest() : color(5, 6), mono(5, 6, RGB(0, 0, 0), 1)
    {
        // Green encodes the row, so green / 40 gives y back. The constant blue of 7 keeps each
        // pixel different from zero, which the scan-line test relies on to tell row 0 from cleared
        // memory.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 5; ++x)
                SetPixel(color.dc(), x, y, RGB(x * 50, y * 40, 7));
    }

    // Begins with a space, as do Table and Words, because the text is compared directly with what
    // ReferenceLine returns for a name.
    static std::string Header(int ret, const BITMAPINFOHEADER& h)
    {
        char text[200];
        // The casts make the arguments fit %ld and %lu whatever types LONG and DWORD are on the
        // platform.
        std::snprintf(text, sizeof text, " ret=%d w=%ld h=%ld planes=%d bpp=%d comp=%lu img=%lu used=%lu", ret,
                      long(h.biWidth), long(h.biHeight), h.biPlanes, h.biBitCount, (unsigned long)h.biCompression,
                      (unsigned long)h.biSizeImage, (unsigned long)h.biClrUsed);
        return text;
    }
    static std::string Table(DibInfo& info, int count)
    {
        std::string text;
        char entry[16];
        for (int i = 0; i < count; ++i) {
            // Prints red, green, blue, the reverse of the order in memory.
            std::snprintf(entry, sizeof entry, " %02x%02x%02x", info.colors()[i].rgbRed, info.colors()[i].rgbGreen,
                          info.colors()[i].rgbBlue);
            text += entry;
        }
        return text;
    }
    // Prints whole 32-bit values, so on a little-endian machine the byte of the leftmost pixels is
    // the last pair of digits.
    static std::string Words(const DWORD* words, int count)
    {
        std::string text;
        char entry[16];
        for (int i = 0; i < count; ++i) {
            std::snprintf(entry, sizeof entry, " %08lx", (unsigned long)words[i]);
            text += entry;
        }
        return text;
    }

    // GoogleTest builds a new fixture for each test, so each starts with freshly read lines and a
    // freshly painted bitmap.
    std::vector<std::string> reference = ReferenceLines("dib-scans.txt");
    BitmapDC color, mono;
};

TEST_F(DibScansTest, GetDIBitsReportsFormatsAndTables)
{
    // The bitmap must be out of its DC for the probe's calls on Windows; here it may stay.
    DibInfo bpp0(0, 0, 0);
    // With a bit count of 0 and no buffer, GetDIBits describes the bitmap in the header and copies
    // no pixels.
    int r = GetDIBits(color.dc(), color.bitmap(), 0, 0, nullptr, bpp0.info(), DIB_RGB_COLORS);
    EXPECT_EQ(Header(r, bpp0.header()), ReferenceLine(reference, "color bpp0"));
    DibInfo mono0(0, 0, 0);
    r = GetDIBits(color.dc(), mono.bitmap(), 0, 0, nullptr, mono0.info(), DIB_RGB_COLORS);
    EXPECT_EQ(Header(r, mono0.header()), ReferenceLine(reference, "mono bpp0"));

    DibInfo table8(5, 6, 8);
    // A null buffer with a real bit count asks for the header and the colour table alone.
    r = GetDIBits(color.dc(), color.bitmap(), 0, 6, nullptr, table8.info(), DIB_RGB_COLORS);
    EXPECT_EQ(Header(r, table8.header()), ReferenceLine(reference, "color 8 no bits"));
    EXPECT_EQ(Table(table8, 256), ReferenceLine(reference, "table8:"));

    DWORD bits[64] = {};
    DibInfo four(5, 6, 4);
    r = GetDIBits(color.dc(), color.bitmap(), 0, 6, bits, four.info(), DIB_RGB_COLORS);
    EXPECT_EQ(Header(r, four.header()), ReferenceLine(reference, "color 4"));
    EXPECT_EQ(Table(four, 16), ReferenceLine(reference, "table4:"));
    // Five pixels at 4 bits are 20 bits, one word a row, so six words cover the six rows. The
    // 1-bit call below also needs one word a row and overwrites the same six.
    EXPECT_EQ(Words(bits, 6), ReferenceLine(reference, "bits4:"));

    DibInfo one(5, 6, 1);
    r = GetDIBits(color.dc(), color.bitmap(), 0, 6, bits, one.info(), DIB_RGB_COLORS);
    EXPECT_EQ(Header(r, one.header()), ReferenceLine(reference, "color 1"));
    EXPECT_EQ(Words(bits, 6), ReferenceLine(reference, "bits1:"));
}

TEST_F(DibScansTest, GetDIBitsScanLinesCountFromTheBottom)
{
    // The heights are the bitmap's own, a shorter and a taller one, each in both row orders, to
    // show how the scan range is clipped when DIB and bitmap differ in height.
    for (int td = 0; td < 2; ++td)
        for (int height : {6, 4, 9})
            for (int q = 0; q < 2; ++q) {
                const int start = q ? 0 : 1, lines = q ? 20 : 3;
                DibInfo info(5, td ? -height : height, 32);
                // Far more room than twenty rows of five words need; the marker shows which rows
                // the call left untouched.
                std::vector<DWORD> bits(4096, 0xEEEEEEEE);
                int r = GetDIBits(color.dc(), color.bitmap(), UINT(start), UINT(lines), bits.data(), info.info(),
                                  DIB_RGB_COLORS);
                char text[200];
                int n = std::snprintf(text, sizeof text, " ret=%d rows:", r);
                for (int y = 0; y < 10; ++y) {
                    // The first word of a row stands for the whole row. Rows are five words apart,
                    // since 32-bit pixels need no padding.
                    DWORD v = bits[size_t(y) * 5];
                    // Untouched rows print ee and zeroed rows zz; others print the bitmap row they
                    // came from. Pixel (0,3) reads 0x00007807, whose green is 0x78 = 120, and 120
                    // / 40 prints 03.
                    if (v == 0xEEEEEEEE)
                        n += std::snprintf(text + n, sizeof text - size_t(n), " ee");
                    else if (v == 0)
                        n += std::snprintf(text + n, sizeof text - size_t(n), " zz");
                    else
                        n += std::snprintf(text + n, sizeof text - size_t(n), " %02lu",
                                           (unsigned long)((v >> 8) & 0xFF) / 40);
                }
                // This is the key of the line in the reference file, so its spelling and the loop
                // values must agree with that file.
                std::string name = "get td=" + std::to_string(td) + " h=" + std::to_string(height) +
                                   " start=" + std::to_string(start) + " lines=" + std::to_string(lines);
                EXPECT_EQ(text, ReferenceLine(reference, name)) << name;
            }
}

TEST_F(DibScansTest, SetDIBitsScanLinesCountFromTheBottom)
{
    for (int td = 0; td < 2; ++td)
        for (int height : {6, 4, 8}) {
            // The bitmap is shared by all passes, so it is wiped each time; white then marks the
            // rows SetDIBits did not reach.
            color.Fill(RGB(255, 255, 255));
            DibInfo info(5, td ? -height : height, 32);
            std::vector<DWORD> bits(size_t(height) * 5);
            // Each pixel holds its buffer row plus 0x10 in the blue byte, which keeps row 0
            // distinct from black.
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < 5; ++x)
                    bits[size_t(y) * 5 + x] = DWORD(0x10 + y);
            int r = SetDIBits(color.dc(), color.bitmap(), 1, 2, bits.data(), info.info(), DIB_RGB_COLORS);
            std::string text = " ret=" + std::to_string(r) + " rows:";
            for (int y = 0; y < 6; ++y) {
                COLORREF c = color.Pixel(0, y);
                // Blue is the third byte of a COLORREF. A pixel from buffer row 1 has blue 0x11
                // and prints k1, while a row still white prints two dots.
                text += c == RGB(255, 255, 255) ? std::string(" ..") : " k" + std::to_string((c >> 16) - 0x10);
            }
            std::string name = "set td=" + std::to_string(td) + " h=" + std::to_string(height) + " start=1 lines=2";
            EXPECT_EQ(text, ReferenceLine(reference, name)) << name;
        }
}

TEST_F(DibScansTest, MonochromeTargetsTakeNearestOrWhiteOnly)
{
    // SetDIBits and SetDIBitsToDevice take the nearer of black and white; StretchDIBits keeps
    // only white as white.
    const COLORREF cs[8] = {RGB(255, 0, 0),     RGB(254, 255, 255), RGB(255, 255, 255), RGB(0, 255, 0),
                            RGB(127, 127, 127), RGB(128, 128, 128), RGB(200, 200, 200), RGB(0, 0, 255)};
    BitmapDC m(8, 1, RGB(0, 0, 0), 1);
    // Red is also the first sample, so a StretchDIBits that matched the background colour instead
    // of white would turn the first pixel on.
    SetBkColor(m.dc(), RGB(255, 0, 0));
    DibInfo info(8, 1, 32);
    DWORD bits[8];
    // A COLORREF has red in the low byte, a 32-bit DIB pixel has blue there, so the channels are
    // repacked.
    for (int i = 0; i < 8; ++i)
        bits[i] = DWORD(GetRValue(cs[i])) << 16 | DWORD(GetGValue(cs[i])) << 8 | GetBValue(cs[i]);
    auto row = [&m] {
        std::string text;
        for (int i = 0; i < 8; ++i)
            text += m.Pixel(i, 0) ? " 1" : " 0";
        return text;
    };
    // The three calls each cover all eight pixels of the same bitmap, so nothing is cleared
    // between them.
    SetDIBits(m.dc(), m.bitmap(), 0, 1, bits, info.info(), DIB_RGB_COLORS);
    EXPECT_EQ(row(), ReferenceLine(reference, "mono setdibits:"));
    SetDIBitsToDevice(m.dc(), 0, 0, 8, 1, 0, 0, 0, 1, bits, info.info(), DIB_RGB_COLORS);
    EXPECT_EQ(row(), ReferenceLine(reference, "mono setdibitstodevice:"));
    StretchDIBits(m.dc(), 0, 0, 8, 1, 0, 0, 8, 1, bits, info.info(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(row(), ReferenceLine(reference, "mono stretchdibits:"));
}

// A different colour for each i from 0 to 31, the range in which red and green stay within a byte;
// i = 2 gives (16, 239, 74). Red is a multiple of 8 and so not 255, which means no result is
// white.
COLORREF Distinct(int i)
{
    return RGB(i * 8, 255 - i * 8, (i * 37) & 255);
}

TEST(DibToDeviceTest, SubRectanglesScansAndDepthsMatchGdi)
{
    // The calls of tests/data/gdi/dib-transfer.c.
    BitmapDC s(40, 24);
    HDC dc = s.dc();
    DWORD bits32[2][30];
    for (int td = 0; td < 2; ++td)
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                COLORREF c = Distinct(y * 6 + x);
                // Both buffers hold the same picture: the first stores its top row last, the
                // second first.
                int stored = td ? y : 4 - y;
                bits32[td][stored * 6 + x] = DWORD(GetRValue(c)) << 16 | DWORD(GetGValue(c)) << 8 | GetBValue(c);
            }
    DibInfo up(6, 5, 32);
    StretchDIBits(dc, 0, 0, 3, 2, 1, 1, 3, 2, bits32[0], up.info(), DIB_RGB_COLORS, SRCCOPY);
    // Repeats or drops pixels instead of combining them, so the stretched copies keep exact source
    // colours. It stays set for the calls that follow.
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, 8, 0, 7, 5, 1, 1, 3, 2, bits32[0], up.info(), DIB_RGB_COLORS, SRCCOPY);
    // The negative width mirrors the picture from left to right.
    StretchDIBits(dc, 31, 0, -6, 5, 0, 0, 6, 5, bits32[0], up.info(), DIB_RGB_COLORS, SRCCOPY);
    SetDIBitsToDevice(dc, 0, 8, 4, 3, 1, 1, 0, 5, bits32[0], up.info(), DIB_RGB_COLORS);
    // The buffer pointer must address the first scan line named by the call, not the start of the
    // DIB: start 1 goes with an offset of one row of six pixels.
    SetDIBitsToDevice(dc, 5, 8, 6, 5, 0, 0, 1, 3, bits32[0] + 6, up.info(), DIB_RGB_COLORS);
    // SRCINVERT combines source and destination, so the rectangle it draws on is first given a
    // known colour.
    for (int y = 8; y < 13; ++y)
        for (int x = 19; x < 25; ++x)
            SetPixel(dc, x, y, RGB(0x80, 0x40, 0x20));
    StretchDIBits(dc, 19, 8, 6, 5, 0, 0, 6, 5, bits32[0], up.info(), DIB_RGB_COLORS, SRCINVERT);
    // The source rectangle begins two pixels left of the DIB, which tests clipping on the source
    // side.
    StretchDIBits(dc, 26, 8, 5, 5, -2, 1, 5, 5, bits32[0], up.info(), DIB_RGB_COLORS, SRCCOPY);
    DibInfo down(6, -5, 32);
    StretchDIBits(dc, 4, 0, 3, 2, 1, 1, 3, 2, bits32[1], down.info(), DIB_RGB_COLORS, SRCCOPY);
    StretchDIBits(dc, 16, 0, 3, 2, 0, 0, 3, 2, bits32[1], down.info(), DIB_RGB_COLORS, SRCCOPY);
    StretchDIBits(dc, 20, 0, 3, 3, 1, 0, 3, 3, bits32[1], down.info(), DIB_RGB_COLORS, SRCCOPY);
    SetDIBitsToDevice(dc, 12, 8, 6, 5, 0, 0, 1, 3, bits32[1] + 6, down.info(), DIB_RGB_COLORS);

    DibInfo eight(6, 5, 8);
    BYTE bits8[5 * 8] = {};
    for (int i = 0; i < 30; ++i)
        eight.SetColor(i, Distinct(i));
    // Rows are 8 bytes apart for 6 pixels. Each index equals its pixel number, so the table yields
    // the same picture as the 32-bit buffers.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            bits8[(4 - y) * 8 + x] = BYTE(y * 6 + x);
    StretchDIBits(dc, 0, 16, 6, 5, 0, 0, 6, 5, bits8, eight.info(), DIB_RGB_COLORS, SRCCOPY);
    DibInfo four(6, 5, 4);
    BYTE bits4[5 * 4] = {};
    for (int i = 0; i < 16; ++i)
        four.SetColor(i, Distinct(i * 2));
    // Two pixels are merged into each byte with |=, which needs the zeroed array. The index wraps
    // at 16: pixel (4,2) is number 16 and takes entry 0 again.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            bits4[(4 - y) * 4 + x / 2] |= BYTE(((y * 6 + x) & 15) << (x & 1 ? 0 : 4));
    SetDIBitsToDevice(dc, 7, 16, 6, 5, 0, 0, 0, 5, bits4, four.info(), DIB_RGB_COLORS);
    DibInfo one(6, 5, 1);
    one.SetColor(0, RGB(255, 128, 0));
    one.SetColor(1, RGB(0, 0, 200));
    BYTE bits1[5 * 4] = {};
    // Six pixels fit in the first byte of each four-byte row. 0xA4 shows 1 0 1 0 0 1 in the top
    // row, and each row below is shifted one pixel right.
    for (int y = 0; y < 5; ++y)
        bits1[(4 - y) * 4] = BYTE(0xA4 >> y);
    // Neither colour is in the 1-bit table, so a transfer that used the DC's colours in place of
    // the table would be visible.
    SetTextColor(dc, RGB(0, 255, 0));
    SetBkColor(dc, RGB(255, 0, 255));
    StretchDIBits(dc, 14, 16, 12, 5, 0, 0, 6, 5, bits1, one.info(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_TRUE(SamePixels(s.Pixels(), Reference("dib-transfer.png")));
}

TEST(DibToDeviceTest, DecodedDepthsPlaceRectanglesAsThirtyTwoBitsDo)
{
    // 32-bit DIBs are read where they lie, the others decoded: both must put the same pixels in
    // the same places, rectangles partly outside and partial scan-line buffers included.
    const int w = 6, h = 5;
    for (bool topDown : {false, true}) {
        DibInfo info32(w, topDown ? -h : h, 32), info24(w, topDown ? -h : h, 24);
        std::vector<BYTE> bits32(Stride(w, 32) * h), bits24(Stride(w, 24) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The same rows go into both buffers whatever the row order; a bottom-up pass just
                // shows them upside down in both bitmaps. The strides differ, 24 bytes against 20.
                COLORREF c = Distinct(y * w + x);
                BYTE* p32 = bits32.data() + y * Stride(w, 32) + 4 * x;
                BYTE* p24 = bits24.data() + y * Stride(w, 24) + 3 * x;
                p32[0] = p24[0] = GetBValue(c);
                p32[1] = p24[1] = GetGValue(c);
                p32[2] = p24[2] = GetRValue(c);
            }
        BitmapDC a(24, 24), b(24, 24);
        SetStretchBltMode(a.dc(), COLORONCOLOR);
        SetStretchBltMode(b.dc(), COLORONCOLOR);
        // Runs one set of calls on both bitmaps, so the pixel encoding is the sole difference
        // between them. The stride is passed along for calls that start at a later scan line.
        auto both = [&](const std::function<void(HDC, const void*, const BITMAPINFO*, size_t)>& draw) {
            draw(a.dc(), bits32.data(), info32.info(), Stride(w, 32));
            draw(b.dc(), bits24.data(), info24.info(), Stride(w, 24));
        };
        both([](HDC dc, const void* bits, const BITMAPINFO* info, size_t) {
            StretchDIBits(dc, 0, 0, 3, 2, 1, 1, 3, 2, bits, info, DIB_RGB_COLORS, SRCCOPY);
            StretchDIBits(dc, 4, 0, 3, 2, 0, 0, 3, 2, bits, info, DIB_RGB_COLORS, SRCCOPY);
            StretchDIBits(dc, 8, 0, 7, 5, -2, 2, 5, 4, bits, info, DIB_RGB_COLORS, SRCCOPY);
            // Both destination extents are negative, mirroring the picture on both axes; the next
            // call has a negative source width instead.
            StretchDIBits(dc, 20, 5, -4, -5, 1, 0, 3, 3, bits, info, DIB_RGB_COLORS, SRCCOPY);
            StretchDIBits(dc, 0, 6, 4, 3, 3, 0, -3, 2, bits, info, DIB_RGB_COLORS, SRCCOPY);
        });
        both([](HDC dc, const void* bits, const BITMAPINFO* info, size_t stride) {
            SetDIBitsToDevice(dc, 0, 10, 6, 5, 0, 0, 0, 5, bits, info, DIB_RGB_COLORS);
            SetDIBitsToDevice(dc, 7, 10, 4, 3, 1, 1, 0, 5, bits, info, DIB_RGB_COLORS);
            SetDIBitsToDevice(dc, 12, 10, 6, 5, -1, -1, 1, 3, static_cast<const BYTE*>(bits) + stride, info,
                              DIB_RGB_COLORS);
            SetDIBitsToDevice(dc, 0, 16, 6, 5, 2, 0, 2, 3, static_cast<const BYTE*>(bits) + 2 * stride, info,
                              DIB_RGB_COLORS);
        });
        EXPECT_TRUE(SamePixels(b.Pixels(), a.Pixels())) << (topDown ? "top-down" : "bottom-up");
        // Two blank bitmaps would compare equal as well, so this makes sure that a fair number of
        // pixels were drawn.
        int drawn = 0;
        const QImage pixels = a.Pixels();
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                drawn += (pixels.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_GT(drawn, 100);
    }
}

TEST(DibToDeviceTest, ReturnValues)
{
    BitmapDC s(8, 8);
    DWORD bits[6 * 5] = {};
    DibInfo up(6, 5, 32), down(6, -5, 32);
    // Bottom-up: scan lines from startScan up to the top of the rectangle; top-down: the lines.
    EXPECT_EQ(SetDIBitsToDevice(s.dc(), 0, 0, 6, 5, 0, 0, 0, 5, bits, up.info(), DIB_RGB_COLORS), 5);
    EXPECT_EQ(SetDIBitsToDevice(s.dc(), 0, 0, 3, 2, 1, 1, 0, 5, bits, up.info(), DIB_RGB_COLORS), 3);
    EXPECT_EQ(SetDIBitsToDevice(s.dc(), 0, 0, 6, 5, 0, 0, 1, 2, bits, up.info(), DIB_RGB_COLORS), 2);
    // The same rectangle top-down reports all five lines supplied.
    EXPECT_EQ(SetDIBitsToDevice(s.dc(), 0, 0, 3, 2, 1, 1, 0, 5, bits, down.info(), DIB_RGB_COLORS), 5);
    EXPECT_EQ(SetDIBitsToDevice(s.dc(), 0, 0, 6, 5, 0, 0, 5, 2, bits, up.info(), DIB_RGB_COLORS), 0);
    // StretchDIBits: the DIB's height, or 0 when the source rectangle misses it.
    EXPECT_EQ(StretchDIBits(s.dc(), 0, 0, 3, 2, 1, 1, 3, 2, bits, up.info(), DIB_RGB_COLORS, SRCCOPY), 5);
    // The result is positive even though the header's height is -5.
    EXPECT_EQ(StretchDIBits(s.dc(), 0, 0, 3, 2, 1, 1, 3, 2, bits, down.info(), DIB_RGB_COLORS, SRCCOPY), 5);
    EXPECT_EQ(StretchDIBits(s.dc(), 0, 0, 3, 2, 10, 1, 3, 2, bits, up.info(), DIB_RGB_COLORS, SRCCOPY), 0);
}

TEST(BitmapBitsTest, DeviceRowsArePaddedToWords)
{
    // Ten pixels round up to 16 bits, so a row is 2 bytes and the bitmap 4, where DIB rows would
    // take 4 bytes each.
    BitmapDC mono(10, 2, RGB(0, 0, 0), 1);
    for (int x : {0, 2, 9})
        SetPixel(mono.dc(), x, 0, RGB(255, 255, 255));
    SetPixel(mono.dc(), 8, 1, RGB(255, 255, 255));
    // With a null buffer the call returns the size needed.
    EXPECT_EQ(GetBitmapBits(mono.bitmap(), 0, nullptr), 4);
    BYTE bits[6];
    std::memset(bits, 0xEE, sizeof bits);
    ASSERT_EQ(GetBitmapBits(mono.bitmap(), sizeof bits, bits), 4);
    // Pixels 0 and 2 make 0xA0, and pixel 9 is the second bit of the next byte, 0x40. The two
    // bytes of filler at the end show that nothing is written past the bitmap's own size.
    const BYTE expected[6] = {0xA0, 0x40, 0x00, 0x80, 0xEE, 0xEE};
    EXPECT_EQ(std::memcmp(bits, expected, sizeof bits), 0);
    EXPECT_EQ(GetBitmapBits(mono.bitmap(), 3, bits), 3);

    // A partial row keeps what the rest of the row held.
    const BYTE changed[3] = {0x0F, 0xC0, 0x01};
    // Three bytes replace row 0 and the first half of row 1; the fourth byte keeps its 0x80.
    EXPECT_EQ(SetBitmapBits(mono.bitmap(), 3, changed), 3);
    ASSERT_EQ(GetBitmapBits(mono.bitmap(), 4, bits), 4);
    const BYTE after[4] = {0x0F, 0xC0, 0x01, 0x80};
    EXPECT_EQ(std::memcmp(bits, after, 4), 0);
    // Pixel 7 comes from the low bit of the new 0x01, pixel 8 from the 0x80 that was left in
    // place.
    EXPECT_EQ(mono.Pixel(7, 1), RGB(255, 255, 255));
    EXPECT_EQ(mono.Pixel(8, 1), RGB(255, 255, 255));

    BitmapDC color(3, 1);
    SetPixel(color.dc(), 1, 0, RGB(1, 2, 3));
    BYTE bgrx[12];
    ASSERT_EQ(GetBitmapBits(color.bitmap(), sizeof bgrx, bgrx), 12);
    const BYTE pixel1[4] = {3, 2, 1, 0};
    EXPECT_EQ(std::memcmp(bgrx + 4, pixel1, 4), 0);
    // The fourth byte has no part in the colour read back. Four bytes reach just the first of the
    // three pixels.
    const BYTE set[4] = {0x30, 0x20, 0x10, 0x99};
    EXPECT_EQ(SetBitmapBits(color.bitmap(), 4, set), 4);
    EXPECT_EQ(color.Pixel(0, 0), RGB(0x10, 0x20, 0x30));
}

TEST(DibHeaderTest, BadHeadersAndHandlesAreRefused)
{
    struct Case {
        const char* what;
        std::function<void(BITMAPINFOHEADER&)> spoil;
    };
    // Each case alters a header that is otherwise valid. The most negative height has no positive
    // counterpart in 32 bits, so it cannot simply be negated into a row count, and 20000 by 20000
    // is 400 million pixels.
    const Case cases[] = {
        {"header too small", [](BITMAPINFOHEADER& h) { h.biSize = 39; }},
        {"core header", [](BITMAPINFOHEADER& h) { h.biSize = 12; }},
        {"header beyond any version", [](BITMAPINFOHEADER& h) { h.biSize = 0x7FFFFFFF; }},
        {"zero width", [](BITMAPINFOHEADER& h) { h.biWidth = 0; }},
        {"negative width", [](BITMAPINFOHEADER& h) { h.biWidth = -4; }},
        {"zero height", [](BITMAPINFOHEADER& h) { h.biHeight = 0; }},
        {"most negative height", [](BITMAPINFOHEADER& h) { h.biHeight = LONG(0x80000000); }},
        {"depth 3", [](BITMAPINFOHEADER& h) { h.biBitCount = 3; }},
        {"depth 64", [](BITMAPINFOHEADER& h) { h.biBitCount = 64; }},
        {"run-length coded", [](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE8; }},
        {"masks at 24 bits", [](BITMAPINFOHEADER& h) { h.biBitCount = 24; h.biCompression = BI_BITFIELDS; }},
        {"sizes overflowing", [](BITMAPINFOHEADER& h) { h.biWidth = 0x7FFFFFFF; h.biHeight = 0x7FFFFFFF; }},
        {"beyond 256 megapixels", [](BITMAPINFOHEADER& h) { h.biWidth = 20000; h.biHeight = -20000; }},
    };
    BitmapDC s(4, 4);
    std::vector<BYTE> bits(256, 0);
    for (const Case& c : cases) {
        // Built anew for each case, so one case's changes do not carry over into the next.
        DibInfo info(4, 4, 32);
        c.spoil(info.header());
        EXPECT_EQ(SetDIBits(s.dc(), s.bitmap(), 0, 4, bits.data(), info.info(), DIB_RGB_COLORS), 0) << c.what;
        EXPECT_EQ(SetDIBitsToDevice(s.dc(), 0, 0, 4, 4, 0, 0, 0, 4, bits.data(), info.info(), DIB_RGB_COLORS), 0)
            << c.what;
        EXPECT_EQ(StretchDIBits(s.dc(), 0, 0, 4, 4, 0, 0, 4, 4, bits.data(), info.info(), DIB_RGB_COLORS, SRCCOPY), 0)
            << c.what;
        EXPECT_EQ(GetDIBits(s.dc(), s.bitmap(), 0, 4, bits.data(), info.info(), DIB_RGB_COLORS), 0) << c.what;
    }

    DibInfo good(4, 4, 32);
    // From here the header is sound and one other argument at a time is wrong: no bits, no header,
    // a usage value that is neither of the two defined ones, and a start line past the DIB's four
    // rows.
    EXPECT_EQ(SetDIBits(s.dc(), s.bitmap(), 0, 4, nullptr, good.info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(SetDIBits(s.dc(), s.bitmap(), 0, 4, bits.data(), nullptr, DIB_RGB_COLORS), 0);
    EXPECT_EQ(SetDIBits(s.dc(), s.bitmap(), 0, 4, bits.data(), good.info(), 7), 0);
    EXPECT_EQ(SetDIBits(s.dc(), s.bitmap(), 4, 4, bits.data(), good.info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetDIBits(s.dc(), s.bitmap(), 0, 4, bits.data(), nullptr, DIB_RGB_COLORS), 0);
    // The stale handles are passed on purpose: each call has to recognise them and return 0.
    HBITMAP gone = CreateBitmap(4, 4, 1, 32, nullptr);
    DeleteObject(gone);
    EXPECT_EQ(SetDIBits(nullptr, gone, 0, 4, bits.data(), good.info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetDIBits(nullptr, gone, 0, 4, bits.data(), good.info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetBitmapBits(gone, 64, bits.data()), 0);
    EXPECT_EQ(SetBitmapBits(gone, 64, bits.data()), 0);
    HDC goneDC = CreateCompatibleDC(nullptr);
    DeleteDC(goneDC);
    EXPECT_EQ(SetDIBitsToDevice(goneDC, 0, 0, 4, 4, 0, 0, 0, 4, bits.data(), good.info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(StretchDIBits(goneDC, 0, 0, 4, 4, 0, 0, 4, 4, bits.data(), good.info(), DIB_RGB_COLORS, SRCCOPY), 0);
}

TEST(DibSectionTest, TransfersReachTheSectionsBits)
{
    // Four pixels at 8 bits fill a row without padding, and the top-down order puts row 0 first,
    // so plain 2 by 4 arrays match the section's memory byte for byte.
    DibInfo info(4, -2, 8);
    for (int i = 0; i < 256; ++i)
        info.SetColor(i, RGB(i, 255 - i, i / 2));
    HDC dc = CreateCompatibleDC(nullptr);
    void* sectionBits = nullptr;
    HBITMAP section = CreateDIBSection(dc, info.info(), DIB_RGB_COLORS, &sectionBits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    HGDIOBJ old = SelectObject(dc, section);

    const BYTE indices[2][4] = {{1, 2, 3, 4}, {200, 100, 50, 25}};
    ASSERT_EQ(SetDIBits(dc, section, 0, 2, indices, info.info(), DIB_RGB_COLORS), 2);
    // The DIB and the section use the same table of distinct colours, so the indices arrive
    // unchanged.
    EXPECT_EQ(std::memcmp(sectionBits, indices, sizeof indices), 0);
    // Row 1, column 1 holds index 100, whose entry is (100, 155, 50).
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(100, 155, 50));

    // GetDIBits at the section's depth reports the section's own table.
    DibInfo query(4, -2, 8);
    BYTE back[2][4];
    ASSERT_EQ(GetDIBits(dc, section, 0, 2, back, query.info(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(query.Color(200), RGB(200, 55, 100));
    EXPECT_EQ(std::memcmp(back, indices, sizeof back), 0);
    // The section has to leave the DC before it is deleted, since GDI does not delete a bitmap
    // that is still selected.
    SelectObject(dc, old);
    DeleteObject(section);
    DeleteDC(dc);
}

TEST(DibSectionTest, OneBitSectionsBlitWithTheirColourTable)
{
    // Unlike monochrome device bitmaps, a 1-bit DIB section has colours of its own; as a source
    // for a monochrome bitmap its background colour is the nearest of them.
    DibInfo info(8, 1, 1);
    info.SetColor(0, RGB(255, 0, 0));
    info.SetColor(1, RGB(0, 0, 255));
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(dc, info.info(), DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    *static_cast<BYTE*>(bits) = 0x5A;
    GdiFlush();
    HGDIOBJ old = SelectObject(dc, section);
    BitmapDC color(8, 1);
    // These are the colours a monochrome device bitmap would take when copied to a colour DC.
    // Neither is in the section's table, so taking them by mistake would fail the check below.
    SetTextColor(color.dc(), RGB(0, 200, 0));
    SetBkColor(color.dc(), RGB(200, 200, 0));
    ASSERT_TRUE(BitBlt(color.dc(), 0, 0, 8, 1, dc, 0, 0, SRCCOPY));
    // 0x5A is 01011010, read from the high bit: red, blue, red, blue, blue, red, blue, red.
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(color.Pixel(x, 0), (0x5A >> (7 - x)) & 1 ? RGB(0, 0, 255) : RGB(255, 0, 0)) << x;

    BitmapDC mono(8, 1, RGB(0, 0, 0), 1);
    // This blue is not in the table; the nearest entry is (0, 0, 255), so the blue pixels become
    // white and the red ones black.
    SetBkColor(dc, RGB(0, 0, 250));
    ASSERT_TRUE(BitBlt(mono.dc(), 0, 0, 8, 1, dc, 0, 0, SRCCOPY));
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(mono.Pixel(x, 0), (0x5A >> (7 - x)) & 1 ? RGB(255, 255, 255) : RGB(0, 0, 0)) << x;
    SelectObject(dc, old);
    DeleteObject(section);
    DeleteDC(dc);
}

TEST(DibPaletteTest, PaletteIndicesTakeTheDCsPalette)
{
    // LOGPALETTE ends in an array declared with one entry, so the entries beyond it need room
    // allocated behind the structure.
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + 3 * sizeof(PALETTEENTRY));
    LOGPALETTE* logPalette = reinterpret_cast<LOGPALETTE*>(storage.data());
    logPalette->palVersion = 0x300;
    logPalette->palNumEntries = 3;
    logPalette->palPalEntry[0] = {10, 20, 30, 0};
    logPalette->palPalEntry[1] = {200, 100, 50, 0};
    logPalette->palPalEntry[2] = {7, 8, 9, 0};
    HPALETTE palette = CreatePalette(logPalette);
    BitmapDC s(3, 1);
    HPALETTE oldPalette = SelectPalette(s.dc(), palette, FALSE);
    DibInfo info(3, 1, 8);
    // Limits the table to the three indices written below; 0 would mean 256 entries at this depth.
    info.header().biClrUsed = 3;
    // With DIB_PAL_COLORS the table holds 16-bit palette indices instead of RGBQUADs, so the same
    // storage is filled as WORDs.
    WORD* indices = reinterpret_cast<WORD*>(info.colors());
    indices[0] = 2;
    indices[1] = 0;
    indices[2] = 1;
    // A pixel passes through two lookups: value 0 takes table entry 0, which names palette entry
    // 2, giving (7, 8, 9). The shuffled order exposes a skipped step. The fourth byte is padding.
    const BYTE bits[4] = {0, 1, 2, 0};
    ASSERT_EQ(SetDIBitsToDevice(s.dc(), 0, 0, 3, 1, 0, 0, 0, 1, bits, info.info(), DIB_PAL_COLORS), 1);
    EXPECT_EQ(s.Pixel(0, 0), RGB(7, 8, 9));
    EXPECT_EQ(s.Pixel(1, 0), RGB(10, 20, 30));
    EXPECT_EQ(s.Pixel(2, 0), RGB(200, 100, 50));
    // Puts the former palette back first, so that the new one is no longer selected when it is
    // deleted.
    SelectPalette(s.dc(), oldPalette, FALSE);
    DeleteObject(palette);
}

}  // namespace

}  // namespace dib_transfer_tests
