/*
 * Builds packed DIBs, checks and measures their layout, copies rows and palettes in and out of
 * them, and moves bytes between a file and a fixed buffer. CreateDIB leaves its block in m_hDIB,
 * which the destructor frees unless m_bKeep is set. The byte operations need m_pFile set first and
 * share m_buffer and m_nCount: reading counts the bytes down, writing counts them up, so the
 * buffer has to be emptied between the two. The layout helpers are static and rest on RowSize,
 * ColorTableEntries and PixelOffset.
 */
#include "imaging/codecs/ImageCodec.h"

#include <cstring>

#include "platform/mfc/File.h"
#include "platform/win/GlobalMemory.h"

namespace {

// Indexed directly by error code, so the order has to follow the enum in the class: index 2 is
// kErrorCorrupt.
const LPCSTR kErrorTexts[] = {
    "No error",
    "Error opening the file",
    "Corrupted or badly formed file",
    "Error reading the file",
    "Error allocating memory",
    "Unsupported function",
    "Error creating the file",
    "Error writing the file",
    "Too many bits for the destination",
};

const DWORD kCodecInfoHeaderSize = sizeof(BITMAPINFOHEADER);

// The rows of a locked DIB, with its header's own sizes; false for a header whose sizes do
// not describe a picture.
bool RowGeometry(const BITMAPINFOHEADER* header, uint64_t* rowSize, LONG* rows)
{
    const LONG height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    if (header->biWidth <= 0 || height <= 0)
        return false;
    *rowSize = CImageCodec::RowSize(header->biWidth, header->biBitCount);
    *rows = height;
    return *rowSize != 0;
}

// A top-down DIB (negative height) keeps its top row first in memory.
BYTE* RowAddress(BITMAPINFOHEADER* header, uint64_t rowSize, LONG rows, LONG row)
{
    // With 10 rows in a bottom-up DIB, row 0 from the top is memory row 9. Callers check the range
    // of row beforehand.
    const LONG memoryRow = header->biHeight < 0 ? row : rows - 1 - row;
    return CImageCodec::PixelBits(header) + rowSize * static_cast<uint64_t>(memoryRow);
}

// A little-endian WORD from two byte reads, either of which may have met the end of the file.
int CombineWord(int low, int high)
{
    // The test precedes the shift because kEndOfFile is -1 and would otherwise be mixed into the
    // data bits. Bytes 0x34 and 0x12 combine to 0x1234.
    if (low == CImageCodec::kEndOfFile || high == CImageCodec::kEndOfFile)
        return CImageCodec::kEndOfFile;
    return low | (high << 8);
}

}  // namespace

CImageCodec::CImageCodec()
{
    std::memset(m_buffer, 0, sizeof m_buffer);
    Reset();
}

CImageCodec::~CImageCodec()
{
    if (!m_bKeep && m_hDIB)
        GlobalFree(m_hDIB);
}

LPCSTR CImageCodec::ErrorText(WORD code)
{
    if (code < sizeof kErrorTexts / sizeof kErrorTexts[0])
        return kErrorTexts[code];
    return "Unknown error";
}

void CImageCodec::Reset()
{
    m_nError = kErrorNone;
    m_bKeep = FALSE;
    m_hDIB = nullptr;
    m_nCount = 0;
    m_nPos = 0;
}

WORD CImageCodec::NormalizeBitCount(WORD bits)
{
    if (bits == 1)
        return 1;
    if (bits >= 2 && bits <= 4)
        return 4;
    if (bits >= 5 && bits <= 8)
        return 8;
    if (bits >= 9 && bits <= 24)
        return 24;
    return 32;
}

uint64_t CImageCodec::RowSize(LONG width, WORD bits)
{
    if (width <= 0)
        return 0;
    // The bits are rounded up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31)
    // / 32 = 4 units, 16 bytes. The casts come before the product, where 32 bits could overflow.
    return ((static_cast<uint64_t>(bits) * static_cast<uint64_t>(width) + 31) / 32) * 4;
}

void CImageCodec::ClearRowPadding(BYTE* row, LONG width, WORD bits, size_t rowSize)
{
    const uint64_t usedBits = static_cast<uint64_t>(width) * bits;
    size_t fullBytes = static_cast<size_t>(usedBits / 8);
    if (fullBytes >= rowSize)
        return;
    if (const int rest = static_cast<int>(usedBits % 8)) {
        // Pixels fill a byte from its high bits down, so the mask keeps the upper ones. Five 1-bit
        // pixels leave rest = 5 and the mask 0xF8; in a 4-byte row the other three bytes are then
        // zeroed below.
        row[fullBytes] &= static_cast<BYTE>(0xFF << (8 - rest));
        ++fullBytes;
    }
    std::memset(row + fullBytes, 0, rowSize - fullBytes);
}

bool CImageCodec::IsAcceptableSize(int64_t width, int64_t height)
{
    if (width <= 0 || height <= 0)
        return false;
    return static_cast<uint64_t>(width) * static_cast<uint64_t>(height) <= kMaxPixels;
}

HGLOBAL CImageCodec::CreateDIB(LONG width, LONG height, const BYTE* palette, WORD bits)
{
    // Normalising comes first because the palette size, the row size and the header all follow
    // from the stored bit count.
    bits = NormalizeBitCount(bits);
    if (!IsAcceptableSize(width, height))
        return nullptr;
    const int colors = bits <= 8 ? 1 << bits : 0;
    const uint64_t imageSize = RowSize(width, bits) * static_cast<uint64_t>(height);
    if (imageSize > 0xFFFFFFFFu)
        return nullptr;

    BITMAPINFOHEADER header = {};
    header.biSize = kCodecInfoHeaderSize;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bits;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(imageSize);
    header.biClrUsed = static_cast<DWORD>(colors);
    header.biClrImportant = static_cast<DWORD>(colors);

    m_hDIB = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT,
                         kCodecInfoHeaderSize + 4 * static_cast<size_t>(colors) + static_cast<size_t>(imageSize));
    if (!m_hDIB)
        return nullptr;
    auto* bytes = static_cast<BYTE*>(GlobalLock(m_hDIB));
    if (!bytes) {
        GlobalFree(m_hDIB);
        // The handle is cleared as well as freed, or the destructor would free it a second time.
        m_hDIB = nullptr;
        return nullptr;
    }
    std::memcpy(bytes, &header, sizeof header);
    auto* table = reinterpret_cast<RGBQUAD*>(bytes + kCodecInfoHeaderSize);
    // A null palette skips the loop and leaves the table zeroed, which means black throughout.
    for (int i = 0; i < colors && palette; ++i) {
        table[i].rgbRed = palette[3 * i];
        table[i].rgbGreen = palette[3 * i + 1];
        table[i].rgbBlue = palette[3 * i + 2];
        table[i].rgbReserved = 0;
    }
    GlobalUnlock(m_hDIB);
    return m_hDIB;
}

void CImageCodec::SetBlackWhitePalette(BYTE* palette)
{
    const BYTE blackWhite[6] = {0, 0, 0, 255, 255, 255};
    std::memcpy(palette, blackWhite, sizeof blackWhite);
}

int CImageCodec::ColorTableEntries(const BITMAPINFOHEADER* header)
{
    if (header->biBitCount > 8)
        return 0;
    const DWORD full = DWORD(1) << header->biBitCount;
    // With 8 bits, biClrUsed = 0 gives 256 entries and 16 gives 16. The cap bounds what a header
    // can claim and keeps palette lists within kPaletteEntries.
    DWORD entries = header->biClrUsed ? header->biClrUsed : full;
    if (entries > 256)
        entries = 256;
    return static_cast<int>(entries);
}

int CImageCodec::GetPaletteRGB(const BITMAPINFOHEADER* header, BYTE* palette)
{
    if (header->biBitCount > 8)
        return 0;
    // Both limits are needed: a 1-bit DIB with biClrUsed = 256 still gives 2 colours, a 4-bit DIB
    // with biClrUsed = 10 gives 10.
    int count = 1 << header->biBitCount;
    const int present = ColorTableEntries(header);
    if (count > present)
        count = present;
    const auto* table =
        reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(header) + header->biSize);
    for (int i = 0; i < count; ++i) {
        palette[3 * i] = table[i].rgbRed;
        palette[3 * i + 1] = table[i].rgbGreen;
        palette[3 * i + 2] = table[i].rgbBlue;
    }
    return count;
}

int CImageCodec::SetPaletteRGB(BITMAPINFOHEADER* header, const BYTE* palette)
{
    if (header->biBitCount > 8)
        return 0;
    int count = 1 << header->biBitCount;
    const int present = ColorTableEntries(header);
    if (count > present)
        count = present;
    auto* table = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(header) + header->biSize);
    for (int i = 0; i < count; ++i) {
        table[i].rgbRed = palette[3 * i];
        table[i].rgbGreen = palette[3 * i + 1];
        table[i].rgbBlue = palette[3 * i + 2];
    }
    return count;
}

WORD CImageCodec::LittleWord(const BYTE* bytes)
{
    return static_cast<WORD>(bytes[0] | (bytes[1] << 8));
}

DWORD CImageCodec::LittleDword(const BYTE* bytes)
{
    return DWORD(bytes[0]) | (DWORD(bytes[1]) << 8) | (DWORD(bytes[2]) << 16) | (DWORD(bytes[3]) << 24);
}

void CImageCodec::ResetBuffer()
{
    m_nCount = 0;
}

// Refills m_buffer once it is used up. At the end of the file the read gives 0 and m_nCount stays
// 0, so a further call asks the file again.
int CImageCodec::GetByte()
{
    if (m_nCount == 0) {
        const UINT read = m_pFile->Read(m_buffer, kBufferSize);
        if (read == 0)
            return kEndOfFile;
        m_nCount = read;
        m_nPos = 0;
    }
    --m_nCount;
    return m_buffer[m_nPos++];
}

int CImageCodec::GetWord()
{
    const int low = GetByte();
    return CombineWord(low, low == kEndOfFile ? kEndOfFile : GetByte());
}

// Goes past m_buffer: bytes that GetByte has already buffered lie behind the file position and are
// not seen here.
int CImageCodec::ReadByteDirect()
{
    BYTE value = 0;
    if (m_pFile->Read(&value, 1) != 1)
        return kEndOfFile;
    return value;
}

int CImageCodec::ReadWordDirect()
{
    const int low = ReadByteDirect();
    return CombineWord(low, low == kEndOfFile ? kEndOfFile : ReadByteDirect());
}

WORD CImageCodec::PutByte(WORD value)
{
    // The end of the data needs this call, because the destructor does not write waiting bytes. A
    // data byte of 255 has to come as 0x00FF; 0xFFFF is taken as the flush.
    if (value == 0xFFFF) {
        if (m_nCount)
            m_pFile->Write(m_buffer, m_nCount);
        m_nCount = 0;
        return value;
    }
    if (m_nCount >= kBufferSize) {
        m_pFile->Write(m_buffer, kBufferSize);
        m_nCount = 0;
    }
    m_buffer[m_nCount++] = static_cast<BYTE>(value);
    return value;
}

WORD CImageCodec::PutByteDirect(WORD value)
{
    const BYTE byte = static_cast<BYTE>(value);
    m_pFile->Write(&byte, 1);
    return value;
}

size_t CImageCodec::PixelOffset(const BITMAPINFOHEADER* header)
{
    // A 40-byte header with bit fields keeps its three masks before the pixels.
    size_t masks = 0;
    if (header->biCompression == BI_BITFIELDS && header->biSize == kCodecInfoHeaderSize)
        masks = 3 * sizeof(DWORD);
    // An 8-bit DIB with a 40-byte header and biClrUsed = 0 has its pixels at 40 + 4 * 256 = 1064,
    // a 16-bit one with bit fields at 40 + 12 = 52.
    return header->biSize + masks + 4 * static_cast<size_t>(ColorTableEntries(header));
}

BYTE* CImageCodec::PixelBits(BITMAPINFOHEADER* header)
{
    return reinterpret_cast<BYTE*>(header) + PixelOffset(header);
}

bool CImageCodec::IsUsableDIB(const BITMAPINFOHEADER* header, size_t blockSize)
{
    // The order of the tests counts: blockSize is compared before any header field is read, since
    // a shorter block would not hold the fields.
    if (!header || blockSize < kCodecInfoHeaderSize || header->biSize < kCodecInfoHeaderSize || header->biSize > blockSize)
        return false;
    const WORD bits = header->biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    const bool bitFields = header->biCompression == BI_BITFIELDS && (bits == 16 || bits == 32);
    if (header->biCompression != BI_RGB && !bitFields)
        return false;
    // Widened before the sign changes, because the lowest LONG has no positive counterpart in its
    // own type.
    const int64_t rows = header->biHeight < 0 ? -int64_t(header->biHeight) : int64_t(header->biHeight);
    if (!IsAcceptableSize(header->biWidth, rows))
        return false;
    const uint64_t needed = PixelOffset(header) + RowSize(header->biWidth, bits) * static_cast<uint64_t>(rows);
    return needed <= blockSize;
}

const BYTE* CImageCodec::PixelBits(const BITMAPINFOHEADER* header)
{
    return PixelBits(const_cast<BITMAPINFOHEADER*>(header));
}

// Copies a full padded row, so buffer must hold RowSize bytes. The header has to be the one inside
// the locked DIB, since the pixels are located relative to its address.
BOOL CImageCodec::GetRowTopDown(BITMAPINFOHEADER* header, const BYTE* buffer, LONG row)
{
    uint64_t rowSize = 0;
    LONG rows = 0;
    if (!RowGeometry(header, &rowSize, &rows) || row < 0 || row >= rows)
        return FALSE;
    std::memcpy(RowAddress(header, rowSize, rows, row), buffer, static_cast<size_t>(rowSize));
    return TRUE;
}

BOOL CImageCodec::PutRowTopDown(const BITMAPINFOHEADER* header, BYTE* buffer, LONG row)
{
    uint64_t rowSize = 0;
    LONG rows = 0;
    if (!RowGeometry(header, &rowSize, &rows) || row < 0 || row >= rows)
        return FALSE;
    std::memcpy(buffer, RowAddress(const_cast<BITMAPINFOHEADER*>(header), rowSize, rows, row),
                static_cast<size_t>(rowSize));
    return TRUE;
}
