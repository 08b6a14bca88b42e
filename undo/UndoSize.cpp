/*
 * Moves one handle of the selection to point A, then swaps the points. Redo is the same call as
 * Undo, so the two have to alternate.
 */
#include "undo/UndoSize.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoSize::CUndoSize(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_ptA(0, 0), m_ptB(0, 0), m_nHandle(0)
{
}

void CUndoSize::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoLiveObjects::Open(*this, pDoc, pView, live);
    pView->ResizeSelection(m_nHandle, m_ptA);
    // A holds the next target: from A (0,0) and B (50,0), this call goes to (0,0) and the next to
    // (50,0).
    std::swap(m_ptA, m_ptB);
    Settle(pDoc, pView);
}

void CUndoSize::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
