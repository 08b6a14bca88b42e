// The drawable result of an extrusion: its owner's outlines projected at the front and the back
// of the solid, the visible side faces farthest first with their shaded colours, and which cap
// faces the viewer with that cap's shade. The extrude effect builds and owns it.
#pragma once

#include <vector>

#include "core/DoublePoint.h"
#include "model/DrawPenBrush.h"

struct PolyPolygonRecord;

class CFacePolygons : public CDrawPenBrush {
    DECLARE_SERIAL(CFacePolygons)
public:
    static constexpr WORD kFrontCap = 0;
    static constexpr WORD kBackCap = 1;

    // One owner outline: its m front points, then its m back points in the same order.
    struct Polygon {
        std::vector<POINT> points;
        std::vector<DoublePoint> saved;   // only between SaveCoords and FreeSavedCoords
    };
    // One visible side face: vertex indices into its polygon's points (back k - 1, back k,
    // front k, front k - 1) and its colour.
    struct Face {
        LONG polygon = 0;
        LONG vertices[4] = {};
        COLORREF colour = 0;
    };

    // For loading.
    CFacePolygons();
    explicit CFacePolygons(const CRect& bounds);

    // The base's record, then the cap shade and index, the polygons and the faces. Loading
    // refuses counts beyond the bytes left, odd point counts, faces that name a polygon or a
    // point that is not there, and a cap that is neither.
    void Serialize(CArchive& ar) override;

    // The visible cap as a poly-polygon, each outline closed by its first point again; the
    // caller frees the points and counts with delete[]. Answers 1 and the cap's shade.
    int GetFrontFace(PolyPolygonRecord* pFace, double* pShade) const;
    // Inside the bounds and inside at least one face.
    BOOL PtInFaces(int x, int y) const;
    // Puts points made about the origin with y up onto the page about (cx, cy).
    void OffsetToCentre(int cx, int cy);

    void Draw(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void Offset(int dx, int dy) override;
    int HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint) override;
    // Whether any face meets the rectangle: a corner of either inside the other, or crossing edges.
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
    BOOL CanConvertToCurve() override { return TRUE; }
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WritePDF(CObjectView* pView, CDC* pDC) override;

    std::vector<Polygon> m_polygons;
    std::vector<Face> m_faces;        // farthest first
    double m_dCapShade = 1.0;         // 0.5 to 1
    WORD m_wCapIndex = kFrontCap;

private:
    void FillFaces(CDC* pDC) const;
    // The face's four corners on the page.
    void FaceCorners(const Face& face, POINT corners[4]) const;
    void WriteFaces(CObjectView* pView, const char* lineTo);
    void ReadPolygons(CArchive& ar);
    void ReadFaces(CArchive& ar);
    template <class Transform>
    void ForEachPoint(Transform transform);
};
