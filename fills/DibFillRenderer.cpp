/*
 * Fills polygons with colours, hatches, bitmaps, gradients or pictures without using a clip
 * region. The public entries drop shapes of fewer than three points, then choose between banded
 * drawing, a picture prepared by the caller and a path picked by the kind of fill. The generic
 * path paints the fill into an off-screen canvas as large as the bounds. Composite then brings it
 * onto the destination in three steps: XOR the source, draw the polygon in black, XOR the same
 * source again. It needs the destination unchanged by others between these steps.
 */
#include "fills/DibFillRenderer.h"

#include <algorithm>

#include "core/FillRecord.h"
#include "fills/FillCanvas.h"
#include "fills/FillPictureBitmap.h"
#include "fills/FillPolygons.h"
#include "model/FillEnvironment.h"
#include "model/SharedDib.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"

namespace {

// Has the signature CSharedDib expects of its painter; the rectangle serves as both the bounds and
// the painted part, so the gradient is drawn whole.
void PaintGradientPicture(CDC* pDC, const CRect& rect, const FillRecord& fill)
{
    CDibFillRenderer::FillGradient(pDC, rect, rect, &fill);
}

// Installed while static objects are made, before any picture is rendered from a fill.
const bool s_gradientPainterInstalled = (CSharedDib::SetGradientPainter(&PaintGradientPicture), true);

}  // namespace

CDibFillRenderer::CDibFillRenderer() = default;

CDibFillRenderer::~CDibFillRenderer() = default;

// ---- Entries --------------------------------------------------------------------------------------

int CDibFillRenderer::FillPolygon(CObjectView* pView, CDC* pDC, const FillPointList* pPoints,
                                  const FillRecord* pFill, int nFillMode, int dx, int dy, CRect bounds,
                                  CSharedDib* pPicture)
{
    // Fewer than three points enclose no area, so the call reports 1 with nothing drawn.
    const FillPolygons polygons{pPoints};
    if (polygons.TotalPoints() < 3)
        return 1;
    // A prepared picture takes the banded route here whatever its size, while FillPolyPolygon
    // bands it only when the area is large.
    if (IsLargeArea(bounds, pFill) || pPicture)
        return FillPolygonBanded(pView, pDC, pPoints, pFill, nFillMode, dx, dy, bounds, pPicture);
    // The resolution matters only to texture fills: FillByKind passes it to no other path.
    // Printing and picture export use the print resolution, the screen its own.
    const BOOL bOutput = pDC->IsPrinting() || IsViewExportingPicture(pView);
    const int textureResolution = bOutput ? GetPrintResolution(pView, pDC) : pDC->GetDeviceCaps(LOGPIXELSX);
    return FillByKind(pView, pDC, pDC, polygons, pFill, bounds, textureResolution, TRUE);
}

int CDibFillRenderer::FillPolyPolygon(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const INT* pCounts,
                                      int nPolygons, const FillRecord* pFill, int nFillMode, int dx, int dy,
                                      CRect bounds, CSharedDib* pPicture)
{
    const FillPolygons polygons{pPoints, pCounts, nPolygons};
    if (polygons.TotalPoints() < 3)
        return 1;
    // The size test comes before the picture test, so a large prepared picture is banded too. dx,
    // dy and nFillMode are used by the banded route alone.
    if (IsLargeArea(bounds, pFill))
        return FillPolyPolygonBanded(pView, pDC, pPoints, pCounts, nPolygons, pFill, nFillMode, dx, dy, bounds,
                                     pPicture);
    if (pPicture)
        return FillPreparedPicture(pDC, pDC, polygons, bounds, pPicture);
    return FillByKind(pView, pDC, pDC, polygons, pFill, bounds, pDC->GetDeviceCaps(LOGPIXELSX), TRUE);
}

int CDibFillRenderer::FillPolygon2(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPointList* pPoints,
                                   const FillRecord* pFill, int /*nFillMode*/, int /*dx*/, int /*dy*/, CRect bounds,
                                   CSharedDib* pPicture)
{
    // This variant does not band: the fill is built against pRefDC in one piece and composited
    // onto pDC, and hatches and patterns go through FillGeneric.
    const FillPolygons polygons{pPoints};
    if (polygons.TotalPoints() < 3)
        return 1;
    if (pPicture)
        return FillPreparedPicture(pDC, pRefDC, polygons, bounds, pPicture);
    return FillByKind(pView, pDC, pRefDC, polygons, pFill, bounds, pDC->GetDeviceCaps(LOGPIXELSX), FALSE);
}

int CDibFillRenderer::FillPolyPolygon2(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPointList* pPoints,
                                       const INT* pCounts, int nPolygons, const FillRecord* pFill, int /*nFillMode*/,
                                       int /*dx*/, int /*dy*/, CRect bounds, CSharedDib* pPicture)
{
    const FillPolygons polygons{pPoints, pCounts, nPolygons};
    if (polygons.TotalPoints() < 3)
        return 1;
    if (pPicture)
        return FillPreparedPicture(pDC, pRefDC, polygons, bounds, pPicture);
    // Unlike FillPolygon2, the texture resolution is the print resolution, with pRefDC as the
    // fallback.
    return FillByKind(pView, pDC, pRefDC, polygons, pFill, bounds, GetPrintResolution(pView, pRefDC), FALSE);
}

BOOL CDibFillRenderer::IsLargeArea(const CRect& bounds, const FillRecord* pFill) const
{
    // Hatch, pattern and texture fills are exempt from the limit, so their size never sends them
    // to banding.
    if (pFill->kind == FillRecord::kHatch || pFill->kind == FillRecord::kPattern || pFill->kind == FillRecord::kTexture)
        return FALSE;
    // Inverted bounds count as empty. The product is taken in 64 bits: 40000 by 40000 gives 1.6
    // billion, and four times that would overflow an int.
    const long long area = static_cast<long long>(std::max(0, bounds.Width())) * std::max(0, bounds.Height());
    return area * 4 > GetFillBitmapLimit();
}

int CDibFillRenderer::GetPrintResolution(CObjectView* pView, CDC* pDC)
{
    // The view's own print resolution wins; zero or less means it has none to offer, and the
    // device is asked instead.
    const int printDpi = GetViewPrintResolution(pView);
    if (printDpi > 0)
        return printDpi;
    return pDC->GetDeviceCaps(LOGPIXELSX);
}

// ---- Paths ----------------------------------------------------------------------------------------

int CDibFillRenderer::FillByKind(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPolygons& polygons,
                                 const FillRecord* pFill, const CRect& bounds, int textureResolution,
                                 BOOL bHatchPath)
{
    // The counts are checked before any path runs, because PolyPolygon reads as many points as
    // they add up to.
    if (!polygons.AreCountsValid())
        return 0;
    switch (pFill->kind) {
    case FillRecord::kPicture:
        return FillPicturePath(pView, pDC, pRefDC, polygons, pFill, bounds);
    case FillRecord::kTexture:
        return FillTexturePath(pDC, pRefDC, polygons, pFill, bounds, textureResolution);
    case FillRecord::kHatch:
    case FillRecord::kPattern:
        if (bHatchPath)
            return FillHatchPath(pView, pDC, polygons, pFill, bounds);
        return FillGeneric(pView, pDC, pRefDC, polygons, pFill, bounds);
    default:
        return FillGeneric(pView, pDC, pRefDC, polygons, pFill, bounds);
    }
}

int CDibFillRenderer::FillGeneric(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPolygons& polygons,
                                  const FillRecord* pFill, const CRect& bounds)
{
    // m_fillPicture is discarded before and after painting, so nothing held in it passes from one
    // fill to another; the early return below leaves it discarded as well.
    m_fillPicture.Discard();
    m_rcBounds = bounds;
    // Without its bitmap the composite would leave a black polygon: nothing is drawn instead.
    CFillCanvas canvas;
    if (!canvas.Create(pRefDC, MM_TEXT) || !canvas.BeginArea(pRefDC, bounds))
        return 0;
    // Painting has to stay between BeginArea and EndPainting: it uses the coordinates of bounds,
    // whereas InvertTiles reads the source from 0, 0.
    PaintFill(pView, pRefDC, canvas.GetDC(), bounds, bounds, pFill);
    canvas.EndPainting();
    // The tile is as large as the bounds, so each XOR pass is a single BitBlt.
    Composite(pDC, canvas.GetDC(), bounds.Size(), polygons, bounds);
    m_fillPicture.Discard();
    return 1;
}

int CDibFillRenderer::FillPreparedPicture(CDC* pDC, CDC* pRefDC, const FillPolygons& polygons, const CRect& bounds,
                                          CSharedDib* pPicture)
{
    if (!polygons.AreCountsValid())
        return 0;
    HGLOBAL hScaled = pPicture->StretchTo(bounds.Width(), bounds.Height());
    if (!hScaled)
        return 1;
    const CSharedDib scaled(hScaled);
    // The picture already has the size of the bounds, so the empty tile size lets CompositePicture
    // use the bitmap's own.
    return CompositePicture(pDC, pRefDC, scaled, CSize(0, 0), polygons, bounds);
}

// ---- Compositing ----------------------------------------------------------------------------------

int CDibFillRenderer::CompositePicture(CDC* pDC, CDC* pRefDC, const CSharedDib& picture, CSize tile,
                                       const FillPolygons& polygons, const CRect& bounds)
{
    CFillPictureBitmap bitmap(pDC, pRefDC, picture);
    if (!bitmap.IsReady())
        return 0;
    // A tile counts only when both sides are positive; otherwise the step is the whole bitmap.
    Composite(pDC, bitmap.GetDC(), tile.cx > 0 && tile.cy > 0 ? tile : bitmap.GetSize(), polygons, bounds);
    return 1;
}

// Worked on one byte, with destination 0x5A and source 0x3C: the first XOR gives 0x66. Outside the
// polygon the second XOR restores 0x5A; inside, the mask has set 0, so it yields the source, 0x3C.
// Both passes must therefore use the same source, tile and bounds.
void CDibFillRenderer::Composite(CDC* pDC, CDC* pSource, CSize tile, const FillPolygons& polygons,
                                 const CRect& bounds)
{
    InvertTiles(pDC, pSource, tile, bounds);
    DrawMask(pDC, polygons);
    InvertTiles(pDC, pSource, tile, bounds);
}

void CDibFillRenderer::InvertTiles(CDC* pDC, CDC* pSource, CSize tile, const CRect& bounds)
{
    // A zero step would keep the loops below from ever ending.
    if (tile.cx <= 0 || tile.cy <= 0)
        return;
    // Tiles start at the top left of bounds and may run past its right and bottom edges: a width
    // of 100 with tiles of 40 draws at 0, 40 and 80, reaching 120. The second pass covers the same
    // excess and cancels it.
    for (int y = bounds.top; y < bounds.bottom; y += tile.cy)
        for (int x = bounds.left; x < bounds.right; x += tile.cx)
            pDC->BitBlt(x, y, tile.cx, tile.cy, pSource, 0, 0, SRCINVERT);
}

void CDibFillRenderer::DrawMask(CDC* pDC, const FillPolygons& polygons)
{
    CBrush black;
    // Without the brush no mask is drawn, and the two XOR passes cancel out, leaving the
    // destination as it was.
    if (!black.CreateSolidBrush(RGB(0, 0, 0)))
        return;
    CBrush* pOldBrush = pDC->SelectObject(&black);
    // An outline in a pen's colour would be XORed with the source by the second pass and show as a
    // wrongly coloured border.
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    const FillPointList& points = *polygons.points;
    if (polygons.IsPolyPolygon())
        pDC->PolyPolygon(points.points, polygons.counts, polygons.polygonCount);
    else
        pDC->Polygon(points.points, points.count);
    // The old brush must be back in the DC before black is destroyed at the end of the scope, as
    // GDI objects should not be deleted while selected.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

// ---- Fill dispatch --------------------------------------------------------------------------------

void CDibFillRenderer::PaintFill(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds, const CRect& painted,
                                 const FillRecord* pFill)
{
    // pMemDC receives the fill; pDC is the reference device handed on to the painters. A kind not
    // listed leaves the canvas as it is.
    switch (pFill->kind) {
    // The braces confine the brush to this case, since later labels may not jump over its
    // initialisation. The colour covers all of bounds, even where painted is smaller.
    case FillRecord::kSolid: {
        CBrush solid;
        if (solid.CreateSolidBrush(pFill->colour))
            pMemDC->FillRect(&bounds, &solid);
        break;
    }
    case FillRecord::kHatch:
        PaintHatchFill(pView, pDC, pMemDC, bounds, painted, pFill);
        break;
    case FillRecord::kPattern:
        PaintPatternFill(pView, pDC, pMemDC, bounds, painted, pFill);
        break;
    case FillRecord::kBitmap:
    case FillRecord::kTexture:
        PaintBitmapFill(pView, pDC, pMemDC, bounds, painted, pFill);
        break;
    case FillRecord::kGradient:
        FillGradient(pMemDC, bounds, painted, pFill);
        break;
    case FillRecord::kPicture:
        PaintPictureFill(pView, pDC, pMemDC, bounds, painted, pFill);
        break;
    default:
        break;
    }
}
