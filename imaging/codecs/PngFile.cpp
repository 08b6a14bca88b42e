#include "imaging/codecs/PngFile.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "imaging/codecs/PackedDib.h"
#include "imaging/codecs/PartialFile.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/NativePath.h"

namespace {

// libpng reports its errors by a long jump back to the call that set it up; nothing with a
// destructor lives between the two, and what the call allocated is reached through this record.
struct ReadState {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    HGLOBAL hDIB = nullptr;
    BYTE* block = nullptr;
    png_bytep* rows = nullptr;
    long fileSize = 0;
    png_alloc_size_t allocationLimit = 0;
};

// Deflate packs at most about 1032 bytes into one: a file smaller than its rows' bytes over
// that cannot hold its picture, and is refused before the picture is allocated.
const int64_t kMostDeflateRatio = 1032;
// No text or profile chunk may unpack to more than this.
const png_alloc_size_t kMostChunkBytes = 8 * 1024 * 1024;

void QuietError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void QuietWarning(png_structp, png_const_charp) {}

// Every allocation of libpng's for one file is held to what a sound file of that size can
// need: a chunk that claims more bytes than the file could unpack to is refused before
// anything is allocated for it.
png_voidp LimitedAllocate(png_structp png, png_alloc_size_t size)
{
    const ReadState* s = static_cast<const ReadState*>(png_get_mem_ptr(png));
    if (s && size > s->allocationLimit)
        return nullptr;
    return std::malloc(size);
}

void LimitedFree(png_structp, png_voidp memory)
{
    std::free(memory);
}

void GreyTable(RGBQUAD* table, int bits)
{
    const int n = 1 << bits;
    for (int i = 0; i < n; ++i) {
        const BYTE v = static_cast<BYTE>(i * 255 / (n - 1));
        table[i] = RGBQUAD{v, v, v, 0};
    }
}

// The DIB's depth and table for the picture's header; the transformations that bring libpng's
// rows to that form are set on the way.
int PrepareTransforms(png_structp png, png_infop info, RGBQUAD* table, int& nColors)
{
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    if (bitDepth == 16)
        png_set_strip_16(png);
    nColors = 0;
    if (colorType == PNG_COLOR_TYPE_PALETTE || colorType == PNG_COLOR_TYPE_GRAY) {
        if (colorType == PNG_COLOR_TYPE_PALETTE) {
            png_colorp palette = nullptr;
            int count = 0;
            if (!png_get_PLTE(png, info, &palette, &count))
                png_error(png, "no palette");
            const int depth = bitDepth == 2 ? 8 : bitDepth;
            for (int i = 0; i < count && i < (1 << depth); ++i)
                table[i] = RGBQUAD{palette[i].blue, palette[i].green, palette[i].red, 0};
            nColors = 1 << depth;
        } else {
            GreyTable(table, bitDepth >= 8 ? 8 : bitDepth);
            nColors = 1 << (bitDepth >= 8 ? 8 : bitDepth);
        }
        if (bitDepth == 2) {
            png_set_packing(png);
            if (colorType == PNG_COLOR_TYPE_GRAY) {
                // Four grey levels: the 8-bit table's first four entries.
                for (int i = 0; i < 4; ++i) {
                    const BYTE v = static_cast<BYTE>(i * 85);
                    table[i] = RGBQUAD{v, v, v, 0};
                }
                for (int i = 4; i < 256; ++i)
                    table[i] = RGBQUAD{0, 0, 0, 0};
                nColors = 256;
            }
            return 8;
        }
        return bitDepth >= 8 ? 8 : bitDepth;
    }
    png_set_bgr(png);
    if (colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (colorType & PNG_COLOR_MASK_ALPHA)
        return 32;
    return 24;
}

// Everything between setjmp and the return: only plain data, so the jump skips no destructor.
bool ReadInto(ReadState& s)
{
    if (setjmp(png_jmpbuf(s.png)))
        return false;
    png_init_io(s.png, s.file);
    png_set_user_limits(s.png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_set_chunk_malloc_max(s.png, kMostChunkBytes);
    png_read_info(s.png, s.info);
    const png_uint_32 width = png_get_image_width(s.png, s.info);
    const png_uint_32 height = png_get_image_height(s.png, s.info);
    if (!CPackedDib::SizeIsAllowed(width, height))
        return false;
    const int64_t packedRowBytes =
        (int64_t(width) * png_get_bit_depth(s.png, s.info) * png_get_channels(s.png, s.info) + 7) / 8 + 1;
    if (int64_t(s.fileSize) * kMostDeflateRatio < packedRowBytes * height)
        return false;
    RGBQUAD table[256] = {};
    int nColors = 0;
    const int bits = PrepareTransforms(s.png, s.info, table, nColors);
    png_set_interlace_handling(s.png);
    png_read_update_info(s.png, s.info);
    const int64_t rowSize = CPackedDib::RowSize(width, bits);
    if (static_cast<int64_t>(png_get_rowbytes(s.png, s.info)) > rowSize)
        return false;
    s.hDIB = CPackedDib::Create(static_cast<LONG>(width), static_cast<LONG>(height), static_cast<WORD>(bits), nColors,
                                table, png_get_interlace_type(s.png, s.info) != PNG_INTERLACE_NONE);
    if (!s.hDIB)
        return false;
    s.block = static_cast<BYTE*>(GlobalLock(s.hDIB));
    if (!s.block)
        return false;
    // The file's resolution, when it gives one per metre, is the picture's natural size.
    png_uint_32 xPels = 0, yPels = 0;
    int unit = 0;
    if (png_get_pHYs(s.png, s.info, &xPels, &yPels, &unit) && unit == PNG_RESOLUTION_METER &&
        xPels <= 0x7FFFFFFF && yPels <= 0x7FFFFFFF) {
        auto* header = reinterpret_cast<BITMAPINFOHEADER*>(s.block);
        header->biXPelsPerMeter = static_cast<LONG>(xPels);
        header->biYPelsPerMeter = static_cast<LONG>(yPels);
    }
    BYTE* pixels = s.block + sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * nColors;
    s.rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height));
    if (!s.rows)
        return false;
    for (png_uint_32 y = 0; y < height; ++y) {
        BYTE* row = pixels + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(rowSize);
        // The padding past libpng's bytes is not written by it.
        std::memset(row + png_get_rowbytes(s.png, s.info), 0, static_cast<size_t>(rowSize) - png_get_rowbytes(s.png, s.info));
        s.rows[y] = row;
    }
    png_read_image(s.png, s.rows);
    png_read_end(s.png, nullptr);
    return true;
}

struct WriteState {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
};

bool WriteFrom(WriteState& s, const CPackedDib& dib, BYTE* rowBuffer, LONG xPelsPerMeter, LONG yPelsPerMeter)
{
    if (setjmp(png_jmpbuf(s.png)))
        return false;
    png_init_io(s.png, s.file);
    const int bits = dib.BitCount();
    const bool alpha = bits == 32 && dib.HasAlpha();
    const png_uint_32 width = static_cast<png_uint_32>(dib.Width());
    const png_uint_32 height = static_cast<png_uint_32>(dib.Height());
    if (bits <= 8) {
        png_set_IHDR(s.png, s.info, width, height, bits, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // The whole 2^bits table, so that every index the rows may hold is a colour.
        png_color palette[256];
        for (int i = 0; i < (1 << bits); ++i) {
            const RGBQUAD c = dib.Color(i);
            palette[i] = png_color{c.rgbRed, c.rgbGreen, c.rgbBlue};
        }
        png_set_PLTE(s.png, s.info, palette, 1 << bits);
    } else {
        png_set_IHDR(s.png, s.info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    }
    CPngFile::SetWriteCompression(s.png, bits <= 8);
    if (xPelsPerMeter > 0 && yPelsPerMeter > 0)
        png_set_pHYs(s.png, s.info, static_cast<png_uint_32>(xPelsPerMeter), static_cast<png_uint_32>(yPelsPerMeter),
                     PNG_RESOLUTION_METER);
    png_write_info(s.png, s.info);
    if (bits > 8)
        png_set_bgr(s.png);
    const bool direct24 = bits == 24;
    const bool direct32 = bits == 32 && alpha;
    for (png_uint_32 y = 0; y < height; ++y) {
        const LONG top = static_cast<LONG>(y);
        if (bits <= 8 || direct24) {
            png_write_row(s.png, dib.Row(top));
        } else if (direct32) {
            dib.RowToBgra(top, rowBuffer);
            png_write_row(s.png, rowBuffer);
        } else {
            dib.RowToBgr(top, rowBuffer);
            png_write_row(s.png, rowBuffer);
        }
    }
    png_write_end(s.png, nullptr);
    return true;
}

}  // namespace

HGLOBAL CPngFile::ReadGraphicFile(LPCSTR path)
{
    ReadState s;
    s.file = path ? std::fopen(NativePath(path).c_str(), "rb") : nullptr;
    if (!s.file)
        return nullptr;
    if (std::fseek(s.file, 0, SEEK_END) == 0)
        s.fileSize = std::max(0L, std::ftell(s.file));
    std::rewind(s.file);
    s.allocationLimit = static_cast<png_alloc_size_t>(s.fileSize) * kMostDeflateRatio + kMostChunkBytes;
    // The record goes to libpng as its error pointer, so the compiler keeps what is stored in
    // it in memory across the calls a jump may leave.
    s.png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &s, QuietError, QuietWarning, &s, LimitedAllocate,
                                     LimitedFree);
    if (s.png)
        s.info = png_create_info_struct(s.png);
    const bool read = s.info && ReadInto(s);
    if (s.png)
        png_destroy_read_struct(&s.png, s.info ? &s.info : nullptr, nullptr);
    std::free(s.rows);
    std::fclose(s.file);
    if (s.block)
        GlobalUnlock(s.hDIB);
    if (s.hDIB && !read) {
        GlobalFree(s.hDIB);
        s.hDIB = nullptr;
    }
    return read ? s.hDIB : nullptr;
}

void CPngFile::SetWriteCompression(png_structp png, bool palette)
{
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, palette ? PNG_FILTER_NONE : PNG_FILTER_UP);
}

WORD CPngFile::WriteGraphicFile(LPCSTR path, HGLOBAL hDIB)
{
    const CPackedDib dib(hDIB);
    if (!path || !dib.IsValid())
        return 0;
    std::vector<BYTE> rowBuffer(static_cast<size_t>(dib.Width()) * 4);
    WriteState s;
    s.file = std::fopen(NativePath(path).c_str(), "wb");
    if (!s.file)
        return 0;
    s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &s, QuietError, QuietWarning);
    if (s.png)
        s.info = png_create_info_struct(s.png);
    LONG xPels = 0, yPels = 0;
    if (const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(hDIB))) {
        if (header->biSize >= sizeof(BITMAPINFOHEADER)) {
            xPels = header->biXPelsPerMeter;
            yPels = header->biYPelsPerMeter;
        }
        GlobalUnlock(hDIB);
    }
    bool written = s.info && WriteFrom(s, dib, rowBuffer.data(), xPels, yPels);
    if (s.png)
        png_destroy_write_struct(&s.png, s.info ? &s.info : nullptr);
    if (std::fclose(s.file) != 0)
        written = false;
    if (!written)
        CPartialFile::Remove(path);
    return written ? 1 : 0;
}
