// Copies of the curve's paths and polygons for the blend, combine, text fitting, boolean,
// text-wrap and effect code, and the outline, fill and arrowhead changes of the panels.
#include "core/BezierSegment.h"
#include "core/SegmentGeometry.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "model/BezierPathRecord.h"
#include "model/PolygonRecord.h"

namespace {

constexpr int kOutlineSamples = 20;      // per curve segment, t = 0.05 k
constexpr int kBooleanSamples = 40;      // per curve segment, t = 0.025 k
constexpr int kEffectStepLength = 72;    // twips per effect-path step
constexpr int kModeRectangle = 1;        // the text-wrap mode that always gets the bounds

// The first point, then per segment its end (straight) or `samples` points on it.
int SampledPointCount(const CCurveSubpath& subpath, int samples)
{
    // Counting from 1 allows for the start point: a line followed by a curve at 20 samples needs 1
    // + 1 + 20 = 22 points.
    int count = 1;
    for (int s = 0; s < subpath.GetSegmentCount(); ++s)
        count += subpath.GetSegment(s)->IsCurve() ? samples : 1;
    return count;
}

// Returns a new[] array that passes to the caller, with its length in count. The subpath must have
// at least one segment, because segment 0 is read without a test; both callers check that first.
POINT* SampleSubpath(const CCurveSubpath& subpath, int samples, int& count)
{
    count = SampledPointCount(subpath, samples);
    POINT* points = new POINT[count];
    int k = 0;
    points[k++] = subpath.GetSegment(0)->start;
    const double step = 1.0 / samples;
    for (int s = 0; s < subpath.GetSegmentCount(); ++s) {
        const CBezierSegment& segment = *subpath.GetSegment(s);
        if (!segment.IsCurve()) {
            points[k++] = segment.end;
            continue;
        }
        // j starts at 1 because t = 0 is the end of the previous segment, already stored; the last
        // j gives t = 1, the segment's own end.
        for (int j = 1; j <= samples; ++j)
            points[k++] = CTelvaObj::GetSegmentPoint(segment, step * j);
    }
    return points;
}

void CopySegmentsInto(BezierPathRecord& path, const CCurveSubpath& subpath)
{
    // The path gets its own copies, so later edits of the curve do not reach it and the path can
    // delete them.
    path.DeleteSegments();
    for (int s = 0; s < subpath.GetSegmentCount(); ++s)
        path.segments.Add(new CBezierSegment(*subpath.GetSegment(s)));
    path.closed = 1;
    delete path.extra;
    path.extra = nullptr;
    path.nodeFlags.RemoveAll();
}

}  // namespace

// ---- Paths ------------------------------------------------------------------------------------------------

void CCurveCore::GetPaths(CObArray& paths)
{
    if (GetSubpathCount() == 0)
        return;
    // CopySubpaths resizes its destination and writes from index 0, so copying straight into paths
    // would overwrite what the caller has collected. Append moves just the pointers, and the
    // caller becomes the owner of the copies.
    CObArray copies;
    CopySubpaths(&copies, &subpaths);
    paths.Append(copies);
}

void CCurveCore::GetBooleanPaths(CObArray& paths)
{
    for (int i = 0; i < GetSubpathCount(); ++i) {
        const CCurveSubpath* pSource = GetSubpath(i);
        if (!pSource->closed)
            continue;
        CCurveSubpath* pCopy = new CCurveSubpath;
        CopySubpath(pCopy, pSource);
        // CopySubpath also carries over the node selection, which would otherwise travel with the
        // copy into the result.
        pCopy->selectedNodes.RemoveAll();
        paths.Add(pCopy);
    }
}

BOOL CCurveCore::GetOutlinePolygon(PolygonRecord* pPolygon, int nTag, int a, int b, int c, int d)
{
    const CCurveSubpath* pSubpath = GetSubpath(0);
    // The count is tested before pSubpath is used, so a curve without subpaths goes to the base
    // class along with compound, open and rectangle-mode ones.
    if (GetSubpathCount() != 1 || nTag == kModeRectangle || !pSubpath->closed || pSubpath->GetSegmentCount() == 0)
        return CTelvaObj::GetOutlinePolygon(pPolygon, nTag, a, b, c, d);
    int count = 0;
    pPolygon->points = SampleSubpath(*pSubpath, kOutlineSamples, count);
    pPolygon->pointCount = count;
    UpdatePolygonBounds(*pPolygon);
    pPolygon->secondBuffer = nullptr;
    pPolygon->thirdBuffer = nullptr;
    pPolygon->tag = nTag;
    return TRUE;
}

BOOL CCurveCore::GetBezierPath(BezierPathRecord* pPath, int nTag, int a, int b, int c, int d)
{
    const CCurveSubpath* pSubpath = GetSubpath(0);
    const BOOL oneClosed = GetSubpathCount() == 1 && nTag != kModeRectangle && pSubpath->closed;
    if (!oneClosed || !IsOwnOutlineWrappable())
        return CTelvaObj::GetBezierPath(pPath, nTag, a, b, c, d);
    CopySegmentsInto(*pPath, *pSubpath);
    pPath->tag = nTag;
    return TRUE;
}

void CCurveCore::BuildEffectPath(CPtrArray& polygons)
{
    for (int i = 0; i < GetSubpathCount(); ++i) {
        const CCurveSubpath* pSubpath = GetSubpath(i);
        if (!pSubpath->closed || pSubpath->GetSegmentCount() == 0)
            continue;
        // One slot more than the steps holds the closing point. The fill loop below must use the
        // same step length, or it would write past the array.
        int count = 1;
        for (int s = 0; s < pSubpath->GetSegmentCount(); ++s)
            count += ::GetSegmentStepCount(*pSubpath->GetSegment(s), kEffectStepLength);
        PolygonRecord* pPolygon = new PolygonRecord;
        pPolygon->points = new POINT[count];
        pPolygon->pointCount = count;
        int k = 0;
        for (int s = 0; s < pSubpath->GetSegmentCount(); ++s) {
            const CBezierSegment& segment = *pSubpath->GetSegment(s);
            const int n = ::GetSegmentStepCount(segment, kEffectStepLength);
            // l stops before n, so a segment leaves its end to the next one: 4 steps of a curve
            // give t = 0, 0.25, 0.5 and 0.75.
            for (int l = 0; l < n; ++l)
                pPolygon->points[k++] = segment.IsCurve() ? POINT(GetSegmentPoint(segment, static_cast<double>(l) / n))
                                                          : segment.start;
        }
        pPolygon->points[k] = pPolygon->points[0];
        polygons.Add(pPolygon);
    }
}

void CCurveCore::ApplyEffectPath(CPtrArray& polygons, BOOL bSplit)
{
    BuildEffectPath(polygons);
    if (bSplit)
        SplitSelfIntersections(polygons);
}

void CCurveCore::GetPolygonRecord(PolygonRecord* pPolygon) const
{
    const CCurveSubpath* pSubpath = GetSubpath(0);
    if (!pPolygon || !pSubpath || pSubpath->GetSegmentCount() == 0)
        return;
    int count = 0;
    pPolygon->points = SampleSubpath(*pSubpath, kBooleanSamples, count);
    pPolygon->pointCount = count;
    CRect box = GetPointsBounds(pPolygon->points, count);
    box.NormalizeRect();
    pPolygon->bounds = box;
}

void CCurveCore::SetFromPolygons(const CPtrArray& polygons)
{
    FreeSubpaths(&subpaths);
    for (INT_PTR i = 0; i < polygons.GetSize(); ++i) {
        const PolygonRecord* pPolygon = static_cast<const PolygonRecord*>(polygons[i]);
        CCurveSubpath* pSubpath = AddSubpath(TRUE);
        // The subpath is already added, so an empty polygon leaves an empty subpath and the two
        // lists keep matching indices.
        if (!pPolygon || !pPolygon->points)
            continue;
        // Points are joined in pairs with no closing line added: a rectangle stored as 5 points,
        // the first repeated, gives 4 lines. Fewer than 2 points give none.
        for (LONG j = 0; j + 1 < pPolygon->pointCount; ++j) {
            CBezierSegment segment;
            segment.kind = SEG_LINE_CUSP;
            segment.start = pPolygon->points[j];
            segment.control1 = segment.start;
            segment.end = pPolygon->points[j + 1];
            segment.control2 = segment.end;
            pSubpath->AddSegmentCopy(segment);
        }
    }
    RecalcBounds();
}

// ---- Outline, fill and arrowheads ----------------------------------------------------------------------

void CCurveCore::SetPen(OutlineRecord outline)
{
    CDrawPenBrush::SetPen(outline);
    // The bounds follow the new pen, so they are recomputed after the base class has stored it.
    RecalcBounds();
    Invalidate();
    UpdatePassiveAttributes();
}

void CCurveCore::SetFill(FillRecord* pFill)
{
    // Unlike the pen setters, this leaves the bounds alone, because a fill does not reach past the
    // outline.
    CDrawPenBrush::SetFill(pFill);
    UpdatePassiveAttributes();
}

void CCurveCore::ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra)
{
    CDrawPenBrush::ModifyPen(nWhat, style, width, colour, dashPattern, extra);
    RecalcBounds();
    UpdatePassiveAttributes();
}

void CCurveCore::SetArrows(int nBegin, int nEnd)
{
    beginArrow = nBegin;
    endArrow = nEnd;
    // Arrowheads can reach beyond the path, so a change of style can change the bounds.
    RecalcBounds();
}
