/*
 * Swaps two sets of objects in the document, m_replaced and m_made. The record keeps no flag for
 * its state: it looks whether the first made object is in the document. Undo and Redo each take
 * one set out, put the other in and then pass the set that went out to m_held, which is what the
 * destructor deletes.
 */
#include "undo/UndoReplacement.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "undo/UndoHeldObjects.h"

CUndoReplacement::CUndoReplacement(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_replaced(10), m_made(10), m_held(10)
{
}

CUndoReplacement::~CUndoReplacement()
{
    CUndoHeldObjects::DeleteHeld(m_held);
    // These two lists own nothing, so emptying them drops pointers only.
    m_replaced.RemoveAll();
    m_made.RemoveAll();
}

void CUndoReplacement::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    // Only while the new objects are in the document are the replaced ones the record's to
    // give back.
    if (m_made.IsEmpty() || !CUndoLiveObjects::IsInDocument(pDoc, m_made.GetHead()))
        return;
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    pView->ClearSelectionList();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_made);
    for (POSITION pos = m_made.GetHeadPosition(); pos;)
        pDoc->Remove(static_cast<CTelvaObj*>(m_made.GetNext(pos)));
    // The made objects are out by now, as they were when Redo read the places, so the depths refer
    // to the same stack.
    pDoc->InsertAtPlaces(m_replaced, m_places);
    CUndoHeldObjects::Hold(m_held, m_made);
    SelectList(pView, m_replaced);
    AfterUndo(pView);
    Settle(pDoc, pView);
    pDoc->SetModifiedFlag(TRUE);
}

void CUndoReplacement::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (m_made.IsEmpty() || CUndoLiveObjects::IsInDocument(pDoc, m_made.GetHead()))
        return;
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    pView->ClearSelectionList();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_replaced);
    // Read before the removal, while the objects still have a place in the document. A depth
    // changed since the last undo is thus kept for the next one.
    pDoc->GetObjectPlaces(m_replaced, m_places);
    for (POSITION pos = m_replaced.GetHeadPosition(); pos;)
        pDoc->Remove(static_cast<CTelvaObj*>(m_replaced.GetNext(pos)));
    pDoc->AddList(&m_made);
    CUndoHeldObjects::Hold(m_held, m_replaced);
    SelectList(pView, m_made);
    AfterRedo(pView);
    Settle(pDoc, pView);
    pDoc->SetModifiedFlag(TRUE);
}

// Does nothing unless overridden; it runs after the new selection is made and before Settle.
void CUndoReplacement::AfterUndo(CObjectView* /*pView*/) {}

void CUndoReplacement::AfterRedo(CObjectView* /*pView*/) {}
