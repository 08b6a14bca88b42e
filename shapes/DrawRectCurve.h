// The rectangle the rectangle tool draws: a parallelogram of four corner points with all four
// corners rounded by one roundness (a fraction of the largest radius that fits), so that it can
// be rotated and skewed without becoming a curve. Its outline is rebuilt from the corners on every
// use; nothing derived is stored.
#pragma once

#include <vector>

#include "core/BezierSegment.h"
#include "core/DoublePoint.h"
#include "model/DrawPenBrush.h"

class CCurveCore;
class CCurveSubpath;
class CPassiveEffects;

class CDrawRectCurve : public CDrawPenBrush {
    DECLARE_SERIAL(CDrawRectCurve)
public:
    static constexpr int kSegmentCount = 8;
    // Samples per corner arc in hit tests and thin outlines.
    static constexpr int kArcSamples = 40;
    static constexpr int kRoundedPolygonPoints = 165;
    static constexpr int kSharpPolygonPoints = 6;
    static constexpr int kRectangleTool = 8;
    // The shape tool's state while a roundness handle is dragged.
    static constexpr int kRoundnessDragState = 7;
    static constexpr UINT kContextMenu = 112;

    CDrawRectCurve();
    explicit CDrawRectCurve(const CRect& bounds);
    ~CDrawRectCurve() override;

    // Corners from the bounds (0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left) and
    // roundness 0.
    void SetCornersFromBounds();

    void Serialize(CArchive& ar) override;
    HCURSOR GetHandleCursor(int nHandle, CObjectView* pView) override;
    void Draw(CDC* pDC, CObjectView* pView) override;
    BOOL GetOpaqueInterior(CRect& inner) override;
    BOOL DrawsPixelsOnly() override { return m_pEffects == nullptr; }
    void DrawShape(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    void Offset(int dx, int dy) override;
    int HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView) override;
    CRect ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView) override;
    void DragHandle(int nHandle, int x, int y, CObjectView* pView) override;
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
    void SetPen(OutlineRecord outline) override;
    void SetFill(FillRecord* pFill) override;
    void ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra) override;
    void OnContextMenu(CObjectView* pView, CPoint point) override;
    void ConvertToCurve(CTelvaObj* pCurve) override;
    void GetPaths(CObArray& paths) override;
    int GetPathCount() override { return 1; }
    void GetBooleanPaths(CObArray& paths) override { GetPaths(paths); }
    BOOL CanConvertToCurve() override { return TRUE; }
    BOOL IsRoundShape() override { return TRUE; }
    BOOL HasPassiveEffects(int nIgnored) override;
    void ApplyPassiveEffects(CObjectView* pView) override;
    BOOL CanWrapText() override { return TRUE; }
    BOOL CanBeFrameShape() override { return TRUE; }
    BOOL CanCombine() override { return m_pEffects == nullptr; }
    BOOL GetOutlinePolygon(PolygonRecord* pPolygon, int nTag, int a, int b, int c, int d) override;
    BOOL GetBezierPath(BezierPathRecord* pPath, int nTag, int a, int b, int c, int d) override;
    void BuildEffectPath(CPtrArray& polygons) override;
    void ApplyEffectPath(CPtrArray& polygons, BOOL bSplit) override;
    void GetEffectFlags(LONG flags[7]) override;
    void RemoveEffects(CObjectView* pView, LONG flags[7]) override;
    void UpdateEffects(CObjectView* pView) override;
    void UpdateEffectPanels(CObjectView* pView) override;
    BOOL CanContour() override { return TRUE; }
    BOOL HasNoEffects() override { return m_pEffects == nullptr; }
    BOOL CanExportSelected() override { return TRUE; }
    BOOL IsLinkTarget(CObjectView* pView, UINT nFlags, int x, int y) override;
    BOOL CanFitText() override { return TRUE; }
    BOOL CanFill() override { return TRUE; }
    BOOL CanOutline() override { return TRUE; }
    BOOL CanEditNodes() override { return TRUE; }
    void OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y) override;
    void EndDrag(CObjectView* pView) override;
    void OnUpdateEffects(int nKind, CCmdUI* pCmdUI, int nIgnored) override;
    BOOL CanApplyEffect(int nKind, int nExtra) override;
    void RestoreEffects(CObjectView* pView, int nExtra, CTelvaObj* pObj, CUndoAction* pRecord) override;
    // Shadow through the Shadow page, with undo; the open roll-up follows the newest effect.
    void ApplyShadow(CObjectView* pView, int nCode, LPARAM lParams) override;
    void UndoShadow(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoShadow(CObjectView* pView, CUndoAction* pRecord) override;
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WritePDF(CObjectView* pView, CDC* pDC) override;
    void WriteEPS(CObjectView* pView, CDC* pDC) override;
    void CollectPDFResources(CObjectView* pView) override;
    BOOL NeedsSpecialFill(CDC* pDC, CObjectView* pView) override;

    // Slots after NeedsSpecialFill.
    virtual void DrawPathFilled(CDC* pDC, CObjectView* pView);
    virtual void DrawActiveHandle(CDC* pDC, CObjectView* pView);

    // The tool that draws it; nothing asks.
    int GetToolId() const { return kRectangleTool; }

    // ---- Outline geometry ----------------------------------------------------------------
    // The eight outline segments of a rounded shape (straight sides kind 2, corner arcs kind 16);
    // empty with roundness 0.
    std::vector<CBezierSegment> GetSegments() const;
    // Segment 0 or 7 alone, with the same arithmetic.
    CBezierSegment GetSegment(int nIndex) const;
    // The outline as closed path segments: the eight of a rounded shape, else the four sides.
    std::vector<CBezierSegment> GetPathSegments() const;
    int GetRadiusHandleCount() const { return 2; }
    CPoint GetRadiusHandle(int nHandle) const;
    CRect GetRadiusHandleRect(int nHandle, CObjectView* pView) const;
    int GetPolygonPointCount() const;
    std::vector<CPoint> GetPolygonPoints() const;
    // As GetPolygonPoints, with flag 1 at the four corners of an unrounded shape; nothing asks.
    std::vector<CPoint> GetPolygonPointsWithFlags(std::vector<int>& flags) const;
    int FlattenPath(std::vector<CPoint>& points, std::vector<int>& flags, int step) const;
    int FlattenPathPoints(std::vector<CPoint>& points, int step) const;
    CRect GetOutlineBounds(CObjectView* pView);
    CRect GetPathBounds(CObjectView* pView) const;
    // The object's form (its bounds, outline included) stays what the undo records repaint.
    using CDrawPenBrush::GetPathBounds;
    // The flattening step of the view for a DC: 4 device pixels (8 in wireframe and draft),
    // the handle half-size while rendering for export.
    int GetFlattenStep(CDC* pDC, CObjectView* pView) const;
    // n device pixels of the DC in document units, at least 1.
    static int GetDeviceStep(CDC* pDC, int nPixels);
    // The step on a client DC of the view, as bounds are computed.
    int GetViewFlattenStep(CObjectView* pView) const;
    void DrawOutlineRenderer(CDC* pDC, const std::vector<CPoint>& points, const std::vector<int>& flags);
    void DrawPolygonOutline(CDC* pDC, CObjectView* pView);
    void DrawWireframeView(CDC* pDC, CObjectView* pView);
    BOOL PtInShape(int x, int y, CObjectView* pView);
    BOOL HitTestOutline(int x, int y, int* pSegment, CObjectView* pView);
    BOOL HitTestEdges(int x, int y, CObjectView* pView);
    // The outline as subpath 0 of the curve; its indexes and effects are left alone.
    void AttachPathToCurve(CCurveCore* pCurve);
    void GetGradientExtent(CObjectView* pView, LONG extent[4], const FillRecord& fill);
    // The normalised box of the corners as the bounds; nothing calls it. FALSE when unchanged.
    BOOL SetBoundsFromCorners(CObjectView* pView);

    DWORD m_dragMode;
    CPoint m_anchor;
    CPoint m_corners[4];
    double m_roundness;
    CPassiveEffects* m_pEffects;    // owned; null without passive effects
    DoublePoint* m_pSavedCorners;   // owned, four offsets; null unless saved

private:
    // The rotated frame of the corners: base side U, height side W and their lengths, the skew
    // deviation and factor, the height and the rotation angle.
    struct Frame {
        double ux, uy, wx, wy;
        double lu, lw;
        double d, s;
        double height;
        double angle;
    };
    Frame GetFrame() const;
    // The largest radius that fits: half the shorter of base and height.
    static double GetLargestRadius(const Frame& frame);
    // Local segment points skewed, rotated and placed at corner 0.
    void PlaceSegment(CBezierSegment& segment, const Frame& frame) const;
    CBezierSegment MakeLocalSegment(int nIndex, const Frame& frame) const;
    CCurveSubpath* MakeSubpath() const;
    // The closed point list of the hit tests: 164 points of a rounded shape.
    std::vector<CPoint> GetHitPolygon() const;
    BOOL PtInCorners(int x, int y) const;
    CSize GetHitTolerance(CObjectView* pView) const;
    void DrawRadiusHandleBoxes(CDC* pDC, CObjectView* pView, BOOL bBoth);
    // The attached effects' share of the hit tests; FALSE without effects.
    BOOL PtInEffects(int x, int y, CObjectView* pView);
    BOOL IntersectsEffects(const CRect& rect, CObjectView* pView, int nFlag);
    BOOL HitTestShapeEffects(const CRect& rect, CObjectView* pView, int nFlag);
    CRect GetEffectsBounds() const;
    void DrawEffects(CDC* pDC, CObjectView* pView);
    BOOL EffectsHaveFrontFace() const;
    BOOL EffectsDrawnOnTop() const;
    void DrawFrontFace(CDC* pDC, CObjectView* pView);
    // The clip effect's objects inside the outline; nothing without a clip.
    void DrawClipGroup(CDC* pDC, CObjectView* pView);
    BOOL IsOutlineHidden() const { return m_outline.GetDashKind() == OutlineRecord::kDashNone; }
    // Flattening steps of an arc, bounded.
    static int GetArcStepCount(const CBezierSegment& segment, int step);
    void CopyInto(CDrawRectCurve* pCopy) const;
};
