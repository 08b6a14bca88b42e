/*
 * Builds small BMP files in memory, saves them to a temporary folder and checks what
 * CStartupPictureWnd::ReadPackedDib makes of them. BmpFile turns a BmpShape into the bytes of an
 * all-orange picture, Read passes them through a real file, and TopLeft takes a colour back out of
 * the packed result. Well-formed files must give a bottom-up picture of the same size and nearly
 * the same colour. Damaged ones are made by overwriting header fields or cutting bytes off a good
 * file, and must give an empty vector.
 */
#include "app/StartupPictureWnd.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gdi/GdiTypes.h"

namespace startup_picture_wnd_tests {

namespace {

typedef std::vector<BYTE> Bytes;

// Copies bytes because BMP fields sit at offsets such as 2 and 10, which are not aligned for a
// DWORD. The caller must keep the offset within the buffer; it is not checked.
void Put16(Bytes& b, size_t at, WORD v) { std::memcpy(&b[at], &v, 2); }
void Put32(Bytes& b, size_t at, DWORD v) { std::memcpy(&b[at], &v, 4); }

struct BmpShape {
    DWORD headerSize;    // 40, 108 (V4) or 124 (V5)
    LONG width;
    // Negative for a file whose rows run from the top down.
    LONG height;
    WORD bitCount;
    DWORD compression;
    // Zero stands for a full table, which is 256 entries at 8 bits.
    DWORD coloursUsed;
};

// A BMP file of that shape whose every pixel is orange (255, 128, 0): masks after a plain
// header or inside a larger one, a table of orange entries, rows padded to four bytes.
Bytes BmpFile(const BmpShape& s, size_t rowsKept = SIZE_MAX)
{
    const bool masks = s.compression == BI_BITFIELDS;
    const DWORD tableEntries = s.bitCount <= 8 ? (s.coloursUsed ? s.coloursUsed : 1u << s.bitCount) : 0;
    // Only a 40-byte header is followed by 12 bytes of masks; the larger headers hold the masks
    // themselves.
    const size_t table = (masks && s.headerSize == 40 ? 12 : 0) + tableEntries * 4;
    // Rounds the row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, which takes 4
    // units or 16 bytes.
    const size_t stride = (static_cast<size_t>(s.width) * s.bitCount + 31) / 32 * 4;
    // Fewer rows can be written than the header states, which is how a file cut short is made.
    const size_t rows = std::min<size_t>(rowsKept, static_cast<size_t>(s.height < 0 ? -s.height : s.height));
    // The vector starts zeroed, so row padding and header fields not set below are zero.
    Bytes file(14 + s.headerSize + table + stride * rows);
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, static_cast<DWORD>(file.size()));
    Put32(file, 10, static_cast<DWORD>(14 + s.headerSize + table));
    Put32(file, 14, s.headerSize);
    Put32(file, 18, static_cast<DWORD>(s.width));
    Put32(file, 22, static_cast<DWORD>(s.height));
    Put16(file, 26, 1);
    Put16(file, 28, s.bitCount);
    Put32(file, 30, s.compression);
    Put32(file, 46, s.coloursUsed);
    DWORD red = 0xFF0000, green = 0xFF00, blue = 0xFF;
    if (s.bitCount == 16)
        red = 0xF800, green = 0x07E0, blue = 0x001F;
    // Offset 54 is 14 + 40, which is both the end of a plain header and the place of the mask
    // fields inside a larger one, so the same writes serve both.
    if (masks) {
        Put32(file, 54, red);
        Put32(file, 58, green);
        Put32(file, 62, blue);
    }
    const size_t tableAt = 14 + s.headerSize + (masks && s.headerSize == 40 ? 12 : 0);
    for (DWORD i = 0; i < tableEntries; ++i)
        Put32(file, tableAt + 4 * i, 0xFF8000);
    for (size_t r = 0; r < rows; ++r) {
        BYTE* row = &file[14 + s.headerSize + table + r * stride];
        for (LONG x = 0; x < s.width; ++x) {
            switch (s.bitCount) {
            case 8: row[x] = 0; break;
            // Full red is 31 of 31. Green is 32 of 63, which becomes 128 when shifted up to eight
            // bits.
            case 16: { const WORD v = (31 << 11) | (32 << 5); std::memcpy(row + 2 * x, &v, 2); break; }
            case 24: row[3 * x] = 0; row[3 * x + 1] = 128; row[3 * x + 2] = 255; break;
            case 32: { const DWORD v = 0xFF8000; std::memcpy(row + 4 * x, &v, 4); break; }
            }
        }
    }
    return file;
}

class StartupPictureTest : public ::testing::Test {
protected:
    // All cases of a test share one path, so the old content is truncated. The temporary stream
    // closes before the reader opens the file.
    std::vector<DWORD> Read(const Bytes& file)
    {
        const std::string path = dir.filePath("startup.bmp").toStdString();
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        return CStartupPictureWnd::ReadPackedDib(path.c_str());
    }

    // The colour of the top-left pixel of what the reader made (8 or 24 bits, bottom-up).
    static COLORREF TopLeft(const std::vector<DWORD>& dib)
    {
        const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
        const BITMAPINFOHEADER& h = info->bmiHeader;
        const BYTE* bytes = reinterpret_cast<const BYTE*>(dib.data());
        const size_t stride = (static_cast<size_t>(h.biWidth) * h.biBitCount + 31) / 32 * 4;
        // Rows are stored bottom-up, so the top one comes last, height - 1 strides after the
        // first.
        const BYTE* top = bytes + CStartupPictureWnd::PixelOffset(info) + stride * static_cast<size_t>(h.biHeight - 1);
        const BYTE* pixel = top;
        // An 8-bit pixel is an index into the colour table, which starts right after the header
        // with four bytes an entry.
        if (h.biBitCount == 8)
            pixel = bytes + h.biSize + 4 * top[0];
        return RGB(pixel[2], pixel[1], pixel[0]);
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(StartupPictureTest, PicturesOfEveryHeaderVersionAreRead)
{
    const struct {
        const char* what;
        BmpShape shape;
    } cases[] = {
        {"plain 24 bits", {40, 5, 3, 24, BI_RGB, 0}},
        {"plain 8 bits with a short table", {40, 5, 3, 8, BI_RGB, 2}},
        {"plain 16 bits with masks after the header", {40, 5, 3, 16, BI_BITFIELDS, 0}},
        {"V4 32 bits with masks in the header", {108, 5, 3, 32, BI_BITFIELDS, 0}},
        {"V5 16 bits with masks in the header", {124, 5, 3, 16, BI_BITFIELDS, 0}},
        {"V5 24 bits, top-down", {124, 5, -3, 24, BI_RGB, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<DWORD> dib = Read(BmpFile(c.shape));
        ASSERT_FALSE(dib.empty());
        const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
        EXPECT_EQ(info->bmiHeader.biWidth, 5);
        // The top-down case has height -3 in the file and must come out as 3, its rows now
        // bottom-up.
        EXPECT_EQ(info->bmiHeader.biHeight, 3);
        // Uses the depth of the result, since the reader may return another one than the file had.
        const size_t stride = (5u * info->bmiHeader.biBitCount + 31) / 32 * 4;
        EXPECT_GE(dib.size() * sizeof(DWORD), CStartupPictureWnd::PixelOffset(info) + 3 * stride);
        // Five and six bits a channel widen to 248 and 128.
        const COLORREF colour = TopLeft(dib);
        // Five bits of red may widen to 248, which is 7 below 255.
        EXPECT_NEAR(GetRValue(colour), 255, 7);
        EXPECT_NEAR(GetGValue(colour), 128, 2);
        EXPECT_EQ(GetBValue(colour), 0);
    }
}

TEST_F(StartupPictureTest, DamagedPicturesGiveNoPicture)
{
    // The header promises 64 rows of 192 bytes, but only one is there.
    Bytes unfinished = BmpFile({40, 64, 64, 24, BI_RGB, 0}, 1);
    Bytes hugeTable = BmpFile({40, 4, 4, 8, BI_RGB, 0});
    // Four bytes for each of these entries would overflow a 32-bit size.
    Put32(hugeTable, 46, 0xFFFFFFFF);
    Bytes hugeHeader = BmpFile({124, 4, 4, 24, BI_RGB, 0});
    Put32(hugeHeader, 14, 0x7FFFFFF0);
    Bytes huge = BmpFile({40, 4, 4, 24, BI_RGB, 0});
    Put32(huge, 18, 0x7FFFFFFF);
    Put32(huge, 22, 0x7FFFFFFF);
    Bytes headerOnly = BmpFile({124, 4, 4, 32, BI_BITFIELDS, 0});
    // Leaves 46 bytes of a header that still gives its size as 124, and ends in the middle of the
    // masks.
    headerOnly.resize(60);
    const Bytes notBmp = {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"rows missing at the end", unfinished},
        {"four billion colours", hugeTable},
        {"a header past the end", hugeHeader},
        {"two billion pixels square", huge},
        {"a V5 header cut short", headerOnly},
        {"no BMP", notBmp},
        {"empty", Bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Read(c.file).empty());
    }
    // A file that does not exist is answered in the same way as a damaged one.
    EXPECT_TRUE(CStartupPictureWnd::ReadPackedDib(dir.filePath("missing.bmp").toStdString().c_str()).empty());
}

}  // namespace startup_picture_wnd_tests
