/*
 * Checks that embedded PNG pictures turn into GDI bitmaps with the right pixels and the right
 * depth. One route goes by resource id through CBitmap::LoadBitmap; the other hands
 * CreateBitmapFromPicture a PICTURERESOURCE built by hand, so chosen bytes can be tried as well.
 * The results are read back through ordinary GDI calls, as raw bits or as painted pixels.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/res/PictureBitmap.h"
#include "platform/res/ResourceTable.h"
#include "tests/data/res/resource.h"

namespace picture_bitmap_tests {

// tests/data/res/pictures/toolbar.png is 4 x 2: two red columns, then two blue ones.

TEST(PictureBitmapTest, LoadBitmapDecodesThePicture)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_TOOLBAR));
    BITMAP info;
    ASSERT_NE(bitmap.GetBitmap(&info), 0);
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_EQ(info.bmHeight, 2);
    EXPECT_EQ(info.bmBitsPixel, 32);

    std::vector<BYTE> bits(size_t(info.bmWidthBytes) * 2);
    ASSERT_EQ(bitmap.GetBitmapBits(DWORD(bits.size()), bits.data()), DWORD(bits.size()));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // Rows are bmWidthBytes apart and a pixel takes four bytes, blue first. With 16 bytes
            // a row, the pixel at x = 2, y = 1 starts at byte 1 * 16 + 2 * 4 = 24.
            const BYTE* pixel = &bits[size_t(y) * size_t(info.bmWidthBytes) + size_t(x) * 4];
            bool red = x < 2;
            EXPECT_EQ(pixel[0], red ? 0 : 255);   // blue
            EXPECT_EQ(pixel[1], 0);
            EXPECT_EQ(pixel[2], red ? 255 : 0);   // red
        }
    }
}

TEST(PictureBitmapTest, MissingOrBrokenPicturesGiveNoBitmap)
{
    CBitmap bitmap;
    EXPECT_FALSE(bitmap.LoadBitmap(9999));
    EXPECT_FALSE(bitmap.LoadBitmap(IDI_APP));   // an icon is no bitmap
    EXPECT_EQ(CreateBitmapFromPicture(nullptr), nullptr);
    // Only the first four bytes match a PNG signature, so decoding has to fail even though the
    // record claims a plausible 1 x 1 size.
    static const BYTE junk[] = {0x89, 'P', 'N', 'G', 0, 0, 0, 0};
    PICTURERESOURCE broken = {junk, sizeof junk, 1, 1};
    EXPECT_EQ(CreateBitmapFromPicture(&broken), nullptr);
}

TEST(PictureBitmapTest, OneBitPicturesStayMonochromeForPatternBrushes)
{
    // An 8 x 1 picture: black, then seven white pixels.
    QImage picture(8, 1, QImage::Format_Mono);
    picture.fill(1);
    picture.setColor(0, qRgb(0, 0, 0));
    picture.setColor(1, qRgb(255, 255, 255));
    picture.setPixel(0, 0, 0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    // The record only points into png, so that array must stay unchanged until the bitmap has been
    // made.
    PICTURERESOURCE resource = {reinterpret_cast<const BYTE*>(png.constData()), DWORD(png.size()), 8, 1};
    HBITMAP mono = CreateBitmapFromPicture(&resource);
    ASSERT_NE(mono, nullptr);
    BITMAP info;
    ASSERT_NE(GetObject(mono, sizeof info, &info), 0);
    EXPECT_EQ(info.bmBitsPixel, 1);

    // The clear bit takes the text colour, the set bits the background colour.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateBitmap(8, 1, 1, 32, nullptr);
    HGDIOBJ oldBitmap = SelectObject(dc, target);
    HBRUSH brush = CreatePatternBrush(mono);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkColor(dc, RGB(0, 0, 255));
    PatBlt(dc, 0, 0, 8, 1, PATCOPY);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 255));
    // The brush and the target leave the device context first, because a GDI object must not be
    // deleted while it is selected.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldBitmap);
    DeleteObject(brush);
    DeleteObject(target);
    DeleteObject(mono);
    DeleteDC(dc);
}

}  // namespace picture_bitmap_tests
