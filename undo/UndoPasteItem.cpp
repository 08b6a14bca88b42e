/*
 * Moves one object between the document and the record, with m_bInDocument telling which of them
 * holds it. Undo and Redo each check that flag, clear the selection, move the object and flip the
 * flag, so a call out of turn does nothing. The destructor goes by the same flag.
 */
#include "undo/UndoPasteItem.h"

#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/TelvaOleObj.h"
#include "model/ViewUpdateHint.h"

CUndoPasteItem::CUndoPasteItem(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoPasteItem::~CUndoPasteItem()
{
    if (!m_bInDocument)
        delete m_pItem;
}

// Both directions start on the record's page with nothing selected in any view.
void CUndoPasteItem::EmptySelection(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    if (pView)
        pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    // The views are told while the selection list is still filled; it is emptied only afterwards.
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList, CObjectView::SelectionHint(pView));
    if (pView)
        pView->ClearSelectionList();
}

void CUndoPasteItem::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (!m_pItem || !m_bInDocument)
        return;
    EmptySelection(pDoc, pView);
    pDoc->Remove(m_pItem);
    m_bInDocument = 0;
    // The bounds can still be read here, because the record keeps the removed object alive.
    if (pView)
        pView->InvalidateTrackerRect(m_pItem->m_rcBounds);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}

void CUndoPasteItem::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (!m_pItem || m_bInDocument)
        return;
    EmptySelection(pDoc, pView);
    pDoc->Add(m_pItem);
    m_bInDocument = 1;
    pDoc->SetModifiedFlag(TRUE);
    if (pView)
        pView->InvalidateTrackerRect(m_pItem->m_rcBounds);
    Settle(pDoc, pView);
}
