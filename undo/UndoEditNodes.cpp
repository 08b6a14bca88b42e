/*
 * Exchanges a curve's node state with the state kept in the record. Undo picks the first of the
 * record's objects that is still in the document, makes the shape tool current and hands the
 * record to that object's UndoNodeOperation. Redo is the same call, since a second exchange
 * reverses the first.
 */
#include "undo/UndoEditNodes.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

CUndoEditNodes::CUndoEditNodes(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoEditNodes::~CUndoEditNodes()
{
    // The subpaths are the curves' records, deleted (with their segments) through their
    // virtual destructor.
    for (INT_PTR i = 0; i < m_savedSubpaths.GetSize(); ++i)
        delete static_cast<CObject*>(m_savedSubpaths[i]);
    m_savedSubpaths.RemoveAll();
}

void CUndoEditNodes::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    if (pView)
        pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, m_objects, live);
    // With no object left to work on, the saved subpaths stay in the record and are deleted with
    // it.
    if (live.IsEmpty()) {
        Settle(pDoc, pView);
        return;
    }
    CTelvaObj* pObj = static_cast<CTelvaObj*>(live.GetHead());
    CRect path;
    pObj->GetPathBounds(path);
    if (pView)
        pView->InvalidateTrackerRect(path);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList, CObjectView::SelectionHint(pView));
    if (CCurrentTool::Get() != CCurrentTool::kShapeTool)
        CObjectView::ChangeToolOf(pView, CCurrentTool::Get(), CCurrentTool::kShapeTool);
    pObj->UndoNodeOperation(pView, this);
    // The bounds are read again because the exchange may have moved nodes: the area invalidated
    // earlier covers the old path, this one the new.
    if (pObj->IsCurve() && pView) {
        pObj->GetPathBounds(path);
        pView->InvalidateTrackerRect(path);
    }
    Settle(pDoc, pView);
}

void CUndoEditNodes::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
