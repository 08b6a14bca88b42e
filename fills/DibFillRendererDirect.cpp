// The compositing renderer's direct paths: picture, texture, hatch and pattern fills made into
// a device bitmap of their own and laid around the mask without the fill dispatch.
#include "fills/DibFillRenderer.h"

#include <algorithm>

#include "core/FillRecord.h"
#include "fills/FillPolygons.h"
#include "model/FillEnvironment.h"
#include "model/SharedDib.h"
#include "platform/gdi/mfc/DC.h"

namespace {

constexpr int kDirectPatternCell = 8;

BOOL HasFileName(const FillRecord* pFill)
{
    return pFill->picturePath[0] != '\0';
}

// The device pixels a rendered hatch pixel becomes: the resolution ratio rounded, then made
// even, and at least 2.
int HatchFactor(int resolution, int screen)
{
    const int rounded = (screen / 2 + resolution) / screen;
    return std::max(2, (rounded + 1) / 2 * 2);
}

// Pattern cells along one side of the rendered hatch picture.
int HatchCellsPerSide(int factor)
{
    if (IsWindowsNTPlatform())
        return factor >= 4 ? 256 / factor : 64;
    return factor >= 4 ? 64 / factor : 16;
}

}  // namespace

int CDibFillRenderer::FillPicturePath(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPolygons& polygons,
                                      const FillRecord* pFill, const CRect& bounds)
{
    if (!HasFileName(pFill))
        return 1;
    const CSharedDib* pPicture = m_fillPicture.GetDocumentPicture(pView, pFill);
    if (!pPicture || !pPicture->GetDIBHandle()) {
        m_fillPicture.Discard();
        return 0;
    }
    HGLOBAL hScaled = pPicture->StretchTo(bounds.Width(), bounds.Height());
    m_fillPicture.Discard();
    if (!hScaled)
        return 1;
    const CSharedDib scaled(hScaled);
    CompositePicture(pDC, pRefDC, scaled, CSize(0, 0), polygons, bounds);
    return 1;
}

int CDibFillRenderer::FillTexturePath(CDC* pDC, CDC* pRefDC, const FillPolygons& polygons, const FillRecord* pFill,
                                      const CRect& bounds, int resolution)
{
    if (!HasFileName(pFill))
        return 1;
    // Textures are read for the call, not kept in the document's cache.
    CSharedDib* pLoaded = new CSharedDib(pFill->picturePath);
    if (!pLoaded->GetDIBHandle()) {
        delete pLoaded;
        return 0;
    }
    const double scale = static_cast<double>(resolution) / GetScreenResolutionX();
    if (m_fillPicture.StoreScaled(pLoaded, scale, scale))
        CompositePicture(pDC, pRefDC, *m_fillPicture.Get(), CSize(0, 0), polygons, bounds);
    m_fillPicture.Discard();
    return 1;
}

int CDibFillRenderer::FillHatchPath(CObjectView* pView, CDC* pDC, const FillPolygons& polygons,
                                    const FillRecord* pFill, const CRect& bounds)
{
    const int factor = HatchFactor(GetPrintResolution(pView, pDC), GetScreenResolutionX());
    const int base = HatchCellsPerSide(factor) * kDirectPatternCell;
    CacheScaledFill(pFill, CSize(base, base), factor);
    if (m_fillPicture.Get()) {
        // The top-left quarter tiles without a seam whatever the pattern's phase.
        const int tile = base * factor / 2;
        CompositePicture(pDC, pDC, *m_fillPicture.Get(), CSize(tile, tile), polygons, bounds);
    }
    m_fillPicture.Discard();
    return 1;
}
