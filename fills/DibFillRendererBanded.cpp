// The compositing renderer's band path: areas beyond the bitmap limit, and prepared fill
// pictures of single polygons, are inverted onto the DC band by band in two passes around the
// mask, each band painted the same way both times.
#include "fills/DibFillRenderer.h"

#include <algorithm>
#include <vector>

#include "core/FillRecord.h"
#include "fills/FillCanvas.h"
#include "fills/FillPolygons.h"
#include "model/FillEnvironment.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"

namespace {

constexpr int kPatternCell = 8;

// The last band is cut at the bottom edge: a height of 100 in bands of 32 gives 32, 32, 32 and 4
// rows. The band height must be positive, or the loop would never end.
std::vector<CRect> SplitIntoBands(const CRect& bounds, int bandHeight)
{
    std::vector<CRect> bands;
    for (int top = bounds.top; top < bounds.bottom; top += bandHeight)
        bands.emplace_back(bounds.left, top, bounds.right, std::min(top + bandHeight, static_cast<int>(bounds.bottom)));
    return bands;
}

}  // namespace

int CDibFillRenderer::FillPolygonBanded(CObjectView* pView, CDC* pDC, const FillPointList* pPoints,
                                        const FillRecord* pFill, int /*nFillMode*/, int /*dx*/, int /*dy*/,
                                        CRect bounds, CSharedDib* pPicture)
{
    // PaintRenderedTiles and PaintBitmapFill reuse whatever tile is cached, so one left from
    // another fill has to go first.
    m_fillPicture.Discard();
    // InvertBand hands these whole bounds to the painters with each band, so that picture and
    // tiles are laid out over the fill and not started afresh per band.
    m_rcBounds = bounds;
    // This also keeps a zero width from reaching the division in GetBandHeight.
    if (bounds.Width() <= 0 || bounds.Height() <= 0)
        return 0;
    const int bandHeight = GetBandHeight(pView, pDC, pFill, bounds, TRUE, pPicture);
    return FillBands(pView, pDC, FillPolygons{pPoints}, pFill, bounds, pPicture, bandHeight);
}

int CDibFillRenderer::FillPolyPolygonBanded(CObjectView* pView, CDC* pDC, const FillPointList* pPoints,
                                            const INT* pCounts, int nPolygons, const FillRecord* pFill,
                                            int /*nFillMode*/, int /*dx*/, int /*dy*/, CRect bounds,
                                            CSharedDib* pPicture)
{
    m_fillPicture.Discard();
    m_rcBounds = bounds;
    if (bounds.Width() <= 0 || bounds.Height() <= 0)
        return 0;
    const int bandHeight = GetBandHeight(pView, pDC, pFill, bounds, FALSE, pPicture);
    return FillBands(pView, pDC, FillPolygons{pPoints, pCounts, nPolygons}, pFill, bounds, pPicture, bandHeight);
}

int CDibFillRenderer::GetBandHeight(CObjectView* pView, CDC* pDC, const FillRecord* pFill, const CRect& bounds,
                                    BOOL bSinglePolygon, CSharedDib* pPicture) const
{
    const int limit = GetFillBitmapLimit();
    // Rows of 4-byte pixels within the limit: 16777216 bytes at a width of 5000 give 16777216 /
    // 20000 = 838 rows. The 64-bit product cannot overflow for a wide area.
    const int fitting = std::max(1, static_cast<int>(limit / (4LL * bounds.Width())));
    const BOOL scaled = pDC->IsPrinting() || (bSinglePolygon && IsViewExportingPicture(pView));
    const double scale =
        scaled ? static_cast<double>(pDC->GetDeviceCaps(LOGPIXELSX)) / GetScreenResolutionX() : 1.0;
    // At 600 dpi against a 96 dpi screen the scale is 6.25 and a cell is 50 rows; 838 fitting rows
    // are then cut to 800, which is 16 whole cells. When not even one cell fits, the band is still
    // one cell high and exceeds the limit.
    const int cell = std::max(1, static_cast<int>(scale * kPatternCell));
    if (!bSinglePolygon)
        return std::max(cell, fitting / cell * cell);
    int height = pFill->kind == FillRecord::kHatch || pFill->kind == FillRecord::kPattern
                     ? cell
                     : std::max(cell, fitting / cell * cell);
    // The picture is painted in place of the fill, so cell boundaries no longer matter and this
    // overrides even the one-cell height of a hatch.
    if (pPicture && 4LL * bounds.Width() * bounds.Height() < limit)
        height = bounds.Height();
    return height;
}

// Per pixel, with D = F0 and M = 3C, the first pass leaves CC. Outside the mask the second pass
// gives CC xor 3C = F0 again; inside, the mask has made it 00 and the pass leaves 3C.
int CDibFillRenderer::FillBands(CObjectView* pView, CDC* pDC, const FillPolygons& polygons, const FillRecord* pFill,
                                const CRect& bounds, CSharedDib* pPicture, int bandHeight)
{
    int result = 0;
    CFillCanvas canvas;
    if (polygons.AreCountsValid() && canvas.Create(pDC, MM_TEXT)) {
        const std::vector<CRect> bands = SplitIntoBands(bounds, bandHeight);
        size_t inverted = 0;
        // A band counts only once it has been inverted; one that fails has not touched the DC,
        // because InvertBand returns before its BitBlt.
        while (inverted < bands.size() && InvertBand(pView, pDC, canvas, bands[inverted], pFill, pPicture))
            ++inverted;
        if (inverted == bands.size()) {
            // The mask is drawn only when every band is inverted, since the undo after a partial
            // first pass needs the pixels unmasked. The loop below serves as both the second pass
            // and that undo.
            DrawMask(pDC, polygons);
            result = 1;
        }
        // A band that cannot be painted leaves the destination as it was: the bands inverted so
        // far are inverted back.
        for (size_t i = 0; i < inverted; ++i)
            if (!InvertBand(pView, pDC, canvas, bands[i], pFill, pPicture))
                result = 0;
    }
    // The tile has to survive until both passes are over, as they must paint identical pixels for
    // the inversions to cancel.
    m_fillPicture.Discard();
    return result;
}

// Whatever the painter leaves untouched stays white from BeginArea, in both passes alike, so it
// cancels outside the polygons and shows as white inside them.
BOOL CDibFillRenderer::InvertBand(CObjectView* pView, CDC* pDC, CFillCanvas& canvas, const CRect& band,
                                  const FillRecord* pFill, CSharedDib* pPicture)
{
    if (!canvas.BeginArea(pDC, band))
        return FALSE;
    if (pPicture)
        PaintPreparedPicture(pView, pDC, canvas.GetDC(), m_rcBounds, band, pPicture);
    else
        PaintFill(pView, pDC, canvas.GetDC(), m_rcBounds, band, pFill);
    // Resets the origin so that the source position (0, 0) below is the band's top-left pixel.
    canvas.EndPainting();
    pDC->BitBlt(band.left, band.top, band.Width(), band.Height(), canvas.GetDC(), 0, 0, SRCINVERT);
    return TRUE;
}
