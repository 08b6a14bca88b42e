#include "platform/res/PictureBitmap.h"

#include <QImage>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace {

// A one-bit picture stays monochrome, as a one-bit bitmap resource does: pattern brushes made
// from it then draw in the DC's text and background colours.
HBITMAP CreateMonochromeBitmap(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_Mono);
    const int width = image.width();
    const int height = image.height();
    const int stride = ((width + 15) / 16) * 2;   // device rows are WORD aligned
    std::vector<BYTE> bits(size_t(stride) * size_t(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (qGray(image.pixel(x, y)) >= 128)
                bits[size_t(y) * stride + size_t(x / 8)] |= BYTE(0x80 >> (x % 8));
    return ::CreateBitmap(width, height, 1, 1, bits.data());
}

}  // namespace

HBITMAP CreateBitmapFromPicture(const PICTURERESOURCE* picture)
{
    if (!picture || !picture->png || picture->size == 0)
        return nullptr;
    QImage image;
    if (!image.loadFromData(picture->png, static_cast<int>(picture->size), "PNG"))
        return nullptr;
    if (image.depth() == 1)
        return CreateMonochromeBitmap(image);
    image = image.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    // 32-bit device rows are B, G, R, unused: a QRgb in memory with its alpha byte cleared.
    std::vector<BYTE> bits(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        BYTE* out = bits.data() + size_t(y) * size_t(width) * 4;
        for (int x = 0; x < width; ++x) {
            out[x * 4 + 0] = static_cast<BYTE>(qBlue(row[x]));
            out[x * 4 + 1] = static_cast<BYTE>(qGreen(row[x]));
            out[x * 4 + 2] = static_cast<BYTE>(qRed(row[x]));
            out[x * 4 + 3] = 0;
        }
    }
    return ::CreateBitmap(width, height, 1, 32, bits.data());
}
