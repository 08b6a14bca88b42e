// The Edit Node commands on the segment-list outline with their undo records, the records
// played back, picking with the button and the rubber band, and the outline handed to others.
#include <algorithm>

#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveViewState.h"
#include "curves/ShapeCurve.h"
#include "model/BezierPathRecord.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/PolygonRecord.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/ui/CmdUI.h"
#include "undo/UndoEditNodes.h"

namespace {

void InvalidateAround(CObjectView* pView, const CRect& rect)
{
    if (pView)
        pView->InvalidateTrackerRect(rect);
}

}  // namespace

CCurveSubpath* CShapeCurve::MakeSavedSubpath() const
{
    auto* pSaved = new CCurveSubpath;
    pSaved->closed = 1;
    for (int i = 0; i < GetSegmentCount(); ++i)
        pSaved->AddSegmentCopy(*GetSegment(i));
    if (currentNode > 0)
        pSaved->selectedNodes.Add(static_cast<UINT>(currentNode));
    return pSaved;
}

void CShapeCurve::AddEditRecord(WORD operation, CObjectView* pView) const
{
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    if (!pDoc)
        return;
    auto* pRecord = MakeUndoRecord<CUndoEditNodes>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    pRecord->m_nOperation = operation;
    pRecord->m_nWord = 0;
    pRecord->m_nNodeMode = CCurveViewState::GetNodeEditMode(pView);
    pRecord->m_savedSubpaths.Add(MakeSavedSubpath());
    pDoc->GetUndoStack().Push(pRecord);
}

void CShapeCurve::DoNodeCommand(WORD operation, CObjectView* pView)
{
    InvalidateAround(pView, GetBounds());
    AddEditRecord(operation, pView);
    ApplyNodeCommand(operation, pView);
    InvalidateAround(pView, GetBounds());
}

void CShapeCurve::UpdateNodeCommand(WORD operation, CCmdUI* pCmdUI, CObjectView* pView)
{
    pCmdUI->Enable(IsNodeCommandEnabled(operation, pView));
}

void CShapeCurve::DeleteCurrentNode(CObjectView* pView)
{
    if (CCurveViewState::GetNodeEditMode(pView) != CCurveViewState::kNodeModeOneNode)
        return;
    if (IsNodeCommandEnabled(CCurveCore::kOpDelete, pView))
        DoNodeCommand(CCurveCore::kOpDelete, pView);
}

void CShapeCurve::SwapSegments(CObjectView*, CUndoEditNodes* pRecord)
{
    if (!pRecord || pRecord->m_savedSubpaths.IsEmpty())
        return;
    auto* pSaved = static_cast<CCurveSubpath*>(pRecord->m_savedSubpaths[0]);
    if (!pSaved)
        return;
    if (!pSaved->selectedNodes.IsEmpty()) {
        const int previous = currentNode;
        currentNode = static_cast<int>(pSaved->selectedNodes[0]);
        if (previous != 0)
            pSaved->selectedNodes[0] = static_cast<UINT>(previous);
    }
    pSaved->FreeSavedCoords();
    if (!segments)
        segments = new CPtrArray;
    // Only the pointers change hands, so a second call puts everything back.
    CPtrArray mine;
    mine.Append(*segments);
    segments->RemoveAll();
    segments->Append(pSaved->segments);
    pSaved->segments.RemoveAll();
    pSaved->segments.Append(mine);
    if (currentNode > GetSegmentCount())
        currentNode = 1;
}

void CShapeCurve::SelectNodeAt(const CRect& band, CObjectView* pView)
{
    currentNode = 0;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        const POINT p = GetSegment(i)->start;
        if (p.x >= band.left && p.x < band.right && p.y >= band.top && p.y < band.bottom) {
            currentNode = i + 1;
            CCurveViewState::SetHitCode(pView, currentNode);
            CCurveViewState::SetNodeEditMode(pView, CCurveViewState::kNodeModeOneNode);
            CCurveViewState::SetNodeHit(pView, TRUE);
            return;
        }
    }
    CCurveViewState::SetNodeEditMode(pView, CCurveCore::kNodeModeObject);
}

void CShapeCurve::PickAt(int x, int y, CObjectView* pView)
{
    const int mode = CCurveViewState::GetNodeEditMode(pView);
    CCurveViewState::SetPressed(pView, FALSE);
    if (mode == CCurveCore::kNodeModeObject || mode == CCurveViewState::kNodeModeSegmentPoint) {
        const int node = HitTest(x, y, pView, TRUE);
        CCurveViewState::SetHitCode(pView, node);
        if (node != 0) {
            currentNode = node;
            CCurveViewState::SetNodeEditMode(pView, CCurveViewState::kNodeModeOneNode);
            CCurveViewState::SetPressed(pView, TRUE);
            CCurveViewState::SetNodeHit(pView, TRUE);
            return;
        }
    } else if (mode == CCurveViewState::kNodeModeOneNode && GetSegmentCount() > 0) {
        const int handle = HitTestControlHandles(x, y, pView);
        if (handle != 0) {
            // The drag always works on the incoming control of the segment ending at the current
            // node (2) or the outgoing control of the one starting there (3).
            const int n = GetSegmentCount();
            const WORD kindS = GetSegment(NodeToSegment(GetCurrentNode()))->kind;
            const WORD kindNext = GetSegment(NextNodeIndex(NodeToSegment(GetCurrentNode())))->kind;
            int code = handle;
            if (handle == 1) {
                currentNode = PrevNodeNumber(GetCurrentNode());
                if (kindS == SEG_LINE_SMOOTH)
                    currentNode = PrevNodeNumber(currentNode);
                code = 3;
            } else if (handle == 2 && kindS == SEG_LINE_SMOOTH) {
                currentNode = PrevNodeNumber(GetCurrentNode());
                code = 2;
            } else if (handle == 3 && kindNext == SEG_LINE_SMOOTH) {
                currentNode = NextNodeNumber(GetCurrentNode());
                code = 3;
            } else if (handle == 4) {
                currentNode = NextNodeNumber(GetCurrentNode());
                if (kindNext == SEG_LINE_SMOOTH && n >= 3)
                    currentNode = NextNodeNumber(currentNode);
                code = 2;
            }
            CCurveViewState::SetHitCode(pView, code);
            CCurveViewState::SetNodeHit(pView, FALSE);
            CCurveViewState::SetPressed(pView, TRUE);
            return;
        }
        const int node = HitTest(x, y, pView, TRUE);
        CCurveViewState::SetHitCode(pView, node);
        if (node != 0) {
            currentNode = node;
            CCurveViewState::SetPressed(pView, TRUE);
            CCurveViewState::SetNodeHit(pView, TRUE);
            return;
        }
    }
    int index = 0;
    if (HitTestOutline(x, y, index, pView)) {
        FindNearestPoint(x, y, index);
        CCurveViewState::SetNodeEditMode(pView, CCurveViewState::kNodeModeSegmentPoint);
        CCurveViewState::SetPressed(pView, TRUE);
    } else {
        CCurveViewState::SetNodeEditMode(pView, CCurveCore::kNodeModeObject);
    }
}

void CShapeCurve::BuildBezierPath(BezierPathRecord* pPath, LONG value) const
{
    pPath->DeleteSegments();
    for (int i = 0; i < GetSegmentCount(); ++i)
        pPath->segments.Add(new CBezierSegment(*GetSegment(i)));
    pPath->closed = 1;
    pPath->extra = nullptr;
    pPath->nodeFlags.RemoveAll();
    pPath->tag = value;
}

void CShapeCurve::BuildOutlinePolygon(PolygonRecord* pPolygon, LONG value) const
{
    const int count = GetCoarsePointCount();
    pPolygon->pointCount = count;
    pPolygon->points = new POINT[count > 0 ? count : 1];
    FlattenCoarse(pPolygon->points, count);
    CRect bounds(0, 0, 0, 0);
    if (count > 0) {
        bounds = CRect(pPolygon->points[0].x, pPolygon->points[0].y, pPolygon->points[0].x, pPolygon->points[0].y);
        for (int i = 1; i < count; ++i) {
            const POINT& p = pPolygon->points[i];
            bounds.left = std::min(bounds.left, p.x);
            bounds.top = std::min(bounds.top, p.y);
            bounds.right = std::max(bounds.right, p.x);
            bounds.bottom = std::max(bounds.bottom, p.y);
        }
    }
    pPolygon->bounds = bounds;
    pPolygon->firstBuffer = nullptr;
    pPolygon->secondBuffer = nullptr;
    pPolygon->tag = value;
}
