#include "undo/UndoViewServices.h"

#include "model/CurrentTool.h"
#include "model/TelvaObj.h"
#include "model/ViewServices.h"

namespace {

CUndoViewServices s_objectsOnly;
CUndoViewServices* s_pUndoServices = nullptr;

// The selection of a view, or null where no view services are registered.
CObList* FindSelection(CTelvaView* pView)
{
    CViewServices* pServices = CViewServices::Find();
    return pServices && pView ? &pServices->GetSelection(pView) : nullptr;
}

}  // namespace

// Stores the pointer without taking ownership, so the services must outlive their registration.
// Registering null brings the default instance back.
void CUndoViewServices::Register(CUndoViewServices* pServices) { s_pUndoServices = pServices; }

CUndoViewServices& CUndoViewServices::Get() { return s_pUndoServices ? *s_pUndoServices : s_objectsOnly; }

void CUndoViewServices::ChangeTool(CTelvaView* /*pView*/, int /*nFrom*/, int nTo) { CCurrentTool::Set(nTo); }

void CUndoViewServices::LeaveEditingTools(CTelvaView* pView)
{
    const int nTool = CCurrentTool::Get();
    // Any other tool stays current.
    if (nTool == CCurrentTool::kShapeTool || nTool == CCurrentTool::kEditTextTool)
        ChangeTool(pView, nTool, CCurrentTool::kSelectTool);
}

void CUndoViewServices::EndCurrentTool(CTelvaView* /*pView*/) {}

void CUndoViewServices::ForgetCurveInProgress(CTelvaView* /*pView*/) {}

void CUndoViewServices::PrepareFirstSelected(CTelvaView* /*pView*/) {}

void CUndoViewServices::MoveSelectionHandle(CTelvaView* pView, int nHandle, CPoint point)
{
    CObList* pSelection = FindSelection(pView);
    if (!pSelection || pSelection->IsEmpty())
        return;
    // Several objects are scaled together as one rectangle; a single object handles the drag
    // itself.
    if (pSelection->GetCount() > 1) {
        ResizeSelection(pView, nHandle, point);
        return;
    }
    // An object's handle drag works from the view's tracking rectangle, which starts at the
    // object's bounds as a drag does.
    CTelvaObj* pObj = static_cast<CTelvaObj*>(pSelection->GetHead());
    // A reference, so the assignment below changes the view's own rectangle. Get is reached only
    // when FindSelection has already found the services.
    CRect& track = CViewServices::Get().GetTrackRect(pView);
    track = pObj->m_rcBounds;
    pObj->MoveHandleTo(nHandle, point.x, point.y, pView);
}

CRect CUndoViewServices::ResizeSelection(CTelvaView* pView, int nHandle, CPoint point)
{
    CObList* pSelection = FindSelection(pView);
    if (!pSelection || pSelection->IsEmpty())
        return CRect(0, 0, 0, 0);
    CRect old = GetListRect(pView, *pSelection);
    old.NormalizeRect();
    CRect moved = old;
    CTelvaObj::MoveHandleEdges(moved, nHandle, point.x, point.y);
    // A flat selection, such as one horizontal line, has no extent to scale against and is left
    // unchanged.
    if (old.Width() == 0 || old.Height() == 0)
        return old;
    // Each object grows away from the edge the handle leaves in place: the anchor is the far
    // side, the change the distance the near side moved, away from the anchor.
    const BOOL bLeft = moved.left != old.left;
    const BOOL bTop = moved.top != old.top;
    // With old at 100 to 300 across and the left edge dragged to 60, ax is 300 and dx is 40. With
    // the right edge dragged to 350 instead, ax is 100 and dx is 50. A drag inwards gives a
    // negative change: the left edge at 150 makes dx -50. An edge that stays put gives 0.
    const int ax = bLeft ? old.right : old.left;
    const int ay = bTop ? old.bottom : old.top;
    const int dx = bLeft ? old.left - moved.left : moved.right - old.right;
    const int dy = bTop ? old.top - moved.top : moved.bottom - old.bottom;
    for (POSITION pos = pSelection->GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(pSelection->GetNext(pos));
        // Each object gets the same anchor and old rectangle, fixed before the loop, so scaling
        // one does not shift the reference for the next.
        pObj->ScaleToRect(ax, ay, dx, dy, old.left, old.top, old.right, old.bottom);
    }
    // Normalized only now, because the comparisons above need the raw edges. A left edge dragged
    // to 350 past a right edge at 300 comes back as 300 to 350.
    moved.NormalizeRect();
    return moved;
}

CRect CUndoViewServices::GetListRect(CTelvaView* /*pView*/, const CObList& objects)
{
    CRect bounds(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        // A copy, so normalizing it leaves the object's own bounds as they are.
        CRect rect = static_cast<CTelvaObj*>(objects.GetNext(pos))->m_rcBounds;
        rect.NormalizeRect();
        // The first rectangle is taken as it is, so a lone flat object keeps its bounds. An empty
        // list returns the zero rectangle.
        if (bFirst)
            bounds = rect;
        else
            bounds.UnionRect(&bounds, &rect);
        bFirst = FALSE;
    }
    return bounds;
}

CPoint CUndoViewServices::GetRotationCentre(CTelvaView* /*pView*/) { return CPoint(0, 0); }

void CUndoViewServices::SetRotationCentre(CTelvaView* pView, CPoint centre)
{
    // Without services or a view the centre is dropped.
    if (CViewServices* pServices = CViewServices::Find(); pServices && pView)
        pServices->SetRotationCentre(pView, centre);
}

void CUndoViewServices::GetDragState(CTelvaView* /*pView*/, int state[2]) { state[0] = state[1] = 0; }

void CUndoViewServices::SetDragState(CTelvaView* /*pView*/, const int /*state*/[2]) {}

void CUndoViewServices::SetDragHandle(CTelvaView* pView, int nHandle)
{
    // GetDragHandle returns a reference, through which the handle is stored.
    if (CViewServices* pServices = CViewServices::Find(); pServices && pView)
        pServices->GetDragHandle(pView) = nHandle;
}

int CUndoViewServices::DeviceToDocLength(CTelvaView* pView, int nPixels)
{
    // The length goes in as both width and height, and the converted width is returned. Without
    // services or a view the pixel count comes back unchanged, 5 as 5.
    CSize size(nPixels, nPixels);
    if (CViewServices* pServices = CViewServices::Find(); pServices && pView)
        pServices->ClientToDocSize(pView, size);
    return size.cx;
}

// No regroup list is kept here, so it always reports empty and the two methods below ignore their
// lists.
BOOL CUndoViewServices::IsRegroupListEmpty(CTelvaView* /*pView*/) { return TRUE; }

void CUndoViewServices::RemoveFromRegroupList(CTelvaView* /*pView*/, CObList* /*pObjects*/) {}

void CUndoViewServices::SetRegroupList(CTelvaView* /*pView*/, const CObList* /*pObjects*/) {}

void CUndoViewServices::RefreshLockedRect(CTelvaView* /*pView*/) {}

BOOL CUndoViewServices::SelectionWrapsText(CTelvaView* /*pView*/) { return FALSE; }

void CUndoViewServices::UnlinkObject(CTelvaView* /*pView*/, CTelvaObj* pObj, CObList& /*links*/)
{
    // Null objects and story frames are passed over; otherwise only a picture fill is released,
    // and the links list is not touched.
    if (pObj && !pObj->IsStoryFrame() && pObj->HasPictureFill())
        pObj->ReleasePictureFill(pObj->m_pDocument);
}

void CUndoViewServices::UpdateStatusPane(CTelvaView* /*pView*/, int /*nPane*/) {}
