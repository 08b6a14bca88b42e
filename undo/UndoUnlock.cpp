/*
 * Locks the recorded objects again on Undo and unlocks and selects them on Redo, through the
 * helpers shared with the lock record.
 */
#include "undo/UndoUnlock.h"

#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "undo/UndoLock.h"

// The 10 is the list's allocation block size, not a limit.
CUndoUnlock::CUndoUnlock(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_unlocked(10)
{
}

CUndoUnlock::~CUndoUnlock()
{
    // Drops the pointers only; the objects themselves are not deleted.
    m_unlocked.RemoveAll();
}

void CUndoUnlock::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    pView->InvalidateStoredSelection();
    CUndoLock::LockAsLockedList(pDoc, pView, m_unlocked);
}

void CUndoUnlock::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    pView->RefreshLockedRect();
    CUndoLock::UnlockAndSelect(pDoc, pView, m_unlocked);
    pView->ClearLockedList();
}
