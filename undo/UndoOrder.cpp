/*
 * Exchanges whole page object lists with those kept in the record, which makes Redo the same call.
 * Undo picks the page or pages from the spread flag, the master flag and the indices;
 * ExchangeWithPage checks each pair of lists before it touches them.
 */
#include "undo/UndoOrder.h"

#include "model/CurrentTool.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoOrder::CUndoOrder(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_nOperation(0), m_bSpread(0), m_nFirstIndex(-1), m_nSecondIndex(-1)
{
}

void CUndoOrder::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, m_objects, live);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    if (m_bSpread) {
        // Each side of a spread is exchanged on its own, so one side may be refused while the
        // other goes through.
        if (m_nFirstIndex >= 0)
            ExchangeWithPage(pDoc->GetPage(m_nFirstIndex), m_firstList);
        if (m_nSecondIndex >= 0)
            ExchangeWithPage(pDoc->GetPage(m_nSecondIndex), m_secondList);
    } else if (!m_bMaster) {
        ExchangeWithPage(pDoc->GetPageOfKind(m_nPage, 0), m_secondList);
    } else if (m_nFirstIndex >= 0) {
        // A single master shown keeps its list in the first list; the second stays empty.
        ExchangeWithPage(pDoc->GetPageOfKind(m_nFirstIndex, 1), m_firstList);
    }
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}

void CUndoOrder::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
void CUndoOrder::ExchangeWithPage(CPage* pPage, CObList& list)
{
    if (!pPage || pPage->m_objects.GetCount() != list.GetCount())
        return;
    // With equal counts and no object listed twice, finding each one proves the sets equal: A B C
    // matches C A B, but A B D stops at D. The whole check runs before the first change, so a
    // refusal leaves both lists intact.
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        if (!pPage->m_objects.Find(list.GetNext(pos)))
            return;
    }
    // The lists hold pointers, and RemoveAll forgets them without deleting the objects. The page's
    // old order is saved here first, as emptying the page's list would lose it.
    CObList previous;
    previous.AddTail(&pPage->m_objects);
    pPage->m_objects.RemoveAll();
    pPage->m_objects.AddTail(&list);
    list.RemoveAll();
    list.AddTail(&previous);
}
