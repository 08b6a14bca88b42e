/*
 * Brackets a change of look: a derived Undo calls BeginChange, swaps its kept values with those of
 * the objects, then calls EndChange. The views get the same object-list update on both sides, once
 * with the old look in place and once with the new.
 */
#include "undo/UndoFormatChange.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

CUndoFormatChange::CUndoFormatChange(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoFormatChange::GetLeaves(CPtrList& leaves)
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(m_objects.GetNext(pos))->AddToList(leaves);
}

void CUndoFormatChange::BeginChange(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    SelectList(pView, m_objects);
    if (pView)
        pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_objects);
}

void CUndoFormatChange::EndChange(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (pView) {
        // Measured only now because the change can alter the selection's extent; the stored
        // rectangle and the rotation centre both follow from this one value.
        const CRect handles = pView->GetSelectionRect();
        pView->SetStoredSelectionRect(handles);
        pView->SetRotationCentre(handles.CenterPoint());
        pView->InvalidateTrackerRect(handles);
    }
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_objects);
}
