/*
 * Undo and Redo activate the recorded page, select the recorded objects and pass the record to
 * CFrameChainEditing, which does the work on the story.
 */
#include "undo/UndoCreateFrameLink.h"

#include "undo/FrameChainEditing.h"

CUndoCreateFrameLink::CUndoCreateFrameLink(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoCreateFrameLink::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    SelectList(pView, m_objects);
    // Without an editing object the page and selection still change, but the story is left alone.
    if (CFrameChainEditing* pEditing = CFrameChainEditing::Find())
        pEditing->UndoCreateFrameLink(*this, pDoc, pView);
}

void CUndoCreateFrameLink::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    SelectList(pView, m_objects);
    if (CFrameChainEditing* pEditing = CFrameChainEditing::Find())
        pEditing->RedoCreateFrameLink(*this, pDoc, pView);
}
