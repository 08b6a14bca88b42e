// Node numbering, the index operations between nodes and segments, the selection queries of
// the node toolbar and the nearest-point search.
#include <cmath>

#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveViewState.h"
#include "model/CurrentTool.h"

namespace {

// The selection queries report 2 or 4 for a segment and 1 when the selected nodes disagree or
// nothing can be judged. As 1 equals neither of the others, a segment result that became mixed
// stays mixed.
constexpr WORD kSegmentTypeLine = 2;
constexpr WORD kSegmentTypeCurve = 4;
constexpr WORD kMixed = 1;
constexpr int kNearestSamples = 100;
constexpr int kNoDistance = 100000;

}  // namespace

// Nodes count from 1 and segments from 0, and a node belongs to the segment that ends at it: node
// 5 gives segment 3. Node 1 differs: on a closed subpath the last segment ends there, on an open
// one none does, so segment 0, which starts there, stands in. The result is not range checked;
// callers in this file test it before use.
int CCurveCore::SegmentOfNode(int nSubpath, int nNode) const
{
    if (nNode != 1)
        return nNode - 2;
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (pSubpath && pSubpath->closed)
        return pSubpath->GetSegmentCount() - 1;
    return 0;
}

// Gives the node at the end of a segment, so segment 0 leads to node 2. In a closed subpath of 4
// segments, segment 3 leads back to node 1, because there is no node 5.
int CCurveCore::NodeAfterSegment(int nSubpath, int nSegment) const
{
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (pSubpath && pSubpath->closed && nSegment == pSubpath->GetSegmentCount() - 1)
        return 1;
    return nSegment + 2;
}

// Only closed subpaths wrap. On an open one the result for segment 0 is -1, and NextSegment
// likewise runs one past the last segment, so the caller must check the range.
int CCurveCore::PrevSegment(int nSubpath, int nSegment) const
{
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (pSubpath && pSubpath->closed && nSegment == 0)
        return pSubpath->GetSegmentCount() - 1;
    return nSegment - 1;
}

int CCurveCore::NextSegment(int nSubpath, int nSegment) const
{
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (pSubpath && pSubpath->closed && nSegment == pSubpath->GetSegmentCount() - 1)
        return 0;
    return nSegment + 1;
}

// A closed subpath of 4 segments has nodes 1 to 4, so the node before 1 is 4; an open one has 5
// nodes and yields 0 here.
int CCurveCore::PrevNode(int nSubpath, int nNode) const
{
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (pSubpath && pSubpath->closed && nNode == 1)
        return pSubpath->GetSegmentCount();
    return nNode - 1;
}

int CCurveCore::NextNode(int nSubpath, int nNode) const
{
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (pSubpath && pSubpath->closed && nNode == pSubpath->GetSegmentCount())
        return 1;
    return nNode + 1;
}

BOOL CCurveCore::IsEndNode(int nSubpath, int nNode) const
{
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (!pSubpath || pSubpath->closed)
        return FALSE;
    return nNode == 1 || nNode == pSubpath->GetSegmentCount() + 1;
}

CPoint CCurveCore::GetNodePoint(int nSubpath, int nNode) const
{
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    // A subpath may hold no segment (a stored count of 0 is legal): it has no node to show.
    if (!pSubpath || pSubpath->GetSegmentCount() == 0)
        return CPoint(0, 0);
    const int last = pSubpath->GetSegmentCount() - 1;
    // This case must come before SegmentOfNode, which answers segment 0 for node 1 of an open
    // subpath; the end of that segment is node 2, not node 1.
    if (nNode == 1 && !pSubpath->closed)
        return pSubpath->GetSegment(0)->start;
    const int segment = SegmentOfNode(nSubpath, nNode);
    // Node numbers outside the subpath are clamped to the end of the first or last segment instead
    // of failing.
    if (segment < 0 || segment > last)
        return pSubpath->GetSegment(segment < 0 ? 0 : last)->end;
    return pSubpath->GetSegment(segment)->end;
}

CRect CCurveCore::GetNodeHandleRect(int nSubpath, int nNode, CObjectView* pView) const
{
    const int h = CCurveViewState::PixelsToDoc(pView, kNodeMarkPixels);
    const CPoint p = GetNodePoint(nSubpath, nNode);
    return CRect(p.x - h, p.y - h, p.x + h, p.y + h);
}

// Returns 0 unless the shape tool is current, so it cannot stand in for the segment count in
// geometry code. An open subpath has one node more than it has segments.
int CCurveCore::GetNodeCount(int nSubpath, CObjectView* /*pView*/) const
{
    if (CCurrentTool::Get() != CCurrentTool::kShapeTool)
        return 0;
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (!pSubpath)
        return 0;
    return pSubpath->closed ? pSubpath->GetSegmentCount() : pSubpath->GetSegmentCount() + 1;
}

WORD CCurveCore::GetSegmentType(const CBezierSegment& segment)
{
    return IsCurveSegment(segment) ? kSegmentTypeCurve : kSegmentTypeLine;
}

// ---- Selection queries ----------------------------------------------------------------------------

void CCurveCore::GetSelectedNodeTypes(WORD& segmentType, WORD& nodeType) const
{
    segmentType = kMixed;
    nodeType = kMixed;
    const int count = GetSubpathCount();
    if (count == 0)
        return;
    // With nothing selected, the answer describes node 1 of the last subpath. Otherwise the first
    // selected node found becomes the reference that the others are compared with.
    int refSubpath = count - 1;
    int refNode = 1;
    for (int p = 0; p < count; ++p) {
        if (!GetSubpath(p)->selectedNodes.IsEmpty()) {
            refSubpath = p;
            refNode = static_cast<int>(GetSubpath(p)->selectedNodes[0]);
            break;
        }
    }
    auto typesOf = [this](int p, int node, WORD& seg, WORD& type) {
        const CCurveSubpath* pSubpath = GetSubpath(p);
        const int s = SegmentOfNode(p, node);
        // Returning before the outputs are written leaves both results at mixed when the reference
        // node has no segment.
        if (s < 0 || s >= pSubpath->GetSegmentCount())
            return false;
        seg = GetSegmentType(*pSubpath->GetSegment(s));
        type = static_cast<WORD>(GetNodeType(*pSubpath->GetSegment(s)));
        return true;
    };
    if (!typesOf(refSubpath, refNode, segmentType, nodeType))
        return;
    for (int p = 0; p < count; ++p) {
        const CUIntArray& selected = GetSubpath(p)->selectedNodes;
        for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
            WORD seg = 0;
            WORD type = 0;
            if (!typesOf(p, static_cast<int>(selected[i]), seg, type))
                continue;
            if (seg != segmentType)
                segmentType = kMixed;
            if (type != nodeType)
                nodeType = kMixed;
        }
    }
}

namespace {

// End nodes of open subpaths are passed over, as they do not join two segments. An empty
// selection, or one of end nodes only, therefore yields TRUE.
template <class Curve>
BOOL AllSelectedOfKind(const Curve& curve, WORD kind)
{
    for (int p = 0; p < curve.GetSubpathCount(); ++p) {
        const CCurveSubpath* pSubpath = curve.GetSubpath(p);
        for (INT_PTR i = 0; i < pSubpath->selectedNodes.GetSize(); ++i) {
            const int node = static_cast<int>(pSubpath->selectedNodes[i]);
            if (curve.IsEndNode(p, node))
                continue;
            const int s = curve.SegmentOfNode(p, node);
            if (s < 0 || s >= pSubpath->GetSegmentCount())
                continue;   // no segment ends there: nothing to judge
            if (pSubpath->GetSegment(s)->kind != kind)
                return FALSE;
        }
    }
    return TRUE;
}

}  // namespace

BOOL CCurveCore::AllSelectedSmooth() const
{
    return AllSelectedOfKind(*this, SEG_CURVE_SMOOTH);
}

// The kind is compared exactly, so one smooth node among symmetrical ones makes both this query
// and AllSelectedSmooth return FALSE.
BOOL CCurveCore::AllSelectedSymmetrical() const
{
    return AllSelectedOfKind(*this, SEG_CURVE_SYMMETRICAL);
}

// ---- Nearest point --------------------------------------------------------------------------------

void CCurveCore::FindNearestOnSegment(CPoint point, int nSubpath, int nSegment)
{
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (!pSubpath || nSegment < 0 || nSegment >= pSubpath->GetSegmentCount())
        return;
    const CBezierSegment& segment = *pSubpath->GetSegment(nSegment);
    int best = kNoDistance;
    CPoint nearest = segment.start;
    double bestT = 0.0;
    const double step = 1.0 / kNearestSamples;
    for (int i = 1; i <= kNearestSamples; ++i) {
        const double t = i * step;
        const CPoint sample = GetSegmentPoint(segment, t);
        // Working in double keeps the squares from overflowing: a difference of 50000 squared is
        // 2500000000, more than an int holds.
        const double dx = static_cast<double>(sample.x) - point.x;
        const double dy = static_cast<double>(sample.y) - point.y;
        const int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy));
        // Distances are cut to whole units and ties keep the smaller t: after 5.9, a sample at 5.2
        // does not replace it, since both count as 5. If no sample comes below 100000, the segment
        // start with t 0 remains.
        if (distance < best) {
            best = distance;
            nearest = sample;
            bestT = t;
        }
    }
    segmentHit.subpath = nSubpath;
    segmentHit.segment = nSegment;
    segmentHit.point = nearest;
    segmentHit.t = bestT;
}
