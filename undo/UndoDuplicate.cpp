/*
 * Takes the duplicated copies out of the document on Undo and puts the same objects back on Redo.
 * m_copies keeps its entries throughout, while m_held lists them only between an Undo and the next
 * Redo, and that list alone decides what the destructor deletes. Both directions show the page
 * first and finish with Settle.
 */
#include "undo/UndoDuplicate.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

CUndoDuplicate::CUndoDuplicate(int nPage, int bMaster, int nTool, CObList* pSelection)
    : CUndoAction(kAction, nPage, bMaster, nTool, pSelection)
{
}

CUndoDuplicate::~CUndoDuplicate()
{
    for (POSITION pos = m_held.GetHeadPosition(); pos;)
        delete m_held.GetNext(pos);
}

void CUndoDuplicate::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, CObjectView::SelectionHint(pView));
    SelectList(pView, m_copies);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, CObjectView::SelectionHint(pView));
    if (pView)
        pView->ClearSelectionList();
    // RemoveAll drops pointers without deleting, so a repeated Undo cannot list a copy twice and
    // have the destructor delete it twice.
    m_held.RemoveAll();
    m_held.AddTail(&m_copies);
    pDoc->RemoveList(&m_copies);
    SelectList(pView, m_sources);
    Settle(pDoc, pView);
}

void CUndoDuplicate::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, CObjectView::SelectionHint(pView));
    SelectList(pView, m_sources);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    ResetTool(pView);
    // Ownership goes back to the document here; a copy still listed would be deleted with the
    // record while in use.
    m_held.RemoveAll();
    pDoc->AddList(&m_copies);
    SelectList(pView, m_copies);
    pDoc->SetModifiedFlag(TRUE);
    Settle(pDoc, pView);
}
