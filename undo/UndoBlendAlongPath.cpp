/*
 * Switches a blend between its previous and new path, either of which may be null. Open checks the
 * blend and selects it alone, Undo or Redo moves the paths between document and blend, and Finish
 * recalculates and repaints. A path attached to the blend is not in the document's list.
 */
#include "undo/UndoBlendAlongPath.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "undo/BlendEditing.h"

CUndoBlendAlongPath::~CUndoBlendAlongPath() { delete m_pHeld; }

void CUndoBlendAlongPath::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CBlendEditing* pEditing = Open(pDoc, pView);
    if (pEditing == nullptr)
        return;
    // The current path must be fetched before SetPath replaces it. If it was converted from a
    // source object, the source returns to the document and the record holds the curve; otherwise
    // the path itself returns.
    if (CTelvaObj* pPath = pEditing->GetPath(m_pBlend)) {
        if (m_pSource) {
            pDoc->Add(m_pSource);
            m_pHeld = pPath;
        } else {
            pDoc->Add(pPath);
        }
    }
    if (m_pPreviousPath)
        pDoc->Remove(m_pPreviousPath);
    pEditing->SetPath(m_pBlend, m_pPreviousPath);
    pEditing->MoveEndsTo(m_pBlend, m_startCentre, m_endCentre);
    Finish(pDoc, pView);
}

void CUndoBlendAlongPath::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CBlendEditing* pEditing = Open(pDoc, pView);
    if (pEditing == nullptr)
        return;
    // Mirror of Undo: the old path becomes a document object again before the new one is attached.
    if (m_pPreviousPath)
        pDoc->Add(m_pPreviousPath);
    if (m_pNewPath) {
        if (m_pSource) {
            pDoc->Remove(m_pSource);
            // The picked object is held while its converted curve serves as the path, so exactly
            // one of the two is the record's to delete.
            m_pHeld = m_pSource;
        } else {
            pDoc->Remove(m_pNewPath);
        }
    }
    pEditing->SetPath(m_pBlend, m_pNewPath);
    pEditing->MoveEndsTo(m_pBlend, m_startCentreAfter, m_endCentreAfter);
    Finish(pDoc, pView);
}

CBlendEditing* CUndoBlendAlongPath::Open(CTelvaDoc* pDoc, CObjectView* pView)
{
    CBlendEditing* pEditing = CBlendEditing::Find();
    // Membership is tested before the blend is used, since the record's pointer does not own it.
    if (pEditing == nullptr || m_pBlend == nullptr || !CUndoLiveObjects::IsInDocument(pDoc, m_pBlend))
        return nullptr;
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    pView->ClearSelectionList();
    pView->AddToSelectionList(m_pBlend);
    return pEditing;
}

void CUndoBlendAlongPath::Finish(CTelvaDoc* pDoc, CObjectView* pView)
{
    m_pBlend->RecalcBlend(0);
    const CRect handles = m_pBlend->m_rcBounds;
    pView->SetStoredSelectionRect(handles);
    pView->SetRotationCentre(handles.CenterPoint());
    pView->InvalidateTrackerRect(handles);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    pDoc->SetModifiedFlag(TRUE);
}
