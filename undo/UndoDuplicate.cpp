#include "undo/UndoDuplicate.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewServices.h"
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

void CUndoDuplicate::Undo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, pView ? &CViewServices::Get().GetSelection(pView) : nullptr);
    SelectList(pView, m_copies);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, pView ? &CViewServices::Get().GetSelection(pView) : nullptr);
    if (pView)
        CViewServices::Get().GetSelection(pView).RemoveAll();
    m_held.RemoveAll();
    m_held.AddTail(&m_copies);
    pDoc->RemoveList(&m_copies);
    SelectList(pView, m_sources);
    Settle(pDoc, pView);
}

void CUndoDuplicate::Redo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, pView ? &CViewServices::Get().GetSelection(pView) : nullptr);
    SelectList(pView, m_sources);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    ResetTool(pView);
    m_held.RemoveAll();
    pDoc->AddList(&m_copies);
    SelectList(pView, m_copies);
    pDoc->SetModifiedFlag(TRUE);
    Settle(pDoc, pView);
}
