/*
 * Builds one Bezier curve over many presses, so m_curve outlives each press and release. A press
 * adds a segment or starts a curve, the moves drag the new segment's handle between two feedback
 * drawings, and the release ends that step only. EndTool closes the whole job: it finishes a curve
 * with enough segments and deletes one without. Undo can take the curve away between events, so
 * the handlers pass m_curve through StillDrawn before using it.
 */
#include "app/tools/BezierTool.h"

#include <cmath>

#include "app/tools/CurveDrawing.h"
#include "app/tools/CurveToolSteps.h"
#include "commands/TelvaView.h"
#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"
#include "undo/UndoDelete.h"

namespace {

constexpr UINT kSpaceKey = 0x20;
constexpr UINT kEscapeKey = 0x1B;

}  // namespace

CBezierTool::CBezierTool() : CInteractiveTool(kToolId) {}

void CBezierTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CViewTool::OnLButtonDown(pView, nFlags, point);
    CCurveToolSteps::GetDrawing(this, pView);
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    m_curve = CCurveToolSteps::StillDrawn(pView, m_curve);
    if (m_curve) {
        if (pView->IsSnapToGridOn())
            pView->SnapToGrid(docPt);
        // The bounds from before the new segment are kept because the release repaints both this
        // area and the one the curve covers afterwards.
        m_stepBounds = m_curve->CalcBounds();
        m_curve->AddToolSegment(docPt, FALSE, pView);
    } else {
        StartCurve(pView, docPt);
    }
    CCurveDrawing& drawing = CCurveToolSteps::GetDrawing(this, pView);
    drawing.SetHandlesHidden(TRUE);
    m_curve->creatingTool = kToolId;
    drawing.SetDragHandle(kDragHandle);
    // The tracking DC must exist before the first feedback, as DrawFeedback does nothing without
    // one.
    pView->SetObjectTrackDC(1);
    DrawFeedback(pView);
    drawing.SetDragAnchor(docPt);
}

// Leaves m_curve set in either case: to the selected curve when the press hits one of its open
// ends, or to a new curve added to the document. Only a new curve gets a create record; a
// continued one gets a subpath record, so undo can bring back its earlier form.
void CBezierTool::StartCurve(CTelvaView* pView, CPoint docPt)
{
    if (!pView->GetLockedList().IsEmpty()) {
        pView->InvalidateTrackerRect(pView->GetLockedRect());
        pView->ClearLockedList();
    }
    int nHandle = 0;
    if (CDrawBezier* pContinued = CCurveToolSteps::FindContinuedCurve(pView, docPt, nHandle)) {
        m_curve = pContinued;
        // Recorded before BeginToolStroke, so that the record holds the subpath as it was before
        // this stroke.
        CCurveToolSteps::RecordSubpathStep(pView, m_curve);
        m_curve->BeginToolStroke(pView, nHandle);
        return;
    }
    if (!pView->GetSelection().IsEmpty()) {
        // The other views are told while the selection still lists its objects; after
        // ClearSelectionList the hint would have nothing to name.
        pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, CObjectView::SelectionHint(pView));
        pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
        pView->ClearSelectionList();
        pView->UpdateWindow();
    }
    // The open-end test above used the raw point; only the first node of a new curve is put on the
    // grid here.
    if (pView->IsSnapToGridOn())
        pView->SnapToGrid(docPt);
    m_curve = CCurveToolSteps::AddNewCurve(pView, docPt, kToolId);
    m_curve->AddToolSegment(docPt, TRUE, pView);
    m_curve->m_rcBounds = m_curve->CalcBounds();
    m_stepBounds = m_curve->m_rcBounds;
    pView->GetDocument()->GetUndoStack().ClearRedo();
    CCurveToolSteps::RecordCreateBezier(pView, m_curve);
}

// Calls come in pairs around a change to the curve, first with its old form and then with its new
// one.
void CBezierTool::DrawFeedback(CTelvaView* pView)
{
    if (m_curve && pView->GetTrackDC())
        m_curve->Draw(pView->GetTrackDC(), pView);
}

void CBezierTool::OnMouseMove(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    ::SetCursor(pView->LoadStandardCursor(IDC_CROSS));
    m_curve = CCurveToolSteps::StillDrawn(pView, m_curve);
    CCurveDrawing* pDrawing = CCurveToolSteps::FindDrawing(this, pView);
    // Moves without a captured press, a living curve and a drawing for this very view change
    // nothing.
    if (!pView->HasCapture() || !m_curve || !pDrawing)
        return;
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    DrawFeedback(pView);
    m_curve->DragHandle(pDrawing->GetDragHandle(), docPt.x, docPt.y, pView);
    CRect client;
    pView->GetClientRect(&client);
    if (!client.PtInRect(point)) {
        pView->AutoScrollToPoint(point);
    }
    DrawFeedback(pView);
    pDrawing->SetDragAnchor(docPt);
    s_lastPoint = point;
}

void CBezierTool::OnLButtonUp(CTelvaView* pView, UINT /*nFlags*/, const CPoint& /*point*/)
{
    m_curve = CCurveToolSteps::StillDrawn(pView, m_curve);
    if (pView->GetTrackMode() != 0) {
        if (m_curve) {
            DrawFeedback(pView);
            m_curve->EndDrag(pView);
            m_curve->RecalcBounds();
        }
        pView->SetObjectTrackDC(0);
        // Where the curve was before the step needs repainting even when the curve itself has
        // gone.
        pView->InvalidateTrackerRect(m_stepBounds);
        if (m_curve) {
            pView->InvalidateTrackerRect(m_curve->CalcBounds());
            pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObject, m_curve);
        }
    }
    pView->ReleaseCapture();
}

void CBezierTool::OnCancel(CTelvaView* pView)
{
    EndTool(pView);
}

void CBezierTool::OnKeyDown(CTelvaView* pView, UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    if (nChar == kEscapeKey || nChar == kSpaceKey)
        EndTool(pView);
}

// Safe to repeat: once m_curve is null, a further call returns before it touches the view.
void CBezierTool::EndTool(CTelvaView* pView)
{
    m_curve = CCurveToolSteps::StillDrawn(pView, m_curve);
    // The curve is finished or gone: its drawing, and the hidden handles with it, ends either way.
    const BOOL bDrawing = CCurveToolSteps::FindDrawing(this, pView) != nullptr;
    if (bDrawing)
        EndInteraction();
    if (!m_curve)
        return;
    if (pView->HasCapture())
        pView->ReleaseCapture();
    if (pView->GetTrackMode() != 0)
        pView->SetObjectTrackDC(0);
    pView->InvalidateAll(FALSE);
    CCurveSubpath* pSubpath = m_curve->GetSubpath(m_curve->currentSubpath);
    // A single segment is just the one still under construction, so no curve exists yet. With a
    // count of 1 the object is deleted; with 2 it is finished, and at least one segment survives
    // the drop in FinishCurve.
    if (pSubpath && pSubpath->GetSegmentCount() > 1)
        FinishCurve(pView);
    else
        DeleteUnfinished(pView);
    m_curve = nullptr;
}

void CBezierTool::FinishCurve(CTelvaView* pView)
{
    // This step swaps a copy into the curve and gives the old subpath to the undo record. The
    // pointer must therefore be fetched afterwards, or the edits below would change the recorded
    // version.
    CCurveToolSteps::RecordSubpathStep(pView, m_curve);
    CCurveSubpath* pSubpath = m_curve->GetSubpath(m_curve->currentSubpath);
    // The segment under construction when the tool ends has not been placed: drop it.
    CBezierSegment* pLast = pSubpath->GetLastSegment();
    if (pLast->end.x == pLast->start.x && pLast->end.y == pLast->start.y) {
        delete pLast;
        pSubpath->segments.RemoveAt(pSubpath->segments.GetSize() - 1);
        CBezierSegment& last = *pSubpath->GetLastSegment();
        // The new last segment has no successor to be smooth with, so its end becomes a cusp while
        // line stays line and curve stays curve.
        if (last.kind == SEG_LINE_SMOOTH)
            last.kind = SEG_LINE_CUSP;
        else if (last.kind == SEG_CURVE_SMOOTH || last.kind == SEG_CURVE_SYMMETRICAL)
            last.kind = SEG_CURVE_CUSP;
    }
    m_curve->RecalcBounds();
    m_curve->NormalizeToolSegments();
    const CRect bounds = m_curve->m_rcBounds;
    if (bounds.Width() >= kCloseMinimumSide && bounds.Height() >= kCloseMinimumSide) {
        const POINT end = pSubpath->GetLastSegment()->end;
        const POINT start = pSubpath->GetFirstSegment()->start;
        // Distance between the two ends in document units: an end at (130, 140) and a start at
        // (100, 100) give hypot(30, 40) = 50. It is converted to client pixels below, so the
        // closing distance follows the view's scale; 7 pixels still close the curve and 8 do not.
        const int gap = static_cast<int>(
            std::lround(std::hypot(static_cast<double>(end.x) - start.x, static_cast<double>(end.y) - start.y)));
        CSize size(gap, gap);
        pView->DocToClientSize(size);
        if (size.cx <= kClosePixels)
            m_curve->CloseSubpath(pView, m_curve->currentSubpath);
    }
    pView->SetStoredSelectionRect(m_curve->m_rcBounds);
    pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObject, m_curve);
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
}

// Works on the selection, which AddNewCurve has set to the new curve alone. The removed objects
// are listed in a CUndoDelete record, so the deletion can be undone.
void CBezierTool::DeleteUnfinished(CTelvaView* pView)
{
    CTelvaDoc* pDoc = pView->GetDocument();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, m_curve);
    auto* pRecord = MakeUndoRecord<CUndoDelete>(*pDoc, CTelvaView::GetCurrentTool(), nullptr);
    // The loop that removes objects walks this copy and so does not depend on the view's own list
    // staying unchanged.
    CObList selected;
    const CObList& selection = pView->GetSelection();
    for (POSITION pos = selection.GetHeadPosition(); pos;)
        selected.AddTail(selection.GetNext(pos));
    for (POSITION pos = selected.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(selected.GetNext(pos));
        pDoc->Remove(pObj);
        pRecord->m_objects.AddTail(pObj);
    }
    pDoc->GetUndoStack().Push(pRecord);
    pView->ClearSelectionList();
    pView->UpdateStatusPane(3);
}
