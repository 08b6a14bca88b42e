// Arrange > Convert To Curve: the selected shapes become general curves in their places on the
// pages shown, in one undo step; objects that are curves already, or cannot be converted, stay
// selected as they are.
#include "commands/TelvaView.h"

#include <memory>

#include "core/DrawUtils.h"
#include "curves/DrawBezier.h"
#include "model/MakeUndoRecord.h"
#include "model/Page.h"
#include "model/PageListExchange.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "undo/UndoConvertToCurve.h"

namespace {

// The outline, the fill (with a stop block of its own), the lock and the wrap mode of the
// object go to the curve made of it.
void TakeAttributes(CDrawBezier* pCurve, CTelvaObj* pObj, CTelvaDoc* pDoc)
{
    pObj->GetPen(&pCurve->m_outline);
    // The curve's present stop block is released before GetFill writes over m_fill. In the other
    // order the call would free the block just received.
    pCurve->m_fill.FreeStopBlock();
    pObj->GetFill(&pCurve->m_fill);
    pCurve->m_pDocument = pDoc;
    pCurve->m_bLocked = pObj->m_bLocked;
    pCurve->m_nWrapMode = pObj->m_nWrapMode;
}

}  // namespace

// An empty selection gives TRUE, as no object contradicts it; the menu update then disables the
// command.
BOOL CTelvaView::AllSelectedAreCurves() const
{
    for (POSITION pos = m_selection.GetHeadPosition(); pos;)
        if (!static_cast<CTelvaObj*>(m_selection.GetNext(pos))->IsCurve())
            return FALSE;
    return TRUE;
}

BOOL CTelvaView::CanConvertSelectionToCurve() const
{
    if (m_selection.IsEmpty())
        return FALSE;
    // A single object must not be a curve already. With several, one convertible object is enough:
    // of three selected shapes, two may refuse and the result is still TRUE.
    if (m_selection.GetCount() == 1) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
        return !pObj->IsCurve() && pObj->CanConvertToCurve();
    }
    for (POSITION pos = m_selection.GetHeadPosition(); pos;)
        if (static_cast<CTelvaObj*>(m_selection.GetNext(pos))->CanConvertToCurve())
            return TRUE;
    return FALSE;
}

void CTelvaView::OnUpdateConvertToCurve(CCmdUI* pCmdUI)
{
    // The loop over several objects does not ask IsCurve, so a selection made up entirely of
    // curves is ruled out here by the first test.
    pCmdUI->Enable(!AllSelectedAreCurves() && CanConvertSelectionToCurve());
}

// Returns a new curve that the caller owns, or null if the object is missing, a curve already or
// not convertible. Unlike ConvertForCommand it calls ConvertToCurve on the object itself, not on a
// clone.
CDrawBezier* CTelvaView::MakeCurveFromObject(CTelvaObj* pObj)
{
    if (!pObj || pObj->IsCurve() || !pObj->CanConvertToCurve())
        return nullptr;
    auto* pCurve = new CDrawBezier(pObj->m_rcBounds);
    pObj->ConvertToCurve(pCurve);
    TakeAttributes(pCurve, pObj, GetDocument());
    // A curve made for another object's use carries no arrowheads of a converted line.
    pCurve->beginArrow = 0;
    pCurve->endArrow = 0;
    // The curve was built with the object's bounds, so they are worked out again from the
    // converted outline.
    pCurve->RecalcBounds();
    return pCurve;
}

CDrawBezier* CTelvaView::ConvertForCommand(CTelvaObj* pObj)
{
    // The clone is converted, so that the object itself stays untouched for the undo record.
    std::unique_ptr<CTelvaObj> pClone(pObj->Clone());
    if (!pClone)
        return nullptr;
    auto* pCurve = new CDrawBezier(pClone->m_rcBounds);
    pClone->ConvertToCurve(pCurve);
    // The attributes must be taken before the return, when the clone is destroyed.
    TakeAttributes(pCurve, pClone.get(), GetDocument());
    pCurve->creatingTool = CDrawBezier::kBezierTool;
    pCurve->RecalcBounds();
    // A conversion that yields no subpaths counts as a failure. The null result makes
    // OnConvertToCurve keep the original object in its place.
    if (pCurve->GetSubpathCount() == 0) {
        delete pCurve;
        return nullptr;
    }
    return pCurve;
}

// Each entry holds a page index in x and the master flag in y. The array should come in empty:
// entries are appended, and the master fallback below depends on IsEmpty.
void CTelvaView::GetPagesShown(CArray<CPoint, CPoint>& pages) const
{
    CTelvaDoc* pDoc = GetDocument();
    auto addPage = [&](int nIndex, int bMaster) {
        if (nIndex < 0 || !pDoc->GetPageOfKind(nIndex, bMaster))
            return;
        // Keeps a page from being listed twice: if both sides of a master spread give index 4, the
        // second is skipped. OnConvertToCurve would otherwise process that page twice.
        for (INT_PTR i = 0; i < pages.GetSize(); ++i)
            if (pages[i] == CPoint(nIndex, bMaster))
                return;
        pages.Add(CPoint(nIndex, bMaster));
    };
    if (pDoc->m_bMasterMode) {
        addPage(pDoc->GetMasterIndex(pDoc->m_masterSpread.left), TRUE);
        addPage(pDoc->GetMasterIndex(pDoc->m_masterSpread.right), TRUE);
        if (pages.IsEmpty())
            addPage(pDoc->m_nCurrentPage, TRUE);
        return;
    }
    if (pDoc->IsFacingPages()) {
        // A side without a page is left out by addPage, so a facing view may yield one entry
        // instead of two.
        addPage(pDoc->GetLeftPageIndex(pDoc->m_nCurrentPage), FALSE);
        addPage(pDoc->GetRightPageIndex(pDoc->m_nCurrentPage), FALSE);
        return;
    }
    addPage(pDoc->m_nCurrentPage, FALSE);
}

void CTelvaView::OnConvertToCurve()
{
    CTelvaDoc* pDoc = GetDocument();
    if (!CanConvertSelectionToCurve())
        return;
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    ForgetRegroupMembers(m_selection);
    if (GetCurrentTool() != kSelectTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    InvalidateSelection();

    // Made after the tool change, so the tool passed to the record is the one current after the
    // switch.
    auto* pRecord = MakeUndoRecord<CUndoConvertToCurve>(*pDoc, GetCurrentTool(), &m_selection);
    CArray<CPoint, CPoint> pages;
    GetPagesShown(pages);
    pRecord->m_bTwoPages = pages.GetSize() > 1;
    CObList newSelection;
    for (INT_PTR i = 0; i < pages.GetSize(); ++i) {
        CPage* pPage = pDoc->GetPageOfKind(pages[i].x, pages[i].y);
        CObList newList;
        // The page's list is rebuilt in order, each curve taking the position of its shape so that
        // the stacking stays the same. With B selected and convertible, A, B, C becomes A, curve
        // of B, C.
        for (POSITION pos = pPage->m_objects.GetHeadPosition(); pos;) {
            CTelvaObj* pObj = static_cast<CTelvaObj*>(pPage->m_objects.GetNext(pos));
            if (!m_selection.Find(pObj)) {
                newList.AddTail(pObj);
                continue;
            }
            CDrawBezier* pCurve = pObj->IsCurve() || !pObj->CanConvertToCurve() ? nullptr : ConvertForCommand(pObj);
            if (!pCurve) {
                newList.AddTail(pObj);
                newSelection.AddTail(pObj);
                pRecord->m_kept.AddTail(pObj);
                continue;
            }
            pRecord->m_converted.AddTail(pObj);
            pRecord->m_convertedAgain.AddTail(pObj);
            pRecord->m_newCurves.AddTail(pCurve);
            newList.AddTail(pCurve);
            newSelection.AddTail(pCurve);
        }
        // AddPage has to come before the exchange, because m_pageLists.back() must be the entry
        // for this page.
        pRecord->AddPage(pages[i].x, pages[i].y, newList);
        // The page shows the new list; the record keeps the old one for Undo.
        ExchangePageList(pPage, *pRecord->m_pageLists.back().pOther);
    }
    pRecord->m_selectionAfter.AddTail(&newSelection);
    // The old selection is cleared after the loop, which looks up each page object in it. The new
    // one follows the order of the pages and their lists, not the order of selecting.
    m_selection.RemoveAll();
    m_selection.AddTail(&newSelection);
    pDoc->GetUndoStack().Push(pRecord);

    StopHidingHandles();
    // One kept object is enough to leave m_nSelectionKind as it was.
    if (pRecord->m_kept.IsEmpty())
        m_nSelectionKind = 1;
    // Measured again because the new curves have recalculated bounds, which may differ from those
    // of the shapes.
    m_rcSelection = GetSelectionRect();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    pDoc->SetModifiedFlag(TRUE);
    UpdateTransformPages();
}
