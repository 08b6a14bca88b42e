/*
 * Activates the record's page, then lets the registered chain editor rejoin the cut frames on Undo
 * or separate them again on Redo. The record goes along by reference, and without an editor the
 * chain stays unchanged.
 */
#include "undo/UndoBreakForwardLink.h"

#include "undo/FrameChainEditing.h"

CUndoBreakForwardLink::CUndoBreakForwardLink(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoBreakForwardLink::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    if (CFrameChainEditing* pEditing = CFrameChainEditing::Find())
        pEditing->UndoBreakForwardLink(*this, pDoc, pView);
}

void CUndoBreakForwardLink::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    if (CFrameChainEditing* pEditing = CFrameChainEditing::Find())
        pEditing->RedoBreakForwardLink(*this, pDoc, pView);
}
