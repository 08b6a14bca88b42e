/*
 * Carries the view's share of undo and redo to the CTelvaView passed with each call, and keeps no
 * state of its own. One static instance registers itself with CUndoViewServices, so calls made
 * through the base class reach these overrides. A null view is allowed throughout: ChangeTool,
 * GetListRect and UnlinkObject then fall back on the base class, while the other calls do nothing
 * or return a plain default. GetDragState and SetDragState use the same two slots in the same
 * order, so a saved pair can be put back unchanged.
 */
#include "app/TelvaUndoViewServices.h"

#include "app/TelvaView.h"
#include "app/ViewTool.h"

namespace {

// Registered while static objects are made, before any document or view exists.
CTelvaUndoViewServices s_undoViewServices;
// The comma expression calls Register for its effect and then yields true, which makes the call
// part of initialising a constant. The instance is declared above it because objects in one source
// file are constructed in order.
const bool s_undoViewServicesRegistered = (CUndoViewServices::Register(&s_undoViewServices), true);

}  // namespace

void CTelvaUndoViewServices::ChangeTool(CTelvaView* pView, int nFrom, int nTo)
{
    if (pView)
        pView->ChangeTool(nFrom, nTo);
    else
        CUndoViewServices::ChangeTool(pView, nFrom, nTo);
}

void CTelvaUndoViewServices::EndCurrentTool(CTelvaView* pView)
{
    if (CViewTool* pTool = CViewTool::FindTool(CTelvaView::GetCurrentTool()); pTool && pView)
        pTool->EndTool(pView);
}

void CTelvaUndoViewServices::MoveSelectionHandle(CTelvaView* pView, int nHandle, CPoint point)
{
    if (pView)
        pView->ApplyHandleMove(nHandle, point.x, point.y);
}

CRect CTelvaUndoViewServices::GetListRect(CTelvaView* pView, const CObList& objects)
{
    return pView ? pView->GetListRect(objects) : CUndoViewServices::GetListRect(pView, objects);
}

void CTelvaUndoViewServices::PrepareFirstSelected(CTelvaView* pView)
{
    if (pView && pView->IsTextEditing())
        pView->PrepareFirstSelected();
}

CPoint CTelvaUndoViewServices::GetRotationCentre(CTelvaView* pView)
{
    return pView ? pView->m_ptRotateCenter : CPoint(0, 0);
}

void CTelvaUndoViewServices::SetRotationCentre(CTelvaView* pView, CPoint centre)
{
    if (pView)
        pView->m_ptRotateCenter = centre;
}

void CTelvaUndoViewServices::GetDragState(CTelvaView* pView, int state[2])
{
    // The shape tool's node-edit mode and node-hit flag: what a replayed node drag or nudge
    // needs back.
    state[0] = pView ? pView->m_nToolState : 0;
    state[1] = pView ? pView->m_bNodeOnPoint : 0;
}

void CTelvaUndoViewServices::SetDragState(CTelvaView* pView, const int state[2])
{
    if (!pView)
        return;
    pView->m_nToolState = state[0];
    pView->m_bNodeOnPoint = state[1];
}

int CTelvaUndoViewServices::DeviceToDocLength(CTelvaView* pView, int nPixels)
{
    // Both sides get the length because the view converts sizes, not single lengths. Without a
    // view, 5 pixels come back as 5.
    CSize size(nPixels, nPixels);
    if (pView)
        pView->ClientToDocSize(size);
    return size.cx;
}

BOOL CTelvaUndoViewServices::IsRegroupListEmpty(CTelvaView* pView)
{
    return !pView || pView->m_regroupList.IsEmpty();
}

void CTelvaUndoViewServices::RemoveFromRegroupList(CTelvaView* pView, CObList* pObjects)
{
    if (pView && pObjects)
        pView->ForgetRegroupMembers(*pObjects);
}

void CTelvaUndoViewServices::SetRegroupList(CTelvaView* pView, const CObList* pObjects)
{
    if (!pView)
        return;
    pView->m_regroupList.RemoveAll();
    // AddTail takes a non-const list but only copies its pointers. The argument must not be the
    // view's own list, which has just been emptied.
    if (pObjects)
        pView->m_regroupList.AddTail(const_cast<CObList*>(pObjects));
}

void CTelvaUndoViewServices::RefreshLockedRect(CTelvaView* pView)
{
    if (!pView)
        return;
    pView->m_rcLocked = pView->GetLockedRect();
    pView->InvalidateTrackerRect(pView->m_rcLocked);
}

BOOL CTelvaUndoViewServices::SelectionWrapsText(CTelvaView* pView)
{
    return pView && pView->SelectionWrapsText();
}

void CTelvaUndoViewServices::UnlinkObject(CTelvaView* pView, CTelvaObj* pObj, CObList& links)
{
    if (pView)
        pView->UnlinkObject(pObj, links);
    else
        CUndoViewServices::UnlinkObject(pView, pObj, links);
}

void CTelvaUndoViewServices::UpdateStatusPane(CTelvaView* pView, int nPane)
{
    if (pView)
        pView->UpdateStatusPane(nPane);
}
