// A filled and outlined object of one or more closed point polygons, drawn as one GDI
// poly-polygon. No tool draws it: the shadow and contour effects make it for their results and
// the export writers for an extrusion's front face.
#pragma once

#include "core/DoublePoint.h"
#include "model/DrawPenBrush.h"

class CPolyPolygon : public CDrawPenBrush {
    DECLARE_SERIAL(CPolyPolygon)
public:
    CPolyPolygon();
    explicit CPolyPolygon(const CRect& bounds);
    ~CPolyPolygon() override;

    // Replaces the polygons with copies of the given ones (counts add up to the point total)
    // and recomputes the bounds; FALSE, changing nothing, when the counts disagree.
    BOOL SetPolygons(const POINT* points, int nPoints, const INT* counts, int nPolygons);

    void Serialize(CArchive& ar) override;
    void Draw(CDC* pDC, CObjectView* pView) override;
    void DrawShape(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void Offset(int dx, int dy) override;
    int HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    void Skew(int cx, int cy, double factor, BOOL bHorizontal) override;
    void RecalcBounds() override;
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom) override;
    void RotateSaved(double c, double s, int cx, int cy) override;
    void Rotate(double c, double s, int cx, int cy) override;
    void RotateAbout(double c, double s, int cx, int cy) override;
    void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal) override;
    void SaveCoords(int cx, int cy) override;
    void FreeSavedCoords(CObjectView* pView) override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;
    CTelvaObj* Clone() override;
    void Flip(int cx, int cy, int nDirection) override;
    void Mirror(int ax, int ay, BOOL bHorizontal) override;
    void ConvertToCurve(CTelvaObj* pCurve) override;
    BOOL CanConvertToCurve() override { return TRUE; }
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WritePDF(CObjectView* pView, CDC* pDC) override;
    void WriteEPS(CObjectView* pView, CDC* pDC) override;
    void CollectPDFResources(CObjectView* pView) override;

    // The slot after NeedsSpecialFill: fills and outlines the polygons.
    virtual void DrawPathFilled(CDC* pDC, CObjectView* pView);

    // Inside the bounds (right and bottom exclusive) and inside the polygons by the alternate
    // rule. The flag is not used.
    BOOL PtInPolygon(int x, int y, int nFlag) const;
    // Strokes every polygon through one outline renderer, the dashes running on between them.
    void DrawOutlineRenderer(CDC* pDC, const int* flags);
    // The normalised box of the points as the bounds; nothing calls it. FALSE when unchanged.
    BOOL SetBoundsFromPoints(CObjectView* pView);

    LONG m_nPoints;
    POINT* m_pPoints;               // owned, m_nPoints
    INT* m_pCounts;                 // owned, m_nPolygons
    LONG m_nPolygons;
    DoublePoint* m_pSavedPoints;    // owned, m_nPoints offsets; null unless saved

private:
    void FreePolygons();
    void PolyPolylineAll(CDC* pDC) const;
};
