#include "undo/UndoUnlock.h"

#include "model/TelvaDoc.h"
#include "model/ViewServices.h"
#include "model/ViewUpdateHint.h"
#include "undo/UndoLock.h"
#include "undo/UndoViewServices.h"

CUndoUnlock::CUndoUnlock(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_unlocked(10)
{
}

CUndoUnlock::~CUndoUnlock()
{
    m_unlocked.RemoveAll();
}

void CUndoUnlock::Undo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    ActivatePage(pDoc, pView);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    CViewServices::Get().InvalidateStoredSelection(pView);
    CUndoLock::LockAsLockedList(pDoc, pView, m_unlocked);
}

void CUndoUnlock::Redo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    ActivatePage(pDoc, pView);
    CUndoViewServices::Get().RefreshLockedRect(pView);
    CUndoLock::UnlockAndSelect(pDoc, pView, m_unlocked);
    CViewServices::Get().GetLockedList(pView).RemoveAll();
}
