// A packed DIB held locked for reading and writing by the library-backed codecs: its header
// checked against the block it lives in, its colour table and rows reached safely, and new
// blocks made with their sizes computed in 64 bits and capped.
#pragma once

#include <cstdint>
#include <vector>

#include "imaging/codecs/ImageCodec.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/win/WinTypes.h"

class CPackedDib {
public:
    // As the GDI layer caps pictures: 256 megapixels.
    static constexpr int64_t kMaxPixels = static_cast<int64_t>(CImageCodec::kMaxPixels);

    // Bytes per row, padded to 4; 0 for a bad width or depth.
    static int64_t RowSize(int64_t width, int bitCount);
    // Whether a picture of that size may be made at all.
    static bool SizeIsAllowed(int64_t width, int64_t height);
    // A new bottom-up block with a 40-byte header and `nColors` table entries from `colors`
    // (black where it is null or short); pixels zeroed only when `zeroPixels`. Null for a size
    // out of range or no memory.
    static HGLOBAL Create(LONG width, LONG height, WORD bitCount, int nColors, const RGBQUAD* colors,
                          bool zeroPixels = true);

    // Locks the block and checks its header; unlocks when it goes.
    explicit CPackedDib(HGLOBAL hDIB);
    ~CPackedDib();
    CPackedDib(const CPackedDib&) = delete;
    CPackedDib& operator=(const CPackedDib&) = delete;

    // False when the block is missing, cannot be locked, or its header, table or rows do not
    // fit it (RLE blocks included: nothing here decodes them).
    bool IsValid() const { return m_bValid; }
    LONG Width() const { return m_nWidth; }
    LONG Height() const { return m_nHeight; }
    int BitCount() const { return m_nBitCount; }
    int64_t RowBytes() const { return m_nRowSize; }
    // The resolution the header states, pixels per metre; 0 when it states none.
    LONG XPelsPerMeter() const { return m_nXPels; }
    LONG YPelsPerMeter() const { return m_nYPels; }
    // Writes a resolution into a block's 40-byte header; a core header has no room for one.
    static void SetResolution(HGLOBAL hDIB, LONG xPelsPerMeter, LONG yPelsPerMeter);
    // The colour table (for 8 bits or fewer; 2^bits entries at most).
    const std::vector<RGBQUAD>& Colors() const { return m_colors; }
    // Row y counted from the top of the picture.
    BYTE* Row(LONG yFromTop) const;
    // The colour of table entry `index`, clamped to the table.
    RGBQUAD Color(int index) const;
    // Whether every table entry is a grey (red, green and blue equal).
    bool HasGreyTable() const;
    // A 32-bit picture whose fourth bytes are not all zero carries alpha.
    bool HasAlpha() const;
    // Row y as blue, green, red triplets, whatever the depth.
    void RowToBgr(LONG yFromTop, BYTE* out) const;
    // Row y as blue, green, red, alpha quads (32-bit pictures).
    void RowToBgra(LONG yFromTop, BYTE* out) const;

private:
    void Check(size_t blockSize);
    BYTE MaskedLevel(DWORD pixel, int channel) const;

    HGLOBAL m_hDIB;
    BYTE* m_pBlock = nullptr;
    bool m_bValid = false;
    LONG m_nWidth = 0;
    LONG m_nHeight = 0;
    bool m_bTopDown = false;
    int m_nBitCount = 0;
    int64_t m_nRowSize = 0;
    LONG m_nXPels = 0;
    LONG m_nYPels = 0;
    BYTE* m_pBits = nullptr;
    std::vector<RGBQUAD> m_colors;
    DWORD m_masks[3] = {0, 0, 0};
    int m_shifts[3] = {0, 0, 0};
    DWORD m_maxLevels[3] = {1, 1, 1};
};
