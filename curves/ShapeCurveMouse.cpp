// The shape tool's button, drag, double click and arrow keys on the segment-list outline, as its
// owner forwards them, with the XOR tracker drawn around each move.
#include "curves/CurveCore.h"
#include "curves/CurveViewState.h"
#include "curves/ShapeCurve.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/ViewServices.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/res/VirtualKeys.h"
#include "undo/UndoNudgeNodes.h"

namespace {

// The envelope's outline moves its handles in this mode of its own.
constexpr int kNodeModeEnvelopeHandle = 5;

CDC* TrackDC(CTelvaView* pView)
{
    CViewServices* pServices = CViewServices::Find();
    return pServices && pView ? pServices->GetTrackDC(pView) : nullptr;
}

void SetTracking(CTelvaView* pView, int mode)
{
    CViewServices* pServices = CViewServices::Find();
    if (pServices && pView)
        pServices->SetObjectTrackDC(pView, mode);
}

}  // namespace

void CShapeCurve::DrawNodes(CDC* pDC) const
{
    for (int i = 0; i < GetSegmentCount(); ++i)
        DrawSegment(pDC, i);
}

void CShapeCurve::DrawOutline(CDC* pDC, CTelvaView* pView)
{
    if (!pDC || GetSegmentCount() == 0)
        return;
    CViewServices* pServices = CViewServices::Find();
    if (pServices && pView && pServices->GetTrackMode(pView) != 0) {
        DrawTracker(pDC, pView);
        return;
    }
    CPen pen;
    pen.CreatePen(PS_SOLID, 0, outlineColor);
    CPen* pOld = pDC->SelectObject(&pen);
    Draw(pDC);
    pDC->SelectObject(pOld);
}

void CShapeCurve::MoveWithTracker(int handle, const POINT& target, CTelvaView* pView)
{
    CDC* pTrackDC = TrackDC(pView);
    DrawOutline(pTrackDC, pView);
    MoveHandleTo(handle, target.x, target.y, pView);
    DrawOutline(pTrackDC, pView);
}

void CShapeCurve::OnMouseMove(CTelvaView* pView, UINT, int x, int y)
{
    PickAt(x, y, pView);
}

void CShapeCurve::OnMouseDrag(CTelvaView* pView, UINT, int x, int y)
{
    CCurveViewState& state = CCurveViewState::Get();
    const int mode = state.GetNodeEditMode(pView);
    const int code = state.GetHitCode(pView);
    if ((mode == CCurveViewState::kNodeModeOneNode && code != 0) || mode == kNodeModeEnvelopeHandle)
        MoveWithTracker(code, POINT{x, y}, pView);
}

void CShapeCurve::DrawEditMarks(CTelvaView* pView)
{
    CViewServices* pServices = CViewServices::Find();
    if (pServices && pView && pServices->GetTrackMode(pView) != 0)
        pServices->SetObjectTrackDC(pView, 0);
}

void CShapeCurve::OnLButtonUp(CTelvaView* pView, UINT, int x, int y)
{
    int index = 0;
    if (!HitTestOutline(x, y, index, pView))
        return;
    CViewServices* pServices = CViewServices::Find();
    CCurveViewState& state = CCurveViewState::Get();
    AddEditRecord(CCurveCore::kOpInsert, pView);
    FindNearestPoint(x, y, index);
    SplitSegment(index, FALSE);
    state.SetNodeEditMode(pView, CCurveViewState::kNodeModeOneNode);
    currentNode = index + 2;
    if (pServices && pView)
        pServices->InvalidateAll(pView, TRUE);
}

void CShapeCurve::OnKeyDown(CTelvaView* pView, UINT key, UINT, UINT)
{
    CViewServices* pServices = CViewServices::Find();
    if ((pServices && pView && pServices->HasCapture(pView)) || CCurrentTool::Get() != CCurrentTool::kShapeTool)
        return;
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

void CShapeCurve::NudgeCurrentNode(int direction, CTelvaView* pView)
{
    Nudge(direction, CCurveViewState::Get().GetNudgeStep(pView), pView, TRUE);
}

void CShapeCurve::NudgeNode(CTelvaView* pView, CUndoNudgeNodes* pRecord)
{
    if (pRecord)
        Nudge(pRecord->m_nDirection, pRecord->m_nStep, pView, FALSE);
}

void CShapeCurve::Nudge(int direction, int step, CTelvaView* pView, BOOL record)
{
    CCurveViewState& state = CCurveViewState::Get();
    if (state.GetNodeEditMode(pView) != CCurveViewState::kNodeModeOneNode || GetSegmentCount() == 0)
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
    const POINT target = {end.x + offset.x, end.y + offset.y};
    if (!state.IsInPasteboard(pView, target.x, target.y))
        return;
    CViewServices* pServices = CViewServices::Find();
    CTelvaDoc* pDoc = pServices && pView ? pServices->GetDocument(pView) : nullptr;
    if (record && pDoc) {
        auto* pRecord = MakeUndoRecord<CUndoNudgeNodes>(*pDoc, CCurrentTool::Get(), &pServices->GetSelection(pView));
        pRecord->m_nDragState = state.GetNodeEditMode(pView);
        pRecord->m_nDirection = static_cast<WORD>(direction);
        pRecord->m_nStep = step;
        pRecord->m_selectedNodes.Add(static_cast<UINT>(GetCurrentNode()));
        pRecord->m_nSubpath = 0;
        pDoc->GetUndoStack().Push(pRecord);
    }
    SetTracking(pView, 1);
    MoveWithTracker(GetCurrentNode(), target, pView);
    SetTracking(pView, 0);
}
