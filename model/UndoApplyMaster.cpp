/*
 * Switches the master name, and where recorded the kind, of the affected pages between their old
 * values and the new master. Pages are matched by index alone, so both directions rely on the page
 * order being the one the command saw.
 */
#include "model/UndoApplyMaster.h"

#include "model/Page.h"
#include "model/PageCommandServices.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"

CUndoApplyMaster::CUndoApplyMaster(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoApplyMaster::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    pView->EndToolMode();
    // The loop stops at the shorter of the recorded and the present page list.
    for (INT_PTR i = 0; i < m_applied.GetSize() && i < pDoc->m_pages.GetSize(); ++i) {
        if (!m_applied[i])
            continue;
        CPage* pPage = static_cast<CPage*>(pDoc->m_pages[i]);
        pPage->m_strMasterName = m_oldMasters[i];
        if (i < m_oldKinds.GetSize())
            pPage->m_nKind = static_cast<LONG>(m_oldKinds[i]);
    }
    pDoc->ShowAfterPageUndo(pView, m_nPage, m_bMaster, FALSE);
}

void CUndoApplyMaster::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    pView->EndToolMode();
    for (INT_PTR i = 0; i < m_applied.GetSize() && i < pDoc->m_pages.GetSize(); ++i) {
        if (!m_applied[i])
            continue;
        CPage* pPage = static_cast<CPage*>(pDoc->m_pages[i]);
        pPage->m_strMasterName = m_strNewMaster;
        // With the default of -1 the pages keep their kind and only the master name changes.
        if (m_nNewKind > 0)
            pPage->m_nKind = m_nNewKind;
    }
    pDoc->ShowAfterPageUndo(pView, m_nPageIndex, 0, TRUE);
}
