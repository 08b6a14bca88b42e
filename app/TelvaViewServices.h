// The program's view answering the object model's questions: each call goes to CTelvaView.
#pragma once

#include "model/ViewServices.h"

// Holds no data of its own: the view is an argument of nearly every call, so one instance can
// serve several views. The signatures must match CViewServices exactly, and override makes the
// compiler reject one that drifts. A new question for the view needs a declaration in the base,
// one here and a body in the source file.
class CTelvaViewServices : public CViewServices {
public:
    // The entry point for code that holds a plain CView, since the other methods take a
    // CTelvaView.
    CTelvaView* AsProgramView(CView* pView) override;
    CView* AsView(CTelvaView* pView) override;
    CTelvaDoc* GetDocument(CTelvaView* pView) override;

    // These conversions return nothing; the result comes back in the argument, so keep a copy if
    // the original coordinates are still needed.
    void GetClientRect(CTelvaView* pView, CRect& rect) override;
    void ClientToScreen(CTelvaView* pView, CPoint& point) override;
    void ClientToDocRect(CTelvaView* pView, CRect& rect) override;
    void ClientToDocSize(CTelvaView* pView, CSize& size) override;
    void DocToClient(CTelvaView* pView, CPoint& point) override;
    void DocToClientRect(CTelvaView* pView, CRect& rect) override;
    void DocToClientPoints(CTelvaView* pView, POINT* points, int count) override;
    void DocToDeviceRect(CTelvaView* pView, CDC* pDC, CRect& rect) override;
    BOOL SnapToGrid(CTelvaView* pView, CPoint& point) override;
    // Numerator and denominator are separate integers, so callers can scale without rounding the
    // ratio first.
    int GetZoomNum(CTelvaView* pView) override;
    int GetZoomDen(CTelvaView* pView) override;

    CDC* CreateClientDC(CTelvaView* pView) override;
    void OnPrepareDC(CTelvaView* pView, CDC* pDC) override;
    BOOL HasCapture(CTelvaView* pView) override;
    void ReleaseCapture(CTelvaView* pView) override;
    HCURSOR LoadStandardCursor(CTelvaView* pView, LPCSTR name) override;
    HCURSOR LoadProgramCursor(CTelvaView* pView, UINT nResourceId) override;
    void SetCursorResource(CTelvaView* pView, UINT nResourceId) override;

    void InvalidateObject(CTelvaView* pView, CTelvaObj* pObj) override;
    void InvalidateAll(CTelvaView* pView, BOOL bErase) override;
    // Taken by value: the caller's rectangle is never altered, unlike in the conversions above.
    void InvalidateTrackerRect(CTelvaView* pView, CRect rect) override;
    void InvalidateStoredSelection(CTelvaView* pView) override;
    void DrawSelectionHandles(CTelvaView* pView, CDC* pDC, int nState) override;
    void DrawSelectionFrame(CTelvaView* pView, CDC* pDC, int nState) override;

    // A reference into the view. Do not keep it beyond the view's life, and do not walk the list
    // while calling something that may change the selection.
    CObList& GetSelection(CTelvaView* pView) override;
    CObList& GetLockedList(CTelvaView* pView) override;
    BOOL IsSelected(CTelvaView* pView, const CObject* pObj) override;
    void Deselect(CTelvaView* pView, CTelvaObj* pObj) override;
    BOOL IsTextEditing(CTelvaView* pView) override;
    int GetSelectionKind(CTelvaView* pView) override;
    CRect GetSelectionRect(CTelvaView* pView) override;
    // Writable, unlike the by-value GetSelectionRect: an assignment through it replaces what the
    // view remembers.
    CRect& GetStoredSelectionRect(CTelvaView* pView) override;
    void ResetTool(CTelvaView* pView) override;

    // The int&, CDC*& and CRect& results in this group are the view's own tracking state. One
    // interaction writes them and the next reads them, so leave them as the view expects when
    // tracking ends.
    int& GetTrackMode(CTelvaView* pView) override;
    CDC*& GetTrackDC(CTelvaView* pView) override;
    CPen* GetGuideTrackPen(CTelvaView* pView) override;
    CRect& GetTrackRect(CTelvaView* pView) override;

    BOOL IsActive(CTelvaView* pView) override;
    BOOL AreHandlesHidden(CTelvaView* pView) override;
    BOOL IsSnapToGrid(CTelvaView* pView) override;
    BOOL IsScrollingWhileEditing(CTelvaView* pView) override;
    int GetViewMode(CTelvaView* pView) override;
    // Returned by reference so that drawing code can set it, while the first page number is
    // read-only here.
    int& GetDrawPageNumber(CTelvaView* pView) override;
    int GetFirstPageNumber(CTelvaView* pView) override;
    void* GetObjectState(CTelvaView* pView) override;
    BOOL IsRenderingObject(CTelvaView* pView) override;
    // This flag and the next are writable through the reference. Nothing in this class resets
    // them, so code that sets one for a while must put the old value back, on early returns too.
    BOOL& GetRenderingOffscreen(CTelvaView* pView) override;
    BOOL& GetExportingPicture(CTelvaView* pView) override;
    CSharedDib* RenderObjectToDib(CTelvaView* pView, CTelvaObj* pBoundsObj, CTelvaObj* pDrawnObj,
                                  CDC* pTargetDC) override;

    int& GetDragHandle(CTelvaView* pView) override;
    int& GetToolState(CTelvaView* pView) override;
    BOOL& GetHandleHit(CTelvaView* pView) override;
    CPen* GetSelectTrackPen(CTelvaView* pView) override;
    void SetObjectTrackDC(CTelvaView* pView, int nMode) override;
    CRect& GetSelectionCopyRect(CTelvaView* pView) override;
    int GetLinkMode(CTelvaView* pView) override;
    BOOL IsRenderingExport(CTelvaView* pView) override;
    int GetHandleSize(CTelvaView* pView) override;
    void SetRotationCentre(CTelvaView* pView, CPoint centre) override;
    CPoint GetRotationCentre(CTelvaView* pView) override;
    // Names only the new tool; the old one is looked up by the implementation.
    void ChangeTool(CTelvaView* pView, int nTool) override;

    // The one question that takes no view, as its answer depends on the application object alone.
    BOOL HasFillEntries() override;
    int DrawFillPolyPolygon(CTelvaView* pView, CDC* pDC, const FillPointList* pPoints, const INT* pCounts,
                            int nPolygons, const FillRecord* pFill, int nFillMode, int dx, int dy, CRect bounds,
                            CSharedDib* pPicture) override;
    int DrawFillPolyPolygonDC(CTelvaView* pView, CDC* pDC, CDC* pRefDC, const FillPointList* pPoints,
                              const INT* pCounts, int nPolygons, const FillRecord* pFill, int nFillMode, int dx,
                              int dy, CRect bounds, CSharedDib* pPicture) override;
};
