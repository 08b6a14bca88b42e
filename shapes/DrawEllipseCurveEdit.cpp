// Editing and querying the ellipse: its arc-end handles and their drag, the ray search that
// places an arc end, the hit tests with their tolerance bands, and the corner transformations.
#include "shapes/DrawEllipseCurve.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/BezierSegment.h"
#include "core/SegmentGeometry.h"
#include "model/PassiveEffects.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/UiTypes.h"
#include "shapes/PointTransforms.h"
#include "shapes/RectTestPoint.h"

namespace {

// Steps in the curve parameter. The ten fine steps of 0.0025 add up to one coarse step of 0.025,
// so the refined search covers just the chord where the coarse one found the crossing; change the
// three together.
constexpr double kRayStep = 0.025;
constexpr double kRefineStep = 0.0025;
constexpr int kRefineSteps = 10;
constexpr UINT kContextMenu = 112;
// The tool state that marks a running arc-end drag: set on button down, tested on mouse move and
// at the end. DrawActiveHandle compares with the same number 7, so both must stay equal.
constexpr int kArcDragState = 7;

BOOL PointInPolygon(const POINT* points, int count, int x, int y)
{
    // ALTERNATE is the even-odd rule: where a polygon crosses itself, doubly enclosed parts count
    // as outside. PointInHull depends on this when it tries several point orders.
    return PolygonRgnContains(points, count, ALTERNATE, x, y);
}

// The tolerance band about a chord: widened across its main direction.
BOOL PointInBand(const POINT& p, const POINT& q, CSize tolerance, int x, int y)
{
    // The band is a parallelogram shifted along one axis, not a true perpendicular offset. From
    // (0, 0) to (100, 20) with tolerance 3 its corners are (0, -3), (100, 17), (100, 23) and (0,
    // 3).
    const bool flat = std::abs(q.y - p.y) < std::abs(q.x - p.x);
    const CSize o = flat ? CSize(0, tolerance.cy) : CSize(tolerance.cx, 0);
    const POINT band[4] = {{p.x - o.cx, p.y - o.cy}, {q.x - o.cx, q.y - o.cy}, {q.x + o.cx, q.y + o.cy},
                           {p.x + o.cx, p.y + o.cy}};
    return PointInPolygon(band, 4, x, y);
}

// The quarter's control hull, in the three orders that cover every shape of it.
BOOL PointInHull(const CBezierSegment& q, int x, int y)
{
    const POINT orders[3][4] = {{q.start, q.control1, q.control2, q.end},
                                {q.start, q.control1, q.end, q.control2},
                                {q.start, q.control2, q.control1, q.end}};
    for (const auto& order : orders)
        if (PointInPolygon(order, 4, x, y))
            return TRUE;
    return FALSE;
}

// Which side of the ray from a in direction d the point lies on, and whether it lies on it.
double RayCross(const POINT& a, const POINT& b, const POINT& q)
{
    // A cross product, in double because products of coordinates can overflow a LONG. With a at
    // (0, 0), b at (10, 0) and q at (5, 3) it gives 30; the sign flips on the other side. Zero
    // means on the whole line, behind a as well.
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return dx * (static_cast<double>(q.y) - a.y) - dy * (static_cast<double>(q.x) - a.x);
}

// Where the ray from a through b crosses the chord c to d: u along the chord.
BOOL IntersectRayChord(const POINT& a, const POINT& b, const POINT& c, const POINT& d, double& u)
{
    const double ax = a.x, ay = a.y, bx = b.x, by = b.y, cx = c.x, cy = c.y, dx = d.x, dy = d.y;
    // Zero when ray and chord are parallel, and also when a equals b, so a pointer exactly on the
    // centre gives no direction and no hit.
    const double den = (ax - bx) * (dy - cy) + (cx - dx) * (ay - by);
    if (den == 0)
        return FALSE;
    // r is the position along the ray and u along the chord. For a (0, 0), b (10, 0), c (5, -5), d
    // (5, 15) the results are r = 0.5 and u = 0.25, the point (5, 0).
    const double r = ((dy - cy) * ax + cx * (ay - dy) + dx * (cy - ay)) / den;
    u = -(ax * (cy - by) + bx * (ay - cy) + cx * (by - ay)) / den;
    // A crossing behind a is refused by r > 0, while r may exceed 1 because b only gives the
    // direction. A crossing exactly at c is left to the chord that ends there, so a shared sample
    // is not counted twice.
    return r > 0 && u > 0 && u <= 1;
}

// The first crossing of the ray with the chords from t0 in steps; t receives its parameter.
BOOL FindChordCrossing(const POINT& a, const POINT& b, const CBezierSegment& quarter, double t0, double step,
                       int steps, double& t, double& before)
{
    POINT prev = CTelvaObj::GetSegmentPoint(quarter, t0);
    bool prevSide = RayCross(a, b, prev) > 0;
    for (int i = 1; i <= steps; ++i) {
        const double ti = t0 + i * step;
        const POINT q = CTelvaObj::GetSegmentPoint(quarter, ti);
        const double cross = RayCross(a, b, q);
        const bool side = cross > 0;
        double u = 0;
        // A sample exactly on the line counts as the non-positive side, so coming from that side
        // it shows no change; the test for zero catches it. The side test knows only the full
        // line, and IntersectRayChord then drops crossings behind the start.
        if ((side != prevSide || cross == 0) && IntersectRayChord(a, b, prev, q, u)) {
            before = t0 + (i - 1) * step;
            // Interpolates within the chord: with t0 = 0, step 0.025, i = 5 and u = 0.4, before is
            // 0.1 and t is 0.11.
            t = before + step * u;
            return TRUE;
        }
        prev = q;
        prevSide = side;
    }
    return FALSE;
}

// Searches the quarter in coarse chords, then repeats the search over the one chord that was hit.
BOOL IntersectRayQuarter(const POINT& a, const POINT& b, const CBezierSegment& quarter, double& t)
{
    double coarse = 0;
    double before = 0;
    if (!FindChordCrossing(a, b, quarter, 0.0, kRayStep, CDrawEllipseCurve::kQuarterSamples, coarse, before))
        return FALSE;
    // From the sample before the crossing, searched again ten times finer.
    double fine = 0;
    double unused = 0;
    // Samples are rounded to whole coordinates, so the finer chords can miss a crossing that the
    // coarse chord had; the coarse value then stands.
    t = FindChordCrossing(a, b, quarter, before, kRefineStep, kRefineSteps, fine, unused) ? fine : coarse;
    return TRUE;
}

}  // namespace

// ---- Handles --------------------------------------------------------------------------------------

HCURSOR CDrawEllipseCurve::GetHandleCursor(int /*nHandle*/, CObjectView* pView)
{
    return pView ? pView->LoadStandardCursor(IDC_CROSS) : nullptr;
}

// Handle 1 is the arc's start and handle 2 its end. HitTest, DragHandle and DrawActiveHandle share
// this numbering.
int CDrawEllipseCurve::GetArcHandleCount(CObjectView* /*pView*/) const
{
    return 2;
}

CPoint CDrawEllipseCurve::GetArcHandlePoint(int nHandle, CObjectView* /*pView*/) const
{
    return GetArcEndPoint(nHandle == 1 ? m_arcStart : m_arcEnd);
}

CRect CDrawEllipseCurve::GetArcHandleRect(int nHandle, CObjectView* pView) const
{
    // The same half size as the markers in DrawTracker, so the clickable square matches what is
    // shown.
    const int r = GetPixelTolerance(pView).cx;
    const CPoint p = GetArcHandlePoint(nHandle, pView);
    return CRect(p.x - r, p.y - r, p.x + r, p.y + r);
}

// The meaning of the result depends on bSelected. Unselected, 1 means the body was hit; selected,
// the result is a handle number and the body is not tested. Where both handles overlap, the start
// wins because it is tried first.
int CDrawEllipseCurve::HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint)
{
    if (!bSelected)
        return HitTestFill(x, y, pView) ? 1 : 0;
    for (int handle = 1; handle <= GetArcHandleCount(pView); ++handle) {
        if (GetArcHandleRect(handle, pView).PtInRect(CPoint(x, y))) {
            if (pHandlePoint)
                *pHandlePoint = GetArcHandlePoint(handle, pView);
            return handle;
        }
    }
    return 0;
}

// ---- Placing an arc end ---------------------------------------------------------------------------

BOOL CDrawEllipseCurve::FindRayHit(const CPoint& from, const CPoint& through, ArcEnd& out) const
{
    // The quarters are tried in order and the first hit is taken. When none is hit, out is left as
    // it was.
    CBezierSegment quarters[4];
    GetQuarterSegments(quarters);
    for (UINT q = 0; q < 4; ++q) {
        double t = 0;
        if (IntersectRayQuarter(from, through, quarters[q], t)) {
            out.quarter = q;
            out.t = t < 0 ? 0 : (t > 1 ? 1 : t);
            return TRUE;
        }
    }
    return FALSE;
}

// Tests against the whole ellipse, whatever part of it the arc shows. Each quarter gives its
// samples without its end point, which the next quarter supplies as its start; the one extra
// element closes the ring.
BOOL CDrawEllipseCurve::IsInsideEllipse(int x, int y) const
{
    CBezierSegment quarters[4];
    GetQuarterSegments(quarters);
    POINT points[4 * kQuarterSamples + 1];
    int n = 0;
    for (UINT q = 0; q < 4; ++q)
        for (int k = 0; k < kQuarterSamples; ++k)
            points[n++] = GetSegmentPoint(quarters[q], k * kSampleStep);
    points[n++] = points[0];
    return PointInPolygon(points, n, x, y);
}

void CDrawEllipseCurve::DragHandle(int nHandle, int x, int y, CObjectView* /*pView*/)
{
    if (nHandle != 1 && nHandle != 2)
        return;
    const CPoint centre = GetCenterPoint();
    // The pointer's side decides the shape: inside or outside the ellipse is what UpdateKind is
    // told, apart from where the arc end lands.
    const BOOL pie = IsInsideEllipse(x, y);
    ArcEnd found;
    // The end is looked up along the ray from the centre through the pointer, so the pointer need
    // not be on the curve. A failed search keeps the old end, though the kind and bounds are still
    // updated.
    if (FindRayHit(centre, CPoint(x, y), found))
        (nHandle == 1 ? m_arcStart : m_arcEnd) = found;
    UpdateKind(pie);
    RecalcBounds();
}

// ---- Hit tests ----------------------------------------------------------------------------------

CSize CDrawEllipseCurve::GetOutlineTolerance(CObjectView* pView) const
{
    CSize tolerance = GetPixelTolerance(pView);
    // A wide outline can be hit across its own width: a pixel tolerance of 5 with an outline of 20
    // becomes 20 in both directions.
    if (tolerance.cx < m_outline.width)
        tolerance = CSize(m_outline.width, m_outline.width);
    return tolerance;
}

BOOL CDrawEllipseCurve::HitTestFill(int x, int y, CObjectView* /*pView*/)
{
    // This comes before the effects are asked, so an effect can be hit only within m_rcBounds.
    if (!m_rcBounds.PtInRect(CPoint(x, y)))
        return FALSE;
    const int count = GetPolygonPointCount();
    if (count >= 3) {
        std::vector<POINT> points(static_cast<size_t>(count));
        GetPolygonPoints(points.data(), count);
        if (PointInPolygon(points.data(), count, x, y))
            return TRUE;
    }
    return m_pEffects ? m_pEffects->PtInEffect(x, y, 0) : FALSE;
}

BOOL CDrawEllipseCurve::HitTestOutline(int x, int y, CObjectView* pView)
{
    switch (m_kind) {
    case ELLIPSE_FULL: return HitTestEllipseOutline(x, y, pView);
    case ELLIPSE_ARC:
    case ELLIPSE_PIE: return HitTestArcOutline(x, y, pView);
    default: return FALSE;
    }
}

BOOL CDrawEllipseCurve::HitTestEllipseOutline(int x, int y, CObjectView* pView)
{
    std::unique_ptr<CDC> pDC;
    if (pView) {
        pDC.reset(pView->CreateClientDC());
        pView->PrepareDC(pDC.get());
    }
    // The chord step corresponds to 4 device units, so the flattening follows the view's zoom.
    const int step = DeviceToDocLength(4, pDC.get());
    const CSize tolerance = GetOutlineTolerance(pView);
    CBezierSegment quarters[4];
    GetQuarterSegments(quarters);
    for (const CBezierSegment& quarter : quarters) {
        // A Bezier curve lies within the hull of its control points, so a quarter whose hull does
        // not hold the point is skipped without being flattened.
        if (!PointInHull(quarter, x, y))
            continue;
        const int n = ::GetSegmentStepCount(quarter, step);
        POINT prev = quarter.start;
        for (int j = 1; j <= n; ++j) {
            const POINT q = GetSegmentPoint(quarter, static_cast<double>(j) / n);
            if (PointInBand(prev, q, tolerance, x, y))
                return TRUE;
            prev = q;
        }
    }
    return FALSE;
}

// Follows the curve from the arc's start forward through the quarters to its end, testing only the
// visible part, and for a pie adds the two radii.
BOOL CDrawEllipseCurve::HitTestArcOutline(int x, int y, CObjectView* pView)
{
    const CSize tolerance = GetOutlineTolerance(pView);
    CBezierSegment quarters[4];
    GetQuarterSegments(quarters);
    // The mask keeps the index within the four quarters.
    const UINT s = m_arcStart.quarter & 3;
    const UINT e = m_arcEnd.quarter & 3;
    const double t0 = m_arcStart.t;
    const double t1 = m_arcEnd.t;
    const POINT start = GetSegmentPoint(quarters[s], t0);
    const POINT end = GetSegmentPoint(quarters[e], t1);
    // The chords of one quarter from the parameter 'from' through the grid to 'to'.
    auto hitsChords = [&](const CBezierSegment& quarter, double from, double to) {
        POINT prev = GetSegmentPoint(quarter, from);
        // Starts at the first grid sample beyond 'from', so no chord has zero length. With from at
        // 2.4 sample steps and to at 5.5, the samples are 3, 4 and 5, and the return line adds the
        // last piece up to 'to'.
        for (int k = static_cast<int>(from / kSampleStep) + 1; k * kSampleStep < to; ++k) {
            const POINT q = GetSegmentPoint(quarter, k * kSampleStep);
            if (PointInBand(prev, q, tolerance, x, y))
                return true;
            prev = q;
        }
        return PointInBand(prev, GetSegmentPoint(quarter, to), tolerance, x, y) != FALSE;
    };
    BOOL hit = FALSE;
    // Only when the end follows the start within one quarter is the arc a single piece. With the
    // end at or before the start in that quarter, it runs all the way round and takes the loop
    // below.
    if (s == e && t1 > t0) {
        hit = hitsChords(quarters[s], t0, t1);
    } else {
        UINT q = s;
        // Five passes cover the longest case: the rest of the start quarter, three whole quarters,
        // and the start quarter again up to t1. An arc from quarter 3 to quarter 1 visits 3, 0 and
        // 1.
        for (int passed = 0; passed < 5 && !hit; ++passed) {
            const bool first = passed == 0;
            // The first pass never counts as the last; otherwise an arc that starts and ends in
            // the same quarter would stop before going round.
            const bool last = !first && q == e;
            if (PointInHull(quarters[q], x, y))
                hit = hitsChords(quarters[q], first ? t0 : 0.0, last ? t1 : 1.0);
            if (last)
                break;
            q = (q + 1) & 3;
        }
    }
    if (!hit && m_kind == ELLIPSE_PIE) {
        const POINT centre = GetCenterPoint();
        hit = PointInBand(end, centre, tolerance, x, y) || PointInBand(centre, start, tolerance, x, y);
    }
    return hit;
}

BOOL CDrawEllipseCurve::GetTestPoint(const CRect& rect, CPoint& point) const
{
    return RectTestPoint(rect, m_rcBounds, point);
}

// The rectangle is judged by the single point GetTestPoint picks, and a rectangle without one
// misses the effects as well. An unfilled ellipse answers only on its outline, a filled one on its
// whole area.
BOOL CDrawEllipseCurve::Intersects(const CRect& rect, CObjectView* pView, int nFlag)
{
    CPoint p;
    if (!GetTestPoint(rect, p))
        return FALSE;
    const BOOL hit = m_fill.kind == FillRecord::kNone ? HitTestOutline(p.x, p.y, pView) : HitTestFill(p.x, p.y, pView);
    if (hit)
        return TRUE;
    return m_pEffects ? m_pEffects->Intersects(rect, pView, nFlag) : FALSE;
}

// Unlike Intersects, this takes the interior as hit even when the ellipse has no fill.
BOOL CDrawEllipseCurve::HitTestShape(const CRect& rect, CObjectView* pView, int nFlag)
{
    CPoint p;
    if (!GetTestPoint(rect, p))
        return FALSE;
    if (HitTestFill(p.x, p.y, pView))
        return TRUE;
    return m_pEffects ? m_pEffects->HitTestShape(rect, pView, nFlag) : FALSE;
}

BOOL CDrawEllipseCurve::IsLinkTarget(CObjectView* pView, UINT /*nFlags*/, int /*x*/, int /*y*/)
{
    return pView && pView->GetLinkMode() == 3;
}

// ---- Creation drag --------------------------------------------------------------------------------

void CDrawEllipseCurve::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    // Only the creation drag is handled here; otherwise the base moves the handle alone and the
    // corners are not reset from the bounds.
    if (!pView || !pView->AreHandlesHidden()) {
        CTelvaObj::MoveHandleTo(nHandle, x, y, pView);
        return;
    }
    CRect& r = m_rcBounds;
    const int ax = m_anchor.x;
    const int ay = m_anchor.y;
    switch (m_dragMode) {
    case 1: {
        // From the centre: the opposite sides move the other way.
        const CRect old = r;
        // The centre stays put: bounds (100, 100, 200, 200) with the pointer at (210, 220) become
        // (90, 80, 210, 220). The old rectangle is copied first because r refers to m_rcBounds
        // itself.
        r = CRect(old.left - (x - old.right), old.top - (y - old.bottom), x, y);
        break;
    }
    case 2: {
        // A circle with the anchor at a corner of its square, on the pointer's side.
        const int side = std::abs(x - ax);
        // The side comes from the horizontal distance alone; y only chooses above or below. Anchor
        // (100, 100) and pointer (160, 90) give left 100, top 40, right 160, bottom 100.
        r.left = std::min(ax, x);
        r.right = std::max(ax, x);
        r.top = y >= ay ? ay : ay - side;
        r.bottom = y >= ay ? ay + side : ay;
        break;
    }
    case 3: {
        // Here the anchor is the centre and the horizontal distance the radius: anchor (100, 100)
        // and x = 160 give (40, 40, 160, 160).
        const int h = std::abs(x - ax);
        r = CRect(ax - h, ay - h, ax + h, ay + h);
        break;
    }
    default:
        CTelvaObj::MoveHandleTo(nHandle, x, y, pView);
        break;
    }
    // The drag changes only the bounds, so the corners have to be derived from them afterwards;
    // curve and hit tests rely on the corners.
    SetCornersFromBounds();
}

// Not a mere query: the object itself is resized before its bounds are returned.
CRect CDrawEllipseCurve::ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView)
{
    MoveHandleTo(nHandle, x, y, pView);
    return m_rcBounds;
}

// ---- Transformations ------------------------------------------------------------------------------

void CDrawEllipseCurve::GetCorners(CPoint corners[4])
{
    for (int i = 0; i < 4; ++i)
        corners[i] = m_corners[i];
}

void CDrawEllipseCurve::Offset(int dx, int dy)
{
    for (CPoint& p : m_corners)
        p.Offset(dx, dy);
    if (m_pEffects)
        m_pEffects->Offset(dx, dy);
    // Comes last so that the bounds are taken from the moved corners; the other transformations
    // that recompute bounds keep the same order.
    RecalcBounds();
}

void CDrawEllipseCurve::Flip(int cx, int cy, int nDirection)
{
    QuarterTurnPoints(m_corners, 4, cx, cy, nDirection);
    if (m_pEffects)
        m_pEffects->Flip(cx, cy, nDirection);
    RecalcBounds();
}

void CDrawEllipseCurve::Mirror(int ax, int ay, BOOL bHorizontal)
{
    CTelvaObj::Mirror(ax, ay, bHorizontal);
    // The end points are taken before the corners are mirrored, since an arc end is stored as
    // quarter and parameter and its position depends on the frame.
    CPoint ends[2] = {GetArcEndPoint(m_arcStart), GetArcEndPoint(m_arcEnd)};
    MirrorPoints(ends, 2, ax, ay, bHorizontal);
    MirrorPoints(m_corners, 4, ax, ay, bHorizontal);
    // The mirrored frame runs the other way round: the ends are found again on it and swap
    // places, so the arc keeps its side of the ellipse.
    const CPoint from(ax, ay);
    FindRayHit(from, ends[0], m_arcStart);
    FindRayHit(from, ends[1], m_arcEnd);
    std::swap(m_arcStart, m_arcEnd);
    if (m_pEffects)
        m_pEffects->Mirror(ax, ay, bHorizontal);
}

void CDrawEllipseCurve::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    // No saved offsets are passed, so the skew applies to the current corners and repeated calls
    // add up. SkewSaved is the variant for a running drag.
    SkewPoints(m_corners, static_cast<const DoublePoint*>(nullptr), 4, cx, cy, factor, bHorizontal);
    if (m_pEffects)
        m_pEffects->Skew(cx, cy, factor, bHorizontal);
    RecalcBounds();
}

void CDrawEllipseCurve::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    // The bounds as the base scales them, but an empty reference extent leaves its axis alone.
    const CRect reference(left, top, right, bottom);
    // The bounds are scaled as two points with the same reference as the corners, instead of being
    // recomputed from them at the end.
    CPoint bounds[2] = {m_rcBounds.TopLeft(), m_rcBounds.BottomRight()};
    ScalePointsByHandle(bounds, 2, ax, ay, dx, dy, reference);
    m_rcBounds.SetRect(bounds[0], bounds[1]);
    ScalePointsByHandle(m_corners, 4, ax, ay, dx, dy, reference);
    if (m_pEffects)
        m_pEffects->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
}

// Opens a rotate or skew drag: the corners are kept as offsets from (cx, cy) in double, and
// RotateSaved and SkewSaved start from them each time, so rounding does not build up. A second
// call replaces the first set.
void CDrawEllipseCurve::SaveCoords(int cx, int cy)
{
    delete[] m_pSavedCorners;
    m_pSavedCorners = new DoublePoint[4];
    SaveOffsets(m_pSavedCorners, m_corners, 4, cx, cy);
    if (m_pEffects)
        m_pEffects->SaveCoords(cx, cy);
}

void CDrawEllipseCurve::FreeSavedCoords(CObjectView* pView)
{
    delete[] m_pSavedCorners;
    // The null pointer ends the drag for RotateSaved and SkewSaved, which leave the corners alone
    // without saved offsets.
    m_pSavedCorners = nullptr;
    if (!m_pEffects)
        return;
    m_pEffects->FreeSavedCoords(pView);
    const int handle = pView ? pView->GetDragHandle() : 0;
    if (handle == 2 || handle == 4 || handle == 6 || handle == 8)
        UpdateEffects(pView);
}

// The angle counts from the saved position, not from the last call: 10 degrees followed by 15 ends
// at 15, where two calls of Rotate would end at 25.
void CDrawEllipseCurve::RotateSaved(double c, double s, int cx, int cy)
{
    CTelvaObj::RotateSaved(c, s, cx, cy);
    if (!m_pSavedCorners)
        return;
    RotatePoints(m_corners, m_pSavedCorners, 4, c, s, cx, cy);
    if (m_pEffects)
        m_pEffects->RotateSaved(c, s, cx, cy);
    RecalcBounds();
}

void CDrawEllipseCurve::Rotate(double c, double s, int cx, int cy)
{
    RotatePoints(m_corners, static_cast<const DoublePoint*>(nullptr), 4, c, s, cx, cy);
    if (m_pEffects)
        m_pEffects->Rotate(c, s, cx, cy);
    RecalcBounds();
}

void CDrawEllipseCurve::RotateAbout(double c, double s, int cx, int cy)
{
    Rotate(c, s, cx, cy);
}

void CDrawEllipseCurve::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    CTelvaObj::SkewSaved(cx, cy, factor, bHorizontal);
    if (!m_pSavedCorners)
        return;
    SkewPoints(m_corners, m_pSavedCorners, 4, cx, cy, factor, bHorizontal);
    if (m_pEffects)
        m_pEffects->SkewSaved(cx, cy, factor, bHorizontal);
    RecalcBounds();
}

// ---- Mouse on the object's own handles --------------------------------------------------------------

void CDrawEllipseCurve::OnContextMenu(CObjectView* pView, CPoint point)
{
    ShowContextMenu(kContextMenu, pView, point);
}

void CDrawEllipseCurve::OnLButtonDown(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    if (!pView)
        return;
    CPoint point;
    const int handle = HitTest(x, y, pView, TRUE, &point);
    // Stored even when it is 0, so a click beside the handles clears the previous drag handle; the
    // tool state changes only on a hit.
    pView->SetDragHandle(handle);
    if (handle != 0) {
        pView->SetToolState(kArcDragState);
        pView->SetHandleHit(TRUE);
    }
}

// Draws once before the arc changes and once after. On an inverting track DC the first pass erases
// the old outline, so it must come before DragHandle.
void CDrawEllipseCurve::OnMouseMove(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    if (!pView)
        return;
    const int handle = pView->GetDragHandle();
    if (pView->GetToolState() != kArcDragState || handle == 0)
        return;
    CDC* pTrackDC = pView->GetTrackDC();
    if (pTrackDC)
        Draw(pTrackDC, pView);
    DragHandle(handle, x, y, pView);
    if (pTrackDC)
        Draw(pTrackDC, pView);
}

void CDrawEllipseCurve::EndDrag(CObjectView* pView)
{
    if (!pView)
        return;
    // Without a running track there is nothing to finish, and neither the effects nor the views
    // are touched.
    if (pView->GetTrackMode() == 0)
        return;
    pView->SetObjectTrackDC(0);
    // The effects are updated once the arc has its final shape, and before the views are told to
    // repaint.
    if (m_pEffects && pView->GetToolState() == kArcDragState)
        UpdateEffects(pView);
    if (CTelvaDoc* pDoc = pView->GetDocument())
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}
