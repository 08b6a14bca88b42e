/*
 * Shifts the live objects by one common offset, which keeps their spacing, and then turns the
 * offset round. The record thus holds the next move to make, and Redo is the same call.
 */
#include "undo/UndoNudge.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoNudge::CUndoNudge(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_offset(0, 0)
{
}

void CUndoNudge::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    ResetTool(pView);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, m_objects, live);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    pView->LeaveEditingTools();
    for (POSITION pos = live.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(live.GetNext(pos))->Offset(m_offset.cx, m_offset.cy);
    // With (0, -5) stored, the objects move by -5 vertically and (0, 5) remains, which the next
    // call applies.
    m_offset = CSize(-m_offset.cx, -m_offset.cy);
    Settle(pDoc, pView);
}

void CUndoNudge::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
