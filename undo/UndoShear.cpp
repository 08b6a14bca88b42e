/*
 * Skews the live objects by the stored factor about a fixed centre, then negates the factor. Redo
 * is the same call as Undo, so the two have to alternate.
 */
#include "undo/UndoShear.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoShear::CUndoShear(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_ptCenter(0, 0), m_dFactor(0.0), m_bHorizontal(TRUE)
{
}

void CUndoShear::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoLiveObjects::Open(*this, pDoc, pView, live);
    // The rectangle from before the skew is stored and invalidated while it can still be measured.
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
    pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    for (POSITION pos = live.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(live.GetNext(pos))->Skew(m_ptCenter.x, m_ptCenter.y, m_dFactor, m_bHorizontal);
    m_dFactor = -m_dFactor;
    // Measured again, because the skew has changed the selection's rectangle and so its middle.
    pView->SetRotationCentre(pView->GetSelectionRect().CenterPoint());
    Settle(pDoc, pView);
}

void CUndoShear::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
