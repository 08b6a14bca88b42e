/*
 * Brings back a deleted master, either a single page or the two halves of a spread, each rebuilt
 * from its own snapshot by RestoreHalf. Undo clears the selection, inserts the halves, reattaches
 * the pages that used the master and ends in master mode. Redo returns to the recorded position
 * and hands the deletion to the document.
 */
#include "model/UndoDeletePageRecord.h"

#include "model/Page.h"
#include "model/PageCommandServices.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"
#include "model/ObjectView.h"
#include "model/StoryLink.h"

CUndoDeletePageRecord::CUndoDeletePageRecord(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

// Both halves get the same name, master name and kind, since the record stores these once. Links
// are restored only after the page is in the document.
void CUndoDeletePageRecord::RestoreHalf(CTelvaDoc* pDoc, CObjectView* pView, CPageSnapshot& snapshot, int nIndex)
{
    CPage* pMaster = snapshot.MakePage(pDoc);
    pMaster->m_strName = m_strName;
    pMaster->m_strMasterName = m_strMasterName;
    pMaster->m_bMaster = 1;
    pMaster->m_nKind = m_nKind;
    pDoc->InsertPageAt(nIndex, 1, pMaster);
    snapshot.RestoreLinks(pDoc, pView, this);
}

void CUndoDeletePageRecord::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    pView->EndToolMode();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kClearSelection, nullptr);
    int shown = m_nLeftIndex;
    if (m_nKind == 2) {
        // The lower index first, so that the higher one lands where it was.
        if (m_nLeftIndex <= m_nRightIndex) {
            // For halves at 2 and 3, inserting 3 first would let the later insertion at 2 push it
            // to 4.
            RestoreHalf(pDoc, pView, m_left, m_nLeftIndex);
            RestoreHalf(pDoc, pView, m_right, m_nRightIndex);
        } else {
            RestoreHalf(pDoc, pView, m_right, m_nRightIndex);
            RestoreHalf(pDoc, pView, m_left, m_nLeftIndex);
        }
    } else if (m_nLeftIndex >= 0) {
        RestoreHalf(pDoc, pView, m_left, m_nLeftIndex);
    } else {
        // A left index of -1 means the single master sits in the right snapshot, so its index is
        // the one to show.
        RestoreHalf(pDoc, pView, m_right, m_nRightIndex);
        shown = m_nRightIndex;
    }
    // Pages refer to their master by name, so writing the name back is enough to reattach them;
    // entry i stands for page i.
    for (INT_PTR i = 0; i < m_users.GetSize() && i < pDoc->m_pages.GetSize(); ++i)
        if (m_users[i])
            static_cast<CPage*>(pDoc->m_pages[i])->m_strMasterName = m_strName;
    pDoc->m_bMasterMode = TRUE;
    pDoc->SetCurrentPage(shown);
    // The spread is chosen again for the master shown.
    pDoc->m_masterSpread = MasterSpread();
    pDoc->ShowAfterPageUndo(pView, shown, 1, FALSE);
}

void CUndoDeletePageRecord::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    pDoc->RedoDeleteMaster(this);
}

BOOL CUndoDeletePageRecord::NamesStory(DWORD nStoryId) const
{
    return CStoryLink::ListNamesStory(m_left.m_storyLinks, nStoryId) ||
           CStoryLink::ListNamesStory(m_right.m_storyLinks, nStoryId);
}
