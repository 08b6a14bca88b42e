/*
 * Copies the object lists of all pages and masters, then swaps them with the present ones. Each
 * swap leaves the replaced lists in the record, so running Undo again reverses it.
 */
#include "model/UndoPagesSnapshot.h"

#include "model/Page.h"
#include "model/PageListExchange.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"

CUndoPagesSnapshot::CUndoPagesSnapshot(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoPagesSnapshot::~CUndoPagesSnapshot()
{
    delete[] m_pPageLists;
    delete[] m_pMasterLists;
}

void CUndoPagesSnapshot::SaveLists(const CTelvaDoc* pDoc)
{
    delete[] m_pPageLists;
    delete[] m_pMasterLists;
    // The counts size both arrays and later bound the loops in Undo, so they must change only
    // together with the arrays.
    m_nPageCount = static_cast<int>(pDoc->m_pages.GetSize());
    m_nMasterCount = static_cast<int>(pDoc->m_masters.GetSize());
    m_pPageLists = new CObList[m_nPageCount];
    m_pMasterLists = new CObList[m_nMasterCount];
    for (int i = 0; i < m_nPageCount; ++i)
        SavePageList(pDoc->GetPageOfKind(i, 0), m_pPageLists[i]);
    for (int i = 0; i < m_nMasterCount; ++i)
        SavePageList(pDoc->GetPageOfKind(i, 1), m_pMasterLists[i]);
}

void CUndoPagesSnapshot::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    EraseSelection(pDoc, pView);
    // Lists are matched to pages by index alone, so pages and masters must stand in the order they
    // had in SaveLists. A record never filled has counts of 0 and exchanges nothing.
    for (int i = 0; i < m_nPageCount; ++i)
        ExchangePageList(pDoc->GetPageOfKind(i, 0), m_pPageLists[i]);
    for (int i = 0; i < m_nMasterCount; ++i)
        ExchangePageList(pDoc->GetPageOfKind(i, 1), m_pMasterLists[i]);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}
