/*
 * Undo and Redo differ only in the parameter block they pass to Restore, which sets it on the live
 * blend, recalculates, and brings selection frame, rotation centre and views into line. Neither
 * block is altered, so the steps can be repeated.
 */
#include "undo/UndoBlend.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "undo/BlendEditing.h"

void CUndoBlend::Undo(CTelvaDoc* pDoc, CObjectView* pView) { Restore(pDoc, pView, m_params); }

void CUndoBlend::Redo(CTelvaDoc* pDoc, CObjectView* pView) { Restore(pDoc, pView, m_paramsAfter); }

void CUndoBlend::Restore(CTelvaDoc* pDoc, CObjectView* pView, const BlendParams& params)
{
    CTelvaObj* pBlend = CBlendEditing::OpenOnBlend(*this, pDoc, pView);
    if (pBlend == nullptr)
        return;
    CBlendEditing* pEditing = CBlendEditing::Find();
    pEditing->SetParams(pBlend, params);
    pBlend->RecalcBlend(0);
    // The bounds are read after the recalculation, so the handles fit the new blend.
    const CRect handles = pBlend->m_rcBounds;
    pView->SetStoredSelectionRect(handles);
    pView->SetRotationCentre(handles.CenterPoint());
    pView->InvalidateTrackerRect(handles);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    pView->UpdateTransformPages();
    pDoc->SetModifiedFlag(TRUE);
}
