/*
 * Mirrors the record's live objects about one common centre. Two equal mirrors cancel out, so Redo
 * runs Undo and no field changes between calls.
 */
#include "undo/UndoMirror.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoMirror::CUndoMirror(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_nDirection(1)
{
}

void CUndoMirror::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoLiveObjects::Open(*this, pDoc, pView, live);
    // Read once before the loop: Mirror changes the objects, so a centre taken later could differ
    // from one object to the next.
    const CPoint centre = m_bCenterKept ? m_ptCenter : pView->GetSelectionRect().CenterPoint();
    for (POSITION pos = live.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(live.GetNext(pos))->Mirror(centre.x, centre.y, m_nDirection);
    Settle(pDoc, pView);
}

void CUndoMirror::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
