// What the curve tools ask of any curve: closing a subpath, finding an open end to continue,
// tidying the segments a tool leaves, dragging the newest node and the undo step that puts a
// subpath back.
#include <cmath>

#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"
#include "undo/UndoCurveToolStep.h"

namespace {

bool SameBuildPoint(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

// All four points must coincide. A loop that returns to its start with a handle pulled out still
// has a shape and does not count.
bool IsDegenerate(const CBezierSegment& s)
{
    return SameBuildPoint(s.control1, s.start) && SameBuildPoint(s.control2, s.start) && SameBuildPoint(s.end, s.start);
}

}  // namespace

// Does nothing for a missing, closed or empty subpath, so a second call is harmless. A wide gap,
// or the polygon tool at whatever gap, gets a straight closing segment; otherwise the last node is
// moved.
void CCurveCore::CloseSubpath(CObjectView* /*pView*/, int nSubpath)
{
    CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (!pSubpath || pSubpath->closed || pSubpath->GetSegmentCount() == 0)
        return;
    CBezierSegment& last = *pSubpath->GetLastSegment();
    const POINT first = pSubpath->GetFirstSegment()->start;
    // Widened to double before subtracting, so far-apart coordinates cannot overflow LONG. From
    // (103,104) to (100,100) the gap is 5.
    const double gap = std::hypot(static_cast<double>(first.x) - last.end.x, static_cast<double>(first.y) - last.end.y);
    if (gap > kCloseJoinGap || CCurrentTool::Get() == CCurrentTool::kPolygonTool) {
        CBezierSegment closing;
        closing.kind = SEG_LINE_CUSP;
        // Each handle sits on its own end node, which keeps the closing segment straight.
        closing.start = closing.control1 = last.end;
        closing.control2 = closing.end = first;
        pSubpath->AddSegmentCopy(closing);
    } else {
        // A small gap is the user's aim at the start: the last node moves onto it, its handle
        // with it.
        const LONG dx = first.x - last.end.x;
        const LONG dy = first.y - last.end.y;
        last.end = first;
        last.control2.x += dx;
        last.control2.y += dy;
    }
    pSubpath->closed = 1;
    // The old selection may name nodes from before the closing, so it is replaced by node 1, the
    // start.
    pSubpath->selectedNodes.RemoveAll();
    pSubpath->selectedNodes.Add(1);
    RecalcBounds();
}

// Exchanges the curve's subpath with the one in the record by pointer, without copying. The same
// call therefore serves undo and redo, and each subpath keeps exactly one holder. A record of
// another type, a bad index or an empty record changes nothing.
void CCurveCore::SwapSubpath(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoCurveToolStep* pStep = dynamic_cast<CUndoCurveToolStep*>(pRecord);
    if (!pStep || pStep->m_nSubpath < 0 || pStep->m_nSubpath >= GetSubpathCount() || !pStep->m_pSubpath)
        return;
    CCurveSubpath* pMine = GetSubpath(pStep->m_nSubpath);
    subpaths[pStep->m_nSubpath] = static_cast<CCurveSubpath*>(pStep->m_pSubpath);
    pStep->m_pSubpath = pMine;
    currentSubpath = pStep->m_nSubpath;
    // The bounds must follow the exchange, because the stored selection rectangle is taken from
    // them next.
    RecalcBounds();
    if (pView)
        pView->SetStoredSelectionRect(m_rcBounds);
    ApplyPassiveEffects(pView);
    if (pView)
        pView->InvalidateObject(this);
}

// Nodes count from 1, so n segments have end nodes 1 and n + 1. With three segments a hit on node
// 4 returns 4 and sets currentNode to 2, the last segment's index. Returns 0 and leaves the
// current subpath and node alone when nothing is hit.
int CCurveCore::HitTestOpenEnd(int x, int y, CObjectView* pView)
{
    const CPoint point(x, y);
    for (int p = 0; p < GetSubpathCount(); ++p) {
        const CCurveSubpath* pSubpath = GetSubpath(p);
        const int n = pSubpath->GetSegmentCount();
        if (pSubpath->closed || n == 0)
            continue;
        for (int node : {1, n + 1}) {
            if (GetNodeHandleRect(p, node, pView).PtInRect(point)) {
                currentSubpath = p;
                currentNode = node == 1 ? 0 : n - 1;
                return node;
            }
        }
    }
    return 0;
}

void CCurveCore::NormalizeToolSegments()
{
    for (int p = 0; p < GetSubpathCount(); ++p) {
        CCurveSubpath* pSubpath = GetSubpath(p);
        for (int s = 0; s < pSubpath->GetSegmentCount(); ++s) {
            CBezierSegment& segment = *pSubpath->GetSegment(s);
            if (segment.kind == SEG_CURVE_SYMMETRICAL && SameBuildPoint(segment.control2, segment.end))
                segment.kind = SEG_CURVE_CUSP;
        }
    }
}

void CCurveCore::RemoveDegenerateSegments()
{
    CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    if (!pSubpath)
        return;
    // Runs backwards because RemoveAt shifts later segments down, which would make a forward loop
    // skip one. If all are degenerate the subpath stays, with no segments.
    for (INT_PTR s = pSubpath->segments.GetSize() - 1; s >= 0; --s) {
        if (IsDegenerate(*pSubpath->GetSegment(s))) {
            delete pSubpath->GetSegment(s);
            pSubpath->segments.RemoveAt(s);
        }
    }
}

CPoint CCurveCore::ConstrainPoint(int x, int y) const
{
    const CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    if (!pSubpath || pSubpath->GetSegmentCount() == 0)
        return CPoint(x, y);
    return ConstrainFrom(pSubpath->GetLastSegment()->end, x, y);
}

// Snaps the direction from the fixed point to the nearest multiple of 45 degrees. From (0,0), the
// pointer (100,60) lies at about 31 degrees, snaps to 45 and gives (80,80); (100,30) snaps to 0
// and gives (100,0).
CPoint CCurveCore::ConstrainFrom(POINT from, int x, int y)
{
    const double dx = static_cast<double>(x) - from.x;
    const double dy = static_cast<double>(y) - from.y;
    const double length = std::hypot(dx, dy);
    if (length == 0.0)
        return CPoint(x, y);
    constexpr double kStep = 3.14159265358979323846 / 4;
    const double angle = std::round(std::atan2(dy, dx) / kStep) * kStep;
    // Rounding to nine decimals clears the tiny residue that cos and sin leave on the axes, so a
    // vertical line gets exactly 0 for ux.
    const double ux = std::round(std::cos(angle) * 1e9) / 1e9;
    const double uy = std::round(std::sin(angle) * 1e9) / 1e9;
    // On the chosen direction, as far as the pointer's projection onto it.
    const double along = dx * ux + dy * uy;
    return CPoint(from.x + static_cast<LONG>(std::lround(along * ux)), from.y + static_cast<LONG>(std::lround(along * uy)));
}

void CCurveCore::DragLastNode(CObjectView* pView, UINT nFlags, int x, int y)
{
    constexpr UINT kShift = 0x0004;
    CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    if (!pSubpath || pSubpath->GetSegmentCount() == 0)
        return;
    CBezierSegment& last = *pSubpath->GetLastSegment();
    // The segment being dragged leaves the node before it.
    const CPoint target = (nFlags & kShift) ? ConstrainFrom(last.start, x, y) : CPoint(x, y);
    // An unmoved pointer needs no erase and redraw, which would only flicker.
    if (SameBuildPoint(last.end, target))
        return;
    CDC* pTrackDC = pView ? pView->GetTrackDC() : nullptr;
    // XOR feedback: the new segment drawn once at the old place (erasing it), once at the new.
    auto drawLast = [&]() {
        if (!pTrackDC)
            return;
        const int saved = pTrackDC->SaveDC();
        // Drawing the same line twice with this mode restores the pixels, so the first call must
        // see the old end and the second the new one.
        pTrackDC->SetROP2(R2_NOTXORPEN);
        pTrackDC->MoveTo(last.start);
        pTrackDC->LineTo(last.end);
        pTrackDC->RestoreDC(saved);
    };
    drawLast();
    // The handle moves with the node, while control1 and the start stay where they were. This
    // happens even without a tracking DC.
    last.control2 = target;
    last.end = target;
    drawLast();
}
