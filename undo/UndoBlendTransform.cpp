/*
 * Undo and Redo pass the state before or after the transform to one Restore, which puts it back on
 * the live blend and refreshes selection, views and transform pages. The saved bytes stay
 * unchanged for later calls.
 */
#include "undo/UndoBlendTransform.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "undo/BlendEditing.h"

void CUndoBlendTransform::Undo(CTelvaDoc* pDoc, CObjectView* pView) { Restore(pDoc, pView, m_before); }

void CUndoBlendTransform::Redo(CTelvaDoc* pDoc, CObjectView* pView) { Restore(pDoc, pView, m_after); }

void CUndoBlendTransform::Restore(CTelvaDoc* pDoc, CObjectView* pView, const std::vector<BYTE>& state)
{
    CTelvaObj* pBlend = CBlendEditing::OpenOnBlend(*this, pDoc, pView);
    if (pBlend == nullptr)
        return;
    CBlendEditing* pEditing = CBlendEditing::Find();
    // Invalidated here and again after the restore, so both the old and the new area repaint.
    pBlend->Invalidate();
    pBlend->SetActivePart(m_nActivePart);
    pEditing->RestoreState(pBlend, state);
    pBlend->Invalidate();
    Settle(pDoc, pView);
    pView->SetRotationCentre(pView->GetStoredSelectionRect().CenterPoint());
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    pView->UpdateTransformPages();
    pDoc->SetModifiedFlag(TRUE);
}
