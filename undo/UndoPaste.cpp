/*
 * Undo takes the pasted objects out of the document and Redo puts the same objects back, so they
 * are not recreated. Meanwhile m_held marks ownership: it lists them while the paste is undone and
 * is empty otherwise, and the destructor deletes what it lists.
 */
#include "undo/UndoPaste.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

namespace {

// The united, normalised bounds of the listed objects.
CRect ListRect(const CObList& list)
{
    CRect united(0, 0, 0, 0);
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CRect bounds = static_cast<CTelvaObj*>(list.GetNext(pos))->m_rcBounds;
        // Works on a copy, so the object keeps its own rectangle. UnionRect ignores an empty
        // rectangle, and one with swapped edges would count as empty.
        bounds.NormalizeRect();
        // The zero start value does not pull the result to the origin: (10, 10, 20, 20) and (30,
        // 5, 40, 15) give (10, 5, 40, 20).
        united.UnionRect(&united, &bounds);
    }
    return united;
}

}  // namespace

CUndoPaste::CUndoPaste(int nPage, int bMaster, int nTool, CObList* pSelection)
    : CUndoAction(kAction, nPage, bMaster, nTool, pSelection)
{
}

CUndoPaste::~CUndoPaste()
{
    for (POSITION pos = m_held.GetHeadPosition(); pos;)
        delete m_held.GetNext(pos);
}

void CUndoPaste::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    if (pView) {
        const CRect handles = ListRect(m_pasted);
        pView->SetStoredSelectionRect(handles);
        pView->InvalidateTrackerRect(handles);
    }
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList,
                         CObjectView::SelectionHint(pView));
    // Every other view has dropped the pasted objects from its selection; so does this one.
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList, &m_pasted);
    SelectList(pView, m_second);
    // Emptied first so that no object is listed twice, which would make the destructor delete it
    // twice.
    m_held.RemoveAll();
    m_held.AddTail(&m_pasted);
    pDoc->RemoveList(&m_pasted);
    Settle(pDoc, pView);
}

void CUndoPaste::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, CObjectView::SelectionHint(pView));
    if (pView)
        pView->ClearSelectionList();
    pDoc->AddList(&m_pasted);
    // The document has the objects again; left in m_held, they would be deleted with the record
    // while still in use.
    m_held.RemoveAll();
    if (pView)
        pView->ClearSelectionList();
    ResetTool(pView);
    if (pView)
        pView->SetStoredSelectionRect(pView->GetSelectionRect());
    pDoc->SetModifiedFlag(TRUE);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_pasted);
}
