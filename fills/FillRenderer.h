// The screen fill renderer: paints a fill into a white memory bitmap over the visible part of
// the bounds and copies the pixels inside the polygons to the destination span by span, so
// that nothing outside them is touched. Larger areas are painted band by band.
#pragma once

#include <functional>
#include <memory>

#include "fills/FillPictureCache.h"
#include "platform/mfc/Rect.h"

class CDC;
class CObjectView;
struct FillEdge;
struct FillPointList;
struct FillPolygons;
struct FillRecord;

class CFillRenderer {
public:
    CFillRenderer();
    ~CFillRenderer();
    CFillRenderer(const CFillRenderer&) = delete;
    CFillRenderer& operator=(const CFillRenderer&) = delete;

    // 1 done or nothing to do, 0 failure. The fill mode is not read; dx and dy move every vertex.
    int FillPolygon(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const FillRecord* pFill, int nFillMode,
                    int dx, int dy, CRect bounds);
    int FillPolyPolygon(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const INT* pCounts,
                        int nPolygons, const FillRecord* pFill, int nFillMode, int dx, int dy, CRect bounds);

    // Width x height x 4 exceeds the memory bitmap limit.
    BOOL IsLargeArea(const CRect& rect) const;

    // The fill painted into the prepared memory DC over the bounds, limited to the painted
    // rectangle.
    void PaintFill(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds, const CRect& painted,
                   const FillRecord* pFill);
    void PaintHatchFill(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds, const CRect& painted,
                        const FillRecord* pFill);
    void PaintBitmapFill(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds, const CRect& painted,
                         const FillRecord* pFill);
    void PaintPictureFill(CObjectView* pView, CDC* pMemDC, const CRect& bounds, const CRect& painted,
                          const FillRecord* pFill);
    static void FillGradient(CDC* pDC, CRect bounds, CRect painted, const FillRecord* pFill);

private:
    int FillPolygonLarge(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const FillRecord* pFill,
                         int nFillMode, int dx, int dy, CRect bounds);
    int FillPolyPolygonLarge(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const INT* pCounts,
                             int nPolygons, const FillRecord* pFill, int nFillMode, int dx, int dy, CRect bounds);
    // The single-bitmap path over the painted rectangle, and the band path.
    int FillVisiblePart(CObjectView* pView, CDC* pDC, const FillPolygons& polygons, const FillRecord* pFill, int dx,
                        int dy, const CRect& bounds, const CRect& painted);
    int FillInBands(CObjectView* pView, CDC* pDC, const FillPolygons& polygons, const FillRecord* pFill, int dx, int dy,
                    const CRect& bounds);
    // Stores the call's rectangles and builds its edge table into the array returned; null when
    // the polygons are unusable, the array cannot be made or every edge is horizontal.
    std::unique_ptr<FillEdge[]> BeginCall(const FillPolygons& polygons, int dx, int dy, const CRect& bounds,
                                          const CRect& painted);
    // The bounds clipped to what the view shows; the bounds themselves off screen.
    CRect GetPaintedRect(CObjectView* pView, CDC* pDC, const CRect& bounds) const;
    // Rows per band: as many as the limit allows, whole hatch cells for hatches and patterns.
    int GetBandHeight(CDC* pDC, const FillRecord* pFill, int paintedWidth) const;

    // Scan conversion (FillRendererScan.cpp).
    void BuildEdgeTable(const FillPointList* pPoints, FillEdge* pEdges, int dx, int dy);
    void BuildPolyEdgeTable(const FillPointList* pPoints, FillEdge* pEdges, const INT* pCounts, int nPolygons, int dx,
                            int dy);
    void BuildEdges(const FillPolygons& polygons, FillEdge* pEdges, int dx, int dy);
    void InsertEdge(FillEdge* pEdge);
    void ActivateEdges(int y);
    void CopyScanline(CDC* pMemDC, CDC* pDC, int y);
    void StepActiveEdges();
    void SortActiveEdges();
    void CopySpan(CDC* pMemDC, CDC* pDC, int y, int x1, int x2);
    // Walks the scanlines of the edge table down to the row above bottom, calling copyRow for
    // each row from top on.
    void Scan(int top, int bottom, const std::function<void(int y)>& copyRow);

    FillEdge* m_pEdgeTable;
    FillEdge* m_pActiveEdges;
    CRect m_rcBounds;
    CRect m_rcPainted;
    CFillPictureCache m_fillPicture;
};
