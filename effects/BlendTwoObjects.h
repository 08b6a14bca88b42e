// A blend: a start object and an end object joined by intermediate steps whose outlines, fills
// and outlines lie between theirs, turned a little further each or spread along a path object.
// The blend owns its two ends, its optional path and the group of steps, which it rebuilds after
// loading and after every change; the user edits one part at a time (the active part).
#pragma once

#include <functional>
#include <vector>

#include "core/BlendParams.h"
#include "model/TelvaObj.h"

class CCurveSubpath;
class CDrawPenBrush;
class CDrawBezier;
class CGroupObj;
class CUndoAction;
class CUndoEditNodes;

class CBlendTwoObjects : public CTelvaObj {
    DECLARE_SERIAL(CBlendTwoObjects)
public:
    // Active parts.
    static constexpr int kPartNone = 0;
    static constexpr int kPartWhole = 1;
    static constexpr int kPartStart = 2;
    static constexpr int kPartEnd = 3;
    static constexpr int kPartPath = 4;
    // Codes of the Blend roll-up's message.
    static constexpr int kCodeNewPath = 1;
    static constexpr int kCodeApply = 2;
    static constexpr int kCodeReverse = 4;
    static constexpr int kCodeDetach = 8;
    static constexpr double kFullTurn = 6.2831852;
    static constexpr double kRadiansPerDegree = 0.017453292222222222;
    // A path section shorter than this places the steps on a straight line.
    static constexpr double kShortSection = 144.0;
    // A dragged end stays this far from the other end along the path.
    static constexpr int kEndGap = 72;
    // The effect kind of the Effects menu and the link mode of path picking.
    static constexpr int kBlendKind = 6;
    static constexpr int kPathLinkMode = 3;

    CBlendTwoObjects();
    // Takes ownership of the start, end and (possibly null) path objects.
    CBlendTwoObjects(const CRect& bounds, LONG steps, LONG rotation, LONG fullTurn, LONG stacking, LONG showPath,
                     CTelvaObj* pStart, CTelvaObj* pEnd, CTelvaObj* pPath);
    ~CBlendTwoObjects() override;
    CBlendTwoObjects(const CBlendTwoObjects&) = delete;
    CBlendTwoObjects& operator=(const CBlendTwoObjects&) = delete;

    // A curve object of the system's own curve class from any object that has an outline: the
    // object itself when it is one, else a new CDrawBezier with its outline, fill, outline
    // record, lock and wrap (the caller keeps the object). Null when it has no outline.
    static CDrawBezier* MakeBezierFrom(CTelvaObj* pObj);
    // Whether two objects can be blended: no auto-shape with text, no effects, the same number
    // of subpaths (above 0), each pair with as many segments and the same closed flag.
    static BOOL CanBlendPair(CTelvaObj* pFirst, CTelvaObj* pSecond);

    // ---- The steps ---------------------------------------------------------------------------
    void RecalcBlend();
    const BlendParams& GetParams() const { return m_params; }
    void SetParams(const BlendParams& params) { m_params = params; }
    BOOL StartComesFirst() const;
    // Sets both path positions for a newly attached or edited path.
    void InitPathPositions();
    // The position on the path cache nearest the point.
    BlendPathPos FindPathPos(CPoint point) const;
    // The point of the path's first subpath at the position, or of the path's start.
    CPoint GetPathPoint(const BlendPathPos& pos) const;
    static CPoint GetSubpathPoint(const CCurveSubpath& subpath, const BlendPathPos& pos);
    static double SegmentLength(const struct CBezierSegment& segment);
    static double PolylineLength(const CArray<CPoint, CPoint>& points);
    // The part of the subpath between the two positions as a polyline, lower position first.
    static void FlattenPathSection(const CCurveSubpath& subpath, BlendPathPos a, BlendPathPos b,
                                   CArray<CPoint, CPoint>& points);
    // The n + 2 places of start, steps and end along the polyline.
    static void SpacePoints(const CArray<CPoint, CPoint>& polyline, int n, CArray<CPoint, CPoint>& places);

    // ---- State for the undo records (BlendTwoObjectsState.cpp) --------------------------------
    // The path positions and the parts as bytes; put back into the same part objects, the steps
    // rebuilt. FALSE, with nothing of the parts changed, when the state does not fit.
    void SaveState(std::vector<BYTE>& state);
    BOOL RestoreState(const std::vector<BYTE>& state);
    // Whole-blend transforms (and those of the active part through the blend) form a run that
    // the view records as one change: the state before the run, when nothing else changed the
    // blend or the undo list since it began, and the run changed something.
    BOOL TakeTransformRun(std::vector<BYTE>& before);

    // ---- The drawing-object interface ---------------------------------------------------------
    void Serialize(CArchive& ar) override;
    void GetStartPoint(CPoint& point, int nSubpath) override;
    void RecalcBounds() override;
    void GetCenter(CPoint& center) override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;
    CTelvaObj* Clone() override;
    void SetPen(OutlineRecord outline) override;
    void SetFill(FillRecord* pFill) override;
    void ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra) override;
    BOOL CanWrapText() override { return TRUE; }
    void GetActiveBounds(CRect& rect) override;
    int GetActivePart() override { return m_nActivePart; }
    void SetActivePart(int nPart) override { m_nActivePart = nPart; }
    void ResetActivePart() override { m_nActivePart = kPartWhole; }
    void GetEffectFlags(LONG flags[7]) override;
    void RemoveEffects(CObjectView* pView, LONG flags[7]) override;
    void FreeEffectData(int x) override;
    void FreeBlendCache() override;
    void UpdateSaved(int x, int y) override;
    void UpdateEffectPanels(CObjectView* pView) override;
    BOOL IsBlend() override;
    BOOL HasSpecialFill() override { return TRUE; }
    BOOL CanExportSelected() override { return TRUE; }
    BOOL IsBlendObject() override { return TRUE; }
    BOOL HasBothEnds() override { return m_pStart != nullptr && m_pEnd != nullptr; }
    BOOL CanFill() override { return m_nActivePart == kPartStart || m_nActivePart == kPartEnd; }
    BOOL CanOutline() override;
    BOOL GetFillColor(COLORREF* pColour) override;
    BOOL GetOutlineColor(COLORREF* pColour) override;
    void GetFill(FillRecord* pFill) override;
    void GetPen(OutlineRecord* pOutline) override;
    CTelvaObj* GetActiveObject() override;
    void OnUpdateEffects(int nKind, CCmdUI* pCmdUI, int nIgnored) override;
    BOOL CanApplyEffect(int nKind, int /*nExtra*/) override { return nKind == kBlendKind; }
    void ApplyBlend(CObjectView* pView, int nCode, LPARAM lParams) override;
    void RecalcBlend(int /*nIgnored*/) override { RecalcBlend(); }
    void TransformBlend(CObjectView* pView, int nCode, LPARAM lParams) override;
    void AttachObject(CTelvaObj* pObj, CObjectView* pView, int x, int y) override;

    // Drawing and export (BlendTwoObjectsDraw.cpp).
    void Draw(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WritePDF(CObjectView* pView, CDC* pDC) override;
    void WriteEPS(CObjectView* pView, CDC* pDC) override { WriteAI(pView, pDC); }
    void CollectPDFResources(CObjectView* pView) override;
    void LoadFillPictures(CTelvaDoc* pDoc) override;

    // Handles under the select tool (8) and in rotate and skew mode (9, the rotation centre
    // last), on the active part's bounds (BlendTwoObjectsHandles.cpp).
    int GetHandleCount() const;
    CPoint GetHandlePoint(int nHandle, CObjectView* pView);
    CRect GetHandleRect(int nHandle, CObjectView* pView);
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;

    // Hit tests and the mouse (BlendTwoObjectsHit.cpp).
    int HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    void OnToolChanged(CObjectView* pView) override;
    void OnContextMenu(CObjectView* pView, CPoint point) override;
    void DragHandle(int nHandle, int x, int y, CObjectView* pView) override;
    void OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y) override;
    void EndDrag(CObjectView* pView) override;
    void OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void DoNodeOperation(int nOperation, CObjectView* pView) override;
    void OnUpdateNodeCommand(UINT nID, CCmdUI* pCmdUI, CObjectView* pView) override;

    // Node editing of the parts through the blend, the handle cursor, the ends' colours and the
    // replay of a part's handle drag (BlendTwoObjectsNodes.cpp).
    void SelectNodesInRect(int left, int top, int right, int bottom, CObjectView* pView) override;
    void DrawNodeMarks(CObjectView* pView) override;
    void RestoreSelectedNodes(int nSubpath, int nNode, CUIntArray* pNodeFlags) override;
    void UndoNodeOperation(CObjectView* pView, CUndoAction* pRecord) override;
    void RestoreNodes(CUndoAction* pRecord, CObjectView* pView) override;
    void UndoNodeMove(CObjectView* pView, CUndoAction* pRecord) override;
    HCURSOR GetHandleCursor(int nHandle, CObjectView* pView) override;
    void AddUserColors() override;
    void UndoSizeHandle(CObjectView* pView, int nHandle, int x, int y, int nTool, int nPart, int cx, int cy) override;
    // The start (2), end (3) or path (4) object, else null.
    CTelvaObj* GetPartObject(int nPart) const;

    // Transformations (BlendTwoObjectsTransform.cpp).
    void Offset(int dx, int dy) override;
    void Skew(int cx, int cy, double factor, BOOL bHorizontal) override;
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom) override;
    void RotateSaved(double c, double s, int cx, int cy) override;
    void Rotate(double c, double s, int cx, int cy) override;
    void RotateAbout(double c, double s, int cx, int cy) override;
    void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal) override;
    void SaveCoords(int cx, int cy) override;
    void FreeSavedCoords(CObjectView* pView) override;
    void Flip(int cx, int cy, int nDirection) override;
    void Mirror(int ax, int ay, BOOL bHorizontal) override;

    // ---- Fields ------------------------------------------------------------------------------
    CTelvaObj* m_pStart = nullptr;      // owned
    CTelvaObj* m_pEnd = nullptr;        // owned
    CTelvaObj* m_pPath = nullptr;       // owned, may be null
    BlendPathPos m_startPos;
    BlendPathPos m_endPos;
    CGroupObj* m_pSteps = nullptr;      // owned, may be null; the step nearest the first end first
    BlendParams m_params;
    int m_nActivePart = kPartWhole;
    CCurveSubpath* m_pPathCache = nullptr;  // owned while an end is dragged along the path
    CPoint m_ptDrag;                        // the drag's last point

private:
    static CTelvaObj* ReadEnd(CArchive& ar);
    void BeginTransformRun();
    void EndTransformRun();
    BOOL IsTransformRunUnbroken(const std::vector<BYTE>& current) const;
    CSize UndoMark() const;
    CObject* UndoTop() const;
    // The transform inside a run.
    template <typename Transform>
    void InRun(Transform transform)
    {
        BeginTransformRun();
        transform();
        EndTransformRun();
    }
    std::vector<BYTE> m_runStart;
    std::vector<BYTE> m_runLast;
    CSize m_runUndoMark;
    CObject* m_pRunUndoTop = nullptr;

    // The node records a part pushes are given the part's number, so that their undo finds it.
    void NamePartInNewRecord(CObject* pTopBefore);
    int RecordedPart(int nRecorded) const;
    using PartReplay = void (*)(CTelvaObj* pPart, CObjectView* pView, CUndoAction* pRecord);
    void ReplayPartNodeRecord(CObjectView* pView, int nPart, PartReplay replay, CUndoAction* pRecord,
                              BOOL bNodeCountChanges);
    static BOOL ChangesNodeCount(const CUndoEditNodes& record);
    void ReplayEditRecord(CObjectView* pView, CUndoAction* pRecord, PartReplay replay);

    void BuildSteps(CObList& steps);
    void BuildMemberSteps(CObList& steps);
    // The n steps between two single objects, the first object's end first; none when their
    // outlines do not pair.
    void BuildPairSteps(CTelvaObj* pFirst, CTelvaObj* pSecond, int n, CObList& steps) const;
    int StepCount() const;
    void RotateSteps(CObList& steps) const;
    void PlaceAlongPath(CObList& steps);
    // Moves the ends' centres to the two ends of the path section between their positions.
    void PlaceEndsOnPath();
    double GetStepIncrement() const;
    static void InterpolateFills(CObList& steps, const CDrawPenBrush* pFirst, const CDrawPenBrush* pSecond,
                                 int n);
    static void InterpolateOutlines(CObList& steps, const CDrawPenBrush* pFirst, const CDrawPenBrush* pSecond,
                                    int n);
    // The first subpath of the path object, a copy the caller deletes; null without one.
    CCurveSubpath* CopyFirstPathSubpath() const;
    // Calls the action on the start, the end, the path and the steps, each when present.
    template <typename Action>
    void ForEachPart(Action action)
    {
        for (CTelvaObj* pPart : {m_pStart, m_pEnd, m_pPath, static_cast<CTelvaObj*>(PartSteps())})
            if (pPart)
                action(pPart);
    }
    CTelvaObj* PartSteps() const;
    // Measures the ends and the path again as they are drawn; true when one of them changed.
    BOOL RemeasureParts();
    void DetachPath(CObjectView* pView);
    void RecordParams(CObjectView* pView, int nCode, const BlendParams& after);
    // The end dragged along the path cache to the point, when the place is allowed.
    void MoveEndAlongPath(CTelvaObj* pEnd, CPoint point);
    void MoveActivePart(CObjectView* pView, int dx, int dy);
    void ChangeActivePart(CObjectView* pView, WORD nAction, const CRect& pasteboard,
                          const std::function<void(CTelvaObj*)>& change);
    void FinishPartChange(CObjectView* pView);
    BOOL IsEndTestedFirst(BOOL bOrForm) const;
    int HitParts(int x, int y, CObjectView* pView, BOOL bPathShownOnly, BOOL bOrForm, BOOL bWholeOnly);
    BOOL HitRect(const CRect& rect, CObjectView* pView, int nFlag, BOOL bShape);
    int HitHandle(int x, int y, CObjectView* pView, CPoint* pHandlePoint);
};
