/*
 * Takes a block of inserted pages out by its stored position, count and kind, and puts it back by
 * handing the document the whole record.
 */
#include "model/UndoInsertPage.h"

#include "model/PageCommandServices.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"

CUndoInsertPage::CUndoInsertPage(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoInsertPage::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    pView->EndToolMode();
    if (pView)
        pView->ClearSelectionList();
    pDoc->RemoveInsertedPages(m_nInsertAt, m_nCount, m_nKind);
    // Runs once the block is gone, so the page index is resolved against the remaining pages.
    pDoc->ShowAfterPageUndo(pView, m_nPage, m_bMaster, FALSE);
}

void CUndoInsertPage::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    pDoc->RedoInsertPage(this);
}
