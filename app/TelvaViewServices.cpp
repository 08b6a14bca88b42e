/*
 * Connects code that knows only CViewServices to the program's real view. One static object
 * registers itself at start-up, and each later call is passed on to the CTelvaView given as
 * argument, either to a method or straight to a member. Many accessors return references into the
 * view, so callers share its tracking and selection state instead of working on copies. The fill
 * drawing calls go to the application object instead, and answer 0 when there is none.
 */
#include "app/TelvaViewServices.h"

#include "app/TelvaApp.h"
#include "app/TelvaView.h"
#include "model/CurrentTool.h"

namespace {

// Registered while static objects are made, before any document or view exists.
CTelvaViewServices s_viewServices;
// The constant exists for its initializer: the comma expression runs Register and then yields
// true. It must stay below s_viewServices, because statics in one source file are constructed in
// order and the object has to exist before its address is registered.
const bool s_viewServicesRegistered = (CViewServices::Register(&s_viewServices), true);

}  // namespace

// Turns a general view into the program's own kind. Null and views of other classes both give
// null, so the caller needs just one test.
CTelvaView* CTelvaViewServices::AsProgramView(CView* pView)
{
    // The null test comes first because IsKindOf is called on the object itself. The static_cast
    // is valid only after IsKindOf has confirmed the class.
    return pView && pView->IsKindOf(RUNTIME_CLASS(CTelvaView)) ? static_cast<CTelvaView*>(pView) : nullptr;
}

// An implicit upcast, which needs the full definition of CTelvaView; null stays null.
CView* CTelvaViewServices::AsView(CTelvaView* pView) { return pView; }

// From here on, the methods that use pView do so without testing it, so a result of AsProgramView
// must be checked before it is passed in.
CTelvaDoc* CTelvaViewServices::GetDocument(CTelvaView* pView) { return pView->GetDocument(); }

void CTelvaViewServices::GetClientRect(CTelvaView* pView, CRect& rect) { pView->GetClientRect(&rect); }
void CTelvaViewServices::ClientToScreen(CTelvaView* pView, CPoint& point) { pView->ClientToScreen(&point); }
void CTelvaViewServices::ClientToDocRect(CTelvaView* pView, CRect& rect) { pView->ClientToDocRect(rect); }
void CTelvaViewServices::ClientToDocSize(CTelvaView* pView, CSize& size) { pView->ClientToDocSize(size); }
void CTelvaViewServices::DocToClient(CTelvaView* pView, CPoint& point) { pView->DocToClient(point); }
void CTelvaViewServices::DocToClientRect(CTelvaView* pView, CRect& rect) { pView->DocToClientRect(rect); }

// The array is passed on with its count, so points must hold at least count entries.
void CTelvaViewServices::DocToClientPoints(CTelvaView* pView, POINT* points, int count)
{
    pView->DocToClientPoints(points, count);
}

void CTelvaViewServices::DocToDeviceRect(CTelvaView* pView, CDC* pDC, CRect& rect)
{
    pView->DocToDeviceRect(pDC, rect);
}

BOOL CTelvaViewServices::SnapToGrid(CTelvaView* pView, CPoint& point) { return pView->SnapToGrid(point); }
// The zoom is a fraction: this value over the one from GetZoomDen. With 3 and 2 the scale is 3/2,
// or 150 percent. Read both together, since either alone says nothing about the scale.
int CTelvaViewServices::GetZoomNum(CTelvaView* pView) { return pView->m_nZoomNum; }
int CTelvaViewServices::GetZoomDen(CTelvaView* pView) { return pView->m_nZoomDen; }

CDC* CTelvaViewServices::CreateClientDC(CTelvaView* pView) { return pView->CreateClientDC(); }
void CTelvaViewServices::OnPrepareDC(CTelvaView* pView, CDC* pDC) { pView->OnPrepareDC(pDC); }
BOOL CTelvaViewServices::HasCapture(CTelvaView* pView) { return pView->HasCapture(); }
void CTelvaViewServices::ReleaseCapture(CTelvaView* pView) { pView->ReleaseCapture(); }

HCURSOR CTelvaViewServices::LoadStandardCursor(CTelvaView* pView, LPCSTR name)
{
    return pView->LoadStandardCursor(name);
}

HCURSOR CTelvaViewServices::LoadProgramCursor(CTelvaView* pView, UINT nResourceId)
{
    return pView->LoadProgramCursor(nResourceId);
}

void CTelvaViewServices::SetCursorResource(CTelvaView* pView, UINT nResourceId)
{
    pView->SetCursorResource(nResourceId);
}

void CTelvaViewServices::InvalidateObject(CTelvaView* pView, CTelvaObj* pObj) { pView->InvalidateObject(pObj); }
void CTelvaViewServices::InvalidateAll(CTelvaView* pView, BOOL bErase) { pView->InvalidateAll(bErase); }
void CTelvaViewServices::InvalidateTrackerRect(CTelvaView* pView, CRect rect) { pView->InvalidateTrackerRect(rect); }
void CTelvaViewServices::InvalidateStoredSelection(CTelvaView* pView) { pView->InvalidateStoredSelection(); }

void CTelvaViewServices::DrawSelectionHandles(CTelvaView* pView, CDC* pDC, int nState)
{
    pView->DrawSelectionHandles(pDC, nState);
}

void CTelvaViewServices::DrawSelectionFrame(CTelvaView* pView, CDC* pDC, int nState)
{
    pView->DrawSelectionFrame(pDC, nState);
}

// This is the view's live list, not a copy. Adding or removing here changes the selection at once,
// and nothing in this call repaints or updates m_nSelectionKind or m_rcSelection.
CObList& CTelvaViewServices::GetSelection(CTelvaView* pView) { return pView->m_selection; }
CObList& CTelvaViewServices::GetLockedList(CTelvaView* pView) { return pView->m_lockedList; }
BOOL CTelvaViewServices::IsSelected(CTelvaView* pView, const CObject* pObj) { return pView->IsSelected(pObj); }
void CTelvaViewServices::Deselect(CTelvaView* pView, CTelvaObj* pObj) { pView->Deselect(pObj); }
BOOL CTelvaViewServices::IsTextEditing(CTelvaView* pView) { return pView->IsTextEditing(); }
// Reads the kind stored at the last update. The view's own GetSelectionKind is what the tool
// changes call to refresh this member, so after editing the list directly the value here can be
// old.
int CTelvaViewServices::GetSelectionKind(CTelvaView* pView) { return pView->m_nSelectionKind; }
// Asks the view for the rectangle, where GetStoredSelectionRect hands out the remembered
// m_rcSelection. The two can differ until the stored one is brought up to date.
CRect CTelvaViewServices::GetSelectionRect(CTelvaView* pView) { return pView->GetSelectionRect(); }
CRect& CTelvaViewServices::GetStoredSelectionRect(CTelvaView* pView) { return pView->m_rcSelection; }
void CTelvaViewServices::ResetTool(CTelvaView* pView) { pView->ResetTool(); }

int& CTelvaViewServices::GetTrackMode(CTelvaView* pView) { return pView->m_nTrackMode; }
// A reference to the pointer itself, so the caller can replace the view's tracking DC as well as
// draw with it.
CDC*& CTelvaViewServices::GetTrackDC(CTelvaView* pView) { return pView->m_pTrackDC; }
// The pen is a member of the view. Callers may select it into a DC but must not delete it, and
// must select it out again before the view goes away.
CPen* CTelvaViewServices::GetGuideTrackPen(CTelvaView* pView) { return &pView->m_penSolidBlue; }
CRect& CTelvaViewServices::GetTrackRect(CTelvaView* pView) { return pView->m_rcTrack; }

BOOL CTelvaViewServices::IsActive(CTelvaView* pView) { return pView->m_bActive; }
BOOL CTelvaViewServices::AreHandlesHidden(CTelvaView* pView) { return pView->m_bHandlesHidden; }
// Goes through the method because the setting has two homes: SetSnapToGridOn writes to the
// application object when there is one, and to m_bSnapToGrid only otherwise. Reading the member
// directly could miss the user's choice.
BOOL CTelvaViewServices::IsSnapToGrid(CTelvaView* pView) { return pView->IsSnapToGridOn(); }
BOOL CTelvaViewServices::IsScrollingWhileEditing(CTelvaView* pView) { return pView->m_bScrollingWhileEditing; }
int CTelvaViewServices::GetViewMode(CTelvaView* pView) { return pView->m_nViewMode; }
int& CTelvaViewServices::GetDrawPageNumber(CTelvaView* pView) { return pView->m_nDrawPageNumber; }
int CTelvaViewServices::GetFirstPageNumber(CTelvaView* pView) { return pView->m_nFirstPageNumber; }
// The address of a member, passed without its type. It stays valid as long as the view does, and
// the caller has to cast it to the member's real type.
void* CTelvaViewServices::GetObjectState(CTelvaView* pView) { return &pView->m_objectState; }
BOOL CTelvaViewServices::IsRenderingObject(CTelvaView* pView) { return pView->m_bRenderObject; }
BOOL& CTelvaViewServices::GetRenderingOffscreen(CTelvaView* pView) { return pView->m_bRenderingOffscreen; }
BOOL& CTelvaViewServices::GetExportingPicture(CTelvaView* pView) { return pView->m_bExportingPicture; }

CSharedDib* CTelvaViewServices::RenderObjectToDib(CTelvaView* pView, CTelvaObj* pBoundsObj, CTelvaObj* pDrawnObj,
                                                  CDC* pTargetDC)
{
    return pView->RenderObjectToDib(pBoundsObj, pDrawnObj, pTargetDC);
}

int& CTelvaViewServices::GetDragHandle(CTelvaView* pView) { return pView->m_nDragHandle; }
int& CTelvaViewServices::GetToolState(CTelvaView* pView) { return pView->m_nToolState; }
BOOL& CTelvaViewServices::GetHandleHit(CTelvaView* pView) { return pView->m_bHandleHit; }
CPen* CTelvaViewServices::GetSelectTrackPen(CTelvaView* pView) { return &pView->m_penSelectTrack; }
void CTelvaViewServices::SetObjectTrackDC(CTelvaView* pView, int nMode) { pView->SetObjectTrackDC(nMode); }
CRect& CTelvaViewServices::GetSelectionCopyRect(CTelvaView* pView) { return pView->m_rcSelectionCopy; }
// Gives element 0 of the view's link state; the rest of the array is not reachable through this
// call.
int CTelvaViewServices::GetLinkMode(CTelvaView* pView) { return pView->m_nLinkState[0]; }
BOOL CTelvaViewServices::IsRenderingExport(CTelvaView* pView) { return pView->m_bRenderExport; }

int CTelvaViewServices::GetHandleSize(CTelvaView* pView) { return pView->GetHandleSize(); }

void CTelvaViewServices::SetRotationCentre(CTelvaView* pView, CPoint centre) { pView->m_ptRotateCenter = centre; }

CPoint CTelvaViewServices::GetRotationCentre(CTelvaView* pView) { return pView->m_ptRotateCenter; }

// The tool being left is read from CCurrentTool at the moment of the call. If it already equals
// nTool, the view returns at once and no entry steps are run again.
void CTelvaViewServices::ChangeTool(CTelvaView* pView, int nTool) { pView->ChangeTool(CCurrentTool::Get(), nTool); }

// Tests just that the application object exists, which is also the condition for the two drawing
// calls below to reach it.
BOOL CTelvaViewServices::HasFillEntries()
{
    return CTelvaApp::GetProgramApp() != nullptr;
}

// Without an application object the result is 0 and nothing is drawn.
int CTelvaViewServices::DrawFillPolyPolygon(CTelvaView* pView, CDC* pDC, const FillPointList* pPoints,
                                            const INT* pCounts, int nPolygons, const FillRecord* pFill,
                                            int nFillMode, int dx, int dy, CRect bounds, CSharedDib* pPicture)
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp ? pApp->DrawFillPolyPolygon(pView, pDC, pPoints, pCounts, nPolygons, pFill, nFillMode, dx, dy, bounds,
                                            pPicture)
                : 0;
}

// Same rule as DrawFillPolyPolygon, with a second DC, pRefDC, passed along after the target.
int CTelvaViewServices::DrawFillPolyPolygonDC(CTelvaView* pView, CDC* pDC, CDC* pRefDC, const FillPointList* pPoints,
                                              const INT* pCounts, int nPolygons, const FillRecord* pFill,
                                              int nFillMode, int dx, int dy, CRect bounds, CSharedDib* pPicture)
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp ? pApp->DrawFillPolyPolygonDC(pView, pDC, pRefDC, pPoints, pCounts, nPolygons, pFill, nFillMode, dx,
                                              dy, bounds, pPicture)
                : 0;
}
