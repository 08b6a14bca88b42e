/*
 * Swaps a blend with its start, end and optional path objects. Undo takes the parts out of the
 * document and has MakeBlend join them again; Redo reads the parts and settings from the blend,
 * releases them and adds them to the document one by one. m_bHoldsBlend flips with each swap and
 * decides which of the two may run.
 */
#include "undo/UndoRemoveBlendEffect.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "undo/BlendEditing.h"

CUndoRemoveBlendEffect::~CUndoRemoveBlendEffect()
{
    if (m_bHoldsBlend)
        delete m_pBlend;
}

void CUndoRemoveBlendEffect::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CBlendEditing* pEditing = CBlendEditing::Find();
    // Every check comes before the first change, so a refused undo leaves the document and the
    // record as they were. The path is not checked, since it may be null.
    if (pEditing == nullptr || !m_bHoldsBlend || m_pStart == nullptr || m_pEnd == nullptr ||
        !CUndoLiveObjects::IsInDocument(pDoc, m_pStart) || !CUndoLiveObjects::IsInDocument(pDoc, m_pEnd))
        return;
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    pView->ClearSelectionList();
    pDoc->Remove(m_pStart);
    pDoc->Remove(m_pEnd);
    if (m_pPath)
        pDoc->Remove(m_pPath);
    m_pBlend = pEditing->MakeBlend(m_pBlend, pDoc, m_params, m_startPos, m_endPos, m_pStart, m_pEnd, m_pPath);
    m_bHoldsBlend = FALSE;
    pDoc->Add(m_pBlend);
    pView->AddToSelectionList(m_pBlend);
    Finish(pDoc, pView, m_pBlend->m_rcBounds);
}

void CUndoRemoveBlendEffect::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CBlendEditing* pEditing = CBlendEditing::Find();
    if (pEditing == nullptr || m_bHoldsBlend || m_pBlend == nullptr || !CUndoLiveObjects::IsInDocument(pDoc, m_pBlend))
        return;
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    pView->ClearSelectionList();
    // The parts as the blend holds them now: an edit since may have moved them, never replaced.
    pEditing->GetParts(m_pBlend, m_pStart, m_pEnd, m_pPath);
    // Parameters and path positions are read before ReleaseParts empties the blend; the next Undo
    // builds from them.
    m_params = pEditing->GetParams(m_pBlend);
    pEditing->GetPathPositions(m_pBlend, m_startPos, m_endPos);
    pDoc->Remove(m_pBlend);
    // Once the parts are released, the destructor can delete the blend without them.
    pEditing->ReleaseParts(m_pBlend);
    m_bHoldsBlend = TRUE;
    CRect handles(0, 0, 0, 0);
    for (CTelvaObj* pPart : {m_pStart, m_pEnd, m_pPath}) {
        if (pPart == nullptr)
            continue;
        pDoc->Add(pPart);
        pView->AddToSelectionList(pPart);
        // While handles is empty the part's own bounds serve for both sides. Parts at (0,0,10,10)
        // and (20,0,30,10) give (0,0,30,10).
        handles.UnionRect(handles.IsRectEmpty() ? pPart->m_rcBounds : handles, pPart->m_rcBounds);
    }
    Finish(pDoc, pView, handles);
}

void CUndoRemoveBlendEffect::Finish(CTelvaDoc* pDoc, CObjectView* pView, const CRect& handles)
{
    pView->SetStoredSelectionRect(handles);
    pView->InvalidateTrackerRect(handles);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    pDoc->SetModifiedFlag(TRUE);
}
