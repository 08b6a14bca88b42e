// The document view: the selection and the other object lists, the zoom and the mapping between
// document twips and the window, the invalidation and tracking that drawing objects and tools
// ask of it.
#pragma once

#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "platform/mfc/Afx.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/RectFunctions.h"
#include "platform/ui/ScrollView.h"
#include "model/RasterExportParams.h"

#include <vector>

class CBitmap;
class CEmbeddedPackage;
class CTelvaOleObj;
class COutlineDlg;
class CCmdUI;
class CDC;
class CRectTracker;
class CSelectionDrag;
class CSharedDib;
class CStatusBar;
class CTelvaDoc;
class CTable;
struct FillPointList;
class CTelvaObj;
class CToolInteraction;
class CUndoDupTransform;
class CUndoAction;
class CViewTool;
struct CharFormat;
struct FillRecord;
struct OutlineRecord;
struct GuideLine;
struct RulerInfo;
struct HCURSOR__;
typedef HCURSOR__* HCURSOR;

class CTelvaView : public CScrollView, public CObjectView {
    DECLARE_DYNCREATE(CTelvaView)
public:
    // How raster export and object rendering draw: output resolution, depth and options.
    struct RenderSettings {
        int dpiX = 96;
        int dpiY = 96;
        int bitsPerPixel = 24;
        DWORD options = 0;
        // The bitmap an object is rendered into and the document rectangle it shows.
        int width = 0;
        int height = 0;
        CRect shown;
    };

    CTelvaView();
    ~CTelvaView() override;

    CTelvaDoc* GetDocument() const override;

    // Tool ids of the tools the view and the document name.
    static constexpr int kSelectTool = CCurrentTool::kSelectTool;
    static constexpr int kShapeTool = CCurrentTool::kShapeTool;
    static constexpr int kZoomTool = CCurrentTool::kZoomTool;
    static constexpr int kEditTextTool = CCurrentTool::kEditTextTool;
    static constexpr int kLinkTool = CCurrentTool::kLinkTool;
    static constexpr int kPictureTool = CCurrentTool::kPictureTool;
    static constexpr int kBezierTool = CCurrentTool::kBezierTool;
    static constexpr int kPolygonTool = CCurrentTool::kPolygonTool;
    static constexpr int kRotateTool = CCurrentTool::kRotateTool;
    // The process-wide current mouse tool.
    static int GetCurrentTool() { return CCurrentTool::Get(); }
    static void SetCurrentTool(int nTool) { CCurrentTool::Set(nTool); }
    // The clipboard formats and the find-and-replace message, registered once per process.
    static UINT s_cfQuillomarkObject;
    static UINT s_cfTextObject;
    static UINT s_cfArtisticTextObject;
    static UINT s_cfTableObject;
    static UINT s_msgFindReplace;

    // ---- The object view: what the objects ask of the view that the view has no own call for
    // (TelvaViewObjectView.cpp) --------------------------------------------------------------------
    void GetViewClientRect(CRect& rect) override;
    void ClientToScreenPoint(CPoint& point) override;
    int GetZoomNum() const override { return m_nZoomNum; }
    int GetZoomDen() const override { return m_nZoomDen; }
    void PrepareDC(CDC* pDC) override { OnPrepareDC(pDC); }
    BOOL HasMouseCapture() override;
    void ReleaseMouseCapture() override;
    const CObList& GetSelection() const override { return m_selection; }
    const CObList& GetLockedList() const override { return m_lockedList; }
    void SetSelectionList(const CObList& objects) override;
    void ClearSelectionList() override { m_selection.RemoveAll(); }
    void AddToSelectionList(CObject* pObj) override { m_selection.AddTail(pObj); }
    void AddListToSelection(const CObList& objects) override;
    void ClearLockedList() override { m_lockedList.RemoveAll(); }
    void SetLockedList(const CObList& objects) override;
    CRect GetStoredSelectionRect() const override { return m_rcSelection; }
    void SetStoredSelectionRect(const CRect& rect) override { m_rcSelection = rect; }
    CRect GetSelectionCopyRect() const override { return m_rcSelectionCopy; }
    void SetSelectionCopyRect(const CRect& rect) override { m_rcSelectionCopy = rect; }
    void RefreshLockedRect() override;
    BOOL IsRegroupListEmpty() override { return m_regroupList.IsEmpty(); }
    void SetRegroupList(const CObList* pObjects) override;
    void EndCurrentTool() override;
    int GetDrawPageNumber() const override { return m_nDrawPageNumber; }
    void SetDrawPageNumber(int nNumber) override { m_nDrawPageNumber = nNumber; }
    int GetFirstPageNumber() const override { return m_nFirstPageNumber; }
    BOOL IsActive() const override { return m_bActive; }
    BOOL AreHandlesHidden() const override;
    BOOL IsScrollingWhileEditing() const override { return m_bScrollingWhileEditing; }
    int GetViewMode() const override { return m_nViewMode; }
    BOOL IsRenderingObject() const override { return m_bRenderObject; }
    BOOL IsRenderingExport() const override { return m_bRenderExport; }
    BOOL IsRenderingSelectionOnly() const override { return m_bRenderSelectionOnly; }
    // A picture export prints its page at the export's resolution.
    int GetPrintResolution() const override { return m_bRenderExport ? m_renderSettings.dpiX : m_printDpi.cx; }
    BOOL IsRenderingOffscreen() const override { return m_bRenderingOffscreen; }
    void SetRenderingOffscreen(BOOL bOn) override { m_bRenderingOffscreen = bOn; }
    BOOL IsExportingPicture() const override { return m_bExportingPicture; }
    void SetExportingPicture(BOOL bOn) override { m_bExportingPicture = bOn; }
    int GetTrackMode() const override { return m_nTrackMode; }
    void SetTrackMode(int nMode) override { m_nTrackMode = nMode; }
    CDC* GetTrackDC() const override { return m_pTrackDC; }
    void SetTrackDC(CDC* pDC) override { m_pTrackDC = pDC; }
    CPen* GetGuideTrackPen() override { return &m_penSolidBlue; }
    CPen* GetSelectTrackPen() override { return &m_penSelectTrack; }
    // The drag state forwards to the current tool's interaction in this view, or to the replay's
    // during an undo or redo; without either the getters answer nothing and the setters do
    // nothing (TelvaViewObjectView.cpp).
    CRect GetTrackRect() const override;
    void SetTrackRect(const CRect& rect) override;
    int GetDragHandle() const override;
    void SetDragHandle(int nHandle) override;
    int GetToolState() const override;
    void SetToolState(int nState) override;
    BOOL IsHandleHit() const override;
    void SetHandleHit(BOOL bHit) override;
    BOOL IsNodeOnPoint() const override;
    void SetNodeOnPoint(BOOL bOnPoint) override;
    CPoint GetDragAnchor() const override;
    void SetDragAnchor(CPoint point) override;
    int GetLinkMode() const override;
    // Text frame chains (app/TelvaViewObjectView.cpp).
    void ScrollRectIntoView(const CRect& rect) override;
    CTelvaObj* GetLinkSource() const override;
    CPoint GetRotationCentre() const override { return m_ptRotateCenter; }
    void SetRotationCentre(CPoint centre) override { m_ptRotateCenter = centre; }
    void ShowContourParameters(const ContourParams& params) override;
    void ShowShadowParameters(const ShadowParams& params) override;
    void ShowExtrudeParameters(const ExtrudeParameterBlock& params) override;
    void ShowBlendParameters(const BlendParams& params) override;
    BOOL AskPenSize(UINT& nSize) override;

    // ---- The framework's view (TelvaView.cpp) --------------------------------------------------
    BOOL IsSelected(const CObject* pObj) const override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;

    // ---- Printing (TelvaViewPrint.cpp) ---------------------------------------------------------
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Pages, or sheets when spreads print: what the print range counts.
    int GetPrintSheetCount() const;
    // The paper, then the page or the two pages of the print sheet, on a prepared printer DC.
    void DrawPrintSheet(CDC* pDC);
    // "QuillomarkPrinterChanged": the application's printer is made again; answers 0.
    LRESULT OnPrinterChanged(WPARAM wParam, LPARAM lParam);
    static UINT s_msgPrinterChanged;

    // ---- Selection (TelvaView.cpp) -------------------------------------------------------------
    void Select(CTelvaObj* pObj, BOOL bAdd);
    void SelectQuiet(CTelvaObj* pObj, BOOL bAdd);
    void AddLockedSelection(CTelvaObj* pObj, BOOL bAdd);
    void SelectInRect(CRect rect, BOOL bAdd);
    void AddOleSelection(CTelvaObj* pObj, BOOL bKeepActive);
    void Deselect(CTelvaObj* pObj) override;
    void DeselectAndInvalidate(CTelvaObj* pObj);
    int GetSelectionBottom() const { return m_rcSelection.bottom; }
    BOOL IsTextEditing() override;
    CRect GetSelectionRect() const override;
    CRect GetLockedRect() const;
    int GetSelectionKind() const override;
    void NotifySelectionSelected();
    // Copies the selected objects into the document with a "Dup" undo record and selects the
    // copies, so that a duplicate drag moves them.
    void DuplicateSelection();

    // ---- Tools (TelvaViewTools.cpp) ------------------------------------------------------------
    // Switches the current tool, ending what the tool left behind (node or text editing, a curve
    // in progress) and preparing the new one; nFrom is the current tool. Equal ids do nothing.
    int ChangeTool(int nFrom, int nTo) override;
    // Before a page change: back to the select tool unless the link tool is current.
    void EndToolMode() override;
    // Back to the select tool unless it is current.
    void ResetTool() override;
    // Back to the select tool unless Edit Text is current.
    void ResetToolUnlessText();
    // The first selected object stops editing its text; callers check IsTextEditing first.
    CTelvaDoc* PrepareFirstSelected() override;
    // Before an object leaves the document: its picture fill goes back to the picture cache.
    void UnlinkObject(CTelvaObj* pObj, CObList& links) override;
    // The speller starts: the first selected object shows its text for checking.
    void EditTextForSpelling(CTelvaView* pView);
    void ShowNodeEditBar();
    void HideNodeEditBar();
    // The Text Frames toolbar shows next to a single selected text frame, else hides; TRUE when
    // it is shown.
    BOOL UpdateTextFramesBar();
    void EnableFormattingBar(BOOL bEnable);
    static BOOL IsCrosshairTool(int nTool);
    void NotifyToolChanged();
    // The auto-shape tools' ids are the kinds of shape they draw (31 to 54).
    void SelectAutoShapeTool(int nTool);
    void UpdateToolCheck(CCmdUI* pCmdUI, int nTool);
    // Entering the rotate and skew tool: the selection rectangle and the rotation centre at its
    // middle.
    void PrepareRotateHandles();
    // A blend asks the link tool to pick its path: the three words of its request, the first the
    // link mode.
    void SetLinkRequest(const LONG* pRequest);

    // ---- Coordinates (TelvaViewCoords.cpp) -----------------------------------------------------
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE) override;
    // A client DC of the view, not yet prepared; the caller deletes it.
    CDC* CreateClientDC() override;
    void ClientToDoc(CPoint& point) override;
    void ClientToDocRect(CRect& rect) override;
    void ClientToDocSize(CSize& size) override;
    void DocToClient(CPoint& point) override;
    void DocToClientPoints(POINT* points, int count) override;
    void DocToClientRect(CRect& rect) override;
    void DocToClientSize(CSize& size) override;
    void DocToDevicePoints(CDC* pDC, POINT* points, int count);
    void DocToDeviceRect(CDC* pDC, CRect& rect) override;
    void DocToDeviceSize(CDC* pDC, CSize& size);
    // Paints the fill source so that it shows only inside the polygon (device pixels of the
    // target, zero origin), the shape's bounds giving the painted area (TelvaViewMaskedFill.cpp).
    BOOL RenderObjectBrush(CDC* pTarget, const FillPointList& polygon, CTelvaObj* pShape, CTelvaObj* pFillSource);
    BOOL RenderObjectBrushAt(CDC* pTarget, const FillPointList& polygon, const INT* counts, int nPolygons,
                             CTelvaObj* pShape, CTelvaObj* pFillSource);
    int DeviceToDocLength(int n, CDC* pDC);
    BOOL IsInPasteboard(int x, int y) const override;
    BOOL ArePointsInPasteboard(const POINT* points, int count) const;
    BOOL IsRectInPasteboard(int l, int t, int r, int b) const override;
    CPoint& ClampToPasteboard(CPoint& point) const;
    CRect& ClampRectToPasteboard(CRect& rect) const;
    BOOL SnapToGrid(CPoint& point) override;
    // The GridSize and SnapToGrid settings the grid is drawn and snapped with: the application's,
    // or the view's own fields where no program application runs (tests of the view alone).
    int GetGridSize() const;
    BOOL IsSnapToGridOn() const override;
    // The FitError setting freehand strokes are fitted with: the application's, or the curves'
    // own where no program application runs.
    int GetFitErrorSetting() const;
    CRect GetInsertRect();
    void SetDocScrollSizes(int cx, int cy);
    void SetDocScrollSizesAt(int cx, int cy, int x, int y);
    void ScrollToDocPosition(CPoint point);
    void ShowPopupNearRect(CWnd* pPopup, int l, int t, int r, int b, BOOL bSideFirst, int gap);

    // ---- Zoom and scrolling (TelvaViewZoom.cpp) ------------------------------------------------
    // Zoom indices: 0 to 7 the fixed ratios from 600% down to 25%, then the two fit modes.
    static constexpr UINT kZoom100 = 4;
    static constexpr UINT kZoomPageWidth = 8;
    static constexpr UINT kZoomWholePage = 9;
    // MulDiv(4, den, num) of the zoom applied last, in any view; text drawing reads it.
    static int s_nZoomedFourPixels;
    void SetZoom(UINT nIndex);
    // Brings the frame's rulers up to date with the view's zoom, page and scroll position at
    // once, as the idle update would: called at every change of the view's mapping.
    void UpdateRulers();
    void ReapplyZoom() { SetZoom(m_nZoomIndex); }
    void ApplyZoom();
    void FitPageWidth();
    void FitWholePage();
    void ScrollToSelection();
    void ScrollToDevicePos(int x, int y);
    void RefreshScrollBars();

    // ---- Rendering into pictures (TelvaViewRender.cpp) -----------------------------------------
    // The drawn object alone in a new white picture of the bounds object's bounds, at the target
    // DC's resolution when it prints or the device resolution is asked for, else at the zoomed
    // screen resolution (at the export's while a page is rendered for export). The caller owns
    // the picture; null when it cannot be made.
    CSharedDib* RenderObjectToDib(CTelvaObj* pBoundsObj, CTelvaObj* pDrawnObj, CDC* pTargetDC) override;

    // ---- Painting (TelvaViewPaint.cpp) ---------------------------------------------------------
    void DrawGrid(CDC* pDC);
    LRESULT OnRealizePalette(WPARAM hwndChanged, LPARAM lParam);
    void SetupTracker(CRectTracker* pTracker, CTelvaObj* pObj, CRect* pTrueRect);

    // ---- Tracking feedback (TelvaViewTrack.cpp) ------------------------------------------------
    void SetSelectTrackDC(int nMode);
    void SetObjectTrackDC(int nMode) override;
    void SetCreateTrackDC(int nMode) override;
    void SetMeasureDC(int nMode) override;
    CDC* GetMeasureDC() override { return m_pMeasureDC; }
    CPen* GetTrackPen();
    void DragSelectionBy(int dx, int dy);
    void DragObjectBy(int dx, int dy);
    void DragHandleTo(int nHandle, int x, int y);
    void DragObjectHandleTo(int nHandle, int x, int y);
    void DrawRotationCenterMark(CDC* pDC);

    // ---- Undo and redo (TelvaViewUndo.cpp) -----------------------------------------------------
    // Edit > Undo and Edit > Redo: the newest record of one array runs and moves to the other.
    void Undo();
    void Redo();

    // ---- Selection queries (TelvaViewSelection.cpp) ---------------------------------------------
    // What the selected objects are decides the handle layout and the transforms offered.
    static constexpr int kSelectionKindShapes = 1;       // free shapes only
    static constexpr int kSelectionKindFramed = 2;       // objects with their own rotated frame only
    static constexpr int kSelectionKindFixed = 3;        // free shapes with OLE objects or tables
    static constexpr int kSelectionKindMixed = 4;        // free and framed objects
    static constexpr int kSelectionKindMixedFixed = 5;   // anything else
    // One object gives its stored bounds (reversed after a mirror); several the union of their
    // normalised bounds. UnionListRect normalises a single object's bounds too.
    CRect GetListRect(const CObList& list) const override;
    CRect UnionListRect(const CObList& list) const;
    // Top-left, top-right, bottom-right, bottom-left of GetSelectionRect.
    void GetSelectionCorners(CPoint corners[4]) const;
    CSize GetSelectionSize();
    // Both leave the selection rectangle in m_rcSelectionCopy unless one object answers itself.
    CPoint GetSelectionCenter();
    CPoint GetSelectionTopLeft();
    // The rectangle widened by the rotation-centre mark and the text wrapped around the
    // selection; the wrapped stories are recorded in the reflow list.
    CRect GetSelectionRedrawRect();
    CRect GetRedrawRectWithWrap(CRect rect);
    int GetSelectionMinSize();
    // Half a handle in twips at the output resolution, for drawing into rasters; at least 2.
    int GetHandleSize() const override;
    BOOL HasExportableObjects();
    // FALSE for a format whose size (when its mask has it) exceeds ten inches either way.
    static BOOL IsCharFormatSizeValid(const CharFormat* pFormat);
    // The select tools call it when a selection drag begins and ends.
    void OnDragHook() {}
    // The text frames shown that text flows around pObj in, with the later frames of their
    // stories; the stories are recorded in the reflow list.
    CRect GetWrapAffectedRect(CTelvaObj* pObj);
    void ClearReflowList();
    // Repaints the frames of the listed stories and empties the list.
    void ReflowWrappedStories();
    // Refreshes the panels of the main frame that show the selection.
    void UpdateTransformPages() override;

    // ---- Selection handles, locked marks and invalidation (TelvaViewHandles.cpp) ----------------
    // Handles are numbered from 1: the eight-handle layout runs clockwise from the top-left
    // corner with the rotation centre as 9; the four-corner layout has the corners clockwise
    // and the rotation centre as 5. How many there are depends on the tool and the kind.
    int GetSelectionHandleCount() const;
    CPoint GetSelectionHandle(int nHandle) const;
    CRect GetSelectionHandleRect(int nHandle);
    // With bHandles: the handle under (x, y), its point in *pHandlePoint; without: 1 inside the
    // stored selection rectangle. 0 for no hit. A single straight line answers itself.
    int HitTestSelection(int x, int y, BOOL bHandles, CPoint* pHandlePoint);
    BOOL IsCenterHandle(int nHandle) const;
    HCURSOR GetHandleCursor(int nHandle);
    // The eight mark points on the locked rectangle (DrawSelectionFrame draws the marks).
    CPoint GetLockedMarkPoint(int nMark) const;
    // Dark grey over the pasteboard and wherever the client area reaches beyond it.
    void DrawOutsidePasteboard(CDC* pDC);
    // Each stops at the first selected object that answers; an empty selection answers FALSE.
    BOOL SelectionIsComplex();
    BOOL SelectionHasSpecialFill();
    BOOL SelectionWrapsText() override;
    BOOL SelectionHasWrappedFrame();
    // A text frame shown in the view overlaps the object.
    BOOL ObjectWrapsText(CTelvaObj* pObj);
    // Every object of the list is shown in the view (TRUE for an empty list).
    BOOL AreAllShown(const CObList& list);

    // ---- Interactive transformation of the selection (TelvaViewTransform.cpp) -------------------
    // A drag's first step: the stored selection rectangle follows a move, and the rotate and
    // skew tool sets up the corners it tracks.
    void TrackSelection(CSelectionDrag& drag, CPoint point);
    // One step of a handle drag, and its replay by the copy drags and Esc; the undo records
    // replay handle moves with no drag in progress.
    void MoveSelectionHandle(CSelectionDrag& drag, int nHandle, int x, int y);
    void ApplyDragHandleMove(CSelectionDrag& drag, int nHandle, int x, int y);
    void ApplyHandleMove(int nHandle, int x, int y) override;
    // The new stored selection rectangle of a resize step; the old one when the step is refused
    // (inside out, under 2 pixels, or a zero extent to scale).
    CRect TrackResize(CSelectionDrag& drag, int nHandle, int x, int y);
    CRect ApplyResize(CSelectionDrag& drag, int nHandle, int x, int y);
    CRect TrackRotateSkew(CSelectionDrag& drag, int nHandle, int x, int y);
    CRect ResizeSelectionTo(int nHandle, int x, int y);
    CPoint GetHandleStartPoint(int nHandle);
    static double PointAngle(int x, int y, int cx, int cy, BOOL bFlip);
    static void RotatePoints(CPoint points[4], double c, double s, int cx, int cy);
    static CRect SkewRect(const CRect& rect, int ax, int ay, double factor, BOOL bHorizontal);
    void InitTrackCorners(CSelectionDrag& drag, int px, int py);
    void BeginTransform(CSelectionDrag& drag);
    void BeginSingleTransform(CSelectionDrag& drag);
    // The saved coordinates of a live turn or skew by handle nHandle go (0: whatever was saved).
    void EndTransform(int nHandle);
    void UpdateSelectionDependents();
    void RecalcSelectionRect();
    // The skew factor and direction of handle nHandle dragged to (x, y); FALSE when the
    // selection has no extent to skew across.
    BOOL GetSkewFactor(int nHandle, int x, int y, double& factor, BOOL& bHorizontal);
    // The rotation angle of handle nHandle dragged to (x, y) about the rotation centre.
    double GetRotationAngle(int nHandle, int x, int y);
    // Scrolls by the distance the client point lies outside the client area, pausing the XOR
    // tracking in progress.
    void AutoScrollToPoint(CPoint point);
    BOOL IsOutsideClient(CPoint point);

    // ---- Finishing selection drags and the Create record (TelvaViewFinish.cpp) ------------------
    // The release of a tracked drag, with the release point: an outline drag transforms the
    // objects now, a live drag only records what the objects already did, a copy drag leaves the
    // sources and selects transformed duplicates. Each records one undo action when something
    // changed.
    void FinishHandleDrag(CSelectionDrag& drag, int x, int y);
    void FinishSelectionDrag(CSelectionDrag& drag, int x, int y);
    void FinishCopyDrag(CSelectionDrag& drag, int x, int y);
    // The text frames among the objects changed size or shape: each one's chain is recomposed
    // and redrawn from that frame on, so the text the frame gives up or takes moves along it.
    void ReflowTransformedTextFrames(const CObList& objects);
    // Esc during a tracked move or handle drag: the objects go back to where the drag found them.
    void CancelSelectionDrag(CSelectionDrag& drag);
    // What each kind of drag gives back of a live drag (CSelectionDrag::GiveBack).
    void GiveBackMove(const CSelectionDrag& drag);
    void GiveBackResize(CSelectionDrag& drag);
    void GiveBackTurn(const CSelectionDrag& drag);
    // A drawing tool added and selected a new object: "Create" after the redo list is cleared.
    void AddCreateUndo();
    // The double-click of the select tools.
    void EditSelection();
    // Entering the rotate and skew tool.
    void ResetRotationCenter();

    // ---- Text frame chains (TelvaViewTextFrames.cpp) ---------------------------------------------
    // Break Forward Link, Previous and Next Text Frame go to the single selected text frame;
    // Create Text Frame Link gives it a story when it has none and starts the link tool's pick.
    void OnBreakForwardLink();
    void OnPreviousTextFrame();
    void OnNextTextFrame();
    void OnToolTextFrameLink();
    void OnUpdateBreakForwardLink(CCmdUI* pCmdUI);
    void OnUpdatePreviousTextFrame(CCmdUI* pCmdUI);
    void OnUpdateNextTextFrame(CCmdUI* pCmdUI);
    void OnUpdateToolTextFrameLink(CCmdUI* pCmdUI);

    // ---- Custom text frames and text wrap (TelvaViewTextFrames.cpp) ---------------------------
    // Text > Convert to Custom Text Frame (F8): a plain text frame gets a frame shape from its
    // corners; a shape, or a curve with one closed subpath, becomes a new text frame whose frame
    // shape follows its (first) outline. One undo step either way.
    void OnConvertToCustomFrame();
    void OnUpdateConvertToCustomFrame(CCmdUI* pCmdUI);
    // Text > Wrap Text...: the single selected object's text-wrap mode from the Text Wrap
    // dialog; the text around it reflows. Only a changed mode is recorded.
    void OnWrapText();
    void OnUpdateWrapText(CCmdUI* pCmdUI);
    // The union of the shown text frames whose bounds meet the rectangle; sets m_nWrapState.
    CRect GetWrapOverlapRect(const CRect& rect);
    int m_nWrapState = 0;
    void ReflowAroundObject(CTelvaObj* pObj) override;

    // ---- Find and Replace (TelvaViewFind.cpp) ---------------------------------------------------
    // Edit > Find... and Edit > Replace...: the modeless dialog beside the edited object, seeded
    // with its selected text or the last search. Only while one object's text is edited.
    void OnEditFind();
    void OnEditReplace();
    void OnEditFindReplace(BOOL bFindOnly);
    void OnUpdateEditFind(CCmdUI* pCmdUI);
    void OnUpdateEditReplace(CCmdUI* pCmdUI);
    // "commdlg_FindReplace" from the dialog: closing, Find Next, Replace or Replace All; answers 0.
    LRESULT OnFindReplaceCmd(WPARAM wParam, LPARAM lParam);
    void OnFindNext(LPCSTR text, BOOL bDown, BOOL bMatchCase);
    // Whether the selection holds the search text; when not, the next occurrence is selected
    // (or "Text Not Found" shown) and the answer is FALSE, so Replace first selects and then
    // replaces.
    BOOL IsSelectionFound(LPCSTR text, BOOL bDown, BOOL bMatchCase);
    void OnReplaceSel(LPCSTR text, BOOL bDown, BOOL bMatchCase, LPCSTR replacement);
    void OnReplaceAll(LPCSTR text, LPCSTR replacement, BOOL bMatchCase);
    void OnTextNotFound();
    // The next occurrence in the edited object; searching down, then in the following objects
    // of the page, editing moved to the object that holds it. FALSE, selection kept, when none.
    BOOL FindWithWalk(LPCSTR text, BOOL bDown, BOOL bMatchCase);
    // The next object of the walk that holds the text takes the editing and selects it there.
    BOOL FindInFollowingObjects(class CFindWalk& walk, LPCSTR text, BOOL bMatchCase);
    // Editing moves from the edited object to pObj, the caret at the start of its search.
    void BeginFindIn(CTelvaObj* pObj);
    // The dialog this view owns goes with the view.
    void CloseOwnFindDialog();

    // ---- Word Count (TelvaViewWordCount.cpp) ----------------------------------------------------
    // Tools > Word Count...: the first selected object's label and count in the Word Count dialog.
    void OnToolsWordCount();
    // Enabled when exactly one object is selected.
    void OnUpdateToolsWordCount(CCmdUI* pCmdUI);

    // ---- Spelling (TelvaViewSpelling.cpp) -------------------------------------------------------
    // Tools > Spell Check Object...: opens the Speller beside the edited object, or moves and
    // activates the one the main frame keeps. The check itself waits for Start.
    void OnToolsSpCheckObject();
    // Enabled while a single object's text is being edited.
    void OnUpdateToolsSpCheckObject(CCmdUI* pCmdUI);
    // WM_SPELLER_COMMAND from the Speller: the command code in wParam; answers 0.
    LRESULT OnSpellerMessage(WPARAM wParam, LPARAM lParam);
    void OnSpStart();
    void OnSpCancel();
    void OnSpIgnore();
    void OnSpIgnoreAll();
    void OnSpCange();
    void OnSpCangeAll();
    void OnSpAdd();
    void OnSpSugest();
    // Change All: the object's selection and every later whole-word occurrence of the word,
    // into the linked objects that follow, become the replacement, each its own undo step.
    void SpChangeAllInObject(CTelvaObj* pObj, LPCSTR word, LPCSTR replacement);
private:
    // The object the decision buttons act on: the single selected object while its text is
    // edited, else null.
    CTelvaObj* GetSpellCheckedObject();
    // The Speller's Change-To text is not empty.
    BOOL HasChangeToText();
    void PlaceSpellerNearSelection(CWnd* pSpeller);
public:
private:
    void GiveFrameItsShape(class CTextFrame* pFrame);
    void MakeFrameOfShape(CTelvaObj* pShape);
public:

    // ---- Add Text (TelvaViewAddText.cpp) --------------------------------------------------------
    // Text > Add Text (F9): the one selected object that can take text (an auto-shape without
    // any) gets a text block being edited, with one undo step.
    void OnAddText();
    void OnUpdateAddText(CCmdUI* pCmdUI);

    // ---- Clipboard and edit commands (TelvaViewClipboard.cpp) -----------------------------------
    // Edit > Copy, Cut, Paste, Paste Link, Delete and Select All; while one object's text is
    // edited they go to that object. Copy puts the selection on the clipboard as
    // "Quillomark Object"; Paste adds what the clipboard holds of it, selected, with a "Paste"
    // record, and leaves everything as it was when the data is missing or damaged.
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnEditPasteLink();
    void OnEditDelete();
    void OnEditSelectAll();
    // View > Grid Lines and View > Show Objects.
    void OnViewGridLines();
    void OnViewShowObjects();
    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    void OnUpdateEditCut(CCmdUI* pCmdUI);
    void OnUpdateEditPaste(CCmdUI* pCmdUI);
    void OnUpdateEditPasteLink(CCmdUI* pCmdUI);
    void OnUpdateEditDelete(CCmdUI* pCmdUI);
    void OnUpdateEditSelectAll(CCmdUI* pCmdUI);
    void OnUpdateViewGridLines(CCmdUI* pCmdUI);
    void OnUpdateViewShowObjects(CCmdUI* pCmdUI);
    // View > Snap To Grid: turns the snap-to-grid setting over (kept with the options at exit);
    // the menu item is checked while it is on. Nothing is redrawn.
    void OnViewSnapToGrid();
    void OnUpdateViewSnapToGrid(CCmdUI* pCmdUI);
    // Where the setting is kept: the application's, or the view's stand-in without one.
    void SetSnapToGridOn(BOOL bOn);
    void OnUpdateItemResetSize(CCmdUI* pCmdUI);
    // Writes the selection to the clipboard in the program's format; FALSE when it cannot.
    BOOL CopySelectionToClipboard();
    // File > Print: a facing-pages document first asks whether it prints as spreads (and in
    // catalog order); the print job reads the two flags, cleared again when it ends.
    void OnFilePrint();
    void AskSpreadPrinting();

    // ---- Dragging and dropping objects (TelvaViewDrop.cpp) --------------------------------------
    // Reads the "Quillomark Object" data into the selection, which it replaces; FALSE (and the
    // selection untouched) when the data is missing or damaged.
    BOOL PasteNativeObjects(COleDataObject* pDataObject);
    // The extent and grab offset (HIMETRIC) of an object descriptor; FALSE, with zeros, when the
    // data has none.
    BOOL GetObjectInfo(COleDataObject* pDataObject, CSize* pSize, CSize* pOffset);
    DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void OnDragLeave() override;
    BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    // Drags the selection out as "Quillomark Object" with its descriptor, from the client point
    // the cursor holds it at (the select tool calls it). A drop in this view with the move
    // effect moves the selection there; a move to another window or program deletes it here.
    // The effect the target chose.
    DROPEFFECT DragSelection(CPoint ptGrab);
    // The view takes drops from the time it is created until it is destroyed.
    void RegisterDropTarget();
    void RevokeDropTarget();

    // ---- Embedded and linked files (TelvaViewOle.cpp) ------------------------------------------
    // Edit > Insert New Object: a file chosen in a file dialog becomes an embedded object.
    void OnInsertObject();
    // Reset Size: the object takes its picture's own size again.
    void OnItemResetSize();
    void OnDisplayAsIcon();
    void OnUpdateDisplayAsIcon(CCmdUI* pCmdUI);
    // Edit > Change Source: the file of the one selected linked object chosen again.
    void OnEditChangeSource();
    void OnUpdateEditChangeSource(CCmdUI* pCmdUI);
    // Edit > Paste Special: one of the clipboard's forms chosen in a list.
    void OnEditPasteSpecial();
    void OnUpdateEditPasteSpecial(CCmdUI* pCmdUI);
    // The object's Properties: its name, type, size and whether it shows as an icon.
    void OnObjectProperties();
    void OnUpdateObjectProperties(CCmdUI* pCmdUI);
    // A new embedded (or linked) object of the file with a "Paste item" record, selected; at the
    // point (its top-left corner) when one is given, else at the default insert rectangle; with
    // bStagger moved on while another object has exactly its place. The object, or null after
    // the failure message.
    CTelvaOleObj* EmbedFile(const CString& path, BOOL bLink, const CPoint* pPoint, BOOL bStagger = FALSE);
    CTelvaOleObj* AddPackageObject(const CEmbeddedPackage& package, const CPoint* pPoint, BOOL bStagger = FALSE);
    // Each file of the data's file list as a new object (linked with bLink) from the default paste
    // point on, moved on past any object already at its place; FALSE when none was made.
    BOOL PasteFileObjects(COleDataObject* pDataObject, BOOL bLink);
    // The files a drop or the clipboard offers as a file list; empty when it offers none.
    static std::vector<CString> OfferedFiles(COleDataObject* pDataObject);
    // Whether the clipboard says it holds a file list (its data is not read).
    static BOOL ClipboardOffersFiles();
    // Whether dragged data is a file list and not the program's own objects.
    static BOOL OffersFilesOnly(COleDataObject* pDataObject);
    // Dropped files: documents open, pictures and text import as File > Import does, anything
    // else is embedded (linked with the link effect) at the point; FALSE when none was taken.
    BOOL DropFiles(const std::vector<CString>& files, CPoint point, BOOL bLink);
    // The one selected OLE object, or null.
    CTelvaOleObj* GetSelectedOleObject();

    // ---- Text editing: the caret and what an edited text asks of the window (TelvaViewTextEdit.cpp)
    void CreateEditCaret(int nWidth, int nHeight) override;
    void DestroyEditCaret() override;
    void SetEditCaretPos(CPoint point) override;
    void ShowEditCaret() override;
    void HideEditCaret() override;
    void SetQuickTextUpdate(BOOL bOn) override;
    BOOL IsQuickTextUpdate() const override;
    void UpdateViewWindow() override;
    BOOL IsPointVisible(int x, int y, int nHeight) override;
    BOOL IsRectVisible(CTelvaObj* pObj) override;
    void ScrollRectIntoView(CTelvaObj* pObj) override;
    void ScrollCaretIntoView(CTelvaObj* pObj, int x, int y) override;
    BOOL IsTextDragging() override;
    BOOL IsObjectDragging() override;
    int GetDefaultTextHeight() override;
    // Scrolls the window's contents by a client distance (positive: towards the pasteboard's
    // bottom right), clamped to the pasteboard (TelvaViewZoom.cpp).
    void ScrollViewBy(CSize scroll);

    // ---- Mouse tools: dispatch to the current tool (TelvaViewMouse.cpp) -------------------------
    // Esc: the current tool's cancel (no OLE item is ever in-place active to close first).
    void OnCancelEditCntr();
    // The keys of the select and rotate tools; the others are ignored here.
    void OnSelectToolKeyDown(UINT nChar);

    // ---- Zoom tool and node editing support (TelvaViewZoom.cpp, TelvaViewNodes.cpp) -------------
    // One zoom step in or out about a document point, which ends up in the middle of the window.
    // Past 600% in or 25% out nothing happens.
    void ZoomInAt(int x, int y);
    void ZoomOutAt(int x, int y);
    // View > Zoom > Interactive (F4): the zoom tool.
    void OnZoomInteractive();
    void OnUpdateZoomInteractive(CCmdUI* pCmdUI);
    void OnToolZoom();
    void OnUpdateToolZoom(CCmdUI* pCmdUI);
    // The select tool made the selection with a rubber band, not by clicks: Trim and Crop take
    // their target from the other end of the selection then.
    BOOL IsMarqueeSelection() const { return m_bMarqueeSelection; }
    void SetMarqueeSelection(BOOL bMarquee) { m_bMarqueeSelection = bMarquee; }
    // The picture or text File > Import read and left for the place tool's click; null for none.
    // It is the view's, not a drag: the import that reads it may come long before the click, and
    // the view deletes what no click placed.
    CTelvaObj* GetPendingObject() const { return m_pPendingObject; }
    // Replaces the pending object and its text (the old ones are deleted); the view owns both.
    void SetPendingObject(CTelvaObj* pObj, CString* pText);
    // The click puts the pending object on the page: the document owns it from then on, and
    // nothing is pending any more. Null when nothing was.
    CTelvaObj* TakePendingObject();
    // Escape while the place tool waits: the pending object and its text are dropped and the
    // select tool returns, with the message pane back to its idle text.
    void CancelPendingImport();
    // While the place tool waits for its click the view shows its cursor and the message pane
    // the tool's prompt, so the user knows that the next click places the import.
    void ShowPlacingPrompt();
    void EndPlacingPrompt();
    // The message pane shows the first line of the frame's prompt for the command id.
    void ShowPromptOf(UINT nID);

    // ---- Nudge (TelvaViewNudge.cpp) ----
    // Moves the selection by the nudge step: direction 1 left, 2 right, 4 up, 8 down (any other
    // value by nothing), with a "Nudge" undo record; refused when the selection would reach the
    // pasteboard's edge.
    void NudgeSelection(int nDirection);
    // The nudge step: ObjectNudgeSize screen pixels in document twips at the current zoom.
    int GetNudgeStep() override;
    void OnNudge(UINT nID);
    void OnUpdateNudge(CCmdUI* pCmdUI);

    // ---- Arrange, align, group, lock and order commands (TelvaViewArrange.cpp) ------------------
    // Order Objects: 0 forward one, 1 backward one, 2 to front, 3 to back. Only the first selected
    // object moves, among the objects of its own page; a move that changes nothing records
    // nothing.
    void OrderSelection(int nCode);
    void OnOrder(UINT nID);
    void OnUpdateOrder(CCmdUI* pCmdUI);
    // Quarter turns and mirrors about the integer centre of the selection rectangle.
    void OnRotateLeft();
    void OnRotateRight();
    void OnUpdateRotate(CCmdUI* pCmdUI);
    void OnMirrorHorizontal();
    void OnMirrorVertical();
    void OnUpdateMirror(CCmdUI* pCmdUI);
    // Align codes 1 to 6 (left, centre, right, top, middle, bottom) line the selected objects up
    // with the selection rectangle; distribute codes 7 to 14 space three or more evenly.
    void AlignObjects(int nCode);
    void OnAlign(UINT nID);
    void OnUpdateAlign(CCmdUI* pCmdUI);
    void DistributeObjects(int nCode);
    void OnDistribute(UINT nID);
    void OnUpdateDistribute(CCmdUI* pCmdUI);
    // Lock Object moves the selection into the locked list; Unlock Object moves the locked list
    // back into the selection; Unlock All clears every shown object's lock, without undo.
    void OnArrangeLockObject();
    void OnUpdateArrangeLockObject(CCmdUI* pCmdUI);
    void OnArrangeUnlockObject();
    void OnUpdateArrangeUnlockObject(CCmdUI* pCmdUI);
    void OnArrangeUnlockAllObjects();
    void OnUpdateArrangeUnlockAllObjects(CCmdUI* pCmdUI);
    // View > Normal, Wireframe and Draft (display modes 0, 1, 2), Page Margin, Refresh Screen.
    void OnViewMode(UINT nID);
    void OnUpdateViewMode(CCmdUI* pCmdUI);
    void OnViewPageMargin();
    void OnUpdateViewPageMargin(CCmdUI* pCmdUI);
    void OnViewRefreshScreen();
    // Remove Rotation: one framed object turns back by its own angle about its centre.
    void OnRotateRemoveRotation();
    void OnUpdateRotateRemoveRotation(CCmdUI* pCmdUI);
    // Group, Ungroup, Ungroup All, Regroup, Combine, Break Apart and the boolean commands
    // (TelvaViewArrangeGroups.cpp). Each keeps the objects it replaces, untouched, in its undo
    // record and puts new objects on top of the page.
    void OnArrangeGroup();
    void OnUpdateArrangeGroup(CCmdUI* pCmdUI);
    void OnArrangeUngroup();
    void OnUpdateArrangeUngroup(CCmdUI* pCmdUI);
    void OnArrangeUngroupAll();
    void OnUpdateArrangeUngroupAll(CCmdUI* pCmdUI);
    void OnArrangeRegroup();
    void OnUpdateArrangeRegroup(CCmdUI* pCmdUI);
    void OnArrangeCombine();
    void OnUpdateArrangeCombine(CCmdUI* pCmdUI);
    void CombineSelection();
    void OnArrangeBreakApart();
    void OnUpdateArrangeBreakApart(CCmdUI* pCmdUI);
    void BreakApartSelection();
    // Intersect (1), Weld (2), Trim (4), Crop (8) (TelvaViewBoolean.cpp): the selected objects
    // give way to one curve; FALSE when the result is empty, and then nothing changes.
    void OnArrangeIntersect();
    void OnArrangeWeld();
    void OnArrangeTrim();
    void OnArrangeCrop();
    void OnUpdateBooleanOperation(CCmdUI* pCmdUI);
    BOOL DoBooleanOperation(int nMode);
    // A selected object is a text frame of a story: such frames cannot be grouped.
    BOOL SelectionHasStoryFrame();

    // ---- Transformation panel (TelvaViewTransformPanel.cpp) -------------------------------------
    // Arrange > Transformation...: shows the page used last (the Size page at the first use in a
    // run), made on first use and kept by the main frame; the item is always enabled.
    void OnArrangeTransformation();
    void OnUpdateArrangeTransformation(CCmdUI* pCmdUI);
    // A page's Apply and Apply To Duplicate: wParam the page index, lParam its record. The view
    // moves, rotates, sizes, mirrors or skews the selection, or copies of it, with one undo record,
    // as long as the result stays on the pasteboard.
    LRESULT OnTransformApply(WPARAM wParam, LPARAM lParam);
    LRESULT OnTransformApplyDuplicate(WPARAM wParam, LPARAM lParam);
    // 1: the Rotate page moved the rotation anchor; 10: a page asked for another page.
    LRESULT OnTransformPanelNotify(WPARAM wParam, LPARAM lParam);
    // Shows the remembered page at a screen point, made or refreshed from the selection.
    void ShowTransformPage(int x, int y);
    // The measurement unit changed: the pages convert what they show.
    void OnUnitsChanged(int nOldUnit, int nNewUnit);
    // The pages that exist follow the selection; UpdateTransformPages starts with it.
    void RefreshTransformPanel();
    // FALSE for an empty selection; else every selected object takes mirror and skew transforms.
    BOOL CanSkewSelection() const;

    // ---- Perspective, Envelope and the Envelope roll-up (TelvaViewEnvelope.cpp) ---------------
    void OnEffectsPerspective();
    void OnUpdateEffectsPerspective(CCmdUI* pCmdUI);
    // Opens (or brings forward) the Envelope roll-up beside the selected object.
    void OnEffectsEnvelope();
    void OnUpdateEffectsEnvelope(CCmdUI* pCmdUI);
    // The roll-up's codes: 1 Add New, 2 apply the settings, 16 enable the roll-up.
    LRESULT OnEnvelopeMessage(WPARAM wParam, LPARAM lParam);
    // With one object selected that object decides; otherwise disabled.
    void UpdateSingleObjectEffect(CCmdUI* pCmdUI, int nKind);
    // ---- Colouring the selection (TelvaViewColor.cpp, TelvaViewColorPanels.cpp) -----------------
    // WM_USER+35 from the colour grids, pickers and panels: 1 fill colour, 2 no fill, 4 outline
    // colour, 8 no outline; lParam points to the colour, or holds it when wParam has the by-value
    // bit. The current fill or outline changes, then the selection, with one undo record.
    LRESULT OnPaletteColor(WPARAM wParam, LPARAM lParam);
    // WM_USER+38: 8 applies the fill record at lParam, 16 opens Fill Effects.
    LRESULT OnFillMessage(WPARAM wParam, LPARAM lParam);
    // WM_USER+39: 258 opens Change Outline; the view is redrawn whole.
    LRESULT OnOutlineMessage(WPARAM wParam, LPARAM lParam);
    // ---- Text frames' requests and the text tools' messages (TelvaViewTextRequests.cpp) ---------
    static constexpr UINT kTextUpdateMessage = WM_USER + 40;
    static constexpr UINT kLinkedFrameEditMessage = WM_USER + 63;
    CString* TakeImportedText() override;
    void SetTextUpdatePending(BOOL bPending) override;
    void RequestLinkedFrameEdit(CTelvaObj* pFrame, int nFrameIndex, int nCaret) override;
    // WM_USER+40, the application's idle text update: 1 the single selected object brings its
    // text up to date; 2 the text cursor shows while text is edited. Returns 1.
    LRESULT OnIdleTextUpdate(WPARAM wParam, LPARAM lParam);
    // WM_USER+63: editing moves into the frame the pending linked-frame edit names, when the
    // asking frame is still the one edited: the next frame's page becomes current and the frame
    // is edited alone, scrolled into view at the caret.
    LRESULT OnContinueInNextFrame(WPARAM wParam, LPARAM lParam);
    // The caret of a text frame being edited, -1 for anything else.
    static int LiveCaretOf(CTelvaObj* pFrame);
    // The focus leaving the view takes it from the edited text too (TelvaViewTextKeys.cpp).
    void OnKillFocus(CWnd* pNewWnd);
    // A click while a font box of the text format bar holds the focus only brings the focus back.
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    // Noted by the text format bar's font boxes as they gain and lose the focus.
    void SetFormatControlFocus(BOOL bHasFocus) { m_bFormatControlFocus = bHasFocus; }
    // The edit-text tool's frame that holds no text yet: its first character makes its story.
    BOOL IsAwaitingFirstText(CTelvaObj* pObj);
    // For the display suite: what the current page's text frames composed, written where the
    // environment asks after every paint (TelvaViewLayoutLog.cpp).
    void WriteTextLayoutLog();
    // The fill becomes the current fill and every object of the selection (group members in
    // place of their groups) that takes a fill gets it; one "FIll" record.
    void ApplyFillToSelection(const FillRecord& fill);
    // Every object that takes a fill gets the outline and the current line ends; "Pen format".
    void ApplyPenToSelection(const OutlineRecord& outline);
    // One attribute of the outline (1 colour, 3 style) changes on every object; "Pen format".
    void ModifyPenOfSelection(int nAttribute, const OutlineRecord& outline);
    // The colour every selected object shares as its solid fill or its outline; FALSE when
    // nothing is selected or the colours differ.
    BOOL GetSelectionFillColor(COLORREF* pColour);
    BOOL GetSelectionLineColor(COLORREF* pColour);
    // The Drawing toolbar's fill and outline buttons: their colour drop-downs below the button.
    void OnFormatFill();
    void OnFormatOutline();
    // Tools > User Colors, Full Palette and Add Object Color to User Colors.
    void OnToolsUserColors();
    void OnToolsFullPalette();
    void OnToolsAddObjectColor();
    // The User Colors panel and the Full Palette box follow the selection.
    void UpdateColorPanelsFromSelection();
    // ---- Fill Effects and the quick fill commands (TelvaViewFillEffects.cpp) ----------------
    // The Fill Effects sheet, seeded with the first selected object's fill; after OK (unless
    // Apply Now already applied) the fill of the page last shown goes to the selection.
    void OnFillEffects();
    void OnUpdateFillEffects(CCmdUI* pCmdUI);
    // The current fill becomes no fill, a solid colour from the colour dialog, or a hatch from
    // the hatched-brush dialog, and goes to the selection; Cancel changes nothing.
    void OnFillHollowBrush();
    void OnFillSolidBrush();
    void OnFillHatchedBrush();
    // The fill of the single selected object, or of the first selected object that takes a
    // fill, into the record the caller filled with the default fill; always TRUE.
    BOOL GetSelectionFill(FillRecord* pFill);

    // ---- Change Outline (TelvaViewOutline.cpp) --------------------------------------------------
    // The Outline dialog, filled from the selection or the current outline; OK makes its result
    // the current outline and arrowheads and applies them to the selection ("Pen format").
    void OnObjectChangeOutline();
    // What the dialog opens with: the one selected object's outline, a group's shared values, or
    // the current outline and arrowheads.
    void PrepareOutlineDialog(COutlineDlg& dialog);
    // The dialog's result as the current outline and arrowheads.
    static void TakeOutlineDialog(const COutlineDlg& dialog);

    // ---- Curve tools and Convert To Curve (TelvaViewCurves.cpp) ---------------------------------
    // Arrange > Convert To Curve (F7): every selected object that can be converted becomes a
    // curve in its place, in one undo step.
    void OnConvertToCurve();
    void OnUpdateConvertToCurve(CCmdUI* pCmdUI);
    // TRUE when every selected object is a curve (so also for an empty selection).
    BOOL AllSelectedAreCurves() const;
    BOOL CanConvertSelectionToCurve() const;
    // A new curve of the object, not in the document; null for a curve or an object that
    // cannot be converted. The caller owns it.
    class CDrawBezier* MakeCurveFromObject(CTelvaObj* pObj);

    // ---- Node editing commands (TelvaViewNodes.cpp) ---------------------------------------------
    // The node operation code of an Edit Node command id (0 for another id).
    static WORD GetNodeOperation(UINT nID);
    void OnNodeCommand(UINT nID);
    void OnUpdateNodeCommand(CCmdUI* pCmdUI);

    // ---- Contour, shadow and Remove Effects (TelvaViewContour.cpp) -------------------------------
    // Arrange > Effects > Contour... and Shadow... open their roll-up beside the selected object.
    void OnEffectsContour();
    void OnUpdateEffectsContour(CCmdUI* pCmdUI);
    void OnEffectsShadow();
    void OnUpdateEffectsShadow(CCmdUI* pCmdUI);
    // Arrange > Effects > Remove Effects...: the chosen kinds come off the selected object.
    void OnEffectsRemove();
    void OnUpdateEffectsRemove(CCmdUI* pCmdUI);
    // What the Remove Effects dialog's OK does with its flags (in the effect-flags order).
    void RemoveEffectsFromSelection(const LONG flags[7]);
    // The roll-ups' messages: a code and the address of their parameter block.
    LRESULT OnContourMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnShadowMessage(WPARAM wParam, LPARAM lParam);
    // The one selected object for a roll-up's effect, with the select tool, made a curve when it
    // can be one; null unless exactly one object stays selected.
    CTelvaObj* PrepareForEffect();
    // Shows a roll-up beside the selected object and fills it from the object's newest effect.
    void ShowRollupBeside(CWnd* pRollup);

    // ---- Extrude (TelvaViewExtrude.cpp) ---------------------------------------------------------
    // Arrange > Effects > Extrude... opens the Extrude roll-up beside the selected object.
    void OnEffectsExtrude();
    void OnUpdateEffectsExtrude(CCmdUI* pCmdUI);
    // The roll-up's message: a code and the address of its parameter block.
    LRESULT OnExtrudeMessage(WPARAM wParam, LPARAM lParam);

    // ---- Blend (TelvaViewBlend.cpp) ---------------------------------------------------------------
    // Arrange > Effects > Blend... opens the Blend roll-up beside the selection.
    void OnEffectsBlend();
    void OnUpdateEffectsBlend(CCmdUI* pCmdUI);
    // The roll-up's request: a new blend of two selected objects, or the one selected blend's.
    LRESULT OnBlendMessage(WPARAM wParam, LPARAM lParam);
    static BOOL CanBlendPair(CTelvaObj* pFirst, CTelvaObj* pSecond);
    void MakeBlendFromSelection(const struct BlendParams& params);

    // ---- Clips (TelvaViewClips.cpp) ---------------------------------------------------------------
    // Arrange > Effects > Clips: the other selected objects go inside the container's outline.
    void OnEffectsClips();
    void OnUpdateEffectsClips(CCmdUI* pCmdUI);
    // The container of a clip: the last selected after a selection rectangle, else the first.
    CTelvaObj* GetClipContainer() const;

    // ---- Text on a path (TelvaViewTextPath.cpp) --------------------------------------------------
    // Text > Fit Text To Path: Fit Text to Path, Hide /Show Path, Separate Text from Path.
    void OnFitTextToPath();
    void OnUpdateFitTextToPath(CCmdUI* pCmdUI);
    void OnHideShowPath();
    void OnSeparateTextFromPath();
    // Hide /Show Path and Separate Text from Path: one text on a path selected.
    void OnUpdateTextPathCommand(CCmdUI* pCmdUI);
    class CTextOnCurve* GetSelectedTextOnCurve() const;
    // A copy of a curve as the general curve object a text on a path holds; null for no curve.
    class CDrawBezier* CopyPathAsBezier(CTelvaObj* pPath);
    // The symbol window's character (wParam) in its font (lParam, a CFontDesc), put in at the
    // caret of the edited text (TelvaViewSymbolChar.cpp).
    static constexpr UINT kInsertSymbolMessage = 0x440;
    LRESULT OnInsertSymbolChar(WPARAM wParam, LPARAM lParam);
    // Text > Insert Symbol...: the Symbol dialog on the default bullet's font; enabled as the
    // character format commands are (OnUpdateTextFormat).
    void OnTextInsertSymbol();
    // Edit > Insert Graphic Symbol: the symbol library, whose picks come back as the symbol
    // message: a CSymbolRecord (lParam) added to the page as a curve (TelvaViewGraphicSymbols.cpp).
    void OnEditInsertGraphicSymbol();
    static constexpr UINT kInsertSymbolShapeMessage = 0x445;
    LRESULT OnInsertSymbolShape(WPARAM wParam, LPARAM lParam);

    // ---- Auto-shapes (TelvaViewAutoShapes.cpp) --------------------------------------------------

    // ---- Pages and masters (TelvaViewPages.cpp) -------------------------------------------------
    // The document's page, master and set-up commands, routed from the view to the document.
    void OnViewPaperColor();
    void OnEditDeleteAll();
    void OnUpdateEditDeleteAll(CCmdUI* pCmdUI);
    void OnPageAdd();
    void OnUpdatePageAdd(CCmdUI* pCmdUI);
    void OnPageDelete();
    void OnUpdatePageDelete(CCmdUI* pCmdUI);
    void OnPageInsert();
    void OnUpdatePageInsert(CCmdUI* pCmdUI);
    void OnPageFirst();
    void OnUpdatePageFirst(CCmdUI* pCmdUI);
    void OnPageLast();
    void OnUpdatePageLast(CCmdUI* pCmdUI);
    void OnPageNext();
    void OnUpdatePageNext(CCmdUI* pCmdUI);
    void OnPagePrevious();
    void OnUpdatePagePrevious(CCmdUI* pCmdUI);
    void OnPageGoto();
    void OnUpdatePageGoto(CCmdUI* pCmdUI);
    void OnPagesInsertPages();
    void OnPagesDeletePage();
    void OnUpdatePagesDeletePage(CCmdUI* pCmdUI);
    void OnPageNewMaster();
    void OnPageApplyMaster();
    void OnPageNumberSectionOptions();
    void OnFileDocumentSetup();
    // Tools > Page Numbers...: the numbering style, first number and first-page choice, recorded
    // for undo only when the dialog ends with OK.
    void OnToolsPageNumbers();
    // Scrolls the page or master into the middle of the window.
    void CenterPage(int nIndex, int bMaster) override;
    // Window > Pages...: shows the Pages panel, made for this view's document the first time.
    void OnWindowPages();
    // Tools > Options... and the program's modeless tool windows (TelvaViewToolWindows.cpp).
    void OnToolsOptions();
    void OnWindowColorMixer();
    // When this view is the last of the document the Pages panel shows, the panel goes, so that
    // it never points at a closed document; the next Window > Pages... makes a new one.
    void ReleasePagesPanel();

    // ---- Pictures, import and raster and text export (TelvaViewImportExport.cpp) ----------------
    // File > Export: the format follows the extension of the name chosen, never the filter entry;
    // "TXT" is the document's text, "AI", "PDF" and "EPS" go to ExportVectorFile, the rest are
    // pictures through the Bitmap Export dialog. Every file is written beside the target under a
    // temporary name and renamed over it only when complete.
    void OnFileExport();
    // Disabled while master pages are edited.
    void OnUpdateFileExport(CCmdUI* pCmdUI);
    // File > Import: a picture or a text file waits for the picture tool's click.
    void OnFileImport();
    void OnUpdateFileImport(CCmdUI* pCmdUI);
    // Insert Picture: the picture tool, which places what File > Import left.
    void OnInsertPicture();
    // The export of a chosen name, dialogs included; TRUE when a file was written.
    BOOL ExportToFile(const CString& path);
    // The linked pictures an export shows as placeholders: of every page, the current one or the selection.
    void MissingExportedPictures(BOOL bAllPages, BOOL bSelectedOnly, CStringArray& missing);
    // The text, after its dialog: the first selected object's story or the whole document's.
    BOOL ExportTextFile(const CString& path);
    BOOL WriteTextFile(const CString& path, BOOL bSelectedOnly);
    // The picture, after the Bitmap Export dialog (and for a picked colour the transparent-colour
    // dialog); the document stays as it was, its modified flag too.
    BOOL ExportPictureFile(const CString& path, const CString& extension);
    // Renders what the record says and saves it by the path's extension; FALSE, with nothing left
    // at the path, when the picture cannot be made or written. With bPickColor the transparent
    // colour is asked for.
    BOOL WritePictureFile(const CString& path, CRasterExportParams& params, BOOL bPickColor);
    // The selection (or the page with its master) drawn into a new 24-bit picture of the record's
    // pixel size at its resolution, the export rectangle's top-left at pixel (0, 0), over the
    // background colour. Null when the bitmap cannot be made.
    CSharedDib* RenderExportPicture(const CRasterExportParams& params, COLORREF background);
    // The selection rectangle, and the page's content united with its master's, each widened by
    // the BitmapExportPad setting.
    CRect GetExportSelectionArea();
    CRect GetExportPageArea();
    // The shown objects that are selected, bottom first; every object of the list, in order.
    void DrawSelectedVisibleObjects(CDC* pDC);
    void DrawObjectList(CDC* pDC, CObList* pList);
    // Import by the path's extension; TRUE when an object now waits for placing. A picture that
    // cannot be read is reported and nothing waits.
    BOOL ImportFile(const CString& path);
    BOOL ImportPicture(const CString& path);
    BOOL ImportText(const CString& path);
    // A text file's bytes as the program's paragraphs: carriage returns only, UTF-16 (either byte
    // order) mapped unit by unit to the program's code page with '?' for what it lacks, 8-bit text
    // ending in a carriage return; never empty.
    static CString DecodeImportedText(const BYTE* pBytes, size_t size);
    // The folders the last export and import ended in; settings of the run only.
    static CString& ExportFolder();
    static CString& ImportFolder();

    // ---- Vector export (TelvaViewVectorExport.cpp) ----------------------------------------------
    // File > Export's vector formats; the extension comes upper-cased ("AI", "PDF", "EPS").
    // TRUE when the file was written; FALSE once the user has been told why, with nothing
    // left at the path.
    BOOL ExportVectorFile(const CString& path, const CString& extension);

    // ---- Rulers (TelvaViewRuler.cpp) -----------------------------------------------------------
    // The record the rulers draw from: page, margins, page place and zoom, and while one
    // multi-line text object is edited its text rectangle and insets.
    void GetRulerInfo(RulerInfo& info);
    // The spacing of the application's current measurement unit (inches without the program's
    // application object).
    void GetRulerUnit(struct RulerUnit& unit) const;
    // The paragraph format of the edited text's selection: TRUE when one object's text is
    // edited, else FALSE with the application's default format.
    BOOL GetSelParaFormat(struct ParaFormat& format);
    // Applies the format to the edited object, which records it for undo; the other views
    // redraw the object and the document is modified. Nothing unless text is edited.
    void SetSelParaFormat(struct ParaFormat& format);

    // ---- Paragraph formats and styles (TelvaViewParaCommands.cpp) ---------------------------------
    static constexpr UINT kApplyParaStyleMessage = WM_USER + 66;
    static constexpr UINT kQueryParaStyleMessage = WM_USER + 67;
    // The format goes to the one selected object: while it is edited with a quick redraw, else
    // when it holds text. The other views redraw it and the document is modified only when the
    // object recorded a change.
    void ApplySelParaFormat(struct ParaFormat& format);
    // The object applies the format; the other views and the document follow when it recorded
    // a change.
    void SetObjectParaFormat(CTelvaObj* pObj, struct ParaFormat& format);
    // A format of the alignment alone, through ApplySelParaFormat.
    void SetSelAlignment(WORD nAlignment);
    void OnTextAlignment(UINT nID);
    void OnUpdateTextAlignment(CCmdUI* pCmdUI);
    void OnEnlargingIndent();
    void OnReducingIndent();
    void OnUpdateIndent(CCmdUI* pCmdUI);
    // Checked when every considered paragraph has the alignment, indeterminate when they differ.
    void UpdateAlignmentCheck(CCmdUI* pCmdUI, WORD nAlignment);
    // WM_USER+66 with 1 and a ParagraphStyle: the style for the selected text; returns 1.
    LRESULT OnApplyParaStyle(WPARAM wParam, LPARAM lParam);
    // WM_USER+67 with 1 and a ParaStyleQuery: the style of the one selected text; returns 1.
    LRESULT OnQueryParaStyle(WPARAM wParam, LPARAM lParam);
    // Several selected objects: the text blocks are replaced by styled copies and the stories of
    // the text frames styled whole, recorded as one step.
    void ApplyParaStyleToSelection(const struct ParagraphStyle& style);

    // ---- Paragraph, bullet, numbering and style dialogs (TelvaViewParaDialogs.cpp) -------------
    // The one selected object's paragraph format with its validity flags: of the edited
    // selection, else of the whole text. FALSE without exactly one selected object.
    BOOL QuerySelParaFormat(struct ParaFormat& format, BOOL* pValid);
    void OnTextParagraph();
    void OnUpdateTextParagraph(CCmdUI* pCmdUI);
    // Opens a list dialog on the selected text's format; after OK its presets are kept and its
    // format applied.
    void RunListDialog(class CListFormatDlg& dialog);
    void OnTextBullets();
    void OnTextNumbering();
    void OnUpdateTextListDialog(CCmdUI* pCmdUI);
    // The Paragraph Styles window, made once and shown again, on the view's document.
    void OnWindowParagraphStyle();
    // A text dialog moves beside the selection's bounds, 10 pixels off, side first.
    void PlaceDialogBesideSelection(CWnd* pDialog);

    // ---- Character formats and the character effects (TelvaViewCharCommands.cpp) --------------
    // The character format of the edited text's selection; FALSE, the record untouched, unless
    // one object's text is edited and still is after it answered.
    BOOL GetSelCharFormat(struct CharFormat& format);
    // The rule most text format commands share: one selected object that is edited, or that
    // holds text and is not artistic text.
    void OnUpdateTextFormat(CCmdUI* pCmdUI);
    // Bold, Italic and Underline switch their effect off where the whole selection has it and on
    // otherwise, and change nothing else of the text.
    void OnCharacterBold();
    void OnCharacterItalic();
    void OnCharacterUnderline();
    void OnUpdateCharacterBold(CCmdUI* pCmdUI);
    void OnUpdateCharacterItalic(CCmdUI* pCmdUI);
    void OnUpdateCharacterUnderline(CCmdUI* pCmdUI);
    void ToggleCharEffect(DWORD nEffect);
    // Checked where the text has the effect throughout, indeterminate where it is mixed.
    void UpdateCharEffectCheck(CCmdUI* pCmdUI, DWORD nEffect);
    // The single selected object takes the format; when it recorded a change, the other views
    // redraw it and the document is modified.
    void SetSelectedCharFormat(CTelvaObj* pObj, struct CharFormat& format);

    // ---- The text format bar's messages (TelvaViewFormatBar.cpp) -------------------------------
    // The bar's font, size and leading boxes send these with a FormatBarNotify in lParam.
    static constexpr UINT kGetCharFormatMessage = WM_USER + 30;
    static constexpr UINT kSetCharFormatMessage = WM_USER + 31;
    static constexpr UINT kFormatControlFocusMessage = WM_USER + 32;
    static constexpr UINT kFormatControlKillFocusMessage = WM_USER + 33;
    static constexpr UINT kFormatControlDoneMessage = WM_USER + 34;
    // The largest character size and leading a format may carry, in twips: ten inches, and the
    // automatic leading of that size. The bar holds its boxes to the same limits.
    static constexpr LONG kMaxFormatSize = 14400;
    static constexpr LONG kMaxFormatLeading = kMaxFormatSize * 6 / 5;
    // The record of the one selected object: its edited selection, its whole text, or for
    // another object the default format with only size and face valid. Mask 0 and 1 without
    // exactly one selected object, else 0.
    LRESULT OnGetCharFormatMsg(WPARAM wParam, LPARAM lParam);
    // The record's set attributes go to the one selected text object; 1 when the record's size
    // or leading is out of bounds or the selection is not one object, else 0.
    LRESULT OnSetCharFormatMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnFormatControlFocus(WPARAM wParam, LPARAM lParam);
    LRESULT OnFormatControlKillFocus(WPARAM wParam, LPARAM lParam);
    // A box closed its list or took Enter or Escape: the keyboard comes back to the view.
    LRESULT OnFormatControlDone(WPARAM wParam, LPARAM lParam);
    BOOL HasFormatControlFocus() const { return m_bFormatControlFocus; }

    // ---- Text attribute commands (TelvaViewTextAttributes.cpp) ---------------------------------
    // Text > Attribute > Vertical Alignment: 1 top, 2 centre, 4 bottom, recorded for undo.
    void SetSelVertAlign(WORD nAlign);
    void OnVerticalAlign(UINT nID);
    void OnUpdateVerticalAlign(CCmdUI* pCmdUI);
    // Text > Show Paragraph Sign: the marks of paragraph ends shown or hidden in every view.
    void OnShowParagraphSign();
    void OnUpdateShowParagraphSign(CCmdUI* pCmdUI);
    // Numbered Lists and Bulleted Lists: the list switched off where the whole text has it,
    // else on with the current preset, hanging by an indent that grows with the text's size.
    void ToggleList(WORD nListKind);
    void OnNumberedLists();
    void OnBulletedLists();
    void OnUpdateNumberedLists(CCmdUI* pCmdUI);
    void OnUpdateBulletedLists(CCmdUI* pCmdUI);
    void UpdateListCheck(CCmdUI* pCmdUI, WORD nListKind);
    // Text > Attribute > Character Attribute > Color...: the colour drop-down at the Formatting
    // toolbar's colour button; the chosen colour alone goes to the text.
    void OnCharacterColor();
    void OnUpdateCharacterColor(CCmdUI* pCmdUI);
    // Drop Cap stands on the toolbar without a command.
    void OnUpdateDropCap(CCmdUI* pCmdUI);
    // Text > Attribute > Offset...: the text insets of one text block or frame, recorded for undo.
    void OnTextOffset();
    void OnUpdateTextOffset(CCmdUI* pCmdUI);

    // ---- Text > Select Font... (TelvaViewSelectFont.cpp) -----------------------------------------
    // The dialog edits what the selection's characters share; OK applies what the user set.
    void OnTextSelectFont();
    // Off for artistic text being edited; else the rule of the text format commands.
    void OnUpdateTextSelectFont(CCmdUI* pCmdUI);

    // ---- The Table menu (TelvaViewTable.cpp) ----------------------------------------------------
    // The one selected object when it is a table whose cells are edited here; else null.
    CTable* GetEditedTable();
    void OnTableInsertRowsAbove();
    void OnTableInsertRowsBelow();
    void OnTableInsertColumnsLeft();
    void OnTableInsertColumnsRight();
    void OnTableDeleteRows();
    void OnTableDeleteColumns();
    void OnUpdateTableInsertRows(CCmdUI* pCmdUI);
    void OnUpdateTableInsertColumns(CCmdUI* pCmdUI);
    void OnUpdateTableDeleteRows(CCmdUI* pCmdUI);
    void OnUpdateTableDeleteColumns(CCmdUI* pCmdUI);
    // Table > Select Row, Select Column, Select Table: the table's own selections, while its
    // cells are edited; nothing is changed.
    void OnTableSelectRow();
    void OnTableSelectColumn();
    void OnTableSelectTable();
    void OnUpdateTableSelectRow(CCmdUI* pCmdUI);
    void OnUpdateTableSelectColumn(CCmdUI* pCmdUI);
    void OnUpdateTableSelectTable(CCmdUI* pCmdUI);
    // Table > Format Table...: the one selected table, edited or not, in the Format Table
    // dialog; OK applies it as one undoable step.
    CTable* GetFormattableTable();
    void OnTableFormatTable();
    void OnUpdateTableFormatTable(CCmdUI* pCmdUI);

    // ---- Keyboard, typing and text edit steps (TelvaViewTextKeys.cpp) ---------------------------
    void Beep() override;
    // Text > Insert Special Character > Auto Page Number, into the frame being edited.
    void OnInsertAutoPageNumber();
    void OnUpdateInsertAutoPageNumber(CCmdUI* pCmdUI);

    // ---- Input, status and guides (TelvaViewInput.cpp) -----------------------------------------
    void UpdateStatusPane(int nPane) override;
    void ShowStatusMessage(LPCSTR text) override;
    BOOL HitTestGuide(int x, int y, GuideLine& hit);
    void BeginGuideFromRuler(BOOL bHorizontal);
    // The message the rulers get, through the document frame, to move their pointer marks.
    static constexpr UINT kRulerCursorMessage = 0x43E;
    static constexpr UINT kContextMenu = 112;

    // ---- Invalidation (TelvaViewPaint.cpp) -----------------------------------------------------
    void InvalidateObject(CTelvaObj* pObj) override;
    void InvalidateDocRect(int l, int t, int r, int b) override;
    void InvalidateTrackerRect(CRect rect) override;
    void InvalidateSelection();
    void InvalidateStoredSelection() override;
    // The window's own invalidation (client pixels).
    void InvalidateClientRect(const CRect& rect, BOOL bErase);
    void InvalidateAll(BOOL bErase) override;
    void DrawSelectionHandles(CDC* pDC, int nState) override;
    void DrawSelectionFrame(CDC* pDC, int nState) override;

    // The mouse capture of the tools.
    BOOL HasCapture() const;
    void ReleaseCapture();

    // The cursor the view shows: a system cursor name or a cursor resource of the program.
    HCURSOR LoadStandardCursor(LPCSTR name) override;
    HCURSOR LoadProgramCursor(UINT nResourceId) override;
    void SetCursorResource(UINT nResourceId) override { m_nCursorResource = nResourceId; }

    // The objects leave the regroup list: they are no longer the members a Regroup would gather.
    void ForgetRegroupMembers(const CObList& objects) override;

    // ---- The view's state for the frames, panels, services and tests ----------------------------
    // The locked list grows by one object (ClearLockedList and SetLockedList replace it).
    void AddToLockedList(CObject* pObj) { m_lockedList.AddTail(pObj); }
    // The members the last Ungroup left, which Regroup gathers again.
    const CObList& GetRegroupList() const { return m_regroupList; }
    // The stories whose frames wrap around what is being changed: the story and the first and
    // last of its frames that are affected.
    struct ReflowEntry {
        LONG storyId;
        LONG first;
        LONG last;
    };
    INT_PTR GetReflowCount() const { return m_reflowList.GetSize(); }
    ReflowEntry GetReflowEntry(INT_PTR nIndex) const;
    // The stored selection rectangle becomes what the selection measures now.
    void StoreSelectionRect() { m_rcSelection = GetSelectionRect(); }
    // The locked rectangle as last stored (RefreshLockedRect stores it; GetLockedRect measures).
    CRect GetStoredLockedRect() const { return m_rcLocked; }
    // The selection kind as last stored, which the handles and transforms follow;
    // GetSelectionKind measures the selection, StoreSelectionKind stores what it measures.
    int GetStoredSelectionKind() const { return m_nSelectionKind; }
    void SetStoredSelectionKind(int nKind) { m_nSelectionKind = nKind; }
    void StoreSelectionKind() { m_nSelectionKind = GetSelectionKind(); }
    // The framework activates the view; frames and tests that host a view alone set it.
    void SetActive(BOOL bActive) { m_bActive = bActive; }
    // Zoom: the table index (SetZoom applies one, SetZoomIndex only records it) and the ratio
    // the mapping uses.
    UINT GetZoomIndex() const { return m_nZoomIndex; }
    void SetZoomIndex(UINT nIndex) { m_nZoomIndex = nIndex; }
    void SetZoomRatio(int num, int den);
    // The display mode (0 normal, 1 wireframe, 2 draft) and the page margin lines.
    void SetViewMode(int nMode) { m_nViewMode = nMode; }
    BOOL AreMarginsShown() const { return m_bShowMargins; }
    void ShowMargins(BOOL bShow) { m_bShowMargins = bShow; }
    // View > Show Objects: OLE objects draw their border on screen.
    BOOL AreObjectsShown() const { return m_bShowObjects; }
    // The stand-ins for the GridSize and SnapToGrid settings while no program application runs.
    void SetStandInGridSize(int nGridSize) { m_nGridSize = nGridSize; }
    void SetStandInSnapToGrid(BOOL bSnap) { m_bSnapToGrid = bSnap; }
    // The cursor resource the view shows last (0 for a system cursor).
    UINT GetCursorResource() const { return m_nCursorResource; }
    // A guide is being dragged out of a ruler.
    BOOL IsGuideDragging() const { return m_bGuideDrag; }
    void SetGuideDragging(BOOL bDragging) { m_bGuideDrag = bDragging; }
    // The next repaint of the edited text object redraws that object alone.
    BOOL IsQuickTextUpdatePending() const { return m_bQuickTextUpdate; }
    void RequestQuickTextUpdate() { m_bQuickTextUpdate = TRUE; }
    // The mappings OnPrepareDC chooses from: rendering for export, an object into a picture or
    // a brush, and measuring (SetMeasureDC sets the mode with its DC).
    void SetRenderingExport(BOOL bOn) { m_bRenderExport = bOn; }
    void SetRenderingObject(BOOL bOn) { m_bRenderObject = bOn; }
    void SetRenderingBrush(BOOL bOn) { m_bRenderBrush = bOn; }
    void SetMeasureMode(int nMode) { m_nMeasureMode = nMode; }
    const RenderSettings& GetRenderSettings() const { return m_renderSettings; }
    void SetRenderResolution(int dpiX, int dpiY)
    {
        m_renderSettings.dpiX = dpiX;
        m_renderSettings.dpiY = dpiY;
    }
    // RenderObjectToDib renders at the target DC's own resolution, whatever the zoom.
    BOOL IsUsingDeviceResolution() const { return m_bDeviceResolution; }
    void UseDeviceResolution(BOOL bOn) { m_bDeviceResolution = bOn; }
    // The printer's resolution and the document point at its page origin, while a job prints.
    CSize GetPrintDpi() const { return m_printDpi; }
    void SetPrintMapping(CSize dpi, CPoint origin)
    {
        m_printDpi = dpi;
        m_ptPrintOrigin = origin;
    }
    // What the print job prints: spreads, and spreads in catalog order.
    BOOL IsPrintingSpreads() const { return m_bPrintSpreads; }
    BOOL IsCatalogPrinting() const { return m_bCatalogPrinting; }
    void SetSpreadPrinting(BOOL bSpreads, BOOL bCatalog)
    {
        m_bPrintSpreads = bSpreads;
        m_bCatalogPrinting = bCatalog;
    }
    // Drag and drop: the window the drop target is registered for (null when none), whether
    // this view's selection is being dragged out, and the feedback drawn for a drag over the
    // view (client pixels; no effect while none is drawn).
    CWnd* GetDropTargetWindow() const;
    BOOL IsDraggingSelectionOut() const { return m_bOwnDrag; }
    CRect GetDropFeedbackRect() const { return CRect(m_ptLastDrag, m_dragSize); }
    DROPEFFECT GetDropFeedbackEffect() const { return m_prevDropEffect; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnImeChar(WPARAM wParam, LPARAM lParam);
    void OnSetFocus(CWnd* pOldWnd);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnSize(UINT nType, int cx, int cy);
    void OnZoom(UINT nID);
    void OnUpdateZoom(CCmdUI* pCmdUI);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // Tool and auto-shape commands (TelvaViewTools.cpp).
    void OnToolCommand(UINT nID);
    void OnUpdateToolCommand(CCmdUI* pCmdUI);
    void OnAutoShapeCommand(UINT nID);
    void OnUpdateAutoShapeCommand(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // Origins and extents of a prepared DC.
    struct Mapping {
        CPoint windowOrg;
        CPoint viewportOrg;
        CSize windowExt;
        CSize viewportExt;
    };
    Mapping GetClientMapping();
    static Mapping ReadMapping(CDC* pDC);
    static CPoint DocToDevice(const Mapping& map, POINT point);
    static CPoint DeviceToDoc(const Mapping& map, POINT point);
    void PrepareScreenMapping(CDC* pDC);
    // Appends an object and brings the selection kind and rectangle up to date.
    void AppendToSelection(CTelvaObj* pObj);
    void CreatePens();
    static CStatusBar* GetStatusBar();
    // Painting parts (TelvaViewPaint.cpp).
    void DrawForPrinter(CDC* pDC);
    void DrawWhileEditing(CDC* pDC);
    void DrawFullPaint(CDC* pDC);
    void DrawPageDecorations(CDC* pDC);
    void FillPaper(CDC* pDC, const CRect& clip);
    CRect GetGridArea(CDC* pDC, int nGrid);
    void DrawGridDots(CDC* pDC, const CRect& area, int nGrid, CPoint first);
    // Tracking parts (TelvaViewTrack.cpp).
    CDC* MakePreparedClientDC();
    void MakeTrackDC(CPen* pPen);
    void ReleaseTrackDC();
    BOOL MovedSelectionFits(int dx, int dy) const;
    void DrawTrackOutline(const CSelectionDrag& drag);
    void DrawSelectionRectFeedback();
    void DrawSelectedObjects();
    void DrawHandleFeedback(const CSelectionDrag* pDrag, BOOL bHeadOnly);
    // The rotate and skew tool's centre handle is being dragged: only its mark is drawn.
    BOOL IsDraggingRotationCenter(const CSelectionDrag* pDrag) const;
    // The select tools' move or handle drag in progress in this view; null for none (a drawing
    // tool's creation drag has none: its feedback is the live object's).
    CSelectionDrag* GetSelectionDrag() const;
    // Input parts (TelvaViewInput.cpp).
    BOOL IsGuideTool() const;
    void ShowContextMenu(CPoint point);
    void ScrollWhileEditing(UINT nScrollCode, UINT nPos);
    CTelvaObj* GetSingleSelected() const;
    // Tool parts (TelvaViewTools.cpp).
    enum NodeEntry { kFullNodeEntry, kShortNodeEntry, kShortNodeEntryKeepingMany };
    CTelvaObj* GetFirstSelected() const;
    void ForgetSelectionInViews();
    void ChangeFromSelectTool(int nTo, int nCount);
    void ChangeFromRotateTool(int nTo, int nCount);
    void ChangeFromZoomTool(int nTo, int nCount);
    void ChangeFromEditTextTool(int nTo, int nCount);
    void ChangeFromCurveTool(int nFrom, int nTo, int nCount);
    void ChangeFromOtherTool(int nTo, int nCount);
    void EnterNodeEditing(int nCount, NodeEntry entry);
    void LeaveNodeEditing(int nTo, int nCount);
    void EnterTextEditing(int nCount);
    void BeginTextEntry(CTelvaObj* pObj, BOOL bLockTest);
    void EnterTextFromOtherTool(int nCount);
    void LeaveTextEditing(int nTo, int nCount);
    void EnterLinkTool();
    void EnterPictureTool();
    // Lets the current tool finish the curve it is drawing.
    void EndCurveInProgress();
    BOOL FinishToolChange(int nTo);
    // ---- Private: table commands (helpers) -------------------------------------------------------
    // The command on the edited table, then the other views told and the document modified.
    void RunTableCommand(void (CTable::*command)(CObjectView*));
    void UpdateTableCommand(CCmdUI* pCmdUI, BOOL (CTable::*allowed)() const);
    // A selection of the edited table's cells, which changes nothing, and its enabling: the
    // table's own answer while it is edited, else off.
    void RunTableSelection(void (CTable::*select)(CObjectView*));
    void UpdateTableSelection(CCmdUI* pCmdUI, void (CTable::*update)(CCmdUI*));

    // ---- Private: selection queries (helpers) ---------------------------------------------------
    void AddStoryFramesAfter(CTelvaObj* pFrame, CRect& affected);
    void AddToReflowList(LONG nStoryId, int nFrame);

    // ---- Private: handles (helpers) -------------------------------------------------------------
    // Whether the handles of the current tool and kind sit in the eight-handle layout.
    BOOL UsesEightHandleLayout() const;
    // The document length of 4 client pixels: half a handle's side.
    int GetHandleHalfSize();
    BOOL ClientReachesBeyondPasteboard();

    // ---- Private: transformation (helpers) ------------------------------------------------------
    // Under the rotate and skew tool: the handle that moves the rotation centre, the handles
    // that rotate and those that skew, by the selection kind.
    BOOL IsPivotHandle(int nHandle) const;
    BOOL IsRotatingHandle(int nHandle) const;
    BOOL IsSkewingHandle(int nHandle) const;
    void SetSkewAnchor(CSelectionDrag& drag, const CRect& rect, int nHandle);
    CRect ResizeStep(CSelectionDrag& drag, int nHandle, int x, int y, BOOL bApply);
    void ScaleSelection(int ax, int ay, int dW, int dH, const CRect& from);

    // ---- Private: finishing drags (helpers) -----------------------------------------------------
    void PushUndo(CUndoAction* pRecord);
    int GetSelectionActivePart();
    CPoint GetDragReleasePoint(const CSelectionDrag& drag, int x, int y);
    CSize GetStoredMove(const CSelectionDrag& drag) const;
    // The outline drag's transform of the source objects at the release, and its record.
    void TransformOutlineHandleDrag(CSelectionDrag& drag, const CPoint& release);
    void RecordLiveHandleDrag(CSelectionDrag& drag, const CPoint& release);
    void RecordRotateSkew(const CSelectionDrag& drag, int nHandle, const CPoint& release, BOOL bApply);
    void SettleAfterOutlineDrag(const CSelectionDrag& drag);
    // The records most drags end with: a move of the selection, a handle's move from where the
    // drag took it (with the rotation centre of the time when given), the rotation centre's move.
    void PushMoveRecord(const CSize& d);
    void PushHandleMoveRecord(const CSelectionDrag& drag, int nHandle, const CPoint& to, const CPoint* pCenter);
    void RecordRotateAnchorMove(const CSelectionDrag& drag, const CPoint& to);
    // A copy drag: the selection and a clone of each; then the record takes both, the clones join
    // the document and become the selection.
    void CloneSelection(CObList& sources, CObList& copies);
    void AdoptDroppedCopies(CUndoDupTransform* pRecord, CObList& sources, CObList& copies);
    void CopyDragMove(const CSelectionDrag& drag);
    void CopyDragHandle(CSelectionDrag& drag);

    // ---- Private: clipboard (helpers) -----------------------------------------------------------
    // Takes the selected objects out of the document into a delete record and pushes it.
    void DeleteSelectionWithRecord();
    void HideTextFramesBar();
    // Read objects join what the document edits and become the selection, with a "Paste" record.
    void InsertPastedObjects(CObList& pasted);
    // Adds read objects to what the document edits and appends them to the selection.
    void AddPastedObjects(CObList& pasted);
    BOOL IsSingleOleSelection();

    // ---- Private: drop (helpers) ----------------------------------------------------------------
    // The "Quillomark Object" data read into new objects appended to the list; FALSE, and the
    // list untouched, when it is missing or damaged.
    BOOL ReadNativeObjects(COleDataObject* pDataObject, CObList& objects);
    void ReadDragInfo(COleDataObject* pDataObject);
    void MoveSelectionTo(CPoint point);
    // Dropped objects placed with their top-left at the point (twips), selected, with a record.
    BOOL DropNativeObjects(COleDataObject* pDataObject, CPoint point);
    class COleDataSource* MakeSelectionDataSource(CPoint ptGrab);

    // ---- Private: mouse tools (helpers) ---------------------------------------------------------
    // The interaction of the current tool in progress in this view; without one, the replay's
    // drag during an undo or redo, else null.
    class CToolInteraction* GetCurrentInteraction() const;
    // A command replaced what a drawing tool was creating: the selection's handles show again.
    void StopHidingHandles();
    // The view goes: the tools drop what they hold of its drags and modes.
    void EndToolInteractions();
    // Undo or redo of the newest record, with the drag state of a replay (TelvaViewUndo.cpp).
    BOOL ReplayRecord(CTelvaDoc* pDoc, BOOL bUndo);
    // The drag state of the undo or redo being replayed; null outside one.
    class CToolInteraction* m_pReplayDrag = nullptr;
    // The tool object of the current tool id; null for the ids without a tool (7, 30).
    static CViewTool* GetCurrentToolObject();
    // Tab and Shift+Tab: the next shown object up or down the stacking order, wrapping.
    void SelectNextShown(BOOL bBackwards);
    void DeleteByKey();

    // ---- Private: zoom and nodes (helpers) ------------------------------------------------------
    // The table index one step in or out from the current zoom; -1 when there is none.
    int GetZoomInIndex() const;
    int GetZoomOutIndex() const;
    void CenterDocPoint(int x, int y);

    // ---- Private: rulers (helpers) --------------------------------------------------------------

    // ---- Private: arrange (helpers) -------------------------------------------------------------
    // The selected objects in the stacking order of what is shown, bottom first.
    void GetSelectionInStackingOrder(CObList& list);
    // A new undo record's page position and tool are the current ones.
    void GetRecordPlace(int& nPage, int& bMaster) const;
    // The curve takes the object's outline and its own copy of the object's fill.
    static void TakeOutlineAndFill(CTelvaObj* pCurve, CTelvaObj* pFrom);
    void FillOrderRecord(class CUndoOrder* pRecord);
    void RotateSelection(int nLeft);
    void MirrorSelection(int bHorizontal);
    BOOL CanMirrorSelection();
    // The members, in stacking order, leave the page for the record; a group of their copies
    // goes on top and is selected. Group and Regroup share it.
    void GroupObjects(const CObList& members, CObList* pRecordObjects);
    // Copies of the group's members (nested groups dissolved when bFlatten) replace it.
    void UngroupSelection(BOOL bFlatten);

    // ---- Private: transformation panel (helpers) ------------------------------------------------
    class CTransformPage* GetTransformPage(int nPage) const;
    class CTransformPage* MakeTransformPage(int nPage);
    void FillNewTransformPage(class CTransformPage* pPage);
    void PrepareTransformPage(class CTransformPage* pPage, BOOL bNew);
    void ChangeToolForPage(int nPage);
    // The steps before and after every page's transform.
    BOOL BeginPanelTransform(WPARAM wParam, LPARAM lParam);
    void RunPanelTransform(WPARAM wParam, LPARAM lParam, BOOL bDuplicate);
    void EndPanelTransform();
    // Each returns FALSE when the selection's kind refuses the size, without the closing steps.
    BOOL PanelMove(const struct TransformMoveRecord& record, BOOL bDuplicate);
    void PanelRotate(const struct TransformRotateRecord& record, BOOL bDuplicate);
    BOOL PanelSize(const struct TransformSizeRecord& record, BOOL bDuplicate);
    void PanelMirror(const struct TransformMirrorRecord& record, BOOL bDuplicate);
    void PanelSkew(const struct TransformSkewRecord& record, BOOL bDuplicate);
    CSize GetPanelMoveOffset(const struct TransformMoveRecord& record) const;
    BOOL PanelMoveFits(const CSize& d) const;
    void MoveSelectionByPanel(const CSize& d);
    BOOL PanelRotationFits(double c, double s) const;
    BOOL SizeFramedByPanel(const struct TransformSizeRecord& record, BOOL bDuplicate);
    BOOL SizeSelectionByPanel(const struct TransformSizeRecord& record, BOOL bDuplicate);
    // One direction of a skew about the middle of the stored rectangle's bottom (horizontal) or
    // left (vertical) edge; the factor applied, 0 when the skew was dropped.
    double SkewByPanel(double angle, BOOL bHorizontal, CPoint& anchor);
    BOOL CheckPanelSkew();
    // Apply To Duplicate: the selection's copies join the document and become the selection;
    // the sources are left in the list given.
    void SelectPanelDuplicates(CObList& sources);
    void PushPanelDuplicates(class CUndoDupTransform* pRecord, CObList& sources);

    // ---- Private: curve tools (helpers) ---------------------------------------------------------
    // The pages Convert To Curve works on: the master spread's, the facing spread's or the
    // current page, as (index, master flag) pairs.
    void GetPagesShown(CArray<CPoint, CPoint>& pages) const;
    // The converted curve of a selected object, with its outline, fill, lock and wrap mode.
    class CDrawBezier* ConvertForCommand(CTelvaObj* pObj);

    // ---- Private: node editing (helpers) --------------------------------------------------------

    // ---- Private: auto-shapes (helpers) ---------------------------------------------------------

    // ---- Private: pages and masters (helpers) ---------------------------------------------------

    // ---- Private: pictures, import and export (helpers) -----------------------------------------
    // Draws the exported objects into a bitmap of the record's size; FALSE when it cannot be made.
    BOOL DrawExportBitmap(CBitmap& bitmap, const CRasterExportParams& params, COLORREF background);

    // ---- Private: vector export (helpers) -------------------------------------------------------


    // Zoom parts (TelvaViewZoom.cpp).
    CSize GetPagePixelsAt100();

    // ---- Fields ---------------------------------------------------------------------------------
    // The selection and the locked objects, their rectangles as last stored, and the selection's
    // kind (a kSelectionKind value) as last stored.
    CObList m_selection;
    CObList m_lockedList;
    CRect m_rcSelection{0, 0, 0, 0};
    CRect m_rcLocked{0, 0, 0, 0};
    int m_nSelectionKind = 1;
    // The selection queries' working rectangle, which the clips and effects read too.
    CRect m_rcSelectionCopy;
    // The selection was made with a rubber band.
    BOOL m_bMarqueeSelection = FALSE;
    // The rotate and skew tool's centre (document twips).
    CPoint m_ptRotateCenter{0, 0};
    // The tracking feedback: its mode (0 none) and the prepared client DC it draws on; owned.
    int m_nTrackMode = 0;
    CDC* m_pTrackDC = nullptr;
    // What File > Import left for the picture tool's click, and the text an imported text frame
    // is given when it is placed; both owned until the click places them.
    CTelvaObj* m_pPendingObject = nullptr;
    CString* m_pPendingText = nullptr;
    // The linked-frame edit a frame asked for, carried out when its posted message arrives.
    struct LinkedFrameEdit {
        CTelvaObj* pFrame = nullptr;   // not owned; checked against the selection on arrival
        int nFrameIndex = 0;
        int nCaret = 0;
    };
    LinkedFrameEdit m_linkedFrameEdit;
    // Set while a font box of the text format bar holds the keyboard focus.
    BOOL m_bFormatControlFocus = FALSE;
    // Zoom: the ratio the mapping uses and the table index it came from.
    int m_nZoomNum = 1;
    int m_nZoomDen = 1;
    UINT m_nZoomIndex = kZoomWholePage;
    // What the view shows and how.
    BOOL m_bActive = FALSE;
    int m_nViewMode = 0;
    BOOL m_bShowMargins = TRUE;
    BOOL m_bShowObjects = FALSE;
    COLORREF m_crGrid = RGB(204, 204, 204);
    int m_nGridSize = 80;
    BOOL m_bSnapToGrid = FALSE;
    UINT m_nCursorResource = 0;
    BOOL m_bGuideDrag = FALSE;
    BOOL m_bQuickTextUpdate = FALSE;
    BOOL m_bScrollingWhileEditing = FALSE;
    // The object lists beside the selection and the locked list.
    CObList m_regroupList;
    CPtrArray m_reflowList;   // owned ReflowEntry records
    // Pages and printing.
    int m_nDrawPageNumber = 1;
    int m_nFirstPageNumber = 1;
    int m_nPrintPage = 1;
    BOOL m_bPrintSpreads = FALSE;
    BOOL m_bCatalogPrinting = FALSE;
    CSize m_printDpi{0, 0};
    CPoint m_ptPrintOrigin{0, 0};
    // Rendering into pictures, brushes and exports, and measuring.
    BOOL m_bRenderExport = FALSE;
    BOOL m_bRenderSelectionOnly = FALSE;
    BOOL m_bRenderObject = FALSE;
    BOOL m_bRenderBrush = FALSE;
    RenderSettings m_renderSettings;
    // Set while a picture is exported or an object is rendered off screen: hatch and pattern
    // fills then go through the fill renderer, as on a printer.
    BOOL m_bExportingPicture = FALSE;
    BOOL m_bRenderingOffscreen = FALSE;
    BOOL m_bDeviceResolution = FALSE;
    CDC* m_pMeasureDC = nullptr;   // owned
    int m_nMeasureMode = 0;
    // The tracking pens.
    CPen m_penSelectTrack;
    CPen m_penSolidBlue;   // also the guide tracking pen
    CPen m_penRotateCenter;
    CPen m_penCreateTrack;
    // The Fill Effects sheet while it is open; owned.
    CWnd* m_pFillSheet = nullptr;
    // Drag and drop.
    class COleDropTarget* m_pDropTarget = nullptr;   // owned
    BOOL m_bOwnDrag = FALSE;
    CSize m_dragSize{0, 0};     // device pixels: what is dragged over the view
    CSize m_dragOffset{0, 0};   // device pixels: where the cursor holds it
    CPoint m_ptLastDrag{0, 0};
    DROPEFFECT m_prevDropEffect = DROPEFFECT_NONE;
};
