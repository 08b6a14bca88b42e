#include "app/tools/CurveToolSteps.h"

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
    if (pView->m_selection.GetCount() > 1) {
        pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &pView->m_selection);
        pView->InvalidateTrackerRect(pView->m_rcSelection);
        pView->m_selection.RemoveAll();
        pView->UpdateWindow();
    }
    if (!pView->m_lockedList.IsEmpty()) {
        pView->InvalidateTrackerRect(pView->GetLockedRect());
        pView->m_lockedList.RemoveAll();
        pView->UpdateWindow();
    }
}

CDrawBezier* CCurveToolSteps::FindContinuedCurve(CTelvaView* pView, const CPoint& docPt, int& nHandle)
{
    nHandle = 0;
    if (pView->m_selection.GetCount() != 1)
        return nullptr;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(pView->m_selection.GetHead());
    CDrawBezier* pCurve = pObj->IsCurve() ? dynamic_cast<CDrawBezier*>(pObj) : nullptr;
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
    CCurveSubpath* pCopy = new CCurveSubpath;
    CCurveCore::CopySubpath(pCopy, pBefore);
    pCurve->subpaths[pCurve->currentSubpath] = pCopy;
    RecordHeldSubpath(pView, pCurve, pBefore);
}

void CCurveToolSteps::RecordHeldSubpath(CTelvaView* pView, CDrawBezier* pCurve, CCurveSubpath* pBefore)
{
    CTelvaDoc* pDoc = pView->GetDocument();
    auto* pRecord = MakeUndoRecord<CUndoCurveToolStep>(*pDoc, CTelvaView::GetCurrentTool(), &pView->m_selection);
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
    auto* pRecord = MakeUndoRecord<CUndoCreateBezier>(*pDoc, CTelvaView::GetCurrentTool(), &pView->m_selection);
    pRecord->m_pObject = pCurve;
    pDoc->GetUndoStack().Push(pRecord);
}

CDrawBezier* CCurveToolSteps::StillDrawn(CTelvaView* pView, CDrawBezier* pCurve)
{
    return pCurve && CUndoLiveObjects::IsInDocument(pView->GetDocument(), pCurve) ? pCurve : nullptr;
}

void CCurveToolSteps::TakeFitErrorSetting(CTelvaView* pView)
{
    CDrawBezier::FitErrorSetting() = pView->GetFitErrorSetting();
}
