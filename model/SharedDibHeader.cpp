// The shared bitmap's header arithmetic and the palettes made from colour tables.
#include <algorithm>
#include <cstring>
#include <vector>

#include "model/RasterExportParams.h"
#include "model/SharedDib.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/mfc/DWordArray.h"
#include "platform/win/GlobalMemory.h"

namespace {

// The header older pictures carry.
#pragma pack(push, 1)
struct CoreHeader {
    // Holds the header's own length, 4 + 4 x 2 = 12 bytes, which is how the two header kinds are
    // told apart.
    DWORD bcSize;
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
};
#pragma pack(pop)

constexpr DWORD kCoreHeaderSize = sizeof(CoreHeader);
constexpr DWORD kInfoHeaderSize = sizeof(BITMAPINFOHEADER);
constexpr WORD kPaletteVersion = 0x300;
constexpr DWORD kMaxPaletteEntries = 256;

DWORD HeaderSize(const void* pDib)
{
    // Copied out and not read through a cast pointer, so pDib needs no particular alignment. At
    // least 4 bytes must be readable.
    DWORD size = 0;
    std::memcpy(&size, pDib, sizeof size);
    return size;
}

BOOL IsCoreHeader(const void* pDib)
{
    return HeaderSize(pDib) == kCoreHeaderSize;
}

BITMAPINFOHEADER InfoHeader(const void* pDib)
{
    BITMAPINFOHEADER header;
    // Reads 40 bytes whatever the header claims, so the block must hold that many;
    // IsValidPackedDib makes sure of it before its own call.
    std::memcpy(&header, pDib, sizeof header);
    return header;
}

CoreHeader CoreHeaderOf(const void* pDib)
{
    CoreHeader header;
    std::memcpy(&header, pDib, sizeof header);
    return header;
}

// A LOGPALETTE block of that many entries, zeroed.
std::vector<BYTE> LogPaletteBlock(DWORD entries)
{
    // LOGPALETTE already contains one entry, so the block has one to spare: 256 entries take 8 +
    // 1024 = 1032 bytes.
    std::vector<BYTE> block(sizeof(LOGPALETTE) + entries * sizeof(PALETTEENTRY));
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(block.data());
    pLog->palVersion = kPaletteVersion;
    pLog->palNumEntries = static_cast<WORD>(entries);
    return block;
}

}  // namespace

// ---- Header arithmetic ----------------------------------------------------------------------------

DWORD CSharedDib::DIBNumColors(const void* pDib)
{
    if (!pDib)
        return 0;
    const WORD bitCount = DIBBitCount(pDib);
    // A count in the header wins over the depth, within the limit: 300 at 4 bits becomes 16, and
    // 10 at 24 bits stays 10. A zero count, like a core header, falls through to the full table of
    // the depth.
    if (!IsCoreHeader(pDib)) {
        // Never more entries than the depth can index, nor than a palette holds.
        const DWORD used = InfoHeader(pDib).biClrUsed;
        const DWORD limit = bitCount >= 1 && bitCount <= 8 ? 1u << bitCount : kMaxPaletteEntries;
        if (used != 0)
            return std::min(used, limit);
    }
    switch (bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

DWORD CSharedDib::PaletteSize(const void* pDib)
{
    // A full 8-bit table takes 256 x 3 = 768 bytes after a core header and 256 x 4 = 1024 after an
    // info header.
    return DIBNumColors(pDib) * (pDib && IsCoreHeader(pDib) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD));
}

BYTE* CSharedDib::FindDIBBits(void* pDib)
{
    if (!pDib)
        return nullptr;
    // An 8-bit picture with a 40-byte header and a full table has its rows at 40 + 1024 = 1064.
    // The block's length is not known here, so IsValidPackedDib should have accepted it first.
    return static_cast<BYTE*>(pDib) + HeaderSize(pDib) + PaletteSize(pDib);
}

const BYTE* CSharedDib::FindDIBBits(const void* pDib)
{
    return FindDIBBits(const_cast<void*>(pDib));
}

LONG CSharedDib::DIBWidth(const void* pDib)
{
    if (!pDib)
        return 0;
    return IsCoreHeader(pDib) ? CoreHeaderOf(pDib).bcWidth : InfoHeader(pDib).biWidth;
}

LONG CSharedDib::DIBHeight(const void* pDib)
{
    if (!pDib)
        return 0;
    return IsCoreHeader(pDib) ? CoreHeaderOf(pDib).bcHeight : InfoHeader(pDib).biHeight;
}

WORD CSharedDib::DIBBitCount(const void* pDib)
{
    if (!pDib)
        return 0;
    return IsCoreHeader(pDib) ? CoreHeaderOf(pDib).bcBitCount : InfoHeader(pDib).biBitCount;
}

ULONGLONG CSharedDib::DIBRowSize(LONG width, WORD bitCount)
{
    if (width <= 0)
        return 0;
    // Rounds the row's bits up to whole DWORDs: 5 pixels at 24 bits are 120 bits, so 151 / 32 = 4
    // DWORDs or 16 bytes. The 64-bit product cannot overflow for a LONG width.
    return (static_cast<ULONGLONG>(width) * bitCount + 31) / 32 * 4;
}

// Tests run from the front of the block backwards: each part is read after the size has been found
// to cover it.
BOOL CSharedDib::IsValidPackedDib(const void* pDib, size_t size)
{
    if (!pDib || size < kCoreHeaderSize)
        return FALSE;
    const DWORD headerSize = HeaderSize(pDib);
    LONGLONG width = 0;
    LONGLONG height = 0;
    WORD bitCount = 0;
    if (headerSize == kCoreHeaderSize) {
        const CoreHeader core = CoreHeaderOf(pDib);
        width = core.bcWidth;
        height = core.bcHeight;
        bitCount = core.bcBitCount;
    } else {
        // The two tests together guarantee the 40 bytes that InfoHeader copies.
        if (headerSize < kInfoHeaderSize || headerSize > size)
            return FALSE;
        const BITMAPINFOHEADER header = InfoHeader(pDib);
        // The packed DIBs of pictures are plain bottom-up rows; compressed or masked ones are not
        // made here.
        if (header.biCompression != BI_RGB || header.biPlanes != 1)
            return FALSE;
        width = header.biWidth;
        height = header.biHeight;
        bitCount = header.biBitCount;
    }
    // A negative height, which marks top-down rows, is refused, so code behind this check can
    // count on bottom-up rows.
    if (width <= 0 || height <= 0 ||
        (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32))
        return FALSE;
    if (static_cast<ULONGLONG>(width) * static_cast<ULONGLONG>(height) > kMaxPixels)
        return FALSE;
    // Added in 64 bits, since headerSize comes from the block itself.
    const ULONGLONG before = static_cast<ULONGLONG>(headerSize) + PaletteSize(pDib);
    if (before > size)
        return FALSE;
    const ULONGLONG rows = DIBRowSize(static_cast<LONG>(width), bitCount) * static_cast<ULONGLONG>(height);
    // Subtracting is sound because before has just been found no larger than size. Bytes beyond
    // the last row are allowed.
    return rows <= size - before;
}

// y counts stored rows, so 0 is the lowest row of a bottom-up picture. Below 8 bits the result is
// the byte that holds the pixel: x = 5 at 4 bits gives 20 / 8 = 2. x and y are not checked and
// must lie inside the picture.
BYTE* CSharedDib::GetPixelAddress(void* pDib, int x, int y)
{
    if (!pDib)
        return nullptr;
    const WORD bitCount = DIBBitCount(pDib);
    const ULONGLONG offset = static_cast<ULONGLONG>(x) * bitCount / 8 +
                             DIBRowSize(DIBWidth(pDib), bitCount) * static_cast<ULONGLONG>(y);
    return FindDIBBits(pDib) + offset;
}

// ---- The picture's header -------------------------------------------------------------------------

CSize CSharedDib::GetDIBSize() const
{
    // Without a picture the answer is 1 x 1, so callers can divide by it or use it as a rectangle.
    return m_hDib ? m_size : CSize(1, 1);
}

WORD CSharedDib::GetBitCount() const
{
    // The temporary lock lasts until the whole expression is done, so the header is still pinned
    // while it is read.
    return DIBBitCount(LockedDib(m_hDib).Get());
}

DWORD CSharedDib::GetImageSize() const
{
    LockedDib dib(m_hDib);
    if (!dib.Get())
        return 0;
    // A size stated in the header is returned as it stands; zero, which BI_RGB pictures may carry,
    // leads to the computed one.
    if (!IsCoreHeader(dib.Get()) && InfoHeader(dib.Get()).biSizeImage != 0)
        return InfoHeader(dib.Get()).biSizeImage;
    const LONG height = std::max<LONG>(DIBHeight(dib.Get()), 0);
    // The product is capped, not cut off, when it does not fit a DWORD.
    return static_cast<DWORD>(std::min<ULONGLONG>(
        DIBRowSize(DIBWidth(dib.Get()), DIBBitCount(dib.Get())) * static_cast<ULONGLONG>(height), 0xFFFFFFFFu));
}

LONG CSharedDib::GetXPelsPerMeter() const
{
    LockedDib dib(m_hDib);
    return dib.Get() && !IsCoreHeader(dib.Get()) ? InfoHeader(dib.Get()).biXPelsPerMeter : 0;
}

LONG CSharedDib::GetYPelsPerMeter() const
{
    LockedDib dib(m_hDib);
    return dib.Get() && !IsCoreHeader(dib.Get()) ? InfoHeader(dib.Get()).biYPelsPerMeter : 0;
}

// ---- Palettes -------------------------------------------------------------------------------------

BOOL CSharedDib::AdoptPalette(const LOGPALETTE* pLog)
{
    delete m_pPalette;
    m_pPalette = new CPalette;
    if (m_pPalette->CreatePalette(pLog))
        return TRUE;
    delete m_pPalette;
    m_pPalette = nullptr;
    return FALSE;
}

BOOL CSharedDib::CreatePalette()
{
    LockedDib dib(m_hDib);
    return dib.Get() ? CreateDIBPalette(dib.Get()) : FALSE;
}

BOOL CSharedDib::CreateDIBPalette()
{
    return CreatePalette();
}

BOOL CSharedDib::CreateDIBPalette(const void* pDib)
{
    const DWORD count = DIBNumColors(pDib);
    // Without a colour table nothing is adopted, and m_pPalette stays as it was.
    if (count == 0)
        return FALSE;
    std::vector<BYTE> block = LogPaletteBlock(count);
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(block.data());
    const size_t entrySize = IsCoreHeader(pDib) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
    const BYTE* pTable = static_cast<const BYTE*>(pDib) + HeaderSize(pDib);
    for (DWORD i = 0; i < count; ++i) {
        const BYTE* pEntry = pTable + i * entrySize;
        // Table entries are stored blue first and PALETTEENTRY starts with red; the fourth byte
        // holds the flags.
        pLog->palPalEntry[i] = {pEntry[2], pEntry[1], pEntry[0], 0};
    }
    return AdoptPalette(pLog);
}

// Makes a palette of 256 entries whatever the number of colours: longer lists are cut, shorter
// ones are filled up with white. pParams may be null; otherwise its transparency settings are
// brought in line with the colours.
BOOL CSharedDib::CreatePaletteFromColors(const CDWordArray& colors, CRasterExportParams* pParams)
{
    const INT_PTR count = std::min<INT_PTR>(colors.GetSize(), kMaxPaletteEntries);
    if (count <= 0)
        return FALSE;
    std::vector<BYTE> block = LogPaletteBlock(kMaxPaletteEntries);
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(block.data());
    BOOL found = FALSE;
    for (INT_PTR i = 0; i < count; ++i) {
        const COLORREF color = colors[i];
        pLog->palPalEntry[i] = {GetRValue(color), GetGValue(color), GetBValue(color), 0};
        // The comparison is exact, and when the colour occurs twice the later index stays.
        if (pParams && pParams->bTransparentBackground && color == pParams->crTransparent) {
            pParams->nTransparentIndex = static_cast<int>(i);
            found = TRUE;
        }
    }
    for (DWORD i = static_cast<DWORD>(count); i < kMaxPaletteEntries; ++i)
        pLog->palPalEntry[i] = {255, 255, 255, 0};
    // With the transparent colour absent from the list there is no index to give, so transparency
    // is switched off in the caller's parameters.
    if (pParams && pParams->bTransparentBackground && !found)
        pParams->bTransparentBackground = 0;
    return AdoptPalette(pLog);
}

namespace {

// The palette's entries as a LOGPALETTE block; empty when it has none.
std::vector<BYTE> PaletteEntries(HPALETTE hPalette)
{
    WORD count = 0;
    // For a palette GetObject delivers just the number of entries, as a WORD.
    if (!hPalette || GetObject(hPalette, sizeof count, &count) == 0 || count == 0)
        return {};
    std::vector<BYTE> block = LogPaletteBlock(count);
    GetPaletteEntries(hPalette, 0, count, reinterpret_cast<LOGPALETTE*>(block.data())->palPalEntry);
    return block;
}

}  // namespace

HPALETTE CSharedDib::CopyPalette(HPALETTE hPalette)
{
    const std::vector<BYTE> block = PaletteEntries(hPalette);
    // The global scope is named because the member CreatePalette would otherwise hide the GDI
    // function.
    return block.empty() ? nullptr : ::CreatePalette(reinterpret_cast<const LOGPALETTE*>(block.data()));
}

BOOL CSharedDib::CopyPalette(CPalette* pSource, CPalette* pDest)
{
    if (!pSource || !pDest)
        return FALSE;
    // The entries are read before pDest is emptied, so the copy also works when both pointers name
    // the same palette. An unreadable or empty source leaves pDest as it was.
    const std::vector<BYTE> block = PaletteEntries(*pSource);
    if (block.empty())
        return FALSE;
    pDest->DeleteObject();
    return pDest->CreatePalette(reinterpret_cast<const LOGPALETTE*>(block.data()));
}
