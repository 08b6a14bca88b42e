// Scanning a flow region: the crossings of one horizontal line with the edges, walked from the
// edge cursor, and the rules by which a line steps over the height of a jump object.
#include "text/frame/TextFlowRegion.h"

#include <algorithm>
#include <cstdlib>

#include "text/frame/TextFlowData.h"
#include "text/frame/TextFlowRegionSort.h"

BOOL CTextFlowRegion::ComputeSpansAt(int y, BOOL bBottom)
{
    if (flowData == nullptr || y > GetLimit())
        return FALSE;
    CTextFlowData& data = *flowData;
    data.crossings.RemoveAll();
    if (data.jumpCount <= 0)
        return ScanAt(y, bBottom);
    if (!bBottom) {
        // Below one object a line may still start inside the next one: it jumps that too.
        if (IsInJump(y)) {
            for (int next = JumpBottom(y); IsInJump(y) && next > y; next = JumpBottom(y))
                y = next;
            if (y > GetLimit())
                return FALSE;
            data.lineY = y;
        }
        return ScanAt(y, FALSE);
    }
    if (!IsInJump(y))
        return ScanAt(y, TRUE);
    // The line's bottom falls inside a jump object: the line moves down by its own height until
    // it lies wholly below the object, or one that follows.
    const int h = std::max(y - static_cast<int>(data.topY), 1);
    for (;;) {
        if (!AdvancePastJump(y, h))
            return FALSE;
        if (IsInJump(y + h)) {
            y += h;
            if (y > GetLimit())
                return FALSE;
            continue;
        }
        const BOOL bTop = ScanAt(y, FALSE);
        const BOOL bFits = ScanAt(y + h, TRUE);
        if (bTop && bFits) {
            data.lineY = y;
            data.topY = y;
            return TRUE;
        }
        y += h;
        if (y > GetLimit())
            return FALSE;
    }
}

BOOL CTextFlowRegion::ScanAt(int y, BOOL bBottom)
{
    if (flowData == nullptr)
        return FALSE;
    CTextFlowData& data = *flowData;
    ResetEdgeCursor(y);
    if (!bBottom)
        data.topScanFirstEdge = data.firstEdge;
    data.crossings.RemoveAll();
    GatherCrossings(y);
    const INT_PTR count = data.crossings.GetSize();
    if (count < 2)
        return FALSE;
    if (count == 2 && std::abs(data.crossings[1].x - data.crossings[0].x) < insetLeft + insetRight)
        return FALSE;
    TakeCrossings(y, bBottom);
    return TRUE;
}

void CTextFlowRegion::GatherCrossings(int y)
{
    CTextFlowData& data = *flowData;
    const INT_PTR edgeCount = data.edges.GetSize();
    INT_PTR cursor = data.firstEdge;
    for (INT_PTR i = data.firstEdge; i < edgeCount && data.edges[i].start.y <= y; ++i) {
        if (data.edgeDone[i] != 0)
            continue;
        const CLineSegment& edge = data.edges[i];
        if (edge.end.y < y) {
            data.edgeDone[i] = 1;
            if (i == cursor) {
                while (cursor < edgeCount && data.edgeDone[cursor] != 0)
                    ++cursor;
            }
            continue;
        }
        // Only an edge that reaches y below its top end crosses: a vertex counts once, and a
        // horizontal edge on y not at all.
        if (edge.start.y < y)
            data.crossings.Add(CPoint(CrossingAt(edge, y), y));
    }
    data.firstEdge = static_cast<LONG>(std::min(cursor, edgeCount));
}

void CTextFlowRegion::TakeCrossings(int y, BOOL bBottom)
{
    CTextFlowData& data = *flowData;
    SelectionSortFlowItems(data.crossings, [](const CPoint& a, const CPoint& b) { return a.x < b.x; });
    CArray<CPoint, CPoint>& spans = bBottom ? data.bottomSpans : data.topSpans;
    spans.Copy(data.crossings);
    const LONG count = static_cast<LONG>(spans.GetSize());
    if (bBottom) {
        data.bottomSpanCount = count;
        data.bottomY = y;
    } else {
        data.topSpanCount = count;
        data.topY = y;
    }
}

void CTextFlowRegion::ResetEdgeCursor(int y)
{
    if (flowData == nullptr)
        return;
    CTextFlowData& data = *flowData;
    const INT_PTR edgeCount = data.edges.GetSize();
    INT_PTR first = 0;
    while (first < edgeCount && data.edges[first].start.y < y && data.edges[first].end.y < y)
        ++first;
    if (first == edgeCount)
        first = 0;
    for (INT_PTR i = 0; i < edgeCount; ++i)
        data.edgeDone[i] = i < first ? 1 : 0;
    data.firstEdge = static_cast<LONG>(first);
}

int CTextFlowRegion::CrossingAt(const CLineSegment& edge, int y)
{
    if (edge.end.y == edge.start.y)
        return edge.start.x;
    // The run times the rise over the height, divided last: a crossing that falls on a whole
    // twip is exact, where blending the two ends by t would leave a vertical edge at 2000 on
    // 1999.9999 and truncate it to 1999.
    const double run = static_cast<double>(edge.end.x) - edge.start.x;
    const double rise = static_cast<double>(y) - edge.start.y;
    const double height = static_cast<double>(edge.end.y) - edge.start.y;
    return static_cast<int>(edge.start.x + run * rise / height);
}

BOOL CTextFlowRegion::IsInJump(int y) const
{
    if (flowData == nullptr)
        return FALSE;
    for (INT_PTR i = std::max<LONG>(flowData->jumpCursor, 0); i < flowData->jumps.GetSize(); ++i) {
        if (flowData->jumps[i].top < y && y < flowData->jumps[i].bottom)
            return TRUE;
    }
    return FALSE;
}

int CTextFlowRegion::JumpBottom(int y) const
{
    if (flowData == nullptr)
        return y;
    for (INT_PTR i = std::max<LONG>(flowData->jumpCursor, 0); i < flowData->jumps.GetSize(); ++i) {
        if (flowData->jumps[i].top < y && y < flowData->jumps[i].bottom)
            return flowData->jumps[i].bottom + insetTop;
    }
    return y;
}

BOOL CTextFlowRegion::AdvancePastJump(int& y, int step)
{
    if (flowData == nullptr || flowData->jumps.IsEmpty())
        return FALSE;
    CTextFlowData& data = *flowData;
    // A step of no height would never leave the band.
    step = std::max(step, 1);
    const INT_PTR last = data.jumps.GetSize() - 1;
    INT_PTR i = std::min<INT_PTR>(std::max<LONG>(data.jumpCursor, 0), last);
    for (INT_PTR k = 0; k <= last; ++k) {
        if (data.jumps[k].top < y && y < data.jumps[k].bottom) {
            i = k;
            break;
        }
    }
    int b = data.jumps[i].bottom;
    for (;;) {
        if (y > GetLimit())
            return FALSE;
        while (y < b)
            y += step;
        if (y > GetLimit())
            return FALSE;
        if (!IsInJump(y))
            break;
        if (i == last)
            return FALSE;
        ++i;
        b = data.jumps[i].bottom;
    }
    data.jumpCursor = static_cast<LONG>(std::min<INT_PTR>(i + 1, last));
    return TRUE;
}

BOOL CTextFlowRegion::SetLineBand(int y, int height)
{
    if (flowData == nullptr)
        return FALSE;
    CTextFlowData& data = *flowData;
    data.firstEdge = 0;
    for (INT_PTR i = 0; i < data.edgeDone.GetSize(); ++i)
        data.edgeDone[i] = 0;
    data.jumpCursor = 0;
    data.FreeTopSpans();
    data.FreeBottomSpans();
    ComputeSpansAt(y, FALSE);
    return ComputeSpansAt(y + height, TRUE);
}
