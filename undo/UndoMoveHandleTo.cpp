#include "undo/UndoMoveHandleTo.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoMoveHandleTo::CUndoMoveHandleTo(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_nHandle(0), m_ptA(0, 0), m_ptB(0, 0)
{
}

void CUndoMoveHandleTo::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kDeselectList, CObjectView::SelectionHint(pView));
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, m_objects, live);
    // A handle of the select tool's drag moves only under that tool. The two points change
    // places only when the handle moved, so that they keep naming where it is and where the
    // next call takes it.
    if (CCurrentTool::Get() == CCurrentTool::kSelectTool && !live.IsEmpty()) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(live.GetHead());
        pView->SetTrackRect(pObj->m_rcBounds);
        pObj->MoveHandleTo(m_nHandle, m_ptA.x, m_ptA.y, pView);
        pView->SetStoredSelectionRect(pObj->m_rcBounds);
        pView->InvalidateTrackerRect(pObj->m_rcBounds);
        std::swap(m_ptA, m_ptB);
    }
    Settle(pDoc, pView);
}

void CUndoMoveHandleTo::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
