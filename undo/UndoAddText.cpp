/*
 * Moves a shape's text block between shape and record: Undo detaches it and switches to the select
 * tool, Redo reattaches it, and both settle even when no object is found.
 */
#include "undo/UndoAddText.h"

#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"

CUndoAddText::CUndoAddText(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoAddText::~CUndoAddText()
{
    // The flag decides, not the pointer: a block back in its shape must not be deleted here.
    if (m_bHeld == 1)
        delete m_pTextObject;
}

void CUndoAddText::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (CTelvaObj* pObj = CUndoLiveObjects::SelectFirst(*this, pDoc, pView))
        pObj->DetachText(pView, this);
    const int nTool = CCurrentTool::Get();
    CObjectView::ChangeToolOf(pView, nTool, CCurrentTool::kSelectTool);
    Settle(pDoc, pView);
}

void CUndoAddText::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (CTelvaObj* pObj = CUndoLiveObjects::SelectFirst(*this, pDoc, pView))
        pObj->ReattachText(pView, this);
    Settle(pDoc, pView);
}
