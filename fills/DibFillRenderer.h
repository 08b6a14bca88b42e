// The compositing fill renderer, for printers, pictures and prepared fill pictures: the fill is
// painted into a memory bitmap M and combined with the destination D as D xor M, a black mask
// of the polygons, and D xor M again, which leaves D as it was outside the polygons on any
// device and never reads it back.
#pragma once

#include "fills/FillPictureCache.h"
#include "platform/mfc/Rect.h"
#include "platform/mfc/Size.h"

class CDC;
class CFillCanvas;
class CSharedDib;
class CObjectView;
struct FillPointList;
struct FillPolygons;
struct FillRecord;

class CDibFillRenderer {
public:
    CDibFillRenderer();
    ~CDibFillRenderer();
    CDibFillRenderer(const CDibFillRenderer&) = delete;
    CDibFillRenderer& operator=(const CDibFillRenderer&) = delete;

    // 1 done or nothing to do, 0 failure. The fill mode, dx and dy are not read. A prepared fill
    // picture, when given, is shown in place of the fill. The reference-DC forms make their
    // memory bitmaps compatible with the reference DC and draw on the DC.
    int FillPolygon(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const FillRecord* pFill, int nFillMode,
                    int dx, int dy, CRect bounds, CSharedDib* pPicture);
    int FillPolygon2(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPointList* pPoints, const FillRecord* pFill,
                     int nFillMode, int dx, int dy, CRect bounds, CSharedDib* pPicture);
    int FillPolyPolygon(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const INT* pCounts, int nPolygons,
                        const FillRecord* pFill, int nFillMode, int dx, int dy, CRect bounds, CSharedDib* pPicture);
    int FillPolyPolygon2(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPointList* pPoints, const INT* pCounts,
                         int nPolygons, const FillRecord* pFill, int nFillMode, int dx, int dy, CRect bounds,
                         CSharedDib* pPicture);

    // Width x height x 4 exceeds the memory bitmap limit; never for hatches, patterns and
    // textures, which are tiled.
    BOOL IsLargeArea(const CRect& bounds, const FillRecord* pFill) const;

    // The fill painted into the prepared memory DC over the bounds, limited to the painted
    // rectangle.
    void PaintFill(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds, const CRect& painted,
                   const FillRecord* pFill);
    void PaintHatchFill(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds, const CRect& painted,
                        const FillRecord* pFill);
    void PaintPatternFill(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds, const CRect& painted,
                          const FillRecord* pFill);
    void PaintBitmapFill(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds, const CRect& painted,
                         const FillRecord* pFill);
    void PaintPictureFill(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds, const CRect& painted,
                          const FillRecord* pFill);
    void PaintPreparedPicture(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds, const CRect& painted,
                              CSharedDib* pPicture);
    // Keeps no state: the shared bitmap's fill constructor calls it too.
    static void FillGradient(CDC* pDC, CRect bounds, CRect painted, const FillRecord* pFill);

private:
    int FillPolygonBanded(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const FillRecord* pFill,
                          int nFillMode, int dx, int dy, CRect bounds, CSharedDib* pPicture);
    int FillPolyPolygonBanded(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const INT* pCounts,
                              int nPolygons, const FillRecord* pFill, int nFillMode, int dx, int dy, CRect bounds,
                              CSharedDib* pPicture);
    int FillBands(CObjectView* pView, CDC* pDC, const FillPolygons& polygons, const FillRecord* pFill,
                  const CRect& bounds, CSharedDib* pPicture, int bandHeight);
    // The fill or the prepared picture painted into one band and inverted onto the DC.
    BOOL InvertBand(CObjectView* pView, CDC* pDC, CFillCanvas& canvas, const CRect& band, const FillRecord* pFill,
                    CSharedDib* pPicture);
    // Whole pattern cells, scaled to the DC's resolution when printing (a single polygon also
    // while the view renders into a picture); a single polygon's hatch takes one cell a band,
    // its prepared picture one band when it fits the limit.
    int GetBandHeight(CObjectView* pView, CDC* pDC, const FillRecord* pFill, const CRect& bounds,
                      BOOL bSinglePolygon, CSharedDib* pPicture) const;

    // The paths that paint without the band path, chosen by the fill kind; pRefDC is the DC
    // memory bitmaps are made compatible with.
    int FillByKind(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPolygons& polygons, const FillRecord* pFill,
                   const CRect& bounds, int textureResolution, BOOL bHatchPath);
    int FillGeneric(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPolygons& polygons, const FillRecord* pFill,
                    const CRect& bounds);
    int FillPreparedPicture(CDC* pDC, CDC* pRefDC, const FillPolygons& polygons, const CRect& bounds,
                            CSharedDib* pPicture);
    int FillPicturePath(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPolygons& polygons,
                        const FillRecord* pFill, const CRect& bounds);
    int FillTexturePath(CDC* pDC, CDC* pRefDC, const FillPolygons& polygons, const FillRecord* pFill,
                        const CRect& bounds, int resolution);
    int FillHatchPath(CObjectView* pView, CDC* pDC, const FillPolygons& polygons, const FillRecord* pFill,
                      const CRect& bounds);
    // A hatch or pattern rendered at screen resolution for the area (plus the extra pixels),
    // scaled to the print resolution once per call and tiled.
    void PaintRenderedTiles(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds, const CRect& painted,
                            const FillRecord* pFill, CSize area, int extra);
    // The fill rendered at screen resolution at the base size, scaled by the factor and kept.
    void CacheScaledFill(const FillRecord* pFill, CSize base, double scale);
    void TileCachedPicture(CDC* pMemDC, const CRect& bounds, const CRect& painted) const;
    // The picture made into a device bitmap, its top-left tile (all of it when the size is
    // empty) laid over the bounds around the mask.
    static int CompositePicture(CDC* pDC, CDC* pRefDC, const CSharedDib& picture, CSize tile,
                                const FillPolygons& polygons, const CRect& bounds);
    // D xor M over the tiles, the black mask, D xor M again.
    static void Composite(CDC* pDC, CDC* pSource, CSize tile, const FillPolygons& polygons, const CRect& bounds);
    static void InvertTiles(CDC* pDC, CDC* pSource, CSize tile, const CRect& bounds);
    static void DrawMask(CDC* pDC, const FillPolygons& polygons);
    // The view's print resolution, or the DC's resolution while the view has not printed.
    static int GetPrintResolution(CObjectView* pView, CDC* pDC);

    CRect m_rcBounds;
    CFillPictureCache m_fillPicture;
};
