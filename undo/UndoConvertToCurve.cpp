/*
 * Switches between originals and curves by exchanging whole page lists instead of moving single
 * objects. AddPage stores a copy of a page's list, and Show swaps the stored lists with those of
 * the pages. m_bUndone flips with each swap and tells Undo and Redo whether they apply, and the
 * destructor which set to delete.
 */
#include "undo/UndoConvertToCurve.h"

#include "model/Page.h"
#include "model/PageListExchange.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

CUndoConvertToCurve::CUndoConvertToCurve(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoConvertToCurve::~CUndoConvertToCurve()
{
    // The set out of the document is the record's: the originals after the conversion, the
    // curves after its undo.
    CObList& held = m_bUndone ? m_newCurves : m_converted;
    for (POSITION pos = held.GetHeadPosition(); pos;)
        delete held.GetNext(pos);
    // These lists hold pointers only, so deleting one leaves its objects alone.
    for (PageList& page : m_pageLists)
        delete page.pOther;
}

void CUndoConvertToCurve::AddPage(int nIndex, int bMaster, const CObList& before)
{
    // The pointers are copied, not the objects; the record owns this list until its destructor.
    auto* pList = new CObList;
    pList->AddTail(const_cast<CObList*>(&before));
    m_pageLists.push_back(PageList{nIndex, bMaster, pList});
}

void CUndoConvertToCurve::ExchangeLists(CTelvaDoc* pDoc)
{
    for (PageList& page : m_pageLists)
        ExchangePageList(pDoc->GetPageOfKind(page.nIndex, page.bMaster), *page.pOther);
}

void CUndoConvertToCurve::Show(CTelvaDoc* pDoc, CObjectView* pView, const CObList& selection)
{
    ActivatePage(pDoc, pView);
    // Deselection comes before the exchange, while the selected objects are still in the page
    // lists.
    EraseSelection(pDoc, pView);
    if (pView && pView->GetSelection().GetCount() > 0)
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList, CObjectView::SelectionHint(pView));
    ExchangeLists(pDoc);
    // Must flip together with the lists: out of step, the destructor would delete the objects the
    // document shows.
    m_bUndone = !m_bUndone;
    SelectList(pView, selection);
    pDoc->SetModifiedFlag(TRUE);
    Settle(pDoc, pView);
}

void CUndoConvertToCurve::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    // A second Undo in a row would exchange the lists forward again.
    if (m_bUndone)
        return;
    ResetTool(pView);
    Show(pDoc, pView, m_objects);
}

void CUndoConvertToCurve::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (!m_bUndone)
        return;
    ResetTool(pView);
    Show(pDoc, pView, m_selectionAfter);
}
