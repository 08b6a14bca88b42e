/*
 * Finds the bit array, size and row length of a packed DIB once, copies its colour table into
 * 3-byte entries, and then turns rows into blue, green, red bytes on request. The DIB's memory is
 * only pointed into, so it must stay locked while the reader is used.
 */
#include "model/DibPixelReader.h"

#include <algorithm>

#include "model/SharedDib.h"

namespace {

const BYTE kBlack[3] = {0, 0, 0};
constexpr DWORD kCoreHeaderBytes = 12;

BYTE ExpandFiveBits(unsigned value)
{
    // Repeating the top three bits at the bottom makes the range reach both ends: 31 gives 248 + 7
    // = 255, and 16 gives 128 + 4 = 132.
    return static_cast<BYTE>((value << 3) | (value >> 2));
}

}  // namespace

CDibPixelReader::CDibPixelReader(const void* pDib)
    : m_pBits(CSharedDib::FindDIBBits(pDib)),
      m_width(CSharedDib::DIBWidth(pDib)),
      m_height(CSharedDib::DIBHeight(pDib)),
      m_bitCount(CSharedDib::DIBBitCount(pDib)),
      m_rowBytes(static_cast<size_t>(CSharedDib::DIBRowSize(m_width, m_bitCount)))
{
    if (m_bitCount > 8)
        return;
    const DWORD count = CSharedDib::DIBNumColors(pDib);
    const BYTE* pTable = static_cast<const BYTE*>(pDib) + *static_cast<const DWORD*>(pDib);
    // Entries take 3 bytes after the old 12-byte core header and 4 after the others; the fourth is
    // dropped.
    const size_t entrySize = *static_cast<const DWORD*>(pDib) == kCoreHeaderBytes ? 3 : 4;
    m_table.resize(count * 3);
    for (DWORD i = 0; i < count; ++i)
        std::copy(pTable + i * entrySize, pTable + i * entrySize + 3, m_table.begin() + i * 3);
}

const BYTE* CDibPixelReader::Row(int y) const
{
    return m_pBits + m_rowBytes * static_cast<size_t>(y);
}

const BYTE* CDibPixelReader::TableEntry(int index) const
{
    if (m_table.empty())
        return kBlack;
    return &m_table[static_cast<size_t>(std::clamp(index, 0, TableSize() - 1)) * 3];
}

int CDibPixelReader::IndexAt(const BYTE* pRow, int x) const
{
    int index = 0;
    switch (m_bitCount) {
    case 1: index = (pRow[x / 8] >> (7 - x % 8)) & 1; break;
    case 4: index = x % 2 == 0 ? pRow[x / 2] >> 4 : pRow[x / 2] & 0x0F; break;
    case 8: index = pRow[x]; break;
    default: return 0;
    }
    // With an empty table the limit is 0 rather than -1, and TableEntry then answers black.
    return std::min(index, std::max(TableSize() - 1, 0));
}

void CDibPixelReader::ReadRow(int y, BYTE* pBgr) const
{
    const BYTE* pRow = Row(y);
    for (int x = 0; x < m_width; ++x, pBgr += 3) {
        switch (m_bitCount) {
        case 16: {
            // The low byte comes first; blue is in the lowest five bits.
            const unsigned value = pRow[2 * x] | (pRow[2 * x + 1] << 8);
            pBgr[0] = ExpandFiveBits(value & 0x1F);
            pBgr[1] = ExpandFiveBits((value >> 5) & 0x1F);
            pBgr[2] = ExpandFiveBits((value >> 10) & 0x1F);
            break;
        }
        case 24:
            std::copy(pRow + 3 * x, pRow + 3 * x + 3, pBgr);
            break;
        case 32:
            std::copy(pRow + 4 * x, pRow + 4 * x + 3, pBgr);
            break;
        default: {
            const BYTE* pEntry = TableEntry(IndexAt(pRow, x));
            std::copy(pEntry, pEntry + 3, pBgr);
            break;
        }
        }
    }
}
