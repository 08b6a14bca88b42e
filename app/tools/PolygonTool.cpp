/*
 * Draws a polygon as one subpath of a curve that grows by a segment per press. A press starts,
 * continues or closes the polygon, the drag moves the newest node, and the release settles that
 * node, tries to close the shape and repaints. State is shared through m_curve, m_inProgress and a
 * drawing object that lasts over several presses. Because the curve can disappear between two
 * events, the handlers ask StillDrawn for it again before they use it. The ways of finishing meet
 * in EndTool, which tidies the curve, removes it if nothing was drawn and returns to the select
 * tool.
 */
#include "app/tools/PolygonTool.h"

#include "app/tools/CurveDrawing.h"
#include "app/tools/CurveToolSteps.h"
#include "commands/TelvaView.h"
#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"
#include "undo/UndoAddPolygonSegment.h"
#include "undo/UndoCreateBezier.h"

namespace {

constexpr UINT kPolygonSpaceKey = 0x20;
constexpr UINT kPolygonEscapeKey = 0x1B;

CPoint SnappedDocPoint(CTelvaView* pView, CPoint point)
{
    pView->ClientToDoc(point);
    if (pView->IsSnapToGridOn())
        pView->SnapToGrid(point);
    return point;
}

}  // namespace

CPolygonTool::CPolygonTool() : CInteractiveTool(kToolId) {}

void CPolygonTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CViewTool::OnLButtonDown(pView, nFlags, point);
    CCurveToolSteps::ClearSeveralAndLocked(pView);
    const CPoint docPt = SnappedDocPoint(pView, point);
    m_curve = CCurveToolSteps::StillDrawn(pView, m_curve);
    // If the curve has gone since the last press, the polygon in progress went with it, and this
    // press starts a new one.
    if (!m_curve)
        m_inProgress = FALSE;
    // The polygon's drawing lasts from its first press until it is finished.
    CCurveToolSteps::GetDrawing(this, pView);
    if (m_inProgress) {
        // FALSE means that the press closed and finished the polygon; EndTool has then cleared
        // m_curve, so nothing below may run.
        if (!ContinuePolygon(pView, nFlags, docPt))
            return;
    } else {
        StartPolygon(pView, docPt);
        CCurveToolSteps::GetDrawing(this, pView).SetHandlesHidden(TRUE);
    }
    if (!m_curve)
        return;
    // The bounds before the drag are kept so that the release can repaint the area the curve
    // leaves as well as the one it ends in.
    m_stepBounds = m_curve->m_rcBounds;
    CCurveToolSteps::GetDrawing(this, pView).SetDragHandle(m_curve->GetHandleCount(pView));
}

// Returns TRUE while the polygon goes on and FALSE once this press has finished it. An end handle
// is looked for only when exactly one object is selected; otherwise nHandle stays 0 and the press
// adds a segment.
BOOL CPolygonTool::ContinuePolygon(CTelvaView* pView, UINT nFlags, CPoint docPt)
{
    int nHandle = 0;
    if (pView->GetSelection().GetCount() == 1) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(pView->GetSelection().GetHead());
        CDrawBezier* pCurve = pObj->IsCurve() ? dynamic_cast<CDrawBezier*>(pObj) : nullptr;
        if (pCurve)
            nHandle = pCurve->HitTestOpenEnd(docPt.x, docPt.y, pView);
        if (nHandle == 1 && pCurve == m_curve) {
            // Back on the first node: the polygon closes there and is finished.
            CCurveToolSteps::RecordSubpathStep(pView, m_curve);
            // The step was recorded just before, while the subpath was still open, because closing
            // changes the subpath itself.
            m_curve->CloseIfNearStart(pView, FALSE);
            EndTool(pView);
            return FALSE;
        }
        // A press on another open end, or on an end of a different selected curve, moves the
        // stroke there. No segment is added by that press.
        if (nHandle > 0 && pCurve) {
            m_curve = pCurve;
            m_curve->BeginToolStroke(pView, nHandle);
            return TRUE;
        }
    }
    const CPoint target = (nFlags & MK_SHIFT) ? m_curve->ConstrainPoint(docPt.x, docPt.y) : docPt;
    m_curve->AddPolygonSegment(pView, target.x, target.y);
    CCurveToolSteps::GetDrawing(this, pView).SetDragAnchor(target);
    return TRUE;
}

// Starts either by continuing an open end under the press or with a new curve. A continued curve
// gets a subpath record because it existed before; a new one gets a creation record.
void CPolygonTool::StartPolygon(CTelvaView* pView, CPoint docPt)
{
    int nHandle = 0;
    if (CDrawBezier* pContinued = CCurveToolSteps::FindContinuedCurve(pView, docPt, nHandle)) {
        CCurveToolSteps::RecordSubpathStep(pView, pContinued);
        m_curve = pContinued;
        m_curve->creatingTool = kToolId;
        m_curve->BeginToolStroke(pView, nHandle);
        m_inProgress = TRUE;
        // The first press on the end adds the segment that the drag then moves.
        const CCurveSubpath* pSubpath = m_curve->GetSubpath(m_curve->currentSubpath);
        const POINT end = pSubpath->GetLastSegment()->end;
        // The segment starts with no length: if the old end is (300,200), both its ends lie there
        // until DragLastNode moves the second one. Without a drag, EndTool takes it out again.
        m_curve->AddPolygonSegment(pView, end.x, end.y);
        CCurveToolSteps::GetDrawing(this, pView).SetDragAnchor(docPt);
        return;
    }
    m_curve = CCurveToolSteps::AddNewCurve(pView, docPt, kToolId);
    // Start and end are the same point here too, so that the first drag has an end to pull away.
    m_curve->BeginPolygonSubpath(docPt.x, docPt.y, docPt.x, docPt.y);
    m_curve->RecalcBounds();
    CCurveToolSteps::GetDrawing(this, pView).SetDragAnchor(docPt);
    m_inProgress = TRUE;
    pView->GetDocument()->GetUndoStack().ClearRedo();
    CCurveToolSteps::RecordCreateBezier(pView, m_curve);
}

void CPolygonTool::OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    // Without the capture no button drag is running, and the move is plain hovering for the base
    // class.
    if (!pView->HasCapture()) {
        CViewTool::OnMouseMove(pView, nFlags, point);
        return;
    }
    m_curve = CCurveToolSteps::StillDrawn(pView, m_curve);
    CCurveDrawing* pDrawing = CCurveToolSteps::FindDrawing(this, pView);
    if (!m_curve || !pDrawing || !(nFlags & MK_LBUTTON))
        return;
    const CPoint docPt = SnappedDocPoint(pView, point);
    if (pView->GetTrackMode() == 0)
        pView->SetCreateTrackDC(1);
    CRect client;
    pView->GetClientRect(&client);
    // The test uses the raw client point, because the client rectangle is not in document units.
    if (!client.PtInRect(point)) {
        pDrawing->SetScrolled(TRUE);
        pView->AutoScrollToPoint(point);
    }
    m_curve->DragLastNode(pView, nFlags, docPt.x, docPt.y);
    pDrawing->SetDragAnchor(docPt);
    CViewTool::OnMouseMove(pView, nFlags, point);
}

void CPolygonTool::OnLButtonUp(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    m_curve = CCurveToolSteps::StillDrawn(pView, m_curve);
    // The capture is given back before the null test, so that a curve that vanished during the
    // drag does not leave the mouse captured.
    pView->ReleaseCapture();
    if (!m_curve)
        return;
    if (pView->GetTrackMode() != 0)
        pView->SetCreateTrackDC(0);
    m_curve->RecalcBounds();
    pView->SetStoredSelectionRect(m_curve->m_rcBounds);
    SettleLastPolygonStep(pView, SnappedDocPoint(pView, point));
    // Closing near the start keeps the closed subpath and records the open one for undo.
    CCurveSubpath* pSubpath = m_curve->GetSubpath(m_curve->currentSubpath);
    BOOL bClosed = FALSE;
    if (pSubpath && !pSubpath->closed) {
        // CloseIfNearStart alters the subpath in place, so the open state has to be copied first.
        // The copy goes to the undo record if the polygon closed and is deleted here if it did
        // not.
        CCurveSubpath* pOpen = new CCurveSubpath;
        CCurveCore::CopySubpath(pOpen, pSubpath);
        bClosed = m_curve->CloseIfNearStart(pView, TRUE);
        if (bClosed)
            CCurveToolSteps::RecordHeldSubpath(pView, m_curve, pOpen);
        else
            delete pOpen;
    }
    CCurveDrawing* pDrawing = CCurveToolSteps::FindDrawing(this, pView);
    // After a scroll the whole view is repainted; otherwise the old and the new bounds are enough.
    if (pDrawing && pDrawing->HasScrolled()) {
        pDrawing->SetScrolled(FALSE);
        pView->InvalidateAll(FALSE);
    } else {
        pView->InvalidateTrackerRect(m_stepBounds);
        pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    }
    pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObject, m_curve);
    if (bClosed)
        OnCancel(pView);
}

void CPolygonTool::SettleLastPolygonStep(CTelvaView* pView, CPoint docPt)
{
    // The cast lets through only a segment record on top of the stack. After the first press of a
    // new polygon the creation record is there instead, and nothing is changed.
    auto* pRecord = dynamic_cast<CUndoAddPolygonSegment*>(pView->GetDocument()->GetUndoStack().GetNextUndo());
    if (!pRecord)
        return;
    // Redo brings the segment back where the drag left it.
    pRecord->m_segment.control2 = docPt;
    pRecord->m_segment.end = docPt;
}

void CPolygonTool::OnCancel(CTelvaView* pView)
{
    if (CCurveToolSteps::StillDrawn(pView, m_curve))
        EndTool(pView);
}

void CPolygonTool::OnKeyDown(CTelvaView* pView, UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    if (nChar == kPolygonEscapeKey || nChar == kPolygonSpaceKey) {
        // EndTool returns before its own tool switch when no curve is left, so the key switches
        // here to leave the polygon tool in that case too.
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        EndTool(pView);
    }
}

// Finishes the polygon, and does nothing lasting when no curve is left. The interaction ends
// before that test, the capture and tracking are closed after it, and m_curve is null on every way
// out.
void CPolygonTool::EndTool(CTelvaView* pView)
{
    m_curve = CCurveToolSteps::StillDrawn(pView, m_curve);
    // The polygon is finished or gone: its drawing, and the hidden handles with it, ends either way.
    if (CCurveToolSteps::FindDrawing(this, pView))
        EndInteraction();
    if (!m_curve) {
        m_inProgress = FALSE;
        return;
    }
    if (pView->HasCapture())
        pView->ReleaseCapture();
    if (pView->GetTrackMode() != 0)
        pView->SetCreateTrackDC(0);
    m_inProgress = FALSE;
    // Taking out the segments of no length changes the subpath the click records count on:
    // the finishing step is recorded, so that undoing the clicks finds their segments again.
    CCurveSubpath* pBefore = new CCurveSubpath;
    CCurveCore::CopySubpath(pBefore, m_curve->GetSubpath(m_curve->currentSubpath));
    m_curve->RemoveDegenerateSegments();
    const CCurveSubpath* pAfter = m_curve->GetSubpath(m_curve->currentSubpath);
    // A record is made only if segments were removed and some remain: going from 5 to 4 is
    // recorded, while 5 to 5 or 1 to 0 just frees the copy.
    if (pAfter && pAfter->GetSegmentCount() > 0 && pAfter->GetSegmentCount() != pBefore->GetSegmentCount())
        CCurveToolSteps::RecordHeldSubpath(pView, m_curve, pBefore);
    else
        delete pBefore;
    CTelvaDoc* pDoc = pView->GetDocument();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, m_curve);
    const CCurveSubpath* pSubpath = m_curve->GetSubpath(0);
    if (m_curve->GetSubpathCount() == 1 && pSubpath->GetSegmentCount() == 0) {
        // Nothing was drawn: the curve goes, and so does the record of its creation.
        pDoc->Remove(m_curve);
        CUndoStack& stack = pDoc->GetUndoStack();
        // The top record is popped only if it is a creation, so that another step is not lost.
        // PopUndo hands the record over, and it is deleted here.
        if (stack.CanUndo() && stack.GetNextUndo()->m_nAction == CUndoCreateBezier::kAction)
            delete stack.PopUndo();
        pView->ClearSelectionList();
        // The curve is deleted last, after the document and the selection list have let go of it,
        // so that neither keeps a dangling pointer.
        delete m_curve;
        m_curve = nullptr;
        return;
    }
    m_curve->RecalcBounds();
    pView->SetStoredSelectionRect(m_curve->m_rcBounds);
    pView->UpdateTransformPages();
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    m_curve = nullptr;
}
