// The rounded rectangle's outline: the segments built from the corners and the roundness, the
// point lists flattened from them, the bounds and the hit tests.
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/DrawUtils.h"
#include "core/OutlineRenderer.h"
#include "core/SegmentGeometry.h"
#include "model/ObjectView.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/win/Arithmetic.h"
#include "shapes/DrawRectCurve.h"
#include "core/Truncation.h"

namespace {

// Cubic control distance of a quarter circle, as a fraction of the radius from the corner.
const double kArcFactor = (std::sqrt(2.0) - 1.0) * 4.0 / 3.0;
// A flattening step of 4 pixels at 100 % zoom on a 96-dpi screen, for a shape without a view.
constexpr int kStepWithoutView = 60;

// Both neighbours of a joint must pass the same expression for it, or truncation could part them
// by a unit. A value of -95.5 becomes -95.
CBezierSegment MakeSegment(WORD kind, double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                           double y3)
{
    CBezierSegment s;
    s.kind = kind;
    s.start = {TruncToLong(x0), TruncToLong(y0)};
    s.control1 = {TruncToLong(x1), TruncToLong(y1)};
    s.control2 = {TruncToLong(x2), TruncToLong(y2)};
    s.end = {TruncToLong(x3), TruncToLong(y3)};
    return s;
}

CBezierSegment MakeLine(const POINT& a, const POINT& b)
{
    return CBezierSegment::Line(a, b);
}

BOOL RegionContains(const std::vector<CPoint>& points, int x, int y)
{
    if (points.size() < 3)
        return FALSE;
    return PolygonRgnContains(points.data(), static_cast<int>(points.size()), ALTERNATE, x, y);
}

// The band around a straight piece from a to b: widened across by ty when the piece runs more
// horizontally than vertically, else by tx.
BOOL InBand(const POINT& a, const POINT& b, int x, int y, CSize tolerance)
{
    // A piece from (0, 0) to (100, 20) is flat: with a tolerance of 5 its band covers about y 5 to
    // 15 at x 50. An exact 45 degrees takes tx. The band stops at the piece's ends.
    const bool flat = std::abs(static_cast<double>(b.y) - a.y) < std::abs(static_cast<double>(b.x) - a.x);
    const CSize v = flat ? CSize(0, tolerance.cy) : CSize(tolerance.cx, 0);
    const std::vector<CPoint> band = {CPoint(a.x - v.cx, a.y - v.cy), CPoint(b.x - v.cx, b.y - v.cy),
                                      CPoint(b.x + v.cx, b.y + v.cy), CPoint(a.x + v.cx, a.y + v.cy)};
    return RegionContains(band, x, y);
}

}  // namespace

// ---- Frame and segments -----------------------------------------------------------------------

CDrawRectCurve::Frame CDrawRectCurve::GetFrame() const
{
    // Describes the parallelogram from corner 0: u becomes the local x axis, w the side rising
    // from it. MakeLocalSegment, PlaceSegment and DragHandle rest on these axes, so a change here
    // reaches all three.
    Frame f{};
    const CPoint& p0 = m_corners[0];
    const CPoint& p1 = m_corners[1];
    const CPoint& p3 = m_corners[3];
    const double s1x = static_cast<double>(p1.x) - p0.x, s1y = static_cast<double>(p1.y) - p0.y;
    const double s3x = static_cast<double>(p3.x) - p0.x, s3y = static_cast<double>(p3.y) - p0.y;
    // The choice puts the height side on the local negative y side.
    const double c = s3x * s1y - s3y * s1x;
    // Corners (0, 0), (100, 0), (100, 50), (0, 50) give c = 0 * 0 - 50 * 100 = -5000, so u runs to
    // corner 3 with length 50 and w to corner 1 with length 100. Corners in the opposite order
    // swap the roles.
    if (c >= 0) {
        f.ux = s1x, f.uy = s1y, f.wx = s3x, f.wy = s3y;
        f.angle = GetLineAngle(p1.x, p1.y, p0.x, p0.y);
    } else {
        f.ux = s3x, f.uy = s3y, f.wx = s1x, f.wy = s1y;
        f.angle = GetLineAngle(p3.x, p3.y, p0.x, p0.y);
    }
    f.lu = std::sqrt(f.ux * f.ux + f.uy * f.uy);
    f.lw = std::sqrt(f.wx * f.wx + f.wy * f.wy);
    const double a = CDrawUtils::GetVectorAngle(f.ux, f.uy, f.wx, f.wy);
    // d is the deviation from a right angle, s the sideways shift per unit of height: sides at 60
    // degrees give d = 30 degrees and s about 0.577, at 120 degrees s is about -0.577.
    if (a == kHalfPi) {
        f.d = 0.0;
        f.s = 0.0;
    } else if (a > kHalfPi) {
        f.d = a - kHalfPi;
        f.s = -std::tan(f.d);
    } else {
        f.d = kHalfPi - a;
        f.s = std::tan(f.d);
    }
    // The distance across, not the side's length: a w of 100 leaning by 30 degrees gives about
    // 86.6.
    f.height = f.lw * std::cos(f.d);
    return f;
}

// Half the smaller extent lets two arcs on one side meet but not overlap.
double CDrawRectCurve::GetLargestRadius(const Frame& frame)
{
    return std::min(frame.height, frame.lu) / 2.0;
}

// The outline runs from corner 0 up w, across the far side and back along u; even indexes are
// straight, odd ones arcs. With height 100, base 50 and roundness 0.4, C is 10 and E about 4.48:
// segment 0 goes from (0, -10) to (0, -90), arc 1 on to (10, -100) with controls (0, -95) and (4,
// -100). Segment 7 ends where segment 0 starts, which closes the outline.
CBezierSegment CDrawRectCurve::MakeLocalSegment(int nIndex, const Frame& f) const
{
    const double A = f.height, Lu = f.lu;
    const double C = GetLargestRadius(f) * m_roundness;
    const double E = (1.0 - kArcFactor) * C;
    switch (nIndex) {
    case 0: return MakeSegment(SEG_LINE_SMOOTH, 0, -C, 0, -C, 0, -(A - C), 0, -(A - C));
    case 1: return MakeSegment(SEG_CURVE_SMOOTH, 0, -(A - C), 0, -(A - E), E, -A, C, -A);
    case 2: return MakeSegment(SEG_LINE_SMOOTH, C, -A, C, -A, Lu - C, -A, Lu - C, -A);
    case 3: return MakeSegment(SEG_CURVE_SMOOTH, Lu - C, -A, Lu - E, -A, Lu, -(A - E), Lu, -(A - C));
    case 4: return MakeSegment(SEG_LINE_SMOOTH, Lu, -(A - C), Lu, -(A - C), Lu, -C, Lu, -C);
    case 5: return MakeSegment(SEG_CURVE_SMOOTH, Lu, -C, Lu, -E, Lu - E, 0, Lu - C, 0);
    case 6: return MakeSegment(SEG_LINE_SMOOTH, Lu - C, 0, Lu - C, 0, C, 0, C, 0);
    default: return MakeSegment(SEG_CURVE_SMOOTH, C, 0, E, 0, 0, -E, 0, -C);
    }
}

void CDrawRectCurve::PlaceSegment(CBezierSegment& segment, const Frame& f) const
{
    const double ct = std::cos(f.angle), st = std::sin(f.angle);
    for (POINT* p : {&segment.start, &segment.control1, &segment.control2, &segment.end}) {
        // The lean comes first, while y still measures the height above u; after the turn it no
        // longer would. With s = 0.577 the point (0, -86) moves to (49, -86).
        if (f.s != 0.0)
            p->x += TruncToLong(std::abs(static_cast<double>(p->y)) * f.s);
        // Both coordinates are read before either is written, since the new y needs the old x.
        const double x = p->x, y = p->y;
        p->x = TruncToLong(x * ct - y * st) + m_corners[0].x;
        p->y = TruncToLong(x * st + y * ct) + m_corners[0].y;
    }
}

std::vector<CBezierSegment> CDrawRectCurve::GetSegments() const
{
    std::vector<CBezierSegment> segments;
    if (m_roundness == 0.0)
        return segments;
    const Frame f = GetFrame();
    segments.reserve(kSegmentCount);
    for (int i = 0; i < kSegmentCount; ++i) {
        segments.push_back(MakeLocalSegment(i, f));
        PlaceSegment(segments.back(), f);
    }
    return segments;
}

// Serves the roundness handles: index 0 gives segment 0, any other index segment 7. The roundness
// is not tested here.
CBezierSegment CDrawRectCurve::GetSegment(int nIndex) const
{
    const Frame f = GetFrame();
    CBezierSegment segment = MakeLocalSegment(nIndex == 0 ? 0 : 7, f);
    PlaceSegment(segment, f);
    return segment;
}

std::vector<CBezierSegment> CDrawRectCurve::GetPathSegments() const
{
    if (m_roundness != 0.0)
        return GetSegments();
    std::vector<CBezierSegment> sides;
    for (int i = 0; i < 4; ++i)
        sides.push_back(MakeLine(m_corners[i], m_corners[(i + 1) % 4]));
    return sides;
}

// ---- Point lists ------------------------------------------------------------------------------

int CDrawRectCurve::GetPolygonPointCount() const
{
    return m_roundness != 0.0 ? kRoundedPolygonPoints : kSharpPolygonPoints;
}

// Samples arcs at fixed steps of 0.025, independent of the zoom. A segment's end is left out
// because it is the next one's start, and the list stays open because a region closes its polygon
// itself.
std::vector<CPoint> CDrawRectCurve::GetHitPolygon() const
{
    std::vector<CPoint> points;
    for (const CBezierSegment& s : GetSegments()) {
        points.push_back(s.start);
        if (s.IsCurve())
            for (int j = 1; j < kArcSamples; ++j)
                points.push_back(GetSegmentPoint(s, j * 0.025));
    }
    return points;
}

std::vector<CPoint> CDrawRectCurve::GetPolygonPoints() const
{
    if (m_roundness != 0.0) {
        std::vector<CPoint> points = GetHitPolygon();
        points.push_back(points.front());
        return points;
    }
    // The closed outline starts and ends in the middle of side 0-1.
    const CPoint& p0 = m_corners[0];
    const CPoint mid(p0.x + (m_corners[1].x - p0.x) / 2, p0.y + (m_corners[1].y - p0.y) / 2);
    return {mid, m_corners[1], m_corners[2], m_corners[3], m_corners[0], mid};
}

std::vector<CPoint> CDrawRectCurve::GetPolygonPointsWithFlags(std::vector<int>& flags) const
{
    std::vector<CPoint> points = GetPolygonPoints();
    flags.assign(points.size(), 0);
    // Flag 1 marks the four true corners at index 1 to 4; the midpoints and all points of a
    // rounded outline get 0.
    if (m_roundness == 0.0)
        std::fill(flags.begin() + 1, flags.begin() + 5, 1);
    return points;
}

int CDrawRectCurve::FlattenPath(std::vector<CPoint>& points, std::vector<int>& flags, int step) const
{
    points.clear();
    flags.clear();
    if (m_roundness == 0.0) {
        points = GetPolygonPoints();
        flags = {0, 1, 1, 1, 1, 0};
        return static_cast<int>(points.size());
    }
    const std::vector<CBezierSegment> segments = GetSegments();
    points.push_back(segments.front().start);
    for (const CBezierSegment& s : segments) {
        if (!s.IsCurve()) {
            points.push_back(s.end);
            continue;
        }
        const int n = GetArcStepCount(s, step);
        // j starts at 1 because the piece before has already added the arc's start, and runs to n
        // to include t = 1.
        for (int j = 1; j <= n; ++j)
            points.push_back(GetSegmentPoint(s, static_cast<double>(j) / n));
    }
    flags.assign(points.size(), 0);
    return static_cast<int>(points.size());
}

int CDrawRectCurve::FlattenPathPoints(std::vector<CPoint>& points, int step) const
{
    std::vector<int> flags;
    if (m_roundness != 0.0)
        return FlattenPath(points, flags, step);
    points = {m_corners[0], m_corners[1], m_corners[2], m_corners[3], m_corners[0]};
    return static_cast<int>(points.size());
}

// ---- Flattening steps -------------------------------------------------------------------------

int CDrawRectCurve::GetDeviceStep(CDC* pDC, int nPixels)
{
    // Document units per device pixel from the DC's own mapping, as the view converts lengths.
    const int window = std::abs(pDC->GetWindowExt().cx), viewport = std::abs(pDC->GetViewportExt().cx);
    // A window of 1440 over a viewport of 96 turns 4 pixels into 60 units. At high zoom the
    // quotient can round to 0 and is raised to 1; a viewport of 0 never reaches the division.
    return viewport > 0 ? std::max(1, MulDiv(nPixels, window, viewport)) : nPixels;
}

int CDrawRectCurve::GetFlattenStep(CDC* pDC, CObjectView* pView) const
{
    if (!pDC)
        return kStepWithoutView;
    // Without a view, a printer DC falls through to the pixel step like a screen.
    if (pView && (pView->IsRenderingExport() || pDC->IsPrinting()))
        return pView->GetHandleSize();
    const int pixels = pView && pView->GetViewMode() != 0 ? 8 : 4;
    return GetDeviceStep(pDC, pixels);
}

int CDrawRectCurve::GetViewFlattenStep(CObjectView* pView) const
{
    if (!pView)
        return kStepWithoutView;
    std::unique_ptr<CDC> pDC(pView->CreateClientDC());
    if (!pDC)
        return kStepWithoutView;
    // PrepareDC has to come before the step is computed, because GetDeviceStep reads the DC's
    // window and viewport extents.
    pView->PrepareDC(pDC.get());
    return GetFlattenStep(pDC.get(), pView);
}

// ---- Bounds -----------------------------------------------------------------------------------

CRect CDrawRectCurve::GetOutlineBounds(CObjectView* pView)
{
    std::vector<CPoint> points;
    std::vector<int> flags;
    const int count = FlattenPath(points, flags, GetViewFlattenStep(pView));
    CRect bounds(points.front(), points.front());
    COutlineRenderer renderer(m_outline, nullptr);
    CRect stroke(renderer.GetStrokeBounds(points.data(), flags.data(), count));
    bounds.UnionRect(&bounds, &stroke);
    return bounds;
}

CRect CDrawRectCurve::GetPathBounds(CObjectView* pView) const
{
    std::vector<CPoint> points;
    const int count = FlattenPathPoints(points, GetViewFlattenStep(pView));
    return GetPointsBounds(points.data(), count);
}

// ---- Hit tests --------------------------------------------------------------------------------

BOOL CDrawRectCurve::PtInCorners(int x, int y) const
{
    return RegionContains(std::vector<CPoint>(m_corners, m_corners + 4), x, y);
}

BOOL CDrawRectCurve::PtInShape(int x, int y, CObjectView* pView)
{
    if (!m_rcBounds.PtInRect(CPoint(x, y)))
        return FALSE;
    const BOOL inCorners = PtInCorners(x, y);
    if (m_roundness == 0.0 && inCorners)
        return TRUE;
    // The rounded outline lies within the four corners, so the arcs are sampled only for points
    // that pass that cheaper test. A point in a cut-off corner still goes on to the effects.
    if (m_roundness != 0.0) {
        if (!inCorners)
            return FALSE;
        if (RegionContains(GetHitPolygon(), x, y))
            return TRUE;
    }
    return PtInEffects(x, y, pView);
}

CSize CDrawRectCurve::GetHitTolerance(CObjectView* pView) const
{
    CSize t = GetPixelTolerance(pView);
    // A wide outline widens the band: a tolerance of 45 and a width of 60 let a hit lie 60 units
    // to either side of the path.
    if (t.cx < m_outline.width)
        t = CSize(m_outline.width, m_outline.width);
    return t;
}

BOOL CDrawRectCurve::HitTestEdges(int x, int y, CObjectView* pView)
{
    const CSize t = GetHitTolerance(pView);
    for (int i = 0; i < 4; ++i)
        if (InBand(m_corners[i], m_corners[(i + 1) % 4], x, y, t))
            return TRUE;
    return FALSE;
}

// pSegment receives the index in GetSegments order, and only on a hit: after a miss, or for a
// sharp shape, the caller's value is unchanged.
BOOL CDrawRectCurve::HitTestOutline(int x, int y, int* pSegment, CObjectView* pView)
{
    if (m_roundness == 0.0)
        return HitTestEdges(x, y, pView);
    const CSize t = GetHitTolerance(pView);
    const std::vector<CBezierSegment> segments = GetSegments();
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
        const CBezierSegment& s = segments[i];
        BOOL hit = FALSE;
        if (!s.IsCurve()) {
            hit = InBand(s.start, s.end, x, y, t);
        } else {
            const CPoint p0 = s.start, p1 = s.control1, p2 = s.control2, p3 = s.end;
            // An arc lies within the hull of its four points. One order of them may cross itself
            // and leave gaps, so all three distinct orders are tried; if none contains the point,
            // the sampling below is skipped.
            const BOOL nearArc = RegionContains({p0, p1, p2, p3}, x, y) || RegionContains({p0, p1, p3, p2}, x, y) ||
                                 RegionContains({p0, p2, p1, p3}, x, y);
            CPoint previous = s.start;
            for (int j = 1; nearArc && !hit && j <= kArcSamples; ++j) {
                const CPoint next = GetSegmentPoint(s, j * 0.025);
                hit = InBand(previous, next, x, y, t);
                previous = next;
            }
        }
        if (hit) {
            if (pSegment)
                *pSegment = i;
            return TRUE;
        }
    }
    return FALSE;
}

// The result depends on bSelected: unselected, 1 means a point in the shape; selected, it is the
// number of the radius handle hit, and the interior is not tested. pHandlePoint gets the handle's
// centre, not the clicked point.
int CDrawRectCurve::HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint)
{
    if (!bSelected)
        return PtInShape(x, y, pView) ? 1 : 0;
    for (int n = 1; n <= GetRadiusHandleCount(); ++n) {
        if (GetRadiusHandleRect(n, pView).PtInRect(CPoint(x, y))) {
            if (pHandlePoint)
                *pHandlePoint = GetRadiusHandle(n);
            return n;
        }
    }
    return 0;
}

BOOL CDrawRectCurve::Intersects(const CRect& rect, CObjectView* pView, int nFlag)
{
    // The base answers whether the rectangle overlaps the bounds at all.
    if (!CTelvaObj::Intersects(rect, pView, nFlag))
        return FALSE;
    CRect r = rect;
    r.NormalizeRect();
    // Past the bounds test only the rectangle's top-left corner is examined, like a click. For an
    // unfilled shape the outline alone counts, for a filled one the whole area.
    const BOOL hit = m_fill.kind == FillRecord::kNone ? HitTestOutline(r.left, r.top, nullptr, pView)
                                                      : PtInShape(r.left, r.top, pView);
    return hit || IntersectsEffects(r, pView, nFlag);
}

BOOL CDrawRectCurve::HitTestShape(const CRect& rect, CObjectView* pView, int nFlag)
{
    if (!CTelvaObj::Intersects(rect, pView, nFlag))
        return FALSE;
    CRect r = rect;
    r.NormalizeRect();
    return PtInShape(r.left, r.top, pView) || HitTestShapeEffects(r, pView, nFlag);
}

// ---- Roundness handles ------------------------------------------------------------------------

CPoint CDrawRectCurve::GetRadiusHandle(int nHandle) const
{
    // With roundness 0 every handle sits on corner 0; otherwise handle 1 lies on w and any other
    // on u.
    if (m_roundness == 0.0)
        return m_corners[0];
    return GetSegment(nHandle == 1 ? 0 : 7).start;
}

CRect CDrawRectCurve::GetRadiusHandleRect(int nHandle, CObjectView* pView) const
{
    CSize h(4, 4);
    if (pView)
        pView->ClientToDocSize(h);
    const CPoint p = GetRadiusHandle(nHandle);
    return CRect(p.x - h.cx, p.y - h.cx, p.x + h.cx, p.y + h.cx);
}

void CDrawRectCurve::DragHandle(int /*nHandle*/, int x, int y, CObjectView* /*pView*/)
{
    const Frame f = GetFrame();
    const double radius = GetLargestRadius(f);
    // A degenerate shape has no radius to measure against: the roundness stays.
    if (!(radius > 0.0) || f.lu == 0.0 || f.lw == 0.0)
        return;
    const double px = static_cast<double>(x) - m_corners[0].x, py = static_cast<double>(y) - m_corners[0].y;
    // The pointer is projected on both sides and the larger distance wins, whichever handle is
    // dragged. Negative projections count as 0, and the cap keeps the roundness within 0 to 1:
    // with a radius of 25, 10 units along u give 0.4.
    const double t1 = std::max(0.0, ((px * f.wx + py * f.wy) / f.lw) * std::cos(f.d));
    const double t2 = std::max(0.0, (px * f.ux + py * f.uy) / f.lu);
    m_roundness = std::min(std::max(t1, t2), radius) / radius;
    RecalcBounds();
}
