/*
 * Stretches the first live object from the anchor to corner A, then swaps the corners. Redo is the
 * same call as Undo, so the two have to alternate.
 */
#include "undo/UndoSizeRect.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoSizeRect::CUndoSizeRect(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_ptAnchor(0, 0), m_ptCornerA(0, 0), m_ptCornerB(0, 0)
{
}

void CUndoSizeRect::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoLiveObjects::Open(*this, pDoc, pView, live);
    if (!live.IsEmpty())
        static_cast<CTelvaObj*>(live.GetHead())->ResizeFromAnchor(m_ptAnchor.x, m_ptAnchor.y, m_ptCornerA.x, m_ptCornerA.y, pView);
    // The corners are swapped even when no object is live, which keeps the record in step with the
    // calls.
    std::swap(m_ptCornerA, m_ptCornerB);
    Settle(pDoc, pView);
}

void CUndoSizeRect::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
