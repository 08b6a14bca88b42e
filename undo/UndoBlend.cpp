#include "undo/UndoBlend.h"

#include "model/EffectPanels.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewServices.h"
#include "model/ViewUpdateHint.h"
#include "undo/BlendEditing.h"

void CUndoBlend::Undo(CTelvaDoc* pDoc, CTelvaView* pView) { Restore(pDoc, pView, m_params); }

void CUndoBlend::Redo(CTelvaDoc* pDoc, CTelvaView* pView) { Restore(pDoc, pView, m_paramsAfter); }

void CUndoBlend::Restore(CTelvaDoc* pDoc, CTelvaView* pView, const BlendParams& params)
{
    CTelvaObj* pBlend = CBlendEditing::OpenOnBlend(*this, pDoc, pView);
    if (pBlend == nullptr)
        return;
    CBlendEditing* pEditing = CBlendEditing::Find();
    pEditing->SetParams(pBlend, params);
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
