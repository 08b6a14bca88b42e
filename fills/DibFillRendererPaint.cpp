// The compositing renderer's painters: hatches and patterns rendered at screen resolution and
// scaled to the print resolution, bitmap and texture tiles, picture and prepared pictures.
#include "fills/DibFillRenderer.h"

#include "core/FillRecord.h"
#include "model/FillEnvironment.h"
#include "model/SharedDib.h"
#include "platform/gdi/mfc/DC.h"

// A rendering without a DIB is deleted here and the cache left as it was, so callers have to test
// the cache afterwards. Otherwise the object is handed to StoreScaled and not touched again.
void CDibFillRenderer::CacheScaledFill(const FillRecord* pFill, CSize base, double scale)
{
    CSharedDib* pRendered = new CSharedDib(CRect(0, 0, base.cx, base.cy), pFill);
    if (!pRendered->GetDIBHandle()) {
        delete pRendered;
        return;
    }
    m_fillPicture.StoreScaled(pRendered, scale, scale);
}

// With an empty cache nothing is painted, and the canvas keeps the white it was given.
void CDibFillRenderer::TileCachedPicture(CDC* pMemDC, const CRect& bounds, const CRect& painted) const
{
    if (const CSharedDib* pTile = m_fillPicture.Get())
        pTile->PaintToDC(pMemDC, bounds, painted, GetMainFramePalette());
}

void CDibFillRenderer::PaintHatchFill(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds,
                                      const CRect& painted, const FillRecord* pFill)
{
    // A pixel more each way, so that the scaled hatch reaches the bounds' far edges.
    PaintRenderedTiles(pView, pDC, pMemDC, bounds, painted, pFill, bounds.Size(), 1);
}

// Sized from the painted part, unlike the hatch. In the band path the first band decides the tile,
// and later bands reuse it.
void CDibFillRenderer::PaintPatternFill(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds,
                                        const CRect& painted, const FillRecord* pFill)
{
    PaintRenderedTiles(pView, pDC, pMemDC, bounds, painted, pFill, painted.Size(), 0);
}

// At 600 dpi against 96 the scale is 6.25. A width of 1003 gives 160 screen pixels, which scale
// back to only 1000; with one extra pixel, 161 scale to 1006 and cover it.
void CDibFillRenderer::PaintRenderedTiles(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds,
                                          const CRect& painted, const FillRecord* pFill, CSize area, int extra)
{
    // Rendering happens once per fill, and neither the record nor the area is compared with the
    // cached tile. The caller therefore has to discard the cache between fills.
    if (!m_fillPicture.Get()) {
        const double scale = static_cast<double>(GetPrintResolution(pView, pDC)) / GetScreenResolutionX();
        const CSize base(static_cast<int>(area.cx / scale) + extra, static_cast<int>(area.cy / scale) + extra);
        CacheScaledFill(pFill, base, scale);
    }
    TileCachedPicture(pMemDC, bounds, painted);
}

void CDibFillRenderer::PaintBitmapFill(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds,
                                       const CRect& painted, const FillRecord* pFill)
{
    if (!m_fillPicture.Get()) {
        const double scale = static_cast<double>(GetPrintResolution(pView, pDC)) / GetScreenResolutionX();
        // A failed load paints nothing, and the next band tries again because the cache is still
        // empty.
        if (!m_fillPicture.LoadScaled(pFill, scale, scale))
            return;
    }
    TileCachedPicture(pMemDC, bounds, painted);
}

void CDibFillRenderer::PaintPictureFill(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds,
                                        const CRect& painted, const FillRecord* pFill)
{
    // Asked for on each call, not only while the cache is empty as for the tiles; without a
    // picture the area stays unpainted.
    const CSharedDib* pPicture = m_fillPicture.GetDocumentPicture(pView, pFill);
    if (pPicture)
        pPicture->PaintStretched(pDC, pMemDC, bounds, painted, pPicture->GetPalette());
}

void CDibFillRenderer::PaintPreparedPicture(CObjectView* /*pView*/, CDC* pDC, CDC* pMemDC, const CRect& bounds,
                                            const CRect& painted, CSharedDib* pPicture)
{
    if (!pPicture)
        return;
    // Pictures of up to 8 bits per pixel are painted with the main frame's palette, which may be
    // null; deeper ones get none.
    CPalette* pPalette = pPicture->GetBitCount() <= 8 ? GetMainFramePalette() : nullptr;
    pPicture->PaintStretched(pDC, pMemDC, bounds, painted, pPalette);
}
