#include "app/tools/FreeformTool.h"

#include <cmath>

#include "app/tools/CurveDrawing.h"
#include "app/tools/CurveToolSteps.h"
#include "app/tools/SelectTool.h"
#include "commands/TelvaView.h"
#include "curves/DrawBezier.h"
#include "curves/FreehandBuffer.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"
#include "undo/UndoGenericObject.h"

CFreeformTool::CFreeformTool() : CInteractiveTool(kToolId) {}

void CFreeformTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CViewTool::OnLButtonDown(pView, nFlags, point);
    // Each stroke is a drawing of its own.
    EndInteraction();
    CCurveDrawing& drawing = CCurveToolSteps::GetDrawing(this, pView);
    CCurveToolSteps::ClearSeveralAndLocked(pView);
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    m_curve = nullptr;
    m_sourceCurve = nullptr;
    int nHandle = 0;
    CTelvaDoc* pDoc = pView->GetDocument();
    if (CDrawBezier* pSource = CCurveToolSteps::FindContinuedCurve(pView, docPt, nHandle)) {
        // The stroke goes on a copy, so that the curve can be put back whole if it comes to
        // nothing.
        m_sourceCurve = pSource;
        m_curve = static_cast<CDrawBezier*>(pSource->Clone());
        pDoc->Remove(pSource);
        pDoc->Add(m_curve);
        m_curve->currentSubpath = pSource->currentSubpath;
        m_curve->currentNode = pSource->currentNode;
        pView->Select(m_curve, FALSE);
        pView->UpdateWindow();
        m_curve->creatingTool = kToolId;
        drawing.SetHandlesHidden(TRUE);
        m_curve->BeginToolStroke(pView, nHandle);
        m_newCurve = FALSE;
    } else {
        m_curve = new CDrawBezier(CRect(docPt, docPt));
        m_curve->creatingTool = kToolId;
        pDoc->Add(m_curve);
        drawing.SetHandlesHidden(TRUE);
        m_curve->AllocFreehandBuffer();
        m_curve->AddFreehandPoint(docPt, pView);
        pView->Select(m_curve, FALSE);
        m_newCurve = TRUE;
    }
    drawing.SetHandlesHidden(TRUE);
    const CPoint shifted(docPt.x + 1, docPt.y);
    m_curve->AddFreehandPoint(shifted, pView);
    drawing.SetDragHandle(m_curve->GetHandleCount(pView));
    drawing.SetDragAnchor(shifted);
}

void CFreeformTool::OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CCurveDrawing* pDrawing = CCurveToolSteps::FindDrawing(this, pView);
    if (!m_curve || !pDrawing || !(nFlags & MK_LBUTTON) || !m_curve->freehandBuffer) {
        CSelectTool::Get()->OnMouseMove(pView, nFlags, point);
        ::SetCursor(pView->LoadStandardCursor(IDC_CROSS));
        return;
    }
    if (point != s_lastPoint) {
        CPoint docPt = point;
        pView->ClientToDoc(docPt);
        m_curve->AddFreehandPoint(docPt, pView);
        CRect client;
        pView->GetClientRect(&client);
        if (!client.PtInRect(point)) {
            pView->AutoScrollToPoint(point);
            pView->InvalidateTrackerRect(m_curve->CalcFreehandBounds());
            pView->UpdateWindow();
        }
        pDrawing->SetDragHandle(m_curve->GetHandleCount(pView));
        pDrawing->SetDragAnchor(docPt);
        s_lastPoint = point;
    }
    ::SetCursor(pView->LoadProgramCursor(kStrokeCursor));
}

BOOL CFreeformTool::IsTooShort() const
{
    const CFreehandBuffer* pBuffer = m_curve->freehandBuffer;
    const int n = pBuffer ? pBuffer->count : 0;
    if (n <= 1)
        return TRUE;
    if (n != 2)
        return FALSE;
    const double length = std::hypot(static_cast<double>((*pBuffer)[1].x) - (*pBuffer)[0].x,
                                     static_cast<double>((*pBuffer)[1].y) - (*pBuffer)[0].y);
    const CRect bounds = m_curve->m_rcBounds;
    return length < kSmallestStroke && std::abs(bounds.Height()) < kSmallestStroke &&
           std::abs(bounds.Width()) < kSmallestStroke;
}

void CFreeformTool::OnLButtonUp(CTelvaView* pView, UINT /*nFlags*/, const CPoint& /*point*/)
{
    pView->ReleaseCapture();
    m_curve = CCurveToolSteps::StillDrawn(pView, m_curve);
    if (!m_curve) {
        EndInteraction();
        m_sourceCurve = nullptr;
        return;
    }
    if (!m_curve->freehandBuffer || IsTooShort()) {
        GiveUp(pView);
        return;
    }
    CFreehandBuffer& buffer = *m_curve->freehandBuffer;
    if (buffer.count > 2) {
        // The point one unit right of the press, or a repeat, adds nothing the user drew.
        const POINT last = buffer[buffer.count - 1];
        const POINT before = buffer[buffer.count - 2];
        if ((last.x == before.x || last.x == before.x + 1) && last.y == before.y)
            buffer.RemoveLast();
    }
    if (buffer.count <= 1) {
        GiveUp(pView);
        return;
    }
    m_curve->CalcFreehandBounds();
    pView->InvalidateTrackerRect(m_curve->m_rcBounds);
    CCurveToolSteps::TakeFitErrorSetting(pView);
    m_curve->FitFreehandCurve(pView);
    if (m_curve->IsEmpty()) {
        GiveUp(pView);
        return;
    }
    KeepStroke(pView);
}

void CFreeformTool::KeepStroke(CTelvaView* pView)
{
    if (CCurveDrawing* pDrawing = CCurveToolSteps::FindDrawing(this, pView))
        pDrawing->SetHandlesHidden(FALSE);
    if (m_newCurve) {
        pView->AddCreateUndo();
    } else {
        CTelvaDoc* pDoc = pView->GetDocument();
        auto* pRecord =
            MakeUndoRecord<CUndoGenericObject>(*pDoc, CTelvaView::GetCurrentTool(), CObjectView::SelectionHint(pView));
        pRecord->m_pPrevious = m_sourceCurve;
        pRecord->m_pCurrent = m_curve;
        pRecord->m_pHeld = m_sourceCurve;
        pDoc->GetUndoStack().Push(pRecord);
    }
    m_curve->RecalcBounds();
    pView->SetStoredSelectionRect(m_curve->m_rcBounds);
    pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObject, m_curve);
    pView->UpdateTransformPages();
    m_curve = nullptr;
    m_sourceCurve = nullptr;
    EndInteraction();
}

void CFreeformTool::GiveUp(CTelvaView* pView)
{
    CTelvaDoc* pDoc = pView->GetDocument();
    m_curve->FreeFreehandBuffer();
    CRect area = m_curve->m_rcBounds;
    area.NormalizeRect();
    pView->InvalidateTrackerRect(area);
    pDoc->Remove(m_curve);
    pView->ClearSelectionList();
    if (m_sourceCurve) {
        pDoc->Add(m_sourceCurve);
        pView->Select(m_sourceCurve, FALSE);
        pView->InvalidateTrackerRect(m_sourceCurve->m_rcBounds);
    }
    delete m_curve;
    m_curve = nullptr;
    m_sourceCurve = nullptr;
    EndInteraction();
}

void CFreeformTool::OnCancel(CTelvaView* pView)
{
    CViewTool::OnCancel(pView);
    if (CCurveToolSteps::StillDrawn(pView, m_curve) && m_curve->freehandBuffer) {
        // A stroke cut short by Esc is given up, so that no half-drawn curve stays behind.
        GiveUp(pView);
    }
    m_curve = nullptr;
    EndInteraction();
}
