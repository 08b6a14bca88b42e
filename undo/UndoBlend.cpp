#include "undo/UndoBlend.h"

#include "model/EffectPanels.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewServices.h"
#include "model/ViewUpdateHint.h"
#include "undo/BlendEditing.h"
#include "undo/UndoLiveObjects.h"

// The exchange gives the blend the block it had before the change and keeps the block it had
// after; a second exchange (Redo after Undo) makes the change again, Reverse included.
void CUndoBlend::Undo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    CBlendEditing* pEditing = CBlendEditing::Find();
    CTelvaObj* pBlend = CUndoLiveObjects::FindFirst(pDoc, m_objects);
    if (pEditing == nullptr || pBlend == nullptr || !pEditing->IsBlendObject(pBlend))
        return;
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    SelectList(pView, m_objects);
    const BlendParams current = pEditing->GetParams(pBlend);
    pEditing->SetParams(pBlend, m_params);
    m_params = current;
    pBlend->RecalcBlend(0);
    CViewServices& services = CViewServices::Get();
    CRect& handles = services.GetStoredSelectionRect(pView);
    handles = pBlend->m_rcBounds;
    services.SetRotationCentre(pView, handles.CenterPoint());
    services.InvalidateTrackerRect(pView, handles);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    CEffectPanels::Get().UpdateTransformPages(pView);
    pDoc->SetModifiedFlag(TRUE);
}

void CUndoBlend::Redo(CTelvaDoc* pDoc, CTelvaView* pView) { Undo(pDoc, pView); }
