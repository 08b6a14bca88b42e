// The general curve object: what the Bezier, freeform and polygon tools build, and what Convert
// To Curve, the boolean operations, clips, blends and text conversions produce. It stores
// nothing beyond the curve record; in memory it knows which tool builds it and, while the
// freeform tool draws a stroke, the stroke's points.
#pragma once

#include "curves/CurveCore.h"
#include "undo/CurveBuildSteps.h"

class CFreehandBuffer;

class CDrawBezier : public CCurveCore, public CCurveBuildSteps {
    DECLARE_SERIAL(CDrawBezier)
public:
    static constexpr int kBezierTool = 16;
    static constexpr int kFreeformTool = 17;
    static constexpr int kPolygonTool = 18;
    // A curve whose end comes back within this many pixels of its start is closed (polygon and
    // freehand strokes), provided it is at least kCloseMinimumSide twips on both sides.
    static constexpr int kClosePixels = 6;
    static constexpr int kCloseMinimumSide = 360;
    // Freehand points nearer than this many pixels to the last kept one are thinned away.
    static constexpr int kThinPixels = 2;
    // The straight-line fit (FitError 0) keeps a point this far from the last kept one, or
    // where the stroke turns by more than kSharpTurn radians.
    static constexpr int kLineFitSpacing = 100;
    static constexpr double kSharpTurn = 0.785;
    static constexpr int kDefaultFitError = 80;

    CDrawBezier();
    explicit CDrawBezier(const CRect& bounds);
    ~CDrawBezier() override;

    LONG creatingTool = kFreeformTool;          // the tool that builds the curve; 17 otherwise
    CFreehandBuffer* freehandBuffer = nullptr;  // the freeform stroke being drawn; owned

    // The FitError setting the freeform tool's fitting uses (document units at 100%); the
    // application keeps it up to date from its options.
    static int& FitErrorSetting();

    // ---- Starting and continuing a curve (DrawBezierBuild.cpp) ------------------------------
    // A Bezier tool click: the first one starts subpath 0, every later one places a node or,
    // on the last node placed, bends the segment that ends there. Records its undo step.
    void AddToolSegment(CPoint point, BOOL bFirst, CObjectView* pView);
    // Appends a straight segment to the current subpath (a first one makes subpath 0).
    void BeginPolygonSubpath(int x1, int y1, int x2, int y2);
    // Continues the current open subpath at its end node nHandle (1 reverses it first).
    void BeginToolStroke(CObjectView* pView, int nHandle);
    // A polygon tool click: a straight segment from the last end to the point, recorded.
    void AddPolygonSegment(CObjectView* pView, int x, int y);
    // Closes the current subpath: always with bTest 0, else only when its end lies near its
    // start on a curve large enough. TRUE when it closed.
    BOOL CloseIfNearStart(CObjectView* pView, BOOL bTest);

    // The undo and redo steps of the tools' records.
    void UndoAddCurveSegment(CObjectView* pView, CUndoAddCurveSegment* pRecord) override;
    void RedoAddCurveSegment(CObjectView* pView, CUndoAddCurveSegment* pRecord) override;
    void UndoAddPolygonSegment(CObjectView* pView, CUndoAddPolygonSegment* pRecord) override;
    void RedoAddPolygonSegment(CObjectView* pView, CUndoAddPolygonSegment* pRecord) override;
    CRect GetBuildBounds() const override { return CalcBounds(); }

    // ---- The freehand stroke (DrawBezierFreehand.cpp) ---------------------------------------
    void AllocFreehandBuffer();
    void AddFreehandPoint(CPoint point, CObjectView* pView);
    CRect CalcFreehandBounds();
    BOOL UpdateFreehandBounds(CObjectView* pView);
    void FreeFreehandBuffer();
    // Turns the stroke into segments by the FitError setting, closes it when it ends near its
    // start, and frees the stroke.
    void FitFreehandCurve(CObjectView* pView);
    void FitStrokeAsLines(CObjectView* pView);
    // While the freeform tool draws: one handle per stroke point; otherwise the object's.
    int GetHandleCount(CObjectView* pView) const;
    CPoint GetHandle(int nHandle, CObjectView* pView) const;

    // ---- The drawing-object interface ---------------------------------------------------------
    void Draw(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView) override;
    CRect ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView) override;
    void DragHandle(int nHandle, int x, int y, CObjectView* pView) override;
    CTelvaObj* Clone() override;
    CTelvaObj* GetCurve() override { return this; }
    void EndDrag(CObjectView* pView) override;
    void DrawNodes(CDC* pDC, CObjectView* pView) override;

private:
    // TRUE while a curve tool builds a curve in the view and nTool is the current tool.
    static BOOL IsBuildingWith(CObjectView* pView, int nTool);
    CCurveSubpath* GetCurrentBuildSubpath() const;
    // A new open subpath at index 0, made current: the first piece of a new curve.
    CCurveSubpath* StartFirstSubpath();
    CCurveSubpath* GetOrStartTargetSubpath();
    // The closing test the polygon and freeform strokes share.
    BOOL IsEndNearStart(CObjectView* pView) const;
    void MarkModified();
    void DrawBuiltSegments(CDC* pDC, CObjectView* pView);
    void DrawFreehandPolyline(CDC* pDC, BOOL bWhole);

    // Set while AddFreehandPoint draws the piece it added, so that Draw paints only that.
    BOOL m_bNewPieceOnly = FALSE;
};
