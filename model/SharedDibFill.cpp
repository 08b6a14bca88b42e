// The shared bitmap made from a fill: the fill rendered into a picture at screen resolution.
#include "model/SharedDib.h"

#include <cstring>
#include <vector>

#include "core/FillRecord.h"
#include "model/DrawPenBrush.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/win/GlobalMemory.h"

namespace {

// Renders a fill record into a 24-bit DIB by way of a 32-bit memory bitmap. The constructor sets
// up the bitmap, and RenderFill chooses the painting by the record's kind. Gradients and patterns
// are painted twice, on black and then on white; PatchMissedPixels compares the two captures and
// CopyNearestPainted closes the gaps in the white one. Gradients are painted by a function that
// SetGradientPainter must install beforehand, and that one pointer serves all objects.
constexpr WORD kFillPictureBits = 24;

// While this is null a gradient paints nothing, and the picture stays white.
CSharedDib::GradientPainter s_gradientPainter = nullptr;

void FillWithBrush(CDC* pDC, const CRect& rect, CBrush& brush, COLORREF lines, COLORREF background)
{
    const COLORREF oldText = pDC->SetTextColor(lines);
    const COLORREF oldBackground = pDC->SetBkColor(background);
    // OPAQUE makes GDI paint the gaps between hatch lines in the background colour; in transparent
    // mode the ground would show through.
    const int oldMode = pDC->SetBkMode(OPAQUE);
    pDC->FillRect(&rect, &brush);
    pDC->SetBkMode(oldMode);
    pDC->SetBkColor(oldBackground);
    pDC->SetTextColor(oldText);
}

void RenderHatch(CDC* pDC, const CRect& rect, const FillRecord& fill)
{
    CBrush brush;
    if (brush.CreateHatchBrush(fill.subKind, fill.secondColour))
        FillWithBrush(pDC, rect, brush, fill.secondColour, fill.colour);
}

// A monochrome pattern draws its clear bits in the text colour and its set bits in the
// background colour.
void RenderPattern(CDC* pDC, const CRect& rect, const FillRecord& fill)
{
    // subKind indexes PatternTable, so a value outside it paints nothing. Both grounds then differ
    // everywhere, no painted pixel is found to copy, and the result is white.
    if (fill.subKind < 0 || fill.subKind >= CDrawPenBrush::kPatternCount)
        return;
    CBitmap pattern;
    CBrush brush;
    if (pattern.LoadBitmap(CDrawPenBrush::PatternTable[fill.subKind].bitmapId) && brush.CreatePatternBrush(&pattern))
        FillWithBrush(pDC, rect, brush, fill.secondColour, fill.colour);
}

// Conical slices meet along rays and end on the circle through the corners, and a pattern brush
// tiles whole cells: painted on white alone, the pixels such a painting misses would pass for
// white ink. Those kinds are painted on white and on black, and a pixel that differs was missed.
bool MayMissPixels(const FillRecord& fill)
{
    return fill.kind == FillRecord::kGradient || fill.kind == FillRecord::kPattern;
}

// A view into a locked DIB that owns nothing: it holds good as long as the block stays locked.
// Null bits mean the format is not one the patching can read.
struct PackedRows {
    BYTE* bits = nullptr;
    int width = 0, height = 0;
    size_t stride = 0;
};

PackedRows RowsOf(void* pDib)
{
    PackedRows rows;
    const auto* header = static_cast<const BITMAPINFOHEADER*>(pDib);
    if (header->biBitCount != kFillPictureBits || header->biCompression != BI_RGB)
        return rows;
    // Entries in use are skipped even at 24 bits, where a colour table may still stand before the
    // rows.
    rows.bits = static_cast<BYTE*>(pDib) + header->biSize + header->biClrUsed * sizeof(RGBQUAD);
    rows.width = header->biWidth;
    rows.height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    // Rows are padded to 4 bytes: 5 pixels take 15 bytes and a stride of 16.
    rows.stride = (static_cast<size_t>(rows.width) * 3 + 3) & ~size_t(3);
    return rows;
}

// Each missed pixel takes the colour of the nearest painted one before it in its row, else after
// it; a row missed whole takes the row painted before it, else after it.
void CopyNearestPainted(const PackedRows& rows, const std::vector<bool>& missed)
{
    auto at = [&](int x, int y) {
        return rows.bits + rows.stride * static_cast<size_t>(y) + 3 * static_cast<size_t>(x);
    };
    auto isMissed = [&](int x, int y) { return missed[static_cast<size_t>(y) * rows.width + x]; };
    // Tells the row passes below which rows hold usable colours; missed itself stays as it was, so
    // copied pixels do not count as painted.
    std::vector<bool> rowPainted(static_cast<size_t>(rows.height), false);
    for (int y = 0; y < rows.height; ++y) {
        // With x = 2 the one painted pixel in a row of 5, this loop fills 3 and 4 from it, and the
        // loop after it fills 0 and 1.
        int last = -1;
        for (int x = 0; x < rows.width; ++x) {
            if (!isMissed(x, y))
                last = x;
            else if (last >= 0)
                std::memcpy(at(x, y), at(last, y), 3);
        }
        int first = -1;
        for (int x = 0; x < rows.width && first < 0; ++x)
            if (!isMissed(x, y))
                first = x;
        // first stays -1 in a row missed whole, so the loop below does nothing there and the row
        // waits for the passes.
        rowPainted[static_cast<size_t>(y)] = first >= 0;
        for (int x = 0; x < first; ++x)
            std::memcpy(at(x, y), at(first, y), 3);
    }
    const size_t rowBytes = static_cast<size_t>(rows.width) * 3;
    // Pass 0 runs downwards through the indexes' rising order and pass 1 back again. A filled row
    // counts as painted at once, so colours spread: of 4 rows with row 2 painted, pass 0 fills row
    // 3, then pass 1 fills row 1 and row 0. If no row is painted, nothing changes.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 1; i < rows.height; ++i) {
            const int y = pass == 0 ? i : rows.height - 1 - i;
            const int from = pass == 0 ? y - 1 : y + 1;
            if (!rowPainted[static_cast<size_t>(y)] && rowPainted[static_cast<size_t>(from)]) {
                std::memcpy(at(0, y), at(0, from), rowBytes);
                rowPainted[static_cast<size_t>(y)] = true;
            }
        }
}

// The picture painted on white gets, where the one painted on black differs, the colours of
// its painted neighbours.
void PatchMissedPixels(HGLOBAL hOnWhite, HGLOBAL hOnBlack)
{
    void* pWhite = hOnWhite ? GlobalLock(hOnWhite) : nullptr;
    void* pBlack = hOnBlack ? GlobalLock(hOnBlack) : nullptr;
    if (pWhite && pBlack) {
        const PackedRows white = RowsOf(pWhite), black = RowsOf(pBlack);
        if (white.bits && black.bits && white.width == black.width && white.height == black.height) {
            std::vector<bool> missed(static_cast<size_t>(white.width) * white.height, false);
            bool any = false;
            for (int y = 0; y < white.height; ++y)
                for (int x = 0; x < white.width; ++x) {
                    // One offset serves both pictures, since equal widths at 24 bits give equal
                    // strides.
                    const size_t offset = white.stride * static_cast<size_t>(y) + 3 * static_cast<size_t>(x);
                    const bool differs = std::memcmp(white.bits + offset, black.bits + offset, 3) != 0;
                    missed[static_cast<size_t>(y) * white.width + x] = differs;
                    any = any || differs;
                }
            if (any)
                CopyNearestPainted(white, missed);
        }
    }
    if (pBlack)
        GlobalUnlock(hOnBlack);
    if (pWhite)
        GlobalUnlock(hOnWhite);
}

}  // namespace

void CSharedDib::SetGradientPainter(GradientPainter painter)
{
    s_gradientPainter = painter;
}

// An empty rectangle returns before a DIB is made. A null pFill gives a plain white picture.
CSharedDib::CSharedDib(CRect rect, const void* pFill)
{
    const int width = rect.Width();
    const int height = rect.Height();
    if (width <= 0 || height <= 0)
        return;
    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(nullptr) || !bitmap.CreateBitmap(width, height, 1, 32, nullptr))
        return;
    const CRect area(0, 0, width, height);
    HGLOBAL hOnBlack = nullptr;
    // The fill must paint alike on both grounds, since a pixel that differs in any byte is taken
    // for missed, a half-blended edge included.
    if (pFill && MayMissPixels(*static_cast<const FillRecord*>(pFill))) {
        CBitmap* pOld = memDC.SelectObject(&bitmap);
        memDC.PatBlt(0, 0, width, height, BLACKNESS);
        RenderFill(&memDC, area, pFill);
        // The bitmap leaves memDC before CaptureBitmap gets it, because GDI lets a bitmap be
        // selected into one DC at a time.
        memDC.SelectObject(pOld);
        hOnBlack = CaptureBitmap(&bitmap, BI_RGB, kFillPictureBits, nullptr);
    }
    CBitmap* pOld = memDC.SelectObject(&bitmap);
    // The same bitmap is used again, so this also wipes the painting made on black.
    memDC.PatBlt(0, 0, width, height, WHITENESS);
    if (pFill)
        RenderFill(&memDC, area, pFill);
    memDC.SelectObject(pOld);
    m_hDib = CaptureBitmap(&bitmap, BI_RGB, kFillPictureBits, nullptr);
    if (hOnBlack != nullptr) {
        // A failed capture arrives here as null; PatchMissedPixels then leaves the other picture
        // alone.
        PatchMissedPixels(m_hDib, hOnBlack);
        GlobalFree(hOnBlack);
    }
    InitDIBData(TRUE, FALSE);
}

// pFill is read as a FillRecord and must not be null; the constructor checks that before it calls.
void CSharedDib::RenderFill(CDC* pDC, const CRect& rect, const void* pFill) const
{
    const FillRecord& fill = *static_cast<const FillRecord*>(pFill);
    switch (fill.kind) {
    case FillRecord::kSolid:
        pDC->FillSolidRect(&rect, fill.colour);
        break;
    case FillRecord::kHatch:
        RenderHatch(pDC, rect, fill);
        break;
    case FillRecord::kPattern:
        RenderPattern(pDC, rect, fill);
        break;
    case FillRecord::kGradient:
        if (s_gradientPainter)
            s_gradientPainter(pDC, rect, fill);
        break;
    case FillRecord::kBitmap:
    case FillRecord::kTexture:
        // The picture is loaded into a temporary object that lasts until the end of this
        // statement.
        CSharedDib(fill.picturePath).PaintToDC(pDC, rect, rect, nullptr);
        break;
    case FillRecord::kPicture: {
        const CSharedDib picture(fill.picturePath);
        const CSize size = picture.GetDIBSize();
        // GetDIBSize gives 1 x 1 when no picture was loaded, so the source rectangle is not empty
        // even then.
        picture.Paint(pDC, rect, CRect(0, 0, size.cx, size.cy), kPaintStretchDIBits, picture.GetPalette());
        break;
    }
    default:
        break;
    }
}
