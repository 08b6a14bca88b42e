// Arrange > Intersect, Weld, Trim and Crop: the boolean engine combines the outlines of the
// selected objects into one new curve that takes the target's outline and fill and replaces
// them all on the page. The replaced objects stay untouched in the undo record.
#include "commands/TelvaView.h"

#include "commands/ObjectListWalk.h"
#include "boolean/BooleanOperation.h"
#include "boolean/ObjectBooleanOperation.h"
#include "curves/CurveCore.h"
#include "curves/DrawBezier.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "undo/UndoBooleanOperation.h"

namespace {

// The creating-tool mark of a curve made by a boolean operation.
constexpr LONG kBooleanCreatingTool = 16;

// Trim takes the first selected object as its target after a rubber band, Crop after clicks;
// every other case takes the last one.
BOOL TargetIsFirstSelected(int nMode, BOOL bMarquee)
{
    if (nMode == CBooleanOperation::kTrim)
        return bMarquee;
    if (nMode == CBooleanOperation::kCrop)
        return !bMarquee;
    return FALSE;
}

}  // namespace

BOOL CTelvaView::DoBooleanOperation(int nMode)
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || m_selection.GetCount() < 2)
        return FALSE;
    CObList operands;
    GetSelectionInStackingOrder(operands);
    if (operands.GetCount() < 2)
        return FALSE;

    CTelvaObj* pTarget = static_cast<CTelvaObj*>(TargetIsFirstSelected(nMode, m_bMarqueeSelection)
                                                     ? m_selection.GetHead()
                                                     : m_selection.GetTail());
    // Each object's outlines stay together, so that its holes stay holes.
    CObArray targets;
    CPtrArray sourceObjects;
    pTarget->GetBooleanPaths(targets);
    ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) {
        if (pObj == pTarget)
            return;
        auto* pPaths = new CObArray;
        pObj->GetBooleanPaths(*pPaths);
        sourceObjects.Add(pPaths);
    });
    auto* pResult = new CDrawBezier(CRect(0, 0, 0, 0));
    CObjectBooleanOperation::Execute(nMode, sourceObjects, targets, pResult);
    for (INT_PTR i = 0; i < sourceObjects.GetSize(); ++i)
        CCurveCore::FreeSubpathArray(static_cast<CObArray*>(sourceObjects[i]));
    CCurveCore::FreeSubpaths(&targets);
    // Nothing came of it: the objects stay on the page, selected, and nothing is recorded.
    if (pResult->GetSubpathCount() == 0) {
        delete pResult;
        return FALSE;
    }
    TakeOutlineAndFill(pResult, pTarget);
    pResult->RecalcBounds();
    pResult->currentNode = 0;
    pResult->currentSubpath = 0;
    pResult->creatingTool = kBooleanCreatingTool;
    StopHidingHandles();

    if (GetCurrentTool() != kSelectTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    ForgetRegroupMembers(operands);
    InvalidateSelection();

    auto* pRecord = MakeUndoRecord<CUndoBooleanOperation>(*pDoc, GetCurrentTool(), &m_selection);
    pRecord->m_nMode = nMode;
    pDoc->GetObjectPlaces(operands, pRecord->m_places);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &operands);
    for (POSITION pos = operands.GetHeadPosition(); pos;)
        pDoc->Remove(static_cast<CTelvaObj*>(operands.GetNext(pos)));
    pRecord->m_replaced.AddTail(&operands);
    pRecord->m_held.AddTail(&operands);
    m_selection.RemoveAll();

    pDoc->Add(pResult);
    pRecord->m_made.AddTail(pResult);
    AppendToSelection(pResult);
    m_rcSelection = pResult->m_rcBounds;
    CRect bounds = pResult->m_rcBounds;
    bounds.NormalizeRect();
    m_ptRotateCenter = bounds.CenterPoint();
    InvalidateObject(pResult);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pResult);
    pDoc->SetModifiedFlag(TRUE);
    pDoc->GetUndoStack().Push(pRecord);
    UpdateStatusPane(3);
    return TRUE;
}

void CTelvaView::OnArrangeIntersect() { DoBooleanOperation(CBooleanOperation::kIntersect); }

void CTelvaView::OnArrangeWeld() { DoBooleanOperation(CBooleanOperation::kWeld); }

void CTelvaView::OnArrangeTrim() { DoBooleanOperation(CBooleanOperation::kTrim); }

void CTelvaView::OnArrangeCrop() { DoBooleanOperation(CBooleanOperation::kCrop); }

void CTelvaView::OnUpdateBooleanOperation(CCmdUI* pCmdUI)
{
    const BOOL bUnfit = ObjectListWalk::Any(m_selection, [](CTelvaObj* pObj) {
        return (!pObj->IsCurve() && !pObj->CanConvertToCurve()) || !pObj->CanContour();
    });
    pCmdUI->Enable(m_selection.GetCount() >= 2 && !bUnfit);
}
