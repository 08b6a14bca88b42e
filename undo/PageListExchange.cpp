/*
 * Saves a page's object list and trades it with a saved one by moving pointers, so two exchanges
 * restore the first state.
 */
#include "undo/PageListExchange.h"

#include "app/TelvaView.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"

void SavePageList(const CPage* pPage, CObList& saved)
{
    if (pPage)
        pPage->AppendObjectsTo(&saved);
}

void ExchangePageList(CPage* pPage, CObList& saved)
{
    if (!pPage)
        return;
    // This copy is needed because the page's list is emptied before the saved one moves in.
    CObList present;
    present.AddTail(&pPage->m_objects);
    pPage->m_objects.RemoveAll();
    pPage->m_objects.AddTail(&saved);
    saved.RemoveAll();
    saved.AddTail(&present);
}

void EraseSelection(CTelvaDoc* pDoc, CTelvaView* pView)
{
    if (pView)
        pView->InvalidateStoredSelection();
    pDoc->UpdateAllViews(nullptr, 2, nullptr);
}
