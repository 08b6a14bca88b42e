// The blend along a path: the path's length, where the two ends sit on it, the section between
// them and the places of the steps, and the ends dragged along it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "effects/BlendTwoObjects.h"

namespace {

constexpr int kSamples = 100;

double Distance(CPoint a, CPoint b) { return CTelvaObj::PointDistance(a.x, a.y, b.x, b.y); }

// A point at a fraction of the way from a to b, truncated.
CPoint Between(CPoint a, CPoint b, double f)
{
    return CPoint(static_cast<LONG>(a.x + f * (b.x - a.x)), static_cast<LONG>(a.y + f * (b.y - a.y)));
}

// The middle of two coordinates rounded down, in 64 bits: unlike a truncated middle it moves by
// exactly what the coordinates move, so a centre moved to a place is found there again.
LONG FloorMiddle(LONG a, LONG b)
{
    const LONGLONG sum = static_cast<LONGLONG>(a) + b;
    return static_cast<LONG>(sum >= 0 ? sum / 2 : -((1 - sum) / 2));
}

void MoveCentreTo(CTelvaObj* pObj, const CRect& r, CPoint target)
{
    const CPoint centre(FloorMiddle(r.left, r.right), FloorMiddle(r.top, r.bottom));
    pObj->Offset(target.x - centre.x, target.y - centre.y);
}

void MoveCentreTo(CTelvaObj* pObj, CPoint target) { MoveCentreTo(pObj, pObj->m_rcBounds, target); }

// An end is placed by the box of its stored points, not by its bounds: a curve measured in a
// view takes the tighter box of its drawn outline, so an end placed by its bounds would land
// elsewhere once drawn than when read, and its save would not be the one it was read from.
// A far-flung control point makes the two boxes differ by millions of units, and every redraw
// would then carry the end further, until its points no longer fit a file.
void MoveEndCentreTo(CTelvaObj* pEnd, CPoint target)
{
    if (const auto* pCurve = dynamic_cast<const CCurveCore*>(pEnd))
        MoveCentreTo(pEnd, pCurve->CalcBounds(), target);
    else
        MoveCentreTo(pEnd, target);
}

}  // namespace

double CBlendTwoObjects::SegmentLength(const CBezierSegment& segment)
{
    if (!segment.IsCurve())
        return Distance(segment.start, segment.end);
    double length = 0.0;
    CPoint previous = GetSegmentPoint(segment, 0.0);
    for (int j = 1; j <= kSamples; ++j) {
        const CPoint p = GetSegmentPoint(segment, j * 0.01);
        length += Distance(previous, p);
        previous = p;
    }
    return length;
}

double CBlendTwoObjects::PolylineLength(const CArray<CPoint, CPoint>& points)
{
    double length = 0.0;
    for (INT_PTR i = 1; i < points.GetSize(); ++i)
        length += Distance(points[i - 1], points[i]);
    return length;
}

CPoint CBlendTwoObjects::GetSubpathPoint(const CCurveSubpath& subpath, const BlendPathPos& pos)
{
    const int n = subpath.GetSegmentCount();
    if (n == 0)
        return CPoint(0, 0);
    // Positions come from files and drags: one outside the subpath answers its nearest end.
    if (pos.segment < 0)
        return subpath.GetSegment(0)->start;
    if (pos.segment >= n)
        return subpath.GetSegment(n - 1)->end;
    return GetSegmentPoint(*subpath.GetSegment(pos.segment), std::min(1.0, std::max(0.0, pos.t)));
}

CPoint CBlendTwoObjects::GetPathPoint(const BlendPathPos& pos) const
{
    std::unique_ptr<CCurveSubpath> pFirst(CopyFirstPathSubpath());
    return pFirst ? GetSubpathPoint(*pFirst, pos) : CPoint(0, 0);
}

void CBlendTwoObjects::InitPathPositions()
{
    m_startPos = BlendPathPos();
    m_endPos = BlendPathPos();
    std::unique_ptr<CCurveSubpath> pSubpath(CopyFirstPathSubpath());
    if (!pSubpath)
        return;
    const int nLast = pSubpath->GetSegmentCount() - 1;
    if (!pSubpath->closed) {
        m_endPos.segment = nLast;
        m_endPos.t = 1.0;
        return;
    }
    double length = 0.0;
    for (int i = 0; i <= nLast; ++i)
        length += SegmentLength(*pSubpath->GetSegment(i));
    const double spacing = length / (m_params.steps + 2);
    // One spacing before the start, walking backwards round the closed subpath.
    CPoint previous = pSubpath->GetSegment(0)->start;
    double walked = 0.0;
    for (int i = nLast; i >= 0; --i) {
        for (int j = kSamples - 1; j >= 0; --j) {
            const double t = j * 0.01;
            const CPoint p = GetSegmentPoint(*pSubpath->GetSegment(i), t);
            const double distance = Distance(previous, p);
            if (walked + distance < spacing) {
                walked += distance;
                previous = p;
                continue;
            }
            m_endPos.segment = i;
            if (walked + distance == spacing) {
                m_endPos.t = t;
            } else {
                // Between this sample and the one after it (0.01 further on), where the walk
                // reaches the spacing.
                const double f = (spacing - walked) / distance;
                m_endPos.t = t + 0.01 * (1.0 - f);
            }
            return;
        }
    }
    m_endPos.segment = nLast;
    m_endPos.t = 0.0;
}

void CBlendTwoObjects::FlattenPathSection(const CCurveSubpath& subpath, BlendPathPos a, BlendPathPos b,
                                          CArray<CPoint, CPoint>& points)
{
    points.RemoveAll();
    const int n = subpath.GetSegmentCount();
    if (n == 0)
        return;
    if (b.IsBefore(a))
        std::swap(a, b);
    const LONG nLast = static_cast<LONG>(n - 1);
    a.segment = std::max<LONG>(0, std::min(a.segment, nLast));
    b.segment = std::max<LONG>(0, std::min(b.segment, nLast));
    points.Add(GetSubpathPoint(subpath, a));
    const CBezierSegment& lower = *subpath.GetSegment(a.segment);
    for (int j = 0; j <= kSamples; ++j) {
        const double t = j * 0.01;
        if (t > a.t && (a.segment != b.segment || t < b.t))
            points.Add(GetSegmentPoint(lower, t));
    }
    if (a.segment != b.segment) {
        for (int i = a.segment + 1; i < b.segment; ++i)
            for (int j = 1; j <= kSamples; ++j)
                points.Add(GetSegmentPoint(*subpath.GetSegment(i), j * 0.01));
        const CBezierSegment& upper = *subpath.GetSegment(b.segment);
        for (int j = 1; j <= kSamples; ++j) {
            const double t = j * 0.01;
            if (t < b.t)
                points.Add(GetSegmentPoint(upper, t));
        }
    }
    points.Add(GetSubpathPoint(subpath, b));
}

void CBlendTwoObjects::SpacePoints(const CArray<CPoint, CPoint>& polyline, int n, CArray<CPoint, CPoint>& places)
{
    places.RemoveAll();
    if (polyline.IsEmpty())
        return;
    const CPoint first = polyline[0];
    const CPoint last = polyline[polyline.GetSize() - 1];
    const double length = PolylineLength(polyline);
    places.Add(first);
    if (length < kShortSection) {
        for (int h = 1; h <= n; ++h)
            places.Add(Between(first, last, static_cast<double>(h) / (n + 1)));
        places.Add(last);
        return;
    }
    const double spacing = length / (n + 1);
    double walked = 0.0;
    CPoint placed = first;
    for (INT_PTR i = 1; i < polyline.GetSize() && places.GetSize() < n + 1; ++i) {
        const CPoint previous = polyline[i - 1];
        const CPoint current = polyline[i];
        const double distance = Distance(previous, current);
        if (walked + distance < spacing) {
            walked += distance;
            continue;
        }
        if (walked + distance == spacing) {
            places.Add(placed = current);
            walked = 0.0;
            continue;
        }
        places.Add(placed = Between(previous, current, (spacing - walked) / distance));
        walked = walked + distance - spacing;
        while (walked > spacing && places.GetSize() < n + 1) {
            places.Add(placed = Between(placed, current, spacing / walked));
            walked -= spacing;
        }
    }
    while (places.GetSize() < n + 1)
        places.Add(last);
    places.Add(last);
}

void CBlendTwoObjects::PlaceEndsOnPath()
{
    std::unique_ptr<CCurveSubpath> pSubpath(CopyFirstPathSubpath());
    if (!pSubpath)
        return;
    CArray<CPoint, CPoint> section;
    FlattenPathSection(*pSubpath, m_startPos, m_endPos, section);
    if (section.IsEmpty())
        return;
    CTelvaObj* pFirst = StartComesFirst() ? m_pStart : m_pEnd;
    CTelvaObj* pSecond = pFirst == m_pStart ? m_pEnd : m_pStart;
    MoveEndCentreTo(pFirst, section[0]);
    MoveEndCentreTo(pSecond, section[section.GetSize() - 1]);
}

void CBlendTwoObjects::PlaceAlongPath(CObList& steps)
{
    std::unique_ptr<CCurveSubpath> pSubpath(CopyFirstPathSubpath());
    if (!pSubpath)
        return;
    CArray<CPoint, CPoint> section;
    FlattenPathSection(*pSubpath, m_startPos, m_endPos, section);
    const int n = static_cast<int>(steps.GetCount());
    CArray<CPoint, CPoint> places;
    SpacePoints(section, n, places);
    if (places.GetSize() < n + 2)
        return;
    // The section runs from the lower position: the ends trade places when the start lies after
    // the end, and the steps were built from the end then.
    CTelvaObj* pFirst = StartComesFirst() ? m_pStart : m_pEnd;
    CTelvaObj* pSecond = pFirst == m_pStart ? m_pEnd : m_pStart;
    MoveEndCentreTo(pFirst, places[0]);
    const double increment = GetStepIncrement();
    int k = 1;
    for (POSITION pos = steps.GetHeadPosition(); pos; ++k) {
        auto* pStep = static_cast<CTelvaObj*>(steps.GetNext(pos));
        MoveCentreTo(pStep, places[k]);
        const CPoint centre = pStep->m_rcBounds.CenterPoint();
        pStep->Rotate(std::cos(k * increment), std::sin(k * increment), centre.x, centre.y);
    }
    MoveEndCentreTo(pSecond, places[n + 1]);
}

BlendPathPos CBlendTwoObjects::FindPathPos(CPoint point) const
{
    BlendPathPos best;
    if (m_pPathCache == nullptr || m_pPathCache->GetSegmentCount() == 0)
        return best;
    const CPoint origin = m_pPathCache->GetSegment(0)->start;
    int nBest = static_cast<int>(Distance(point, origin));
    for (int i = 0; i < m_pPathCache->GetSegmentCount(); ++i) {
        for (int j = 1; j <= kSamples; ++j) {
            const double t = j * 0.01;
            const int d = static_cast<int>(Distance(point, GetSegmentPoint(*m_pPathCache->GetSegment(i), t)));
            if (d < nBest) {
                nBest = d;
                best.segment = i;
                best.t = t;
            }
        }
    }
    return best;
}

void CBlendTwoObjects::MoveEndAlongPath(CTelvaObj* pEnd, CPoint point)
{
    const bool bStart = pEnd == m_pStart;
    const BlendPathPos found = FindPathPos(point);
    BlendPathPos& own = bStart ? m_startPos : m_endPos;
    const BlendPathPos& other = bStart ? m_endPos : m_startPos;
    if (bStart ? !found.IsBefore(other) : !other.IsBefore(found))
        return;
    const CPoint foundPoint = GetSubpathPoint(*m_pPathCache, found);
    if (Distance(foundPoint, GetSubpathPoint(*m_pPathCache, other)) <= kEndGap)
        return;
    const CPoint oldPoint = GetSubpathPoint(*m_pPathCache, own);
    own = found;
    pEnd->Offset(foundPoint.x - oldPoint.x, foundPoint.y - oldPoint.y);
}
