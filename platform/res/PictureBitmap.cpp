#include "platform/res/PictureBitmap.h"

#include <QImage>
#include <vector>

#include "platform/gdi/Gdi.h"

HBITMAP CreateBitmapFromPicture(const PICTURERESOURCE* picture)
{
    if (!picture || !picture->png || picture->size == 0)
        return nullptr;
    QImage image;
    if (!image.loadFromData(picture->png, static_cast<int>(picture->size), "PNG"))
        return nullptr;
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
