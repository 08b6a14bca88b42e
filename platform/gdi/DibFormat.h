// Device-independent bitmap layout: row strides, colour tables, bit masks, and the conversion
// of DIB rows (1/4/8/16/24/32 bpp, BI_RGB and BI_BITFIELDS, top-down or bottom-up) to and from
// the layer's 32-bit images. Internal to platform/gdi.
#pragma once

#include <cstddef>
#include <vector>

#include <QImage>
#include <QRgb>

#include "platform/gdi/GdiTypes.h"

// A DIB's header decoded into what the row conversions need.
struct DibLayout {
    int width = 0;
    int height = 0;              // always positive; topDown says the row order
    bool topDown = false;
    int bitCount = 0;
    DWORD compression = BI_RGB;
    size_t stride = 0;           // bytes per row, DWORD aligned
    DWORD masks[3] = {0, 0, 0};  // red, green, blue for 16 and 32 bpp
    std::vector<QRgb> colors;    // the colour table for 8 bpp and less, opaque
    size_t headerSize = 0;       // header + masks + colour table: where a packed DIB's bits start
};

// Bytes per DIB row: rows are padded to 32 bits. 0 for a bad width or depth.
size_t DibRowStride(int width, int bitCount);
// Entries in the colour table that follows the header (biClrUsed, or 2^bitCount up to 8 bpp).
int DibColorTableSize(const BITMAPINFOHEADER& header);
// Bytes of the bits, rows times stride.
size_t DibImageSize(const BITMAPINFOHEADER& header);

// Decodes a header (BITMAPINFOHEADER or a larger version) with its colour table. DIB_PAL_COLORS
// tables hold WORD indices into `palette` (the DC's palette; NULL: the default palette).
// False for RLE, bad sizes, depths other than 1/4/8/16/24/32, or sizes beyond 256 megapixels.
bool DibParseHeader(const BITMAPINFO* info, UINT usage, const std::vector<PALETTEENTRY>* palette,
                    DibLayout* layout);

// One row of DIB bits to opaque RGB32 pixels and back. Encoding to 8 bpp and less picks the
// nearest colour of the table.
void DibDecodeRow(const DibLayout& layout, const BYTE* row, QRgb* pixels);
void DibEncodeRow(const DibLayout& layout, const QRgb* pixels, BYTE* row);
// Start of row y (0 = top of the picture) within the bits.
const BYTE* DibRowAddress(const DibLayout& layout, const void* bits, int y);
BYTE* DibRowAddress(const DibLayout& layout, void* bits, int y);

// Whole pictures: the bits to a new RGB32 image, and an RGB32 image of the same size to bits.
bool DibToImage(const DibLayout& layout, const void* bits, QImage* image);
void DibFromImage(const QImage& image, const DibLayout& layout, void* bits);

// The row layout of device-dependent bitmap bits (CreateBitmap, Get/SetBitmapBits): rows
// top-down and padded to 16 bits; 4 and 8 bpp index the device's fixed colours.
DibLayout DibDeviceLayout(int width, int height, int bitCount);
// Bytes per row of device-dependent bitmap bits.
size_t DibDeviceRowStride(int width, int bitCount);

// Nearest entry of a colour table, by squared distance; exact matches win.
int DibNearestIndex(const std::vector<QRgb>& colors, QRgb color);

// The 20 colours of the default palette, as GDI has them.
const std::vector<PALETTEENTRY>& DibDefaultPalette();
