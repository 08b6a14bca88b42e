/*
 * Turns TGA files into packed DIBs and back. Reading parses and checks the fixed header, steps
 * past the id field, takes the colour map, and then decodes, mirrors and stores one row at a time;
 * the order matters, because each step leaves the file position where the next one starts. Raw
 * rows are read straight from m_pFile, run-length packed ones byte by byte through GetByte.
 * Writing produces unpacked, top-first files of 1, 8 or 24 bits, and removes the file again when a
 * write fails.
 */
#include "imaging/codecs/TgaCodec.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "imaging/codecs/DibLock.h"
#include "imaging/codecs/PackedDib.h"
#include "imaging/codecs/PartialFile.h"
#include "platform/mfc/File.h"
#include "platform/mfc/FileException.h"

// Entry i is i * 255 / 31 rounded down, so 0 stays 0, 31 becomes 255 and 5 becomes 41.
const BYTE CTgaCodec::kFiveBitLevels[32] = {0,   8,   16,  24,  32,  41,  49,  57,  65,  74,  82,
                                            90,  98,  106, 115, 123, 131, 139, 148, 156, 164, 172,
                                            180, 189, 197, 205, 213, 222, 230, 238, 246, 255};

namespace {

const int kPaletteSize = CImageCodec::kPaletteBytes;
// The header stores width and height as 16-bit words, so a larger side cannot be written.
const LONG kLargestTgaSide = 0xFFFF;
// Room past the row for one packet of 128 pixels of up to three bytes.
const size_t kPacketSlack = 1024;
const BYTE kRunFlag = 0x80;

enum ImageType : BYTE {
    kMapped = 1,
    kTrueColor = 2,
    kGrey = 3,
    kPackedMapped = 9,
    kPackedTrueColor = 10,
    kPackedGrey = 11,
};

// Relies on the packed types having the higher values: 9 to 11 against 1 to 3. Meaningful only for
// a type that IsReadable has accepted.
bool IsPacked(const CTgaCodec::Header& h)
{
    return h.imageType >= kPackedMapped;
}

// Bytes of one pixel value in the file (a byte of eight pixels for depth 1).
int FileBytesPerPixel(int depth)
{
    return depth <= 8 ? 1 : (depth + 7) / 8;
}

// Pixels (bytes for depth 1) of one decoded row.
size_t RowLength(const CTgaCodec::Header& h)
{
    return h.depth == 1 ? (static_cast<size_t>(h.width) + 7) / 8 : h.width;
}

// Blue sits in the low five bits, then green, then red; the top bit is ignored. The word 0x7C00
// gives 0, 0, 255, which is pure red.
void FiveBitToBgr(WORD word, BYTE* out)
{
    out[0] = CTgaCodec::kFiveBitLevels[word & 0x1F];
    out[1] = CTgaCodec::kFiveBitLevels[(word >> 5) & 0x1F];
    out[2] = CTgaCodec::kFiveBitLevels[(word >> 10) & 0x1F];
}

// One file pixel value to its DIB form: a byte for depths 1 and 8, blue, green, red above.
void StorePixel(const BYTE* in, int depth, BYTE* out)
{
    // The fourth byte of a 32-bit pixel is dropped, since the DIB made from it has 24 bits.
    switch (depth) {
    case 15:
    case 16:
        FiveBitToBgr(static_cast<WORD>(in[0] | (in[1] << 8)), out);
        break;
    case 24:
    case 32:
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
        break;
    default:
        out[0] = in[0];
        break;
    }
}

int DecodedBytesPerPixel(int depth)
{
    return depth > 8 ? 3 : 1;
}

// Clears the whole palette first, so that indices a short colour map does not reach still have a
// defined colour.
void PresetPalette(BYTE* palette)
{
    std::memset(palette, 0, kPaletteSize);
    CImageCodec::SetBlackWhitePalette(palette);
}

// Makes index and grey level the same number, so 8-bit pixels without a map go into the DIB
// unchanged.
void GreyPalette(BYTE* palette)
{
    for (int i = 0; i < 256; ++i)
        palette[3 * i] = palette[3 * i + 1] = palette[3 * i + 2] = static_cast<BYTE>(i);
}

void StoreTgaWord(BYTE* bytes, LONG value)
{
    bytes[0] = static_cast<BYTE>(value & 0xFF);
    bytes[1] = static_cast<BYTE>((value >> 8) & 0xFF);
}

}  // namespace

// Needs at least 18 bytes at b. The words are little-endian; bytes 8 to 11, the picture's origin
// in the TGA layout, are not kept.
CTgaCodec::Header CTgaCodec::ParseHeader(const BYTE* b)
{
    Header h;
    h.idLength = b[0];
    h.colorMapType = b[1];
    h.imageType = b[2];
    h.firstEntry = LittleWord(b + 3);
    h.mapLength = LittleWord(b + 5);
    h.mapEntrySize = b[7];
    h.width = LittleWord(b + 12);
    h.height = LittleWord(b + 14);
    h.depth = b[16];
    h.descriptor = b[17];
    return h;
}

// Later steps depend on these checks: a zero width would make HasRoomForRows divide by zero and
// MirrorRow's width - 1 wrap around. The depth test also limits a pixel value to four bytes, the
// size of ReadPackedPixel's buffer.
bool CTgaCodec::IsReadable(const Header& h)
{
    if (h.colorMapType > 1 || h.width == 0 || h.height == 0)
        return false;
    switch (h.imageType) {
    case kMapped:
    case kPackedMapped:
        return h.depth == 8;
    case kTrueColor:
    case kPackedTrueColor:
        return h.depth == 15 || h.depth == 16 || h.depth == 24 || h.depth == 32;
    case kGrey:
    case kPackedGrey:
        return h.depth == 1 || h.depth == 8;
    default:
        return false;
    }
}

WORD CTgaCodec::DibBitCount(const Header& h)
{
    return h.depth > 8 ? 24 : h.depth;
}

// Reads the bytes away in pieces of at most 512, so 1300 bytes take reads of 512, 512 and 276.
// Returns false when the file ends first; a count of 0 succeeds without reading.
bool CTgaCodec::SkipBytes(size_t count)
{
    BYTE scratch[512];
    while (count > 0) {
        const UINT chunk = static_cast<UINT>(std::min(count, sizeof scratch));
        if (m_pFile->Read(scratch, chunk) != chunk)
            return false;
        count -= chunk;
    }
    return true;
}

// Entries of 15, 16, 24 and 32 bits go to palette index first + k while that is below 256;
// maps of any other entry size, and entries past index 255, are skipped whole, so the pixels
// are read from where they start. A map cut short by the end of the file fails the read.
bool CTgaCodec::ReadColorMap(const Header& h, BYTE* palette)
{
    // Rounds up to whole bytes: 15-bit entries take two bytes, like 16-bit ones.
    const size_t entryBytes = (static_cast<size_t>(h.mapEntrySize) + 7) / 8;
    const size_t mapBytes = entryBytes * h.mapLength;
    const bool readable = h.mapEntrySize == 15 || h.mapEntrySize == 16 || h.mapEntrySize == 24 || h.mapEntrySize == 32;
    if (!readable)
        return SkipBytes(mapBytes);
    // The whole map is read before any entry is used, so leaving the loop early does not disturb
    // the file position. With firstEntry 250 and mapLength 10, entries 0 to 5 fill indices 250 to
    // 255 and the other four are ignored.
    std::vector<BYTE> map(mapBytes);
    if (mapBytes && m_pFile->Read(map.data(), static_cast<UINT>(mapBytes)) != mapBytes)
        return false;
    for (size_t k = 0; k < h.mapLength; ++k) {
        const size_t index = h.firstEntry + k;
        if (index >= 256)
            break;
        const BYTE* entry = map.data() + k * entryBytes;
        BYTE bgr[3];
        if (entryBytes == 2)
            FiveBitToBgr(LittleWord(entry), bgr);
        else
            std::memcpy(bgr, entry, 3);
        // File entries are blue, green, red, while the palette holds red, green, blue. A fourth
        // entry byte is not used.
        palette[3 * index] = bgr[2];
        palette[3 * index + 1] = bgr[1];
        palette[3 * index + 2] = bgr[0];
    }
    return true;
}

// A file too short to hold its rows is refused before its picture is allocated: uncompressed
// rows need all their bytes, packed ones at least one packet of up to 128 pixels each.
bool CTgaCodec::HasRoomForRows(const Header& h)
{
    // Must run after the id field and the map have been consumed, because what remains from the
    // current position is taken as row data.
    const ULONGLONG position = m_pFile->GetPosition();
    const ULONGLONG length = m_pFile->GetLength();
    const uint64_t remaining = length > position ? length - position : 0;
    const uint64_t valueBytes = FileBytesPerPixel(h.depth);
    uint64_t perRow;
    // A packed 24-bit row of 300 pixels needs at least three packets of one code byte and one
    // 3-byte value, 12 bytes in all; stored raw it needs 900.
    if (IsPacked(h))
        perRow = (RowLength(h) + 127) / 128 * (1 + valueBytes);
    else
        perRow = h.depth == 1 ? RowLength(h) : uint64_t(h.width) * valueBytes;
    // Dividing instead of multiplying by the height avoids overflow, and the rounding down ignores
    // a last incomplete row.
    return remaining / perRow >= h.height;
}

HGLOBAL CTgaCodec::ReadFile(LPCTSTR path)
{
    CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
    Reset();
    m_pFile = &file;
    BYTE bytes[kHeaderSize];
    if (file.Read(bytes, kHeaderSize) != kHeaderSize)
        return nullptr;
    const Header header = ParseHeader(bytes);
    if (!IsReadable(header) || !IsAcceptableSize(header.width, header.height))
        return nullptr;
    const WORD bits = DibBitCount(header);
    BYTE palette[kPaletteSize];
    PresetPalette(palette);
    if (!SkipBytes(header.idLength))
        return nullptr;
    if (header.colorMapType != 0) {
        if (!ReadColorMap(header, palette))
            return nullptr;
        // The map of a 1-bit picture is read only to get past it; its colours are replaced by
        // black and white.
        if (bits == 1)
            SetBlackWhitePalette(palette);
    } else if (bits == 8) {
        GreyPalette(palette);
    }
    if (!HasRoomForRows(header) || !CreateDIB(header.width, header.height, palette, bits))
        return nullptr;
    CDibLock lock(m_hDIB);
    BITMAPINFOHEADER* dib = lock.Header();
    if (!dib)
        return nullptr;
    std::vector<BYTE> row;
    try {
        // The last packet of a row can start on its final pixel and decode 127 more, at most 381
        // bytes past the row, which the slack covers.
        row.resize(static_cast<size_t>(RowSize(header.width, bits)) + kPacketSlack);
        // Four bytes per pixel is the widest raw value, so ReadRawRow does not have to grow the
        // buffer, and running out of memory is caught here.
        if (!IsPacked(header))
            m_fileRow.resize(static_cast<size_t>(header.width) * 4);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    ResetBuffer();
    const bool topFirst = (header.descriptor & kTopFirst) != 0;
    for (LONG i = 0; i < header.height; ++i) {
        // Without the top-first flag the file starts with the bottom row: at height 10, the first
        // row read goes to y = 9.
        const LONG y = topFirst ? i : header.height - 1 - i;
        if (!ReadRow(row.data(), header))
            return nullptr;
        MirrorRow(row.data(), header);
        GetRowTopDown(dib, row.data(), y);
    }
    file.Close();
    m_pFile = nullptr;
    m_bKeep = TRUE;
    return m_hDIB;
}

BOOL CTgaCodec::ReadRow(BYTE* buffer, const Header& header)
{
    return IsPacked(header) ? ReadPackedRow(buffer, header) : ReadRawRow(buffer, header);
}

BOOL CTgaCodec::ReadRawRow(BYTE* buffer, const Header& h)
{
    const size_t valueBytes = FileBytesPerPixel(h.depth);
    const size_t fileBytes = h.depth == 1 ? RowLength(h) : valueBytes * h.width;
    // Grows the buffer only when a caller has not sized it beforehand, as ReadFile does.
    if (m_fileRow.size() < fileBytes)
        m_fileRow.resize(fileBytes);
    if (m_pFile->Read(m_fileRow.data(), static_cast<UINT>(fileBytes)) != fileBytes)
        return FALSE;
    // Indices, grey levels and packed bits already have their DIB form; deeper pixels are
    // converted one by one to three bytes.
    if (h.depth <= 8) {
        std::memcpy(buffer, m_fileRow.data(), fileBytes);
        return TRUE;
    }
    for (size_t x = 0; x < h.width; ++x)
        StorePixel(m_fileRow.data() + x * valueBytes, h.depth, buffer + 3 * x);
    return TRUE;
}

bool CTgaCodec::ReadPackedPixel(BYTE* out, int depth)
{
    BYTE value[4];
    const int count = FileBytesPerPixel(depth);
    for (int i = 0; i < count; ++i) {
        // The result stays an int until it has been compared with kEndOfFile; only then is it
        // narrowed to a byte.
        const int byte = GetByte();
        if (byte == kEndOfFile)
            return false;
        value[i] = static_cast<BYTE>(byte);
    }
    StorePixel(value, depth, out);
    return true;
}

// A packet may run past the end of the row: it is decoded whole, the part beyond the row
// dropped (the buffer has room for it), and the next row starts with the next packet.
BOOL CTgaCodec::ReadPackedRow(BYTE* buffer, const Header& h)
{
    const size_t length = RowLength(h);
    const size_t unit = DecodedBytesPerPixel(h.depth);
    size_t decoded = 0;
    while (decoded < length) {
        const int code = GetByte();
        if (code == kEndOfFile)
            return FALSE;
        // The low seven bits hold the count less one. Code 0x83 repeats the one value that follows
        // four times, code 0x03 is followed by four separate values, and 0xFF is the longest run,
        // 128.
        const size_t count = (static_cast<size_t>(code) & 0x7F) + 1;
        BYTE* out = buffer + decoded * unit;
        if (code & kRunFlag) {
            if (!ReadPackedPixel(out, h.depth))
                return FALSE;
            for (size_t i = 1; i < count; ++i)
                std::memcpy(out + i * unit, out, unit);
        } else {
            for (size_t i = 0; i < count; ++i)
                if (!ReadPackedPixel(out + i * unit, h.depth))
                    return FALSE;
        }
        decoded += count;
    }
    return TRUE;
}

// Works on exactly width pixels, so padding bits and anything a packet decoded past the row stay
// out of the reversal.
void CTgaCodec::MirrorRow(BYTE* buffer, const Header& h)
{
    if (!(h.descriptor & kRightToLeft))
        return;
    const size_t width = h.width;
    if (h.depth == 1) {
        // Bits are unpacked first because the row is rebuilt in the same buffer. At width 10,
        // pixel 0 takes the old pixel 9 and the six padding bits end up zero.
        std::vector<BYTE> bits(width);
        for (size_t x = 0; x < width; ++x)
            bits[x] = (buffer[x / 8] >> (7 - (x & 7))) & 1;
        std::memset(buffer, 0, (width + 7) / 8);
        for (size_t x = 0; x < width; ++x)
            if (bits[width - 1 - x])
                buffer[x / 8] |= static_cast<BYTE>(0x80 >> (x & 7));
        return;
    }
    const size_t unit = DecodedBytesPerPixel(h.depth);
    for (size_t left = 0, right = width - 1; left < right; ++left, --right)
        for (size_t i = 0; i < unit; ++i)
            std::swap(buffer[left * unit + i], buffer[right * unit + i]);
}

BOOL CTgaCodec::WriteFile(LPCTSTR path, HGLOBAL hDIB)
{
    Reset();
    const CPackedDib dib(hDIB);
    // The checks and the line allocation come before the file is created, so a refused picture
    // leaves an existing file at that path untouched.
    if (!dib.IsValid() || dib.Width() > kLargestTgaSide || dib.Height() > kLargestTgaSide)
        return FALSE;
    const int bits = dib.BitCount();
    const LONG width = dib.Width();
    std::vector<BYTE> line;
    try {
        line.resize(static_cast<size_t>(width) * 3 + kPacketSlack);
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    BYTE header[kHeaderSize] = {};
    size_t lineBytes;
    if (bits == 1) {
        header[2] = kGrey;
        header[16] = 1;
        lineBytes = (static_cast<size_t>(width) + 7) / 8;
    } else if (bits <= 8) {
        // A 4-bit picture is widened to one index per byte, and the map has 256 entries of 24 bits
        // whatever the DIB's depth.
        header[1] = 1;
        header[2] = kMapped;
        StoreTgaWord(header + 5, 256);
        header[7] = 24;
        header[16] = 8;
        lineBytes = static_cast<size_t>(width);
    } else {
        header[2] = kTrueColor;
        header[16] = 24;
        lineBytes = static_cast<size_t>(width) * 3;
    }
    StoreTgaWord(header + 12, width);
    StoreTgaWord(header + 14, dib.Height());
    header[17] = kTopFirst;

    // Opened outside the try block, so a failure to create the file reaches the caller as an
    // exception, while later write errors return FALSE.
    CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    m_pFile = &file;
    try {
        file.Write(header, kHeaderSize);
        if (bits > 1 && bits <= 8) {
            for (int i = 0; i < 256; ++i) {
                // Indices the DIB's depth cannot reach, such as 16 to 255 for 4 bits, are filled
                // with black.
                const RGBQUAD c = i < (1 << bits) ? dib.Color(i) : RGBQUAD{0, 0, 0, 0};
                PutByte(c.rgbBlue);
                PutByte(c.rgbGreen);
                PutByte(c.rgbRed);
            }
            PutByte(0xFFFF);
        }
        for (LONG y = 0; y < dib.Height(); ++y) {
            const BYTE* row = dib.Row(y);
            if (bits == 1 || bits == 8) {
                // Copies only lineBytes, which leaves out the padding at the end of a DIB row.
                std::memcpy(line.data(), row, lineBytes);
            } else if (bits == 4) {
                // The high nibble is the left pixel: a row byte of 0xA5 becomes the indices 10 and
                // 5.
                for (LONG x = 0; x < width; ++x)
                    line[static_cast<size_t>(x)] = (x & 1) ? (row[x / 2] & 0x0F) : (row[x / 2] >> 4);
            } else {
                dib.RowToBgr(y, line.data());
            }
            file.Write(line.data(), static_cast<UINT>(lineBytes));
        }
        // Closing inside the try block makes an error raised by the close count as a failed write.
        file.Close();
    } catch (CFileException* e) {
        // The exception is caught by pointer, so it must be deleted here. The file is then closed
        // with Abort, which does not throw, before its partial content is removed.
        e->Delete();
        file.Abort();
        m_pFile = nullptr;
        CPartialFile::Remove(path);
        return FALSE;
    }
    m_pFile = nullptr;
    m_bKeep = TRUE;
    return TRUE;
}
