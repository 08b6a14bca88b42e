#include "imaging/codecs/BmpFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "imaging/codecs/ChannelMask.h"
#include "imaging/codecs/DibLock.h"
#include "platform/mfc/File.h"
#include "platform/win/GlobalMemory.h"

namespace {

const WORD kBmpType = 0x4D42;  // "BM"
const DWORD kFileHeaderSize = 14;
const DWORD kCoreHeaderSize = 12;
const DWORD kInfoHeaderSize = 40;
// The largest header Windows defines (BITMAPV5HEADER); longer headers are read this far and
// the rest passed over.
const DWORD kLargestHeader = 124;
// OS/2 2.x headers hold the information header's fields (as far as their size goes) but give
// compression 3 and 4 other meanings.
const DWORD kSmallestOs2Header = 16;

void StoreDword(BYTE* bytes, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<BYTE>(value >> (8 * i));
}

// What the reader takes from a file's headers.
struct BmpLayout {
    DWORD headerSize = 0;
    LONG width = 0;
    int64_t rows = 0;
    bool topDown = false;
    WORD bits = 0;
    DWORD compression = BI_RGB;
    DWORD colorsUsed = 0;
    // Bit masks of 16- and 32-bit rows: red, green, blue, alpha.
    DWORD masks[4] = {0, 0, 0, 0};
    // Bytes of masks stored after a 40-byte header.
    DWORD maskBytes = 0;
};

bool IsKnownBitCount(WORD bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// RLE8 belongs to 8-bit pictures and RLE4 to 4-bit ones; bit fields to 16 and 32 bits, and
// only in Windows headers (OS/2 uses the same numbers for other codings).
bool IsReadableCompression(const BmpLayout& layout)
{
    switch (layout.compression) {
    case BI_RGB: return true;
    case BI_RLE8: return layout.bits == 8;
    case BI_RLE4: return layout.bits == 4;
    case BI_BITFIELDS:
        return (layout.bits == 16 || layout.bits == 32) && layout.headerSize >= kInfoHeaderSize;
    default: return false;
    }
}

// Fills the layout from the header bytes (as many as the header has, up to the largest one);
// false for a header that describes no picture this reader takes.
bool ParseHeader(const BYTE* header, DWORD headerSize, BmpLayout* layout)
{
    layout->headerSize = headerSize;
    if (headerSize == kCoreHeaderSize) {
        layout->width = CImageCodec::LittleWord(header + 4);
        layout->rows = CImageCodec::LittleWord(header + 6);
        layout->bits = CImageCodec::LittleWord(header + 10);
    } else {
        layout->width = static_cast<LONG>(CImageCodec::LittleDword(header + 4));
        const LONG height = static_cast<LONG>(CImageCodec::LittleDword(header + 8));
        layout->topDown = height < 0;
        layout->rows = height < 0 ? -int64_t(height) : int64_t(height);
        layout->bits = CImageCodec::LittleWord(header + 14);
        layout->compression = CImageCodec::LittleDword(header + 16);
        layout->colorsUsed = CImageCodec::LittleDword(header + 32);
    }
    if (!IsKnownBitCount(layout->bits) || !IsReadableCompression(*layout))
        return false;
    if (!CImageCodec::IsAcceptableSize(layout->width, layout->rows))
        return false;
    // A top-down picture cannot be compressed.
    if (layout->topDown && (layout->compression == BI_RLE8 || layout->compression == BI_RLE4))
        return false;
    if (layout->bits == 16 && layout->compression == BI_RGB) {
        layout->masks[0] = 0x7C00;
        layout->masks[1] = 0x03E0;
        layout->masks[2] = 0x001F;
    } else if (layout->compression == BI_BITFIELDS) {
        if (headerSize >= kInfoHeaderSize + 12) {
            for (int i = 0; i < 3; ++i)
                layout->masks[i] = CImageCodec::LittleDword(header + kInfoHeaderSize + 4 * i);
            if (headerSize >= kInfoHeaderSize + 16)
                layout->masks[3] = CImageCodec::LittleDword(header + kInfoHeaderSize + 12);
        } else {
            layout->maskBytes = 12;
        }
    }
    return true;
}

// Reads exactly `count` bytes; false when the file has fewer.
bool ReadExactly(CFile& file, void* buffer, UINT count)
{
    return file.Read(buffer, count) == count;
}

// 16-bit and bit-field rows become 24- or 32-bit rows (blue, green, red[, alpha]).
void ConvertBitFieldRow(const BmpLayout& layout, const BYTE* source, BYTE* target)
{
    const CChannelMask red(layout.masks[0]);
    const CChannelMask green(layout.masks[1]);
    const CChannelMask blue(layout.masks[2]);
    const CChannelMask alpha(layout.masks[3]);
    const int sourceBytes = layout.bits / 8;
    const int targetBytes = layout.bits == 16 ? 3 : 4;
    for (LONG x = 0; x < layout.width; ++x) {
        const BYTE* pixel = source + x * sourceBytes;
        const DWORD value = sourceBytes == 2 ? CImageCodec::LittleWord(pixel) : CImageCodec::LittleDword(pixel);
        BYTE* out = target + x * targetBytes;
        out[0] = blue.Extract(value);
        out[1] = green.Extract(value);
        out[2] = red.Extract(value);
        if (targetBytes == 4)
            out[3] = alpha.Extract(value);
    }
}

}  // namespace

HGLOBAL CBmpFile::ReadFile(LPCTSTR path)
{
    Reset();
    CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
    m_pFile = &file;
    const ULONGLONG fileLength = file.GetLength();

    BYTE fileHeader[kFileHeaderSize];
    if (!ReadExactly(file, fileHeader, kFileHeaderSize) || CImageCodec::LittleWord(fileHeader) != kBmpType)
        return nullptr;
    const DWORD dataOffset = CImageCodec::LittleDword(fileHeader + 10);

    BYTE sizeBytes[4];
    if (!ReadExactly(file, sizeBytes, 4))
        return nullptr;
    const DWORD headerSize = CImageCodec::LittleDword(sizeBytes);
    // Below 12 bytes no header holds the size fields; between the core header and the
    // smallest OS/2 2.x header none is defined.
    if (headerSize < kCoreHeaderSize || (headerSize > kCoreHeaderSize && headerSize < kSmallestOs2Header))
        return nullptr;
    if (kFileHeaderSize + uint64_t(headerSize) > fileLength)
        return nullptr;
    BYTE header[kLargestHeader] = {};
    const UINT headerBytes = headerSize < kLargestHeader ? headerSize : kLargestHeader;
    file.Seek(kFileHeaderSize, CFile::begin);
    if (!ReadExactly(file, header, headerBytes))
        return nullptr;
    BmpLayout layout;
    if (!ParseHeader(header, headerSize, &layout))
        return nullptr;

    // Masks stored after a 40-byte header.
    uint64_t position = kFileHeaderSize + uint64_t(headerSize);
    file.Seek(static_cast<LONGLONG>(position), CFile::begin);
    if (layout.maskBytes) {
        BYTE masks[12];
        if (!ReadExactly(file, masks, sizeof masks))
            return nullptr;
        for (int i = 0; i < 3; ++i)
            layout.masks[i] = CImageCodec::LittleDword(masks + 4 * i);
        position += layout.maskBytes;
    }

    // The colour table: the entries the file stores, of which at most 2^bits are colours of
    // the picture; the rest (a colours-used count beyond the bit count) is passed over.
    BYTE palette[kPaletteBytes] = {};
    const bool core = headerSize == kCoreHeaderSize;
    const uint64_t entrySize = core ? 3 : 4;
    uint64_t storedEntries = 0;
    if (layout.bits <= 8) {
        const DWORD full = DWORD(1) << layout.bits;
        storedEntries = core || layout.colorsUsed == 0 ? full : layout.colorsUsed;
        const UINT usedEntries = static_cast<UINT>(storedEntries < full ? storedEntries : full);
        std::vector<BYTE> table(usedEntries * entrySize);
        if (!ReadExactly(file, table.data(), static_cast<UINT>(table.size())))
            return nullptr;
        for (UINT i = 0; i < usedEntries; ++i) {
            const BYTE* entry = table.data() + i * entrySize;
            palette[3 * i] = entry[2];
            palette[3 * i + 1] = entry[1];
            palette[3 * i + 2] = entry[0];
        }
    } else if (!core) {
        // A colour table of a true-colour picture only helps displays of few colours.
        storedEntries = layout.colorsUsed;
    }
    const uint64_t tableEnd = position + storedEntries * entrySize;
    // A colour table larger than the file is damage, whatever the data offset says.
    if (tableEnd > fileLength)
        return nullptr;
    const uint64_t usedTableEnd = position + (layout.bits <= 8 ? std::min<uint64_t>(storedEntries, 1u << layout.bits) : 0) * entrySize;

    // The pixels start at the file header's data offset; a file that leaves it 0 (or points
    // it into its own headers) has them right after the colour table.
    uint64_t pixelStart = tableEnd;
    if (dataOffset >= usedTableEnd && dataOffset < fileLength)
        pixelStart = dataOffset;
    if (pixelStart >= fileLength)
        return nullptr;

    const uint64_t fileRowSize = RowSize(layout.width, layout.bits);
    // An uncompressed file must hold every row but the last, which may be cut short: a file
    // of a few bytes does not get a picture of millions of pixels allocated.
    if (layout.compression == BI_RGB || layout.compression == BI_BITFIELDS) {
        if (fileLength - pixelStart < fileRowSize * static_cast<uint64_t>(layout.rows - 1) + 1)
            return nullptr;
    }

    if (!CreateDIB(layout.width, static_cast<LONG>(layout.rows), palette, layout.bits))
        return nullptr;
    CDibLock lock(m_hDIB);
    BITMAPINFOHEADER* dib = lock.Header();
    if (!dib)
        return nullptr;  // the destructor frees the DIB
    const uint64_t dibRowSize = RowSize(layout.width, dib->biBitCount);
    BYTE* bits = PixelBits(dib);
    file.Seek(static_cast<LONGLONG>(pixelStart), CFile::begin);

    const bool compressed = layout.compression == BI_RLE8 || layout.compression == BI_RLE4;
    const bool converted = layout.bits == 16 || layout.compression == BI_BITFIELDS;
    std::vector<BYTE> rowBuffer;
    if (compressed || converted)
        rowBuffer.resize(static_cast<size_t>(std::max(fileRowSize, dibRowSize)));
    if (compressed) {
        ResetBuffer();
        StartRLE();
    }
    for (int64_t i = 0; i < layout.rows; ++i) {
        const int64_t memoryRow = layout.topDown ? layout.rows - 1 - i : i;
        BYTE* target = bits + dibRowSize * static_cast<uint64_t>(memoryRow);
        if (compressed) {
            const BOOL decoded = layout.compression == BI_RLE8 ? DecodeRLE8Row(target, static_cast<UINT>(layout.width))
                                                               : DecodeRLE4Row(target, static_cast<UINT>(layout.width));
            if (!decoded)
                return nullptr;
            continue;
        }
        BYTE* readInto = converted ? rowBuffer.data() : target;
        const UINT read = file.Read(readInto, static_cast<UINT>(fileRowSize));
        // Only the last row may be cut short; its missing pixels stay 0.
        if (read < fileRowSize) {
            if (i != layout.rows - 1 || read == 0)
                return nullptr;
            std::memset(readInto + read, 0, static_cast<size_t>(fileRowSize - read));
        }
        if (converted)
            ConvertBitFieldRow(layout, rowBuffer.data(), target);
    }
    file.Close();
    m_pFile = nullptr;
    m_bKeep = TRUE;
    return m_hDIB;
}

void CBmpFile::StartRLE()
{
    m_nSkipRows = 0;
    m_nStartColumn = 0;
    m_bEndOfBitmap = FALSE;
}

BOOL CBmpFile::DecodeRLE8Row(BYTE* row, UINT length)
{
    return DecodeRLERow(row, length, 8);
}

BOOL CBmpFile::DecodeRLE4Row(BYTE* row, UINT length)
{
    return DecodeRLERow(row, length, 4);
}

BOOL CBmpFile::DecodeRLERow(BYTE* row, UINT length, int bitsPerPixel)
{
    std::memset(row, 0, bitsPerPixel == 8 ? length : (length + 1) / 2);
    if (m_bEndOfBitmap)
        return TRUE;
    if (m_nSkipRows) {
        --m_nSkipRows;
        return TRUE;
    }
    // The column may run past the row (pixels there are dropped); 64 bits keep it from
    // wrapping however long the row's data are.
    uint64_t column = m_nStartColumn;
    m_nStartColumn = 0;
    auto put = [&](int value) {
        if (column < length) {
            if (bitsPerPixel == 8)
                row[column] = static_cast<BYTE>(value);
            else
                row[column / 2] |= static_cast<BYTE>((column & 1) ? (value & 0x0F) : (value << 4));
        }
        ++column;
    };
    for (;;) {
        const int count = GetByte();
        if (count == kEndOfFile)
            return FALSE;
        if (count > 0) {
            const int value = GetByte();
            if (value == kEndOfFile)
                return FALSE;
            for (int k = 0; k < count; ++k)
                put(bitsPerPixel == 8 ? value : ((k & 1) ? value & 0x0F : value >> 4));
            continue;
        }
        const int escape = GetByte();
        if (escape == kEndOfFile)
            return FALSE;
        if (escape == 0)
            return TRUE;
        if (escape == 1) {
            m_bEndOfBitmap = TRUE;
            return TRUE;
        }
        if (escape == 2) {
            const int right = GetByte();
            const int down = GetByte();
            if (right == kEndOfFile || down == kEndOfFile)
                return FALSE;
            column += static_cast<uint64_t>(right);
            if (down == 0)
                continue;
            // The rest of this row and the rows jumped over stay 0; decoding goes on in the
            // row `down` rows further at the column reached.
            m_nSkipRows = static_cast<UINT>(down - 1);
            m_nStartColumn = static_cast<UINT>(column < length ? column : length);
            return TRUE;
        }
        const int dataBytes = bitsPerPixel == 8 ? escape : (escape + 1) / 2;
        for (int b = 0; b < dataBytes; ++b) {
            const int value = GetByte();
            if (value == kEndOfFile)
                return FALSE;
            if (bitsPerPixel == 8) {
                put(value);
            } else {
                put(value >> 4);
                if (2 * b + 1 < escape)
                    put(value & 0x0F);
            }
        }
        // Absolute runs are padded to 16 bits.
        if ((dataBytes & 1) && GetByte() == kEndOfFile)
            return FALSE;
    }
}

BOOL CBmpFile::WriteFile(LPCTSTR path, HGLOBAL hDIB)
{
    Reset();
    CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    m_pFile = &file;
    BYTE fileHeader[kFileHeaderSize] = {'B', 'M'};
    file.Write(fileHeader, kFileHeaderSize);

    CDibLock lock(hDIB);
    const BITMAPINFOHEADER* dib = lock.Header();
    if (!dib || !IsUsableDIB(dib, lock.Size())) {
        file.Close();
        m_pFile = nullptr;
        return FALSE;
    }
    // The file gets a 40-byte header whose counts match what follows it: the colour table
    // the DIB's header implies (2^bits entries when colours used is 0) and the image size.
    const int entries = ColorTableEntries(dib);
    const LONG rows = dib->biHeight < 0 ? -dib->biHeight : dib->biHeight;
    const uint64_t imageSize = RowSize(dib->biWidth, dib->biBitCount) * static_cast<uint64_t>(rows);
    BITMAPINFOHEADER header = *dib;
    header.biSize = kInfoHeaderSize;
    header.biClrUsed = static_cast<DWORD>(entries);
    if (header.biClrImportant > header.biClrUsed)
        header.biClrImportant = 0;
    header.biSizeImage = static_cast<DWORD>(imageSize);
    file.Write(&header, kInfoHeaderSize);
    const BYTE* dibBytes = reinterpret_cast<const BYTE*>(dib);
    // Bit-field masks sit at offset 40 both after a 40-byte header and inside a longer one.
    if (dib->biCompression == BI_BITFIELDS)
        file.Write(dibBytes + kInfoHeaderSize, 12);
    const size_t tableStart = PixelOffset(dib) - 4 * static_cast<size_t>(entries);
    file.Write(dibBytes + tableStart, static_cast<UINT>(4 * entries));

    const DWORD dataOffset = static_cast<DWORD>(file.GetPosition());
    file.Write(PixelBits(dib), static_cast<UINT>(imageSize));
    const DWORD fileSize = static_cast<DWORD>(file.GetPosition());
    StoreDword(fileHeader + 2, fileSize);
    StoreDword(fileHeader + 10, dataOffset);
    file.SeekToBegin();
    file.Write(fileHeader, kFileHeaderSize);
    file.Close();
    m_pFile = nullptr;
    m_bKeep = TRUE;
    return TRUE;
}
