/*
 * Loads a picture file and returns it as a packed DIB in movable global memory, or null.
 * ReadPictureFileAsDib first has IsCutShortBmp turn away BMP files with too few bytes for their
 * rows, then lets Qt decode the file, and PackImage copies the result into a block from
 * AllocateDib. The handle comes back unlocked and belongs to the caller.
 */
#include "platform/gdi/PictureFile.h"

#include <algorithm>
#include <cstring>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include "platform/gdi/GdiTypes.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/NativePath.h"

namespace {

constexpr int kBmpFileHeaderSize = 14;
constexpr DWORD kCoreHeaderSize = 12;
constexpr DWORD kBiAlphaBitfields = 6;

// Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, rounded up to 128, or 16 bytes.
// Width must not be negative, as it is converted to an unsigned type.
size_t RowBytes(LONG width, WORD bitCount)
{
    return (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
}

// Expects colours not premultiplied by alpha, which is why PackImage converts to ARGB32. Black at
// alpha 128 becomes 127, and alpha 0 gives pure white.
QRgb OverWhite(QRgb colour)
{
    const int alpha = qAlpha(colour);
    auto blend = [alpha](int channel) { return (channel * alpha + 255 * (255 - alpha)) / 255; };
    return qRgb(blend(qRed(colour)), blend(qGreen(colour)), blend(qBlue(colour)));
}

// A new zeroed packed DIB: the header, 2^bits table entries up to 8 bits, bottom-up rows.
HGLOBAL AllocateDib(LONG width, LONG height, WORD bitCount)
{
    const DWORD colours = bitCount <= 8 ? 1u << bitCount : 0;
    const size_t image = RowBytes(width, bitCount) * static_cast<size_t>(height);
    // For 5 by 2 pixels of 24 bits this is 40 + 0 + 32 = 72 bytes. Zeroing also clears the row
    // padding and unused table entries, which PackImage does not write.
    HGLOBAL hDib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(BITMAPINFOHEADER) + colours * 4 + image);
    BITMAPINFOHEADER* pHeader = hDib ? static_cast<BITMAPINFOHEADER*>(GlobalLock(hDib)) : nullptr;
    if (!pHeader) {
        if (hDib)
            GlobalFree(hDib);
        return nullptr;
    }
    pHeader->biSize = sizeof(BITMAPINFOHEADER);
    pHeader->biWidth = width;
    pHeader->biHeight = height;
    pHeader->biPlanes = 1;
    pHeader->biBitCount = bitCount;
    pHeader->biCompression = BI_RGB;
    pHeader->biSizeImage = static_cast<DWORD>(image);
    pHeader->biClrUsed = colours;
    pHeader->biClrImportant = colours;
    GlobalUnlock(hDib);
    return hDib;
}

// Indexed pictures keep their colours as an 8-bit table; the others become 24-bit. Transparent
// parts show the white of the paper.
HGLOBAL PackImage(const QImage& source)
{
    // An 8-bit greyscale image has no colour table in Qt and so becomes 24-bit.
    const bool indexed = source.depth() <= 8 && source.colorCount() > 0 && source.colorCount() <= 256;
    const QImage image = indexed ? source.convertToFormat(QImage::Format_Indexed8)
                                 : source.convertToFormat(QImage::Format_ARGB32);
    const WORD bitCount = indexed ? 8 : 24;
    HGLOBAL hDib = AllocateDib(image.width(), image.height(), bitCount);
    BYTE* pBytes = hDib ? static_cast<BYTE*>(GlobalLock(hDib)) : nullptr;
    if (!pBytes)
        return nullptr;
    // The table takes 256 entries even if the picture has fewer colours; this offset must match
    // the layout AllocateDib reserves.
    BYTE* pBits = pBytes + sizeof(BITMAPINFOHEADER) + (indexed ? 256 * 4 : 0);
    if (indexed) {
        RGBQUAD* pTable = reinterpret_cast<RGBQUAD*>(pBytes + sizeof(BITMAPINFOHEADER));
        const QVector<QRgb> colours = image.colorTable();
        for (int i = 0; i < colours.size() && i < 256; ++i) {
            const QRgb c = OverWhite(colours[i]);
            pTable[i] = {static_cast<BYTE>(qBlue(c)), static_cast<BYTE>(qGreen(c)), static_cast<BYTE>(qRed(c)), 0};
        }
    }
    const size_t stride = RowBytes(image.width(), bitCount);
    for (int y = 0; y < image.height(); ++y) {
        // The top row of the image goes last, as a positive biHeight means bottom-up rows.
        BYTE* pRow = pBits + stride * static_cast<size_t>(image.height() - 1 - y);
        if (indexed) {
            std::memcpy(pRow, image.constScanLine(y), static_cast<size_t>(image.width()));
            continue;
        }
        const QRgb* pPixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = OverWhite(pPixels[x]);
            pRow[3 * x] = static_cast<BYTE>(qBlue(c));
            pRow[3 * x + 1] = static_cast<BYTE>(qGreen(c));
            pRow[3 * x + 2] = static_cast<BYTE>(qRed(c));
        }
    }
    GlobalUnlock(hDib);
    return hDib;
}

// Copied with memcpy because header fields lie at unaligned offsets, such as 18. Nothing checks
// the range; the caller must know that the bytes are there.
template <typename T>
T ReadLittleEndian(const QByteArray& bytes, int at)
{
    T value = 0;
    std::memcpy(&value, bytes.constData() + at, sizeof value);
    return value;
}

// Qt's BMP reader takes the rows a file lacks as blank, so a damaged header could make a
// picture of any size from a few bytes: a BMP file of uncompressed rows must hold them all.
bool IsCutShortBmp(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(kBmpFileHeaderSize + sizeof(BITMAPINFOHEADER));
    // The shortest header ends at byte 26. Files that are shorter or do not begin with BM are left
    // for Qt to judge.
    if (head.size() < kBmpFileHeaderSize + static_cast<int>(kCoreHeaderSize) || head[0] != 'B' || head[1] != 'M')
        return false;
    const qint64 fileSize = file.size();
    const DWORD bitsOffset = ReadLittleEndian<DWORD>(head, 10);
    const DWORD headerSize = ReadLittleEndian<DWORD>(head, kBmpFileHeaderSize);
    qint64 width = 0;
    qint64 height = 0;
    WORD bitCount = 0;
    DWORD compression = BI_RGB;
    if (headerSize == kCoreHeaderSize) {
        width = ReadLittleEndian<WORD>(head, kBmpFileHeaderSize + 4);
        height = ReadLittleEndian<WORD>(head, kBmpFileHeaderSize + 6);
        bitCount = ReadLittleEndian<WORD>(head, kBmpFileHeaderSize + 10);
    } else {
        if (head.size() < kBmpFileHeaderSize + static_cast<int>(sizeof(BITMAPINFOHEADER)))
            return true;
        width = ReadLittleEndian<LONG>(head, kBmpFileHeaderSize + 4);
        height = ReadLittleEndian<LONG>(head, kBmpFileHeaderSize + 8);
        bitCount = ReadLittleEndian<WORD>(head, kBmpFileHeaderSize + 14);
        compression = ReadLittleEndian<DWORD>(head, kBmpFileHeaderSize + 16);
        // A negative height marks top-down rows. In 64 bits even the lowest LONG can be negated.
        height = height < 0 ? -height : height;
    }
    const bool plainRows = compression == BI_RGB || compression == BI_BITFIELDS || compression == kBiAlphaBitfields;
    if (!plainRows || width <= 0 || height <= 0 || bitCount == 0 || bitCount > 32)
        return false;   // compressed, or refused by the reader anyway
    // The larger of the two, so that an offset of 0 does not count the headers as pixels.
    const qint64 rowsStart = std::max<qint64>(bitsOffset, kBmpFileHeaderSize + qint64(headerSize));
    if (rowsStart >= fileSize)
        return true;
    // Divides instead of multiplying, so a huge height cannot overflow: 100 bytes hold 6 rows of
    // 16, so height 7 is refused. RowBytes is at least 4 here, as width and bitCount are positive.
    return static_cast<quint64>(height) > static_cast<quint64>(fileSize - rowsStart) / RowBytes(static_cast<LONG>(width), bitCount);
}

}  // namespace

HGLOBAL ReadPictureFileAsDib(LPCSTR lpszPath)
{
    const QString path = QString::fromStdString(NativePath(lpszPath));
    if (IsCutShortBmp(path))
        return nullptr;
    QImageReader reader(path);
    // Goes by content rather than extension, as IsCutShortBmp does, so a BMP under another
    // extension is checked and read alike.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? nullptr : PackImage(image);
}
