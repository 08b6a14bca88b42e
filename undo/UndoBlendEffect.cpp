/*
 * Exchanges a blend with the two objects it was made from. What leaves the document passes into
 * the held list, and the destructor deletes just that side. Whether the blend is in the document
 * tells which direction is possible, so a repeated Undo or Redo does nothing.
 */
#include "undo/UndoBlendEffect.h"

#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewUpdateHint.h"
#include "undo/UndoHeldObjects.h"

CUndoBlendEffect::CUndoBlendEffect(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoBlendEffect::~CUndoBlendEffect()
{
    CUndoHeldObjects::DeleteHeld(m_held);
    // This drops pointers only; the ends are deleted through the held list or belong to the
    // document.
    m_ends.RemoveAll();
}

void CUndoBlendEffect::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    // The ends are the record's to give back only while the blend is in the document.
    if (m_pBlend == nullptr || !CUndoLiveObjects::IsInDocument(pDoc, m_pBlend))
        return;
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    pView->ClearSelectionList();
    pDoc->AddList(&m_ends);
    pDoc->Remove(m_pBlend);
    // From here the record owns the blend and no longer the ends, which are back in the document.
    CUndoHeldObjects::Hold(m_held, m_pBlend);
    SelectList(pView, m_ends);
    Settle(pDoc, pView);
    pDoc->SetModifiedFlag(TRUE);
}

void CUndoBlendEffect::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    // The test is the reverse of Undo's: the blend can return only while it is out.
    if (m_pBlend == nullptr || CUndoLiveObjects::IsInDocument(pDoc, m_pBlend))
        return;
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    pView->ClearSelectionList();
    pDoc->RemoveList(&m_ends);
    pDoc->Add(m_pBlend);
    CUndoHeldObjects::Hold(m_held, m_ends);
    pView->AddToSelectionList(m_pBlend);
    Settle(pDoc, pView);
    pDoc->SetModifiedFlag(TRUE);
}
