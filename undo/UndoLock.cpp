/*
 * Replays a lock command by moving objects between the selection and the view's locked list.
 * m_locked holds the objects that Undo unlocks and Redo locks again; m_objects holds those that
 * made up the locked list before. Both directions skip objects that have left the document.
 */
#include "undo/UndoLock.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

CUndoLock::CUndoLock(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_locked(10)
{
}

CUndoLock::~CUndoLock()
{
    m_locked.RemoveAll();
}

// Selects the objects still in the document and clears their lock flags. The stored rectangle is
// then taken from the new selection, with a view update before and after the change.
void CUndoLock::UnlockAndSelect(CTelvaDoc* pDoc, CObjectView* pView, const CObList& objects)
{
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, objects, live);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    for (POSITION pos = live.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(live.GetNext(pos))->m_bLocked = 0;
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    pDoc->SetModifiedFlag(TRUE);
}

void CUndoLock::LockAsLockedList(CTelvaDoc* pDoc, CObjectView* pView, const CObList& objects)
{
    CObList live;
    // Collect gets no view, unlike Select above: these objects are about to be locked and end up
    // in the locked list, not in the selection.
    CUndoLiveObjects::Collect(pDoc, objects, live);
    pView->SetLockedList(live);
    for (POSITION pos = live.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(live.GetNext(pos))->m_bLocked = 1;
    pView->ClearSelectionList();
    pView->RefreshLockedRect();
    pDoc->SetModifiedFlag(TRUE);
}

void CUndoLock::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    pView->RefreshLockedRect();
    // Has to run before the loop below, which tests m_bLocked: an object found in both lists is
    // unlocked by then and stays out of the restored list.
    UnlockAndSelect(pDoc, pView, m_locked);
    // The locked list goes back to what it was before the command, as far as those objects are
    // still in the document and locked; emptying it would leave them locked with no way to
    // unlock them one by one.
    CObList locked;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_objects.GetNext(pos));
        // Find keeps an object listed twice from entering twice. If m_objects holds B and C, both
        // locked, and C has left the document, the restored list is B alone.
        if (CUndoLiveObjects::IsInDocument(pDoc, pObj) && pObj->m_bLocked && !locked.Find(pObj))
            locked.AddTail(pObj);
    }
    pView->SetLockedList(locked);
    pView->RefreshLockedRect();
}

void CUndoLock::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    ResetTool(pView);
    // Invalidated while the stored rectangle still describes the old selection, which
    // LockAsLockedList clears.
    pView->InvalidateStoredSelection();
    pView->RefreshLockedRect();
    LockAsLockedList(pDoc, pView, m_locked);
}
