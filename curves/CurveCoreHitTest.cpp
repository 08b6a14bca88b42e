// Whether a click hits the curve: its outline within a tolerance band, or the interior of its
// closed subpaths under alternate fill.
#include <algorithm>
#include <cstdlib>

#include "core/BezierSegment.h"
#include "core/SegmentGeometry.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveViewState.h"
#include "platform/gdi/Gdi.h"

namespace {

constexpr int kTolerancePixels = 4;
constexpr int kClickMargin = 72;

BOOL InPolygon(const POINT* points, int count, int x, int y)
{
    return PolygonRgnContains(points, count, ALTERNATE, x, y);
}

// Whether the point lies in the box of the band's corners, the band being the chord moved by o
// and by -o: a region never holds a pixel outside its polygon's box. In 64 bits, as a damaged
// file's outline can be as wide as the coordinate range.
bool InBandBox(POINT a, POINT b, POINT o, int x, int y)
{
    const long long ox = std::llabs(static_cast<long long>(o.x)), oy = std::llabs(static_cast<long long>(o.y));
    return x >= std::min<long long>(a.x, b.x) - ox && x <= std::max<long long>(a.x, b.x) + ox &&
           y >= std::min<long long>(a.y, b.y) - oy && y <= std::max<long long>(a.y, b.y) + oy;
}

// The band of half-width d across the chord, as a GDI region. The box test first: a curve
// segment is tested chord by chord, up to thousands of them, and almost all lie far from the
// point.
BOOL InBand(POINT a, POINT b, int d, int x, int y)
{
    const bool wide = std::abs(static_cast<long long>(b.x) - a.x) > std::abs(static_cast<long long>(b.y) - a.y);
    const POINT o = wide ? POINT{0, d} : POINT{d, 0};
    if (!InBandBox(a, b, o, x, y))
        return FALSE;
    const POINT band[4] = {{a.x - o.x, a.y - o.y}, {b.x - o.x, b.y - o.y}, {b.x + o.x, b.y + o.y},
                           {a.x + o.x, a.y + o.y}};
    return InPolygon(band, 4, x, y);
}

// The quick test of a curve segment: its control points' box grown by the tolerance. (The
// control polygon alone can never contain a point when the controls are collinear, as those of
// a line turned into a curve are.)
BOOL NearControlBox(const CBezierSegment& segment, int d, int x, int y)
{
    const POINT points[4] = {segment.start, segment.control1, segment.control2, segment.end};
    CRect box = CTelvaObj::GetPointsBounds(points, 4);
    box.InflateRect(d, d);
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

}  // namespace

BOOL CCurveCore::HitTestSegment(int x, int y, int& nSubpath, int& nSegment, CObjectView* pView)
{
    int d = CCurveViewState::PixelsToDoc(pView, kTolerancePixels);
    d = std::max<int>(d, m_outline.width);
    int step = CCurveViewState::PixelsToDoc(pView, kTolerancePixels);
    step = step > 0 ? step : 1;
    for (int p = 0; p < GetSubpathCount(); ++p) {
        const CCurveSubpath* pSubpath = GetSubpath(p);
        for (int s = 0; s < pSubpath->GetSegmentCount(); ++s) {
            const CBezierSegment& segment = *pSubpath->GetSegment(s);
            BOOL hit = FALSE;
            if (!segment.IsCurve()) {
                hit = InBand(segment.start, segment.end, d, x, y);
            } else if (NearControlBox(segment, d, x, y)) {
                const int n = ::GetSegmentStepCount(segment, step);
                POINT previous = segment.start;
                for (int i = 1; i <= n && !hit; ++i) {
                    const POINT next = GetSegmentPoint(segment, static_cast<double>(i) / n);
                    hit = InBand(previous, next, d, x, y);
                    previous = next;
                }
            }
            if (hit) {
                nSubpath = p;
                nSegment = s;
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CCurveCore::HitTestInterior(int x, int y, CObjectView* pView)
{
    CRect bounds = m_rcBounds;
    bounds.NormalizeRect();
    if (bounds.PtInRect(CPoint(x, y)) && IsAnySubpathClosed()) {
        CArray<CPoint, CPoint> points;
        CUIntArray flags;
        CArray<INT, INT> counts;
        CArray<INT, INT> indices;
        const int step = std::max(1, CCurveViewState::PixelsToDoc(pView, kTolerancePixels));
        GetClosedPolyPolygon(points, flags, step, counts, indices);
        // Polygons of fewer than 3 points enclose nothing, and GDI refuses them in a region.
        CArray<CPoint, CPoint> kept;
        CArray<INT, INT> keptCounts;
        KeepPolygonsOf(points, counts, 3, kept, keptCounts);
        if (keptCounts.GetSize() > 0 &&
            PolyPolygonRgnContains(kept.GetData(), keptCounts.GetData(), static_cast<int>(keptCounts.GetSize()),
                                   ALTERNATE, x, y))
            return TRUE;
    }
    return PointInPassiveEffects(x, y, pView);
}

BOOL CCurveCore::Intersects(const CRect& rect, CObjectView* pView, int nFlag)
{
    CRect test = rect;
    test.NormalizeRect();
    const int x = test.left;
    const int y = test.top;
    CRect near = m_rcBounds;
    near.NormalizeRect();
    near.InflateRect(kClickMargin, kClickMargin);
    if (!(x >= near.left && x <= near.right && y >= near.top && y <= near.bottom))
        return FALSE;
    BOOL hit = FALSE;
    if (m_fill.kind == FillRecord::kNone || !IsAnySubpathClosed()) {
        if (HasClipEffect())
            hit = HitTestInterior(x, y, pView);
        int p = 0;
        int s = 0;
        hit = hit || HitTestSegment(x, y, p, s, pView);
    } else {
        hit = HitTestInterior(x, y, pView);
    }
    if (hit)
        return TRUE;
    return IntersectsPassiveEffects(test, pView, nFlag);
}

// The select tools' second try after no outline or fill was hit: a click inside a closed
// subpath takes the curve whatever its fill, so a hollow curve, a combined one and the pieces
// Break Apart leaves are picked by their inside as a hollow rectangle is.
BOOL CCurveCore::HitTestShape(const CRect& rect, CObjectView* pView, int nFlag)
{
    CRect test = rect;
    test.NormalizeRect();
    CRect bounds = m_rcBounds;
    bounds.NormalizeRect();
    if (!bounds.PtInRect(test.TopLeft()))
        return FALSE;
    if (HitTestInterior(test.left, test.top, pView))
        return TRUE;
    return HitTestShapeOfPassiveEffects(test, pView, nFlag);
}
