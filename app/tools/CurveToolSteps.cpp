/*
 * Holds the static steps that the curve tools call around their own drawing code. Before a press
 * they clear or reuse the selection; during it they add a curve and push undo records; between
 * events they check that the curve and the drawing still belong to the view. No state is kept
 * here: the curve pointer stays with the tool and the drawing is the tool's interaction.
 */
#include "app/tools/CurveToolSteps.h"

#include <memory>
#include <utility>

#include "app/tools/CurveDrawing.h"
#include "app/tools/InteractiveTool.h"

#include "commands/TelvaView.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewUpdateHint.h"
#include "undo/UndoCreateBezier.h"
#include "undo/UndoCurveToolStep.h"

void CCurveToolSteps::ClearSeveralAndLocked(CTelvaView* pView)
{
    // A single selected object is left alone, since FindContinuedCurve may still want to continue
    // it.
    if (pView->GetSelection().GetCount() > 1) {
        pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, CObjectView::SelectionHint(pView));
        pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
        pView->ClearSelectionList();
        pView->UpdateWindow();
    }
    if (!pView->GetLockedList().IsEmpty()) {
        pView->InvalidateTrackerRect(pView->GetLockedRect());
        pView->ClearLockedList();
        pView->UpdateWindow();
    }
}

CDrawBezier* CCurveToolSteps::FindContinuedCurve(CTelvaView* pView, const CPoint& docPt, int& nHandle)
{
    nHandle = 0;
    // Returns without touching the selection when it is empty or holds several objects.
    if (pView->GetSelection().GetCount() != 1)
        return nullptr;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(pView->GetSelection().GetHead());
    CDrawBezier* pCurve = pObj->IsCurve() ? dynamic_cast<CDrawBezier*>(pObj) : nullptr;
    // A locked curve keeps nHandle at 0 and is therefore deselected below like an object of
    // another type.
    if (pCurve && !pCurve->m_bLocked)
        nHandle = pCurve->HitTestOpenEnd(docPt.x, docPt.y, pView);
    if (nHandle > 0)
        return pCurve;
    pView->DeselectAndInvalidate(pObj);
    pView->UpdateWindow();
    return nullptr;
}

void CCurveToolSteps::RecordSubpathStep(CTelvaView* pView, CDrawBezier* pCurve)
{
    CCurveSubpath* pBefore = pCurve->GetSubpath(pCurve->currentSubpath);
    if (!pBefore)
        return;
    // The curve goes on with the copy and the original goes to the record. A subpath pointer
    // fetched before this call then refers to the recorded version, so callers must fetch it
    // again.
    CCurveSubpath* pCopy = new CCurveSubpath;
    CCurveCore::CopySubpath(pCopy, pBefore);
    pCurve->subpaths[pCurve->currentSubpath] = pCopy;
    RecordHeldSubpath(pView, pCurve, pBefore);
}

void CCurveToolSteps::RecordHeldSubpath(CTelvaView* pView, CDrawBezier* pCurve, CCurveSubpath* pBefore)
{
    CTelvaDoc* pDoc = pView->GetDocument();
    auto* pRecord = MakeUndoRecord<CUndoCurveToolStep>(*pDoc, CTelvaView::GetCurrentTool(), CObjectView::SelectionHint(pView));
    // The index is read now, so currentSubpath must still name the subpath that pBefore came from.
    pRecord->m_nSubpath = pCurve->currentSubpath;
    pRecord->m_pSubpath = pBefore;
    pDoc->GetUndoStack().Push(pRecord);
}

CDrawBezier* CCurveToolSteps::AddNewCurve(CTelvaView* pView, const CPoint& docPt, int nTool)
{
    auto* pCurve = new CDrawBezier(CRect(docPt, docPt));
    pCurve->creatingTool = nTool;
    pView->GetDocument()->Add(pCurve);
    pView->Select(pCurve, FALSE);
    return pCurve;
}

void CCurveToolSteps::RecordCreateBezier(CTelvaView* pView, CDrawBezier* pCurve)
{
    CTelvaDoc* pDoc = pView->GetDocument();
    auto* pRecord = MakeUndoRecord<CUndoCreateBezier>(*pDoc, CTelvaView::GetCurrentTool(), CObjectView::SelectionHint(pView));
    pRecord->m_pObject = pCurve;
    pDoc->GetUndoStack().Push(pRecord);
}

CDrawBezier* CCurveToolSteps::StillDrawn(CTelvaView* pView, CDrawBezier* pCurve)
{
    return pCurve && CUndoLiveObjects::IsInDocument(pView->GetDocument(), pCurve) ? pCurve : nullptr;
}

void CCurveToolSteps::TakeFitErrorSetting(CTelvaView* pView)
{
    // Set on the class rather than on one curve, so it is not tied to the curve being drawn.
    CDrawBezier::FitErrorSetting() = pView->GetFitErrorSetting();
}

CCurveDrawing* CCurveToolSteps::FindDrawing(const CInteractiveTool* pTool, const CTelvaView* pView)
{
    CCurveDrawing* pDrawing = pTool->GetInteractionAs<CCurveDrawing>();
    // A drawing begun in another view counts as none.
    return pDrawing && pDrawing->IsFor(pView) ? pDrawing : nullptr;
}

CCurveDrawing& CCurveToolSteps::GetDrawing(CInteractiveTool* pTool, CTelvaView* pView)
{
    if (CCurveDrawing* pDrawing = FindDrawing(pTool, pView))
        return *pDrawing;
    auto pDrawing = std::make_unique<CCurveDrawing>(pView);
    // Moving the unique_ptr hands over ownership without moving the object, so this reference
    // outlasts the move.
    CCurveDrawing& drawing = *pDrawing;
    pTool->BeginInteraction(std::move(pDrawing));
    return drawing;
}
