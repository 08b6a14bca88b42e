/*
 * Turns TIFF files into packed DIBs and back through libtiff. A read opens the file quietly,
 * gathers its layout and checks the size before either reader allocates by it; simple top-down
 * layouts are then copied scanline by scanline, and the others go through the RGBA reader in
 * bands. Both readers fill an uncleared DIB, so they must write every byte of every row, padding
 * included, and they free it when a row fails. A write sets the tags in the order libtiff needs,
 * sends the rows and then the directory, and removes the file if a step fails.
 */
#include "imaging/codecs/TiffFile.h"

#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "imaging/codecs/PackedDib.h"
#include "imaging/codecs/PartialFile.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/NativePath.h"

namespace {

// No single allocation of libtiff's may be larger than a whole capped RGBA picture.
const tmsize_t kMaxLibraryAllocation = static_cast<tmsize_t>(CPackedDib::kMaxPixels) * 4;

// Returning nonzero tells libtiff the message has been dealt with, so it does not go on to the
// global handler and print or show it.
int QuietHandler(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// Null when the options cannot be allocated or the file cannot be opened. The handlers and the
// allocation limit belong to this one handle, so other users of libtiff in the process keep their
// own settings.
TIFF* OpenQuietly(LPCSTR path, const char* mode)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options)
        return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(options, QuietHandler, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, QuietHandler, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxLibraryAllocation);
    TIFF* tif = TIFFOpenExt(NativePath(path).c_str(), mode, options);
    // The open handle keeps its own copy of the settings, so the options can go at once, whether
    // or not the open succeeded.
    TIFFOpenOptionsFree(options);
    return tif;
}

// The picture's layout as far as the direct reader needs it.
struct Layout {
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t bits = 1;
    uint16_t samples = 1;
    uint16_t photometric = PHOTOMETRIC_MINISWHITE;
    uint16_t planar = PLANARCONFIG_CONTIG;
    uint16_t orientation = ORIENTATION_TOPLEFT;
    uint16_t extraCount = 0;
    bool tiled = false;
};

// Absent tags leave the fields at their starting values or at libtiff's defaults. Width and height
// have no default and stay 0, which the caller's size check has to see before either is used as a
// divisor or a bound.
Layout ReadLayout(TIFF* tif)
{
    Layout l;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &l.width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &l.height);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &l.bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &l.samples);
    // libtiff has no default for the photometric tag, so a file without one is judged by its
    // samples: three or more are taken as RGB, fewer as grey with white at 0.
    if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &l.photometric))
        l.photometric = l.samples >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISWHITE;
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &l.planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &l.orientation);
    uint16_t* extraKinds = nullptr;
    TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &l.extraCount, &extraKinds);
    l.tiled = TIFFIsTiled(tif) != 0;
    return l;
}

// One sample of at most 8 bits that can serve directly as a colour-table index. Grey pictures
// count too, because GreyTable can give them a table.
bool IsIndexed(const Layout& l)
{
    return l.samples == 1 && (l.bits == 1 || l.bits == 2 || l.bits == 4 || l.bits == 8) &&
           (l.photometric == PHOTOMETRIC_PALETTE || l.photometric == PHOTOMETRIC_MINISBLACK ||
            l.photometric == PHOTOMETRIC_MINISWHITE);
}

bool IsPlainRgb(const Layout& l)
{
    return l.photometric == PHOTOMETRIC_RGB && l.bits == 8 && (l.samples == 3 || l.samples == 4);
}

// The scanline reader cannot read tiles, gets one sample at a time from separate planes, and its
// copy loop assumes that row 0 is the top row and pixel 0 the leftmost. A layout that breaks one
// of these conditions goes to ReadThroughRgba.
bool ReadsByScanline(const Layout& l)
{
    return !l.tiled && l.planar == PLANARCONFIG_CONTIG && l.orientation == ORIENTATION_TOPLEFT &&
           (IsIndexed(l) || IsPlainRgb(l));
}

// Colour maps are 16-bit by the standard; some writers store 8-bit values in them.
void PaletteTable(TIFF* tif, int entries, RGBQUAD* table, bool& ok)
{
    uint16_t* red = nullptr;
    uint16_t* green = nullptr;
    uint16_t* blue = nullptr;
    ok = TIFFGetField(tif, TIFFTAG_COLORMAP, &red, &green, &blue) && red && green && blue;
    if (!ok)
        return;
    // One value above 255 in any channel proves the map is 16-bit. If none is found the values are
    // taken as they are; scaled down, they would all come out as 0 or 1.
    bool eightBit = true;
    for (int i = 0; i < entries; ++i)
        if (red[i] > 255 || green[i] > 255 || blue[i] > 255)
            eightBit = false;
    const auto level = [eightBit](uint16_t v) {
        // The added 32767 rounds to the nearest level: 32896 x 255 + 32767, divided by 65535,
        // gives 128, and 65535 gives 255. The largest product stays well within 32 bits.
        return static_cast<BYTE>(eightBit ? v : (uint32_t(v) * 255 + 32767) / 65535);
    };
    for (int i = 0; i < entries; ++i)
        table[i] = RGBQUAD{level(blue[i]), level(green[i]), level(red[i]), 0};
}

void GreyTable(int bits, bool whiteIsZero, RGBQUAD* table)
{
    const int n = 1 << bits;
    for (int i = 0; i < n; ++i) {
        // Spreads the levels evenly over 0 to 255: 2 bits give 0, 85, 170 and 255, and 4 bits give
        // steps of 17. With white at zero the same ramp runs downwards.
        BYTE v = static_cast<BYTE>(i * 255 / (n - 1));
        if (whiteIsZero)
            v = static_cast<BYTE>(255 - v);
        table[i] = RGBQUAD{v, v, v, 0};
    }
}

// Two bits per pixel widen to one byte per pixel.
void WidenTwoBitRow(const BYTE* in, BYTE* out, uint32_t width)
{
    // The first pixel sits in the top two bits. For x = 5 the byte is in[1] and the shift is 6 - 2
    // x 1 = 4, so bits 5 and 4 are taken.
    for (uint32_t x = 0; x < width; ++x)
        out[x] = static_cast<BYTE>((in[x / 4] >> (6 - 2 * (x & 3))) & 3);
}

// Reads the layouts that ReadsByScanline accepts. The result is the caller's, or null when the
// colour map is missing, memory runs out or a row cannot be read; a partly read picture is not
// returned.
HGLOBAL ReadIndexedOrRgb(TIFF* tif, const Layout& l)
{
    const bool indexed = IsIndexed(l);
    const int dibBits = indexed ? (l.bits == 2 ? 8 : l.bits) : (l.samples == 4 ? 32 : 24);
    RGBQUAD table[256] = {};
    int nColors = 0;
    if (indexed) {
        // A 2-bit picture gets the full 256 entries of an 8-bit DIB. Only the first four are
        // filled from the file and the rest stay black, which no widened pixel can refer to.
        nColors = 1 << dibBits;
        if (l.photometric == PHOTOMETRIC_PALETTE) {
            bool ok = false;
            PaletteTable(tif, 1 << l.bits, table, ok);
            if (!ok)
                return nullptr;
        } else {
            GreyTable(l.bits, l.photometric == PHOTOMETRIC_MINISWHITE, table);
        }
    }
    const tmsize_t scanline = TIFFScanlineSize(tif);
    const int64_t rowSize = CPackedDib::RowSize(l.width, dibBits);
    // The bytes a row's pixels really take, rounded up: 10 pixels of 1 bit need (10 + 7) / 8 = 2.
    // A scanline shorter than this would make the copies below read past the line buffer.
    const int64_t needed = (static_cast<int64_t>(l.width) * l.bits * l.samples + 7) / 8;
    if (scanline <= 0 || scanline < needed)
        return nullptr;
    // Rows are written whole, padding included, as they arrive: the block needs no clearing.
    HGLOBAL hDIB = CPackedDib::Create(static_cast<LONG>(l.width), static_cast<LONG>(l.height),
                                      static_cast<WORD>(dibBits), nColors, table, false);
    if (!hDIB)
        return nullptr;
    std::vector<BYTE> line;
    try {
        line.resize(static_cast<size_t>(scanline));
    } catch (const std::bad_alloc&) {
        // The DIB already exists when the line buffer is allocated, so it must be freed here or it
        // would leak.
        GlobalFree(hDIB);
        return nullptr;
    }
    BYTE* block = static_cast<BYTE*>(GlobalLock(hDIB));
    BYTE* pixels = block + sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * nColors;
    bool ok = true;
    for (uint32_t y = 0; y < l.height && ok; ++y) {
        if (TIFFReadScanline(tif, line.data(), y, 0) < 0) {
            ok = false;
            break;
        }
        // DIB rows run from the bottom up while the file's run from the top: with a height of 3,
        // file row 0 lands in DIB row 2.
        BYTE* row = pixels + static_cast<size_t>(l.height - 1 - y) * static_cast<size_t>(rowSize);
        // Clears the padding as well, since the block came uncleared and the copies below write
        // only the pixels.
        std::memset(row, 0, static_cast<size_t>(rowSize));
        if (indexed && l.bits == 2) {
            WidenTwoBitRow(line.data(), row, l.width);
        } else if (indexed) {
            // Depths 1, 4 and 8 are packed alike in both formats, first pixel in the high bits.
            // Only the needed bytes are copied, because libtiff's scanline may be longer than the
            // DIB row.
            std::memcpy(row, line.data(), static_cast<size_t>(needed));
        } else {
            for (uint32_t x = 0; x < l.width; ++x) {
                const BYTE* in = line.data() + static_cast<size_t>(x) * l.samples;
                BYTE* out = row + static_cast<size_t>(x) * (dibBits / 8);
                // TIFF stores red first and DIBs store blue first, so the outer two samples change
                // places.
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
                if (dibBits == 32)
                    out[3] = in[3];
            }
        }
    }
    GlobalUnlock(hDIB);
    if (!ok) {
        GlobalFree(hDIB);
        return nullptr;
    }
    return hDIB;
}

// Rows the RGBA reader decodes at a time: whole strips or tiles, about a million pixels.
uint32_t RgbaChunkRows(TIFF* tif, const Layout& l)
{
    uint32_t unit = 1;
    if (l.tiled)
        TIFFGetField(tif, TIFFTAG_TILELENGTH, &unit);
    else
        TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &unit);
    // A file without a rows-per-strip tag reports the largest 32-bit number, meaning a single
    // strip; the clamp makes that the height. A stored 0 becomes 1, so the division below is
    // sound.
    unit = std::clamp<uint32_t>(unit, 1, l.height);
    const uint32_t wanted = std::max<uint32_t>(1, (1u << 20) / l.width);
    // Whole units keep a strip or tile from being decoded twice for two bands. With a width of
    // 2000, 524 rows are wanted; strips of 100 rows then give 5 units, or 500 rows.
    const uint32_t units = std::max<uint32_t>(1, wanted / unit);
    // The product is formed in 64 bits so that it cannot wrap before it is cut to the height.
    return std::min<uint64_t>(uint64_t(units) * unit, l.height);
}

// Through libtiff's RGBA reader, a band of rows at a time straight into the DIB: nothing as
// large as the whole picture is allocated besides the DIB, whose pages are touched only as the
// rows arrive (a file that claims a large picture and ends early costs little).
HGLOBAL ReadThroughRgba(TIFF* tif, const Layout& l)
{
    // libtiff writes its reason into a buffer that has to hold 1024 characters; the text is not
    // used.
    char message[1024];
    if (!TIFFRGBAImageOK(tif, message))
        return nullptr;
    TIFFRGBAImage image;
    // The 1 makes libtiff stop at the first decoding error, so that damaged data fail the read
    // instead of leaving gaps in the picture. After this succeeds, each way out must call
    // TIFFRGBAImageEnd.
    if (!TIFFRGBAImageBegin(&image, tif, 1, message))
        return nullptr;
    // No flip from one band to the next: bands come in the file's own row order, each row
    // mirrored left to right when the file says so.
    const uint16_t o = image.orientation;
    const bool bottomFirst = o == ORIENTATION_BOTRIGHT || o == ORIENTATION_BOTLEFT || o == ORIENTATION_RIGHTBOT ||
                             o == ORIENTATION_LEFTBOT;
    // Asking for the vertical order the file already has keeps row r of a band equal to file row
    // top + r, on which the placing of rows below relies.
    image.req_orientation = bottomFirst ? ORIENTATION_BOTLEFT : ORIENTATION_TOPLEFT;
    const bool alpha = image.alpha != 0;
    const int dibBits = alpha ? 32 : 24;
    const size_t pixelBytes = static_cast<size_t>(dibBits / 8);
    const uint32_t chunk = RgbaChunkRows(tif, l);
    std::vector<uint32_t> raster;
    HGLOBAL hDIB = nullptr;
    try {
        raster.resize(static_cast<size_t>(l.width) * chunk);
        hDIB = CPackedDib::Create(static_cast<LONG>(l.width), static_cast<LONG>(l.height), static_cast<WORD>(dibBits),
                                  0, nullptr, false);
    } catch (const std::bad_alloc&) {
    }
    // Reached with null both when Create gives nothing and when either allocation throws, so one
    // exit releases the image for all these cases.
    if (!hDIB) {
        TIFFRGBAImageEnd(&image);
        return nullptr;
    }
    BYTE* pixels = static_cast<BYTE*>(GlobalLock(hDIB)) + sizeof(BITMAPINFOHEADER);
    const size_t rowSize = static_cast<size_t>(CPackedDib::RowSize(l.width, dibBits));
    bool ok = true;
    for (uint32_t top = 0; top < l.height && ok; top += chunk) {
        // The last band takes what is left: 1200 rows in bands of 500 come as 500, 500 and 200.
        const uint32_t rows = std::min(chunk, l.height - top);
        image.row_offset = static_cast<int>(top);
        image.col_offset = 0;
        if (!TIFFRGBAImageGet(&image, raster.data(), l.width, rows)) {
            ok = false;
            break;
        }
        for (uint32_t r = 0; r < rows; ++r) {
            const uint32_t* in = raster.data() + static_cast<size_t>(r) * l.width;
            const uint32_t fileRow = top + r;
            // A file that starts at the bottom already has the DIB's row order; any other is
            // turned over by counting from the last row.
            BYTE* out = pixels + static_cast<size_t>(bottomFirst ? fileRow : l.height - 1 - fileRow) * rowSize;
            // Only the padding is cleared, as the loop below writes each pixel byte. At 24 bits, 5
            // pixels take 15 bytes of a 16-byte row, which leaves 1.
            std::memset(out + l.width * pixelBytes, 0, rowSize - l.width * pixelBytes);
            for (uint32_t x = 0; x < l.width; ++x, out += pixelBytes) {
                out[0] = static_cast<BYTE>(TIFFGetB(in[x]));
                out[1] = static_cast<BYTE>(TIFFGetG(in[x]));
                out[2] = static_cast<BYTE>(TIFFGetR(in[x]));
                if (alpha)
                    out[3] = static_cast<BYTE>(TIFFGetA(in[x]));
            }
        }
    }
    TIFFRGBAImageEnd(&image);
    GlobalUnlock(hDIB);
    if (!ok) {
        GlobalFree(hDIB);
        return nullptr;
    }
    return hDIB;
}

// True only for a 1-bit table of pure black and pure white, in either order. whiteIsZero is set
// only then; any other pair of colours has to be kept as a palette.
bool IsBlackAndWhite(const CPackedDib& dib, bool& whiteIsZero)
{
    if (dib.BitCount() != 1)
        return false;
    const RGBQUAD a = dib.Color(0);
    const RGBQUAD b = dib.Color(1);
    const auto is = [](const RGBQUAD& c, BYTE v) { return c.rgbRed == v && c.rgbGreen == v && c.rgbBlue == v; };
    if (is(a, 0) && is(b, 255)) {
        whiteIsZero = false;
        return true;
    }
    if (is(a, 255) && is(b, 0)) {
        whiteIsZero = true;
        return true;
    }
    return false;
}

// Pixels per centimetre, so that the header's pixels per metre come back unchanged.
void WriteResolution(TIFF* tif, const CPackedDib& dib)
{
    // Both directions are needed; with one missing, no resolution tag is written at all.
    if (dib.XPelsPerMeter() <= 0 || dib.YPelsPerMeter() <= 0)
        return;
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, static_cast<uint16_t>(RESUNIT_CENTIMETER));
    // 2835 pixels per metre are stored as 28.35 per centimetre, and ReadPelsPerMetre multiplies
    // and rounds back to 2835.
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, static_cast<float>(dib.XPelsPerMeter() / 100.0));
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, static_cast<float>(dib.YPelsPerMeter() / 100.0));
}

// The file's resolution as pixels per metre; 0 when it gives none or one out of range.
LONG ReadPelsPerMetre(TIFF* tif, ttag_t tag, uint16_t unit)
{
    float value = 0;
    // Written as a negated comparison so that a value that is not a number is refused along with
    // zero and negatives.
    if (!TIFFGetField(tif, tag, &value) || !(value > 0))
        return 0;
    // 300 per inch gives 300 / 0.0254 = 11811.02, rounded to 11811. A file whose unit is neither
    // inch nor centimetre gives only an aspect ratio, and so 0.
    const double perMetre = unit == RESUNIT_CENTIMETER ? value * 100.0 : unit == RESUNIT_INCH ? value / 0.0254 : 0.0;
    return perMetre >= 1 && perMetre < 1e9 ? static_cast<LONG>(std::lround(perMetre)) : 0;
}

void ReadResolution(TIFF* tif, HGLOBAL hDIB)
{
    uint16_t unit = RESUNIT_INCH;
    TIFFGetFieldDefaulted(tif, TIFFTAG_RESOLUTIONUNIT, &unit);
    const LONG x = ReadPelsPerMetre(tif, TIFFTAG_XRESOLUTION, unit);
    const LONG y = ReadPelsPerMetre(tif, TIFFTAG_YRESOLUTION, unit);
    if (x > 0 && y > 0)
        CPackedDib::SetResolution(hDIB, x, y);
}

// Sets the tags and writes the rows of one picture; false as soon as a row or the final directory
// fails. It may throw bad_alloc, which the caller catches so that the file is still closed.
bool WriteDirectory(TIFF* tif, const CPackedDib& dib)
{
    const int bits = dib.BitCount();
    const bool alpha = bits == 32 && dib.HasAlpha();
    const uint32_t width = static_cast<uint32_t>(dib.Width());
    const uint32_t height = static_cast<uint32_t>(dib.Height());
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    // Must come before the predictor tag further down, which libtiff knows only once the LZW codec
    // has been chosen.
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    WriteResolution(tif, dib);
    bool whiteIsZero = false;
    if (bits <= 8) {
        // The depth has to be set before the colour map, because libtiff takes the length of the
        // three arrays from it.
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(bits));
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(1));
        if (IsBlackAndWhite(dib, whiteIsZero)) {
            TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, whiteIsZero ? PHOTOMETRIC_MINISWHITE : PHOTOMETRIC_MINISBLACK);
        } else {
            TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE);
            std::vector<uint16_t> red(1u << bits), green(1u << bits), blue(1u << bits);
            for (int i = 0; i < (1 << bits); ++i) {
                const RGBQUAD c = dib.Color(i);
                // Multiplying by 257 fills 16 bits exactly: 255 becomes 65535 and 128 becomes
                // 32896, which PaletteTable turns back into 128. Any channel above 0 also lands
                // above 255, so the map is not mistaken for an 8-bit one.
                red[i] = static_cast<uint16_t>(c.rgbRed * 257);
                green[i] = static_cast<uint16_t>(c.rgbGreen * 257);
                blue[i] = static_cast<uint16_t>(c.rgbBlue * 257);
            }
            TIFFSetField(tif, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
        }
    } else {
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(8));
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(alpha ? 4 : 3));
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
        if (alpha) {
            // Declares the fourth sample as alpha that has not been multiplied into the colours,
            // since the bytes are written just as the DIB holds them.
            const uint16_t kinds[1] = {EXTRASAMPLE_UNASSALPHA};
            TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, static_cast<uint16_t>(1), kinds);
        }
    }
    // The default strip size is worked out from the bytes in a scanline, so width, depth and
    // sample count must already be set.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
    const size_t samples = bits <= 8 ? 0 : (alpha ? 4 : 3);
    // Four bytes per pixel suit both row forms below; the step between pixels is samples, 3 or 4.
    std::vector<BYTE> bgr(static_cast<size_t>(width) * 4);
    std::vector<BYTE> line(bits <= 8 ? static_cast<size_t>(dib.RowBytes()) : static_cast<size_t>(width) * samples);
    for (uint32_t y = 0; y < height; ++y) {
        const LONG top = static_cast<LONG>(y);
        if (bits <= 8) {
            std::memcpy(line.data(), dib.Row(top), line.size());
        } else {
            if (alpha)
                dib.RowToBgra(top, bgr.data());
            else
                dib.RowToBgr(top, bgr.data());
            for (uint32_t x = 0; x < width; ++x) {
                const BYTE* in = bgr.data() + x * samples;
                BYTE* out = line.data() + x * samples;
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
                if (alpha)
                    out[3] = in[3];
            }
        }
        if (TIFFWriteScanline(tif, line.data(), y, 0) < 0)
            return false;
    }
    // Writes out the pending strip data and the tags; without it the file would have no directory
    // to read.
    return TIFFWriteDirectory(tif) != 0;
}

}  // namespace

HGLOBAL CTiffFile::ReadGraphicFile(LPCSTR path)
{
    if (!path)
        return nullptr;
    TIFF* tif = OpenQuietly(path, "r");
    if (!tif)
        return nullptr;
    HGLOBAL hDIB = nullptr;
    const Layout layout = ReadLayout(tif);
    // The size is checked first because both readers allocate by it and RgbaChunkRows divides by
    // the width.
    if (CPackedDib::SizeIsAllowed(layout.width, layout.height))
        hDIB = ReadsByScanline(layout) ? ReadIndexedOrRgb(tif, layout) : ReadThroughRgba(tif, layout);
    if (hDIB)
        ReadResolution(tif, hDIB);
    TIFFClose(tif);
    return hDIB;
}

WORD CTiffFile::WriteGraphicFile(LPCSTR path, HGLOBAL hDIB, int)
{
    const CPackedDib dib(hDIB);
    // Checked before the file is opened, since mode "w" empties an existing file and an unusable
    // DIB should not cost the user the old one.
    if (!path || !dib.IsValid())
        return 0;
    TIFF* tif = OpenQuietly(path, "w");
    if (!tif)
        return 0;
    bool written = false;
    try {
        written = WriteDirectory(tif, dib);
    } catch (const std::bad_alloc&) {
        written = false;
    }
    // Closed before the removal, because Windows may refuse to delete a file that is still open.
    TIFFClose(tif);
    if (!written)
        CPartialFile::Remove(path);
    return written ? 1 : 0;
}
