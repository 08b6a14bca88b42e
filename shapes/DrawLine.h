// The straight line of the line tool: two end points with an optional arrowhead at each end,
// drawn with the outline record of its base; its own handles, hit band, transforms, storage and
// conversion to a curve.
#pragma once

#include "model/DrawPenBrush.h"

class CCurveSubpath;
class CRgn;

class CDrawLine : public CDrawPenBrush {
    DECLARE_SERIAL(CDrawLine)
public:
    // From this width up (twips) a line is drawn as a filled body, and bounded by its stroke.
    static constexpr LONG kThickWidth = 40;
    // The line's tracker marks and the handle squares: half size in client pixels.
    static constexpr int kHandleHalf = 4;

    CDrawLine();
    explicit CDrawLine(const CRect& bounds);
    ~CDrawLine() override;

    CPoint m_points[2];
    DoublePoint* m_pSavedPoints;   // owned: offsets from the centre of an interactive transform
    LONG m_beginArrow;
    LONG m_endArrow;

    void Serialize(CArchive& ar) override;
    HCURSOR GetHandleCursor(int nHandle, CObjectView* pView) override;
    void Draw(CDC* pDC, CObjectView* pView) override;
    void DrawShape(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    void DrawLineTracker(CDC* pDC, int nState, CObjectView* pView) override;
    void MoveTo(const CRect& position, CObjectView* pView) override;
    void Offset(int dx, int dy) override;
    int HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView) override;
    void Skew(int cx, int cy, double factor, BOOL bHorizontal) override;
    void MapToRect(const CPoint& anchor, const CPoint& delta, const CRect& rect) override;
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
    void OnEditProperties(CObjectView* pView) override;
    void Flip(int cx, int cy, int nDirection) override;
    void Mirror(int ax, int ay, BOOL bHorizontal) override;
    void SetPen(OutlineRecord outline) override;
    void ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra) override;
    void SetArrows(int nBegin, int nEnd) override;
    void OnContextMenu(CObjectView* pView, CPoint point) override;
    void ConvertToCurve(CTelvaObj* pCurve) override;
    void GetPaths(CObArray& paths) override;
    BOOL GetArrows(int* pBegin, int* pEnd) override;
    BOOL CanConvertToCurve() override { return TRUE; }
    BOOL CanCombine() override { return TRUE; }
    BOOL IsLine() override { return TRUE; }
    BOOL HasNoEffects() override { return TRUE; }
    BOOL CanExportSelected() override { return TRUE; }
    BOOL CanFill() override { return TRUE; }
    BOOL CanOutline() override { return TRUE; }
    int GetMinimumSize() override { return 1; }
    void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y) override;
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WritePDF(CObjectView* pView, CDC* pDC) override;
    void WriteEPS(CObjectView* pView, CDC* pDC) override;

    // Slot after NeedsSpecialFill: the end of a drag of the line's own.
    virtual void EndTrack(CObjectView* pView, UINT nFlags, int x, int y);

    int GetHandleCount() const { return 2; }
    // Handle 1 is the start point, any other number the end point.
    CPoint GetHandle(int nHandle) const { return nHandle == 1 ? m_points[0] : m_points[1]; }
    CRect GetHandleRect(int nHandle, CObjectView* pView) const;
    void TrackEndpoint(CObjectView* pView, UINT nFlags, int x, int y);
    void TrackMove(CObjectView* pView, UINT nFlags, int x, int y);
    // The point snapped to horizontal, vertical or a 45-degree diagonal from the fixed end.
    static CPoint ConstrainEndpoint(const CPoint& fixed, const CPoint& point);
    BOOL HitTestBand(int x, int y, CObjectView* pView);
    void DrawBody(CDC* pDC, CObjectView* pView);
    void DrawWithArrows(CDC* pDC, CObjectView* pView, BOOL bBegin, BOOL bEnd);
    void StrokePoints(CDC* pDC);
    void DrawWireframeView(CDC* pDC, CObjectView* pView);
    CRect GetStrokeBounds() const;

private:
    // The band along the segment that hit tests and rubber-band selection use; FALSE when the
    // area lies clear of it.
    BOOL GetHitBand(POINT band[4], const CRect& area, CObjectView* pView) const;
    // Four client pixels in twips, or the pen width when that is wider.
    CSize GetHitTolerance(CObjectView* pView) const;
    BOOL IsNearBand(const CRect& area, const CSize& tolerance) const;
    BOOL ShowsHandles(CObjectView* pView, int nState) const;
    // Both end points converted to client pixels, the DC set to draw in them.
    void BeginClientMarks(CDC* pDC, CObjectView* pView, CPoint handles[2]) const;
    // Builds the one open straight subpath a curve takes for this line; the caller owns it.
    CCurveSubpath* MakeSubpath() const;
    void CopyLineInto(CDrawLine* pCopy) const;
};
