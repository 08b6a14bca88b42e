/*
 * Replays a node nudge on a single curve: the direction is reversed, the node selection and the
 * view's state are put back, and the curve's UndoNodeMove gets the record itself to work from.
 * Redo is the same call, since the direction turns each time.
 */
#include "undo/UndoNudgeNodes.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoNudgeNodes::CUndoNudgeNodes(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_nDirection(0), m_nStep(0), m_nDragState(0), m_nSubpath(0)
{
}

void CUndoNudgeNodes::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, m_objects, live);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    // Must come before UndoNodeMove, which is handed this record: a nudge stored as 4 is undone
    // with 8 and redone with 4.
    m_nDirection = ReverseDirection(m_nDirection);
    if (live.GetCount() != 1)
        return;
    CTelvaObj* pCurve = static_cast<CTelvaObj*>(live.GetHead());
    // The first selected node becomes the current one; an empty selection gives node 0.
    const int nFirstNode = m_selectedNodes.GetSize() > 0 ? static_cast<int>(m_selectedNodes[0]) : 0;
    pCurve->RestoreSelectedNodes(m_nSubpath, nFirstNode, &m_selectedNodes);
    if (pView)
        pView->SetToolState(m_nDragState);
    pCurve->UndoNodeMove(pView, this);
}

void CUndoNudgeNodes::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
WORD CUndoNudgeNodes::ReverseDirection(WORD nDirection)
{
    // Combined bits such as 5 also give 0, and 0 stays 0, so a direction once lost does not come
    // back.
    switch (nDirection) {
    case 1: return 2;
    case 2: return 1;
    case 4: return 8;
    case 8: return 4;
    default: return 0;
    }
}
