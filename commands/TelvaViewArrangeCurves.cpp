// Arrange > Combine and Break Apart: several objects' outlines become the subpaths of one curve,
// and a curve of several subpaths becomes one curve per subpath. The objects replaced stay
// untouched in the undo record.
#include "commands/TelvaView.h"

#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "undo/UndoBreakApart.h"
#include "undo/UndoCombine.h"

void CTelvaView::TakeOutlineAndFill(CTelvaObj* pCurve, CTelvaObj* pFrom)
{
    OutlineRecord outline;
    pFrom->GetPen(&outline);
    pCurve->SetPen(outline);
    FillRecord fill;
    pFrom->GetFill(&fill);
    pCurve->SetFill(&fill);
    // The local record's stop block is released only after SetFill has used it; released earlier,
    // SetFill would be given a dead block.
    if (fill.stopBlock)
        fill.FreeStopBlock();
}

namespace {

void ResetNodeIndices(CDrawBezier* pCurve)
{
    pCurve->currentNode = 0;
    pCurve->currentSubpath = 0;
}

}  // namespace

// ---- Combine ------------------------------------------------------------------------------------

void CTelvaView::CombineSelection()
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || m_selection.GetCount() < 2)
        return;
    CObList sources;
    GetSelectionInStackingOrder(sources);
    // The count is checked again because selected objects that are not visible were left out of
    // the list.
    if (sources.GetCount() < 2)
        return;
    // The sources are about to leave the document, so Regroup must not go on naming them.
    ForgetRegroupMembers(sources);
    InvalidateSelection();

    auto* pRecord = MakeUndoRecord<CUndoCombine>(*pDoc, GetCurrentTool(), &m_selection);
    // The subpaths are copies: the sources stay whole in the record, ready to be put back.
    auto* pCurve = new CDrawBezier(CRect(0, 0, 0, 0));
    // After the loop this is the last source in stacking order, and the new curve takes its
    // outline and fill. With A, B and C from bottom to top, the subpaths come in that order and
    // the look comes from C.
    CTelvaObj* pTopmost = nullptr;
    for (POSITION pos = sources.GetHeadPosition(); pos;) {
        pTopmost = static_cast<CTelvaObj*>(sources.GetNext(pos));
        pTopmost->GetPaths(pCurve->subpaths);
    }
    TakeOutlineAndFill(pCurve, pTopmost);
    pCurve->RecalcBounds();
    ResetNodeIndices(pCurve);

    // The places have to be read while the sources are still in the document; after Remove there
    // is no position left to note.
    pDoc->GetObjectPlaces(sources, pRecord->m_places);
    for (POSITION pos = sources.GetHeadPosition(); pos;)
        pDoc->Remove(static_cast<CTelvaObj*>(sources.GetNext(pos)));
    pRecord->m_replaced.AddTail(&sources);
    pRecord->m_held.AddTail(&sources);
    pDoc->Add(pCurve);
    pRecord->m_made.AddTail(pCurve);

    m_selection.RemoveAll();
    AppendToSelection(pCurve);
    m_rcSelection = pCurve->m_rcBounds;
    InvalidateObject(pCurve);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pCurve);
    pDoc->SetModifiedFlag(TRUE);
    pDoc->GetUndoStack().Push(pRecord);
    UpdateStatusPane(3);
}

void CTelvaView::OnArrangeCombine() { CombineSelection(); }

void CTelvaView::OnUpdateArrangeCombine(CCmdUI* pCmdUI)
{
    BOOL bAll = m_selection.GetCount() >= 2;
    // The loop stops at the first object that cannot be combined, and a selection of fewer than
    // two never enters it.
    for (POSITION pos = m_selection.GetHeadPosition(); pos && bAll;)
        bAll = static_cast<CTelvaObj*>(m_selection.GetNext(pos))->CanCombine();
    pCmdUI->Enable(bAll);
}

// ---- Break Apart --------------------------------------------------------------------------------

void CTelvaView::BreakApartSelection()
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || m_selection.GetCount() != 1)
        return;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    // Both tests are needed: IsCurve is the object's own answer, while the cast supplies the
    // pointer through which the subpaths are reached. A curve with a single subpath has nothing to
    // split.
    auto* pWhole = dynamic_cast<CCurveCore*>(pObj);
    if (!pObj->IsCurve() || !pWhole || pWhole->GetSubpathCount() < 2)
        return;
    // The shape tool is left while the curve is still selected and in the document, before both
    // stop being true.
    if (GetCurrentTool() == kShapeTool)
        ChangeTool(kShapeTool, kSelectTool);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pObj);
    m_selection.RemoveAll();

    // The selection has just been emptied, so the record starts without objects and is given the
    // pieces further down.
    auto* pRecord = MakeUndoRecord<CUndoBreakApart>(*pDoc, GetCurrentTool(), nullptr);
    CObList pieces;
    // Each piece gets a copy of its subpath: the whole curve stays intact in the record.
    for (int i = 0; i < pWhole->GetSubpathCount(); ++i) {
        auto* pPiece = new CDrawBezier(pObj->m_rcBounds);
        auto* pSubpath = new CCurveSubpath;
        CCurveCore::CopySubpath(pSubpath, pWhole->GetSubpath(i));
        pPiece->subpaths.Add(pSubpath);
        // The piece was built with the whole curve's rectangle, which must shrink to the one
        // subpath it holds.
        pPiece->RecalcBounds();
        TakeOutlineAndFill(pPiece, pObj);
        pieces.AddTail(pPiece);
    }
    pRecord->m_replaced.AddTail(pObj);
    // Read before Remove, for the same reason as in CombineSelection.
    pDoc->GetObjectPlaces(pRecord->m_replaced, pRecord->m_places);
    pDoc->Remove(pObj);
    pRecord->m_held.AddTail(pObj);
    // Pieces are added in subpath order, so later subpaths are added after earlier ones, and each
    // joins the selection at once.
    for (POSITION pos = pieces.GetHeadPosition(); pos;) {
        CTelvaObj* pPiece = static_cast<CTelvaObj*>(pieces.GetNext(pos));
        pDoc->Add(pPiece);
        AppendToSelection(pPiece);
    }
    pRecord->m_made.AddTail(&pieces);
    pRecord->m_objects.AddTail(&pieces);
    pDoc->GetUndoStack().Push(pRecord);
    m_rcSelection = GetSelectionRect();
    InvalidateTrackerRect(m_rcSelection);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    pDoc->SetModifiedFlag(TRUE);
    UpdateStatusPane(3);
}

void CTelvaView::OnArrangeBreakApart() { BreakApartSelection(); }

void CTelvaView::OnUpdateArrangeBreakApart(CCmdUI* pCmdUI)
{
    BOOL bEnable = FALSE;
    if (m_selection.GetCount() == 1) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
        const auto* pCurve = dynamic_cast<CCurveCore*>(pObj);
        // The same conditions as in BreakApartSelection, so the command is not offered where it
        // would return without doing anything.
        bEnable = pObj->IsCurve() && pCurve && pCurve->GetSubpathCount() > 1;
    }
    pCmdUI->Enable(bEnable);
}
