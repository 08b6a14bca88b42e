#include "undo/UndoPaste.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewServices.h"
#include "model/ViewUpdateHint.h"

namespace {

// The united, normalised bounds of the listed objects.
CRect ListRect(const CObList& list)
{
    CRect united(0, 0, 0, 0);
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CRect bounds = static_cast<CTelvaObj*>(list.GetNext(pos))->m_rcBounds;
        bounds.NormalizeRect();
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

void CUndoPaste::Undo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    ActivatePage(pDoc, pView);
    if (pView) {
        CRect& handles = CViewServices::Get().GetStoredSelectionRect(pView);
        handles = ListRect(m_pasted);
        CViewServices::Get().InvalidateTrackerRect(pView, handles);
    }
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList,
                         pView ? &CViewServices::Get().GetSelection(pView) : nullptr);
    // Every other view has dropped the pasted objects from its selection; so does this one.
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList, &m_pasted);
    SelectList(pView, m_second);
    m_held.RemoveAll();
    m_held.AddTail(&m_pasted);
    pDoc->RemoveList(&m_pasted);
    Settle(pDoc, pView);
}

void CUndoPaste::Redo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, pView ? &CViewServices::Get().GetSelection(pView) : nullptr);
    if (pView)
        CViewServices::Get().GetSelection(pView).RemoveAll();
    pDoc->AddList(&m_pasted);
    m_held.RemoveAll();
    if (pView)
        CViewServices::Get().GetSelection(pView).RemoveAll();
    ResetTool(pView);
    if (pView)
        CViewServices::Get().GetStoredSelectionRect(pView) = CViewServices::Get().GetSelectionRect(pView);
    pDoc->SetModifiedFlag(TRUE);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_pasted);
}
