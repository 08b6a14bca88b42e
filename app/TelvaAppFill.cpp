// The application's fill entries: which renderer paints a special fill.
#include "app/TelvaApp.h"

#include "commands/TelvaView.h"
#include "core/FillRecord.h"

namespace {

// The view draws into a picture, or a fill picture was prepared: only compositing keeps the
// picture's pixels outside the polygons.
BOOL IsPictureOutput(const CObjectView* pView, const CSharedDib* pPicture)
{
    // Either test is enough. A null pView is allowed and leaves the decision to pPicture alone.
    return (pView && pView->IsExportingPicture()) || pPicture != nullptr;
}

// Tests the edges for equality, so only zero width or zero height counts: left 10 and right 10 is
// empty, while left 20 and right 10 is not.
BOOL IsEmptyArea(const CRect& bounds)
{
    return bounds.left == bounds.right || bounds.top == bounds.bottom;
}

}  // namespace

// Chooses a renderer and passes its result straight back. On paper the fill's kind decides: a
// hatch or pattern goes to m_dibFillRenderer, other kinds stay with m_fillRenderer unless a
// picture is involved. Unlike the poly-polygon entries, it passes empty bounds on to the renderer.
int CTelvaApp::DrawFillPolygon(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const FillRecord* pFill,
                               int nFillMode, int dx, int dy, CRect bounds, CSharedDib* pPicture)
{
    // Only hatches and patterns leave the screen renderer on paper.
    const BOOL bTiledOnPaper =
        pDC->IsPrinting() && (pFill->kind == FillRecord::kHatch || pFill->kind == FillRecord::kPattern);
    if (bTiledOnPaper || IsPictureOutput(pView, pPicture))
        return m_dibFillRenderer.FillPolygon(pView, pDC, pPoints, pFill, nFillMode, dx, dy, bounds, pPicture);
    // This renderer takes no picture argument. None is lost, because a non-null pPicture has
    // already taken the branch above.
    return m_fillRenderer.FillPolygon(pView, pDC, pPoints, pFill, nFillMode, dx, dy, bounds);
}

// Here pRefDC, not pDC, tells whether the output is paper, so pDC may be a different context from
// the printer's. The fill's kind is not asked: on paper every kind goes to m_dibFillRenderer.
// pRefDC must not be null.
int CTelvaApp::DrawFillPolygonDC(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPointList* pPoints,
                                 const FillRecord* pFill, int nFillMode, int dx, int dy, CRect bounds,
                                 CSharedDib* pPicture)
{
    if (pRefDC->IsPrinting() || IsPictureOutput(pView, pPicture))
        return m_dibFillRenderer.FillPolygon2(pView, pDC, pRefDC, pPoints, pFill, nFillMode, dx, dy, bounds, pPicture);
    // The screen renderer has no use for the reference context, so pRefDC ends here.
    return m_fillRenderer.FillPolygon(pView, pDC, pPoints, pFill, nFillMode, dx, dy, bounds);
}

int CTelvaApp::DrawFillPolyPolygon(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const INT* pCounts,
                                   int nPolygons, const FillRecord* pFill, int nFillMode, int dx, int dy,
                                   CRect bounds, CSharedDib* pPicture)
{
    // Bounds without area return 0 before either renderer is called.
    if (IsEmptyArea(bounds))
        return 0;
    // Printing alone is enough here, whatever the fill's kind.
    if (pDC->IsPrinting() || IsPictureOutput(pView, pPicture))
        return m_dibFillRenderer.FillPolyPolygon(pView, pDC, pPoints, pCounts, nPolygons, pFill, nFillMode, dx, dy,
                                                 bounds, pPicture);
    return m_fillRenderer.FillPolyPolygon(pView, pDC, pPoints, pCounts, nPolygons, pFill, nFillMode, dx, dy, bounds);
}

int CTelvaApp::DrawFillPolyPolygonDC(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPointList* pPoints,
                                     const INT* pCounts, int nPolygons, const FillRecord* pFill, int nFillMode,
                                     int dx, int dy, CRect bounds, CSharedDib* pPicture)
{
    if (IsEmptyArea(bounds))
        return 0;
    // Same choice as in DrawFillPolyPolygon, but the reference context answers for the printer and
    // goes on to FillPolyPolygon2.
    if (pRefDC->IsPrinting() || IsPictureOutput(pView, pPicture))
        return m_dibFillRenderer.FillPolyPolygon2(pView, pDC, pRefDC, pPoints, pCounts, nPolygons, pFill, nFillMode,
                                                  dx, dy, bounds, pPicture);
    return m_fillRenderer.FillPolyPolygon(pView, pDC, pPoints, pCounts, nPolygons, pFill, nFillMode, dx, dy, bounds);
}
