#include "undo/UndoBlendTransform.h"

#include "model/EffectPanels.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewServices.h"
#include "model/ViewUpdateHint.h"
#include "undo/BlendEditing.h"

void CUndoBlendTransform::Undo(CTelvaDoc* pDoc, CTelvaView* pView) { Restore(pDoc, pView, m_before); }

void CUndoBlendTransform::Redo(CTelvaDoc* pDoc, CTelvaView* pView) { Restore(pDoc, pView, m_after); }

void CUndoBlendTransform::Restore(CTelvaDoc* pDoc, CTelvaView* pView, const std::vector<BYTE>& state)
{
    CTelvaObj* pBlend = CBlendEditing::OpenOnBlend(*this, pDoc, pView);
    if (pBlend == nullptr)
        return;
    CBlendEditing* pEditing = CBlendEditing::Find();
    pBlend->Invalidate();
    pBlend->SetActivePart(m_nActivePart);
    pEditing->RestoreState(pBlend, state);
    pBlend->Invalidate();
    Settle(pDoc, pView);
    CViewServices& services = CViewServices::Get();
    services.SetRotationCentre(pView, services.GetStoredSelectionRect(pView).CenterPoint());
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    CEffectPanels::Get().UpdateTransformPages(pView);
    pDoc->SetModifiedFlag(TRUE);
}
