/*
 * Swaps two versions of one object between the document and the record. Undo and Redo both go
 * through Replace, with the outgoing and incoming versions exchanged. m_pHeld tells which version
 * is out, and so which direction can run next.
 */
#include "undo/UndoGenericObject.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoGenericObject::CUndoGenericObject(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_pPrevious(nullptr), m_pCurrent(nullptr), m_pHeld(nullptr)
{
}

CUndoGenericObject::~CUndoGenericObject()
{
    delete m_pHeld;
}

void CUndoGenericObject::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    Replace(pDoc, pView, m_pCurrent, m_pPrevious);
}

void CUndoGenericObject::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, CObjectView::SelectionHint(pView));
    Replace(pDoc, pView, m_pPrevious, m_pCurrent);
}
void CUndoGenericObject::Replace(CTelvaDoc* pDoc, CObjectView* pView, CTelvaObj* pOutgoing, CTelvaObj* pIncoming)
{
    pView->ClearSelectionList();
    // After an Undo m_pHeld is m_pCurrent, so a second Undo, which wants m_pPrevious, clears the
    // selection but swaps nothing.
    if (m_pHeld == pIncoming && pIncoming && CUndoLiveObjects::IsInDocument(pDoc, pOutgoing)) {
        pDoc->Remove(pOutgoing);
        // The removal is confirmed before ownership changes: holding a version that is still in
        // the document would let the destructor delete an object in use.
        if (!CUndoLiveObjects::IsInDocument(pDoc, pOutgoing)) {
            pDoc->Add(pIncoming);
            m_pHeld = pOutgoing;
            pView->AddToSelectionList(pIncoming);
            pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
        }
    }
    Settle(pDoc, pView);
}
