// New packed DIBs for the shared bitmap: empty ones of a size and depth, copies, bands of rows,
// and the palettes they are given.
#include <algorithm>
#include <cstring>

#include "imaging/codecs/ImageCodec.h"
#include "model/RasterExportParams.h"
#include "model/SharedDib.h"
#include "platform/mfc/DWordArray.h"
#include "platform/win/GlobalMemory.h"

namespace {

// Builds packed DIBs in moveable global memory, where header, colour table and rows lie in one
// block. New blocks come zeroed from AllocateLocked, mostly by way of CreateEmptyDIB, and their
// colours are written under a short lock afterwards. Palettes travel as red, green, blue triplets;
// SetPaletteRGB turns them into the table's blue-first order and GetPaletteRGB turns them back.
// The two palette builders fill buffers shared by the whole process, so a later call rewrites what
// an earlier one returned. CopyFromDIB and ExtractRows also pass their new block to ReplaceDIB,
// while the plain creating methods just return the handle.
constexpr int kTripletBytes = 3;
constexpr int kNewDibPaletteEntries = 256;
// Largest block AllocateLocked asks for. Below this limit the cast to size_t loses nothing, even
// where size_t has 32 bits.
constexpr ULONGLONG kMaxBlockBytes = 0x7FFFFFFFull;

constexpr DWORD kNewDibCoreHeaderBytes = 12;

// Colour-table entries are triplets after a core header, quads after an info header.
size_t TableEntrySize(const void* pDib)
{
    // Both header kinds start with their own size, so a first DWORD of 12 marks a core header.
    return *static_cast<const DWORD*>(pDib) == kNewDibCoreHeaderBytes ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
}

DWORD TableEntries(WORD bitCount)
{
    // 1 bit gives 2 entries, 4 bits give 16 and 8 bits give 256; deeper pictures have no table.
    return bitCount <= 8 ? 1u << bitCount : 0;
}

// A locked, zeroed moveable block; null and no block when it cannot be had.
BYTE* AllocateLocked(ULONGLONG bytes, HGLOBAL* phBlock)
{
    *phBlock = nullptr;
    if (bytes == 0 || bytes > kMaxBlockBytes)
        return nullptr;
    *phBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<size_t>(bytes));
    BYTE* pBytes = *phBlock ? static_cast<BYTE*>(GlobalLock(*phBlock)) : nullptr;
    // A block that was allocated but cannot be locked is freed here, so a null result always comes
    // with a null handle.
    if (!pBytes && *phBlock) {
        GlobalFree(*phBlock);
        *phBlock = nullptr;
    }
    return pBytes;
}

// A 40-byte header of uncompressed rows with the depth's whole colour table in use.
void WriteHeader(BYTE* pBytes, int width, int height, WORD bits, ULONGLONG imageSize, LONG xPelsPerMeter,
                 LONG yPelsPerMeter)
{
    const DWORD entries = TableEntries(bits);
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bits;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(imageSize);
    header.biXPelsPerMeter = xPelsPerMeter;
    header.biYPelsPerMeter = yPelsPerMeter;
    // DIBNumColors reads this count back to find where the rows start, so it must match the table
    // that was allocated: 256 at 8 bits, 0 at 24.
    header.biClrUsed = entries;
    header.biClrImportant = entries;
    std::memcpy(pBytes, &header, sizeof header);
}

// The header and zeroed rows of a DIB; the colour table is left black. Null when the size is
// none, beyond the pixel limit or cannot be allocated.
HGLOBAL CreateEmptyDIB(int width, int height, int bitCount, LONG xPelsPerMeter, LONG yPelsPerMeter)
{
    // The product is taken in 64 bits because two large ints could overflow before the comparison.
    if (width <= 0 || height <= 0 ||
        static_cast<ULONGLONG>(width) * static_cast<ULONGLONG>(height) > CSharedDib::kMaxPixels)
        return nullptr;
    const WORD bits = CSharedDib::NormalizeBitCount(bitCount);
    const DWORD entries = TableEntries(bits);
    const ULONGLONG imageSize = CSharedDib::DIBRowSize(width, bits) * static_cast<ULONGLONG>(height);
    HGLOBAL hDib = nullptr;
    // At 8 bits a 5 x 3 picture has rows of 8 bytes, so the block is 40 + 1024 + 24 = 1088 bytes.
    BYTE* pBytes = AllocateLocked(sizeof(BITMAPINFOHEADER) + entries * sizeof(RGBQUAD) + imageSize, &hDib);
    if (!pBytes)
        return nullptr;
    WriteHeader(pBytes, width, height, bits, imageSize, xPelsPerMeter, yPelsPerMeter);
    GlobalUnlock(hDib);
    return hDib;
}

void WriteTriplets(HGLOBAL hDib, const BYTE* pTriplets)
{
    // Creating methods call this before looking at their own result, so a null handle has to pass
    // through quietly. Null triplets leave the table as it was, which is black in a new block.
    if (!hDib || !pTriplets)
        return;
    void* pBytes = GlobalLock(hDib);
    CSharedDib::SetPaletteRGB(pBytes, pTriplets);
    GlobalUnlock(hDib);
}

// Rewritten at each BuildStandardPalette call, which also returns its address: 256 x 3 = 768
// bytes.
BYTE g_standardPalette[kNewDibPaletteEntries * kTripletBytes];
BYTE g_uniformPalette[kNewDibPaletteEntries * kTripletBytes];

void SetTriplet(BYTE* pTriplets, int index, int red, int green, int blue)
{
    pTriplets[index * kTripletBytes] = static_cast<BYTE>(red);
    pTriplets[index * kTripletBytes + 1] = static_cast<BYTE>(green);
    pTriplets[index * kTripletBytes + 2] = static_cast<BYTE>(blue);
}

}  // namespace

// A depth that does not fit a WORD becomes 32 before the cast, which would wrap: 65544 would turn
// into 8.
WORD CSharedDib::NormalizeBitCount(int bitCount)
{
    // The codecs make their pictures at the same depths.
    return bitCount < 0 || bitCount > 0xFFFF ? WORD(32) : CImageCodec::NormalizeBitCount(static_cast<WORD>(bitCount));
}

HGLOBAL CSharedDib::CreateDIB(int width, int height, const BYTE* pTriplets, int bitCount)
{
    HGLOBAL hDib = CreateEmptyDIB(width, height, bitCount, 0, 0);
    WriteTriplets(hDib, pTriplets);
    return hDib;
}

HGLOBAL CSharedDib::CreateDIBWithResolution(int width, int height, const BYTE* pTriplets, int bitCount,
                                            LONG xPelsPerMeter, LONG yPelsPerMeter)
{
    HGLOBAL hDib = CreateEmptyDIB(width, height, bitCount, xPelsPerMeter, yPelsPerMeter);
    WriteTriplets(hDib, pTriplets);
    return hDib;
}

HGLOBAL CSharedDib::CreateDIBFromColors(int width, int height, const CDWordArray& colors, int bitCount)
{
    HGLOBAL hDib = CreateEmptyDIB(width, height, bitCount, 0, 0);
    // An empty array leaves the zeroed, black table, whereas a short one is filled up with white
    // below.
    if (!hDib || colors.GetSize() == 0)
        return hDib;
    BYTE* pBytes = static_cast<BYTE*>(GlobalLock(hDib));
    RGBQUAD* pTable = reinterpret_cast<RGBQUAD*>(pBytes + sizeof(BITMAPINFOHEADER));
    const DWORD entries = DIBNumColors(pBytes);
    for (DWORD i = 0; i < entries; ++i) {
        const COLORREF color = i < static_cast<DWORD>(colors.GetSize()) ? colors[i] : RGB(255, 255, 255);
        // A COLORREF keeps red in its low byte, but an RGBQUAD starts with blue, so the parts are
        // picked out one by one.
        pTable[i] = {GetBValue(color), GetGValue(color), GetRValue(color), 0};
    }
    GlobalUnlock(hDib);
    return hDib;
}

// Copies the block byte for byte without looking at a header, so it works for blocks that hold no
// picture. The caller owns the copy.
HGLOBAL CSharedDib::CopyHandle(HGLOBAL hBlock)
{
    if (!hBlock)
        return nullptr;
    // GlobalSize may report more than was once asked for; the copy takes that whole size.
    const size_t size = GlobalSize(hBlock);
    const void* pSource = GlobalLock(hBlock);
    if (!pSource)
        return nullptr;
    HGLOBAL hCopy = nullptr;
    BYTE* pCopy = AllocateLocked(size, &hCopy);
    if (pCopy) {
        std::memcpy(pCopy, pSource, size);
        GlobalUnlock(hCopy);
    }
    GlobalUnlock(hBlock);
    return hCopy;
}

HGLOBAL CSharedDib::CopyFromDIB(HGLOBAL hDib)
{
    if (!hDib)
        return nullptr;
    const BYTE* pSource = static_cast<const BYTE*>(GlobalLock(hDib));
    if (!pSource)
        return nullptr;
    HGLOBAL hCopy = nullptr;
    if (IsValidPackedDib(pSource, GlobalSize(hDib))) {
        const LONG width = DIBWidth(pSource);
        const LONG height = DIBHeight(pSource);
        const WORD bits = DIBBitCount(pSource);
        // Zeroed because GetPaletteRGB fills no more than the source's own entries: an 8-bit
        // source with 10 colours in use leaves the other 246 black in the copy.
        BYTE triplets[kNewDibPaletteEntries * kTripletBytes] = {};
        GetPaletteRGB(pSource, triplets);
        hCopy = CreateDIB(width, height, bits <= 8 ? triplets : nullptr, bits);
        if (BYTE* pCopy = hCopy ? static_cast<BYTE*>(GlobalLock(hCopy)) : nullptr) {
            const ULONGLONG rowBytes = DIBRowSize(width, bits);
            // The rows are looked up in both blocks separately, since the new table has the full
            // length for its depth and the source's may be shorter.
            std::memcpy(FindDIBBits(pCopy), FindDIBBits(pSource), static_cast<size_t>(rowBytes * height));
            GlobalUnlock(hCopy);
        }
    }
    // The source is unlocked before ReplaceDIB runs, so this method holds no lock on it while the
    // picture changes.
    GlobalUnlock(hDib);
    if (hCopy)
        ReplaceDIB(hCopy);
    return hCopy;
}

HGLOBAL CSharedDib::ExtractRows(int firstRow, int rowCount)
{
    LockedDib dib(m_hDib);
    if (!dib.Bits() || firstRow < 0 || rowCount <= 0)
        return nullptr;
    const LONG width = DIBWidth(dib.Get());
    const LONG height = DIBHeight(dib.Get());
    // Widened before adding, so that a large firstRow plus rowCount cannot wrap round and pass the
    // check.
    if (static_cast<LONGLONG>(firstRow) + rowCount > height)
        return nullptr;
    const WORD bits = DIBBitCount(dib.Get());
    HGLOBAL hBand = CreateDIB(width, rowCount, nullptr, bits);
    BYTE* pBand = hBand ? static_cast<BYTE*>(GlobalLock(hBand)) : nullptr;
    if (!pBand)
        return nullptr;
    const ULONGLONG rowBytes = DIBRowSize(width, bits);
    // Rows count in stored order, and a bottom-up DIB stores its lowest row first. With rows of 8
    // bytes, firstRow 2 starts 16 bytes into the bits.
    std::memcpy(FindDIBBits(pBand), dib.Bits() + rowBytes * static_cast<ULONGLONG>(firstRow),
                static_cast<size_t>(rowBytes * static_cast<ULONGLONG>(rowCount)));
    GlobalUnlock(hBand);
    ReplaceDIB(hBand);
    return hBand;
}

// ---- Palettes as triplets -------------------------------------------------------------------------

void CSharedDib::SetBlackWhitePalette(BYTE* pTriplets)
{
    SetTriplet(pTriplets, 0, 0, 0, 0);
    SetTriplet(pTriplets, 1, 255, 255, 255);
}

void CSharedDib::SetGreyPalette(BYTE* pTriplets)
{
    for (int i = 0; i < kNewDibPaletteEntries; ++i)
        SetTriplet(pTriplets, i, i, i, i);
}

// Returns how many triplets were written; the rest of the buffer stays untouched. A buffer of 768
// bytes is enough for any depth.
UINT CSharedDib::GetPaletteRGB(const void* pDib, BYTE* pTriplets)
{
    if (!pDib || !pTriplets)
        return 0;
    const UINT count = std::min<UINT>(DIBNumColors(pDib), kNewDibPaletteEntries);
    // The table follows the header directly, and the header's first DWORD is its length.
    const BYTE* pTable = static_cast<const BYTE*>(pDib) + *static_cast<const DWORD*>(pDib);
    const size_t entrySize = TableEntrySize(pDib);
    for (UINT i = 0; i < count; ++i) {
        const BYTE* pEntry = pTable + i * entrySize;
        SetTriplet(pTriplets, static_cast<int>(i), pEntry[2], pEntry[1], pEntry[0]);
    }
    return count;
}

UINT CSharedDib::SetPaletteRGB(void* pDib, const BYTE* pTriplets)
{
    if (!pDib || !pTriplets)
        return 0;
    const UINT count = std::min<UINT>(DIBNumColors(pDib), kNewDibPaletteEntries);
    BYTE* pTable = static_cast<BYTE*>(pDib) + *static_cast<const DWORD*>(pDib);
    const size_t entrySize = TableEntrySize(pDib);
    for (UINT i = 0; i < count; ++i) {
        BYTE* pEntry = pTable + i * entrySize;
        // Triplets are red first and table entries blue first, so bytes 0 and 2 change places.
        pEntry[0] = pTriplets[i * kTripletBytes + 2];
        pEntry[1] = pTriplets[i * kTripletBytes + 1];
        pEntry[2] = pTriplets[i * kTripletBytes];
        // A core header's entries have no fourth byte; writing one there would spoil the blue of
        // the next entry.
        if (entrySize == 4)
            pEntry[3] = 0;
    }
    return count;
}

// Indexes 0 to 215 hold a 6 x 6 x 6 cube, 216 to 222 the dark halves, 223 to 248 the thirds and
// 249 to 255 fixed colours. Red step 1, green step 2 and blue step 3 give 36 + 12 + 3 = 51, which
// is (51, 102, 153). The all-zero mix is skipped in the second and third groups, as its index
// belongs to the group before.
const BYTE* CSharedDib::BuildStandardPalette(BYTE* pTriplets, CRasterExportParams* pParams)
{
    static const int cube[6] = {0, 51, 102, 153, 204, 255};
    static const int halves[2] = {0, 128};
    static const int thirds[3] = {0, 85, 170};
    BYTE* p = g_standardPalette;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                SetTriplet(p, 36 * r + 6 * g + b, cube[r], cube[g], cube[b]);
    for (int r = 0; r < 2; ++r)
        for (int g = 0; g < 2; ++g)
            for (int b = 0; b < 2; ++b)
                if (r || g || b)
                    SetTriplet(p, 215 + 4 * r + 2 * g + b, halves[r], halves[g], halves[b]);
    for (int r = 0; r < 3; ++r)
        for (int g = 0; g < 3; ++g)
            for (int b = 0; b < 3; ++b)
                if (r || g || b)
                    SetTriplet(p, 222 + 9 * r + 3 * g + b, thirds[r], thirds[g], thirds[b]);
    SetTriplet(p, 249, 25, 25, 25);
    SetTriplet(p, 250, 229, 229, 229);
    SetTriplet(p, 251, 0, 0, 0);
    SetTriplet(p, 252, 128, 128, 255);
    SetTriplet(p, 253, 128, 255, 128);
    SetTriplet(p, 254, 255, 128, 128);
    SetTriplet(p, 255, 255, 255, 128);
    // The transparent colour takes over the last entry. Line by line the table is rebuilt first,
    // so a call without transparency gets (255, 255, 128) back there.
    if (pParams && pParams->bTransparentBackground) {
        const COLORREF color = pParams->crTransparent;
        SetTriplet(p, 255, GetRValue(color), GetGValue(color), GetBValue(color));
        pParams->nTransparentIndex = 255;
    }
    if (pTriplets)
        std::memcpy(pTriplets, p, sizeof g_standardPalette);
    return p;
}

const BYTE* CSharedDib::BuildUniformPalette(BYTE* pTriplets)
{
    static const int eighths[8] = {32, 64, 96, 128, 160, 192, 224, 255};
    static const int quarters[4] = {64, 128, 192, 255};
    // Eight reds, eight greens and four blues fill exactly 256 entries. Steps 2, 1 and 3 give 64 +
    // 4 + 3 = 71, which is (96, 64, 255).
    for (int r = 0; r < 8; ++r)
        for (int g = 0; g < 8; ++g)
            for (int b = 0; b < 4; ++b)
                SetTriplet(g_uniformPalette, 32 * r + 4 * g + b, eighths[r], eighths[g], quarters[b]);
    if (pTriplets)
        std::memcpy(pTriplets, g_uniformPalette, sizeof g_uniformPalette);
    return g_uniformPalette;
}

HGLOBAL CSharedDib::CreateHeaderBlock(CSharedDib* pPicture, int width, int height, const BYTE* pTriplets,
                                      int bitCount)
{
    if (!pPicture || width <= 0 || height <= 0 ||
        static_cast<ULONGLONG>(width) * static_cast<ULONGLONG>(height) > kMaxPixels)
        return nullptr;
    const WORD bits = NormalizeBitCount(bitCount);
    // Deeper pictures have no colour table, and header plus table is all this block holds.
    if (bits > 8)
        return nullptr;
    const DWORD entries = TableEntries(bits);
    HGLOBAL hBlock = nullptr;
    BYTE* pBytes = AllocateLocked(sizeof(BITMAPINFOHEADER) + entries * sizeof(RGBQUAD), &hBlock);
    if (!pBytes)
        return nullptr;
    WriteHeader(pBytes, width, height, bits, DIBRowSize(width, bits) * static_cast<ULONGLONG>(height), 0, 0);
    if (pTriplets)
        SetPaletteRGB(pBytes, pTriplets);
    GlobalUnlock(hBlock);
    // The block has no rows yet, so it is no picture that the checks of a new DIB would accept:
    // it is adopted as it stands, with its size and its palette.
    pPicture->FreeDIB();
    pPicture->m_hDib = hBlock;
    pPicture->m_size = CSize(width, height);
    // CreatePalette reads the table through m_hDib, so the block has to be adopted and its colours
    // written before this call.
    pPicture->CreatePalette();
    return hBlock;
}

// Gives back one lock on each block. The source is not freed; the result is freed when the
// conversion failed, and null is returned in its place.
HGLOBAL CSharedDib::ReleaseConversionBlocks(HGLOBAL hSource, HGLOBAL hResult, BOOL bSucceeded)
{
    if (hSource)
        GlobalUnlock(hSource);
    if (!hResult)
        return nullptr;
    GlobalUnlock(hResult);
    if (bSucceeded)
        return hResult;
    GlobalFree(hResult);
    return nullptr;
}

// Both blocks are unlocked and freed, so the two handles must differ; null ones are skipped.
void CSharedDib::ReleaseBlocks(HGLOBAL hFirst, HGLOBAL hSecond)
{
    for (HGLOBAL hBlock : {hFirst, hSecond}) {
        if (!hBlock)
            continue;
        GlobalUnlock(hBlock);
        GlobalFree(hBlock);
    }
}
