// Placing lines in a flow region: the search down the region for the first y where a line of a
// given height finds room at its top and at its bottom, and the band and pieces that the line
// then takes, left to right, in the line and band tables.
#include "text/frame/TextFlowRegion.h"

#include <algorithm>
#include <cstdlib>

#include "core/ParaFormat.h"
#include "model/TextLayoutContext.h"
#include "text/frame/TextFlowData.h"
#include "text/frame/TextFlowRegionSort.h"

namespace {

// A table entry written in place, or inserted before the entries from its index on.
template <class Array, class Value>
void PutFlowEntry(Array& table, int index, Value value, BOOL bInsert)
{
    if (bInsert)
        table.InsertAt(index, value);
    else
        table.SetAtGrow(index, value);
}

// Lines never step by less than a twip, so every search ends at the region's limit.
int LineStep(int height)
{
    return std::max(height, 1);
}

}  // namespace

BOOL CTextFlowRegion::FindNextLine(CTextLayoutContext* pContext, int y, int height, BOOL bInsert)
{
    if (flowData == nullptr || pContext == nullptr)
        return FALSE;
    CTextFlowData& data = *flowData;
    // The bottom of the previous line is the top of this one.
    if (data.bottomSpanCount > 0) {
        data.topSpans.Copy(data.bottomSpans);
        data.topSpanCount = data.bottomSpanCount;
        data.topY = data.bottomY;
        data.FreeBottomSpans();
        data.crossings.RemoveAll();
    }
    if (pContext->dropCapActive && pContext->dropCapLinesDone == 0)
        return PlaceDropCap(pContext, y, y + pContext->dropCapHeight, GetDropCapIndent(pContext), bInsert);
    BOOL bMovesTop = FALSE;
    if (y == data.topY) {
        if (ComputeSpansAt(y + height, TRUE)) {
            BuildLineBand(pContext->lineIndex, bInsert);
            return TRUE;
        }
        data.topY += height;
        y = data.topY;
        bMovesTop = TRUE;
    } else {
        data.topY = y;
    }
    const int step = LineStep(height);
    for (;;) {
        if (y + height >= GetLimit())
            return FALSE;
        if (ComputeSpansAt(y, FALSE) && ComputeSpansAt(y + height, TRUE))
            break;
        y += step;
        data.lineY = y;
    }
    // The top scan's y, which a jump object may have moved below the y searched.
    if (bMovesTop)
        data.lineY = data.topY;
    BuildLineBand(pContext->lineIndex, bInsert);
    return TRUE;
}

BOOL CTextFlowRegion::StartLine(CTextLayoutContext* pContext, int yBottom, BOOL bInsert)
{
    if (flowData == nullptr || pContext == nullptr)
        return FALSE;
    CTextFlowData& data = *flowData;
    data.FreeBottomSpans();
    data.crossings.RemoveAll();
    if (ComputeSpansAt(yBottom, TRUE)) {
        BuildLineBand(pContext->lineIndex, TRUE);
        return TRUE;
    }
    const int s = pContext->lineFontHeight;
    const int step = LineStep(s);
    for (int y = yBottom + s;; y += step) {
        if (y + s >= GetLimit())
            return FALSE;
        if (ComputeSpansAt(y, FALSE) && ComputeSpansAt(y + s, TRUE)) {
            // The band starts where the line moved to, not where it stood before.
            data.lineY = data.topY;
            BuildLineBand(pContext->lineIndex, bInsert);
            return TRUE;
        }
    }
}

BOOL CTextFlowRegion::BuildBands()
{
    if (flowData == nullptr || flowData->topSpanCount < 2)
        return FALSE;
    const CTextFlowData& data = *flowData;
    CArray<LONG, LONG> lefts, rights;
    for (LONG i = 0; i + 1 < data.topSpanCount; i += 2) {
        const LONG left = data.topSpans[i].x;
        const LONG right = data.topSpans[i + 1].x;
        if (right - left > insetLeft + insetRight) {
            lefts.Add(left);
            rights.Add(right);
        }
    }
    StorePieces(0, 0, lefts, rights, FALSE);
    return TRUE;
}

int CTextFlowRegion::GetDropCapIndent(const CTextLayoutContext* pContext)
{
    if (pContext == nullptr || pContext->paragraph == nullptr)
        return 0;
    const ParaFormat& para = *pContext->paragraph;
    const int left = para.leftIndent;
    const int first = para.firstLineIndent;
    const int d = std::abs(first);
    const int listIndent = para.listKind == 1 ? kBulletDropCapIndent : kNumberDropCapIndent;
    const BOOL bList = pContext->hasListMark != 0;
    const BOOL bFirstLine = pContext->isParagraphStart != 0;
    if (first == 0)
        return bList ? std::max(left, listIndent) : left;
    if (bList) {
        if (left - d > listIndent)
            return left;
        return bFirstLine ? listIndent + d : left;
    }
    if (first < 0)
        return bFirstLine ? left + d : left;
    return bFirstLine ? left : left + d;
}

BOOL CTextFlowRegion::PlaceDropCap(CTextLayoutContext* pContext, int yTop, int yBottom, int indent, BOOL bInsert)
{
    if (flowData == nullptr || pContext == nullptr)
        return FALSE;
    CTextFlowData& data = *flowData;
    if (yBottom > GetLimit())
        return FALSE;
    // A recomposition that starts at the capital finds the scans where the last pass left them,
    // far below: the capital's top is scanned again, which also puts the edge cursor there.
    if (data.topY != yTop && !ScanAt(yTop, FALSE))
        return FALSE;
    if (data.topSpanCount <= 0)
        return FALSE;
    data.crossings.RemoveAll();
    GatherCrossings(yBottom);
    if (data.crossings.GetSize() < 2)
        return FALSE;
    TakeCrossings(yBottom, TRUE);
    const int left = indent + insetLeft + std::max(data.topSpans[0].x, data.bottomSpans[0].x);
    const int right = left + pContext->dropCapWidth;
    pContext->dropCapRect.SetRect(left, yTop, right, yBottom);
    const int line = pContext->lineIndex;
    const int band = NextBandNumber(line);
    PutFlowEntry(data.bandLeft, band, left, bInsert);
    PutFlowEntry(data.bandRight, band, right, bInsert);
    PutFlowEntry(data.bandTop, band, yTop, bInsert);
    PutFlowEntry(data.bandPieces, band, 1, bInsert);
    PutFlowEntry(data.lineLeft, line, left, bInsert);
    PutFlowEntry(data.lineRight, line, right, bInsert);
    PutFlowEntry(data.lineBand, line, static_cast<UINT>(band), bInsert);
    data.FreeBottomSpans();
    return TRUE;
}

void CTextFlowRegion::BuildLineBand(int line, BOOL bInsert)
{
    if (flowData == nullptr || line < 0)
        return;
    const CTextFlowData& data = *flowData;
    const int minimum = insetLeft + insetRight;
    CArray<LONG, LONG> lefts, rights;
    if (!bInsert && data.topSpanCount == data.bottomSpanCount && data.topSpanCount % 2 == 0) {
        BuildMatchedPieces(minimum, lefts, rights);
    } else {
        for (LONG t = 0; t + 1 < data.topSpanCount; t += 2) {
            for (LONG b = 0; b + 1 < data.bottomSpanCount; b += 2) {
                const LONG left = std::max(data.topSpans[t].x, data.bottomSpans[b].x);
                const LONG right = std::min(data.topSpans[t + 1].x, data.bottomSpans[b + 1].x);
                if (right > left && right - left > minimum) {
                    lefts.Add(left);
                    rights.Add(right);
                }
            }
        }
    }
    StorePieces(line, NextBandNumber(line), lefts, rights, bInsert);
}

void CTextFlowRegion::BuildMatchedPieces(int minimum, CArray<LONG, LONG>& lefts, CArray<LONG, LONG>& rights)
{
    if (flowData == nullptr)
        return;
    CTextFlowData& data = *flowData;
    const LONG stretches = data.topSpanCount / 2;
    CArray<LONG, LONG> left, right;
    for (LONG i = 0; i < stretches; ++i) {
        left.Add(std::max(data.topSpans[2 * i].x, data.bottomSpans[2 * i].x));
        right.Add(std::min(data.topSpans[2 * i + 1].x, data.bottomSpans[2 * i + 1].x));
    }
    CArray<CPoint, CPoint> probe;
    const auto narrow = [&]() {
        for (LONG i = 0; i < stretches; ++i) {
            left[i] = std::max<LONG>(left[i], probe[2 * i].x);
            right[i] = std::min<LONG>(right[i], probe[2 * i + 1].x);
        }
    };
    data.probeY = data.topY;
    int vertex = 0;
    while (data.probeY < data.bottomY && NextVertexInBand(vertex)) {
        data.probeY = vertex;
        if (ProbeAt(data.probeY, probe) == data.topSpanCount) {
            narrow();
            continue;
        }
        // On a vertex the edges can meet the probe an odd number of times; just below they cannot.
        ++data.probeY;
        if (ProbeAt(data.probeY, probe) == data.topSpanCount)
            narrow();
    }
    for (LONG i = 0; i < stretches; ++i) {
        if (right[i] - left[i] > minimum) {
            lefts.Add(left[i]);
            rights.Add(right[i]);
        }
    }
}

BOOL CTextFlowRegion::NextVertexInBand(int& y) const
{
    if (flowData == nullptr)
        return FALSE;
    const CTextFlowData& data = *flowData;
    BOOL bFound = FALSE;
    // The nearest vertex below the probe: edges are sorted by their tops, so an edge met later
    // can still end higher up than one met before it.
    for (INT_PTR i = std::max<LONG>(data.topScanFirstEdge, 0);
         i < data.edges.GetSize() && data.edges[i].start.y < data.bottomY; ++i) {
        const LONG end = data.edges[i].end.y;
        if (data.probeY < end && end < data.bottomY && (!bFound || end < y)) {
            y = end;
            bFound = TRUE;
        }
    }
    return bFound;
}

int CTextFlowRegion::ProbeAt(int y, CArray<CPoint, CPoint>& points) const
{
    points.RemoveAll();
    if (flowData == nullptr)
        return 0;
    const CTextFlowData& data = *flowData;
    for (INT_PTR i = std::max<LONG>(data.topScanFirstEdge, 0);
         i < data.edges.GetSize() && data.edges[i].start.y <= y; ++i) {
        const CLineSegment& edge = data.edges[i];
        if (edge.start.y == y && edge.end.y == y) {
            points.Add(edge.start);
            points.Add(edge.end);
        } else if (edge.start.y < y && y <= edge.end.y) {
            points.Add(CPoint(CrossingAt(edge, y), y));
        }
    }
    SelectionSortFlowItems(points, [](const CPoint& a, const CPoint& b) { return a.x < b.x; });
    return static_cast<int>(points.GetSize());
}

void CTextFlowRegion::StorePieces(int line, int band, const CArray<LONG, LONG>& lefts,
                                  const CArray<LONG, LONG>& rights, BOOL bInsert)
{
    CTextFlowData& data = *flowData;
    PutFlowEntry(data.bandTop, band, data.lineY, bInsert);
    if (lefts.IsEmpty()) {
        // No stretch is wide enough: the band keeps one empty piece where the outline begins.
        const LONG x = data.topSpanCount > 0 ? data.topSpans[0].x : data.bounds.left;
        PutFlowEntry(data.lineLeft, line, x, bInsert);
        PutFlowEntry(data.lineRight, line, x, bInsert);
        PutFlowEntry(data.lineBand, line, static_cast<UINT>(band), bInsert);
        PutFlowEntry(data.bandLeft, band, x, bInsert);
        PutFlowEntry(data.bandRight, band, x, bInsert);
        PutFlowEntry(data.bandPieces, band, 1, bInsert);
        return;
    }
    const INT_PTR pieces = lefts.GetSize();
    for (INT_PTR k = 0; k < pieces; ++k) {
        PutFlowEntry(data.lineLeft, line + static_cast<int>(k), lefts[k], bInsert);
        PutFlowEntry(data.lineRight, line + static_cast<int>(k), rights[k], bInsert);
        PutFlowEntry(data.lineBand, line + static_cast<int>(k), static_cast<UINT>(band), bInsert);
    }
    PutFlowEntry(data.bandLeft, band, lefts[0], bInsert);
    PutFlowEntry(data.bandRight, band, rights[pieces - 1], bInsert);
    PutFlowEntry(data.bandPieces, band, static_cast<LONG>(pieces), bInsert);
}

int CTextFlowRegion::NextBandNumber(int line) const
{
    if (line <= 0 || flowData == nullptr || flowData->lineBand.IsEmpty())
        return 0;
    // A line past the table's end follows the last line placed.
    const INT_PTR previous = std::min<INT_PTR>(line - 1, flowData->lineBand.GetSize() - 1);
    return static_cast<int>(flowData->lineBand[previous]) + 1;
}
