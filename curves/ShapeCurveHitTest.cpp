// Hit tests of the segment-list outline's nodes and of the current node's control handles.
#include <cstdlib>
#include <vector>

#include "core/SegmentGeometry.h"
#include "curves/CurveViewState.h"
#include "curves/ShapeCurve.h"
#include "platform/gdi/Gdi.h"

namespace {

constexpr int kNodeHalfPixels = 4;
constexpr int kOutlineTolerancePixels = 4;
constexpr int kOutlineStepPixels = 4;

// A temporary GDI region answers the question and is deleted before returning, so no handle
// outlives the call. If the region cannot be created, the point counts as outside.
BOOL InShapePolygon(const POINT* points, int count, int x, int y)
{
    HRGN region = CreatePolygonRgn(points, count, ALTERNATE);
    if (!region)
        return FALSE;
    const BOOL inside = PtInRegion(region, x, y);
    DeleteObject(region);
    return inside;
}

// The band of the tolerance around one chord, widened across its main direction.
BOOL InChordBand(const POINT& a, const POINT& b, const CSize& tolerance, int x, int y)
{
    // A chord that runs more across than down is widened vertically, otherwise horizontally, so
    // one axis of the tolerance is enough. With a tolerance of 3, the chord (0,0)-(10,4) gives the
    // band (0,-3), (10,1), (10,7), (0,3).
    const bool flat = std::abs(b.y - a.y) < std::abs(b.x - a.x);
    const LONG tx = flat ? 0 : tolerance.cx;
    const LONG ty = flat ? tolerance.cy : 0;
    const POINT band[4] = {{a.x - tx, a.y - ty}, {b.x - tx, b.y - ty}, {b.x + tx, b.y + ty}, {a.x + tx, a.y + ty}};
    return InShapePolygon(band, 4, x, y);
}

// A curve lies inside the hull of its four points: a point outside all three orderings of
// them cannot be near it.
BOOL NearCurveHull(const CBezierSegment& s, int x, int y)
{
    // Four points can be joined into a closed quadrilateral in three ways. An order that crosses
    // itself fills just two triangles under ALTERNATE, so a single order may leave part of the
    // hull uncovered; the three together cover it.
    const POINT orders[3][4] = {{s.start, s.control1, s.control2, s.end},
                                {s.start, s.control1, s.end, s.control2},
                                {s.start, s.control2, s.control1, s.end}};
    for (const auto& quad : orders)
        if (InShapePolygon(quad, 4, x, y))
            return TRUE;
    return FALSE;
}

// Left and top count as inside, right and bottom do not: a square of half 4 around 100 takes 96 to
// 103.
BOOL Contains(const CRect& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

CRect SquareAround(const POINT& p, int half)
{
    return CRect(p.x - half, p.y - half, p.x + half, p.y + half);
}

}  // namespace

// Collects the segment that ends at the current node, the one before it and the two after it. An
// empty outline gives null pointers and index -1, so callers test s or the count first. With fewer
// than four segments some pointers name the same segment, so a write through one can show up in
// another.
CShapeCurve::Around CShapeCurve::AroundCurrentNode() const
{
    Around around{nullptr, nullptr, nullptr, nullptr, -1};
    if (GetSegmentCount() == 0)
        return around;
    int index = NodeToSegment(GetCurrentNode());
    if (index < 0 || index >= GetSegmentCount())
        index = GetSegmentCount() - 1;
    around.index = index;
    around.s = GetSegment(index);
    around.prev = GetSegment(PrevNodeIndex(index));
    const int next = NextNodeIndex(index);
    around.next = GetSegment(next);
    around.next2 = GetSegment(NextNodeIndex(next));
    return around;
}

int CShapeCurve::CurveCount() const
{
    int count = 0;
    for (int i = 0; i < GetSegmentCount(); ++i)
        count += GetSegment(i)->IsCurve() ? 1 : 0;
    return count;
}

CRect CShapeCurve::GetNodeRect(int node, CObjectView* pView) const
{
    return SquareAround(GetNodePoint(node), CCurveViewState::PixelsToDoc(pView, kNodeHalfPixels));
}

// Without nodes the result is 1 or 0 for the outline, and the segment index is dropped. With nodes
// it is a node number from 1, or 0 for no hit; where squares overlap, the lowest number wins.
int CShapeCurve::HitTest(int x, int y, CObjectView* pView, BOOL nodes) const
{
    if (!nodes) {
        int index = 0;
        return HitTestOutline(x, y, index, pView) ? 1 : 0;
    }
    for (int node = 1; node <= GetSegmentCount(); ++node)
        if (Contains(GetNodeRect(node, pView), x, y))
            return node;
    return 0;
}

int CShapeCurve::CanEditCurrentNode(CObjectView*, BOOL incoming) const
{
    const Around a = AroundCurrentNode();
    if (!a.s)
        return 0;
    // A straight segment at the node offers the incoming pair just when a smooth curve precedes it
    // and the outline does not have exactly two segments.
    if (incoming)
        return (!a.s->IsCurve() && (GetSegmentCount() == 2 || a.prev->kind != SEG_CURVE_SMOOTH)) ? 0 : 2;
    return a.next->kind == SEG_LINE_CUSP ? 0 : 2;
}

CPoint CShapeCurve::GetNodeHandle(int handle, CObjectView*) const
{
    const Around a = AroundCurrentNode();
    if (!a.s)
        return CPoint(0, 0);
    // A straight side passes the request on to the segment beyond it; CanEditCurrentNode tells
    // whether that pair may be used.
    const CBezierSegment& incoming = a.s->IsCurve() ? *a.s : *a.prev;
    const CBezierSegment& outgoing = a.next->IsCurve() ? *a.next : *a.next2;
    switch (handle) {
    case 1: return CPoint(incoming.control1);
    case 2: return CPoint(incoming.control2);
    case 3: return CPoint(outgoing.control1);
    default: return CPoint(outgoing.control2);
    }
}

CRect CShapeCurve::GetNodeHandleRect(int handle, CObjectView* pView) const
{
    return SquareAround(GetNodeHandle(handle, pView), CCurveViewState::PixelsToDoc(pView, kNodeHalfPixels));
}

int CShapeCurve::HitTestControlHandles(int x, int y, CObjectView* pView) const
{
    // The first loop runs on after a hit, so handle 2 wins over handle 1. The second returns at
    // once, so 3 wins over 4, and it is reached when neither incoming handle was hit.
    int hit = 0;
    if (CanEditCurrentNode(pView, TRUE))
        for (int handle = 1; handle <= 2; ++handle)
            if (Contains(GetNodeHandleRect(handle, pView), x, y))
                hit = handle;
    if (hit == 0 && CanEditCurrentNode(pView, FALSE))
        for (int handle = 3; handle <= 4; ++handle)
            if (Contains(GetNodeHandleRect(handle, pView), x, y))
                return handle;
    return hit;
}

// The caller's index is written on a hit and left alone otherwise. The first matching segment in
// list order wins.
BOOL CShapeCurve::HitTestOutline(int x, int y, int& index, CObjectView* pView) const
{
    const CSize tolerance = CCurveViewState::PixelsToDocSize(pView, kOutlineTolerancePixels);
    const int stepLength = CCurveViewState::PixelsToDoc(pView, kOutlineStepPixels);
    for (int i = 0; i < GetSegmentCount(); ++i) {
        const CBezierSegment& s = *GetSegment(i);
        if (!s.IsCurve()) {
            if (InChordBand(s.start, s.end, tolerance, x, y)) {
                index = i;
                return TRUE;
            }
            continue;
        }
        if (!NearCurveHull(s, x, y))
            continue;
        const int m = GetSegmentStepCount(s, stepLength);
        POINT a = s.start;
        for (int k = 1; k <= m; ++k) {
            // The last chord ends on the stored end point, not on a computed one, so rounding
            // leaves no gap before the next segment.
            const POINT b = k == m ? s.end : static_cast<POINT>(GetSegmentPoint(s, static_cast<double>(k) / m));
            if (InChordBand(a, b, tolerance, x, y)) {
                index = i;
                return TRUE;
            }
            a = b;
        }
    }
    return FALSE;
}
