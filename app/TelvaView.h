// The document view: the selection, the zoom and the mapping between document twips and the
// window, and the invalidation and tracking that drawing objects ask of it.
// (Only what the object model needs so far.)
#pragma once

#include "platform/mfc/Afx.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/RectFunctions.h"

class CDC;
class CTelvaDoc;
class CTelvaObj;
struct HCURSOR__;
typedef HCURSOR__* HCURSOR;

// TODO(lead): derive from CScrollView (platform/ui/ScrollView.h) once it exists; the members
// marked as stand-ins then come from the window and its scroll state.
class CTelvaView : public CObject {
    DECLARE_DYNCREATE(CTelvaView)
public:
    // The state record the base drawing object hands out for objects without one of their own.
    struct ObjectState {
        LONG values[8] = {};
    };

    CTelvaView();
    ~CTelvaView() override;

    CTelvaDoc* GetDocument() const { return m_pDocument; }

    // The process-wide current mouse tool (0 select, 1 shape, 3 edit text, 55 rotate and skew).
    static int GetCurrentTool() { return s_nCurrentTool; }
    static void SetCurrentTool(int nTool) { s_nCurrentTool = nTool; }
    // The main frame's active view.
    static CTelvaView* GetActiveTelvaView() { return s_pActiveView; }
    static void SetActiveTelvaView(CTelvaView* pView) { s_pActiveView = pView; }

    // Device-context preparation and conversions between document twips and client pixels.
    virtual void OnPrepareDC(CDC* pDC);
    // A client DC of the view, not yet prepared; the caller deletes it.
    CDC* CreateClientDC();
    void ClientToDoc(CPoint& point);
    void ClientToDocRect(CRect& rect);
    void ClientToDocSize(CSize& size);
    void DocToClient(CPoint& point);
    void DocToClientPoints(POINT* points, int count);
    void DocToClientRect(CRect& rect);
    void DocToClientSize(CSize& size);
    void DocToDevicePoints(CDC* pDC, POINT* points, int count);
    void DocToDeviceRect(CDC* pDC, CRect& rect);
    BOOL IsInPasteboard(int x, int y) const;
    CPoint& ClampToPasteboard(CPoint& point) const;
    CRect& ClampRectToPasteboard(CRect& rect) const;
    BOOL SnapToGrid(CPoint& point);

    // Invalidation.
    void OnUpdate(CTelvaView* pSender, LPARAM lHint, CObject* pHint);
    void InvalidateObject(CTelvaObj* pObj);
    void InvalidateTrackerRect(CRect rect);
    void InvalidateSelection();
    // The window's own invalidation (client pixels).
    void InvalidateClientRect(const CRect& rect, BOOL bErase);
    void InvalidateAll(BOOL bErase);

    // Selection.
    BOOL IsSelected(const CObject* pObj) const;
    void Deselect(CTelvaObj* pObj);
    BOOL IsTextEditing();
    CRect GetSelectionRect() const;
    void DrawSelectionHandles(CDC* pDC, int nState);
    void DrawSelectionFrame(CDC* pDC, int nState);

    // The window's client area and mouse capture.
    void GetClientRect(LPRECT rect) const { ::SetRect(rect, 0, 0, m_sizeClient.cx, m_sizeClient.cy); }
    BOOL HasCapture() const { return m_bCaptured; }
    void SetCapture() { m_bCaptured = TRUE; }
    void ReleaseCapture() { m_bCaptured = FALSE; }

    // The cursor the view shows: a system cursor name or a cursor resource of the program.
    HCURSOR LoadStandardCursor(LPCSTR name);
    HCURSOR LoadProgramCursor(UINT nResourceId);
    void SetCursorResource(UINT nResourceId) { m_nCursorResource = nResourceId; }

    ObjectState m_objectState;
    CObList m_selection;
    CObList m_lockedList;
    CRect m_rcSelection;
    CRect m_rcLocked;
    CRect m_rcTrack;            // the rectangle of the handle drag in progress (document twips)
    BOOL m_bActive;
    BOOL m_bHandlesHidden;      // a drawing tool is creating an object
    BOOL m_bScrollingWhileEditing;
    BOOL m_bGuideDrag;
    int m_nDragMode;
    CPoint m_ptDragAnchor;
    int m_nViewMode;
    int m_nSelectionKind;
    int m_nTrackMode;
    CDC* m_pTrackDC;
    int m_nZoomNum;
    int m_nZoomDen;
    UINT m_nZoomIndex;
    int m_nMeasureMode;
    CPen m_penSolidBlue;        // the guide tracking pen

    // Stand-ins for the window, its scroll state and the application's grid settings.
    CSize m_sizeClient;
    CPoint m_ptScroll;          // device scroll position
    CSize m_sizeTotal;          // total scroll size in pixels
    BOOL m_bCenter;
    int m_nGridSize;
    BOOL m_bSnapToGrid;
    BOOL m_bCaptured;
    UINT m_nCursorResource;
    CPtrArray m_invalidRects;   // CRect* in client pixels, until the view is a window
    BOOL m_bInvalidAll;
    // Set while a picture is exported or an object is rendered off screen: hatch and pattern
    // fills then go through the fill renderer, as on a printer.
    BOOL m_bExportingPicture = FALSE;
    BOOL m_bRenderingOffscreen = FALSE;

private:
    friend class CTelvaDoc;
    // Origins and extents of a prepared client DC.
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
    void FreeInvalidRects();

    CTelvaDoc* m_pDocument;
    static int s_nCurrentTool;
    static CTelvaView* s_pActiveView;
};
