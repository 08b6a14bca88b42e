// The shared bitmap as a placed picture: the render resolution of large pictures, the picture
// mapped into turned corners, and the pixel output of the vector writers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/DoublePoint.h"
#include "model/SharedDib.h"
#include "platform/mfc/MemFile.h"
#include "tests/model/SharedDibTestSupport.h"

namespace shared_dib_picture_tests {

using dib_test::MakeDib;

namespace {

std::string Written(CMemFile& file)
{
    const ULONGLONG length = file.GetLength();
    BYTE* bytes = file.Detach();
    std::string text(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
    std::free(bytes);
    return text;
}

}  // namespace

TEST(PlacedPicture, RenderResolutionFitsTheMemoryLimitAndNeverReachesZero)
{
    struct Case {
        double area;
        ULONGLONG limit;
        int dpi;
    };
    const Case cases[] = {
        {12000000.0, 47185920ull, 300},   // 1427 dpi would fit: cut to 300
        {1000000000.0, 15728640ull, 50},  // 90 dpi, cut to a multiple of 50
        {4.0e12, 15728640ull, 1},         // 1.4 dpi: no multiple of 50 is left
        {1.0e16, 15728640ull, 1},
        {0.0, 15728640ull, 300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSharedDib::GetRenderResolution(c.area, c.limit), c.dpi) << c.area;
}

TEST(PlacedPicture, TheParallelogramShowsThePictureTurnedWithWhiteOutside)
{
    // 2 x 1: red on the left, blue on the right.
    CSharedDib picture(MakeDib(2, 1, 24, {}, {RGB(255, 0, 0), RGB(0, 0, 255)}));
    // Turned a quarter anticlockwise in a 10 x 10 bitmap: the top edge runs up the left side.
    const DoublePoint corners[4] = {{0, 10}, {0, 0}, {5, 0}, {5, 10}};
    HGLOBAL hTurned = picture.RenderParallelogram(10, 10, corners);
    ASSERT_NE(hTurned, nullptr);
    CSharedDib turned(hTurned);
    HGLOBAL hDib = turned.GetDIBHandle();
    const void* pDib = GlobalLock(hDib);
    CDibPixelReader reader(pDib);
    std::vector<BYTE> row(30);
    // Memory row 0 is the bottom row: red (the picture's left) at the bottom, blue at the top.
    reader.ReadRow(1, row.data());
    EXPECT_EQ(RGB(row[8], row[7], row[6]), RGB(255, 0, 0));
    EXPECT_EQ(RGB(row[26], row[25], row[24]), RGB(255, 255, 255));
    reader.ReadRow(8, row.data());
    EXPECT_EQ(RGB(row[8], row[7], row[6]), RGB(0, 0, 255));
    GlobalUnlock(hDib);
    // Corners on one line give no picture.
    const DoublePoint flat[4] = {{0, 0}, {10, 0}, {20, 0}, {10, 0}};
    EXPECT_EQ(picture.RenderParallelogram(10, 10, flat), nullptr);
}

TEST(PixelOutput, HexLinesHoldThirtyPixelBytesAndEndWithTheirOwnLine)
{
    // 10 x 2 pixels at 3 bytes: 60 bytes, two full lines, then a line of only the percent sign.
    CSharedDib full(MakeDib(10, 2, 24, {}, std::vector<DWORD>(20, RGB(1, 2, 3))));
    CMemFile file;
    full.WriteHexPixels(&file, 3);
    std::string digits;
    for (int i = 0; i < 10; ++i)
        digits += "010203";
    EXPECT_EQ(Written(file), "%" + digits + "\n%" + digits + "\n%\n");

    CSharedDib one(MakeDib(1, 1, 32, {}, {RGB(255, 0, 16)}));
    CMemFile single;
    one.WriteHexPixels(&single, 3);
    EXPECT_EQ(Written(single), "%FF0010\n");

    // A palette picture is written through its table.
    CSharedDib indexed(MakeDib(2, 1, 8, {RGB(0, 0, 0), RGB(0xAB, 0xCD, 0xEF)}, {1, 0}));
    CMemFile palette;
    indexed.WriteHexPixels(&palette, 3);
    EXPECT_EQ(Written(palette), "%ABCDEF000000\n");
}

TEST(PixelOutput, RawRowsHaveNoPaddingAndFlippingTwiceRestoresThem)
{
    CSharedDib picture(MakeDib(3, 2, 24, {}, {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12),
                                              RGB(13, 14, 15), RGB(16, 17, 18)}));
    CMemFile file;
    picture.WritePixelBytes(&file, 3);
    const std::string bytes = Written(file);
    ASSERT_EQ(bytes.size(), 19u);
    // The bottom row first, red, green, blue.
    EXPECT_EQ(bytes.substr(0, 3), std::string("\x0A\x0B\x0C"));
    EXPECT_EQ(bytes.back(), '\n');

    ASSERT_TRUE(picture.FlipRows());
    CMemFile flipped;
    picture.WritePixelBytes(&flipped, 3);
    EXPECT_EQ(Written(flipped).substr(0, 3), std::string("\x01\x02\x03"));
    ASSERT_TRUE(picture.FlipRows());
    CMemFile back;
    picture.WritePixelBytes(&back, 3);
    EXPECT_EQ(Written(back), bytes);

    CSharedDib indexed(MakeDib(1, 1, 8, {RGB(0, 0, 0)}, {0}));
    EXPECT_FALSE(indexed.FlipRows());
}

}  // namespace shared_dib_picture_tests
