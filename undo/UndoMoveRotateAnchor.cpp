/*
 * Puts the rotation centre at m_ptA and swaps the points, so m_ptB then names the centre's present
 * position and Redo is the same call.
 */
#include "undo/UndoMoveRotateAnchor.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoMoveRotateAnchor::CUndoMoveRotateAnchor(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_ptA(0, 0), m_ptB(0, 0)
{
}

void CUndoMoveRotateAnchor::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    // The centre mark is drawn 8 device pixels wide around the centre.
    const int half = pView->PixelsToDocLength(8) / 2 + 1;
    // Uses m_ptB, where the mark stands now, and so must come before the swap. If 8 pixels are 25
    // units, half is 25 / 2 + 1 = 13, which makes up for the rounded-down division.
    pView->InvalidateTrackerRect(CRect(m_ptB.x - half, m_ptB.y - half, m_ptB.x + half, m_ptB.y + half));
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, m_objects, live);
    pView->SetRotationCentre(m_ptA);
    std::swap(m_ptA, m_ptB);
    Settle(pDoc, pView);
}

void CUndoMoveRotateAnchor::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
