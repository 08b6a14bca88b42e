/*
 * Builds packed DIBs by hand, with headers that may claim more than the bytes hold, and gives them
 * to COleClientItem. The first test checks that IsValidPackedDib and SetPicture agree on what is
 * acceptable; the others draw accepted pictures on a white Canvas and read pixels back to see
 * where red arrived.
 */
#include "platform/ui/OleClientItem.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"

namespace ole_client_item_tests {

namespace {

// These values are copied into the DIB as they are, so they may contradict the bytes that follow.
// The cases fill them in by position, so the order of the fields matters.
struct PictureHeader {
    DWORD headerSize;
    LONG width;
    LONG height;
    WORD bitCount;
    DWORD coloursUsed;
};

// A packed DIB with that header and `extra` bytes after it (its table and rows, all red for
// a 2 x 2 32-bit picture); a header claiming more than 64 bytes gets only its 40.
std::vector<BYTE> PackedDib(const PictureHeader& h, size_t extra)
{
    // A size from 40 to 64 is taken at its word: 41 puts the rows at offset 41, with byte 40 left
    // zero. It must not be below 40, since the full 40-byte header is copied.
    const size_t start = h.headerSize > 64 ? sizeof(BITMAPINFOHEADER) : h.headerSize;
    BITMAPINFOHEADER header = {};
    header.biSize = h.headerSize;
    header.biWidth = h.width;
    header.biHeight = h.height;
    header.biPlanes = 1;
    header.biBitCount = h.bitCount;
    header.biCompression = BI_RGB;
    header.biClrUsed = h.coloursUsed;
    std::vector<BYTE> dib(start + extra);
    std::memcpy(dib.data(), &header, sizeof header);
    for (size_t i = start; i + 4 <= dib.size(); i += 4) {
        const DWORD red = 0x00FF0000;
        // Copied bytewise because the offset may be odd. In memory the value reads 00 00 FF 00,
        // which is blue, green, red and an unused byte.
        std::memcpy(&dib[i], &red, 4);
    }
    return dib;
}

class Canvas {
public:
    Canvas()
    {
        // A new memory DC holds only a 1 x 1 monochrome bitmap, so a colour bitmap has to be
        // selected before anything drawn can be read back.
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(40, 40, 1, 32, nullptr);
        dc.SelectObject(&bitmap);
        dc.PatBlt(0, 0, 40, 40, WHITENESS);
    }
    CDC dc;
    CBitmap bitmap;
};

}  // namespace

TEST(OleClientItem, PictureSizesThatWouldWrapAroundAreRefused)
{
    // The 2 x 2 picture needs 2 * 2 * 4 = 16 bytes of rows. In the first INT_MIN case the rows
    // take 2^64 - 2^33 bytes and the table 2^33, which again wraps to nothing beyond the header.
    // The cases with 257 and 300 colours supply the whole table and a 4-byte row, so only the
    // colour count can get them refused.
    const struct {
        const char* what;
        PictureHeader header;
        size_t extra;
        bool valid;
    } cases[] = {
        {"whole 2 x 2 picture", {40, 2, 2, 32, 0}, 16, true},
        {"a row short", {40, 2, 2, 32, 0}, 8, false},
        {"top-down", {40, 2, -2, 32, 0}, 16, true},
        // 4 * width * height plus 4 * colours comes to 2^64 + 40: a check in 64 bits saw 40 bytes.
        {"rows and table wrap to 40 bytes", {40, 0x7FFFFFFF, 0x7FFFFFFF, 32, 0xFFFFFFFF}, 0, false},
        {"height INT_MIN with the table wrapping", {40, 0x7FFFFFFF, INT_MIN, 32, 0x80000000}, 0, false},
        {"height INT_MIN", {40, 1, INT_MIN, 8, 0}, 1024, false},
        {"more colours than 8 bits index", {40, 1, 1, 8, 257}, 257 * 4 + 4, false},
        {"more colours than a palette for 32 bits", {40, 1, 1, 32, 300}, 300 * 4 + 4, false},
        {"a header larger than the bytes", {0x7FFFFFFF, 1, 1, 32, 0}, 0, false},
        {"a header of odd size", {41, 2, 2, 32, 0}, 16, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<BYTE> dib = PackedDib(c.header, c.extra);
        EXPECT_EQ(COleClientItem::IsValidPackedDib(dib) != FALSE, c.valid);
        COleClientItem item;
        EXPECT_EQ(item.SetPicture(dib) != FALSE, c.valid);
    }
}

TEST(OleClientItem, PicturesAfterHeadersOfAnySizeAreDrawn)
{
    // The rows of a 41-byte header sit at an odd address; each size of header draws the same.
    for (DWORD headerSize : {40u, 41u, 42u, 43u}) {
        SCOPED_TRACE(headerSize);
        COleClientItem item;
        ASSERT_TRUE(item.SetPicture(PackedDib({headerSize, 2, 2, 32, 0}, 16)));
        Canvas canvas;
        // The 2 x 2 picture is stretched over 20 x 20 pixels: (15, 15) lies in its middle and (30,
        // 30) outside it, where the canvas must stay white.
        CRect bounds(5, 5, 25, 25);
        EXPECT_TRUE(item.Draw(&canvas.dc, &bounds));
        EXPECT_EQ(canvas.dc.GetPixel(15, 15), RGB(255, 0, 0));
        EXPECT_EQ(canvas.dc.GetPixel(30, 30), RGB(255, 255, 255));
    }
}

TEST(OleClientItem, BoundsTooWideForIntDrawNothing)
{
    COleClientItem item;
    ASSERT_TRUE(item.SetPicture(PackedDib({40, 2, 2, 32, 0}, 16)));
    Canvas canvas;
    // The width is INT_MAX - INT_MIN = 2^32 - 1, which does not fit an int. Pixel (5, 5) lies
    // inside these bounds, so any drawing would show there.
    CRect wide(INT_MIN, 0, INT_MAX, 10);
    EXPECT_FALSE(item.Draw(&canvas.dc, &wide));
    EXPECT_EQ(canvas.dc.GetPixel(5, 5), RGB(255, 255, 255));
}

}  // namespace ole_client_item_tests
