// Building a flow region: the wrapping outlines are welded into one area, cut out of the
// frame's own outline, and what is left to text is flattened into straight edges sorted by
// their top, so that every scan of the composition walks a short stretch of one table.
#include "text/frame/TextFlowRegion.h"

#include <algorithm>
#include <cstdlib>

#include "boolean/BooleanOperation.h"
#include "core/CharFormat.h"
#include "curves/DrawBezier.h"
#include "model/RunScriptMetrics.h"
#include "model/TextLayoutContext.h"
#include "text/frame/TextFlowData.h"
#include "text/frame/TextFlowRegionSort.h"
#include "text/frame/WrapOutline.h"

namespace {

// Runs the operation and moves its result subpaths to `result`; what is left of the inputs
// is freed.
void RunBooleanOperation(CBooleanOperation& operation, int nMode, CObArray& sources, CObArray& targets,
                         CDrawBezier& holder, CObArray& result)
{
    operation.SetMode(nMode);
    operation.Execute(sources, targets, &holder);
    result.Append(holder.subpaths);
    holder.subpaths.RemoveAll();
    CCurveCore::FreeSubpaths(&sources);
    CCurveCore::FreeSubpaths(&targets);
}

// The wrap outlines cut out of the frame's own: welded into one area first when there are
// several. Leaves the area left to text in `area`; the inputs are freed.
void CutWrapsFromFrame(CBooleanOperation& operation, CObArray& wraps, CCurveSubpath* pFrame, CObArray& area)
{
    CDrawBezier holder{CRect()};
    CCurveCore::FreeSubpaths(&holder.subpaths);
    CObArray cutters;
    if (wraps.GetSize() == 1) {
        cutters.Append(wraps);
        wraps.RemoveAll();
    } else {
        CObArray target;
        target.Add(wraps[wraps.GetSize() - 1]);
        wraps.RemoveAt(wraps.GetSize() - 1);
        RunBooleanOperation(operation, CBooleanOperation::kWeld, wraps, target, holder, cutters);
    }
    CObArray frame;
    frame.Add(pFrame);
    RunBooleanOperation(operation, CBooleanOperation::kTrim, cutters, frame, holder, area);
}

// The polyline of one subpath as edges; a closed subpath whose last point misses its first
// gets the closing edge, or the even-odd count of every scan across it would be off by one.
void AppendSubpathEdges(CCurveSubpath* pSubpath, CArray<CLineSegment, const CLineSegment&>& edges)
{
    CObArray one;
    one.Add(pSubpath);
    CPtrArray lines;
    CBooleanOperation::FlattenToLineSegments(lines, one);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        auto* pLine = static_cast<CLineSegment*>(lines[i]);
        edges.Add(*pLine);
        delete pLine;
    }
    if (pSubpath->closed == 0 || pSubpath->GetSegmentCount() == 0)
        return;
    const CPoint first(pSubpath->GetFirstSegment()->start);
    const CPoint last(pSubpath->GetLastSegment()->end);
    if (first != last)
        edges.Add(CLineSegment{last, first});
}

// The step of the first-line search: the run's font height (three quarters of it raised or
// lowered), never less than one twip, so that the search always moves down.
int FirstLineSearchStep(const CTextLayoutContext* pContext)
{
    int height = 0;
    if (pContext != nullptr && pContext->run != nullptr) {
        height = static_cast<int>(std::labs(pContext->run->size));
        if ((pContext->run->effects & (CharFormat::kSubscript | CharFormat::kSuperscript)) != 0)
            height = static_cast<int>(CRunScriptMetrics::ThreeQuartersOf(height));
    } else if (pContext != nullptr) {
        height = static_cast<int>(pContext->metrics.tmHeight);
    }
    return std::max(height, 1);
}

}  // namespace

CTextFlowRegion::CTextFlowRegion(int nInsetLeft, int nInsetTop, int nInsetRight, int nInsetBottom)
    : insetLeft(nInsetLeft), insetTop(std::max(nInsetTop, kMinimumTopInset)), insetRight(nInsetRight),
      insetBottom(nInsetBottom)
{
}

CTextFlowRegion::~CTextFlowRegion()
{
    delete flowData;
    FreeOutlines();
}

void CTextFlowRegion::FreeOutlines()
{
    for (INT_PTR i = outlines.GetSize() - 1; i >= 0; --i)
        delete outlines[i];
    outlines.RemoveAll();
}

void CTextFlowRegion::Build(CTextLayoutContext* pContext)
{
    CBooleanOperation operation;
    isEmpty = 0;
    delete flowData;
    flowData = nullptr;
    // The frame's own outline is the last record; without one nothing can hold text.
    auto* pOwn = outlines.IsEmpty() ? nullptr : static_cast<CWrapOutline*>(outlines[outlines.GetSize() - 1]);
    if (pOwn == nullptr) {
        FreeOutlines();
        isEmpty = 1;
        return;
    }
    outlines.RemoveAt(outlines.GetSize() - 1);
    CCurveSubpath* pFrame = MoveSegments(*pOwn);
    DeleteSubpath(pOwn);
    CObArray wraps, jumpSubpaths, area;
    for (INT_PTR i = 0; i < outlines.GetSize(); ++i) {
        auto* pOutline = static_cast<CWrapOutline*>(outlines[i]);
        if (pOutline == nullptr)
            continue;
        (pOutline->wrapMode == kJumpWrapMode ? jumpSubpaths : wraps).Add(MoveSegments(*pOutline));
        DeleteSubpath(pOutline);
    }
    outlines.RemoveAll();
    if (wraps.IsEmpty()) {
        area.Add(pFrame);
    } else {
        CutWrapsFromFrame(operation, wraps, pFrame, area);
        isEmpty = area.IsEmpty() ? 1 : 0;
    }
    if (isEmpty) {
        FreeSubpathList(area);
        FreeSubpathList(jumpSubpaths);
        return;
    }
    flowData = new CTextFlowData;
    for (INT_PTR i = 0; i < area.GetSize(); ++i)
        AppendSubpathEdges(static_cast<CCurveSubpath*>(area[i]), flowData->edges);
    flowData->edgeCount = static_cast<LONG>(flowData->edges.GetSize());
    flowData->edgeDone.SetSize(flowData->edgeCount);
    OrientAndSortEdges();
    if (!jumpSubpaths.IsEmpty())
        BuildJumpBands(jumpSubpaths);
    flowData->bounds = GetEdgeBounds();
    flowData->FreeTopSpans();
    flowData->FreeBottomSpans();
    flowData->firstEdge = 0;
    flowData->jumpCursor = 0;
    PlaceFirstLine(pContext);
    FreeSubpathList(area);
    FreeSubpathList(jumpSubpaths);
}

void CTextFlowRegion::PlaceFirstLine(const CTextLayoutContext* pContext)
{
    CTextFlowData& data = *flowData;
    const int start = data.bounds.top + insetTop;
    data.lineY = start;
    const int step = FirstLineSearchStep(pContext);
    for (int y = start; y < GetLimit(); y += step) {
        if (ComputeSpansAt(y, FALSE)) {
            data.lineY = data.topY;
            return;
        }
    }
    data.lineY = start;
}

CCurveSubpath* CTextFlowRegion::MoveSegments(CWrapOutline& outline)
{
    auto* pSubpath = new CCurveSubpath;
    pSubpath->segments.Append(outline.path.segments);
    outline.path.segments.RemoveAll();
    pSubpath->closed = outline.path.closed;
    return pSubpath;
}

void CTextFlowRegion::DeleteSubpath(CWrapOutline* pOutline)
{
    delete pOutline;
}

void CTextFlowRegion::FreeSubpathList(CObArray& subpaths)
{
    CCurveCore::FreeSubpaths(&subpaths);
}

void CTextFlowRegion::OrientAndSortEdges()
{
    if (flowData == nullptr)
        return;
    CArray<CLineSegment, const CLineSegment&>& edges = flowData->edges;
    for (INT_PTR i = 0; i < edges.GetSize(); ++i) {
        if (edges[i].end.y < edges[i].start.y)
            std::swap(edges[i].start, edges[i].end);
    }
    SelectionSortFlowItems(edges, [](const CLineSegment& a, const CLineSegment& b) { return a.start.y < b.start.y; });
}

void CTextFlowRegion::BuildJumpBands(const CObArray& jumpSubpaths)
{
    if (flowData == nullptr)
        return;
    CArray<CRect, const CRect&> boxes;
    for (INT_PTR i = 0; i < jumpSubpaths.GetSize(); ++i) {
        if (jumpSubpaths[i] != nullptr)
            boxes.Add(GetSubpathBounds(*static_cast<const CCurveSubpath*>(jumpSubpaths[i])));
    }
    SelectionSortFlowItems(boxes, [](const CRect& a, const CRect& b) { return a.top < b.top; });
    CArray<CRect, const CRect&>& jumps = flowData->jumps;
    jumps.RemoveAll();
    INT_PTR i = 0;
    while (i < boxes.GetSize()) {
        CRect merged = boxes[i];
        INT_PTR j = i + 1;
        // Touching heights merge: a line could not start between them.
        for (; j < boxes.GetSize() && boxes[j].top <= merged.bottom; ++j)
            merged.bottom = std::max(merged.bottom, boxes[j].bottom);
        jumps.Add(merged);
        i = j;
    }
    // The bands left after merging, not the objects: the searches index jumps by this count.
    flowData->jumpCount = static_cast<LONG>(jumps.GetSize());
}

CRect CTextFlowRegion::GetSubpathBounds(const CCurveSubpath& subpath)
{
    return CBooleanOperation::PathBounds(subpath);
}

CRect CTextFlowRegion::GetEdgeBounds() const
{
    if (flowData == nullptr || flowData->edges.IsEmpty())
        return CRect(0, 0, 0, 0);
    const CArray<CLineSegment, const CLineSegment&>& edges = flowData->edges;
    CRect bounds(edges[0].start, edges[0].start);
    for (INT_PTR i = 0; i < edges.GetSize(); ++i) {
        bounds.left = std::min({bounds.left, edges[i].start.x, edges[i].end.x});
        bounds.top = std::min({bounds.top, edges[i].start.y, edges[i].end.y});
        bounds.right = std::max({bounds.right, edges[i].start.x, edges[i].end.x});
        bounds.bottom = std::max({bounds.bottom, edges[i].start.y, edges[i].end.y});
    }
    return bounds;
}

int CTextFlowRegion::GetLimit() const
{
    return flowData != nullptr ? flowData->bounds.bottom - insetBottom : 0;
}
