/*
 * Reads and writes PCX files, whose rows are run-length coded and may be split into colour planes.
 * ReadFile checks the header with ParseHeader, creates the DIB, then for each row runs DecodeRow,
 * ConvertLine and GetRowTopDown, and sets the palette last. WriteFile goes the other way:
 * WriteLayoutFor picks the planes, PutRowTopDown fetches a row, and EncodeRow codes each plane
 * line by itself. Both point m_pFile at a local CFile and call ResetBuffer before the first coded
 * byte, as DecodeRow and EncodeRow go through GetByte and PutByte.
 */
#include "imaging/codecs/PcxCodec.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "imaging/codecs/ChannelMask.h"
#include "imaging/codecs/DibLock.h"
#include "platform/mfc/File.h"
#include "platform/win/GlobalMemory.h"

const BYTE CPcxCodec::kDefaultPalette[48] = {
    0,   0,   0,   0,   0,   170, 0,   170, 0,   0,   170, 170, 170, 0,   0,   170,
    0,   170, 170, 85,  0,   170, 170, 170, 85,  85,  85,  85,  85,  255, 85,  255,
    85,  85,  255, 255, 255, 85,  85,  255, 85,  255, 255, 255, 85,  255, 255, 255,
};

namespace {

const BYTE kManufacturer = 10;
const BYTE kVersion = 5;
const BYTE kPaletteMarker = 12;
const UINT kPaletteBlock = 1 + CImageCodec::kPaletteBytes;
const int kHeaderPaletteOffset = 16;
const int kMaxRun = 63;
// x max and y max are signed 16-bit numbers counted from 0.
const LONG kLargestSide = 32768;

int16_t ReadShort(const BYTE* bytes)
{
    return static_cast<int16_t>(bytes[0] | (bytes[1] << 8));
}

void StoreWord(BYTE* bytes, LONG value)
{
    bytes[0] = static_cast<BYTE>(value);
    bytes[1] = static_cast<BYTE>(value >> 8);
}

// What the reader takes from a header.
struct PcxLayout {
    BYTE version = 0;
    int bitsPerPlane = 0;
    int planes = 0;
    int bits = 0;           // the picture's bits per pixel
    LONG width = 0;
    LONG height = 0;
    LONG bytesPerLine = 0;  // per plane
    UINT lineBytes = 0;     // one scan line, all planes
};

// The plane layouts this reader knows; the line must hold the width's pixels.
bool ParseHeader(const BYTE* header, PcxLayout* layout)
{
    layout->version = header[1];
    layout->bitsPerPlane = header[3];
    layout->planes = header[65];
    // Both corners belong to the picture, hence the + 1: 0 to 639 is 640 pixels.
    const int64_t width = int64_t(ReadShort(header + 8)) - ReadShort(header + 4) + 1;
    const int64_t height = int64_t(ReadShort(header + 10)) - ReadShort(header + 6) + 1;
    layout->bytesPerLine = ReadShort(header + 66);
    if (!CImageCodec::IsAcceptableSize(width, height) || layout->bytesPerLine <= 0)
        return false;
    layout->width = static_cast<LONG>(width);
    layout->height = static_cast<LONG>(height);
    const int p = layout->bitsPerPlane;
    const int n = layout->planes;
    int64_t neededBytes = 0;
    // Two and three planes report 2 and 3 bits here; ConvertLine writes them as 4-bit pixels.
    if (p == 1 && n >= 1 && n <= 4) {
        layout->bits = n;
        neededBytes = (width + 7) / 8;
    } else if (p == 4 && n == 1) {
        layout->bits = 4;
        neededBytes = (width + 1) / 2;
    } else if (p == 8 && (n == 1 || n == 3)) {
        layout->bits = n == 3 ? 24 : 8;
        neededBytes = width;
    } else {
        return false;
    }
    // ConvertLine reads the picture's width from each plane without a further check, so a shorter
    // line has to be refused here; 10 pixels in one-bit planes need 2 bytes.
    if (layout->bytesPerLine < neededBytes)
        return false;
    layout->lineBytes = static_cast<UINT>(layout->bytesPerLine) * static_cast<UINT>(n);
    return true;
}

// A scan line's planes into a DIB row of the picture's normalised bit count.
void ConvertLine(const PcxLayout& layout, const BYTE* line, BYTE* row, size_t rowSize)
{
    const size_t bpl = static_cast<size_t>(layout.bytesPerLine);
    // Either side may be the longer: at 8 bits and 5 pixels wide, a PCX line of 6 bytes goes into
    // a DIB row of 8. ReadFile clears the padding afterwards.
    if (layout.planes == 1) {
        // 1 bit, packed nibbles and 8 bits: the bytes as they are.
        std::memcpy(row, line, std::min(bpl, rowSize));
        return;
    }
    if (layout.bits == 24) {
        // The file holds red, green and blue as separate stretches of bpl bytes; the DIB wants
        // blue first.
        for (LONG x = 0; x < layout.width; ++x) {
            row[3 * x] = line[2 * bpl + static_cast<size_t>(x)];
            row[3 * x + 1] = line[bpl + static_cast<size_t>(x)];
            row[3 * x + 2] = line[static_cast<size_t>(x)];
        }
        return;
    }
    // One-bit planes: bit k of each pixel from plane k.
    std::memset(row, 0, rowSize);
    for (LONG x = 0; x < layout.width; ++x) {
        // For x = 9 the mask is 0x40 in byte 1 of each plane; set in planes 0 and 2 it makes 5,
        // which goes into the low nibble of row[4].
        int pixel = 0;
        for (int k = 0; k < layout.planes; ++k)
            if (line[static_cast<size_t>(k) * bpl + static_cast<size_t>(x / 8)] & (0x80 >> (x % 8)))
                pixel |= 1 << k;
        row[x / 2] |= static_cast<BYTE>((x & 1) ? pixel : pixel << 4);
    }
}

// How the writer stores a DIB of a bit count.
struct PcxWriteLayout {
    BYTE bitsPerPlane = 0;
    BYTE planes = 0;
    UINT bytesPerLine = 0;
};

// Depths above 8 bits share the three-plane form; a 4-bit DIB is split into four one-bit planes.
// At 17 pixels such a plane takes 3 bytes, made up to 4.
PcxWriteLayout WriteLayoutFor(int dibBits, LONG width)
{
    PcxWriteLayout layout;
    UINT bytes = 0;
    switch (dibBits) {
    case 1:
        layout = {1, 1, 0};
        bytes = static_cast<UINT>((width + 7) / 8);
        break;
    case 4:
        layout = {1, 4, 0};
        bytes = static_cast<UINT>((width + 7) / 8);
        break;
    case 8:
        layout = {8, 1, 0};
        bytes = static_cast<UINT>(width);
        break;
    default:
        layout = {8, 3, 0};
        bytes = static_cast<UINT>(width);
        break;
    }
    // Readers expect every plane line to hold an even number of bytes.
    layout.bytesPerLine = bytes + (bytes & 1);
    return layout;
}

// One DIB row as 24-bit pixels (blue, green, red) for the three-plane writer.
void RowToRgb(const BITMAPINFOHEADER* dib, const BYTE* row, BYTE* rgb)
{
    const LONG width = dib->biWidth;
    if (dib->biBitCount == 24) {
        std::memcpy(rgb, row, static_cast<size_t>(width) * 3);
        return;
    }
    if (dib->biBitCount == 32) {
        for (LONG x = 0; x < width; ++x)
            std::memcpy(rgb + 3 * x, row + 4 * x, 3);
        return;
    }
    // 16 bits: 5-5-5 unless the DIB gives its masks.
    DWORD masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (dib->biCompression == BI_BITFIELDS)
        std::memcpy(masks, reinterpret_cast<const BYTE*>(dib) + sizeof(BITMAPINFOHEADER), sizeof masks);
    const CChannelMask red(masks[0]);
    const CChannelMask green(masks[1]);
    const CChannelMask blue(masks[2]);
    for (LONG x = 0; x < width; ++x) {
        const DWORD pixel = CImageCodec::LittleWord(row + 2 * x);
        rgb[3 * x] = blue.Extract(pixel);
        rgb[3 * x + 1] = green.Extract(pixel);
        rgb[3 * x + 2] = red.Extract(pixel);
    }
}

}  // namespace

HGLOBAL CPcxCodec::ReadFile(LPCTSTR path)
{
    CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
    Reset();
    m_pFile = &file;
    const ULONGLONG fileLength = file.GetLength();
    BYTE header[kHeaderSize];
    if (file.Read(header, kHeaderSize) != kHeaderSize || header[0] != kManufacturer)
        return nullptr;
    PcxLayout layout;
    if (!ParseHeader(header, &layout))
        return nullptr;
    // Each scan line takes at least one run code per 63 bytes: a short file does not get a
    // large picture allocated.
    const uint64_t leastPerLine = 2 * ((uint64_t(layout.lineBytes) + kMaxRun - 1) / kMaxRun);
    if ((fileLength - kHeaderSize) / leastPerLine < static_cast<uint64_t>(layout.height))
        return nullptr;

    // The DIB is created with this black palette; the real one is set after the rows, as it may
    // come from the end of the file. Entries that nothing below fills stay black.
    BYTE palette[kPaletteBytes] = {};
    if (!CreateDIB(layout.width, layout.height, palette, static_cast<WORD>(layout.bits)))
        return nullptr;
    CDibLock lock(m_hDIB);
    BITMAPINFOHEADER* dib = lock.Header();
    if (!dib)
        return nullptr;
    const size_t rowSize = static_cast<size_t>(RowSize(layout.width, dib->biBitCount));
    std::vector<BYTE> line;
    std::vector<BYTE> row;
    try {
        line.resize(std::max<size_t>(layout.lineBytes, rowSize) + 1024);
        row.resize(rowSize);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    ResetBuffer();
    for (LONG y = 0; y < layout.height; ++y) {
        if (!DecodeRow(line.data(), layout.lineBytes))
            return nullptr;
        ConvertLine(layout, line.data(), row.data(), rowSize);
        // What the line holds beyond the picture's width is no part of it.
        ClearRowPadding(row.data(), layout.width, dib->biBitCount, rowSize);
        GetRowTopDown(dib, row.data(), y);
    }

    // A 1-bit picture gets the black and white palette whatever colours its header holds.
    if (layout.bits == 1) {
        SetBlackWhitePalette(palette);
    } else if (layout.bits == 8 && layout.version >= kVersion) {
        // Fallback of 16 colours from the header, kept when no marked palette is found; entries 16
        // to 255 then stay black.
        std::memcpy(palette, header + kHeaderPaletteOffset, 48);
        // The 256-colour palette follows its marker at the very end of the file; a file too
        // short to hold one after its header has none.
        if (fileLength >= kHeaderSize + kPaletteBlock) {
            // The length test above keeps this unsigned subtraction from wrapping.
            file.Seek(static_cast<LONGLONG>(fileLength - kPaletteBlock), CFile::begin);
            BYTE marker = 0;
            if (file.Read(&marker, 1) == 1 && marker == kPaletteMarker) {
                if (file.Read(palette, kPaletteBytes) != kPaletteBytes)
                    return nullptr;
            }
        }
    } else if (layout.version == 3) {
        // Version 3 does not use the header's palette; 8-bit pictures take this branch too, with
        // the entries past the first 16 left black.
        std::memcpy(palette, kDefaultPalette, sizeof kDefaultPalette);
    } else {
        std::memcpy(palette, header + kHeaderPaletteOffset, 48);
    }
    if (dib->biBitCount <= 8)
        SetPaletteRGB(dib, palette);
    file.Close();
    m_pFile = nullptr;
    m_bKeep = TRUE;
    return m_hDIB;
}

// Succeeds only when exactly length bytes were produced; end of file in mid-line fails.
BOOL CPcxCodec::DecodeRow(BYTE* buffer, UINT length)
{
    UINT produced = 0;
    while (produced < length) {
        const int code = GetByte();
        if (code == kEndOfFile)
            return FALSE;
        // The top two bits mark a run, with its count in the low six: C5 41 gives five bytes of
        // 41, while 41 alone stands for itself.
        if ((code & 0xC0) != 0xC0) {
            buffer[produced++] = static_cast<BYTE>(code);
            continue;
        }
        // A count of 0 is accepted: its value byte is read and nothing is produced.
        const UINT count = static_cast<UINT>(code & 0x3F);
        const int value = GetByte();
        if (value == kEndOfFile)
            return FALSE;
        // A run may not cross the end of the line.
        if (count > length - produced)
            return FALSE;
        std::memset(buffer + produced, value, count);
        produced += count;
    }
    return TRUE;
}

BOOL CPcxCodec::EncodeRow(const BYTE* line, UINT length)
{
    UINT pos = 0;
    while (pos < length) {
        UINT count = 0;
        // Counts equal neighbours, one less than the run's length: five bytes of 41 go out as C4
        // 41 and then a lone 41. The cap of 63 is what six bits hold, and longer runs continue in
        // the next round.
        for (UINT k = pos; k + 1 < length && count < kMaxRun && line[k] == line[k + 1]; ++k)
            ++count;
        if (count > 0) {
            PutByte(static_cast<WORD>(0xC0 + count));
            PutByte(line[pos]);
            pos += count;
            continue;
        }
        // A lone byte from C0 up would read back as a run code, so it goes out as a run of one: D0
        // becomes C1 D0.
        if ((line[pos] & 0xC0) == 0xC0)
            PutByte(0xC1);
        PutByte(line[pos]);
        ++pos;
    }
    return TRUE;
}

BOOL CPcxCodec::WriteFile(LPCTSTR path, HGLOBAL hDIB)
{
    CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    Reset();
    m_pFile = &file;
    CDibLock lock(hDIB);
    const BITMAPINFOHEADER* dib = lock.Header();
    const LONG rows = dib ? (dib->biHeight < 0 ? -dib->biHeight : dib->biHeight) : 0;
    if (!dib || !IsUsableDIB(dib, lock.Size()) || dib->biWidth > kLargestSide || rows > kLargestSide) {
        file.Close();
        m_pFile = nullptr;
        return FALSE;
    }
    const int bits = dib->biBitCount;
    const LONG width = dib->biWidth;
    const PcxWriteLayout layout = WriteLayoutFor(bits, width);
    const size_t rowSize = static_cast<size_t>(RowSize(width, static_cast<WORD>(bits)));
    std::vector<BYTE> row;
    std::vector<BYTE> line;
    std::vector<BYTE> rgb;
    try {
        row.resize(rowSize + 1024);
        line.resize(static_cast<size_t>(layout.bytesPerLine) + 1024);
        if (bits > 8)
            rgb.resize(static_cast<size_t>(width) * 3);
    } catch (const std::bad_alloc&) {
        file.Close();
        m_pFile = nullptr;
        return FALSE;
    }

    BYTE header[kHeaderSize] = {};
    header[0] = kManufacturer;
    header[1] = kVersion;
    header[2] = 1;
    header[3] = layout.bitsPerPlane;
    // The near corner at offsets 4 and 6 stays 0 from the initialiser, so only the far corner is
    // stored, as the last position and not the size.
    StoreWord(header + 8, width - 1);
    StoreWord(header + 10, rows - 1);
    // Up to 16 colours fit the header; an 8-bit palette follows the rows instead.
    if (bits <= 4)
        GetPaletteRGB(dib, header + kHeaderPaletteOffset);
    header[65] = layout.planes;
    StoreWord(header + 66, static_cast<LONG>(layout.bytesPerLine));
    StoreWord(header + 68, bits > 8 ? 0 : 1);
    file.Write(header, kHeaderSize);

    ResetBuffer();
    const size_t bpl = layout.bytesPerLine;
    for (LONG y = 0; y < rows; ++y) {
        PutRowTopDown(dib, row.data(), y);
        switch (bits) {
        case 1:
        case 8:
            // Cleared first because the line may hold one byte more than the pixels fill; the pad
            // byte then goes out as 0.
            std::memset(line.data(), 0, bpl);
            std::memcpy(line.data(), row.data(), bits == 1 ? static_cast<size_t>((width + 7) / 8) : static_cast<size_t>(width));
            EncodeRow(line.data(), layout.bytesPerLine);
            break;
        case 4:
            // Plane k gathers bit k of each pixel, the same order ConvertLine reads: pixel 5 sets
            // its bit in planes 0 and 2.
            for (int k = 0; k < 4; ++k) {
                std::memset(line.data(), 0, bpl);
                for (LONG x = 0; x < width; ++x) {
                    const BYTE pixel = (x & 1) ? row[static_cast<size_t>(x / 2)] & 0x0F : row[static_cast<size_t>(x / 2)] >> 4;
                    if (pixel & (1 << k))
                        line[static_cast<size_t>(x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
                }
                EncodeRow(line.data(), layout.bytesPerLine);
            }
            break;
        default:
            RowToRgb(dib, row.data(), rgb.data());
            // Planes red, green, blue; the DIB's pixels are blue, green, red.
            for (int plane = 0; plane < 3; ++plane) {
                std::memset(line.data(), 0, bpl);
                for (LONG x = 0; x < width; ++x)
                    line[static_cast<size_t>(x)] = rgb[static_cast<size_t>(3 * x + 2 - plane)];
                EncodeRow(line.data(), layout.bytesPerLine);
            }
            break;
        }
    }
    // Not a byte value, so no pixel code can be mistaken for it. It has to come before the
    // palette, which is written straight to the file, past PutByte.
    PutByte(0xFFFF);
    if (bits == 8) {
        // The marker and the palette go out as one block ending the file, since ReadFile looks for
        // the marker at that fixed distance from the end.
        BYTE block[kPaletteBlock] = {kPaletteMarker};
        GetPaletteRGB(dib, block + 1);
        file.Write(block, kPaletteBlock);
    }
    file.Close();
    m_pFile = nullptr;
    m_bKeep = TRUE;
    return TRUE;
}
