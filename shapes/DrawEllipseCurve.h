// The ellipse, circle, elliptical arc and pie: an ellipse inscribed in a parallelogram of four
// corner points, so that every transformation moves only the corners and the ellipse follows
// exactly; an arc or pie runs between two ends, each a quarter and a parameter on it.
#pragma once

#include <vector>

#include "model/DrawPenBrush.h"
#include "shapes/ArcEnd.h"

class BezierPathRecord;
class CCurveSubpath;
class CCurveCore;
class CPassiveEffects;
struct CBezierSegment;

class CDrawEllipseCurve : public CDrawPenBrush {
    DECLARE_SERIAL(CDrawEllipseCurve)
public:
    enum : UINT {
        ELLIPSE_FULL = 10,
        ELLIPSE_ARC = 11,
        ELLIPSE_PIE = 12,
    };
    // The tool that creates ellipses, and the tools whose handles the object draws itself.
    static constexpr int kEllipseTool = 9;
    // Two arc ends closer than this make the object a whole ellipse again.
    static constexpr double kMinArcLength = 60.0;
    // Samples of one quarter in the hit tests, the thin outlines and the inside test.
    static constexpr int kQuarterSamples = 40;
    static constexpr double kSampleStep = 0.025;
    // The stored parameter is the parameter times this, truncated.
    static constexpr double kParamScale = 10000.0;
    // The flattening step of the effect outline, in twips.
    static constexpr int kEffectStep = 72;
    // The step used where no view is there to ask: 4 pixels at 96 dpi and 100 %.
    static constexpr int kDefaultStep = 60;

    CDrawEllipseCurve();
    explicit CDrawEllipseCurve(const CRect& bounds);
    ~CDrawEllipseCurve() override;

    // ---- The object (DrawEllipseCurve.cpp) ------------------------------------------------
    void Serialize(CArchive& ar) override;
    void SetCornersFromBounds();
    void GetCenter(CPoint& center) override;
    CPoint GetCenterPoint() const;
    void UpdateKind(BOOL bPie);
    BOOL IsArcOpen() const;
    CTelvaObj* Clone() override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;

    // ---- Geometry (DrawEllipseCurveGeometry.cpp) -------------------------------------------
    void GetQuarterSegment(CBezierSegment& segment, UINT nQuarter) const;
    void GetQuarterSegments(CBezierSegment segments[4]) const;
    // The point of an arc end, rounded to twips.
    CPoint GetArcEndPoint(const ArcEnd& end) const;
    // The outline path; the caller owns the subpath and its segments.
    void BuildPath(CCurveSubpath& path) const;
    // The outline's new segments appended to the array; answers the closed flag.
    LONG BuildSegments(CPtrArray& segments) const;
    // Flags mark the points that end a segment with a corner node (not the last segment).
    int FlattenPath(std::vector<POINT>& points, std::vector<UINT>& flags, int step) const;
    int FlattenPathPoints(std::vector<POINT>& points, int step) const;
    int GetPolygonPointCount() const;
    // Writes count points (GetPolygonPointCount) into the buffer; never past count.
    void GetPolygonPoints(POINT* points, int count) const;
    // One polygon record of the outline sampled at 72-twip steps, appended to the array.
    void BuildEffectPolygons(CPtrArray& polygons) const;
    // The flattening step of the view: 4 device pixels of the DC (8 outside the normal view
    // mode), the handle half-size while the view renders for export.
    static int GetViewStep(CObjectView* pView, CDC* pDC);
    static int DeviceToDocLength(int n, CDC* pDC);
    CRect GetOutlineBounds(CObjectView* pView) const;
    // The ends of a gradient's axis across the ellipse for the PDF shading: (cx, cy, r, r) of a
    // radial one, else the two ends of the axis.
    void GetGradientExtent(CObjectView* pView, LONG extent[4], const FillRecord& fill) const;
    using CDrawPenBrush::GetPathBounds;
    CRect GetPathBounds(CObjectView* pView) const;
    void RecalcBounds() override;

    // ---- Drawing (DrawEllipseCurveDraw.cpp) -------------------------------------------------
    void Draw(CDC* pDC, CObjectView* pView) override;
    BOOL GetOpaqueInterior(CRect& inner) override;
    BOOL DrawsPixelsOnly() override { return m_pEffects == nullptr; }
    void DrawShape(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    BOOL NeedsSpecialFill(CDC* pDC, CObjectView* pView) override;
    virtual void DrawPathFilled(CDC* pDC, CObjectView* pView);
    virtual void DrawActiveHandle(CDC* pDC, CObjectView* pView);
    void DrawPolygonOutline(CDC* pDC, CObjectView* pView);
    void DrawWireframeView(CDC* pDC, CObjectView* pView);
    void DrawOutlineRenderer(CDC* pDC, const POINT* points, const UINT* flags, int count);

    // ---- Handles, hit tests and transformations (DrawEllipseCurveEdit.cpp) -----------------
    HCURSOR GetHandleCursor(int nHandle, CObjectView* pView) override;
    int GetArcHandleCount(CObjectView* pView) const;
    CPoint GetArcHandlePoint(int nHandle, CObjectView* pView) const;
    CRect GetArcHandleRect(int nHandle, CObjectView* pView) const;
    int HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestFill(int x, int y, CObjectView* pView);
    BOOL HitTestOutline(int x, int y, CObjectView* pView);
    BOOL IsInsideEllipse(int x, int y) const;
    BOOL FindRayHit(const CPoint& from, const CPoint& through, ArcEnd& out) const;
    void DragHandle(int nHandle, int x, int y, CObjectView* pView) override;
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView) override;
    CRect ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView) override;
    void Offset(int dx, int dy) override;
    void Flip(int cx, int cy, int nDirection) override;
    void Mirror(int ax, int ay, BOOL bHorizontal) override;
    void Skew(int cx, int cy, double factor, BOOL bHorizontal) override;
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom) override;
    void SaveCoords(int cx, int cy) override;
    void FreeSavedCoords(CObjectView* pView) override;
    void RotateSaved(double c, double s, int cx, int cy) override;
    void Rotate(double c, double s, int cx, int cy) override;
    void RotateAbout(double c, double s, int cx, int cy) override;
    void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal) override;
    void GetCorners(CPoint corners[4]) override;
    void OnContextMenu(CObjectView* pView, CPoint point) override;
    void OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y) override;
    void EndDrag(CObjectView* pView) override;

    // ---- One-line answers ------------------------------------------------------------------
    BOOL CanConvertToCurve() override { return 1; }
    BOOL IsRoundShape() override { return 1; }
    int GetPathCount() override { return 1; }
    BOOL CanWrapText() override { return 1; }
    BOOL CanBeFrameShape() override { return 1; }
    BOOL CanCombine() override { return m_pEffects == nullptr; }
    BOOL CanContour() override { return m_kind != ELLIPSE_ARC; }
    BOOL HasNoEffects() override { return m_pEffects == nullptr; }
    BOOL CanExportSelected() override { return 1; }
    BOOL IsLinkTarget(CObjectView* pView, UINT nFlags, int x, int y) override;
    BOOL CanFitText() override { return 1; }
    BOOL CanFill() override { return 1; }
    BOOL CanOutline() override { return 1; }
    BOOL CanEditNodes() override { return 1; }
    int GetToolId() const { return kEllipseTool; }
    BOOL CanApplyEffect(int nKind, int nExtra) override;
    void OnUpdateEffects(int nKind, CCmdUI* pCmdUI, int nIgnored) override;

    // ---- Outline and fill changes, effects and conversions (DrawEllipseCurveEffects.cpp) ---
    void SetPen(OutlineRecord outline) override;
    void SetFill(FillRecord* pFill) override;
    void ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra) override;
    void ConvertToCurve(CTelvaObj* pCurve) override;
    void GetPaths(CObArray& paths) override;
    void GetBooleanPaths(CObArray& paths) override;
    BOOL HasPassiveEffects(int x) override;
    void ApplyPassiveEffects(CObjectView* pView) override;
    void UpdateEffects(CObjectView* pView) override;
    void GetEffectFlags(LONG flags[7]) override;
    void RemoveEffects(CObjectView* pView, LONG flags[7]) override;
    void RestoreEffects(CObjectView* pView, int nExtra, CTelvaObj* pObj, CUndoAction* pRecord) override;
    // Shadow through the Shadow page, with undo; the open roll-up follows the newest effect.
    void ApplyShadow(CObjectView* pView, int nCode, LPARAM lParams) override;
    void UndoShadow(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoShadow(CObjectView* pView, CUndoAction* pRecord) override;
    void UpdateEffectPanels(CObjectView* pView) override;
    BOOL GetOutlinePolygon(PolygonRecord* pPolygon, int nTag, int a, int b, int c, int d) override;
    BOOL GetBezierPath(BezierPathRecord* pPath, int nTag, int a, int b, int c, int d) override;
    void BuildEffectPath(CPtrArray& polygons) override;
    void ApplyEffectPath(CPtrArray& polygons, BOOL bFlag) override;
    // The outline as subpath 0 of the curve, leaving the effects and the curve's indexes alone.
    void AttachPathToCurve(CCurveCore* pCurve) const;
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WritePDF(CObjectView* pView, CDC* pDC) override;
    void WriteEPS(CObjectView* pView, CDC* pDC) override;
    void CollectPDFResources(CObjectView* pView) override;

    // ---- Fields -----------------------------------------------------------------------------
    UINT m_dragMode;
    CPoint m_anchor;
    CPoint m_corners[4];
    ArcEnd m_arcStart;
    ArcEnd m_arcEnd;
    UINT m_kind;
    CPassiveEffects* m_pEffects;      // owned
    DoublePoint* m_pSavedCorners;     // owned: four offsets (y up) saved at the start of a transform

private:
    // Frame of the quarters: the integer half axes, control distances, skew and rotation.
    struct QuarterFrame;
    QuarterFrame GetQuarterFrame() const;
    static void PlaceQuarter(const QuarterFrame& frame, CBezierSegment& segment, UINT nQuarter);
    void AppendArcPoints(POINT* points, int count, int samples) const;
    int CountArcPoints(int samples) const;
    void DeleteEffects();
    void ReadArcEnd(CArchive& ar, ArcEnd& end);
    static void WriteArcEnd(CArchive& ar, const ArcEnd& end);
    BOOL HitTestEllipseOutline(int x, int y, CObjectView* pView);
    BOOL HitTestArcOutline(int x, int y, CObjectView* pView);
    CSize GetOutlineTolerance(CObjectView* pView) const;
    // The point a rectangle test looks at: its top-left corner; FALSE when it misses the bounds.
    BOOL GetTestPoint(const CRect& rect, CPoint& point) const;
    BOOL IsClipAllowed() const;
    // The filled or outlined ellipse itself; FALSE from DrawFrontFace when it drew no fill.
    void DrawBody(CDC* pDC, CObjectView* pView);
    BOOL DrawFrontFace(CDC* pDC, CObjectView* pView);
};
