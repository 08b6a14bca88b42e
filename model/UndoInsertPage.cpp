#include "model/UndoInsertPage.h"

#include "model/PageCommandServices.h"
#include "model/TelvaDoc.h"
#include "model/ViewServices.h"

CUndoInsertPage::CUndoInsertPage(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoInsertPage::Undo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    CPageCommandServices::Get().EndToolMode(pView);
    if (pView)
        CViewServices::Get().GetSelection(pView).RemoveAll();
    pDoc->RemoveInsertedPages(m_nInsertAt, m_nCount, m_nKind);
    pDoc->ShowAfterPageUndo(pView, m_nPage, m_bMaster, FALSE);
}

void CUndoInsertPage::Redo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    ActivatePage(pDoc, pView);
    pDoc->RedoInsertPage(this);
}
