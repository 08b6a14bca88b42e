/*
 * Holds two steps for replaying handle drags: Begin sets up page, selection and tool, and
 * ResizeFrameAbout repeats the resize on the objects that Begin returned in live.
 */
#include "undo/UndoHandleReplay.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoAction.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

void CUndoHandleReplay::Begin(CUndoAction& record, CTelvaDoc* pDoc, CObjectView* pView, CObList& live)
{
    record.ActivatePage(pDoc, pView);
    CUndoAction::Erase(pDoc, pView, ViewUpdateHint::kRedrawAll, nullptr);
    CUndoLiveObjects::Select(pDoc, pView, record.m_objects, live);
    // Must follow Select, since the rectangle is taken from the selection just made.
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    if (CCurrentTool::Get() != record.m_nTool)
        CObjectView::ChangeToolOf(pView, CCurrentTool::Get(), record.m_nTool);
}

BOOL CUndoHandleReplay::ResizeFrameAbout(CObjectView* pView, const CObList& live, int nHandle, CPoint point,
                                         CPoint centre)
{
    // Leaving here touches neither the rotation centre nor the object, so the caller can still
    // handle the drag another way.
    if (live.GetCount() != 1 || pView->GetSelectionKind() != 2)
        return FALSE;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(live.GetHead());
    pView->SetRotationCentre(centre);
    // The frame coordinates are saved about the centre before the resize and freed after it; the
    // three calls belong together in this order.
    pObj->SaveFrameCoords(centre.x, centre.y);
    pObj->ResizeBoundsByHandle(nHandle, point.x, point.y, pView);
    pObj->FreeFrameCoords(pView);
    return TRUE;
}
