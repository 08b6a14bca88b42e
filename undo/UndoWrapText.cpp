#include "undo/UndoWrapText.h"

#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewUpdateHint.h"

CUndoWrapText::CUndoWrapText(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoWrapText::~CUndoWrapText() = default;

void CUndoWrapText::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CTelvaObj* pObj = CUndoLiveObjects::SelectFirst(*this, pDoc, pView);
    if (pObj == nullptr)
        return;
    // The area before and after the exchange: the text that flowed around the object moves.
    CRect area = pObj->m_rcBounds;
    area.NormalizeRect();
    if (pView)
        pView->InvalidateTrackerRect(area);
    const WORD held = pObj->m_nWrapMode;
    pObj->m_nWrapMode = m_nWrapMode;
    m_nWrapMode = held;
    if (pView) {
        pView->InvalidateTrackerRect(area);
        pView->SetStoredSelectionRect(pView->GetSelectionRect());
    }
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    // The text that flowed around the object flows as the mode now says.
    if (pView)
        pView->ReflowAroundObject(pObj);
    pDoc->SetModifiedFlag(TRUE);
}

void CUndoWrapText::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
