// What the document, its objects, its undo records and its stories ask of the view that shows
// them and of the application's fill entries. The object model knows the view by name only; the
// application implements this and registers it when it starts.
#pragma once

#include "platform/mfc/Afx.h"

class CDC;
class CPen;
class CSharedDib;
class CTelvaDoc;
class CTelvaObj;
class CTelvaView;
class CView;
struct FillPointList;
struct FillRecord;
struct HCURSOR__;
typedef HCURSOR__* HCURSOR;

class CViewServices {
public:
    virtual ~CViewServices() = default;

    // The registered services; the application registers its own before any view exists.
    static void Register(CViewServices* pServices);
    static CViewServices& Get();
    // Null until registered: a document without the application's views has no view to ask.
    static CViewServices* Find();

    // ---- The view and its document ----------------------------------------------------------
    // The program's view behind a framework view, or null for any other kind.
    virtual CTelvaView* AsProgramView(CView* pView) = 0;
    virtual CView* AsView(CTelvaView* pView) = 0;
    virtual CTelvaDoc* GetDocument(CTelvaView* pView) = 0;

    // ---- Coordinates ------------------------------------------------------------------------
    virtual void GetClientRect(CTelvaView* pView, CRect& rect) = 0;
    virtual void ClientToScreen(CTelvaView* pView, CPoint& point) = 0;
    virtual void ClientToDocRect(CTelvaView* pView, CRect& rect) = 0;
    virtual void ClientToDocSize(CTelvaView* pView, CSize& size) = 0;
    virtual void DocToClient(CTelvaView* pView, CPoint& point) = 0;
    virtual void DocToClientRect(CTelvaView* pView, CRect& rect) = 0;
    virtual void DocToClientPoints(CTelvaView* pView, POINT* points, int count) = 0;
    virtual void DocToDeviceRect(CTelvaView* pView, CDC* pDC, CRect& rect) = 0;
    virtual BOOL SnapToGrid(CTelvaView* pView, CPoint& point) = 0;
    // The zoom as the ratio num/den.
    virtual int GetZoomNum(CTelvaView* pView) = 0;
    virtual int GetZoomDen(CTelvaView* pView) = 0;

    // ---- DCs, capture and cursors -----------------------------------------------------------
    // A client DC of the view, not yet prepared; the caller deletes it.
    virtual CDC* CreateClientDC(CTelvaView* pView) = 0;
    virtual void OnPrepareDC(CTelvaView* pView, CDC* pDC) = 0;
    virtual BOOL HasCapture(CTelvaView* pView) = 0;
    virtual void ReleaseCapture(CTelvaView* pView) = 0;
    virtual HCURSOR LoadStandardCursor(CTelvaView* pView, LPCSTR name) = 0;
    virtual HCURSOR LoadProgramCursor(CTelvaView* pView, UINT nResourceId) = 0;
    virtual void SetCursorResource(CTelvaView* pView, UINT nResourceId) = 0;

    // ---- Invalidation and selection marks ---------------------------------------------------
    virtual void InvalidateObject(CTelvaView* pView, CTelvaObj* pObj) = 0;
    virtual void InvalidateAll(CTelvaView* pView, BOOL bErase) = 0;
    virtual void InvalidateTrackerRect(CTelvaView* pView, CRect rect) = 0;
    virtual void InvalidateStoredSelection(CTelvaView* pView) = 0;
    virtual void DrawSelectionHandles(CTelvaView* pView, CDC* pDC, int nState) = 0;
    virtual void DrawSelectionFrame(CTelvaView* pView, CDC* pDC, int nState) = 0;

    // ---- Selection --------------------------------------------------------------------------
    virtual CObList& GetSelection(CTelvaView* pView) = 0;
    virtual CObList& GetLockedList(CTelvaView* pView) = 0;
    virtual BOOL IsSelected(CTelvaView* pView, const CObject* pObj) = 0;
    virtual void Deselect(CTelvaView* pView, CTelvaObj* pObj) = 0;
    virtual BOOL IsTextEditing(CTelvaView* pView) = 0;
    virtual int GetSelectionKind(CTelvaView* pView) = 0;
    // The selection's bounds measured now, and the bounds the view keeps.
    virtual CRect GetSelectionRect(CTelvaView* pView) = 0;
    virtual CRect& GetStoredSelectionRect(CTelvaView* pView) = 0;
    virtual void ResetTool(CTelvaView* pView) = 0;

    // ---- Tracking ---------------------------------------------------------------------------
    virtual int& GetTrackMode(CTelvaView* pView) = 0;
    // The view's tracking DC, owned by the view while set.
    virtual CDC*& GetTrackDC(CTelvaView* pView) = 0;
    virtual CPen* GetGuideTrackPen(CTelvaView* pView) = 0;
    // The rectangle of the handle drag in progress (document twips).
    virtual CRect& GetTrackRect(CTelvaView* pView) = 0;

    // ---- What the view shows and how it draws -----------------------------------------------
    virtual BOOL IsActive(CTelvaView* pView) = 0;
    virtual BOOL AreHandlesHidden(CTelvaView* pView) = 0;
    virtual BOOL IsSnapToGrid(CTelvaView* pView) = 0;
    virtual BOOL IsScrollingWhileEditing(CTelvaView* pView) = 0;
    virtual int GetViewMode(CTelvaView* pView) = 0;
    virtual int& GetDrawPageNumber(CTelvaView* pView) = 0;
    virtual int GetFirstPageNumber(CTelvaView* pView) = 0;
    virtual void* GetObjectState(CTelvaView* pView) = 0;
    virtual BOOL IsRenderingObject(CTelvaView* pView) = 0;
    virtual BOOL& GetRenderingOffscreen(CTelvaView* pView) = 0;
    virtual BOOL& GetExportingPicture(CTelvaView* pView) = 0;
    // The drawn object alone in a new picture; the caller owns it, null when it cannot be made.
    virtual CSharedDib* RenderObjectToDib(CTelvaView* pView, CTelvaObj* pBoundsObj, CTelvaObj* pDrawnObj,
                                          CDC* pTargetDC) = 0;

    // ---- Handle drags of an object's own handles ---------------------------------------------
    // The handle being dragged (0 none) and the tool's drag state (7: the object's own handle).
    virtual int& GetDragHandle(CTelvaView* pView) = 0;
    virtual int& GetToolState(CTelvaView* pView) = 0;
    virtual BOOL& GetHandleHit(CTelvaView* pView) = 0;
    virtual CPen* GetSelectTrackPen(CTelvaView* pView) = 0;
    virtual void SetObjectTrackDC(CTelvaView* pView, int nMode) = 0;
    // The rectangle the view keeps of the selection after an edit.
    virtual CRect& GetSelectionCopyRect(CTelvaView* pView) = 0;
    // The link tool's mode: 1 a text-frame link, 3 fit text to a path.
    virtual int GetLinkMode(CTelvaView* pView) = 0;
    // Set while a page is rendered for raster export; the handle half-size is then the
    // flattening step of the shapes.
    virtual BOOL IsRenderingExport(CTelvaView* pView) = 0;
    virtual int GetHandleSize(CTelvaView* pView) = 0;
    // The centre the rotate mode of the selection turns about, which its centre handle drags.
    virtual void SetRotationCentre(CTelvaView* pView, CPoint centre) = 0;
    virtual CPoint GetRotationCentre(CTelvaView* pView) = 0;
    // Switches the view's current tool, as its tool bar does (an object asks for the rotate mode).
    virtual void ChangeTool(CTelvaView* pView, int nTool) = 0;

    // ---- The application's fill entries -----------------------------------------------------
    // FALSE without the program's application object: special fills then paint nothing.
    virtual BOOL HasFillEntries() = 0;
    virtual int DrawFillPolyPolygon(CTelvaView* pView, CDC* pDC, const FillPointList* pPoints, const INT* pCounts,
                                    int nPolygons, const FillRecord* pFill, int nFillMode, int dx, int dy,
                                    CRect bounds, CSharedDib* pPicture) = 0;
    virtual int DrawFillPolyPolygonDC(CTelvaView* pView, CDC* pDC, CDC* pRefDC, const FillPointList* pPoints,
                                      const INT* pCounts, int nPolygons, const FillRecord* pFill, int nFillMode,
                                      int dx, int dy, CRect bounds, CSharedDib* pPicture) = 0;
};
