// The shared bitmap's colour reductions (error diffusion onto the program's palette and its
// colour cube, ordered dithers to 16 colours and to black and white, exact and quantised
// palettes) and the colour searches of the raster export.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "imaging/codecs/ColorQuantizer.h"
#include "model/DibPixelReader.h"
#include "model/RasterExportParams.h"
#include "model/SharedDib.h"
#include "platform/mfc/DWordArray.h"
#include "platform/win/GlobalMemory.h"


namespace {

// Rewrites the bitmap behind m_hDib at 8, 4 or 1 bits per pixel and examines which colours a
// bitmap uses. The dithers give ConvertRows a row filler; the exact and quantised conversions fill
// a new bitmap themselves and pass it to ReplaceDIB. The error-diffusing fillers keep state
// between rows, so they need every row in ascending order. Cube indices go straight into the
// pixels, so the palette's first 216 entries must follow the order of CubeIndex. The colour
// searches only read.
constexpr int kCubeStep = 51;
constexpr int kPaletteEntries = 256;
constexpr int kCubePaletteEnd = 251;   // entries up to here come from the program's palette
// Returned when a handle cannot be locked and also when the exact search runs out of candidates,
// so a caller cannot tell the two cases apart.
constexpr COLORREF kFallbackUnused = RGB(254, 254, 254);
constexpr int kRandomTries = 25;

// An 8 x 8 ordered-dither matrix holding each threshold from 0 to 63 once. Users scale either the
// threshold or the pixel so that both cover the same range.
const int kDitherMatrix8[64] = {
    0,  32, 8,  40, 2,  34, 10, 42,  //
    48, 16, 56, 24, 50, 18, 58, 26,  //
    12, 44, 4,  36, 14, 46, 6,  38,  //
    60, 28, 52, 20, 62, 30, 54, 22,  //
    3,  35, 11, 43, 1,  33, 9,  41,  //
    51, 19, 59, 27, 49, 17, 57, 25,  //
    15, 47, 7,  39, 13, 45, 5,  37,  //
    63, 31, 55, 23, 61, 29, 53, 21,
};

// Rounds each channel down to one of six levels and numbers the cube with red as the slowest
// digit. RGB(130, 60, 255) gives levels 2, 1 and 5, so 2 * 36 + 1 * 6 + 5 = 83. Channels must lie
// in 0 to 255, which keeps the result within 0 to 215.
int CubeIndex(int red, int green, int blue)
{
    return (red / kCubeStep) * 36 + (green / kCubeStep) * 6 + blue / kCubeStep;
}

BYTE ClampByte(int value)
{
    return static_cast<BYTE>(std::clamp(value, 0, 255));
}

COLORREF ColorOf(const BYTE* pBgr)
{
    return RGB(pBgr[2], pBgr[1], pBgr[0]);
}

// Packs a pixel with the leftmost one in the high bits. With 4 bits, x = 2 lands in byte 1 shifted
// by 4, and x = 3 in the same byte shifted by 0. The value is ORed in, so the target bits must
// still be zero and a pixel can be written only once.
void SetBits(BYTE* pRow, int x, int bitCount, int value)
{
    const int bit = x * bitCount;
    pRow[bit / 8] |= static_cast<BYTE>(value << (8 - bitCount - bit % 8));
}

// The brightening tone curve of the black-and-white dither.
const std::vector<int>& ToneCurve()
{
    static const std::vector<int> curve = [] {
        std::vector<int> c(256);
        double v = 0;
        for (int& entry : c) {
            // Level 100 becomes 118 and level 128 becomes 151; from level 215 on the curve stays
            // at 254. The lower bound of 1 affects only entry 0.
            entry = v > 254 ? 254 : v < 1 ? 1 : static_cast<int>(v);
            v += 1.1851851851851851;
        }
        return c;
    }();
    return curve;
}

// Adds a share of an error to one channel of a working pixel, as the pixel itself would change.
void AddError(BYTE* pRow, int x, int channel, int error, int width)
{
    // Neighbours beyond the left or right edge are dropped here, so DiffuseError can pass x - 1
    // and x + 1 unchecked.
    if (x < 0 || x >= width)
        return;
    BYTE& value = pRow[static_cast<size_t>(x) * 3 + channel];
    // The clamp keeps the stored byte from wrapping round, which would turn a bright pixel dark
    // when an error is added to it.
    value = ClampByte(value + error);
}

// The distinct colours of the picture in the order first met; stops once more than `limit`
// are found when a limit is given.
std::vector<COLORREF> DistinctColors(const CDibPixelReader& source, size_t limit)
{
    // The vector keeps the order of discovery, which the set cannot; the set only makes the
    // membership test fast.
    std::vector<COLORREF> colors;
    std::unordered_set<COLORREF> seen;
    std::vector<BYTE> bgr(static_cast<size_t>(source.Width()) * 3);
    for (int y = 0; y < source.Height(); ++y) {
        source.ReadRow(y, bgr.data());
        for (int x = 0; x < source.Width(); ++x) {
            const COLORREF color = ColorOf(&bgr[static_cast<size_t>(x) * 3]);
            if (seen.insert(color).second) {
                colors.push_back(color);
                // A limit of 0 means no limit. Otherwise the result holds limit + 1 colours when
                // the scan stops early, which is how a caller can tell that the limit was
                // exceeded.
                if (limit && colors.size() > limit)
                    return colors;
            }
        }
    }
    return colors;
}

}  // namespace

// ---- Error diffusion onto the program's palette ---------------------------------------------------

void CSharedDib::DiffuseError(BYTE* pCurrent, BYTE* pNext, int x, int width, int channel, int error)
{
    if (!pCurrent || channel < 0 || channel > 2)
        return;
    // The weights 7, 1, 3 and 5 add up to 16, so the error passed in must already be divided by
    // 16. A null next row, as on the last row, leaves only the share to the right.
    AddError(pCurrent, x + 1, channel, 7 * error, width);
    if (!pNext)
        return;
    AddError(pNext, x + 1, channel, error, width);
    AddError(pNext, x - 1, channel, 3 * error, width);
    AddError(pNext, x, channel, 5 * error, width);
}

// Diffuses each pixel's remainder while choosing cube entries, for 24-bit and 32-bit bitmaps only.
// The parameters affect nothing here but the palette that BuildStandardPalette fills.
BOOL CSharedDib::DiffuseToStandardPalette(CRasterExportParams* pParams)
{
    const WORD bits = GetBitCount();
    if (bits != 24 && bits != 32)
        return FALSE;
    BYTE palette[kPaletteEntries * 3];
    BuildStandardPalette(palette, pParams);
    // The working rows hold the pixels as the diffusion changes them: the current row and the
    // next one in memory order.
    std::vector<BYTE> current, next;
    return ConvertRows(8, palette, GetXPelsPerMeter(), GetYPelsPerMeter(),
                       [&](const CDibPixelReader& source, int y, const BYTE* pBgr, BYTE* pDest) {
                           const int width = source.Width();
                           // Only row 0 comes from the row that ConvertRows decoded. Later rows
                           // must come from the buffer read ahead, because that copy already
                           // carries the errors from the row above; using pBgr would lose them.
                           if (y == 0)
                               current.assign(pBgr, pBgr + static_cast<size_t>(width) * 3);
                           else
                               current.swap(next);
                           const BOOL hasNext = y + 1 < source.Height();
                           // After the swap this buffer holds the finished row, so it is
                           // overwritten with the row below before the pixel loop starts adding
                           // errors to it.
                           next.resize(static_cast<size_t>(width) * 3);
                           if (hasNext)
                               source.ReadRow(y + 1, next.data());
                           for (int x = 0; x < width; ++x) {
                               BYTE* p = &current[static_cast<size_t>(x) * 3];
                               // The pixel is read only now because the pixel to its left has just
                               // changed it.
                               const int index = CubeIndex(p[2], p[1], p[0]);
                               pDest[x] = static_cast<BYTE>(index);
                               for (int c = 0; c < 3; ++c) {
                                   const int cube = (p[c] / kCubeStep) * kCubeStep;
                                   // The remainder is 0 to 50, so the shifted error is 0 to 3 and
                                   // never negative. A channel of 130 has cube level 102 and
                                   // remainder 28, giving 1: the right neighbour gains 7 and the
                                   // three below gain 3, 5 and 1. Remainders under 16 spread
                                   // nothing.
                                   const int e = (p[c] - cube) >> 4;
                                   DiffuseError(current.data(), hasNext ? next.data() : nullptr, x, width, c, e);
                               }
                           }
                       });
}

BOOL CSharedDib::DitherToStandardPalette()
{
    return DiffuseToStandardPalette(nullptr);
}

BOOL CSharedDib::DitherToStandardPaletteTransparent(CRasterExportParams* pParams)
{
    return DiffuseToStandardPalette(pParams);
}

// ---- Error diffusion of an 8-bit picture onto the colour cube, in place ---------------------------

namespace {

// One row: errors travel to the right through the carry and to the next row through the two
// buffer lines (width + 2 cells each, a border cell at each end).
void DitherRowToCube(BYTE* pRow, const CDibPixelReader& table, std::vector<int>& errors, int width, int y)
{
    const size_t line = static_cast<size_t>(width + 2) * 3;
    int* pFirst = errors.data();
    int* pSecond = errors.data() + line;
    // The two lines swap roles with the parity of y, so what one row writes as pNext the following
    // row reads as pCurrent. A skipped or repeated row would break this pairing.
    int* pCurrent = y % 2 == 0 ? pSecond : pFirst;
    int* pNext = y % 2 == 0 ? pFirst : pSecond;
    int carry[3] = {0, 0, 0};
    for (int x = 0; x < width; ++x) {
        // The row still holds the source index at x, which must be looked up before the cube index
        // replaces it below.
        const BYTE* pEntry = table.TableEntry(table.IndexAt(pRow, x));
        // The shift by one cell makes room for the left border, so the lower-left share of pixel 0
        // and the lower-right share of the last pixel both stay inside the line.
        const size_t cell = static_cast<size_t>(x + 1) * 3;
        int value[3];
        for (int c = 0; c < 3; ++c)
            value[c] = std::clamp(pEntry[2 - c] + carry[c] + pCurrent[cell + c], 0, 255);
        // Values run red, green, blue here, because the table entry is stored blue first and was
        // read with 2 - c.
        pRow[x] = static_cast<BYTE>(CubeIndex(value[0], value[1], value[2]));
        for (int c = 0; c < 3; ++c) {
            // The whole remainder is shared out without rounding loss. For a value of 130 it is
            // 28: the right half of 14 splits into 12 for the carry and 2 for the lower right, the
            // other 14 into 8 below and 6 to the lower left.
            const int e = value[c] - kCubeStep * (value[c] / kCubeStep);
            const int h = e / 2;
            carry[c] = h * 7 / 8;
            // This assigns where the other two shares add, because pixel x is the first in its row
            // to reach the lower-right cell. Adding would keep what an earlier row left there.
            pNext[cell + 3 + c] = h - h * 7 / 8;
            const int rest = e - h;
            pNext[cell + c] += rest * 5 / 8;
            pNext[cell - 3 + c] += rest - rest * 5 / 8;
        }
    }
}

}  // namespace

// Dithers an 8-bit bitmap through its own colour table. Other depths are left unchanged and still
// report TRUE, so success does not prove that the pixels now index the cube.
BOOL CSharedDib::DitherToColorCube()
{
    if (!m_hDib)
        return FALSE;
    if (GetBitCount() != 8)
        return TRUE;
    // The rows come to index the cube, so the result gets the program's palette (its last
    // entries black) in a table of all 256 entries, whatever the length of the old one.
    BYTE palette[kPaletteEntries * 3];
    BuildStandardPalette(palette, nullptr);
    // Entries 0 to 250 are kept and 251 to 255 turn black. No pixel refers to the latter, since
    // cube indices end at 215.
    std::fill(palette + kCubePaletteEnd * 3, palette + kPaletteEntries * 3, BYTE(0));
    // Declared outside the filler and captured by reference so that errors survive from one row to
    // the next; the first call sizes and zeroes it once the width is known.
    std::vector<int> errors;
    return ConvertRows(8, palette, GetXPelsPerMeter(), GetYPelsPerMeter(),
                       [&errors](const CDibPixelReader& source, int y, const BYTE*, BYTE* pDest) {
                           const int width = source.Width();
                           if (errors.empty())
                               errors.assign(static_cast<size_t>(width + 2) * 3 * 2, 0);
                           // The raw indices are copied instead of using the decoded row, because
                           // DitherRowToCube looks the colours up itself and then overwrites the
                           // copy.
                           const BYTE* pRow = source.Row(y);
                           for (int x = 0; x < width; ++x)
                               pDest[x] = static_cast<BYTE>(source.IndexAt(pRow, x));
                           DitherRowToCube(pDest, source, errors, width, y);
                       });
}

// ---- Ordered dithers ------------------------------------------------------------------------------

BOOL CSharedDib::DitherTo16Colors()
{
    if (!m_hDib)
        return FALSE;
    BYTE palette[16 * 3] = {};
    // Bit 0 of the index switches red on, bit 1 green and bit 2 blue, matching the index built in
    // the filler. Entries 8 to 15 stay black and unused.
    for (int k = 0; k < 8; ++k) {
        palette[k * 3] = (k & 1) ? 255 : 0;
        palette[k * 3 + 1] = (k & 2) ? 255 : 0;
        palette[k * 3 + 2] = (k & 4) ? 255 : 0;
    }
    return ConvertRows(4, palette, GetXPelsPerMeter(), GetYPelsPerMeter(),
                       [](const CDibPixelReader& source, int y, const BYTE* pBgr, BYTE* pDest) {
                           for (int x = 0; x < source.Width(); ++x) {
                               // Thresholds run from 0 to 252 in steps of 4. With the strict
                               // comparison a channel of 0 never lights up and one of 255 does at
                               // each position; 130 lights up where the matrix holds 32 or less.
                               const int t = 4 * kDitherMatrix8[(x % 8) * 8 + y % 8];
                               const BYTE* p = pBgr + 3 * x;
                               const int index = (p[2] > t ? 1 : 0) | (p[1] > t ? 2 : 0) | (p[0] > t ? 4 : 0);
                               SetBits(pDest, x, 4, index);
                           }
                       });
}

BOOL CSharedDib::DitherToMonochrome()
{
    if (!m_hDib)
        return FALSE;
    BYTE palette[2 * 3];
    SetBlackWhitePalette(palette);
    const std::vector<int>& curve = ToneCurve();
    return ConvertRows(1, palette, GetXPelsPerMeter(), GetYPelsPerMeter(),
                       [&curve](const CDibPixelReader& source, int y, const BYTE* pBgr, BYTE* pDest) {
                           for (int x = 0; x < source.Width(); ++x) {
                               const BYTE* p = pBgr + 3 * x;
                               // Each term is truncated on its own, so white gives 76 + 150 + 28 =
                               // 254, inside the curve's 256 entries.
                               const int level = p[2] * 30 / 100 + p[1] * 59 / 100 + p[0] * 11 / 100;
                               // Dividing by 4 brings the curve's 1 to 254 down to the matrix
                               // range, 0 to 63. A level of 128 becomes 151 and then 37, which
                               // sets the bit in 37 of 64 positions; a level of 0 sets none.
                               const int a = curve[static_cast<size_t>(level)] / 4;
                               if (kDitherMatrix8[(y % 8) * 8 + x % 8] < a)
                                   SetBits(pDest, x, 1, 1);
                           }
                       });
}

// ---- Palettes of the picture's own colours --------------------------------------------------------

BOOL CSharedDib::ConvertToExactPalette(CRasterExportParams* pParams)
{
    const WORD bits = GetBitCount();
    if (bits != 24 && bits != 32)
        return FALSE;
    CDWordArray colors;
    // More than 256 colours means no exact palette is possible, and the bitmap stays untouched.
    // The limit also guarantees that each position fits into a BYTE.
    if (CollectColors(colors) > kPaletteEntries)
        return FALSE;
    // Maps a colour to its palette index in order of first appearance, sparing a linear search for
    // each pixel.
    std::unordered_map<COLORREF, BYTE> positions;
    for (INT_PTR i = 0; i < colors.GetSize(); ++i)
        positions.emplace(colors[i], static_cast<BYTE>(i));
    CreatePaletteFromColors(colors, pParams);
    HGLOBAL hNew = nullptr;
    {
        LockedDib dib(m_hDib);
        const CDibPixelReader source(dib.Get());
        hNew = CreateDIBFromColors(source.Width(), source.Height(), colors, 8);
        BYTE* pNew = hNew ? static_cast<BYTE*>(GlobalLock(hNew)) : nullptr;
        if (!pNew)
            return FALSE;
        std::vector<BYTE> bgr(static_cast<size_t>(source.Width()) * 3);
        const size_t destRow = static_cast<size_t>(DIBRowSize(source.Width(), 8));
        for (int y = 0; y < source.Height(); ++y) {
            source.ReadRow(y, bgr.data());
            BYTE* pDest = FindDIBBits(pNew) + destRow * static_cast<size_t>(y);
            // The lookup finds an entry for each pixel, because CollectColors gathered the colours
            // from this same bitmap through the same reader.
            for (int x = 0; x < source.Width(); ++x)
                pDest[x] = positions[ColorOf(&bgr[static_cast<size_t>(x) * 3])];
        }
        GlobalUnlock(hNew);
    }
    ReplaceDIB(hNew);
    return TRUE;
}

// Reduces a 24-bit or 32-bit bitmap to 256 colours chosen by the quantiser. On failure the old
// bitmap stays in place; with a transparent background requested, the matching palette index is
// returned through pParams.
BOOL CSharedDib::QuantizeTo256(CRasterExportParams* pParams)
{
    const WORD bits = GetBitCount();
    if (bits != 24 && bits != 32)
        return FALSE;
    HGLOBAL hNew = nullptr;
    BYTE palette[kPaletteEntries * 3] = {};
    {
        LockedDib dib(m_hDib);
        if (!dib.Bits())
            return FALSE;
        const int width = DIBWidth(dib.Get());
        const int height = DIBHeight(dib.Get());
        // The quantiser's tables are large: on the heap, not on the stack.
        auto quantizer = std::make_unique<CColorQuantizer>();
        quantizer->m_nWidth = width;
        quantizer->m_nHeight = height;
        quantizer->m_nBytesPerPixel = bits / 8;
        // The output is later copied as one block, so the destination row size given here must
        // equal that of the new 8-bit bitmap.
        quantizer->m_nSourceRowSize = static_cast<LONG>(DIBRowSize(width, bits));
        quantizer->m_nDestRowSize = static_cast<LONG>(DIBRowSize(width, 8));
        if (quantizer->Quantize(dib.Bits(), kPaletteEntries, width * height) != 0 || !quantizer->GetOutput())
            return FALSE;
        for (int k = 0; k < kPaletteEntries; ++k)
            std::memcpy(palette + 3 * k, quantizer->GetPaletteEntry(k), 3);
        hNew = CreateDIB(width, height, palette, 8);
        BYTE* pNew = hNew ? static_cast<BYTE*>(GlobalLock(hNew)) : nullptr;
        if (!pNew) {
            if (hNew)
                GlobalFree(hNew);
            return FALSE;
        }
        std::memcpy(FindDIBBits(pNew), quantizer->GetOutput(), static_cast<size_t>(DIBRowSize(width, 8)) * height);
        GlobalUnlock(hNew);
    }
    if (pParams && pParams->bTransparentBackground) {
        // The entry equal to the transparent colour, else the nearest by summed differences.
        const COLORREF color = pParams->crTransparent;
        int best = 0;
        // The largest possible distance is 3 * 255 = 765, so 768 lets entry 0 win the first
        // comparison. The strict test keeps the lowest index among equals, and an exact match,
        // with distance 0, cannot be displaced.
        int bestDistance = 768;
        for (int i = 0; i < kPaletteEntries; ++i) {
            const int distance = std::abs(palette[i * 3] - GetRValue(color)) +
                                 std::abs(palette[i * 3 + 1] - GetGValue(color)) +
                                 std::abs(palette[i * 3 + 2] - GetBValue(color));
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        pParams->nTransparentIndex = best;
    }
    ReplaceDIB(hNew);
    return TRUE;
}

// ---- Colour searches ------------------------------------------------------------------------------

int CSharedDib::CollectColors(CDWordArray& colors) const
{
    LockedDib dib(m_hDib);
    if (!dib.Get())
        return 0;
    for (COLORREF color : DistinctColors(CDibPixelReader(dib.Get()), 0))
        if (!HasColor(colors, color))
            colors.Add(color);
    return static_cast<int>(colors.GetSize());
}

void CSharedDib::AddUniqueColor(CDWordArray& colors, COLORREF color)
{
    if (!HasColor(colors, color))
        colors.Add(color);
}

// Compares the full 32-bit value by linear search, so an entry with a nonzero high byte does not
// match a colour built with RGB.
BOOL CSharedDib::HasColor(const CDWordArray& colors, COLORREF color)
{
    for (INT_PTR i = 0; i < colors.GetSize(); ++i)
        if (colors[i] == color)
            return TRUE;
    return FALSE;
}

// A colour counts as standard only if it equals its cube entry exactly. Two distinct colours
// cannot equal the same entry, so the sum is the number of distinct colours: 10 cube colours and
// 247 others give 257, hence TRUE.
BOOL CSharedDib::NeedsMoreThanStandard() const
{
    LockedDib dib(m_hDib);
    if (!dib.Get())
        return FALSE;
    const BYTE* pStandard = BuildStandardPalette(nullptr, nullptr);
    std::unordered_set<int> cubeEntries;
    size_t others = 0;
    for (COLORREF color : DistinctColors(CDibPixelReader(dib.Get()), 0)) {
        const int index = CubeIndex(GetRValue(color), GetGValue(color), GetBValue(color));
        const BYTE* pEntry = pStandard + index * 3;
        if (pEntry[0] == GetRValue(color) && pEntry[1] == GetGValue(color) && pEntry[2] == GetBValue(color))
            cubeEntries.insert(index);
        else
            ++others;
    }
    return cubeEntries.size() + others > static_cast<size_t>(kPaletteEntries);
}

namespace {

// The centre of the first empty cell of a histogram of `levels` steps per channel, searched red
// first, then green, then blue.
BOOL FindEmptyCell(const CDibPixelReader& source, int levels, COLORREF* pColor)
{
    // Cells are numbered from 1 to levels, leaving plane 0 of each axis unused. With 8 levels the
    // step is 32, cell 1 covers 0 to 31 and its centre is 32 - 16 = 16; cell 8 has centre 240.
    const int step = 256 / levels;
    const int side = levels + 1;
    std::vector<unsigned> counts(static_cast<size_t>(side) * side * side, 0);
    std::vector<BYTE> bgr(static_cast<size_t>(source.Width()) * 3);
    for (int y = 0; y < source.Height(); ++y) {
        source.ReadRow(y, bgr.data());
        for (int x = 0; x < source.Width(); ++x) {
            const BYTE* p = &bgr[static_cast<size_t>(x) * 3];
            const int r = p[2] / step + 1, g = p[1] / step + 1, b = p[0] / step + 1;
            ++counts[(static_cast<size_t>(r) * side + g) * side + b];
        }
    }
    for (int r = 1; r <= levels; ++r)
        for (int g = 1; g <= levels; ++g)
            for (int b = 1; b <= levels; ++b)
                if (counts[(static_cast<size_t>(r) * side + g) * side + b] == 0) {
                    *pColor = RGB(step * r - step / 2, step * g - step / 2, step * b - step / 2);
                    return TRUE;
                }
    return FALSE;
}

}  // namespace

COLORREF CSharedDib::FindUnusedColor(HGLOBAL hDib)
{
    const void* pDib = hDib ? GlobalLock(hDib) : nullptr;
    if (!pDib)
        return kFallbackUnused;
    COLORREF color = kFallbackUnused;
    BOOL found = FALSE;
    if (IsValidPackedDib(pDib, GlobalSize(hDib))) {
        const CDibPixelReader source(pDib);
        // Coarse cells come first because a colour from an empty large cell lies further from the
        // used ones: at least 16 in some channel with 8 levels, but only 4 with 32.
        for (int levels : {8, 16, 32})
            if (!found)
                found = FindEmptyCell(source, levels, &color);
    }
    // The lock is released before the exact search, which takes its own. For a locked but invalid
    // bitmap that search sees no used colours and returns white.
    GlobalUnlock(hDib);
    return found ? color : FindUnusedColorExact(hDib);
}

COLORREF CSharedDib::FindUnusedColorExact(HGLOBAL hDib)
{
    const void* pDib = hDib ? GlobalLock(hDib) : nullptr;
    if (!pDib)
        return kFallbackUnused;
    std::unordered_set<COLORREF> used;
    if (IsValidPackedDib(pDib, GlobalSize(hDib)))
        for (COLORREF color : DistinctColors(CDibPixelReader(pDib), 0))
            used.insert(color);
    GlobalUnlock(hDib);
    // Greys are tried from white down to black, so a bitmap without pure white gets white at once.
    for (int n = 255; n >= 0; --n)
        if (!used.count(RGB(n, n, n)))
            return RGB(n, n, n);
    // Reseeds the C library's generator from a clock in seconds, so repeated calls within one
    // second draw the same candidates, and other users of rand are affected too.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (int i = 0; i < kRandomTries; ++i) {
        const COLORREF color = RGB(std::rand() % 255, std::rand() % 255, std::rand() % 255);
        if (!used.count(color))
            return color;
    }
    return kFallbackUnused;
}
