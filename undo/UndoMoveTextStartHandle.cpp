/*
 * Gives the first live object the three placement values in m_placementA, then swaps the arrays so
 * that the next call sets the other placement and Redo is the same call.
 */
#include "undo/UndoMoveTextStartHandle.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoMoveTextStartHandle::CUndoMoveTextStartHandle(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_placementA{0, 0, 0}, m_placementB{0, 0, 0}
{
}

void CUndoMoveTextStartHandle::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoLiveObjects::Open(*this, pDoc, pView, live);
    if (!live.IsEmpty())
        static_cast<CTelvaObj*>(live.GetHead())->SetPathTextParams(pView, m_placementA[0], m_placementA[1], m_placementA[2]);
    // The arrays are exchanged element by element. This happens on every call, also when no object
    // was live.
    std::swap(m_placementA, m_placementB);
    Settle(pDoc, pView);
}

void CUndoMoveTextStartHandle::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
