/*
 * Takes the copies made by a duplicating transform out of the document on Undo and puts them back
 * on Redo. m_copies names the copies, while m_held lists only those the record took and must
 * delete: HoldCopies fills it and Redo empties it. m_clearing decides which areas are invalidated
 * and which hints the views get.
 */
#include "undo/UndoDupTransform.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

CUndoDupTransform::CUndoDupTransform(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects,
                                     HandleClearing clearing)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_clearing(clearing)
{
}

CUndoDupTransform::~CUndoDupTransform()
{
    // Copies that are in the document are not in m_held, so they outlive the record.
    for (POSITION pos = m_held.GetHeadPosition(); pos;)
        delete m_held.GetNext(pos);
    m_held.RemoveAll();
}

void CUndoDupTransform::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    // Measures the live copies, so it must run before HoldCopies takes them out.
    ClearHandles(pDoc, pView);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList, CObjectView::SelectionHint(pView));
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, m_sources, live);
    if (m_clearing != HandleClearing::kMoveDrag)
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    HoldCopies(pDoc);
    Settle(pDoc, pView);
}

void CUndoDupTransform::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    const LPARAM hint =
        m_clearing == HandleClearing::kHandleDrag ? ViewUpdateHint::kDeselectList : ViewUpdateHint::kObjectList;
    pDoc->UpdateAllViews(nullptr, hint, CObjectView::SelectionHint(pView));
    pView->ClearSelectionList();
    // Only the copies the record holds go back: a copy it does not hold is in the document
    // already or no longer the record's to give.
    CObList returning;
    // A second list is needed because m_held is emptied below, before the selection is built from
    // the same objects.
    returning.AddTail(&m_held);
    pDoc->AddList(&returning);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    // The document owns the copies from here on; entries left in m_held would be deleted by the
    // destructor while in use.
    m_held.RemoveAll();
    pView->AddListToSelection(returning);
    ResetTool(pView);
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
    pDoc->SetModifiedFlag(TRUE);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}

void CUndoDupTransform::ClearHandles(CTelvaDoc* pDoc, CObjectView* pView)
{
    CRect handles = pView->GetStoredSelectionRect();
    // With kCopies only the copies' own rectangle is invalidated, a handle drag stops after the
    // stored one, and a move drag does both.
    if (m_clearing != HandleClearing::kCopies)
        pView->InvalidateTrackerRect(handles);
    if (m_clearing == HandleClearing::kHandleDrag)
        return;
    // A move drag undone while the rotate tool is current invalidates the whole view, not just the
    // two rectangles.
    if (m_clearing == HandleClearing::kMoveDrag && CCurrentTool::Get() == CCurrentTool::kRotateTool)
        pView->InvalidateAll(TRUE);
    CObList live;
    CUndoLiveObjects::Collect(pDoc, m_copies, live);
    handles = pView->GetListRect(live);
    pView->SetStoredSelectionRect(handles);
    pView->InvalidateTrackerRect(handles);
}

void CUndoDupTransform::HoldCopies(CTelvaDoc* pDoc)
{
    CObList leaving;
    CUndoLiveObjects::Collect(pDoc, m_copies, leaving);
    pDoc->RemoveList(&leaving);
    // A copy the document kept (on a page the removal does not reach) stays the document's.
    for (POSITION pos = leaving.GetHeadPosition(); pos;) {
        CObject* pCopy = leaving.GetNext(pos);
        // Find keeps a copy from being listed twice, which would make the destructor delete it
        // twice.
        if (!CUndoLiveObjects::IsInDocument(pDoc, pCopy) && !m_held.Find(pCopy))
            m_held.AddTail(pCopy);
    }
}
