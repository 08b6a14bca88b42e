// The shape tool's button, drag, double click and arrow keys on the segment-list outline, as its
// owner forwards them, with the XOR tracker drawn around each move.
#include "curves/CurveCore.h"
#include "curves/CurveViewState.h"
#include "curves/ShapeCurve.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/res/VirtualKeys.h"
#include "undo/UndoNudgeNodes.h"

namespace {

// The envelope's outline moves its handles in this mode of its own.
constexpr int kNodeModeEnvelopeHandle = 5;

// The result may be null; DrawOutline accepts that and draws nothing.
CDC* TrackDC(CObjectView* pView)
{
    return pView ? pView->GetTrackDC() : nullptr;
}

void SetTracking(CObjectView* pView, int mode)
{
    if (pView)
        pView->SetObjectTrackDC(mode);
}

}  // namespace

void CShapeCurve::DrawNodes(CDC* pDC) const
{
    // The pen and raster mode are those already set in the DC, so the same loop serves plain and
    // XOR drawing.
    for (int i = 0; i < GetSegmentCount(); ++i)
        DrawSegment(pDC, i);
}

void CShapeCurve::DrawOutline(CDC* pDC, CObjectView* pView)
{
    if (!pDC || GetSegmentCount() == 0)
        return;
    if (pView && pView->GetTrackMode() != 0) {
        DrawTracker(pDC, pView);
        return;
    }
    CPen pen;
    pen.CreatePen(PS_SOLID, 0, outlineColor);
    CPen* pOld = pDC->SelectObject(&pen);
    Draw(pDC);
    // The old pen goes back before the new one is destroyed, as GDI cannot free a pen that is
    // still selected in a DC.
    pDC->SelectObject(pOld);
}

void CShapeCurve::MoveWithTracker(int handle, const POINT& target, CObjectView* pView)
{
    CDC* pTrackDC = TrackDC(pView);
    // The first call must still see the old points to remove the tracker on screen; the second
    // shows the new ones. Both draw in XOR only while the view's track mode is nonzero. Without a
    // view the points move and nothing is drawn.
    DrawOutline(pTrackDC, pView);
    MoveHandleTo(handle, target.x, target.y, pView);
    DrawOutline(pTrackDC, pView);
}

void CShapeCurve::OnMouseMove(CObjectView* pView, UINT, int x, int y)
{
    PickAt(x, y, pView);
}

void CShapeCurve::OnMouseDrag(CObjectView* pView, UINT, int x, int y)
{
    const int mode = CCurveViewState::GetNodeEditMode(pView);
    const int code = CCurveViewState::GetHitCode(pView);
    // In one-node mode a drag needs a nonzero hit code; the envelope's mode passes its code on
    // unchecked.
    if ((mode == CCurveViewState::kNodeModeOneNode && code != 0) || mode == kNodeModeEnvelopeHandle)
        MoveWithTracker(code, POINT{x, y}, pView);
}

// Draws nothing itself: it ends tracking if the view still has a track mode set.
void CShapeCurve::DrawEditMarks(CObjectView* pView)
{
    if (pView && pView->GetTrackMode() != 0)
        pView->SetObjectTrackDC(0);
}

void CShapeCurve::OnLButtonUp(CObjectView* pView, UINT, int x, int y)
{
    int index = 0;
    if (!HitTestOutline(x, y, index, pView))
        return;
    // The record is made while the outline is still unsplit. FindNearestPoint has to precede
    // SplitSegment, which with FALSE cuts at segmentHit.t.
    AddEditRecord(CCurveCore::kOpInsert, pView);
    FindNearestPoint(x, y, index);
    SplitSegment(index, FALSE);
    CCurveViewState::SetNodeEditMode(pView, CCurveViewState::kNodeModeOneNode);
    // The split leaves a segment at index that ends at the new node, and that node has the number
    // index + 2: cutting segment 0 gives node 2.
    currentNode = index + 2;
    if (pView)
        pView->InvalidateAll(TRUE);
}

void CShapeCurve::OnKeyDown(CObjectView* pView, UINT key, UINT, UINT)
{
    if ((pView && pView->HasMouseCapture()) || CCurrentTool::Get() != CCurrentTool::kShapeTool)
        return;
    // Set first and taken back for a key that has no case here. The early return above leaves the
    // flag as it was.
    keyHandled = 1;
    switch (key) {
    case VK_LEFT: NudgeCurrentNode(1, pView); break;
    case VK_RIGHT: NudgeCurrentNode(2, pView); break;
    case VK_UP: NudgeCurrentNode(4, pView); break;
    case VK_DOWN: NudgeCurrentNode(8, pView); break;
    case VK_DELETE: DeleteCurrentNode(pView); break;
    default: keyHandled = 0; break;
    }
}

void CShapeCurve::NudgeCurrentNode(int direction, CObjectView* pView)
{
    Nudge(direction, CCurveViewState::GetNudgeStep(pView), pView, TRUE);
}

// Repeats a stored nudge with record FALSE, so that the replay does not push another record.
void CShapeCurve::NudgeNode(CObjectView* pView, CUndoNudgeNodes* pRecord)
{
    if (pRecord)
        Nudge(pRecord->m_nDirection, pRecord->m_nStep, pView, FALSE);
}

void CShapeCurve::Nudge(int direction, int step, CObjectView* pView, BOOL record)
{
    if (CCurveViewState::GetNodeEditMode(pView) != CCurveViewState::kNodeModeOneNode || GetSegmentCount() == 0)
        return;
    CPoint offset(0, 0);
    switch (direction) {
    case 1: offset.x = -step; break;
    case 2: offset.x = step; break;
    case 4: offset.y = -step; break;
    case 8: offset.y = step; break;
    default: return;
    }
    const POINT end = GetSegment(NodeToSegment(GetCurrentNode()))->end;
    // A node at (100,50) with direction 4 and step 10 goes to (100,40). A target off the
    // pasteboard ends the nudge before a record is pushed or a point is moved.
    const POINT target = {end.x + offset.x, end.y + offset.y};
    if (!CCurveViewState::IsInPasteboard(pView, target.x, target.y))
        return;
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    if (record && pDoc) {
        auto* pRecord = MakeUndoRecord<CUndoNudgeNodes>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
        pRecord->m_nDragState = CCurveViewState::GetNodeEditMode(pView);
        pRecord->m_nDirection = static_cast<WORD>(direction);
        pRecord->m_nStep = step;
        pRecord->m_selectedNodes.Add(static_cast<UINT>(GetCurrentNode()));
        pRecord->m_nSubpath = 0;
        pDoc->GetUndoStack().Push(pRecord);
    }
    // Tracking has to be on before the move, or DrawOutline would use the plain outline pen
    // instead of the XOR tracker.
    SetTracking(pView, 1);
    MoveWithTracker(GetCurrentNode(), target, pView);
    SetTracking(pView, 0);
}
