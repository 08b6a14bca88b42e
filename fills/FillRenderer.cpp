/*
 * Runs one fill call from the entry points to the copied pixels. An entry clips the bounds to what
 * is visible and picks a single bitmap or bands by area; BeginCall then stores the rectangles and
 * builds the edge table, PaintFill chooses a painter by fill kind, and Scan hands each row to
 * CopyScanline. The rectangles, edge lists and held picture are members shared by all these steps,
 * so two calls on one object must not overlap.
 */
#include "fills/FillRenderer.h"

#include <algorithm>
#include <memory>
#include <new>

#include "core/FillRecord.h"
#include "fills/FillCanvas.h"
#include "fills/FillEdge.h"
#include "fills/FillPolygons.h"
#include "model/FillEnvironment.h"
#include "platform/gdi/mfc/DC.h"

namespace {

// Side of a hatch or pattern cell in pixels at screen resolution; GetBandHeight enlarges it for a
// printer.
constexpr int kRendererPatternCell = 8;

}  // namespace

CFillRenderer::CFillRenderer() : m_pEdgeTable(nullptr), m_pActiveEdges(nullptr) {}

CFillRenderer::~CFillRenderer() = default;

// ---- Entries --------------------------------------------------------------------------------------

int CFillRenderer::FillPolygon(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const FillRecord* pFill,
                               int nFillMode, int dx, int dy, CRect bounds)
{
    const FillPolygons polygons{pPoints};
    // Fewer than three points enclose no area, which counts as done; a null list gives 0 points
    // and ends here too.
    if (polygons.TotalPoints() < 3)
        return 1;
    const CRect painted = GetPaintedRect(pView, pDC, bounds);
    // The clipped rectangle decides, not the bounds: a huge shape of which little is visible still
    // takes the single-bitmap path.
    if (IsLargeArea(painted))
        return FillPolygonLarge(pView, pDC, pPoints, pFill, nFillMode, dx, dy, bounds);
    return FillVisiblePart(pView, pDC, polygons, pFill, dx, dy, bounds, painted);
}

int CFillRenderer::FillPolyPolygon(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const INT* pCounts,
                                   int nPolygons, const FillRecord* pFill, int nFillMode, int dx, int dy, CRect bounds)
{
    const FillPolygons polygons{pPoints, pCounts, nPolygons};
    if (polygons.TotalPoints() < 3)
        return 1;
    const CRect painted = GetPaintedRect(pView, pDC, bounds);
    if (IsLargeArea(painted))
        return FillPolyPolygonLarge(pView, pDC, pPoints, pCounts, nPolygons, pFill, nFillMode, dx, dy, bounds);
    return FillVisiblePart(pView, pDC, polygons, pFill, dx, dy, bounds, painted);
}

int CFillRenderer::FillPolygonLarge(CObjectView* pView, CDC* pDC, const FillPointList* pPoints,
                                    const FillRecord* pFill, int /*nFillMode*/, int dx, int dy, CRect bounds)
{
    const FillPolygons polygons{pPoints};
    if (polygons.TotalPoints() < 3)
        return 1;
    return FillInBands(pView, pDC, polygons, pFill, dx, dy, bounds);
}

int CFillRenderer::FillPolyPolygonLarge(CObjectView* pView, CDC* pDC, const FillPointList* pPoints,
                                        const INT* pCounts, int nPolygons, const FillRecord* pFill, int /*nFillMode*/,
                                        int dx, int dy, CRect bounds)
{
    const FillPolygons polygons{pPoints, pCounts, nPolygons};
    if (polygons.TotalPoints() < 3)
        return 1;
    return FillInBands(pView, pDC, polygons, pFill, dx, dy, bounds);
}

BOOL CFillRenderer::IsLargeArea(const CRect& rect) const
{
    // An empty or inverted rectangle holds no pixels.
    const long long area = static_cast<long long>(std::max(0, rect.Width())) * std::max(0, rect.Height());
    // Four bytes are counted per pixel: 1000 by 500 pixels come to 2,000,000. The 64-bit product
    // keeps large printer areas from overflowing.
    return area * 4 > GetFillBitmapLimit();
}

CRect CFillRenderer::GetPaintedRect(CObjectView* pView, CDC* pDC, const CRect& bounds) const
{
    // Only the screen limits what needs painting: a printer page, an off-screen object picture and
    // a picture export are drawn whole, whatever the size of the window behind them.
    if (!pView || pDC->IsPrinting() || IsViewRenderingOffscreen(pView) || IsViewRenderingExport(pView))
        return bounds;
    const CRect visible = GetViewVisibleClientRect(pView);
    // When the two rectangles do not meet, the result is inverted, with a width or height of zero
    // or less; callers test for that before they make a canvas.
    return CRect(std::max(bounds.left, visible.left), std::max(bounds.top, visible.top),
                 std::min(bounds.right, visible.right), std::min(bounds.bottom, visible.bottom));
}

int CFillRenderer::GetBandHeight(CDC* pDC, const FillRecord* pFill, int paintedWidth) const
{
    // paintedWidth must be positive, which FillInBands checks first. With a limit of 4,000,000 and
    // a width of 1000 a band gets 1000 rows; a very small limit still gives one row.
    int height = std::max(1, static_cast<int>(GetFillBitmapLimit() / (4LL * paintedWidth)));
    if (pFill->kind != FillRecord::kHatch && pFill->kind != FillRecord::kPattern)
        return height;
    const double scale =
        pDC->IsPrinting() ? static_cast<double>(pDC->GetDeviceCaps(LOGPIXELSX)) / GetScreenResolutionX() : 1.0;
    const int cell = std::max(1, static_cast<int>(scale * kRendererPatternCell));
    // Bands that end on a cell boundary keep the pattern in step from one band to the next. At 600
    // dpi against a 96 dpi screen the scale is 6.25 and the cell 50 rows, so 1010 rows become
    // 1000. If less than one cell fits, the rounding gives 0 and a whole cell is used, even above
    // the limit.
    height = height / cell * cell;
    return std::max(height, cell);
}

// ---- Paths ----------------------------------------------------------------------------------------

std::unique_ptr<FillEdge[]> CFillRenderer::BeginCall(const FillPolygons& polygons, int dx, int dy,
                                                    const CRect& bounds, const CRect& painted)
{
    // A picture left by an earlier call may belong to another fill or scale, and the painters
    // reuse whatever is held.
    m_fillPicture.Discard();
    m_rcBounds = bounds;
    m_rcPainted = painted;
    if (!polygons.AreCountsValid())
        return nullptr;
    // Each point yields at most one edge, so an entry per point is enough once the counts are
    // known not to exceed the points.
    std::unique_ptr<FillEdge[]> edges(new (std::nothrow) FillEdge[static_cast<size_t>(polygons.TotalPoints())]);
    if (!edges)
        return nullptr;
    BuildEdges(polygons, edges.get(), dx, dy);
    // A polygon without height has nothing to fill.
    return m_pEdgeTable ? std::move(edges) : nullptr;
}

int CFillRenderer::FillVisiblePart(CObjectView* pView, CDC* pDC, const FillPolygons& polygons,
                                   const FillRecord* pFill, int dx, int dy, const CRect& bounds, const CRect& painted)
{
    // The edge lists point into this array, so it has to outlive Scan.
    std::unique_ptr<FillEdge[]> edges = BeginCall(polygons, dx, dy, bounds, painted);
    if (!edges)
        return 0;
    // A polygon outside what the view shows has nothing to copy.
    if (painted.Width() <= 0 || painted.Height() <= 0)
        return 1;
    CFillCanvas canvas;
    if (!canvas.Create(pDC, pDC->GetMapMode()) || !canvas.BeginArea(pDC, painted))
        return 0;
    PaintFill(pView, pDC, canvas.GetDC(), bounds, painted, pFill);
    canvas.EndPainting();
    Scan(painted.top, painted.bottom, [&](int y) { CopyScanline(canvas.GetDC(), pDC, y); });
    m_fillPicture.Discard();
    return 1;
}

int CFillRenderer::FillInBands(CObjectView* pView, CDC* pDC, const FillPolygons& polygons, const FillRecord* pFill,
                               int dx, int dy, const CRect& bounds)
{
    const CRect visible = GetPaintedRect(pView, pDC, bounds);
    // The edge table is built once for all bands; Scan consumes it from top to bottom while the
    // bands change underneath.
    std::unique_ptr<FillEdge[]> edges = BeginCall(polygons, dx, dy, bounds, visible);
    if (!edges)
        return 0;
    if (visible.Width() <= 0 || visible.Height() <= 0)
        return 1;
    CFillCanvas canvas;
    if (!canvas.Create(pDC, pDC->GetMapMode()))
        return 0;
    const int bandHeight = GetBandHeight(pDC, pFill, visible.Width());
    int rowsLeft = 0;
    BOOL bandReady = FALSE;
    BOOL allBandsReady = TRUE;
    // Scan passes consecutive rows, so counting down rowsLeft is enough to notice the end of a
    // band. The first band begins at the first row passed, which lies below visible.top when the
    // polygon starts lower.
    Scan(visible.top, visible.bottom, [&](int y) {
        if (rowsLeft == 0) {
            const CRect band(visible.left, y, visible.right, y + bandHeight);
            // CopySpan clips to this rectangle and subtracts its origin, so it must describe the
            // band now in the canvas before any row is copied.
            m_rcPainted = band;
            rowsLeft = bandHeight;
            // A band without its bitmap copies nothing rather than whatever the DC holds.
            bandReady = canvas.BeginArea(pDC, band);
            allBandsReady = allBandsReady && bandReady;
            if (bandReady) {
                // The full bounds go along with the band, so the painter can place the fill
                // relative to the whole shape rather than to the band.
                PaintFill(pView, pDC, canvas.GetDC(), bounds, band, pFill);
                canvas.EndPainting();
            }
        }
        if (bandReady)
            CopyScanline(canvas.GetDC(), pDC, y);
        --rowsLeft;
    });
    m_rcPainted = visible;
    m_fillPicture.Discard();
    // A band that failed does not stop the others, but the call then reports failure.
    return allBandsReady ? 1 : 0;
}

// ---- Fill dispatch --------------------------------------------------------------------------------

void CFillRenderer::PaintFill(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds, const CRect& painted,
                              const FillRecord* pFill)
{
    switch (pFill->kind) {
    case FillRecord::kHatch:
    case FillRecord::kPattern:
        PaintHatchFill(pView, pDC, pMemDC, bounds, painted, pFill);
        break;
    case FillRecord::kBitmap:
    case FillRecord::kTexture:
        PaintBitmapFill(pView, pDC, pMemDC, bounds, painted, pFill);
        break;
    case FillRecord::kGradient:
        FillGradient(pMemDC, bounds, painted, pFill);
        break;
    case FillRecord::kPicture:
        PaintPictureFill(pView, pMemDC, bounds, painted, pFill);
        break;
    default:
        // Solid and the other kinds leave the bitmap white.
        break;
    }
}
