// The drawing object made of Bezier subpaths: it owns its subpaths, its arrowhead styles, the
// distortion effects with the paths they distort, and the passive effects. Every producer of
// curves (the curve tools, Convert To Curve, the boolean operations, clips, blends, text
// conversions) builds one with the rectangle constructor, fills `subpaths` and calls RecalcBounds.
#pragma once

#include "curves/SegmentHit.h"
#include "model/DrawPenBrush.h"

class CCurveSubpath;
class CExportContext;
class CEffectBase;
class CGroupObj;
class CEffects;
class CPassiveEffects;
class CPen;
class CUndoEditNodes;
struct CBezierSegment;

class CCurveCore : public CDrawPenBrush {
    DECLARE_SERIAL(CCurveCore)
public:
    // Outlines from this width up are drawn as filled stroke polygons.
    static constexpr LONG kThickOutline = 40;
    // Flattening steps in device pixels: the normal view, and the wireframe and draft views.
    static constexpr int kScreenStepPixels = 4;
    static constexpr int kDraftStepPixels = 8;
    static constexpr int kNodeMarkPixels = 4;
    // More subpaths or segments than these make a curve complex.
    static constexpr int kComplexSubpaths = 10;
    static constexpr int kComplexSegments = 50;
    // The shape code of a general curve (no operation asks for it).
    static constexpr int kShapeCode = 16;

    CCurveCore();
    explicit CCurveCore(const CRect& bounds);
    ~CCurveCore() override;
    CCurveCore(const CCurveCore&) = delete;
    CCurveCore& operator=(const CCurveCore&) = delete;

    // ---- Fields ------------------------------------------------------------------------------
    CObArray subpaths;                        // CCurveSubpath*, owned
    LONG beginArrow = 0;                      // arrowhead styles, 0 = none
    LONG endArrow = 0;
    CEffects* effects = nullptr;              // distortion effects, owned; never present and empty
    CObArray* effectSourcePaths = nullptr;    // the subpaths before the first distortion; owned
    CObArray* lastEffectSourcePaths = nullptr;// the input of the last distortion; owned
    CPassiveEffects* passiveEffects = nullptr;// owned
    LONG currentNode = 0;
    LONG currentSubpath = 0;
    CSegmentHit segmentHit;

    // ---- Subpaths and nodes (node numbers are 1-based per subpath) -------------------------
    CCurveSubpath* GetSubpath(INT_PTR index) const;
    int GetSubpathCount() const { return static_cast<int>(subpaths.GetSize()); }
    // Segments of a subpath, 0 for an index outside the array or an empty entry.
    int GetSegmentCount(int nSubpath) const;
    int GetSubpathSegmentCount(int nSubpath) const { return GetSegmentCount(nSubpath); }
    // Appends a new empty subpath and returns it.
    CCurveSubpath* AddSubpath(BOOL bClosed);

    int SegmentOfNode(int nSubpath, int nNode) const;
    int NodeAfterSegment(int nSubpath, int nSegment) const;
    int PrevSegment(int nSubpath, int nSegment) const;
    int NextSegment(int nSubpath, int nSegment) const;
    int PrevNode(int nSubpath, int nNode) const;
    int NextNode(int nSubpath, int nNode) const;
    BOOL IsEndNode(int nSubpath, int nNode) const;
    CPoint GetNodePoint(int nSubpath, int nNode) const;
    CRect GetNodeHandleRect(int nSubpath, int nNode, CObjectView* pView) const;
    int GetNodeCount(int nSubpath, CObjectView* pView) const;
    static WORD GetSegmentType(const CBezierSegment& segment);

    void GetSelectedNodeTypes(WORD& segmentType, WORD& nodeType) const;
    BOOL AllSelectedSmooth() const;
    BOOL AllSelectedSymmetrical() const;
    void FindNearestOnSegment(CPoint point, int nSubpath, int nSegment);

    // ---- Copying, freeing and reversing subpaths --------------------------------------------
    static void CopySubpath(CCurveSubpath* pDest, const CCurveSubpath* pSource);
    static void CopySubpaths(CObArray* pDest, const CObArray* pSource);
    static void RestoreSubpaths(CObArray* pDest, const CObArray* pSource);
    static void FreeSubpaths(CObArray* pArray);
    static void FreeSubpathArray(CObArray* pArray);
    static void ReverseSubpath(CCurveSubpath* pSubpath);
    static void ReverseSegments(CPtrArray& segments);

    // ---- Queries -----------------------------------------------------------------------------
    BOOL AreAllSubpathsClosed() const;
    BOOL IsAnySubpathClosed() const;
    int CountClosedSubpaths() const;
    int GetTotalSegmentCount() const;

    // ---- Geometry ----------------------------------------------------------------------------
    // The control-point box of all subpaths with the arrowheads of open subpaths; not stored.
    CRect CalcBounds() const;
    void CalcBounds(CRect& rect) const { rect = CalcBounds(); }
    void KeepOnPasteboard();
    CRect CalcHandleDragRect(int nHandle, int x, int y);
    CRect ApplyHandleDrag(CObjectView* pView, int nHandle, int x, int y, int cx, int cy);

    // The gradient's axis for the PDF writer: (cx, cy, r, r) for radial gradients, else the
    // start and end points along the gradient's angle over the flattened curve.
    void GetGradientAxis(CObjectView* pView, CRect& out, const FillRecord& fill);

    // ---- Flattening and painting helpers ----------------------------------------------------
    int GetSubpathPolyline(int nSubpath, CArray<CPoint, CPoint>& points, int nStep) const;
    int GetSubpathPolylineFlags(int nSubpath, CArray<CPoint, CPoint>& points, CUIntArray& flags, int nStep) const;
    int GetClosedPolyPolygon(CArray<CPoint, CPoint>& points, CUIntArray& flags, int nStep, CArray<INT, INT>& counts,
                             CArray<INT, INT>& subpathIndices) const;
    void DrawPolylines(CDC* pDC, CObjectView* pView);
    void DrawSegment(CObjectView* pView, CDC* pDC, int nIgnored, int nSubpath, int nSegment);
    void DrawWireframeView(CDC* pDC, CObjectView* pView);
    void DrawPathHighlight(CDC* pDC, CObjectView* pView);
    void DrawOutline(CDC* pDC, const POINT* points, int count, int nSubpath, BOOL bClosed);
    void DrawOutlineFlagged(CDC* pDC, const POINT* points, const UINT* flags, int count, int nSubpath, BOOL bClosed);
    void DrawOutlineWithArrows(CDC* pDC, const POINT* points, int count, int nSubpath, int nWhich);
    void DrawOutlineFlaggedWithArrows(CDC* pDC, const POINT* points, const UINT* flags, int count, int nSubpath,
                                      int nWhich);
    void StrokePolyline(CDC* pDC, const POINT* points, int count);
    void StrokePolylineStyled(CDC* pDC, const POINT* points, int count);
    void StrokePathStyled(CDC* pDC, const POINT* points, const UINT* flags, int count);
    void CalcStrokeBounds(CRect& rect, CObjectView* pView);
    void CalcPolylineBounds(CRect& rect, CObjectView* pView);
    // The flattening step of the drawing operations for the view, in document units.
    int GetDrawStep(CObjectView* pView, BOOL bOffscreenToo) const;
    // The step of a curve painted on the DC: for the printer and for a picture export, half an
    // output pixel on both, whatever the window's zoom; on the screen GetDrawStep's.
    int GetPaintStep(CDC* pDC, CObjectView* pView) const;
    // The four-point arrowhead at the start (bEnd 0) of a subpath's first segment or the end
    // (bEnd 1) of its last; FALSE when the subpath has no segment.
    BOOL CalcSubpathArrowHead(POINT out[4], int nSubpath, BOOL bEnd) const;

    // A union that keeps boxes without area (a straight line has one).
    static void UniteBox(CRect& rect, const CRect& box);
    // A closed ring's points restarted in the middle of its longest edge, one point longer.
    static void StartRingAtLongestEdge(const CArray<CPoint, CPoint>& points, const CUIntArray& flags,
                                       CArray<CPoint, CPoint>& ring, CUIntArray& ringFlags);

    // The polygons of a poly-polygon list that have at least nMinimum points (GDI refuses a
    // poly-polygon with an empty member, which a closed subpath without segments gives).
    static void KeepPolygonsOf(const CArray<CPoint, CPoint>& points, const CArray<INT, INT>& counts, int nMinimum,
                               CArray<CPoint, CPoint>& keptPoints, CArray<INT, INT>& keptCounts);

    // ---- Hit tests ---------------------------------------------------------------------------------
    // The first segment whose outline lies within the tolerance of the point.
    BOOL HitTestSegment(int x, int y, int& nSubpath, int& nSegment, CObjectView* pView);
    // Inside the closed subpaths (alternate fill), or inside a passive effect's result.
    BOOL HitTestInterior(int x, int y, CObjectView* pView);

    // ---- Paths for other subsystems ---------------------------------------------------------
    void GetPolygonRecord(PolygonRecord* pPolygon) const;
    // Each polygon (a point count and points) becomes a closed subpath of straight segments.
    void SetFromPolygons(const CPtrArray& polygons);

    // ---- The drawing-object interface ---------------------------------------------------------
    void Serialize(CArchive& ar) override;
    HCURSOR GetHandleCursor(int nHandle, CObjectView* pView) override;
    void GetStartPoint(CPoint& point, int nIndex) override;
    void GetSelectedNodes(CUIntArray& nodes) override;
    void Draw(CDC* pDC, CObjectView* pView) override;
    void DrawShape(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    void MoveTo(const CRect& position, CObjectView* pView) override;
    void Offset(int dx, int dy) override;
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
    // Redraws the node marks in XOR in a client DC of the view.
    void DrawNodeMarks(CObjectView* pView) override;
    // Makes the subpath current and replaces its selection by a copy of the list.
    void RestoreSelectedNodes(int nSubpath, int nIgnored, CUIntArray* pNodes) override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;
    CTelvaObj* Clone() override;
    void Flip(int cx, int cy, int nDirection) override;
    void Mirror(int ax, int ay, BOOL bHorizontal) override;
    void SetPen(OutlineRecord outline) override;
    void SetFill(FillRecord* pFill) override;
    void ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra) override;
    void SetArrows(int nBegin, int nEnd) override;
    void OnContextMenu(CObjectView* pView, CPoint point) override;
    void GetPaths(CObArray& paths) override;
    int GetCurrentSubpath() override { return currentSubpath; }
    int GetCurrentNode() override;
    int GetPathCount() override { return GetSubpathCount(); }
    void GetBooleanPaths(CObArray& paths) override;
    BOOL GetArrows(int* pBegin, int* pEnd) override;
    BOOL HasEnvelopeOrPerspective(CObjectView* pView) override;
    BOOL HasPassiveEffects(int x) override;
    void ApplyPassiveEffects(CObjectView* pView) override;
    BOOL CanWrapText() override { return TRUE; }
    BOOL CanBeFrameShape() override;
    BOOL CanCombine() override;
    BOOL GetOutlinePolygon(PolygonRecord* pPolygon, int nTag, int a, int b, int c, int d) override;
    BOOL GetBezierPath(BezierPathRecord* pPath, int nTag, int a, int b, int c, int d) override;
    void BuildEffectPath(CPtrArray& polygons) override;
    void ApplyEffectPath(CPtrArray& polygons, BOOL bSplit) override;
    void GetEffectFlags(LONG flags[7]) override;
    void RemoveEffects(CObjectView* pView, LONG flags[7]) override;
    void RestoreEffects(CObjectView* pView, int nExtra, CTelvaObj* pObj, CUndoAction* pRecord) override;
    void FreeEffectData(int x) override;
    void OnNodeToolSelect(CObjectView* pView) override;
    void OnNodeToolDeselect() override;
    void UpdateEffects(CObjectView* pView) override;
    BOOL IsCurve() override { return TRUE; }
    BOOL CanContour() override;
    BOOL HasNoEffects() override;
    BOOL CanExportSelected() override { return TRUE; }
    // PDF page content and the resources its fill needs (CurveCorePdf.cpp).
    void WritePDF(CObjectView* pView, CDC* pDC) override;
    void CollectPDFResources(CObjectView* pView) override;
    // Whether a PDF export registers a shared resource for the fill: a shading for the smooth
    // gradients, a picture for patterns, textures, picture fills and the other gradients.
    static BOOL HasPdfFillResource(const FillRecord& fill);
    void WritePdfClosedPaths(CExportContext& context) const;
    void WritePdfFill(CObjectView* pView, CExportContext& context);
    void BeginPdfClippedFill(CExportContext& context) const;
    void EndPdfClippedFill(CExportContext& context) const;
    void WritePdfImageFill(CExportContext& context);
    void WritePdfHatch(CExportContext& context);
    static void WriteHatchLines(CExportContext& context, LONG style, double x0, double y0, double x1,
                                double y1);
    void WritePdfOpenSubpaths(CExportContext& context);
    void WritePdfArrowheads(CExportContext& context, int nSubpath);
    // Illustrator and EPS page content and the fills they collect (CurveCoreIllustrator.cpp).
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WriteEPS(CObjectView* pView, CDC* pDC) override;
    // During an Illustrator or EPS export: collects the fills drawn as pictures or defined as
    // gradients, and TRUE; FALSE for any other export.
    BOOL CollectIllustratorResources(CObjectView* pView);
    void WriteAIClipForm(CExportContext& context, CGroupObj* pClipGroup, CObjectView* pView, CDC* pDC);
    void WriteAIPreamble(CExportContext& context, bool styleAlways) const;
    void WriteAIClip(CExportContext& context, bool closedOnly, bool hatchDirection) const;
    void WriteAIClosingCompound(CExportContext& context) const;
    void WriteAIFill(CExportContext& context, CObjectView* pView, CDC* pDC);
    void WriteAIRasterFill(CExportContext& context, CObjectView* pView, CDC* pDC);
    void WriteAIGradient(CExportContext& context, const char* name);
    void WriteAIHatch(CExportContext& context);
    void WriteAIOpenSubpaths(CExportContext& context);
    // The arrowheads of one open subpath, filled in the pen colour.
    void WriteArrowheads(CExportContext& context, int nSubpath);
    // Accepted while the link tool waits for a path to fit text to.
    BOOL IsLinkTarget(CObjectView* pView, UINT nFlags, int x, int y) override;
    BOOL IsLastEffect(int nKind) override;
    BOOL CanFitText() override;
    BOOL CanFill() override { return TRUE; }
    BOOL CanOutline() override { return TRUE; }
    BOOL IsComplex() override;
    BOOL CanEditNodes() override { return TRUE; }
    void GetNodeBounds(CRect& rect, CObjectView* pView) override;
    void GetPathBounds(CRect& rect) override;
    int GetShapeCode() override { return kShapeCode; }
    BOOL NeedsSpecialFill(CDC* pDC, CObjectView* pView) override;
    // Contour and shadow through their roll-ups, with undo (CurveCoreContourShadow.cpp).
    void ApplyContour(CObjectView* pView, int nCode, LPARAM lParams) override;
    void UndoContour(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoContour(CObjectView* pView, CUndoAction* pRecord) override;
    void ApplyShadow(CObjectView* pView, int nCode, LPARAM lParams) override;
    void UndoShadow(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoShadow(CObjectView* pView, CUndoAction* pRecord) override;
    // Extrude through its roll-up, with undo (CurveCoreExtrude.cpp).
    void ApplyExtrude(CObjectView* pView, int nCode, LPARAM lParams) override;
    void UndoExtrude(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoExtrude(CObjectView* pView, CUndoAction* pRecord) override;
    // Clips: the listed objects join the curve's clip group, made when there is none (CurveCoreClips.cpp).
    void ApplyClips(CObjectView* pView, CObList* pObjects) override;

    // ---- Distortion effects (CurveCoreDistortion.cpp) ------------------------------------------
    BOOL CanApplyEffect(int nKind, int nExtra) override;
    void OnUpdateEffects(int nKind, CCmdUI* pCmdUI, int nIgnored) override;
    // Refills the open roll-ups: the Envelope roll-up from the last envelope, the Contour
    // roll-up and Shadow page from the passive effects.
    void UpdateEffectPanels(CObjectView* pView) override;
    void AddPerspective(CObject* pEffect, CObjectView* pView) override;
    void RemovePerspective(CObjectView* pView, int nFlag, int nExtra) override;
    void ReAddPerspective(CObjectView* pView, CObject* pEffect) override;
    // Code 1 adds an envelope made with the settings (edit mode, mapping mode, Keep Line), code 2
    // re-applies the settings to the last envelope, code 16 enables the Envelope roll-up.
    void ApplyEnvelope(CObjectView* pView, int nCode, LPARAM lParams) override;
    void UndoEnvelope(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoEnvelope(CObjectView* pView, CUndoAction* pRecord) override;
    // The shown path re-made from the source path through the effects.
    void ReapplyDistortion();
    // After a node key in the shape tool: the edited effect is applied again.
    void RefreshAfterKey(CObjectView* pView);
    // Attaches an effect (the curve owns it) and maps the shown path through it; detaching gives
    // the last one back with the path as it was before it.
    void AttachDistortion(CEffectBase* pEffect);
    CEffectBase* DetachLastDistortion();

    // ---- Added virtual operations ---------------------------------------------------------------
    virtual void DrawNodes(CDC* pDC, CObjectView* pView);
    virtual void DrawSpecial(CDC* pDC, CObjectView* pView);
    virtual void DrawSpecialToDC(CDC* pDC, CObjectView* pView, CDC* pTargetDC);
    virtual void DrawPaths(CDC* pDC);
    virtual BOOL IsEmpty();

    // ---- Building by the curve tools and continuing open ends (CurveCoreBuild.cpp) -----------
    // Closes an open subpath: a straight closing segment when the gap is wide (or the polygon
    // tool is current), else the last node moves onto the first. Selects node 1.
    void CloseSubpath(CObjectView* pView, int nSubpath);
    // The undo and redo step of a curve tool's finishing record: its subpath and the curve's
    // subpath at its index change places.
    void SwapSubpath(CObjectView* pView, CUndoAction* pRecord) override;
    // The end node of an open subpath under the point (1 or its last node), which becomes the
    // current subpath; 0 when no end is hit.
    int HitTestOpenEnd(int x, int y, CObjectView* pView);
    // Kind 32 becomes 4 where the second control point lies on the end.
    void NormalizeToolSegments();
    // Deletes the current subpath's segments that are all at their start point.
    void RemoveDegenerateSegments();
    // The point moved so that a new segment from the current subpath's last node to it runs at
    // a multiple of 45 degrees.
    CPoint ConstrainPoint(int x, int y) const;
    // The same from any point.
    static CPoint ConstrainFrom(POINT from, int x, int y);
    // Moves the last node of the current subpath to the point (Shift constrains it), redrawn.
    void DragLastNode(CObjectView* pView, UINT nFlags, int x, int y);
    // The straight gap under which closing moves the last node instead of adding a segment.
    static constexpr int kCloseJoinGap = 360;


    // ---- Node selection, dragging and the node commands (CurveCoreNodeEdit.cpp) --------------
    // The view's node-edit modes and the node operation codes the view passes.
    static constexpr int kNodeModeOff = 0;
    static constexpr int kNodeModeObject = 1;
    static constexpr int kNodeModeRubberBand = 2;
    static constexpr int kNodeModeOneNode = 3;
    static constexpr int kNodeModeManyNodes = 4;
    static constexpr int kNodeModeSegmentPoint = 6;
    static constexpr WORD kOpInsert = 1;
    static constexpr WORD kOpDelete = 2;
    static constexpr WORD kOpInsertAtPoint = 6;
    static constexpr WORD kOpCurveToLine = 4;
    static constexpr WORD kOpLineToCurve = 16;
    static constexpr WORD kOpToCusp = 32;
    static constexpr WORD kOpToSmooth = 64;
    static constexpr WORD kOpToSymmetrical = 256;
    static constexpr WORD kOpConnect = 512;
    static constexpr WORD kOpBreak = 1024;
    // Ends of one subpath closer than a quarter inch, or of two closer than an eighth, are
    // joined by moving the end node rather than by a line.
    static constexpr int kCloseGap = 360;
    static constexpr int kJoinGap = 180;
    static constexpr int kControlHandlePixels = 4;

    // Geometry shared by the drags and the commands (integer twips; a zero length as divisor
    // leaves the computed point where it was).
    static CPoint ProjectOnExtension(CPoint p, CPoint a, CPoint b);
    static CPoint AlignOpposite(CPoint p, CPoint a, CPoint b);
    static CPoint PlaceOppositeHandle(CPoint p, CPoint a, CPoint b);
    static void MakeThirdsControls(CBezierSegment& segment);
    static void SmoothJoin(CBezierSegment& s, CBezierSegment& t);
    static void SymmetricJoinFromCusp(CBezierSegment& s, CBezierSegment& t);
    static void SymmetricJoinFromSmooth(CBezierSegment& s, CBezierSegment& t);
    static CPoint MultiplyPoint(CPoint point, int k) { return CPoint(point.x * k, point.y * k); }
    static CPoint DividePoint(CPoint point, int k) { return k ? CPoint(point.x / k, point.y / k) : point; }

    // The control points of the selected node of the current subpath.
    int ShowsControlHandles(CObjectView* pView, int nIncoming);
    CPoint GetControlHandlePoint(int nCode, CObjectView* pView);
    CRect GetControlHandleRect(int nCode, CObjectView* pView);
    BOOL IsNextNodeSelected(int nSubpath, int nNode) const;
    BOOL IsPrevNodeSelected(int nSubpath, int nNode) const;
    void RemoveSegment(int nSubpath, int nSegment);

    // Node commands on one subpath or segment.
    void InsertNode(int nSubpath, int nSegment, BOOL bAtMiddle);
    void DeleteNode(int nSubpath, int nNode);
    void MergeSegments(CBezierSegment* pFirst, CBezierSegment* pSecond, int nSubpath, int nFirst);
    void ClampToPasteboard(CBezierSegment& segment);
    void CurveToLine(int nSubpath, int nSegment);
    static void LineToCurve(CBezierSegment& segment);
    static void ToCusp(CBezierSegment& segment);
    void ToSmooth(int nSubpath, CBezierSegment& segment, int nSegment);
    void ToSymmetrical(int nSubpath, CBezierSegment& segment, int nSegment);
    void ToSmoothSelected();
    void ToSymmetricalSelected();
    void ConnectNodes();
    void BreakAtNode();
    void NormalizeNodeKinds();
    // Whether the command is allowed with the present selection and mode.
    BOOL IsNodeCommandEnabled(WORD nOperation, CObjectView* pView);

    // Node selection and the hit tests of the shape tool.
    int HitTestNode(int& nSubpath, int x, int y, CObjectView* pView, int nFlag);
    int HitTestHandle(int x, int y, CObjectView* pView);
    BOOL IsNodeSelected(int nSubpath, int nNode) const;
    void ClearNodeSelection();
    BOOL IsPickFarFromNodes(CObjectView* pView);
    void NudgeNodes(int nDirection, CObjectView* pView);
    static BOOL IsNodeKey(UINT nChar);

    void DragHandle(int nHandle, int x, int y, CObjectView* pView) override;
    void OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnLButtonDblClk(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y) override;
    void EndDrag(CObjectView* pView) override;
    void SelectNodesInRect(int left, int top, int right, int bottom, CObjectView* pView) override;
    void OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnEditClear(CObjectView* pView) override;
    void DoNodeOperation(int nOperation, CObjectView* pView) override;
    void RestoreNodes(CUndoAction* pRecord, CObjectView* pView) override;
    void UndoNodeOperation(CObjectView* pView, CUndoAction* pRecord) override;
    void OnUpdateNodeCommand(UINT nID, CCmdUI* pCmdUI, CObjectView* pView) override;
    void UndoNodeMove(CObjectView* pView, CUndoAction* pRecord) override;
    // Copies every subpath with a selection into the record, with its index; answers the
    // subpath count.
    int SaveSelectedSubpaths(CUndoEditNodes* pRecord);

private:
    void DragDistortionHandle(int nHandle, int x, int y, CObjectView* pView);
    void MapThroughLastEffect();
    CRect GetDistortionBox();
    void AddEnvelope(CObjectView* pView, const WORD settings[3]);
    void CommitEnvelopeEdit(CObjectView* pView, const WORD settings[3]);
    void FinishEnvelopeChange(CObjectView* pView);
    void ExchangeEnvelopeState(CUndoAction* pRecord);
    void ReplayEnvelope(CObjectView* pView, CUndoAction* pRecord, BOOL bRedo);
    void FinishDistortionDrag(CObjectView* pView);
    void DragOneNode(int nNode, CPoint target);
    void DragManyNodes(int nHitNode, CPoint target);
    void DragControlPoint(int nNode, int nCode, CPoint m);
    // The record of a node command, made before the command edits copies of the subpaths.
    void BeginNodeEdit(WORD nOperation, CObjectView* pView);
    void FinishNodeEdit(CObjectView* pView);
    void InvalidatePathBounds(CObjectView* pView);
    void DoOneNodeOperation(WORD nOperation);
    void DeleteSelectedNode(int nNode);
    void DoDistortionNodeOperation(WORD nOperation, CObjectView* pView);
    void PressWithoutNodes(CObjectView* pView, int x, int y);
    // The node becomes the one selected and the press drags it.
    void PressOnOneNode(CObjectView* pView, int nSubpath, int nNode);
    void PressWithOneNode(CObjectView* pView, UINT nFlags, int x, int y);
    void PressOnControlHandle(CObjectView* pView, int nHandle);
    void PressWithManyNodes(CObjectView* pView, UINT nFlags, int x, int y);
    void PressWithSegmentPoint(CObjectView* pView, int x, int y);
    void PressBesideNodes(CObjectView* pView, int x, int y);
    void PickSegmentPoint(int nSubpath, int nSegment, int x, int y);
    BOOL FindNudgeTarget(int nDirection, int nStep, CObjectView* pView, CPoint& target, int& nNode);
    void MoveNudgedNodes(int nNode, CPoint target, CObjectView* pView);
public:

protected:
    // The stored subpath array (closed word, segment count, segments), read and written.
    void ReadSubpaths(CArchive& ar, CObArray& array, DWORD count);
    static void WriteSubpaths(CArchive& ar, const CObArray& array);
    // The fields of a copy: outline, fill, arrows, subpaths, the hit and the effect containers.
    void CopyCurveInto(CCurveCore* pCopy) const;
    // Applies a point map to every point of every segment of an array.
    template <typename Map>
    static void MapPoints(CObArray& array, Map map);
    template <typename Map>
    void MapAllPaths(Map map);


private:
    // The effect containers (CurveCoreEffects.cpp): every use of them goes through these.
    void DeleteEffectContainers();
    void CloneEffectContainersInto(CCurveCore* pCopy) const;
    INT_PTR GetDistortionCount() const;
    void WriteDistortionEffects(CArchive& ar);
    void ReadDistortionEffects(CArchive& ar, WORD nCount);
    void WritePassiveEffects(CArchive& ar);
    void ReadPassiveEffects(CArchive& ar);
    void OffsetEffects(int dx, int dy);
    void ScaleEffects(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom);
    void RotateDistortion(double c, double s, int cx, int cy);
    BOOL RotatePassive(double c, double s, int cx, int cy);
    void SkewEffects(int cx, int cy, double factor, BOOL bHorizontal);
    void FlipEffects(int cx, int cy, int nDirection);
    void MirrorEffects(int ax, int ay, BOOL bHorizontal);
    void SavePassiveCoords(int cx, int cy);
    void RotateSavedPassive(double c, double s, int cx, int cy);
    void SkewSavedPassive(int cx, int cy, double factor, BOOL bHorizontal);
    void FreeSavedPassiveCoords(CObjectView* pView);
    void RefreshEffectRollups();
    void UnitePassiveBounds(CRect& rect);
    void UniteDistortionBounds(CRect& rect);
    BOOL GetDistortionHandle(CPoint& point, int nIndex);
    BOOL ForwardCentreToDistortion(int nSubpath, int nIgnored, CUIntArray* pNodes);
    BOOL HasClipEffect() const;
    BOOL HasExtrude() const;
    BOOL LastPassiveIsExtrude() const;
    BOOL IsOwnOutlineWrappable() const;
    CTelvaObj* GetClipGroupObject() const;
    BOOL PointInPassiveEffects(int x, int y, CObjectView* pView);
    BOOL IntersectsPassiveEffects(const CRect& rect, CObjectView* pView, int nFlag);
    BOOL HitTestShapeOfPassiveEffects(const CRect& rect, CObjectView* pView, int nFlag);
    void UpdatePassiveAttributes();
    static void SplitSelfIntersections(CPtrArray& polygons);
    BOOL ArePassiveEffectsOnTop() const;
    void DrawPassiveEffects(CDC* pDC, CObjectView* pView);
    void DrawPassiveWireframes(CDC* pDC, CObjectView* pView);
    void DrawDistortionWireframe(CDC* pDC, CObjectView* pView);
    void DrawDistortionTracker(CDC* pDC, int nState, CObjectView* pView);
    void DrawDistortionFrame(CDC* pDC, CObjectView* pView);
    // FALSE without an extrude; otherwise draws the front face (or nothing without one).
    BOOL DrawFrontFace(CDC* pDC, CObjectView* pView);

    // Arrowheads (CurveCoreArrows.cpp).
    void DrawArrowHeads(CDC* pDC, int nSubpath, int nWhich);
    void FillArrowHead(CDC* pDC, const POINT head[4]);

    // The zero-size rectangle at the first point; FALSE (and empty) when there is none.
    BOOL StartAtFirstPoint(CRect& rect) const;
    void DrawSpecialOn(CDC* pDC, CObjectView* pView, CDC* pTargetDC);
    void DrawOutlinesOnly(CDC* pDC, CObjectView* pView);
    void DrawClosedOutlines(CDC* pDC, const CArray<CPoint, CPoint>& points, const CUIntArray& flags,
                            const CArray<INT, INT>& counts, const CArray<INT, INT>& indices);
    void DrawOpenOutlines(CDC* pDC, CObjectView* pView);
    void DrawPlainFill(CDC* pDC, const CArray<CPoint, CPoint>& points, const CArray<INT, INT>& counts);
    void DrawSpecialFill(CDC* pDC, CObjectView* pView, CDC* pTargetDC, const CArray<CPoint, CPoint>& points,
                         const CArray<INT, INT>& counts);
    void DrawPolylinesWithPen(CDC* pDC, CObjectView* pView, int nWidth, COLORREF colour);
    void ShowControlLines(CDC* pDC, const CBezierSegment& segment, int h);
    void DrawOneNodeMarks(CDC* pDC, int h);
    void HighlightOneNodeSegments(CDC* pDC, CObjectView* pView);
    BOOL IsThickOutline() const;
    BOOL IsOutlineHidden() const;
};
