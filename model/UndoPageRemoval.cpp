/*
 * Swaps the object lists of two neighbouring pages with saved ones. Since an exchange leaves the
 * former lists in the record, the same routine serves as Undo and Redo.
 */
#include "model/UndoPageRemoval.h"

#include "model/Page.h"
#include "model/PageListExchange.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"

CUndoPageRemoval::CUndoPageRemoval(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoPageRemoval::~CUndoPageRemoval()
{
    delete[] m_pSavedLists;
}

void CUndoPageRemoval::SaveLists(const CTelvaDoc* pDoc, int nFirstPage)
{
    m_nFirstPage = nFirstPage;
    // Allows a second call; deleting null does nothing. With nFirstPage 4, the lists of pages 4
    // and 5 are saved.
    delete[] m_pSavedLists;
    m_pSavedLists = new CObList[kSavedListCount];
    for (int i = 0; i < kSavedListCount; ++i)
        SavePageList(pDoc->GetPageOfKind(nFirstPage + i, 0), m_pSavedLists[i]);
}

void CUndoPageRemoval::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    EraseSelection(pDoc, pView);
    // Without a SaveLists call no list is exchanged.
    if (m_pSavedLists)
        for (int i = 0; i < kSavedListCount; ++i)
            ExchangePageList(pDoc->GetPageOfKind(m_nFirstPage + i, 0), m_pSavedLists[i]);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}
