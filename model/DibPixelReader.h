// Reads the rows of a locked packed DIB of any plain depth as blue, green, red bytes: palette
// pictures through their colour table (indexes past its end take its last entry), 16-bit ones
// through their 5-5-5 bit fields, 32-bit ones without their fourth byte.
#pragma once

#include <vector>

#include "platform/gdi/GdiTypes.h"

class CDibPixelReader {
public:
    // pDib must have passed CSharedDib::IsValidPackedDib.
    explicit CDibPixelReader(const void* pDib);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    WORD BitCount() const { return m_bitCount; }
    // The row at memory position y (0 is the bottom row of the picture), 3 bytes per pixel.
    void ReadRow(int y, BYTE* pBgr) const;
    // The palette index of pixel x of a row, clamped to the table; 0 for other depths.
    int IndexAt(const BYTE* pRow, int x) const;
    const BYTE* Row(int y) const;
    // The colour-table entry as blue, green, red; black without a table.
    const BYTE* TableEntry(int index) const;
    int TableSize() const { return static_cast<int>(m_table.size() / 3); }

private:
    const BYTE* m_pBits = nullptr;
    int m_width = 0;
    int m_height = 0;
    WORD m_bitCount = 0;
    size_t m_rowBytes = 0;
    std::vector<BYTE> m_table;   // blue, green, red per entry
};
