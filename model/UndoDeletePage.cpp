/*
 * Rebuilds a deleted page from its snapshot, puts it back at its old index and then restores its
 * story links. Redo shows the page again and leaves the deletion to the document.
 */
#include "model/UndoDeletePage.h"

#include "model/Page.h"
#include "model/PageCommandServices.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "model/StoryLink.h"

CUndoDeletePage::CUndoDeletePage(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoDeletePage::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    pView->EndToolMode();
    CPage* pPage = m_snapshot.MakePage(pDoc);
    pPage->m_strName = m_strName;
    pPage->m_strMasterName = m_strMasterName;
    pPage->m_bMaster = m_bPageMaster;
    pPage->m_nKind = m_nKind;
    pDoc->InsertPageAt(m_nPage, m_bMaster, pPage);
    m_snapshot.RestoreLinks(pDoc, pView, this);
    if (m_nKind == 2 && !m_bMaster) {
        const int width = pDoc->GetPageSize().cx;
        const int index = pDoc->GetPageIndex(pPage);
        // The insertion moved each later page up one index, so with facing pages it changes sides
        // and its objects shift by one page width. If the page returns at index 2 of five, pages 3
        // and 4 are shifted; masters are left out.
        for (int i = index + 1; i < pDoc->m_pages.GetSize(); ++i)
            static_cast<CPage*>(pDoc->m_pages[i])->OffsetObjects(CTelvaDoc::IsLeftPage(i) ? -width : width, 0);
        pDoc->PlacePagesFrom(index + 1);
    }
    pDoc->ShowAfterPageUndo(pView, m_nPage, m_bMaster, FALSE);
}

void CUndoDeletePage::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    pDoc->RedoDeletePage(this);
}

BOOL CUndoDeletePage::NamesStory(DWORD nStoryId) const
{
    return CStoryLink::ListNamesStory(m_snapshot.m_storyLinks, nStoryId);
}
