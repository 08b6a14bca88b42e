#include "undo/UndoLock.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewServices.h"
#include "model/ViewUpdateHint.h"
#include "undo/UndoViewServices.h"

CUndoLock::CUndoLock(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_locked(10)
{
}

CUndoLock::~CUndoLock()
{
    m_locked.RemoveAll();
}

void CUndoLock::UnlockAndSelect(CTelvaDoc* pDoc, CTelvaView* pView, const CObList& objects)
{
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, objects, live);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    for (POSITION pos = live.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(live.GetNext(pos))->m_bLocked = 0;
    CViewServices::Get().GetStoredSelectionRect(pView) = CViewServices::Get().GetSelectionRect(pView);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    pDoc->SetModifiedFlag(TRUE);
}

void CUndoLock::LockAsLockedList(CTelvaDoc* pDoc, CTelvaView* pView, const CObList& objects)
{
    CObList live;
    CUndoLiveObjects::Collect(pDoc, objects, live);
    CObList& locked = CViewServices::Get().GetLockedList(pView);
    locked.RemoveAll();
    locked.AddTail(&live);
    for (POSITION pos = live.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(live.GetNext(pos))->m_bLocked = 1;
    CUndoLiveObjects::Selection(pView).RemoveAll();
    CUndoViewServices::Get().RefreshLockedRect(pView);
    pDoc->SetModifiedFlag(TRUE);
}

void CUndoLock::Undo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    ActivatePage(pDoc, pView);
    CUndoViewServices::Get().RefreshLockedRect(pView);
    UnlockAndSelect(pDoc, pView, m_locked);
    // The locked list goes back to what it was before the command, as far as those objects are
    // still in the document and locked; emptying it would leave them locked with no way to
    // unlock them one by one.
    CObList& locked = CViewServices::Get().GetLockedList(pView);
    locked.RemoveAll();
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_objects.GetNext(pos));
        if (CUndoLiveObjects::IsInDocument(pDoc, pObj) && pObj->m_bLocked && !locked.Find(pObj))
            locked.AddTail(pObj);
    }
    CUndoViewServices::Get().RefreshLockedRect(pView);
}

void CUndoLock::Redo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    ActivatePage(pDoc, pView);
    ResetTool(pView);
    CViewServices::Get().InvalidateStoredSelection(pView);
    CUndoViewServices::Get().RefreshLockedRect(pView);
    LockAsLockedList(pDoc, pView, m_locked);
}
