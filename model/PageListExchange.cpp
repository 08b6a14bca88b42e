/*
 * Moves object lists by pointer, so no object is copied or deleted, and a second ExchangePageList
 * undoes the first.
 */
#include "model/PageListExchange.h"

#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

void SavePageList(const CPage* pPage, CObList& saved)
{
    if (pPage)
        pPage->AppendObjectsTo(&saved);
}

void ExchangePageList(CPage* pPage, CObList& saved)
{
    if (!pPage)
        return;
    // A third list is needed because AddTail copies the entries and leaves its source filled.
    CObList present;
    present.AddTail(&pPage->m_objects);
    pPage->m_objects.RemoveAll();
    pPage->m_objects.AddTail(&saved);
    saved.RemoveAll();
    saved.AddTail(&present);
}

void EraseSelection(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (pView)
        pView->InvalidateStoredSelection();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}
