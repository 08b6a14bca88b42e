/*
 * Converts between packed DIB rows and opaque 32-bit pixels, with a DibLayout describing the
 * stored side in both directions. A layout comes from DibParseHeader, which decodes a caller's
 * BITMAPINFO, or from DibDeviceLayout, which builds one from a size and depth alone. DibToImage
 * and DibFromImage walk the picture from its top row, let DibRowAddress find the stored row and
 * pass it to DibDecodeRow or DibEncodeRow. The row functions do not check the layout: decoding 8
 * bpp and less needs a colour for every possible index, and 16 and 32 bpp need their masks set.
 */
#include "platform/gdi/DibFormat.h"

#include <cstring>

namespace {

// Held in 64 bits because DibParseHeader compares it with a 64-bit product of width and height.
const qint64 maxDibPixels = qint64(256) * 1024 * 1024;

// Position of the lowest set bit, so 0x03E0 gives 5. The test for a nonzero mask ends the loop for
// an empty mask, which gives 0.
int MaskShift(DWORD mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Counts the unbroken run of ones from the lowest set bit: 0xF800 gives 5, an empty mask 0. Bits
// above a gap in the mask are not counted.
int MaskLength(DWORD mask)
{
    mask >>= MaskShift(mask);
    int length = 0;
    while (mask & 1) {
        mask >>= 1;
        ++length;
    }
    return length;
}

// A channel of `length` bits widened to 8 bits by repeating its top bits, as GDI expands 5-bit
// and 6-bit fields (31 -> 255, 16 -> 132).
inline int WidenField(DWORD pixel, DWORD mask, int shift, int length)
{
    // A channel without a mask reads as 0. The loop below relies on this exit too, since a length
    // of 0 would never advance filled.
    if (length <= 0)
        return 0;
    DWORD v = (pixel & mask) >> shift;
    // Fields wider than 8 bits keep their top 8, so a 10-bit 1020 becomes 255.
    if (length >= 8)
        return int(v >> (length - 8));
    int result = 0;
    int filled = 0;
    while (filled < 8) {
        int take = 8 - filled;
        // For a 5-bit 16 the first pass gives 16 << 3 = 128, the second has 3 bits left and adds
        // 16 >> 2 = 4, making 132. A 1-bit field runs eight passes and gives 0 or 255.
        if (take >= length)
            result |= int(v << (take - length));
        else
            result |= int(v >> (length - take));
        filled += length;
    }
    return result & 0xFF;
}

// Inverse of WidenField: keeps the top bits of the 8-bit value, so 132 in a 5-bit field is 132 >>
// 3 = 16 again. The low bits are cut off, not rounded.
inline DWORD NarrowField(int value, DWORD mask, int shift, int length)
{
    if (length <= 0)
        return 0;
    DWORD v = length >= 8 ? DWORD(value) << (length - 8) : DWORD(value) >> (8 - length);
    return (v << shift) & mask;
}

}  // namespace

size_t DibRowStride(int width, int bitCount)
{
    if (width <= 0 || bitCount <= 0 || bitCount > 32)
        return 0;
    // Rounds the row's bits up to whole 32-bit units: 3 pixels at 24 bpp are 72 bits, (72 + 31) /
    // 32 = 3 units, 12 bytes.
    return ((size_t(width) * size_t(bitCount) + 31) / 32) * 4;
}

int DibColorTableSize(const BITMAPINFOHEADER& header)
{
    if (header.biBitCount <= 8) {
        int full = 1 << header.biBitCount;
        // Zero means a full table, and a count beyond what the depth can index is cut to the full
        // table, so an 8 bpp header never yields more than 256 entries.
        if (header.biClrUsed == 0 || header.biClrUsed > DWORD(full))
            return full;
        return int(header.biClrUsed);
    }
    // Above 8 bpp the table is optional and pixels do not index it, but its entries still take up
    // room before a packed DIB's bits, so they have to be counted.
    return header.biClrUsed > 256 ? 256 : int(header.biClrUsed);
}

size_t DibImageSize(const BITMAPINFOHEADER& header)
{
    LONG height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    return DibRowStride(header.biWidth, header.biBitCount) * size_t(height);
}

// Entry order matters to callers: the first ten and last ten entries go to opposite ends of an
// 8-bit table, and DibDeviceLayout picks its sixteen colours by position. The vector is built on
// the first call and returned by reference.
const std::vector<PALETTEENTRY>& DibDefaultPalette()
{
    static const std::vector<PALETTEENTRY> palette = {
        {0x00, 0x00, 0x00, 0}, {0x80, 0x00, 0x00, 0}, {0x00, 0x80, 0x00, 0}, {0x80, 0x80, 0x00, 0},
        {0x00, 0x00, 0x80, 0}, {0x80, 0x00, 0x80, 0}, {0x00, 0x80, 0x80, 0}, {0xC0, 0xC0, 0xC0, 0},
        {0xC0, 0xDC, 0xC0, 0}, {0xA6, 0xCA, 0xF0, 0}, {0xFF, 0xFB, 0xF0, 0}, {0xA0, 0xA0, 0xA4, 0},
        {0x80, 0x80, 0x80, 0}, {0xFF, 0x00, 0x00, 0}, {0x00, 0xFF, 0x00, 0}, {0xFF, 0xFF, 0x00, 0},
        {0x00, 0x00, 0xFF, 0}, {0xFF, 0x00, 0xFF, 0}, {0x00, 0xFF, 0xFF, 0}, {0xFF, 0xFF, 0xFF, 0},
    };
    return palette;
}

bool DibParseHeader(const BITMAPINFO* info, UINT usage, const std::vector<PALETTEENTRY>* palette,
                    DibLayout* layout)
{
    if (!info || !layout)
        return false;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    // The most negative LONG has no positive counterpart, so it is refused before the height is
    // negated below.
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == LONG(0x80000000))
        return false;
    int bits = h.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    if (h.biCompression != BI_RGB && !(h.biCompression == BI_BITFIELDS && (bits == 16 || bits == 32)))
        return false;
    // Everything is gathered in a local layout and moved out at the end, so a refused header
    // leaves the caller's layout as it was.
    DibLayout l;
    l.width = h.biWidth;
    l.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    if (qint64(l.width) * l.height > maxDibPixels)
        return false;
    l.topDown = h.biHeight < 0;
    l.bitCount = bits;
    l.compression = h.biCompression;
    l.stride = DibRowStride(l.width, bits);

    const BYTE* afterHeader = reinterpret_cast<const BYTE*>(info) + h.biSize;
    size_t headerSize = h.biSize;
    if (h.biCompression == BI_BITFIELDS) {
        // A plain header is followed by the three masks; larger headers hold them at offset 40.
        const BYTE* maskBytes = h.biSize >= 52 ? reinterpret_cast<const BYTE*>(info) + 40 : afterHeader;
        std::memcpy(l.masks, maskBytes, sizeof l.masks);
        // With a 40-byte header the masks fill bytes 40 to 51 and the colour table starts at 52.
        // Larger headers already count the masks in biSize, so nothing is added for them.
        if (h.biSize < 52) {
            headerSize += sizeof l.masks;
            afterHeader += sizeof l.masks;
        }
    } else if (bits == 16) {
        // BI_RGB at 16 bpp means five bits a channel with the top bit unused.
        l.masks[0] = 0x7C00;
        l.masks[1] = 0x03E0;
        l.masks[2] = 0x001F;
    } else if (bits == 32 || bits == 24) {
        l.masks[0] = 0xFF0000;
        l.masks[1] = 0x00FF00;
        l.masks[2] = 0x0000FF;
    }

    int entries = DibColorTableSize(h);
    if (usage == DIB_PAL_COLORS) {
        const std::vector<PALETTEENTRY>& pal = palette && !palette->empty() ? *palette : DibDefaultPalette();
        const BYTE* p = afterHeader;
        for (int i = 0; i < entries; ++i) {
            WORD index;
            // Copied bytewise because a table after a header of arbitrary size need not be aligned
            // for WORD access.
            std::memcpy(&index, p + 2 * i, sizeof index);
            // An index past the end of the palette takes entry 0 instead of reading outside it.
            const PALETTEENTRY& e = pal[index < pal.size() ? index : 0];
            l.colors.push_back(qRgb(e.peRed, e.peGreen, e.peBlue));
        }
        headerSize += size_t(entries) * 2;
    } else {
        const BYTE* p = afterHeader;
        for (int i = 0; i < entries; ++i) {
            RGBQUAD q;
            std::memcpy(&q, p + 4 * i, sizeof q);
            l.colors.push_back(qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue));
        }
        headerSize += size_t(entries) * 4;
    }
    // Pads a short table with black up to 2, 16 or 256 entries, because DibDecodeRow indexes it
    // with whatever the pixel holds. headerSize counts only the stored entries: 16 RGBQUADs after
    // a 40-byte header give 104.
    if (bits <= 8)
        l.colors.resize(size_t(1) << bits, qRgb(0, 0, 0));
    l.headerSize = headerSize;
    *layout = std::move(l);
    return true;
}

// Alpha plays no part in the distance. On a tie the lowest index wins, because only a strictly
// smaller distance replaces the best, and an empty table gives 0.
int DibNearestIndex(const std::vector<QRgb>& colors, QRgb color)
{
    int best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < colors.size(); ++i) {
        int dr = qRed(colors[i]) - qRed(color);
        int dg = qGreen(colors[i]) - qGreen(color);
        int db = qBlue(colors[i]) - qBlue(color);
        long d = long(dr) * dr + long(dg) * dg + long(db) * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = int(i);
            bestDistance = d;
            if (d == 0)
                break;
        }
    }
    return best;
}

void DibDecodeRow(const DibLayout& layout, const BYTE* row, QRgb* pixels)
{
    const int w = layout.width;
    switch (layout.bitCount) {
    // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1, shifted right by 5.
    // At 4 bpp the even pixel is likewise the high half of the byte.
    case 1:
        for (int x = 0; x < w; ++x)
            pixels[x] = layout.colors[(row[x >> 3] >> (7 - (x & 7))) & 1];
        break;
    case 4:
        for (int x = 0; x < w; ++x)
            pixels[x] = layout.colors[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
        break;
    case 8:
        for (int x = 0; x < w; ++x)
            pixels[x] = layout.colors[row[x]];
        break;
    case 24:
        // Stored byte order is blue, green, red.
        for (int x = 0; x < w; ++x, row += 3)
            pixels[x] = qRgb(row[2], row[1], row[0]);
        break;
    case 16:
    case 32: {
        // The usual masks already match QRgb's channel positions, so only the top byte needs
        // replacing with opaque alpha.
        if (layout.bitCount == 32 && layout.masks[0] == 0xFF0000 && layout.masks[1] == 0xFF00 &&
            layout.masks[2] == 0xFF) {
            // Rows after a header of any size may sit at any address.
            for (int x = 0; x < w; ++x) {
                DWORD v;
                std::memcpy(&v, row + 4 * x, 4);
                pixels[x] = 0xFF000000u | (v & 0xFFFFFFu);
            }
            break;
        }
        // Worked out once per row, as the masks are the same for all its pixels.
        int shifts[3], lengths[3];
        for (int c = 0; c < 3; ++c) {
            shifts[c] = MaskShift(layout.masks[c]);
            lengths[c] = MaskLength(layout.masks[c]);
        }
        for (int x = 0; x < w; ++x) {
            DWORD v;
            if (layout.bitCount == 16)
                v = DWORD(row[2 * x]) | (DWORD(row[2 * x + 1]) << 8);
            else
                std::memcpy(&v, row + 4 * x, 4);
            pixels[x] = qRgb(WidenField(v, layout.masks[0], shifts[0], lengths[0]),
                             WidenField(v, layout.masks[1], shifts[1], lengths[1]),
                             WidenField(v, layout.masks[2], shifts[2], lengths[2]));
        }
        break;
    }
    // Any other depth leaves the output untouched.
    default:
        break;
    }
}

void DibEncodeRow(const DibLayout& layout, const QRgb* pixels, BYTE* row)
{
    const int w = layout.width;
    switch (layout.bitCount) {
    case 1:
    case 4:
    case 8: {
        // Runs of one colour are common (masks, flat fills): remember the last lookup.
        QRgb lastColor = 0;
        // Minus one marks that there is no earlier lookup, so the first pixel always searches the
        // table.
        int lastIndex = -1;
        if (layout.bitCount != 8)
            std::memset(row, 0, DibRowStride(w, layout.bitCount));
        for (int x = 0; x < w; ++x) {
            // Alpha is forced to opaque first, so pixels differing only in alpha share the
            // remembered lookup.
            QRgb c = pixels[x] | 0xFF000000u;
            int index = lastIndex >= 0 && c == lastColor ? lastIndex : DibNearestIndex(layout.colors, c);
            lastColor = c;
            lastIndex = index;
            if (layout.bitCount == 8)
                row[x] = BYTE(index);
            else if (layout.bitCount == 4)
                row[x >> 1] |= BYTE(index << ((x & 1) ? 0 : 4));
            else if (index)
                row[x >> 3] |= BYTE(0x80 >> (x & 7));
        }
        break;
    }
    // Only the pixel bytes are written; padding at the end of the row keeps what it held.
    case 24:
        for (int x = 0; x < w; ++x, row += 3) {
            row[0] = BYTE(qBlue(pixels[x]));
            row[1] = BYTE(qGreen(pixels[x]));
            row[2] = BYTE(qRed(pixels[x]));
        }
        break;
    case 16:
    case 32: {
        if (layout.bitCount == 32 && layout.masks[0] == 0xFF0000 && layout.masks[1] == 0xFF00 &&
            layout.masks[2] == 0xFF) {
            for (int x = 0; x < w; ++x) {
                // The unused top byte is stored as 0 rather than as the image's alpha.
                const DWORD v = pixels[x] & 0xFFFFFFu;
                std::memcpy(row + 4 * x, &v, 4);
            }
            break;
        }
        int shifts[3], lengths[3];
        for (int c = 0; c < 3; ++c) {
            shifts[c] = MaskShift(layout.masks[c]);
            lengths[c] = MaskLength(layout.masks[c]);
        }
        for (int x = 0; x < w; ++x) {
            DWORD v = NarrowField(qRed(pixels[x]), layout.masks[0], shifts[0], lengths[0]) |
                      NarrowField(qGreen(pixels[x]), layout.masks[1], shifts[1], lengths[1]) |
                      NarrowField(qBlue(pixels[x]), layout.masks[2], shifts[2], lengths[2]);
            if (layout.bitCount == 16) {
                row[2 * x] = BYTE(v);
                row[2 * x + 1] = BYTE(v >> 8);
            } else {
                std::memcpy(row + 4 * x, &v, 4);
            }
        }
        break;
    }
    default:
        break;
    }
}

// Row 0 is the top of the picture. In a bottom-up DIB of 100 rows it is stored last, at row 99.
const BYTE* DibRowAddress(const DibLayout& layout, const void* bits, int y)
{
    int stored = layout.topDown ? y : layout.height - 1 - y;
    return static_cast<const BYTE*>(bits) + size_t(stored) * layout.stride;
}

BYTE* DibRowAddress(const DibLayout& layout, void* bits, int y)
{
    int stored = layout.topDown ? y : layout.height - 1 - y;
    return static_cast<BYTE*>(bits) + size_t(stored) * layout.stride;
}

bool DibToImage(const DibLayout& layout, const void* bits, QImage* image)
{
    if (!bits || !image || layout.width <= 0 || layout.height <= 0)
        return false;
    // Decoded into a new image that replaces the caller's only once it is complete, so a failed
    // allocation leaves that one alone.
    QImage result(layout.width, layout.height, QImage::Format_RGB32);
    if (result.isNull())
        return false;
    for (int y = 0; y < layout.height; ++y)
        DibDecodeRow(layout, DibRowAddress(layout, bits, y), reinterpret_cast<QRgb*>(result.scanLine(y)));
    *image = std::move(result);
    return true;
}

void DibFromImage(const QImage& image, const DibLayout& layout, void* bits)
{
    // A mismatch in size or format writes nothing and is not reported; the loop reads layout.width
    // 32-bit pixels from each image row, so both must agree.
    if (!bits || image.width() != layout.width || image.height() != layout.height ||
        image.format() != QImage::Format_RGB32)
        return;
    for (int y = 0; y < layout.height; ++y)
        DibEncodeRow(layout, reinterpret_cast<const QRgb*>(image.constScanLine(y)), DibRowAddress(layout, bits, y));
}

size_t DibDeviceRowStride(int width, int bitCount)
{
    if (width <= 0 || bitCount <= 0 || bitCount > 32)
        return 0;
    // Padding is to 16 bits here: 3 pixels at 24 bpp take 10 bytes, where a DIB row takes 12.
    return ((size_t(width) * size_t(bitCount) + 15) / 16) * 2;
}

// There is no header behind this layout, so compression and headerSize keep their defaults.
DibLayout DibDeviceLayout(int width, int height, int bitCount)
{
    DibLayout l;
    l.width = width;
    l.height = height;
    l.topDown = true;
    l.bitCount = bitCount;
    l.stride = DibDeviceRowStride(width, bitCount);
    if (bitCount == 16) {
        l.masks[0] = 0x7C00;
        l.masks[1] = 0x03E0;
        l.masks[2] = 0x001F;
    } else if (bitCount >= 24) {
        l.masks[0] = 0xFF0000;
        l.masks[1] = 0x00FF00;
        l.masks[2] = 0x0000FF;
    }
    const std::vector<PALETTEENTRY>& system = DibDefaultPalette();
    auto rgb = [&system](size_t i) { return qRgb(system[i].peRed, system[i].peGreen, system[i].peBlue); };
    if (bitCount == 1) {
        l.colors = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    } else if (bitCount == 4) {
        // The sixteen fixed colours: the first eight system colours, grey, then the bright ones.
        for (size_t i = 0; i < 7; ++i)
            l.colors.push_back(rgb(i));
        l.colors.push_back(rgb(12));   // 808080
        l.colors.push_back(rgb(7));    // C0C0C0
        for (size_t i = 13; i < 20; ++i)
            l.colors.push_back(rgb(i));
    } else if (bitCount == 8) {
        // The system palette: ten fixed colours at each end, black between.
        l.colors.assign(256, qRgb(0, 0, 0));
        // Positions 0 to 9 fill indices 0 to 9, and positions 10 to 19 fill indices 246 to 255.
        for (size_t i = 0; i < 10; ++i) {
            l.colors[i] = rgb(i);
            l.colors[246 + i] = rgb(10 + i);
        }
    }
    return l;
}
