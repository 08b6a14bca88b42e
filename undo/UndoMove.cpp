/*
 * Replays a move through MoveObjects, which gets the stored offset negated for Undo and unchanged
 * for Redo. The record itself is not altered, so the direction comes from the method called and
 * the two are not interchangeable.
 */
#include "undo/UndoMove.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

CUndoMove::CUndoMove(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_offset(0, 0), m_nActivePart(-1)
{
}

void CUndoMove::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    if (CCurrentTool::Get() != CCurrentTool::kSelectTool)
        ResetTool(pView);
    // An offset of (30, -10) is taken back with (-30, 10).
    MoveObjects(pDoc, pView, -m_offset.cx, -m_offset.cy);
}

void CUndoMove::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    // Stores the selection's rectangle as it is before MoveObjects selects the record's objects
    // and shifts them.
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
    MoveObjects(pDoc, pView, m_offset.cx, m_offset.cy);
}

void CUndoMove::MoveObjects(CTelvaDoc* pDoc, CObjectView* pView, int dx, int dy)
{
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, m_objects, live);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    pView->LeaveEditingTools();
    // The index belongs to one blend, so it is applied only when exactly one object is live; -1
    // skips it.
    if (live.GetCount() == 1 && m_nActivePart >= 0)
        static_cast<CTelvaObj*>(live.GetHead())->SetActivePart(m_nActivePart);
    for (POSITION pos = live.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(live.GetNext(pos));
        pObj->Offset(dx, dy);
        pObj->InvalidateIfWrapped(0, pView, 1);
    }
    Settle(pDoc, pView);
}
