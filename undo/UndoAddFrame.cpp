/*
 * Both directions activate the record's page and then pass the record itself to the registered
 * chain editor, which does the work; with none registered, nothing follows the page change.
 */
#include "undo/UndoAddFrame.h"

#include "undo/FrameChainEditing.h"

CUndoAddFrame::CUndoAddFrame(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoAddFrame::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    if (CFrameChainEditing* pEditing = CFrameChainEditing::Find())
        pEditing->UndoAddFrame(*this, pDoc, pView);
}

void CUndoAddFrame::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    if (CFrameChainEditing* pEditing = CFrameChainEditing::Find())
        pEditing->RedoAddFrame(*this, pDoc, pView);
}
