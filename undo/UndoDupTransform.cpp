#include "undo/UndoDupTransform.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewServices.h"
#include "model/ViewUpdateHint.h"
#include "undo/UndoViewServices.h"

CUndoDupTransform::CUndoDupTransform(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects,
                                     HandleClearing clearing)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_clearing(clearing)
{
}

CUndoDupTransform::~CUndoDupTransform()
{
    for (POSITION pos = m_held.GetHeadPosition(); pos;)
        delete m_held.GetNext(pos);
    m_held.RemoveAll();
}

void CUndoDupTransform::Undo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    ActivatePage(pDoc, pView);
    ClearHandles(pDoc, pView);
    CObList& selection = CUndoLiveObjects::Selection(pView);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList, &selection);
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, m_sources, live);
    if (m_clearing != HandleClearing::kMoveDrag)
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    HoldCopies(pDoc);
    Settle(pDoc, pView);
}

void CUndoDupTransform::Redo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    ActivatePage(pDoc, pView);
    CViewServices& view = CViewServices::Get();
    view.InvalidateTrackerRect(pView, view.GetStoredSelectionRect(pView));
    CObList& selection = CUndoLiveObjects::Selection(pView);
    const LPARAM hint =
        m_clearing == HandleClearing::kHandleDrag ? ViewUpdateHint::kDeselectList : ViewUpdateHint::kObjectList;
    pDoc->UpdateAllViews(nullptr, hint, &selection);
    selection.RemoveAll();
    // Only the copies the record holds go back: a copy it does not hold is in the document
    // already or no longer the record's to give.
    CObList returning;
    returning.AddTail(&m_held);
    pDoc->AddList(&returning);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    m_held.RemoveAll();
    selection.AddTail(&returning);
    ResetTool(pView);
    view.GetStoredSelectionRect(pView) = view.GetSelectionRect(pView);
    pDoc->SetModifiedFlag(TRUE);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}

void CUndoDupTransform::ClearHandles(CTelvaDoc* pDoc, CTelvaView* pView)
{
    CViewServices& view = CViewServices::Get();
    CRect& handles = view.GetStoredSelectionRect(pView);
    if (m_clearing != HandleClearing::kCopies)
        view.InvalidateTrackerRect(pView, handles);
    if (m_clearing == HandleClearing::kHandleDrag)
        return;
    if (m_clearing == HandleClearing::kMoveDrag && CCurrentTool::Get() == CCurrentTool::kRotateTool)
        view.InvalidateAll(pView, TRUE);
    CObList live;
    CUndoLiveObjects::Collect(pDoc, m_copies, live);
    handles = CUndoViewServices::Get().GetListRect(pView, live);
    view.InvalidateTrackerRect(pView, handles);
}

void CUndoDupTransform::HoldCopies(CTelvaDoc* pDoc)
{
    CObList leaving;
    CUndoLiveObjects::Collect(pDoc, m_copies, leaving);
    pDoc->RemoveList(&leaving);
    // A copy the document kept (on a page the removal does not reach) stays the document's.
    for (POSITION pos = leaving.GetHeadPosition(); pos;) {
        CObject* pCopy = leaving.GetNext(pos);
        if (!CUndoLiveObjects::IsInDocument(pDoc, pCopy) && !m_held.Find(pCopy))
            m_held.AddTail(pCopy);
    }
}
