/*
 * Swaps the recorded text insets with those of the first live object.
 */
#include "undo/UndoTextOffset.h"

#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"

CUndoTextOffset::CUndoTextOffset(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
    m_insets.SetRectEmpty();
}

CUndoTextOffset::~CUndoTextOffset() = default;

void CUndoTextOffset::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CTelvaObj* pObj = CUndoLiveObjects::SelectFirst(*this, pDoc, pView);
    if (pObj == nullptr)
        return;
    CRect present;
    // The present insets are read before they are overwritten. With 100 in the record and 0 in the
    // object, the object ends with 100 and the record with 0, ready for the opposite step.
    pObj->GetTextInsets(present);
    pObj->SetTextInsets(pView, m_insets.left, m_insets.top, m_insets.right, m_insets.bottom);
    m_insets = present;
}

void CUndoTextOffset::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
