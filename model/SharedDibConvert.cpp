// The shared bitmap's conversions between depths: true colour, grey, the reductions to the
// screen's depth at load time and the conversion that File > Export applies.
#include <cstring>
#include <vector>

#include "model/DibPixelReader.h"
#include "model/RasterExportParams.h"
#include "model/SharedDib.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/mfc/DWordArray.h"
#include "platform/win/GlobalMemory.h"

namespace {

// Changes the depth of the bitmap in m_hDib, with ConvertRows as the shared engine: it validates
// and locks the source, allocates the target, lets a filler write each row and installs the
// result. The conversions above it choose the depth, palette, resolution and filler.
// ReduceToDisplayDepth and ConvertForExport pick a conversion from the bitmap's actual depth, and
// both can leave the bitmap unchanged.
constexpr double kMetresPerInchFactor = 39.37;
constexpr int kMaxExactColors = 256;

// The weights add up to 100 and the division comes last, so white stays 255 and the result fits
// into a BYTE. RGB(200, 100, 50) gives 12450 / 100 = 124.
BYTE GreyOf(const BYTE* pBgr)
{
    return static_cast<BYTE>((30 * pBgr[2] + 59 * pBgr[1] + 11 * pBgr[0]) / 100);
}

// Writes the grey level itself as the pixel index, so the target palette must hold grey n at entry
// n. The input is already decoded to colours, which lets one filler serve paletted and true-colour
// sources.
void FillGreyRow(const CDibPixelReader& source, int, const BYTE* pBgr, BYTE* pDest)
{
    for (int x = 0; x < source.Width(); ++x)
        pDest[x] = GreyOf(pBgr + 3 * x);
}

}  // namespace

// Builds the new bitmap completely before replacing the old one, so a FALSE result leaves m_hDib
// as it was. The filler must write in the target's own bit depth.
BOOL CSharedDib::ConvertRows(int bitCount, const BYTE* pTriplets, LONG xPelsPerMeter, LONG yPelsPerMeter,
                             const RowFiller& fill)
{
    HGLOBAL hNew = nullptr;
    {
        LockedDib dib(m_hDib);
        if (!dib.Get() || !IsValidPackedDib(dib.Get(), GlobalSize(m_hDib)))
            return FALSE;
        const CDibPixelReader source(dib.Get());
        hNew = CreateDIBWithResolution(source.Width(), source.Height(), pTriplets, bitCount, xPelsPerMeter,
                                       yPelsPerMeter);
        BYTE* pNew = hNew ? static_cast<BYTE*>(GlobalLock(hNew)) : nullptr;
        if (!pNew) {
            if (hNew)
                GlobalFree(hNew);
            return FALSE;
        }
        BYTE* pDest = FindDIBBits(pNew);
        // The step uses the depth read back from the new bitmap, so pDest advances by its real row
        // size.
        const size_t destRow = static_cast<size_t>(DIBRowSize(source.Width(), DIBBitCount(pNew)));
        std::vector<BYTE> bgr(static_cast<size_t>(source.Width()) * 3);
        // Rows are visited once each in ascending order, which the error-diffusing fillers rely
        // on. The filler also gets the reader, so it can look ahead to row y + 1.
        for (int y = 0; y < source.Height(); ++y, pDest += destRow) {
            source.ReadRow(y, bgr.data());
            fill(source, y, bgr.data(), pDest);
        }
        GlobalUnlock(hNew);
    }
    // The exchange waits until the inner scope has closed, so neither the reader nor the locked
    // pointer outlives the old bitmap.
    ReplaceDIB(hNew);
    return TRUE;
}

// ---- True colour ----------------------------------------------------------------------------------

BOOL CSharedDib::ConvertTo24BitWith(LONG xPelsPerMeter, LONG yPelsPerMeter)
{
    if (!m_hDib)
        return FALSE;
    // A 24-bit bitmap is left entirely alone, so the resolution arguments take effect only when a
    // conversion takes place.
    if (GetBitCount() == 24)
        return TRUE;
    return ConvertRows(24, nullptr, xPelsPerMeter, yPelsPerMeter,
                       [](const CDibPixelReader& source, int, const BYTE* pBgr, BYTE* pDest) {
                           std::memcpy(pDest, pBgr, static_cast<size_t>(source.Width()) * 3);
                       });
}

BOOL CSharedDib::ConvertTo24Bit()
{
    return ConvertTo24BitWith(0, 0);
}

BOOL CSharedDib::ConvertTo24BitRes(LONG xPelsPerMeter, LONG yPelsPerMeter)
{
    return ConvertTo24BitWith(xPelsPerMeter, yPelsPerMeter);
}

BOOL CSharedDib::Convert8BitTo24Bit()
{
    if (!m_hDib)
        return FALSE;
    if (GetBitCount() != 8)
        return TRUE;
    return ConvertTo24BitWith(GetXPelsPerMeter(), GetYPelsPerMeter());
}

// ---- Grey -----------------------------------------------------------------------------------------

BOOL CSharedDib::ConvertToGrey()
{
    const WORD bits = GetBitCount();
    if (bits <= 8)
        return FALSE;
    BYTE greys[256 * 3];
    SetGreyPalette(greys);
    return ConvertRows(8, greys, GetXPelsPerMeter(), GetYPelsPerMeter(),
                       FillGreyRow);
}

// Accepts 1 to 8 bits per pixel, and the result has 8 bits whatever the source had.
BOOL CSharedDib::ConvertPaletteToGrey()
{
    const WORD bits = GetBitCount();
    if (bits == 0 || bits > 8)
        return FALSE;
    BYTE greys[256 * 3];
    SetGreyPalette(greys);
    return ConvertRows(8, greys, GetXPelsPerMeter(), GetYPelsPerMeter(),
                       FillGreyRow);
}

// ---- The screen's depth ---------------------------------------------------------------------------

BOOL CSharedDib::ReduceToDisplayDepth()
{
    return ReduceToDisplayDepth(GetDisplayBitCount());
}

BOOL CSharedDib::ReduceToDisplayDepth(int displayBits)
{
    // The flag is cleared first so that an early return cannot leave the result of an earlier
    // bitmap behind.
    m_bDisplayConverted = FALSE;
    const WORD bits = GetBitCount();
    // FALSE means that no reduction applies: there is no depth, or the display has more bits than
    // the picture. Equal depths go on, so an 8-bit picture on an 8-bit display is still dithered
    // to the cube.
    if (bits == 0 || displayBits > bits)
        return FALSE;
    BOOL converted = FALSE;
    if (displayBits == 1) {
        converted = DitherToMonochrome();
    } else if (displayBits == 4) {
        converted = DitherTo16Colors();
    } else if (displayBits == 8 && bits == 8) {
        converted = DitherToColorCube();
    } else if (displayBits == 8 && (bits == 24 || bits == 32)) {
        converted = DitherToStandardPalette();
    }
    // The return value does not show whether pixels changed; only this flag does. A 24-bit picture
    // on a 24-bit display returns TRUE with the flag FALSE.
    m_bDisplayConverted = converted;
    return TRUE;
}

// ---- Export ---------------------------------------------------------------------------------------

void CSharedDib::ConvertForExport(int /*bitCount*/, CRasterExportParams* pParams, CPalette* /*pUnused*/)
{
    if (!pParams || !m_hDib)
        return;
    // The picture's own depth decides, whatever the caller believes it to be.
    const WORD bits = GetBitCount();
    const BOOL trueColour = bits == 24 || bits == 32;
    switch (pParams->nColorMode) {
    case CRasterExportParams::kGreyscale:
        // Depths other than 8, 24 and 32 bits pass through greyscale mode unchanged, although
        // ConvertPaletteToGrey itself would accept fewer bits.
        if (bits == 8)
            ConvertPaletteToGrey();
        else if (trueColour)
            ConvertToGrey();
        break;
    case CRasterExportParams::kPaletted:
        if (trueColour) {
            CDWordArray colors;
            // The limit matches the one inside ConvertToExactPalette, which counts the colours
            // again, so a picture sent there is not refused for having too many.
            if (CollectColors(colors) <= kMaxExactColors)
                ConvertToExactPalette(pParams);
            else
                QuantizeTo256(pParams);
        }
        break;
    case CRasterExportParams::kRgbColor:
        // Converts dots per inch to pixels per metre and truncates: 96 * 39.37 = 3779.52 becomes
        // 3779.
        ConvertTo24BitRes(static_cast<LONG>(pParams->nResolutionX * kMetresPerInchFactor),
                          static_cast<LONG>(pParams->nResolutionY * kMetresPerInchFactor));
        break;
    default:
        break;
    }
}
