/*
 * Builds packed DIBs and gives checked access to existing ones. The constructor locks the block
 * and Check walks the header, masks, colour table and row sizes; the row and colour members rely
 * on what it stored, so IsValid must be true before Row or the RowTo functions are called. Row
 * turns a top-based row number into a memory address, RowToBgr decodes a row of any accepted
 * depth, and RowToBgra builds on it. The lock lasts as long as the object; the handle itself stays
 * the caller's.
 */
#include "imaging/codecs/PackedDib.h"

#include <algorithm>
#include <cstring>

#include "platform/win/GlobalMemory.h"

namespace {

const DWORD kPackedCoreHeaderSize = 12;
const DWORD kPackedInfoHeaderSize = 40;

// The eight bytes after the size field of a 12-byte core header. Width and height are unsigned, so
// such a DIB cannot be top-down.
struct CoreHeader {
    WORD width;
    WORD height;
    WORD planes;
    WORD bitCount;
};

bool IsDibDepth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Gives 32 for a zero mask; shifting a DWORD by that is undefined, so users of the result test the
// mask first.
int LowestBit(DWORD mask)
{
    int shift = 0;
    while (shift < 32 && !(mask & (DWORD(1) << shift)))
        ++shift;
    return shift;
}

}  // namespace

int64_t CPackedDib::RowSize(int64_t width, int bitCount)
{
    if (width <= 0 || bitCount <= 0 || bitCount > 32)
        return 0;
    // Rounds up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, 16 bytes.
    return (width * bitCount + 31) / 32 * 4;
}

bool CPackedDib::SizeIsAllowed(int64_t width, int64_t height)
{
    // The sides are bounded before they are multiplied, so the product cannot overflow.
    return width > 0 && height > 0 && width <= kMaxPixels && height <= kMaxPixels && width * height <= kMaxPixels;
}

HGLOBAL CPackedDib::Create(LONG width, LONG height, WORD bitCount, int nColors, const RGBQUAD* colors,
                           bool zeroPixels)
{
    if (!SizeIsAllowed(width, height) || !IsDibDepth(bitCount))
        return nullptr;
    const int maxColors = bitCount <= 8 ? (1 << bitCount) : 256;
    if (nColors < 0 || nColors > maxColors)
        return nullptr;
    // A row takes at most 4 bytes per pixel, so under the pixel cap the size also fits the 32-bit
    // biSizeImage.
    const int64_t imageSize = RowSize(width, bitCount) * height;
    const size_t tableBytes = sizeof(RGBQUAD) * static_cast<size_t>(nColors);
    const size_t blockSize = kPackedInfoHeaderSize + tableBytes + static_cast<size_t>(imageSize);
    HGLOBAL hDIB = GlobalAlloc(GMEM_MOVEABLE | (zeroPixels ? GMEM_ZEROINIT : 0), blockSize);
    if (!hDIB)
        return nullptr;
    BYTE* block = static_cast<BYTE*>(GlobalLock(hDIB));
    if (!block) {
        GlobalFree(hDIB);
        return nullptr;
    }
    BITMAPINFOHEADER header = {};
    header.biSize = kPackedInfoHeaderSize;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bitCount;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(imageSize);
    header.biClrUsed = static_cast<DWORD>(nColors);
    header.biClrImportant = static_cast<DWORD>(nColors);
    std::memcpy(block, &header, sizeof header);
    RGBQUAD* table = reinterpret_cast<RGBQUAD*>(block + kPackedInfoHeaderSize);
    // A non-null colors must hold nColors entries, as each one is read.
    for (int i = 0; i < nColors; ++i)
        table[i] = colors ? colors[i] : RGBQUAD{0, 0, 0, 0};
    GlobalUnlock(hDIB);
    return hDIB;
}

CPackedDib::CPackedDib(HGLOBAL hDIB) : m_hDIB(hDIB)
{
    if (!hDIB)
        return;
    const size_t blockSize = GlobalSize(hDIB);
    m_pBlock = static_cast<BYTE*>(GlobalLock(hDIB));
    if (m_pBlock)
        Check(blockSize);
}

CPackedDib::~CPackedDib()
{
    if (m_pBlock)
        GlobalUnlock(m_hDIB);
}

void CPackedDib::SetResolution(HGLOBAL hDIB, LONG xPelsPerMeter, LONG yPelsPerMeter)
{
    if (!hDIB || GlobalSize(hDIB) < kPackedInfoHeaderSize)
        return;
    BYTE* pBlock = static_cast<BYTE*>(GlobalLock(hDIB));
    if (!pBlock)
        return;
    BITMAPINFOHEADER info;
    std::memcpy(&info, pBlock, sizeof info);
    // A core header states a size of 12 here and is left as it was, even when the block is long
    // enough to pass the first test.
    if (info.biSize >= kPackedInfoHeaderSize) {
        info.biXPelsPerMeter = xPelsPerMeter;
        info.biYPelsPerMeter = yPelsPerMeter;
        std::memcpy(pBlock, &info, sizeof info);
    }
    GlobalUnlock(hDIB);
}

// m_bValid is set last, so each early return leaves the object invalid, even if some fields are
// already filled.
void CPackedDib::Check(size_t blockSize)
{
    if (blockSize < sizeof(DWORD))
        return;
    DWORD headerSize;
    std::memcpy(&headerSize, m_pBlock, sizeof headerSize);
    int64_t width;
    int64_t height;
    DWORD compression = BI_RGB;
    DWORD colorsUsed = 0;
    size_t tableEntrySize = sizeof(RGBQUAD);
    if (headerSize == kPackedCoreHeaderSize) {
        if (blockSize < kPackedCoreHeaderSize)
            return;
        CoreHeader core;
        std::memcpy(&core, m_pBlock + sizeof(DWORD), sizeof core);
        width = core.width;
        height = core.height;
        m_nBitCount = core.bitCount;
        tableEntrySize = sizeof(RGBTRIPLE);
    } else {
        if (headerSize < kPackedInfoHeaderSize || headerSize > blockSize)
            return;
        BITMAPINFOHEADER info;
        std::memcpy(&info, m_pBlock, sizeof info);
        width = info.biWidth;
        m_nXPels = std::max<LONG>(info.biXPelsPerMeter, 0);
        m_nYPels = std::max<LONG>(info.biYPelsPerMeter, 0);
        height = info.biHeight;
        m_nBitCount = info.biBitCount;
        compression = info.biCompression;
        colorsUsed = info.biClrUsed;
    }
    // height is 64-bit, so negating even the lowest 32-bit value is exact.
    m_bTopDown = height < 0;
    if (height < 0)
        height = -height;
    if (!SizeIsAllowed(width, height) || !IsDibDepth(m_nBitCount))
        return;
    const bool bitfields = compression == BI_BITFIELDS && (m_nBitCount == 16 || m_nBitCount == 32);
    if (compression != BI_RGB && !bitfields)
        return;

    size_t offset = headerSize;
    if (bitfields) {
        // A 40-byte header is followed by the three masks; the larger headers hold them.
        if (blockSize < kPackedInfoHeaderSize + 3 * sizeof(DWORD))
            return;
        std::memcpy(m_masks, m_pBlock + kPackedInfoHeaderSize, sizeof m_masks);
        if (headerSize == kPackedInfoHeaderSize)
            offset += 3 * sizeof(DWORD);
    } else if (m_nBitCount == 16) {
        m_masks[0] = 0x7C00;
        m_masks[1] = 0x03E0;
        m_masks[2] = 0x001F;
    } else if (m_nBitCount == 32) {
        m_masks[0] = 0xFF0000;
        m_masks[1] = 0x00FF00;
        m_masks[2] = 0x0000FF;
    }
    for (int c = 0; c < 3; ++c) {
        m_shifts[c] = LowestBit(m_masks[c]);
        // The level of a full channel: 0x7C00 shifted by 10 gives 31. An absent channel gets 1 so
        // that the divisor is never 0.
        m_maxLevels[c] = m_masks[c] ? m_masks[c] >> m_shifts[c] : 1;
    }

    const int64_t maxTable = m_nBitCount <= 8 ? (int64_t(1) << m_nBitCount) : 256;
    if (colorsUsed > maxTable)
        return;
    // A count of 0 means a full table at 8 bits or fewer and none above. For an 8-bit, 100 by 50
    // picture with a 40-byte header, end is 40 + 256 * 4 + 100 * 50 = 6064 bytes.
    const int64_t tableEntries = colorsUsed ? colorsUsed : (m_nBitCount <= 8 ? maxTable : 0);
    const int64_t rowSize = RowSize(width, m_nBitCount);
    const int64_t end = static_cast<int64_t>(offset) + tableEntries * static_cast<int64_t>(tableEntrySize) +
                        rowSize * height;
    if (end > static_cast<int64_t>(blockSize))
        return;
    // Deeper pictures may carry a table too; it is stepped over to find the pixels but not kept.
    if (m_nBitCount <= 8) {
        m_colors.resize(static_cast<size_t>(tableEntries));
        for (size_t i = 0; i < m_colors.size(); ++i) {
            const BYTE* entry = m_pBlock + offset + i * tableEntrySize;
            m_colors[i] = RGBQUAD{entry[0], entry[1], entry[2], 0};
        }
    }
    m_pBits = m_pBlock + offset + static_cast<size_t>(tableEntries) * tableEntrySize;
    m_nWidth = static_cast<LONG>(width);
    m_nHeight = static_cast<LONG>(height);
    m_nRowSize = rowSize;
    m_bValid = true;
}

BYTE* CPackedDib::Row(LONG yFromTop) const
{
    // Bottom-up rows are stored last first: in a picture 50 high, row 0 is memory row 49. yFromTop
    // is not range-checked.
    const LONG memoryRow = m_bTopDown ? yFromTop : m_nHeight - 1 - yFromTop;
    return m_pBits + static_cast<size_t>(memoryRow) * static_cast<size_t>(m_nRowSize);
}

RGBQUAD CPackedDib::Color(int index) const
{
    if (m_colors.empty())
        return RGBQUAD{0, 0, 0, 0};
    // Pixels may name entries past a short table; they get its last colour. Only the upper end is
    // clamped, so index must not be negative.
    if (index >= static_cast<int>(m_colors.size()))
        index = static_cast<int>(m_colors.size()) - 1;
    return m_colors[static_cast<size_t>(index)];
}

bool CPackedDib::HasGreyTable() const
{
    for (const RGBQUAD& c : m_colors)
        if (c.rgbRed != c.rgbGreen || c.rgbGreen != c.rgbBlue)
            return false;
    return true;
}

bool CPackedDib::HasAlpha() const
{
    if (m_nBitCount != 32)
        return false;
    for (LONG y = 0; y < m_nHeight; ++y) {
        const BYTE* row = Row(y);
        for (LONG x = 0; x < m_nWidth; ++x)
            if (row[4 * x + 3])
                return true;
    }
    return false;
}

BYTE CPackedDib::MaskedLevel(DWORD pixel, int channel) const
{
    if (!m_masks[channel])
        return 0;
    const DWORD level = (pixel & m_masks[channel]) >> m_shifts[channel];
    // Scales to 0..255, rounding down: 16 of 31 gives 131. The 64-bit product leaves room for
    // masks as wide as the pixel.
    return static_cast<BYTE>(uint64_t(level) * 255 / m_maxLevels[channel]);
}

void CPackedDib::RowToBgr(LONG yFromTop, BYTE* out) const
{
    const BYTE* row = Row(yFromTop);
    switch (m_nBitCount) {
    case 24:
        std::memcpy(out, row, static_cast<size_t>(m_nWidth) * 3);
        return;
    case 32:
    case 16:
        for (LONG x = 0; x < m_nWidth; ++x, out += 3) {
            DWORD pixel;
            if (m_nBitCount == 32)
                std::memcpy(&pixel, row + 4 * x, 4);
            else
                pixel = static_cast<DWORD>(row[2 * x] | (row[2 * x + 1] << 8));
            out[0] = MaskedLevel(pixel, 2);
            out[1] = MaskedLevel(pixel, 1);
            out[2] = MaskedLevel(pixel, 0);
        }
        return;
    default:
        // The leftmost pixel sits in the highest bits: at 1 bit, x = 10 is bit 5 of byte 1; at 4
        // bits, an even x is the high nibble.
        for (LONG x = 0; x < m_nWidth; ++x, out += 3) {
            int index;
            if (m_nBitCount == 8)
                index = row[x];
            else if (m_nBitCount == 4)
                index = (x & 1) ? (row[x / 2] & 0x0F) : (row[x / 2] >> 4);
            else
                index = (row[x / 8] >> (7 - (x & 7))) & 1;
            const RGBQUAD c = Color(index);
            out[0] = c.rgbBlue;
            out[1] = c.rgbGreen;
            out[2] = c.rgbRed;
        }
        return;
    }
}

void CPackedDib::RowToBgra(LONG yFromTop, BYTE* out) const
{
    const BYTE* row = Row(yFromTop);
    // With these masks the row already is in blue, green, red order, so it is copied whole, fourth
    // byte included.
    if (m_nBitCount == 32 && m_masks[0] == 0xFF0000 && m_masks[1] == 0xFF00 && m_masks[2] == 0xFF) {
        std::memcpy(out, row, static_cast<size_t>(m_nWidth) * 4);
        return;
    }
    std::vector<BYTE> bgr(static_cast<size_t>(m_nWidth) * 3);
    RowToBgr(yFromTop, bgr.data());
    for (LONG x = 0; x < m_nWidth; ++x) {
        out[4 * x] = bgr[3 * x];
        out[4 * x + 1] = bgr[3 * x + 1];
        out[4 * x + 2] = bgr[3 * x + 2];
        out[4 * x + 3] = m_nBitCount == 32 ? row[4 * x + 3] : 255;
    }
}
