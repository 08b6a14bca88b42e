#include "model/UndoAddPage.h"

#include "model/Page.h"
#include "model/PageCommandServices.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"

CUndoAddPage::CUndoAddPage(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoAddPage::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    pView->EndToolMode();
    // The command appended the page, so the last one is it, wherever the user went since; a
    // document keeps at least one page.
    const INT_PTR count = pDoc->m_pages.GetSize();
    if (count > 1) {
        delete static_cast<CPage*>(pDoc->m_pages[count - 1]);
        pDoc->m_pages.RemoveAt(count - 1);
    }
    pDoc->m_bMasterMode = FALSE;
    pDoc->SetCurrentPage(m_nPreviousPage);
    pDoc->ShowAfterPageUndo(pView, pDoc->ValidateCurrentPage(), 0, TRUE);
}

void CUndoAddPage::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    pDoc->RedoAddPage(this);
}
