#include "undo/UndoRemoveBlendEffect.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewServices.h"
#include "model/ViewUpdateHint.h"
#include "undo/BlendEditing.h"

CUndoRemoveBlendEffect::~CUndoRemoveBlendEffect()
{
    if (m_bHoldsBlend)
        delete m_pBlend;
}

void CUndoRemoveBlendEffect::Undo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    CBlendEditing* pEditing = CBlendEditing::Find();
    if (pEditing == nullptr || !m_bHoldsBlend || m_pStart == nullptr || m_pEnd == nullptr ||
        !CUndoLiveObjects::IsInDocument(pDoc, m_pStart) || !CUndoLiveObjects::IsInDocument(pDoc, m_pEnd))
        return;
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    CUndoLiveObjects::Selection(pView).RemoveAll();
    pDoc->Remove(m_pStart);
    pDoc->Remove(m_pEnd);
    if (m_pPath)
        pDoc->Remove(m_pPath);
    m_pBlend = pEditing->MakeBlend(m_pBlend, pDoc, m_params, m_startPos, m_endPos, m_pStart, m_pEnd, m_pPath);
    m_bHoldsBlend = FALSE;
    pDoc->Add(m_pBlend);
    CUndoLiveObjects::Selection(pView).AddTail(m_pBlend);
    Finish(pDoc, pView, m_pBlend->m_rcBounds);
}

void CUndoRemoveBlendEffect::Redo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    CBlendEditing* pEditing = CBlendEditing::Find();
    if (pEditing == nullptr || m_bHoldsBlend || m_pBlend == nullptr || !CUndoLiveObjects::IsInDocument(pDoc, m_pBlend))
        return;
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    CObList& selection = CUndoLiveObjects::Selection(pView);
    selection.RemoveAll();
    // The parts as the blend holds them now: an edit since may have moved them, never replaced.
    pEditing->GetParts(m_pBlend, m_pStart, m_pEnd, m_pPath);
    m_params = pEditing->GetParams(m_pBlend);
    pEditing->GetPathPositions(m_pBlend, m_startPos, m_endPos);
    pDoc->Remove(m_pBlend);
    pEditing->ReleaseParts(m_pBlend);
    m_bHoldsBlend = TRUE;
    CRect handles(0, 0, 0, 0);
    for (CTelvaObj* pPart : {m_pStart, m_pEnd, m_pPath}) {
        if (pPart == nullptr)
            continue;
        pDoc->Add(pPart);
        selection.AddTail(pPart);
        handles.UnionRect(handles.IsRectEmpty() ? pPart->m_rcBounds : handles, pPart->m_rcBounds);
    }
    Finish(pDoc, pView, handles);
}

void CUndoRemoveBlendEffect::Finish(CTelvaDoc* pDoc, CTelvaView* pView, const CRect& handles)
{
    CViewServices& services = CViewServices::Get();
    services.GetStoredSelectionRect(pView) = handles;
    services.InvalidateTrackerRect(pView, handles);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    pDoc->SetModifiedFlag(TRUE);
}
