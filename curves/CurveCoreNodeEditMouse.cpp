// The shape tool's input on a selected curve: which node, control handle or segment point a
// press finds, how the node selection follows clicks, Shift-clicks and the rubber band, the drag
// moves and their end, the double click that inserts a node, and the arrow and Delete keys.
// Every change of the selection is drawn as marks off, change, marks on (the marks invert).
#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveViewState.h"
#include "model/Effects.h"
#include "model/PassiveEffects.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/UiTypes.h"
#include "platform/res/VirtualKeys.h"
#include "undo/UndoNudgeNodes.h"

namespace {

BOOL NodeEditInShapeTool()
{
    return CCurrentTool::Get() == CCurrentTool::kShapeTool;
}

void SelectOnlyNode(CCurveSubpath* pSubpath, int nNode)
{
    pSubpath->selectedNodes.RemoveAll();
    pSubpath->selectedNodes.Add(static_cast<UINT>(nNode));
}

int NodeCountOf(const CCurveSubpath& subpath)
{
    const int n = subpath.GetSegmentCount();
    if (n == 0)
        return 0;
    return subpath.closed ? n : n + 1;
}

CPoint NudgeOffset(int nDirection, int nStep)
{
    switch (nDirection) {
    case 1: return CPoint(-nStep, 0);
    case 2: return CPoint(nStep, 0);
    case 4: return CPoint(0, -nStep);
    case 8: return CPoint(0, nStep);
    default: return CPoint(0, 0);
    }
}

}  // namespace

// ---- Hit tests ----------------------------------------------------------------------------------------

int CCurveCore::HitTestNode(int& nSubpath, int x, int y, CObjectView* pView, int nFlag)
{
    if (nFlag == 0) {
        int nSegment = 0;
        return HitTestSegment(x, y, nSubpath, nSegment, pView) ? 1 : 0;
    }
    const CPoint point(x, y);
    for (int p = 0; p < GetSubpathCount(); ++p) {
        const int nodes = GetNodeCount(p, pView);
        if (GetSegmentCount(p) == 0)
            continue;
        for (int node = 1; node <= nodes; ++node) {
            if (GetNodeHandleRect(p, node, pView).PtInRect(point)) {
                nSubpath = p;
                return node;
            }
        }
    }
    return 0;
}

int CCurveCore::HitTestHandle(int x, int y, CObjectView* pView)
{
    if (effects)
        return effects->HitTestHandle(x, y, pView, 0);
    const CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    if (!pSubpath || pSubpath->selectedNodes.IsEmpty() || pSubpath->GetSegmentCount() == 0)
        return 0;
    const CPoint point(x, y);
    auto contains = [&](int code) { return GetControlHandleRect(code, pView).PtInRect(point) ? code : 0; };
    int hit = 0;
    if (ShowsControlHandles(pView, 1)) {
        // The later of the two wins where both squares contain the point.
        hit = contains(2) ? 2 : contains(1);
        if (hit)
            return hit;
    }
    if (ShowsControlHandles(pView, 0))
        hit = contains(3) ? 3 : contains(4);
    return hit;
}

BOOL CCurveCore::IsPickFarFromNodes(CObjectView* pView)
{
    const CCurveSubpath* pPicked = GetSubpath(segmentHit.subpath);
    if (!pPicked || segmentHit.segment < 0 || segmentHit.segment >= pPicked->GetSegmentCount())
        return FALSE;
    const CPoint picked = GetSegmentPoint(*pPicked->GetSegment(segmentHit.segment), segmentHit.t);
    const double limit = CCurveViewState::PixelsToDoc(pView, kNodeMarkPixels);
    for (int p = 0; p < GetSubpathCount(); ++p) {
        const int nodes = NodeCountOf(*GetSubpath(p));
        for (int node = 1; node <= nodes; ++node) {
            const CPoint q = GetNodePoint(p, node);
            if (PointDistance(picked.x, picked.y, q.x, q.y) < limit)
                return FALSE;
        }
    }
    return TRUE;
}

BOOL CCurveCore::IsNodeKey(UINT nChar)
{
    return nChar == VK_LEFT || nChar == VK_UP || nChar == VK_RIGHT || nChar == VK_DOWN || nChar == VK_DELETE;
}

// ---- Button down --------------------------------------------------------------------------------------

void CCurveCore::OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (effects && NodeEditInShapeTool()) {
        effects->OnLButtonDown(pView, nFlags, x, y);
        return;
    }
    CCurveViewState::SetPressed(pView, FALSE);
    // Only a node or a control handle found now is dragged: a point picked on a segment is
    // not, and leaves no drag to record.
    CCurveViewState::SetHitCode(pView, 0);
    const CCurveSubpath* pCurrent = GetSubpath(currentSubpath);
    if (CCurveViewState::GetNodeEditMode(pView) == kNodeModeOneNode && (!pCurrent || pCurrent->selectedNodes.IsEmpty()))
        CCurveViewState::SetNodeEditMode(pView, kNodeModeObject);
    switch (CCurveViewState::GetNodeEditMode(pView)) {
    case kNodeModeObject: PressWithoutNodes(pView, x, y); break;
    case kNodeModeOneNode: PressWithOneNode(pView, nFlags, x, y); break;
    case kNodeModeManyNodes: PressWithManyNodes(pView, nFlags, x, y); break;
    case kNodeModeSegmentPoint: PressWithSegmentPoint(pView, x, y); break;
    default: break;
    }
    if (!CCurveViewState::GetPressed(pView))
        PressBesideNodes(pView, x, y);
}

void CCurveCore::PressWithoutNodes(CObjectView* pView, int x, int y)
{
    int p = 0;
    const int node = HitTestNode(p, x, y, pView, 1);
    if (!node)
        return;
    DrawNodeMarks(pView);
    PressOnOneNode(pView, p, node);
}

void CCurveCore::PressOnOneNode(CObjectView* pView, int nSubpath, int nNode)
{
    currentSubpath = nSubpath;
    SelectOnlyNode(GetSubpath(nSubpath), nNode);
    CCurveViewState::SetNodeEditMode(pView, kNodeModeOneNode);
    DrawNodeMarks(pView);
    CCurveViewState::SetPressed(pView, TRUE);
    CCurveViewState::SetNodeHit(pView, TRUE);
    CCurveViewState::SetHitCode(pView, nNode);
}

void CCurveCore::PressWithOneNode(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (const int handle = HitTestHandle(x, y, pView)) {
        PressOnControlHandle(pView, handle);
        return;
    }
    int q = 0;
    const int node = HitTestNode(q, x, y, pView, 1);
    if (!node)
        return;
    CCurveViewState::SetHitCode(pView, node);
    CCurveViewState::SetPressed(pView, TRUE);
    CCurveViewState::SetNodeHit(pView, TRUE);
    CCurveSubpath* pCurrent = GetSubpath(currentSubpath);
    if (q == currentSubpath && pCurrent && !pCurrent->selectedNodes.IsEmpty()
        && static_cast<int>(pCurrent->selectedNodes[0]) == node)
        return;
    DrawNodeMarks(pView);
    if (nFlags & MK_SHIFT) {
        currentSubpath = q;
        GetSubpath(q)->selectedNodes.Add(static_cast<UINT>(node));
        CCurveViewState::SetNodeEditMode(pView, kNodeModeManyNodes);
    } else {
        if (pCurrent)
            pCurrent->selectedNodes.RemoveAll();
        currentSubpath = q;
        SelectOnlyNode(GetSubpath(q), node);
    }
    DrawNodeMarks(pView);
}

void CCurveCore::PressOnControlHandle(CObjectView* pView, int nHandle)
{
    CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    const int n = static_cast<int>(pSubpath->selectedNodes[0]);
    const int count = pSubpath->GetSegmentCount();
    // For node 1 of an open subpath the segment leaving the node is the first: the handles are
    // read as if the node ended a segment before it.
    const bool firstOfOpen = !pSubpath->closed && n == 1;
    const int s = firstOfOpen ? -1 : SegmentOfNode(currentSubpath, n);
    auto kindAt = [&](int index) -> WORD {
        return index >= 0 && index < count ? pSubpath->GetSegment(index)->kind : 0;
    };
    const WORD kindS = kindAt(s);
    int owner = n;
    int code = nHandle;
    if (pSubpath->closed) {
        const WORD kindT = kindAt(NextSegment(currentSubpath, s));
        switch (nHandle) {
        case 1:
            owner = PrevNode(currentSubpath, n);
            if (kindS == SEG_LINE_SMOOTH)
                owner = PrevNode(currentSubpath, owner);
            code = 3;
            break;
        case 2:
            if (kindS == SEG_LINE_SMOOTH)
                owner = PrevNode(currentSubpath, n);
            break;
        case 3:
            if (kindT == SEG_LINE_SMOOTH)
                owner = NextNode(currentSubpath, n);
            break;
        case 4:
            owner = NextNode(currentSubpath, n);
            if (kindT == SEG_LINE_SMOOTH && count > 2)
                owner = NextNode(currentSubpath, owner);
            code = 2;
            break;
        default:
            break;
        }
    } else {
        switch (nHandle) {
        case 1:
            owner = kindS == SEG_LINE_SMOOTH ? n - 2 : n - 1;
            code = 3;
            break;
        case 2:
            if (s >= 2 && kindS == SEG_LINE_SMOOTH)
                owner = n - 1;
            break;
        case 3:
            if (kindAt(s + 1) == SEG_LINE_SMOOTH)
                owner = n + 1;
            break;
        case 4:
            if (count == 1)
                owner = n + 1;
            else if (s + 1 < count)
                owner = kindAt(s + 1) == SEG_LINE_SMOOTH && s + 2 < count ? n + 2 : n + 1;
            if (owner != n)
                code = 2;
            break;
        default:
            break;
        }
        const int last = count + 1;
        owner = owner < 1 ? 1 : (owner > last ? last : owner);
    }
    if (owner != n) {
        DrawNodeMarks(pView);
        SelectOnlyNode(pSubpath, owner);
        DrawNodeMarks(pView);
    }
    CCurveViewState::SetHitCode(pView, code);
    CCurveViewState::SetPressed(pView, TRUE);
    CCurveViewState::SetNodeHit(pView, FALSE);
}

void CCurveCore::PressWithManyNodes(CObjectView* pView, UINT nFlags, int x, int y)
{
    int q = 0;
    const int node = HitTestNode(q, x, y, pView, 1);
    CCurveViewState::SetHitCode(pView, node);
    if (!node)
        return;
    if (!IsNodeSelected(q, node)) {
        DrawNodeMarks(pView);
        if (nFlags & MK_SHIFT) {
            GetSubpath(q)->selectedNodes.Add(static_cast<UINT>(node));
        } else {
            ClearNodeSelection();
            SelectOnlyNode(GetSubpath(q), node);
            CCurveViewState::SetNodeEditMode(pView, kNodeModeOneNode);
        }
        currentSubpath = q;
        DrawNodeMarks(pView);
    }
    // A press on a selected node keeps the whole selection: all of it is dragged.
    CCurveViewState::SetPressed(pView, TRUE);
    CCurveViewState::SetNodeHit(pView, TRUE);
    currentSubpath = q;
}

void CCurveCore::PressWithSegmentPoint(CObjectView* pView, int x, int y)
{
    DrawNodeMarks(pView);
    int q = 0;
    if (const int node = HitTestNode(q, x, y, pView, 1)) {
        PressOnOneNode(pView, q, node);
        return;
    }
    int k = 0;
    if (HitTestSegment(x, y, q, k, pView)) {
        PickSegmentPoint(q, k, x, y);
        DrawNodeMarks(pView);
        CCurveViewState::SetPressed(pView, TRUE);
        return;
    }
    CCurveViewState::SetNodeEditMode(pView, kNodeModeObject);
}

void CCurveCore::PressBesideNodes(CObjectView* pView, int x, int y)
{
    DrawNodeMarks(pView);
    ClearNodeSelection();
    int q = 0;
    int k = 0;
    if (HitTestSegment(x, y, q, k, pView)) {
        PickSegmentPoint(q, k, x, y);
        CCurveViewState::SetNodeEditMode(pView, kNodeModeSegmentPoint);
        DrawNodeMarks(pView);
        CCurveViewState::SetPressed(pView, TRUE);
        return;
    }
    CCurveViewState::SetNodeEditMode(pView, kNodeModeObject);
}

void CCurveCore::PickSegmentPoint(int nSubpath, int nSegment, int x, int y)
{
    currentSubpath = nSubpath;
    currentNode = nSegment;
    FindNearestOnSegment(CPoint(x, y), nSubpath, nSegment);
}

// ---- Moves and the end of the drag ------------------------------------------------------------------

void CCurveCore::OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (effects && NodeEditInShapeTool()) {
        effects->OnMouseMove(pView, nFlags, x, y);
        return;
    }
    const int mode = CCurveViewState::GetNodeEditMode(pView);
    const int code = CCurveViewState::GetHitCode(pView);
    if ((mode != kNodeModeOneNode && mode != kNodeModeManyNodes) || code == 0)
        return;
    CDC* pTrackDC = pView ? pView->GetTrackDC() : nullptr;
    if (pTrackDC)
        Draw(pTrackDC, pView);
    DragHandle(code, x, y, pView);
    if (pTrackDC)
        Draw(pTrackDC, pView);
}

void CCurveCore::EndDrag(CObjectView* pView)
{
    if (pView && pView->GetTrackMode() != 0)
        pView->SetObjectTrackDC(0);
    if (!NodeEditInShapeTool())
        return;
    FinishDistortionDrag(pView);
    RecalcBounds();
    if (passiveEffects) {
        passiveEffects->UpdateEffects(pView, this);
        RecalcBounds();
    }
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    if (pDoc)
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}

// ---- The rubber band ------------------------------------------------------------------------------------

void CCurveCore::SelectNodesInRect(int left, int top, int right, int bottom, CObjectView* pView)
{
    ClearNodeSelection();
    const CRect band(left, top, right, bottom);
    int selected = 0;
    for (int p = 0; p < GetSubpathCount(); ++p) {
        CCurveSubpath* pSubpath = GetSubpath(p);
        auto add = [&](int node) {
            pSubpath->selectedNodes.Add(static_cast<UINT>(node));
            currentSubpath = p;
            ++selected;
        };
        for (int i = 0; i < pSubpath->GetSegmentCount(); ++i) {
            const CBezierSegment& s = *pSubpath->GetSegment(i);
            if (pSubpath->closed) {
                if (band.PtInRect(s.start))
                    add(i + 1);
                continue;
            }
            if (i == 0 && band.PtInRect(s.start))
                add(1);
            if (band.PtInRect(s.end))
                add(i + 2);
        }
    }
    CCurveViewState::SetNodeEditMode(
        pView, selected == 0 ? kNodeModeObject : (selected == 1 ? kNodeModeOneNode : kNodeModeManyNodes));
    DrawNodeMarks(pView);
}

// ---- Double click: a node where the segment was picked -----------------------------------------------

void CCurveCore::OnLButtonDblClk(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    if (effects && NodeEditInShapeTool())
        return;
    DrawNodeMarks(pView);
    int q = 0;
    int k = 0;
    if (!HitTestSegment(x, y, q, k, pView)) {
        // Nothing changed: the marks come back as they were.
        DrawNodeMarks(pView);
        return;
    }
    const int modeBefore = CCurveViewState::GetNodeEditMode(pView);
    PickSegmentPoint(q, k, x, y);
    if (!IsPickFarFromNodes(pView)) {
        if (modeBefore == kNodeModeSegmentPoint || modeBefore == kNodeModeOneNode
            || modeBefore == kNodeModeManyNodes)
            DrawNodeMarks(pView);
        return;
    }
    BeginNodeEdit(kOpInsertAtPoint, pView);
    RecalcBounds();
    InvalidatePathBounds(pView);
    InsertNode(q, k, FALSE);
    CCurveViewState::SetNodeEditMode(pView, kNodeModeOneNode);
    ClearNodeSelection();
    SelectOnlyNode(GetSubpath(q), k + 2);
    RecalcBounds();
    CCurveViewState::SetTrackerRect(pView, m_rcBounds);
    if (pView)
        pView->InvalidateObject(this);
    DrawNodeMarks(pView);
}

// ---- Keys ----------------------------------------------------------------------------------------------

void CCurveCore::OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!NodeEditInShapeTool())
        return;
    if (effects) {
        effects->OnKeyDown(pView, nChar, nRepCnt, nFlags);
        if (IsNodeKey(nChar))
            RefreshAfterKey(pView);
        return;
    }
    switch (nChar) {
    case VK_LEFT: NudgeNodes(1, pView); break;
    case VK_RIGHT: NudgeNodes(2, pView); break;
    case VK_UP: NudgeNodes(4, pView); break;
    case VK_DOWN: NudgeNodes(8, pView); break;
    case VK_DELETE: OnEditClear(pView); break;
    default: break;
    }
}

void CCurveCore::NudgeNodes(int nDirection, CObjectView* pView)
{
    const int step = CCurveViewState::GetNudgeStep(pView);
    CPoint target;
    int node = 0;
    if (!FindNudgeTarget(nDirection, step, pView, target, node))
        return;
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    if (pDoc) {
        auto* pRecord = MakeUndoRecord<CUndoNudgeNodes>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
        pRecord->m_nDragState = CCurveViewState::GetNodeEditMode(pView);
        pRecord->m_nDirection = static_cast<WORD>(nDirection);
        pRecord->m_nStep = step;
        pRecord->m_selectedNodes.Copy(GetSubpath(currentSubpath)->selectedNodes);
        pRecord->m_nSubpath = currentSubpath;
        pDoc->GetUndoStack().Push(pRecord);
    }
    MoveNudgedNodes(node, target, pView);
}

void CCurveCore::UndoNodeMove(CObjectView* pView, CUndoAction* pRecord)
{
    auto* pNudge = dynamic_cast<CUndoNudgeNodes*>(pRecord);
    if (!pNudge)
        return;
    CCurveViewState::SetNodeEditMode(pView, pNudge->m_nDragState);
    CPoint target;
    int node = 0;
    if (FindNudgeTarget(pNudge->m_nDirection, pNudge->m_nStep, pView, target, node))
        MoveNudgedNodes(node, target, pView);
}

BOOL CCurveCore::FindNudgeTarget(int nDirection, int nStep, CObjectView* pView, CPoint& target, int& nNode)
{
    const int mode = CCurveViewState::GetNodeEditMode(pView);
    if (mode != kNodeModeOneNode && mode != kNodeModeManyNodes)
        return FALSE;
    const CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    if (!pSubpath || pSubpath->selectedNodes.IsEmpty() || pSubpath->GetSegmentCount() == 0)
        return FALSE;
    nNode = static_cast<int>(pSubpath->selectedNodes[0]);
    const CPoint position = GetNodePoint(currentSubpath, nNode);
    CCurveViewState::SetLastMousePoint(pView, position);
    target = position + NudgeOffset(nDirection, nStep);
    return CCurveViewState::IsInPasteboard(pView, target.x, target.y);
}

void CCurveCore::MoveNudgedNodes(int nNode, CPoint target, CObjectView* pView)
{
    if (pView)
        pView->InvalidateObject(this);
    // The keys move nodes, never a control point.
    CCurveViewState::SetNodeHit(pView, TRUE);
    DragHandle(nNode, target.x, target.y, pView);
    RecalcBounds();
    if (pView)
        pView->InvalidateObject(this);
}
