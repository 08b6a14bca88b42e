// Flattening of the subpaths into point lists, on which painting, bounds and hit tests rest,
// and the two bounds of the flattened curve.
#include <vector>

#include "core/BezierSegment.h"
#include "core/OutlineRenderer.h"
#include "core/SegmentGeometry.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveViewState.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"

namespace {

// Appends the points of one segment after its start: its end when straight, else n samples.
void AppendSegmentPoints(const CBezierSegment& segment, int nStep, CArray<CPoint, CPoint>& points)
{
    // The segment's start is left out because it is already in the list, as the subpath's first
    // point or as the end of the segment before. Adding it would double each joint.
    if (!segment.IsCurve()) {
        points.Add(segment.end);
        return;
    }
    const int n = GetSegmentStepCount(segment, nStep);
    const double step = 1.0 / n;
    // The count starts at 1 to skip the start: n = 4 samples the curve at 0.25, 0.5, 0.75 and 1.
    // The step count has to be at least 1 for the division above.
    for (int j = 1; j <= n; ++j)
        points.Add(CTelvaObj::GetSegmentPoint(segment, j * step));
}

BOOL IsCuspEnd(const CBezierSegment& segment)
{
    // The kind of a segment describes the node at its end, so the flag belongs to the last point
    // the segment adds.
    return segment.kind == SEG_LINE_CUSP || segment.kind == SEG_CURVE_CUSP;
}

// Flattens a subpath with a corner flag per point; `compact` skips segments smaller than a
// step and drops repeated points, keeping a dropped point's corner on the point kept.
void FlattenWithFlags(const CCurveSubpath& subpath, int nStep, BOOL compact, CArray<CPoint, CPoint>& points,
                      CUIntArray& flags)
{
    const int n = subpath.GetSegmentCount();
    if (n == 0)
        return;
    // Points are appended, not replaced, so that GetClosedPolyPolygon can gather several subpaths
    // in one list. This index keeps the compaction below from touching those of earlier subpaths.
    // Both lists must have equal lengths on entry.
    const INT_PTR first = points.GetSize();
    points.Add(subpath.GetSegment(0)->start);
    flags.Add(0);
    for (int s = 0; s < n; ++s) {
        const CBezierSegment& segment = *subpath.GetSegment(s);
        // If all segments are small, the start point alone remains; StartRingAtLongestEdge has a
        // branch for such a list.
        if (compact && CTelvaObj::IsSegmentSmall(segment, nStep))
            continue;
        AppendSegmentPoints(segment, nStep, points);
        // Brings the flags up to the length of the points; samples inside a curve are no corners
        // and get 0.
        while (flags.GetSize() < points.GetSize())
            flags.Add(0);
        // The end of the last segment is the end of the subpath, not a joint between two segments,
        // and stays unflagged.
        if (IsCuspEnd(segment) && s != n - 1)
            flags[flags.GetSize() - 1] = 1;
    }
    if (!compact)
        return;
    // Compacts in place, and as kept stays below i no point is overwritten before it is read.
    // Points A A B B C with flags 0 1 0 0 0 become A B C with flags 1 0 0. Just neighbours are
    // compared, so a closed subpath may still end on its start point.
    INT_PTR kept = first;
    for (INT_PTR i = first + 1; i < points.GetSize(); ++i) {
        if (points[i] == points[kept]) {
            flags[kept] |= flags[i];
            continue;
        }
        ++kept;
        points[kept] = points[i];
        flags[kept] = flags[i];
    }
    points.SetSize(kept + 1);
    flags.SetSize(kept + 1);
}

}  // namespace

// The length in document units on which flattening is based. CalcStrokeBounds and
// CalcPolylineBounds pass FALSE, so that an offscreen rendering does not change the step they
// measure with.
int CCurveCore::GetDrawStep(CObjectView* pView, BOOL bOffscreenToo) const
{
    if (bOffscreenToo && pView && pView->IsRenderingOffscreen())
        return CCurveViewState::GetHandleSize(pView);
    const BOOL draft = pView && pView->GetViewMode() != 0;
    const int step = CCurveViewState::PixelsToDoc(pView, draft ? kDraftStepPixels : kScreenStepPixels);
    // At a high zoom the pixels can convert to less than one unit; 1 is the smallest step given
    // out here.
    return step > 0 ? step : 1;
}

int CCurveCore::GetPaintStep(CDC* pDC, CObjectView* pView) const
{
    // Export and printing take the handle size as their step. Without a view this test fails even
    // for a printing context, and GetDrawStep decides.
    if (pView && (pView->IsRenderingExport() || (pDC && pDC->IsPrinting())))
        return CCurveViewState::GetHandleSize(pView);
    return GetDrawStep(pView, TRUE);
}

// Keeps every segment and any repeated points, unlike GetSubpathPolylineFlags. Two lines and a
// curve of 4 steps give 1 + 1 + 1 + 4 = 7 points. A missing or empty subpath gives 0 and an empty
// list.
int CCurveCore::GetSubpathPolyline(int nSubpath, CArray<CPoint, CPoint>& points, int nStep) const
{
    points.RemoveAll();
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (!pSubpath || pSubpath->GetSegmentCount() == 0)
        return 0;
    points.Add(pSubpath->GetSegment(0)->start);
    for (int s = 0; s < pSubpath->GetSegmentCount(); ++s)
        AppendSegmentPoints(*pSubpath->GetSegment(s), nStep, points);
    return static_cast<int>(points.GetSize());
}

int CCurveCore::GetSubpathPolylineFlags(int nSubpath, CArray<CPoint, CPoint>& points, CUIntArray& flags,
                                        int nStep) const
{
    points.RemoveAll();
    flags.RemoveAll();
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (!pSubpath)
        return 0;
    // Compacted, so the number of points may be smaller than GetSubpathPolyline gives for the same
    // step.
    FlattenWithFlags(*pSubpath, nStep, TRUE, points, flags);
    return static_cast<int>(points.GetSize());
}

// All closed subpaths end up in one list. counts[k] is the number of points that came from subpath
// subpathIndices[k]: with subpaths 0 and 2 closed and 1 open, the indices are 0 and 2. A closed
// subpath without segments still gets an entry, with count 0.
int CCurveCore::GetClosedPolyPolygon(CArray<CPoint, CPoint>& points, CUIntArray& flags, int nStep,
                                     CArray<INT, INT>& counts, CArray<INT, INT>& subpathIndices) const
{
    points.RemoveAll();
    flags.RemoveAll();
    counts.RemoveAll();
    subpathIndices.RemoveAll();
    for (int i = 0; i < GetSubpathCount(); ++i) {
        const CCurveSubpath* pSubpath = GetSubpath(i);
        if (!pSubpath->closed)
            continue;
        const INT_PTR before = points.GetSize();
        FlattenWithFlags(*pSubpath, nStep, FALSE, points, flags);
        counts.Add(static_cast<INT>(points.GetSize() - before));
        subpathIndices.Add(i);
    }
    return static_cast<int>(points.GetSize());
}

// ---- Bounds of the flattened curve ------------------------------------------------------------------

namespace {

// The rectangle must already hold a point of the curve; starting from an empty one at (0, 0) would
// draw the origin into the result.
void UnitePoints(CRect& rect, const CArray<CPoint, CPoint>& points)
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const CPoint& p = points[i];
        rect.left = p.x < rect.left ? p.x : rect.left;
        rect.top = p.y < rect.top ? p.y : rect.top;
        rect.right = p.x > rect.right ? p.x : rect.right;
        rect.bottom = p.y > rect.bottom ? p.y : rect.bottom;
    }
}

}  // namespace

// Seeds the bounds with a rectangle of no size at the curve's first point, for the callers to
// widen. FALSE leaves an empty rectangle, which they return as it is.
BOOL CCurveCore::StartAtFirstPoint(CRect& rect) const
{
    if (GetSubpathCount() == 0 || GetSubpath(0)->GetSegmentCount() == 0) {
        rect.SetRectEmpty();
        return FALSE;
    }
    const CPoint origin = GetSubpath(0)->GetSegment(0)->start;
    rect.SetRect(origin.x, origin.y, origin.x, origin.y);
    return TRUE;
}

void CCurveCore::CalcStrokeBounds(CRect& rect, CObjectView* pView)
{
    if (!StartAtFirstPoint(rect))
        return;
    const int step = GetDrawStep(pView, FALSE);
    COutlineRenderer renderer(m_outline, nullptr);
    CArray<CPoint, CPoint> points;
    CUIntArray flags;
    for (int i = 0; i < GetSubpathCount(); ++i) {
        const int count = GetSubpathPolylineFlags(i, points, flags, step);
        if (count == 0)
            continue;
        CArray<CPoint, CPoint> ring;
        CUIntArray ringFlags;
        const BOOL closed = GetSubpath(i)->closed;
        // A closed subpath is measured as a ring that begins on its longest edge; an open one
        // keeps its own order and ends.
        if (closed)
            StartRingAtLongestEdge(points, flags, ring, ringFlags);
        const CArray<CPoint, CPoint>& list = closed ? ring : points;
        const CUIntArray& listFlags = closed ? ringFlags : flags;
        // The renderer serves all subpaths, so its dash state is reset before each one.
        renderer.ResetDash();
        const RECT stroke =
            renderer.GetStrokeBounds(list.GetData(), listFlags.GetData(), static_cast<int>(list.GetSize()));
        CRect box(stroke);
        // UniteBox compares edge with edge and relies on left <= right and top <= bottom.
        box.NormalizeRect();
        UniteBox(rect, box);
    }
    rect.NormalizeRect();
}

// Bounds of the bare path, without the outline's width; RecalcBounds uses them when the outline is
// thin or hidden.
void CCurveCore::CalcPolylineBounds(CRect& rect, CObjectView* pView)
{
    if (!StartAtFirstPoint(rect))
        return;
    const int step = GetDrawStep(pView, FALSE);
    CArray<CPoint, CPoint> points;
    for (int i = 0; i < GetSubpathCount(); ++i) {
        GetSubpathPolyline(i, points, step);
        UnitePoints(rect, points);
    }
    rect.NormalizeRect();
}

// The ring has one point more than the input, count + 1. A single point comes out twice, the
// second with flag 0, and an empty list stays empty.
void CCurveCore::StartRingAtLongestEdge(const CArray<CPoint, CPoint>& points, const CUIntArray& flags,
                                        CArray<CPoint, CPoint>& ring, CUIntArray& ringFlags)
{
    const int count = static_cast<int>(points.GetSize());
    if (count < 2) {
        // A ring of one point has no edge to start from; the shared rewrite would read past it.
        ring.RemoveAll();
        ringFlags.RemoveAll();
        for (int i = 0; i < count; ++i) {
            ring.Add(points[i]);
            ringFlags.Add(flags[i]);
        }
        if (count == 1) {
            ring.Add(points[0]);
            ringFlags.Add(0);
        }
        return;
    }
    ring.SetSize(count + 1);
    ringFlags.SetSize(count + 1);
    std::vector<BYTE> inFlags(count);
    std::vector<BYTE> outFlags(count + 1);
    // The shared function works on byte flags, so each entry is reduced to 0 or 1 and widened
    // again afterwards.
    for (int i = 0; i < count; ++i)
        inFlags[i] = static_cast<BYTE>(flags[i] ? 1 : 0);
    StartAtLongestEdge(ring.GetData(), outFlags.data(), count + 1, points.GetData(), inFlags.data(), count);
    for (int i = 0; i <= count; ++i)
        ringFlags[i] = outFlags[i];
}

// Both rectangles must be normalized. Uniting (0, 0, 10, 10) with the flat box (20, 5, 30, 5)
// gives (0, 0, 30, 10).
void CCurveCore::UniteBox(CRect& rect, const CRect& box)
{
    // Unlike UnionRect, a box without area still counts: a straight horizontal line has one.
    rect.left = box.left < rect.left ? box.left : rect.left;
    rect.top = box.top < rect.top ? box.top : rect.top;
    rect.right = box.right > rect.right ? box.right : rect.right;
    rect.bottom = box.bottom > rect.bottom ? box.bottom : rect.bottom;
}

// Copies the polygons with at least nMinimum points. With a minimum of 3, counts 4, 2, 5 keep
// points 0 to 3 and 6 to 10 and give counts 4, 5. The outputs are cleared first, so they must not
// be the input arrays.
void CCurveCore::KeepPolygonsOf(const CArray<CPoint, CPoint>& points, const CArray<INT, INT>& counts, int nMinimum,
                                CArray<CPoint, CPoint>& keptPoints, CArray<INT, INT>& keptCounts)
{
    keptPoints.RemoveAll();
    keptCounts.RemoveAll();
    INT_PTR first = 0;
    for (INT_PTR k = 0; k < counts.GetSize(); ++k) {
        if (counts[k] >= nMinimum) {
            for (int i = 0; i < counts[k]; ++i)
                keptPoints.Add(points[first + i]);
            keptCounts.Add(counts[k]);
        }
        // Advances past dropped polygons too, otherwise the next one would be read from the wrong
        // points.
        first += counts[k];
    }
}
