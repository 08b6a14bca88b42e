/*
 * Filters a record's object list down to what the document still holds and makes that the
 * selection. Every path rests on IsInDocument, which asks the document for the page of a pointer.
 * Open and SelectFirst add the page change that must come first; Open also erases before the
 * selection is replaced.
 */
#include "model/UndoLiveObjects.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoAction.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

BOOL CUndoLiveObjects::IsInDocument(const CTelvaDoc* pDoc, const CObject* pObj)
{
    return pDoc && pObj && pDoc->GetObjectPage(static_cast<const CTelvaObj*>(pObj)) != nullptr;
}

void CUndoLiveObjects::Collect(const CTelvaDoc* pDoc, const CObList& list, CObList& live)
{
    // Emptied first, so list and live must be different lists, or nothing would be left to
    // collect. With A, B, C listed and B gone, live becomes A, C.
    live.RemoveAll();
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CObject* pObj = list.GetNext(pos);
        if (IsInDocument(pDoc, pObj))
            live.AddTail(pObj);
    }
}

CTelvaObj* CUndoLiveObjects::FindFirst(const CTelvaDoc* pDoc, const CObList& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CObject* pObj = list.GetNext(pos);
        if (IsInDocument(pDoc, pObj))
            return static_cast<CTelvaObj*>(pObj);
    }
    return nullptr;
}

void CUndoLiveObjects::Select(const CTelvaDoc* pDoc, CObjectView* pView, const CObList& list, CObList& live)
{
    Collect(pDoc, list, live);
    CUndoAction::SelectList(pView, live);
}

void CUndoLiveObjects::Open(CUndoAction& record, CTelvaDoc* pDoc, CObjectView* pView, CObList& live)
{
    record.ActivatePage(pDoc, pView);
    CUndoAction::Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    Select(pDoc, pView, record.m_objects, live);
}

CTelvaObj* CUndoLiveObjects::SelectFirst(CUndoAction& record, CTelvaDoc* pDoc, CObjectView* pView)
{
    record.ActivatePage(pDoc, pView);
    CObList live;
    Select(pDoc, pView, record.m_objects, live);
    // The local list frees only its own nodes, so the returned object outlives it.
    return live.IsEmpty() ? nullptr : static_cast<CTelvaObj*>(live.GetHead());
}
