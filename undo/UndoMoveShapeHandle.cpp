/*
 * Replays a shape tool drag on the first live object. The tool, the view's drag state and the node
 * selection are put back first, then the handle is dragged to m_ptA, and effects and bounds are
 * brought up to date. Swapping the points at the end makes Redo the same call.
 */
#include "undo/UndoMoveShapeHandle.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoMoveShapeHandle::CUndoMoveShapeHandle(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_nSubpath(0), m_nNode(0), m_nHandle(0), m_ptA(0, 0), m_ptB(0, 0), m_dragState{0, 0}, m_bEffects(FALSE),
      m_bPassiveEffects(FALSE), m_nActivePart(-1)
{
}

void CUndoMoveShapeHandle::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoLiveObjects::Open(*this, pDoc, pView, live);
    // Nothing can be dragged here, so the points keep their places for the next call.
    if (live.IsEmpty()) {
        Settle(pDoc, pView);
        return;
    }
    CTelvaObj* pObj = static_cast<CTelvaObj*>(live.GetHead());
    CRect path;
    pObj->GetPathBounds(path);
    // The path's area is invalidated before the drag and again after it, so both the old and the
    // new place are repainted.
    pView->InvalidateTrackerRect(path);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    if (CCurrentTool::Get() != CCurrentTool::kShapeTool)
        CObjectView::ChangeToolOf(pView, CCurrentTool::Get(), CCurrentTool::kShapeTool);
    pView->SetDragHandle(m_nHandle);
    pView->SetToolState(m_dragState[0]);
    pView->SetNodeOnPoint(m_dragState[1]);
    if (m_nActivePart >= 0)
        pObj->SetActivePart(m_nActivePart);
    pObj->RestoreSelectedNodes(m_nSubpath, m_nNode, &m_selectedNodes);
    pObj->DragHandle(m_nHandle, m_ptA.x, m_ptA.y, pView);
    if (m_nActivePart >= 0)
        pObj->RecalcBlend(0);
    // The recorded flag alone does not suffice; the object must also still answer IsLastEffect(1).
    if (m_bEffects && pObj->IsLastEffect(1))
        pObj->UpdateEffects(pView);
    if (m_bPassiveEffects)
        pObj->ApplyPassiveEffects(pView);
    pObj->RecalcBounds();
    pObj->GetPathBounds(path);
    pView->InvalidateTrackerRect(path);
    std::swap(m_ptA, m_ptB);
    Settle(pDoc, pView);
}

void CUndoMoveShapeHandle::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
