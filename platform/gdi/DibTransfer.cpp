/*
 * Moves pixels between callers' DIB or device-format buffers and the 32-bit images behind bitmaps
 * and device contexts. The DIB calls pass their header through ParseInfo to get a DibLayout, while
 * Get/SetBitmapBits derive one from the bitmap through DeviceBitsLayout. SetDIBits and GetDIBits
 * then work row by row on the bitmap's image, using SelectScans and BufferRowToDibRow to place the
 * buffer's lines. SetDIBitsToDevice and StretchDIBits instead present the source as an image,
 * either wrapped in place or decoded by DecodePart, and leave the drawing to GdiRasterBlit. Rows
 * are numbered from the top of the picture throughout, and conversion to storage order happens
 * only where buffer addresses or source rectangles are formed.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DibFormat.h"
#include "platform/gdi/Gdi.h"

namespace {

// The largest header there is (BITMAPV5HEADER); anything claiming more is refused rather than
// read past.
const DWORD maxHeaderSize = 124;

// Saturates instead of wrapping. Callers add coordinates and sizes in 64 bits first, so INT_MAX +
// 1 arrives intact and comes back as INT_MAX.
int ClampTransferToInt(long long value)
{
    return int(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

// A DIB section never counts, even at one bit per pixel, as it has a colour table of its own. A
// null bitmap gives false.
bool IsMonochromeTransferBitmap(const GdiBitmap* bitmap)
{
    return bitmap && bitmap->IsMonochrome() && !bitmap->isDibSection;
}

bool TransferTargetIsMonochrome(const GdiDC& dc)
{
    return dc.objectType == OBJ_MEMDC && IsMonochromeTransferBitmap(dc.state.bitmap);
}

// Null when there is no DC, no palette or an empty one; the default palette then takes its place.
// The result points into the DC's palette object and is not a copy.
const std::vector<PALETTEENTRY>* DCPalette(const GdiDC* dc)
{
    return dc && dc->state.palette && !dc->state.palette->entries.empty() ? &dc->state.palette->entries : nullptr;
}

bool ParseInfo(const BITMAPINFO* info, UINT usage, const GdiDC* dc, DibLayout* layout)
{
    // Checked before DibParseHeader, which uses biSize to find the masks and the colour table and
    // sets only a lower limit on it.
    if (!info || info->bmiHeader.biSize > maxHeaderSize)
        return false;
    if (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)
        return false;
    return DibParseHeader(info, usage, DCPalette(dc), layout);
}

QRgb NearestMonochrome(QRgb c)
{
    // The threshold is half of 3 * 255, rounded down: grey 128 sums to 384 and turns white, grey
    // 127 sums to 381 and turns black.
    return qRed(c) + qGreen(c) + qBlue(c) > 382 ? 0xFFFFFFFFu : 0xFF000000u;
}

// The scan lines a bits buffer holds: scan line s is DIB row height-1-s counted from the top,
// whichever way the DIB is stored, and the buffer keeps the DIB's own row order.
struct Scans {
    int firstRow = 0;            // DIB row (from the top) of the topmost line held
    int count = 0;
};

Scans SelectScans(int height, UINT startScan, UINT scanLines)
{
    Scans scans;
    // A start at or beyond the height selects nothing, and the callers see that as a count of 0.
    if (startScan >= UINT(height))
        return scans;
    // For height 10, startScan 2 and 3 lines this gives count 3 and firstRow 5, that is rows 5 to
    // 7. An oversized scanLines is cut to the lines that remain; the 64-bit comparison keeps large
    // UINT values positive.
    scans.count = int(std::min<long long>(scanLines, (long long)height - startScan));
    scans.firstRow = height - int(startScan) - scans.count;
    return scans;
}

// The DIB row (from the top) that buffer row k holds.
int BufferRowToDibRow(const DibLayout& layout, const Scans& scans, int k)
{
    // With rows 5 to 7 held, buffer row 0 is row 5 in a top-down DIB and row 7 in a bottom-up one.
    return layout.topDown ? scans.firstRow + k : scans.firstRow + scans.count - 1 - k;
}

// The 256 colours GetDIBits gives an 8-bit DIB of a bitmap without a colour table of its own:
// 3-3-2 levels of red, green and blue, the ends replaced by the twenty system colours.
std::vector<QRgb> DefaultColors8()
{
    std::vector<QRgb> colors(256);
    // Red is in the low three bits, green in the next three, blue in the top two: index 77 gives
    // red 5 << 5 = 160, green 1 << 5 = 32 and blue 1 << 6 = 64. Indices 10 to 245 keep these
    // values.
    for (int j = 0; j < 256; ++j)
        colors[size_t(j)] = qRgb((j & 7) << 5, ((j >> 3) & 7) << 5, ((j >> 6) & 3) << 6);
    const std::vector<PALETTEENTRY>& system = DibDefaultPalette();
    for (size_t i = 0; i < 10; ++i) {
        colors[i] = qRgb(system[i].peRed, system[i].peGreen, system[i].peBlue);
        colors[246 + i] = qRgb(system[10 + i].peRed, system[10 + i].peGreen, system[10 + i].peBlue);
    }
    return colors;
}

// The colour table GetDIBits reports for a depth of 8 bits or less.
std::vector<QRgb> ReportedColors(const GdiBitmap& bitmap, int bitCount)
{
    // A DIB section's own table is reported only at its own depth; at any other depth the fixed
    // colours are used.
    if (bitmap.isDibSection && bitmap.bitsPerPixel == bitCount && !bitmap.colorTable.empty()) {
        std::vector<QRgb> colors;
        for (const RGBQUAD& q : bitmap.colorTable)
            colors.push_back(qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue));
        colors.resize(size_t(1) << bitCount, qRgb(0, 0, 0));
        return colors;
    }
    if (bitCount == 8)
        return DefaultColors8();
    // The 1 x 1 size is arbitrary, since only the colour table of the layout is used.
    return DibDeviceLayout(1, 1, bitCount).colors;
}

// The row layout of a bitmap's device-dependent bits (Get/SetBitmapBits); DIB sections index
// their own colour table and keep their masks.
DibLayout DeviceBitsLayout(const GdiBitmap& bitmap)
{
    DibLayout layout = DibDeviceLayout(bitmap.image.width(), bitmap.image.height(), bitmap.bitsPerPixel);
    if (bitmap.isDibSection) {
        if (bitmap.bitsPerPixel <= 8 && !bitmap.colorTable.empty()) {
            layout.colors.clear();
            for (const RGBQUAD& q : bitmap.colorTable)
                layout.colors.push_back(qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue));
            // Padded with black so that each index the depth can hold has a colour when
            // SetBitmapBits decodes.
            layout.colors.resize(size_t(1) << bitmap.bitsPerPixel, qRgb(0, 0, 0));
        }
        // With all three masks zero, the defaults from DibDeviceLayout stay in force.
        if ((bitmap.bitsPerPixel == 16 || bitmap.bitsPerPixel == 32) &&
            (bitmap.dibMasks[0] || bitmap.dibMasks[1] || bitmap.dibMasks[2]))
            std::memcpy(layout.masks, bitmap.dibMasks, sizeof layout.masks);
    }
    return layout;
}

// Maps both corners and subtracts, so scaling in the DC is included and the extent turns negative
// where the mapping mirrors an axis.
void TransferDeviceRect(const GdiDC& dc, int x, int y, int width, int height, POINT* origin, SIZE* extent)
{
    POINT a = GdiToDevice(dc, x, y);
    POINT b = GdiToDevice(dc, ClampTransferToInt((long long)x + width), ClampTransferToInt((long long)y + height));
    *origin = a;
    extent->cx = ClampTransferToInt((long long)b.x - a.x);
    extent->cy = ClampTransferToInt((long long)b.y - a.y);
}

// 32-bit DIBs with the usual masks are read where they lie, wrapped as an image of their stored
// rows, when they lie where 32-bit pixels may be read (a packed DIB's rows follow a header of any
// size); everything else is decoded first.
bool ReadInPlace(const DibLayout& layout, const void* bits)
{
    // The address test is needed because the wrapped rows are read as whole QRgb values, while a
    // packed DIB may begin at any byte.
    return reinterpret_cast<uintptr_t>(bits) % alignof(QRgb) == 0 && layout.bitCount == 32 &&
           layout.masks[0] == 0xFF0000 && layout.masks[1] == 0x00FF00 && layout.masks[2] == 0x0000FF;
}

// Rows [row0, row1) and columns [col0, col1) of DIB bits as an image, reading row r from
// `rowAddress(r)`.
template <typename RowAddress>
bool DecodePart(const DibLayout& layout, int row0, int row1, int col0, int col1, RowAddress rowAddress,
                bool toMonochrome, QImage* image)
{
    QImage part(col1 - col0, row1 - row0, QImage::Format_RGB32);
    if (part.isNull())
        return false;
    std::vector<QRgb> line;
    try {
        // Holds a full DIB row although only part is kept, because DibDecodeRow starts at column
        // 0. Running out of memory becomes an ordinary failure.
        line.resize(size_t(layout.width));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int r = row0; r < row1; ++r) {
        DibDecodeRow(layout, rowAddress(r), line.data());
        QRgb* out = reinterpret_cast<QRgb*>(part.scanLine(r - row0));
        for (int c = col0; c < col1; ++c)
            out[c - col0] = toMonochrome ? NearestMonochrome(line[size_t(c)]) : (line[size_t(c)] | 0xFF000000u);
    }
    *image = std::move(part);
    return true;
}

}  // namespace

int SetDIBits(HDC handle, HBITMAP bitmapHandle, UINT startScan, UINT scanLines, const void* bits,
              const BITMAPINFO* info, UINT usage)
{
    GdiBitmap* bitmap = GdiCast<GdiBitmap>(bitmapHandle, OBJ_BITMAP);
    // A null DC is accepted, and DIB_PAL_COLORS indices then refer to the default palette; a
    // handle that is given but fails the check is an error.
    GdiDC* dc = handle ? GdiCheckDC(handle) : nullptr;
    if (!bitmap || !bits || (handle && !dc) || bitmap->image.isNull())
        return 0;
    DibLayout layout;
    if (!ParseInfo(info, usage, dc, &layout))
        return 0;
    Scans scans = SelectScans(layout.height, startScan, scanLines);
    if (scans.count == 0)
        return 0;

    GdiReleaseImage(&bitmap->image);
    QImage& image = bitmap->image;
    const bool mono = IsMonochromeTransferBitmap(bitmap);
    // A wider DIB is cut at the bitmap's right edge, and a narrower one leaves the remaining
    // columns unchanged.
    const int width = std::min(layout.width, image.width());
    std::vector<QRgb> line(size_t(layout.width));
    // Start values that make bottom < top until a row is written, so no change is reported when
    // all the rows fell outside the bitmap.
    int top = INT_MAX, bottom = -1;
    for (int k = 0; k < scans.count; ++k) {
        int r = BufferRowToDibRow(layout, scans, k);
        // Rows match from the top, so a taller DIB loses its lower rows. They are still part of
        // the returned count.
        if (r >= image.height())
            continue;
        DibDecodeRow(layout, static_cast<const BYTE*>(bits) + size_t(k) * layout.stride, line.data());
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(r));
        for (int x = 0; x < width; ++x)
            out[x] = mono ? NearestMonochrome(line[size_t(x)]) : (line[size_t(x)] | 0xFF000000u);
        top = std::min(top, r);
        bottom = std::max(bottom, r);
    }
    if (bottom >= top)
        GdiBitmapChanged(*bitmap, QRect(0, top, width, bottom - top + 1));
    return scans.count;
}

// Works in three ways: without bits and with a zero biBitCount it describes the bitmap, without
// bits but with a depth it fills in the table or masks and the image size, and with bits it copies
// rows as well.
int GetDIBits(HDC handle, HBITMAP bitmapHandle, UINT startScan, UINT scanLines, LPVOID bits, LPBITMAPINFO info,
              UINT usage)
{
    GdiBitmap* bitmap = GdiCast<GdiBitmap>(bitmapHandle, OBJ_BITMAP);
    GdiDC* dc = handle ? GdiCheckDC(handle) : nullptr;
    if (!bitmap || !info || (handle && !dc) || bitmap->image.isNull())
        return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > maxHeaderSize)
        return 0;
    if (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)
        return 0;
    const int bitmapWidth = bitmap->image.width(), bitmapHeight = bitmap->image.height();

    // Has to come before ParseInfo, which refuses a depth of 0.
    if (!bits && h.biBitCount == 0) {
        // The bitmap's own format, header only.
        const int depth = bitmap->bitsPerPixel;
        h.biWidth = bitmapWidth;
        h.biHeight = bitmapHeight;
        h.biPlanes = 1;
        h.biBitCount = WORD(depth);
        if (bitmap->isDibSection)
            h.biCompression = bitmap->dibHeader.biCompression;
        else
            h.biCompression = depth == 16 || depth == 32 ? BI_BITFIELDS : BI_RGB;
        h.biSizeImage = DWORD(DibRowStride(bitmapWidth, depth) * size_t(bitmapHeight));
        h.biXPelsPerMeter = 0;
        h.biYPelsPerMeter = 0;
        h.biClrUsed = 0;
        h.biClrImportant = 0;
        return bitmapHeight;
    }

    DibLayout layout;
    if (!ParseInfo(info, usage, dc, &layout))
        return 0;
    // The table and masks are GetDIBits' to fill in, not the caller's.
    const int tableSize = DibColorTableSize(h);
    BYTE* table = reinterpret_cast<BYTE*>(info) + h.biSize;
    if (layout.bitCount <= 8) {
        std::vector<QRgb> colors;
        // Writes the indices 0, 1, 2 and so on as the table, and keeps the palette colours they
        // stand for to match pixels against.
        if (usage == DIB_PAL_COLORS) {
            const std::vector<PALETTEENTRY>& palette = DCPalette(dc) ? *DCPalette(dc) : DibDefaultPalette();
            for (int i = 0; i < tableSize; ++i) {
                const PALETTEENTRY& e = palette[size_t(i) < palette.size() ? size_t(i) : 0];
                colors.push_back(qRgb(e.peRed, e.peGreen, e.peBlue));
                WORD index = WORD(i);
                std::memcpy(table + 2 * i, &index, sizeof index);
            }
        } else {
            colors = ReportedColors(*bitmap, layout.bitCount);
            // Cut to the number of entries the header has room for, so with biClrUsed 16 the
            // encoded pixels use only indices 0 to 15.
            colors.resize(size_t(tableSize));
            for (int i = 0; i < tableSize; ++i) {
                RGBQUAD q = {BYTE(qBlue(colors[size_t(i)])), BYTE(qGreen(colors[size_t(i)])),
                             BYTE(qRed(colors[size_t(i)])), 0};
                std::memcpy(table + 4 * i, &q, sizeof q);
            }
        }
        // DibEncodeRow then searches the colours just reported, so the pixel indices agree with
        // the table the caller gets.
        layout.colors = std::move(colors);
    } else if (h.biCompression == BI_BITFIELDS) {
        // Masks that are not all zero are kept and used for encoding. All-zero ones become 5-6-5
        // at 16 bpp or the usual 8-8-8 at 32.
        if (!layout.masks[0] && !layout.masks[1] && !layout.masks[2]) {
            if (layout.bitCount == 16) {
                layout.masks[0] = 0xF800;
                layout.masks[1] = 0x07E0;
                layout.masks[2] = 0x001F;
            } else {
                layout.masks[0] = 0xFF0000;
                layout.masks[1] = 0x00FF00;
                layout.masks[2] = 0x0000FF;
            }
        }
        if (h.biSize < 52)
            std::memcpy(table, layout.masks, sizeof layout.masks);
    }
    h.biSizeImage = DWORD(layout.stride * size_t(layout.height));
    // Without a buffer the result only signals success, not a number of lines.
    if (!bits)
        return 1;

    Scans scans = SelectScans(layout.height, startScan, scanLines);
    if (scans.count == 0)
        return 0;
    GdiReleaseImage(&bitmap->image);
    const int width = std::min(layout.width, bitmapWidth);
    // Starts out black, and the copy below overwrites only the first width pixels, so columns to
    // the right of the bitmap stay black: a 16-wide DIB of a 10-wide bitmap has black in columns
    // 10 to 15.
    std::vector<QRgb> line(size_t(layout.width), qRgb(0, 0, 0));
    int copied = 0;
    for (int k = 0; k < scans.count; ++k) {
        BYTE* out = static_cast<BYTE*>(bits) + size_t(k) * layout.stride;
        // Clears the row padding, which the encoder may leave alone, and gives defined contents to
        // rows that lie below the bitmap.
        std::memset(out, 0, layout.stride);
        int r = BufferRowToDibRow(layout, scans, k);
        // These rows are zeroed but not counted, unlike in SetDIBits, whose result includes them.
        if (r >= bitmapHeight)
            continue;
        const QRgb* in = reinterpret_cast<const QRgb*>(bitmap->image.constScanLine(r));
        std::copy(in, in + width, line.begin());
        DibEncodeRow(layout, line.data(), out);
        ++copied;
    }
    return copied;
}

LONG GetBitmapBits(HBITMAP bitmapHandle, LONG size, LPVOID bits)
{
    GdiBitmap* bitmap = GdiCast<GdiBitmap>(bitmapHandle, OBJ_BITMAP);
    if (!bitmap || bitmap->image.isNull())
        return 0;
    const DibLayout layout = DeviceBitsLayout(*bitmap);
    // Taken in 64 bits so that the limits below are applied to the true size.
    const long long total = (long long)layout.stride * layout.height;
    // A null buffer asks for the size, so the byte count comes back without any copying.
    if (!bits)
        return LONG(std::min<long long>(total, LONG_MAX));
    if (size <= 0)
        return 0;
    const long long wanted = std::min<long long>(size, total);
    GdiReleaseImage(&bitmap->image);
    std::vector<BYTE> row(layout.stride);
    long long done = 0;
    for (int y = 0; y < layout.height && done < wanted; ++y) {
        std::fill(row.begin(), row.end(), BYTE(0));
        DibEncodeRow(layout, reinterpret_cast<const QRgb*>(bitmap->image.constScanLine(y)), row.data());
        // The last row may be cut: at a stride of 10, a request for 25 bytes copies 10, 10 and 5.
        size_t n = size_t(std::min<long long>((long long)layout.stride, wanted - done));
        std::memcpy(static_cast<BYTE*>(bits) + done, row.data(), n);
        done += (long long)n;
    }
    return LONG(done);
}

LONG SetBitmapBits(HBITMAP bitmapHandle, DWORD size, const void* bits)
{
    GdiBitmap* bitmap = GdiCast<GdiBitmap>(bitmapHandle, OBJ_BITMAP);
    if (!bitmap || !bits || bitmap->image.isNull() || size == 0)
        return 0;
    const DibLayout layout = DeviceBitsLayout(*bitmap);
    const long long total = (long long)layout.stride * layout.height;
    // Bytes beyond the bitmap's size are ignored.
    const long long given = std::min<long long>(size, total);
    GdiReleaseImage(&bitmap->image);
    std::vector<BYTE> row(layout.stride);
    std::vector<QRgb> line(size_t(layout.width));
    long long done = 0;
    int y = 0;
    for (; y < layout.height && done < given; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(bitmap->image.scanLine(y));
        size_t n = size_t(std::min<long long>((long long)layout.stride, given - done));
        if (n < layout.stride) {
            // A partial last row keeps the rest of what the row held.
            std::fill(row.begin(), row.end(), BYTE(0));
            DibEncodeRow(layout, out, row.data());
        }
        // Decoding works from this copy because the caller's data may end in the middle of a row,
        // while DibDecodeRow reads the full width.
        std::memcpy(row.data(), static_cast<const BYTE*>(bits) + done, n);
        DibDecodeRow(layout, row.data(), line.data());
        for (int x = 0; x < layout.width; ++x)
            out[x] = line[size_t(x)] | 0xFF000000u;
        done += (long long)n;
    }
    // After the loop y is the number of rows written, a partial last one included.
    GdiBitmapChanged(*bitmap, QRect(0, 0, layout.width, y));
    return LONG(done);
}

int SetDIBitsToDevice(HDC handle, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
                      UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !bits || !dc->target)
        return 0;
    DibLayout layout;
    if (!ParseInfo(info, usage, dc, &layout))
        return 0;
    Scans scans = SelectScans(layout.height, startScan, scanLines);
    if (scans.count == 0)
        return 0;
    // The DWORD sizes are limited to the int range, and the edges are then computed in 64 bits so
    // the sums cannot wrap.
    const long long w = std::min<long long>(width, INT_MAX), h = std::min<long long>(height, INT_MAX);
    // ySrc counts from the bottom of the DIB, for top-down DIBs too.
    const long long top = (long long)layout.height - ySrc - h;
    // Intersects the source rectangle with the rows the buffer holds. For height 10, ySrc 2 and h
    // 3, top is 5 and the rectangle covers rows 5 to 7.
    const int row0 = int(std::max<long long>(top, scans.firstRow));
    const int row1 = int(std::min<long long>(top + h, (long long)scans.firstRow + scans.count));
    const int col0 = int(std::max<long long>(xSrc, 0));
    const int col1 = int(std::min<long long>((long long)xSrc + w, layout.width));
    // A top-down DIB reports all the lines held. A bottom-up one counts from startScan to the
    // rectangle's upper edge: with startScan 4, 4 lines and ySrc + h = 6 the result is min(6, 8) -
    // 4 = 2.
    const int result = layout.topDown ? scans.count
                                      : int(std::max<long long>(
                                            0, std::min<long long>((long long)ySrc + h, (long long)startScan + scans.count) -
                                                   startScan));
    // Nothing to draw is not a failure here, so the line count is still returned.
    if (row0 >= row1 || col0 >= col1)
        return result;

    const bool mono = TransferTargetIsMonochrome(*dc);
    // No stretching: the DIB's pixels land one for one from the mapped origin.
    const POINT origin = GdiToDevice(*dc, xDest, yDest);
    // Moves the destination by what was clipped off the source: with xSrc -3, col0 is 0 and
    // drawing starts 3 pixels further right. The next line does the same for rows.
    const int destX = ClampTransferToInt((long long)origin.x + (col0 - xSrc));
    const int destY = ClampTransferToInt(origin.y + ((long long)row0 - top));
    GdiBlitSource source;
    source.background = 0xFFFFFFu;
    QImage part;
    // A monochrome target always takes the decoding path, since that is where pixels are reduced
    // to black and white.
    if (ReadInPlace(layout, bits) && !mono) {
        // Wraps the caller's memory without copying and spans only the lines held, so the bits
        // must stay valid until the blit is done.
        part = QImage(static_cast<const uchar*>(bits), layout.width, scans.count, qsizetype(layout.stride),
                      QImage::Format_RGB32);
        source.x = col0;
        source.width = col1 - col0;
        if (layout.topDown) {
            source.y = row0 - scans.firstRow;
            source.height = row1 - row0;
        } else {
            // Stored bottom row first: the rectangle runs upwards through the buffer.
            source.y = scans.firstRow + scans.count - 1 - row0;
            source.height = -(row1 - row0);
        }
    } else {
        auto rowAddress = [&](int r) {
            // Inverse of BufferRowToDibRow: from a DIB row to its place in the buffer.
            int k = layout.topDown ? r - scans.firstRow : scans.firstRow + scans.count - 1 - r;
            return static_cast<const BYTE*>(bits) + size_t(k) * layout.stride;
        };
        if (!DecodePart(layout, row0, row1, col0, col1, rowAddress, mono, &part))
            return 0;
        // The decoded part holds just the clipped rectangle, so its own size is the source size
        // and no offset is set.
        source.width = part.width();
        source.height = part.height();
    }
    if (part.isNull())
        return 0;
    // Only a pointer is stored, so part has to outlive the blit.
    source.image = &part;
    GdiRasterBlit(*dc, destX, destY, col1 - col0, row1 - row0, &source, SRCCOPY);
    return result;
}

int StretchDIBits(HDC handle, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !dc->target)
        return 0;
    DibLayout layout;
    if (!ParseInfo(info, usage, dc, &layout))
        return 0;
    POINT origin;
    SIZE extent;
    TransferDeviceRect(*dc, xDest, yDest, destWidth, destHeight, &origin, &extent);
    // Tested before bits, so a raster operation that needs no source works with a null buffer. The
    // header is still parsed, as its height is the return value.
    if (!GdiRopUsesSource(rop))
        return GdiRasterBlit(*dc, origin.x, origin.y, extent.cx, extent.cy, nullptr, rop) ? layout.height : 0;
    if (!bits)
        return 0;

    // ySrc counts from the bottom of the DIB; a top-down DIB drawn from its origin (0, 0) is the
    // exception GDI makes, taking its rows from the top.
    long long top = (long long)layout.height - ySrc - srcHeight;
    if (layout.topDown && xSrc == 0 && ySrc == 0 && srcWidth > 0 && srcHeight > 0)
        top = 0;
    // A negative size runs backwards from its starting row or column: with top 9 and srcHeight -4
    // the rows are 6 to 9, so the lowest is 9 - 4 + 1 = 6.
    const long long rowFirst = srcHeight > 0 ? top : top + srcHeight + 1;
    const long long colFirst = srcWidth > 0 ? xSrc : (long long)xSrc + srcWidth + 1;
    // These limits serve the empty test and decoding. The blit still gets the full source
    // rectangle, so clipping does not change the scale.
    const int row0 = int(std::max<long long>(rowFirst, 0));
    const int row1 = int(std::min<long long>(rowFirst + std::abs((long long)srcHeight), layout.height));
    const int col0 = int(std::max<long long>(colFirst, 0));
    const int col1 = int(std::min<long long>(colFirst + std::abs((long long)srcWidth), layout.width));
    // Unlike SetDIBitsToDevice, an empty overlap returns 0.
    if (row0 >= row1 || col0 >= col1)
        return 0;

    // On a monochrome bitmap only white becomes white; of a two-colour DIB's entries the
    // brighter does (the first on a tie).
    const bool mono = TransferTargetIsMonochrome(*dc);
    // Rewriting the table is enough because one-bit pixels are never read in place, so the
    // decoding below goes through these two entries.
    if (mono && layout.bitCount == 1) {
        int sum0 = qRed(layout.colors[0]) + qGreen(layout.colors[0]) + qBlue(layout.colors[0]);
        int sum1 = qRed(layout.colors[1]) + qGreen(layout.colors[1]) + qBlue(layout.colors[1]);
        bool firstWhite = sum0 >= sum1;
        layout.colors[0] = firstWhite ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        layout.colors[1] = firstWhite ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    GdiBlitSource source;
    source.background = 0xFFFFFFu;
    QImage part;
    if (ReadInPlace(layout, bits)) {
        part = QImage(static_cast<const uchar*>(bits), layout.width, layout.height, qsizetype(layout.stride),
                      QImage::Format_RGB32);
        source.x = xSrc;
        source.width = srcWidth;
        if (layout.topDown) {
            source.y = ClampTransferToInt(top);
            source.height = srcHeight;
        } else {
            // Stored bottom row first: the rectangle's rows run the other way through the bits.
            source.y = ClampTransferToInt(layout.height - 1 - top);
            source.height = -srcHeight;
        }
    } else {
        // All the rows are in the buffer here, so DibRowAddress alone handles the storage order.
        auto rowAddress = [&](int r) { return DibRowAddress(layout, bits, r); };
        if (!DecodePart(layout, row0, row1, col0, col1, rowAddress, false, &part))
            return 0;
        // Makes the rectangle relative to the decoded part, and it may begin outside it: xSrc -3
        // with col0 0 stays -3. Mirroring survives too: xSrc 9 and srcWidth -4 give col0 6, so x
        // is 3 and the width stays -4.
        source.x = ClampTransferToInt((long long)xSrc - col0);
        source.y = ClampTransferToInt(top - row0);
        source.width = srcWidth;
        source.height = srcHeight;
    }
    if (part.isNull())
        return 0;
    source.image = &part;
    if (!GdiRasterBlit(*dc, origin.x, origin.y, extent.cx, extent.cy, &source, rop))
        return 0;
    // Success reports the height of the whole DIB, however few rows the source rectangle covered.
    return layout.height;
}
