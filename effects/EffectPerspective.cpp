/*
 * Rewrites curve points in place so that an outline lying in the base quadrilateral lands in the
 * current one. ApplyToPath recomputes the vanishing points, picks an origin corner and a mode,
 * fills one PerspectiveMapping and then runs its Map over the points. A corner drag goes from
 * OnLButtonDown, which saves the corners, through OnMouseMove to MoveHandleTo, which falls back on
 * them when the quadrilateral stops being convex. The transformations move base and current
 * corners alike, so the mapping between them travels with the object. Corners run clockwise on the
 * page, an order the convexity test relies on.
 */
#include "effects/EffectPerspective.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/DrawUtils.h"
#include "curves/CurveViewState.h"
#include "model/EffectKindStorage.h"
#include "effects/EffectPathPoints.h"
#include "model/ViewClientDC.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"

IMPLEMENT_SERIAL(CEffectPerspective, CEffectBase, 1)

namespace {

// Half the side of a corner handle: DrawFrame paints and HitTestHandle accepts a square of twice
// this size.
constexpr int kHandlePixels = 4;
// Stands in for the distance to a vanishing point along edges that have none. It is so large that
// the foreshortening drops out: 1000 * 1e12 / (1000 + 1e12) is 999.999999.
constexpr double kNoVanishingPoint = 1e12;
constexpr double kSmallestAngle = 1e-7;

// Modes of one mapping: two, one or no vanishing points.
enum { kTwoPoints = 0, kOnePoint = 1, kNoPoints = 2 };

// a x b with y turned upwards.
double CrossUp(double ax, double ay, double bx, double by)
{
    // Positive when b lies counterclockwise of a as seen on the page. Right (1, 0) and up (0, -1)
    // give 1 * 1 - 0 = 1.
    return ax * -by - -ay * bx;
}

// What one ApplyToPath works out before it maps the points.
struct PerspectiveMapping {
    int mode = kNoPoints;
    POINT origin{};          // base corner g
    double cosTheta = 1.0;
    double sinTheta = 0.0;
    double sinPhi = 1.0;
    double cotPhi = 0.0;
    double baseD = 0.0;      // LD, LQ
    double baseQ = 0.0;
    POINT o{};               // current corners g, dst, q
    POINT d{};
    POINT q{};
    double curD = 0.0;       // LD', LQ'
    double curQ = 0.0;
    // Unit vectors from the current origin corner towards dst and q; Map walks a and b twips along
    // them.
    double uDx = 0.0, uDy = 0.0, uQx = 0.0, uQy = 0.0;
    // Distances from the current origin corner to the vanishing points on the dst and the q side;
    // a side whose edges are parallel gets kNoVanishingPoint.
    double h1 = 0.0, h2 = 0.0;
    // Scales chosen so that a base edge's far end lands exactly on its current corner.
    double sD = 1.0, sQ = 1.0;
    // In one-point mode, TRUE when the edge from the origin to dst belongs to the pair that stays
    // parallel, so that the vanishing point lies on the q side.
    BOOL dstParallel = FALSE;
    double v1x = 0.0, v1y = 0.0;   // vanishing point on the dst side (mode 0) or the one (mode 1)
    double v2x = 0.0, v2y = 0.0;   // vanishing point on the q side (mode 0)

    // The new place of one point; FALSE when it keeps its old one.
    BOOL Map(POINT& p) const
    {
        // The point is first expressed in the base box: u is its distance from the origin corner
        // along the edge to q, v along the edge to dst. The cotangent and sine terms allow for
        // base edges that are not at right angles, as after a skew.
        const double dx = static_cast<double>(p.x) - origin.x;
        const double dy = static_cast<double>(origin.y) - p.y;
        const double e = dx * cosTheta + dy * sinTheta;
        const double f = -dx * sinTheta + dy * cosTheta;
        const double u = e - f * cotPhi;
        const double v = f / sinPhi;
        double a = 0.0;
        double b = 0.0;
        if (mode == kNoPoints) {
            // Without vanishing points each edge is stretched evenly: v = 50 on a base edge of 100
            // goes to a = 30 on a current edge of 60.
            a = v * curD / baseD;
            b = u * curQ / baseQ;
        } else {
            // On the far side of a vanishing line the foreshortening has no value.
            if (v + h1 == 0.0 || u + h2 == 0.0)
                return FALSE;
            // Equal steps shrink towards the vanishing point. With a base edge of 100, h1 = 300
            // and a current edge of 60, sD is 60 / 75 = 0.8; v = 100 gives 60, while v = 50 gives
            // about 34.3, past the middle.
            a = v * h1 / (v + h1) * sD;
            b = u * h2 / (u + h2) * sQ;
        }
        if (!std::isfinite(a) || !std::isfinite(b))
            return FALSE;
        // The images of u and v on the two current edges, already cut to whole twips before the
        // lines through them are intersected.
        const POINT pa = {TruncCoordinate(a * uDx + o.x), TruncCoordinate(a * uDy + o.y)};
        const POINT pb = {TruncCoordinate(b * uQx + o.x), TruncCoordinate(b * uQy + o.y)};
        const double edgeDx = static_cast<double>(d.x) - o.x, edgeDy = static_cast<double>(d.y) - o.y;
        const double edgeQx = static_cast<double>(q.x) - o.x, edgeQy = static_cast<double>(q.y) - o.y;
        double a2x = 0.0, a2y = 0.0, b2x = 0.0, b2y = 0.0;
        // A second point for each line: the line through pa runs the way the q edges do, the line
        // through pb the way the dst edges do. Edges that meet send their line to the vanishing
        // point; parallel edges lend their direction, added to pa or pb.
        if (mode == kTwoPoints) {
            a2x = v2x, a2y = v2y, b2x = v1x, b2y = v1y;
        } else if (mode == kOnePoint && dstParallel) {
            a2x = v1x, a2y = v1y, b2x = pb.x + edgeDx, b2y = pb.y + edgeDy;
        } else if (mode == kOnePoint) {
            a2x = pa.x + edgeQx, a2y = pa.y + edgeQy, b2x = v1x, b2y = v1y;
        } else {
            a2x = pa.x + edgeQx, a2y = pa.y + edgeQy, b2x = pb.x + edgeDx, b2y = pb.y + edgeDy;
        }
        // The same solution as in IntersectLines, with t = 0 at pa and t = 1 at the second point
        // of its line. Parallel lines leave the point untouched, since p is written only after the
        // last test.
        const double den = (pa.x - a2x) * (b2y - pb.y) + (pb.x - b2x) * (pa.y - a2y);
        if (den == 0.0)
            return FALSE;
        const double t = ((b2y - pb.y) * pa.x + pb.x * (pa.y - b2y) + b2x * (pb.y - pa.y)) / den;
        if (!std::isfinite(t))
            return FALSE;
        p.x = TruncCoordinate(pa.x + (a2x - pa.x) * t);
        p.y = TruncCoordinate(pa.y + t * (a2y - pa.y));
        return TRUE;
    }
};

// The origin corner and its neighbours of the one-vanishing-point mode, by the corners'
// distances to the point that exists.
void ChooseOnePointCorners(const double dist[4], BOOL bFirst, int& g, int& dst, int& q, BOOL& dstParallel)
{
    struct Row {
        int g, dst, q;
        BOOL dstParallel;
    };
    // In each row dst is the corner after g and q the one before it, the same turning sense that
    // ApplyToPath sets up for the other modes. dstParallel follows from the pair: for the left and
    // right edges, g = 0 with dst = 1 is the top edge, which stays parallel.
    static const Row kFirst[4] = {{0, 1, 3, TRUE}, {1, 2, 0, FALSE}, {3, 0, 2, FALSE}, {2, 3, 1, TRUE}};
    static const Row kSecond[4] = {{3, 0, 2, TRUE}, {0, 1, 3, FALSE}, {2, 3, 1, FALSE}, {1, 2, 0, TRUE}};
    int row = 0;
    // The comparisons settle on the corner farthest from the vanishing point, so distances are
    // measured towards it. For the left and right edges, distances 500, 400, 200, 250 for corners
    // 0 to 3 give row 0 and thus corner 0. Ties go to the first choice.
    if (bFirst)
        row = dist[0] >= dist[3] ? (dist[0] >= dist[1] ? 0 : 1) : (dist[3] >= dist[2] ? 2 : 3);
    else
        row = dist[3] >= dist[2] ? (dist[3] >= dist[0] ? 0 : 1) : (dist[2] >= dist[1] ? 2 : 3);
    const Row& r = bFirst ? kFirst[row] : kSecond[row];
    g = r.g, dst = r.dst, q = r.q, dstParallel = r.dstParallel;
}

CDC* PerspectiveTrackDC(CObjectView* pView)
{
    return pView ? pView->GetTrackDC() : nullptr;
}

}  // namespace

// Leaves the corners at zero until SetCorners, Clone or loading fills them; reading an archive
// creates the object through this constructor.
CEffectPerspective::CEffectPerspective() : CEffectBase(kPerspective) {}

CEffectPerspective::CEffectPerspective(int left, int top, int right, int bottom) : CEffectBase(kPerspective)
{
    SetCorners(left, top, right, bottom);
}

// Neighbouring indices share an edge, and index 3 joins up with 0. With both sets equal the
// mapping changes nothing until a corner is moved. m_saved is not touched.
void CEffectPerspective::SetCorners(int left, int top, int right, int bottom)
{
    m_base[0] = {left, top};
    m_base[1] = {right, top};
    m_base[2] = {right, bottom};
    m_base[3] = {left, bottom};
    std::copy(m_base, m_base + 4, m_current);
}

void CEffectPerspective::Serialize(CArchive& ar)
{
    CEffectBase::Serialize(ar);
    auto corners = [&](POINT* points) {
        for (int i = 0; i < 4; ++i) {
            if (ar.IsStoring())
                ar << points[i].x << points[i].y;
            else
                ar >> points[i].x >> points[i].y;
        }
    };
    // The order of these calls and of the loop below is the stored layout, so reading and writing
    // must change together. The coordinates of an absent vanishing point are stored too.
    corners(m_base);
    corners(m_current);
    for (VanishingPoint& vp : m_vp) {
        if (ar.IsStoring()) {
            ar << vp.exists << vp.x << vp.y;
            continue;
        }
        ar >> vp.exists >> vp.x >> vp.y;
        // A point said to exist is drawn and carried by every transform: it must be a number.
        if ((vp.exists != 0 && vp.exists != 1) || (vp.exists && !(std::isfinite(vp.x) && std::isfinite(vp.y))))
            AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    }
    // MoveHandleTo falls back on m_saved, so a loaded effect needs valid corners there even before
    // its first drag.
    if (!ar.IsStoring())
        std::copy(m_current, m_current + 4, m_saved);
}

CEffectBase* CEffectPerspective::Clone()
{
    // m_saved is left out because it belongs to a drag; OnLButtonDown fills it in the copy.
    auto* pCopy = new CEffectPerspective;
    std::copy(m_base, m_base + 4, pCopy->m_base);
    std::copy(m_current, m_current + 4, pCopy->m_current);
    pCopy->m_vp[0] = m_vp[0];
    pCopy->m_vp[1] = m_vp[1];
    return pCopy;
}

// ---- Vanishing points -------------------------------------------------------------------------------

BOOL CEffectPerspective::IntersectLines(double a, double b, double c, double d, double e, double f, double g,
                                        double h, double& x, double& y)
{
    // The points are (a, b) and (c, d) on the first line, (e, f) and (g, h) on the second; the
    // meeting point may lie beyond either pair. For (0, 0)-(10, 0) and (4, -2)-(4, 8), den is -100
    // and t is -40 / -100 = 0.4, giving (4, 0). When den is 0, x and y are not written.
    const double den = (a - c) * (h - f) + (e - g) * (b - d);
    if (den == 0.0)
        return FALSE;
    const double t = ((h - f) * a + e * (b - h) + g * (f - b)) / den;
    x = a + (c - a) * t;
    y = b + t * (d - b);
    return std::isfinite(x) && std::isfinite(y);
}

void CEffectPerspective::UpdateVanishingPoints()
{
    const POINT* c = m_current;
    auto meet = [](VanishingPoint& vp, const POINT& p1, const POINT& p2, const POINT& p3, const POINT& p4) {
        // Locals take the result so that a failed intersection leaves the old coordinates in vp.
        double x = 0.0;
        double y = 0.0;
        vp.exists = IntersectLines(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, x, y) ? 1 : 0;
        if (vp.exists)
            vp.x = x, vp.y = y;
    };
    // The pairs depend on the corner order: 0-3 and 1-2 are the left and right edges, 2-3 and 0-1
    // the bottom and top ones.
    meet(m_vp[0], c[0], c[3], c[1], c[2]);
    meet(m_vp[1], c[2], c[3], c[0], c[1]);
}

BOOL CEffectPerspective::AreCornersValid(const POINT corners[4])
{
    for (int i = 0; i < 4; ++i) {
        const POINT& p0 = corners[i];
        const POINT& p1 = corners[(i + 1) % 4];
        const POINT& p2 = corners[(i + 2) % 4];
        const double ex = static_cast<double>(p1.x) - p0.x, ey = static_cast<double>(p1.y) - p0.y;
        const double fx = static_cast<double>(p2.x) - p1.x, fy = static_cast<double>(p2.y) - p1.y;
        // The cross product of two successive edges, with y downwards, is positive for a clockwise
        // turn. A box 200 wide and 100 high gives 200 * 100 - 0 * 0 = 20000 at its first turn.
        // Corners that coincide or lie on one line give 0 and fail, as does a counterclockwise
        // order.
        if (!(ex * fy - ey * fx > 0.0))
            return FALSE;
    }
    return TRUE;
}

// Covers the current corners only; vanishing points, which may lie far outside, do not count.
CRect CEffectPerspective::GetBoundingRect()
{
    CRect rect(m_current[0], m_current[0]);
    for (const POINT& p : m_current) {
        rect.left = std::min(rect.left, p.x);
        rect.top = std::min(rect.top, p.y);
        rect.right = std::max(rect.right, p.x);
        rect.bottom = std::max(rect.bottom, p.y);
    }
    return rect;
}

// ---- The mapping ----------------------------------------------------------------------------------------

void CEffectPerspective::ApplyToPath(CPtrArray* pPaths, int nPathKind)
{
    // Artistic text, the only owner of glyph paths, is not there to hand one over.
    if (nPathKind == kGlyphPath || !pPaths)
        return;
    // Must come first: the mode depends on which points exist, and the swap further down may have
    // left the two in the other order.
    UpdateVanishingPoints();
    PerspectiveMapping m;
    const BOOL h1 = m_vp[0].exists, h2 = m_vp[1].exists;
    int g = 3, next = 0, prev = 2;
    if (h1 && h2) {
        m.mode = kTwoPoints;
        double best = 0.0;
        g = 0;
        for (int k = 0; k < 4; ++k) {
            const double sum = DistanceToPointD(m_current[k], m_vp[0].x, m_vp[0].y)
                               + DistanceToPointD(m_current[k], m_vp[1].x, m_vp[1].y);
            // The corner with the largest sum of distances becomes the origin; on a tie the lower
            // index stays.
            if (sum > best)
                best = sum, g = k;
        }
    } else if (h1 || h2) {
        m.mode = kOnePoint;
        const VanishingPoint& v = h1 ? m_vp[0] : m_vp[1];
        double dist[4];
        for (int k = 0; k < 4; ++k)
            dist[k] = DistanceToPointD(m_current[k], v.x, v.y);
        ChooseOnePointCorners(dist, h1, g, next, prev, m.dstParallel);
        m.v1x = v.x, m.v1y = v.y;
    }
    if (m.mode != kOnePoint) {
        next = (g + 1) % 4;
        prev = (g + 3) % 4;
        const POINT& o = m_current[g];
        // Pairs the points with the edges: afterwards the first lies on the dst side and the
        // second on the q side. The swap works on m_vp itself, so an index names its pair of edges
        // again only after UpdateVanishingPoints.
        if (CrossUp(m_vp[0].x - o.x, m_vp[0].y - o.y, m_vp[1].x - o.x, m_vp[1].y - o.y) > 0.0)
            std::swap(m_vp[0], m_vp[1]);
        // Seen from the origin corner, dst must lie counterclockwise of q, because Map measures v
        // in that turning sense. The one-point table has this built in.
        if (CrossUp(static_cast<double>(m_current[next].x) - o.x, static_cast<double>(m_current[next].y) - o.y,
                    static_cast<double>(m_current[prev].x) - o.x, static_cast<double>(m_current[prev].y) - o.y)
            > 0.0)
            std::swap(next, prev);
        m.v1x = m_vp[0].x, m.v1y = m_vp[0].y;
        m.v2x = m_vp[1].x, m.v2y = m_vp[1].y;
    }
    const int dst = next, q = prev;

    const POINT& O = m_base[g];
    const POINT& D = m_base[dst];
    const POINT& Q = m_base[q];
    m.origin = O;
    m.baseQ = Distance(O, Q);
    m.baseD = Distance(O, D);
    const double theta = GetAngle(Q, O, TRUE);
    m.sinTheta = std::sin(theta);
    m.cosTheta = std::cos(theta);
    const double phi = CDrawUtils::GetVectorAngle(static_cast<double>(Q.x) - O.x, static_cast<double>(Q.y) - O.y,
                                                  static_cast<double>(D.x) - O.x, static_cast<double>(D.y) - O.y);
    // A box without width or height (its base edges along one line) gives the points no
    // coordinates along its edges: the outline stays as it is.
    if (!(phi > kSmallestAngle) || m.baseD == 0.0 || m.baseQ == 0.0)
        return;
    m.sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    // At a right angle cos gives rounding noise, which would cost points a twip.
    m.cotPhi = std::fabs(cosPhi) < 1e-12 ? 0.0 : cosPhi / m.sinPhi;

    m.o = m_current[g];
    m.d = m_current[dst];
    m.q = m_current[q];
    m.curD = Distance(m.o, m.d);
    m.curQ = Distance(m.o, m.q);
    if (m.curD == 0.0 || m.curQ == 0.0)
        return;
    m.uDx = (static_cast<double>(m.d.x) - m.o.x) / m.curD;
    m.uDy = (static_cast<double>(m.d.y) - m.o.y) / m.curD;
    m.uQx = (static_cast<double>(m.q.x) - m.o.x) / m.curQ;
    m.uQy = (static_cast<double>(m.q.y) - m.o.y) / m.curQ;

    if (m.mode == kTwoPoints) {
        m.h1 = DistanceToPointD(m.o, m.v1x, m.v1y);
        m.h2 = DistanceToPointD(m.o, m.v2x, m.v2y);
    } else if (m.mode == kOnePoint) {
        const double toV = DistanceToPointD(m.o, m.v1x, m.v1y);
        // Only the side that runs to the vanishing point is foreshortened; the other gets the huge
        // distance and stays practically even.
        m.h1 = m.dstParallel ? kNoVanishingPoint : toV;
        m.h2 = m.dstParallel ? toV : kNoVanishingPoint;
    }
    if (m.mode != kNoPoints) {
        m.sD = m.curD / (m.h1 * m.baseD / (m.h1 + m.baseD));
        m.sQ = m.curQ / (m.h2 * m.baseQ / (m.h2 + m.baseQ));
        // A corner on its own vanishing point leaves no room to foreshorten into.
        if (!std::isfinite(m.sD) || !std::isfinite(m.sQ))
            return;
    }
    // A point for which Map returns FALSE keeps its old place, so the result is ignored.
    ForEachCurvePathPoint(pPaths, [&](POINT& p) { m.Map(p); });
}

// ---- Handles and the corner drag ------------------------------------------------------------------------

int CEffectPerspective::HitTestHandle(int x, int y, CObjectView* pView, int /*nFlag*/)
{
    // The reach is constant on the screen and so varies in document units with the view. The
    // square is half open: with a reach of 60, a corner at x = 1000 is hit from 940 to 1059. Where
    // handles overlap, the lowest number wins, and 0 means no hit.
    const CSize s = CCurveViewState::PixelsToDocSize(pView, kHandlePixels);
    for (int n = 1; n <= 4; ++n) {
        const POINT& c = m_current[n - 1];
        if (c.x - s.cx <= x && x < c.x + s.cx && c.y - s.cy <= y && y < c.y + s.cy)
            return n;
    }
    return 0;
}

CPoint CEffectPerspective::GetHandle(CObjectView* pView)
{
    const int handle = pView ? pView->GetDragHandle() : 0;
    if (handle < 1 || handle > 4)
        return CPoint(0, 0);
    return CPoint(m_current[handle - 1]);
}

void CEffectPerspective::MoveHandleTo(int nHandle, int x, int y, CObjectView* /*pView*/)
{
    if (nHandle < 1 || nHandle > 4)
        return;
    m_current[nHandle - 1] = {x, y};
    // A corner that would break convexity puts all four back to where the drag began, not to the
    // last good position. The other three have not moved since, so the next mouse position can
    // simply be tried again. This needs m_saved to be filled beforehand.
    if (!AreCornersValid(m_current))
        std::copy(m_saved, m_saved + 4, m_current);
    UpdateVanishingPoints();
}

void CEffectPerspective::OnLButtonDown(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    if (!pView)
        return;
    const int hit = HitTestHandle(x, y, pView, 1);
    // Set even for a miss: the 0 keeps OnMouseMove from dragging.
    pView->SetDragHandle(hit);
    if (hit == 0)
        return;
    pView->SetToolState(3);
    pView->SetHandleHit(TRUE);
    std::copy(m_current, m_current + 4, m_saved);
}

void CEffectPerspective::OnMouseMove(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    if (!pView || pView->GetDragHandle() == 0)
        return;
    CDC* pTrackDC = PerspectiveTrackDC(pView);
    // Drawing the frame a second time at the old corners erases it, so this must happen before
    // MoveHandleTo changes the corners or vanishing points. Without a tracking DC the corner still
    // moves, only unseen.
    if (pTrackDC)
        DrawFrame(pTrackDC, pView);
    MoveHandleTo(pView->GetDragHandle(), x, y, pView);
    if (pTrackDC)
        DrawFrame(pTrackDC, pView);
}

void CEffectPerspective::OnLButtonUp(CObjectView* pView)
{
    if (pView && pView->GetTrackMode() != 0)
        pView->SetObjectTrackDC(0);
}

// ---- Drawing -------------------------------------------------------------------------------------------

void CEffectPerspective::DrawFrame(CDC* pDC, CObjectView* pView)
{
    if (!pDC)
        return;
    const CSize s = CCurveViewState::PixelsToDocSize(pView, kHandlePixels);
    const int saved = pDC->SaveDC();
    CPen fallback(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* pPen = pView ? pView->GetSelectTrackPen() : nullptr;
    pDC->SelectObject(pPen ? pPen : &fallback);
    // Both this mode and DSTINVERT undo themselves when repeated, which OnMouseMove uses to erase
    // the frame. Nothing may therefore be drawn differently between two calls for the same
    // corners.
    pDC->SetROP2(R2_NOTXORPEN);
    for (const POINT& c : m_current)
        pDC->PatBlt(c.x - s.cx, c.y - s.cy, 2 * s.cx, 2 * s.cy, DSTINVERT);
    pDC->Polyline(m_current, 4);
    // Polyline does not close the figure, so the edge from the last corner to the first is drawn
    // separately.
    pDC->MoveTo(m_current[3]);
    pDC->LineTo(m_current[0]);
    CPen* pGuide = pView ? pView->GetGuideTrackPen() : nullptr;
    pDC->SelectObject(pGuide ? pGuide : &fallback);
    for (const VanishingPoint& vp : m_vp) {
        if (!vp.exists || !std::isfinite(vp.x) || !std::isfinite(vp.y)
            || !CCurveViewState::IsInPasteboard(pView, TruncCoordinate(vp.x), TruncCoordinate(vp.y)))
            continue;
        const int x = TruncCoordinate(vp.x), y = TruncCoordinate(vp.y);
        pDC->MoveTo(x - s.cx, y - s.cy);
        pDC->LineTo(x + s.cx, y + s.cy);
        pDC->MoveTo(x - s.cx, y + s.cy);
        pDC->LineTo(x + s.cx, y - s.cy);
    }
    // Also takes the fallback pen out of the DC before its destructor deletes it.
    pDC->RestoreDC(saved);
}

void CEffectPerspective::DrawTracker(CDC* pDC, int /*nState*/, CObjectView* pView)
{
    DrawFrame(pDC, pView);
}

void CEffectPerspective::DrawFeedback(CObjectView* pView)
{
    DrawOnClientDC(pView, [&](CDC* pDC) { DrawFrame(pDC, pView); });
}

// ---- Transformations --------------------------------------------------------------------------------

template <typename Map>
void CEffectPerspective::MapGeometry(Map map)
{
    // The map gets corners with its last argument true and vanishing points with false. Corners
    // end as whole twips, while vanishing points keep their fractions and are carried along rather
    // than intersected anew. Absent ones are skipped.
    for (POINT* set : {m_base, m_current})
        for (int i = 0; i < 4; ++i) {
            double x = set[i].x, y = set[i].y;
            map(x, y, true);
            set[i] = {TruncCoordinate(x), TruncCoordinate(y)};
        }
    for (VanishingPoint& vp : m_vp)
        if (vp.exists)
            map(vp.x, vp.y, false);
}

void CEffectPerspective::Offset(int dx, int dy)
{
    MapGeometry([&](double& x, double& y, bool) { x += dx, y += dy; });
}

void CEffectPerspective::Flip(int cx, int cy, int nDirection)
{
    // A quarter turn about the centre, not a reflection. With y downwards, a point 10 to the right
    // goes to 10 above the centre for a nonzero direction and to 10 below it for zero.
    MapGeometry([&](double& x, double& y, bool) {
        const double rx = x - cx, ry = y - cy;
        if (nDirection)
            x = cx + ry, y = cy - rx;
        else
            x = cx - ry, y = cy + rx;
    });
}

void CEffectPerspective::Rotate(double c, double s, int cx, int cy)
{
    MapGeometry([&](double& x, double& y, bool bInteger) {
        // Turns with y upwards, so a positive s is counterclockwise on the page. For corners the
        // offset from the centre is cut, not the coordinate itself: 7.9 becomes 7 and -7.9 becomes
        // -7, both towards the centre.
        const double X = x - cx, Y = -(y - cy);
        const double nx = c * X - s * Y, ny = s * X + c * Y;
        x = cx + (bInteger ? std::trunc(nx) : nx);
        y = cy - (bInteger ? std::trunc(ny) : ny);
    });
}

void CEffectPerspective::RotateAbout(double c, double s, int cx, int cy)
{
    Rotate(c, s, cx, cy);
}

void CEffectPerspective::RotateSaved(double c, double s, int cx, int cy)
{
    // Turns the present corners rather than m_saved, so repeated calls add up.
    RotateAbout(c, s, cx, cy);
}

void CEffectPerspective::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    // Horizontally, points above cy move right for a positive factor: factor 0.5, cy = 100 and y =
    // 40 shift x by 30. Vertically, points to the right of cx move up. Corners are shifted by
    // whole twips.
    MapGeometry([&](double& x, double& y, bool bInteger) {
        if (bHorizontal) {
            const double d = factor * (cy - y);
            x += bInteger ? std::trunc(d) : d;
        } else {
            const double d = factor * (x - cx);
            y -= bInteger ? std::trunc(d) : d;
        }
    });
}

void CEffectPerspective::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    SkewSaved(cx, cy, factor, bHorizontal);
}

void CEffectPerspective::Mirror(int ax, int ay, BOOL bVerticalAxis)
{
    MapGeometry([&](double& x, double& y, bool) {
        if (bVerticalAxis)
            x = 2.0 * ax - x;
        else
            y = 2.0 * ay - y;
    });
    // The corners keep turning the same way round on the page.
    for (POINT* set : {m_base, m_current}) {
        // A reflection reverses the turning sense, which would make AreCornersValid reject the
        // corners at every drag. Exchanging the ends of the left and right edges restores it and
        // keeps each pair of opposite edges together, though index 0 need no longer be the top
        // left corner.
        std::swap(set[0], set[3]);
        std::swap(set[1], set[2]);
    }
    UpdateVanishingPoints();
}

void CEffectPerspective::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    // The vanishing points grow by the same ratio as the corners, but in doubles: with ax = 0,
    // growth 50 and size 100, x = 400 becomes 600.
    const ScaleAxes a(dx, dy, left, top, right, bottom);
    CDrawUtils::ScalePoints(m_base, 4, ax, ay, a.growX, a.growY, a.sizeX, a.sizeY);
    CDrawUtils::ScalePoints(m_current, 4, ax, ay, a.growX, a.growY, a.sizeX, a.sizeY);
    for (VanishingPoint& vp : m_vp)
        if (vp.exists) {
            vp.x += (vp.x - ax) * a.growX / a.sizeX;
            vp.y += (vp.y - ay) * a.growY / a.sizeY;
        }
}
