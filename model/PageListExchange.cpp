#include "model/PageListExchange.h"

#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/ViewServices.h"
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
        CViewServices::Get().InvalidateStoredSelection(pView);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}
