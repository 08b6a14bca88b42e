/*
 * Creates plain bitmaps and DIB sections, and keeps the two forms of a DIB section in step. Plain
 * bitmaps hold their pixels in a 32-bit image and only remember their nominal depth. A converted
 * section also has the program's bits, and two flags say which side is ahead: dibImageDrawn when
 * the image was drawn on, dibBitsNewer when the bits may have been written. Marking sections stale
 * flushes drawing to the bits, and reloading decodes the bits before the image is used again.
 * Sections are found through a registry keyed by image address, which creation fills and
 * GdiForgetBitmap clears.
 */
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DibFormat.h"
#include "platform/gdi/Gdi.h"

namespace {

// 268,435,456 pixels, so 16384 x 16384 just passes; at four bytes a pixel that is 1 GiB of image.
const qint64 maxBitmapPixels = qint64(256) * 1024 * 1024;

// Every DIB section, by image: either drawn in place (32-bit top-down, the image wraps the
// bits) or kept as a converted copy of its bits.
struct Section {
    GdiBitmap* bitmap;
    bool inPlace;
};

// The map is allocated once and never freed, so it stays usable while other static objects are
// destroyed at exit.
std::unordered_map<const QImage*, Section>& DibSections()
{
    static auto* sections = new std::unordered_map<const QImage*, Section>;
    return *sections;
}

// False for plain bitmaps, for in-place sections and for sections no longer registered, so the
// sync functions below can be called on any bitmap and do nothing where there is only one form.
bool IsConverted(const GdiBitmap& bitmap)
{
    if (!bitmap.isDibSection || !bitmap.dibStorage)
        return false;
    auto it = DibSections().find(&bitmap.image);
    return it != DibSections().end() && !it->second.inPlace;
}

QImage WrapBits(const GdiBitmap& bitmap, BYTE* bits)
{
    return QImage(bits, bitmap.image.width(), bitmap.image.height(),
                  qsizetype(DibRowStride(bitmap.image.width(), 32)), QImage::Format_RGB32);
}

// An in-place section whose image was shared (a copy taken) would leave the bits behind on
// the next write; one that already did gets its pixels back into the bits.
void KeepInPlace(GdiBitmap& bitmap)
{
    BYTE* bits = bitmap.dibStorage.get();
    // constBits is used because bits() would itself detach a shared image and move the pixels.
    if (bitmap.image.constBits() != bits) {
        // This second reference keeps the strayed pixels alive while bitmap.image is pointed back
        // at the bits.
        const QImage current = bitmap.image;
        bitmap.image = WrapBits(bitmap, bits);
        for (int y = 0; y < current.height(); ++y)
            std::memcpy(bitmap.image.scanLine(y), current.constScanLine(y), size_t(current.width()) * 4);
    } else if (!bitmap.image.isDetached()) {
        // The pixels are still in the bits but shared; a fresh wrapper has no other owner, so the
        // next write does not detach from them.
        bitmap.image = WrapBits(bitmap, bits);
    }
}

// Rebuilds from the stored fields the layout the section was created with, so that rows are
// encoded and decoded the same way each time.
DibLayout SectionLayout(const GdiBitmap& bitmap)
{
    DibLayout l;
    l.width = bitmap.image.width();
    l.height = bitmap.image.height();
    l.topDown = bitmap.dibTopDown;
    l.bitCount = bitmap.bitsPerPixel;
    l.compression = bitmap.dibHeader.biCompression;
    l.stride = DibRowStride(l.width, l.bitCount);
    if (l.bitCount == 16 || l.bitCount == 32) {
        std::memcpy(l.masks, bitmap.dibMasks, sizeof l.masks);
        if (!l.masks[0] && !l.masks[1] && !l.masks[2]) {
            l.masks[0] = 0xFF0000;
            l.masks[1] = 0x00FF00;
            l.masks[2] = 0x0000FF;
        }
    } else if (l.bitCount == 24) {
        l.masks[0] = 0xFF0000;
        l.masks[1] = 0x00FF00;
        l.masks[2] = 0x0000FF;
    }
    for (const RGBQUAD& q : bitmap.colorTable)
        l.colors.push_back(qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue));
    // The table is filled up with black so that every index a pixel can hold has an entry: a 4-bit
    // section with 10 colours gets 16.
    if (l.bitCount <= 8)
        l.colors.resize(size_t(1) << l.bitCount, qRgb(0, 0, 0));
    return l;
}

bool SizeAcceptable(int width, int height)
{
    // The product is taken in 64 bits, since 65536 x 65536 would overflow an int and could slip
    // under the limit.
    return width > 0 && height > 0 && qint64(width) * height <= maxBitmapPixels;
}

// A black bitmap of the given depth; NULL when the image cannot be had.
GdiBitmap* NewBitmap(int width, int height, int bitsPerPixel)
{
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return nullptr;
    image.fill(qRgb(0, 0, 0));
    GdiBitmap* bitmap = new (std::nothrow) GdiBitmap;
    if (!bitmap)
        return nullptr;
    bitmap->image = std::move(image);
    bitmap->bitsPerPixel = bitsPerPixel;
    return bitmap;
}

// Rounds a requested depth up to the next supported one, so 15 becomes 16 and 17 becomes 24; 0 and
// anything above 32 give 0, which the caller takes as failure.
int DeviceDepth(UINT bitsPerPixel)
{
    if (bitsPerPixel == 1)
        return 1;
    if (bitsPerPixel >= 2 && bitsPerPixel <= 4)
        return 4;
    if (bitsPerPixel >= 5 && bitsPerPixel <= 8)
        return 8;
    if (bitsPerPixel >= 9 && bitsPerPixel <= 16)
        return 16;
    if (bitsPerPixel >= 17 && bitsPerPixel <= 24)
        return 24;
    if (bitsPerPixel >= 25 && bitsPerPixel <= 32)
        return 32;
    return 0;
}

// Whether bitmaps made compatible with the DC are monochrome: memory DCs that hold a
// monochrome bitmap, as the 1x1 one they start with.
bool MakesMonochrome(const GdiDC& dc)
{
    return dc.objectType == OBJ_MEMDC && dc.state.bitmap && dc.state.bitmap->IsMonochrome();
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    int depth = DeviceDepth(bitsPerPixel);
    if (planes != 1 || depth == 0)
        return nullptr;
    // An empty size yields the shared stock bitmap rather than a failure, but only once planes and
    // depth have passed.
    if (width == 0 || height == 0)
        return GdiStockBitmap();
    if (width < 0)
        width = -width;
    if (height < 0)
        height = -height;
    if (!SizeAcceptable(width, height))
        return nullptr;
    GdiBitmap* bitmap = NewBitmap(width, height, depth);
    if (!bitmap)
        return nullptr;
    if (bits) {
        // The caller's rows are read from the top down, each layout.stride bytes after the last,
        // and widened to 32-bit pixels.
        DibLayout layout = DibDeviceLayout(width, height, depth);
        for (int y = 0; y < height; ++y)
            DibDecodeRow(layout, static_cast<const BYTE*>(bits) + size_t(y) * layout.stride,
                         reinterpret_cast<QRgb*>(bitmap->image.scanLine(y)));
    }
    return bitmap;
}

HBITMAP CreateBitmapIndirect(const BITMAP* bitmap)
{
    if (!bitmap)
        return nullptr;
    return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel, bitmap->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC handle, int width, int height)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return nullptr;
    if (width == 0 || height == 0)
        return GdiStockBitmap();
    if (width < 0)
        width = -width;
    if (height < 0)
        height = -height;
    if (!SizeAcceptable(width, height))
        return nullptr;
    return NewBitmap(width, height, MakesMonochrome(*dc) ? 1 : 32);
}

HBITMAP CreateDIBitmap(HDC handle, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage)
{
    if (!header || header->biSize < sizeof(BITMAPINFOHEADER))
        return nullptr;
    GdiDC* dc = handle ? GdiCheckDC(handle) : nullptr;
    if (handle && !dc)
        return nullptr;
    int width = header->biWidth;
    // The sign only tells the row order of a DIB, so it is dropped here; the new bitmap takes just
    // its size from this header, while info describes the bits.
    int height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    if (width <= 0 || height <= 0)
        return nullptr;
    if (!SizeAcceptable(width, height))
        return nullptr;
    // Without a DC the bitmap is monochrome, as it is for a memory DC that holds one.
    GdiBitmap* bitmap = NewBitmap(width, height, !dc || MakesMonochrome(*dc) ? 1 : 32);
    if (!bitmap)
        return nullptr;
    if ((init & CBM_INIT) && bits && info)
        SetDIBits(handle, bitmap, 0, UINT(height), bits, info, usage);
    return bitmap;
}

HBITMAP CreateDIBSection(HDC handle, const BITMAPINFO* info, UINT usage, void** bits, HANDLE /*section*/,
                         DWORD /*offset*/)
{
    // File-mapping sections are not supported: the bits always live in the layer's memory.
    if (bits)
        *bits = nullptr;
    GdiDC* dc = handle ? GdiCheckDC(handle) : nullptr;
    if (handle && !dc)
        return nullptr;
    if (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)
        return nullptr;
    DibLayout layout;
    const std::vector<PALETTEENTRY>* palette = dc && dc->state.palette ? &dc->state.palette->entries : nullptr;
    if (!DibParseHeader(info, usage, palette, &layout))
        return nullptr;
    size_t size = layout.stride * size_t(layout.height);
    std::unique_ptr<BYTE[]> storage(new (std::nothrow) BYTE[size]);
    if (!storage)
        return nullptr;
    // Zeroed before the image is made from it, so both forms start from the same pixels.
    std::memset(storage.get(), 0, size);

    GdiBitmap* bitmap = new (std::nothrow) GdiBitmap;
    if (!bitmap)
        return nullptr;
    bitmap->isDibSection = true;
    bitmap->bitsPerPixel = layout.bitCount;
    bitmap->dibTopDown = layout.topDown;
    BITMAPINFOHEADER& h = bitmap->dibHeader;
    h = info->bmiHeader;
    // The stored header is normalised: plain header size, positive height with the direction kept
    // in dibTopDown, and a full colour table, so 256 entries for 8 bits.
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biHeight = layout.height;
    h.biSizeImage = DWORD(size);
    h.biClrUsed = layout.bitCount <= 8 ? DWORD(1) << layout.bitCount : 0;
    h.biClrImportant = 0;
    // 16-bit sections are recorded with explicit masks even if the caller gave none, so
    // SectionLayout finds the ones that were parsed.
    if (layout.bitCount == 16 || layout.compression == BI_BITFIELDS) {
        h.biCompression = BI_BITFIELDS;
        std::memcpy(bitmap->dibMasks, layout.masks, sizeof bitmap->dibMasks);
    }
    for (QRgb c : layout.colors)
        bitmap->colorTable.push_back(RGBQUAD{BYTE(qBlue(c)), BYTE(qGreen(c)), BYTE(qRed(c)), 0});

    // Only this layout matches Format_RGB32 byte for byte and row for row; any other order of rows
    // or channels needs the converted copy.
    bool direct = layout.bitCount == 32 && layout.topDown && layout.masks[0] == 0xFF0000 &&
                  layout.masks[1] == 0x00FF00 && layout.masks[2] == 0x0000FF;
    if (direct) {
        // The image draws straight into the program's bits. Drawing leaves 0xFF in the byte GDI
        // keeps at 0; readers of the bits ignore it.
        bitmap->image = QImage(storage.get(), layout.width, layout.height, qsizetype(layout.stride),
                               QImage::Format_RGB32);
    } else {
        DibToImage(layout, storage.get(), &bitmap->image);
    }
    if (bitmap->image.isNull()) {
        delete bitmap;
        return nullptr;
    }
    // Moving the pointer does not move the memory, so an image wrapped around it stays valid, and
    // the bits now live as long as the bitmap.
    bitmap->dibStorage = std::move(storage);
    bitmap->dibBits = bitmap->dibStorage.get();
    // Registered only after the last failure exit, so no entry is left for a deleted bitmap. The
    // key is the address of the image member, which stays the same when another image is assigned
    // to it.
    DibSections()[&bitmap->image] = Section{bitmap, direct};
    if (bits)
        *bits = bitmap->dibBits;
    return bitmap;
}

// --- DIB sections kept in two forms ----------------------------------------------------------

void GdiDibSectionToImage(GdiBitmap& bitmap)
{
    bitmap.dibBitsNewer = false;
    if (!IsConverted(bitmap))
        return;
    // Painting on the image has to end before its rows are overwritten from the bits.
    GdiReleaseImage(&bitmap.image);
    DibLayout layout = SectionLayout(bitmap);
    for (int y = 0; y < layout.height; ++y)
        DibDecodeRow(layout, DibRowAddress(layout, bitmap.dibStorage.get(), y),
                     reinterpret_cast<QRgb*>(bitmap.image.scanLine(y)));
}

// Carries a drawn area over to the bits at once, encoding just the pixels inside the rectangle
// where the depth allows it.
void GdiBitmapChanged(GdiBitmap& bitmap, const QRect& rect)
{
    if (!IsConverted(bitmap))
        return;
    QRect r = rect.intersected(bitmap.image.rect());
    if (r.isEmpty())
        return;
    DibLayout layout = SectionLayout(bitmap);
    // Whole bytes only: below 8 bits a pixel shares its byte, so such rows are written whole.
    int left = layout.bitCount >= 8 ? r.left() : 0;
    DibLayout part = layout;
    part.width = layout.bitCount >= 8 ? r.width() : layout.width;
    // With 24 bits and a left edge of 10, writing starts 30 bytes into the row; below 8 bits both
    // factors are 0 and it starts at the row's first byte.
    size_t offset = size_t(left) * size_t(layout.bitCount / 8);
    for (int y = r.top(); y <= r.bottom(); ++y)
        DibEncodeRow(part, reinterpret_cast<const QRgb*>(bitmap.image.constScanLine(y)) + left,
                     DibRowAddress(layout, bitmap.dibStorage.get(), y) + offset);
}

void GdiDibSectionToBits(GdiBitmap& bitmap)
{
    // Bits that are newer must not be overwritten by the older image, and without drawing there is
    // nothing to write.
    if (!IsConverted(bitmap) || !bitmap.dibImageDrawn || bitmap.dibBitsNewer)
        return;
    bitmap.dibImageDrawn = false;
    DibLayout layout = SectionLayout(bitmap);
    DibFromImage(bitmap.image, layout, bitmap.dibStorage.get());
}

// Call before using an image that may belong to a section; the address is looked up, and images
// that are not registered are left alone.
void GdiReloadDibSectionOf(const QImage* image)
{
    auto& sections = DibSections();
    auto it = sections.find(image);
    if (it == sections.end())
        return;
    GdiBitmap& bitmap = *it->second.bitmap;
    if (it->second.inPlace)
        KeepInPlace(bitmap);
    else if (bitmap.dibBitsNewer)
        GdiDibSectionToImage(bitmap);
}

void GdiMarkDibSectionsStale()
{
    for (auto& entry : DibSections()) {
        if (entry.second.inPlace)
            continue;
        GdiBitmap& bitmap = *entry.second.bitmap;
        if (bitmap.dibBitsNewer)
            continue;   // nothing drew since the last reload, and no painter is open
        // The order matters: drawing is saved to the bits while dibBitsNewer is still false,
        // because GdiDibSectionToBits does nothing once it is set.
        GdiDibSectionToBits(bitmap);
        GdiReleaseImage(&bitmap.image);
        bitmap.dibBitsNewer = true;
    }
}

// Reads from the bits, not the image, by decoding the whole row. False means the bitmap is not a
// converted section or the point lies outside it, and *pixel is untouched.
bool GdiDibSectionPixel(const GdiBitmap& bitmap, int x, int y, QRgb* pixel)
{
    if (!IsConverted(bitmap) || x < 0 || y < 0 || x >= bitmap.image.width() || y >= bitmap.image.height())
        return false;
    DibLayout layout = SectionLayout(bitmap);
    std::vector<QRgb> row(size_t(layout.width));
    DibDecodeRow(layout, DibRowAddress(layout, bitmap.dibStorage.get(), y), row.data());
    *pixel = row[size_t(x)];
    return true;
}

bool GdiSetDibSectionPixel(GdiBitmap& bitmap, int x, int y, QRgb pixel)
{
    if (!IsConverted(bitmap) || x < 0 || y < 0 || x >= bitmap.image.width() || y >= bitmap.image.height())
        return false;
    DibLayout layout = SectionLayout(bitmap);
    std::vector<QRgb> row(size_t(layout.width));
    BYTE* address = DibRowAddress(layout, bitmap.dibStorage.get(), y);
    // The row is decoded, changed and encoded again, because below 8 bits neighbours share the
    // pixel's byte. Only the bits change here, not the image.
    DibDecodeRow(layout, address, row.data());
    row[size_t(x)] = pixel;
    DibEncodeRow(layout, row.data(), address);
    return true;
}

void GdiForgetBitmap(GdiBitmap& bitmap)
{
    bitmap.dibBitsNewer = false;
    GdiReleaseImage(&bitmap.image);
    // The entry must go before the bitmap is freed, or the registry would keep a dangling pointer
    // that GdiMarkDibSectionsStale follows.
    DibSections().erase(&bitmap.image);
}
