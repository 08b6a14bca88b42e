/*
 * Builds a contour as a group of poly-polygons, one for each step, by moving the points of the
 * owner's outline along offset vectors. Rebuild reads the owner's pen and fill and passes them to
 * BuildContour, which computes one vector per point, makes the rings and then colours them from
 * the owner's colours towards the contour's. UpdateAttributes repeats just the colouring on the
 * existing rings. The list order of the rings depends on whether the contour runs inwards or
 * outwards, and the colouring relies on RingsInStepOrder to undo that.
 */
#include "effects/PassiveEffectContour.h"

#include <algorithm>
#include <cmath>

#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "core/RecordFields.h"
#include "model/EffectKindStorage.h"
#include "effects/OutlineRegion.h"
#include "model/GroupObj.h"
#include "model/PolygonRecord.h"
#include "platform/mfc/Archive.h"
#include "shapes/PolyPolygon.h"

IMPLEMENT_SERIAL(CPassiveEffectContour, CPassiveEffectBase, 1)

namespace {

constexpr DWORD kContourNoOutlineStyle = 0x10005;
constexpr WORD kBuildMethod = 1;

const PolygonRecord* RingAt(const CPtrArray& polygons, INT_PTR i)
{
    return static_cast<const PolygonRecord*>(polygons[i]);
}

double ContourLength(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

// Turns the ring so that its first edges have the filled area on the side the offset vectors
// assume; only the first three edges vote.
void OrientRing(std::vector<POINT>& points, const COutlineRegion& region)
{
    // Four points give three edges; a shorter ring votes with the edges it has.
    const size_t last = std::min<size_t>(points.size(), 4);
    int score = 0;
    for (size_t j = 1; j < last; ++j) {
        const double dx = points[j].x - points[j - 1].x;
        const double dy = points[j].y - points[j - 1].y;
        const double length = ContourLength(dx, dy);
        // A zero-length edge has no side.
        if (length == 0.0)
            continue;
        const LONG mx = (points[j - 1].x + points[j].x) / 2;
        const LONG my = (points[j - 1].y + points[j].y) / 2;
        // Tests a point 2 units from the edge's midpoint on the side (-dy, dx). For the edge (0,
        // 0) to (10, 0) that is (5, 2).
        const LONG tx = mx + static_cast<LONG>(-2.0 * dy / length);
        const LONG ty = my + static_cast<LONG>(2.0 * dx / length);
        score += region.PtInRegion(tx, ty) ? -1 : 1;
    }
    // A negative score means that side is mostly filled, so the ring is reversed and (-dy, dx)
    // then points out of the area, as the straight case of CornerVector expects. A closed ring
    // stays closed when reversed.
    if (score < 0)
        std::reverse(points.begin(), points.end());
}

// The corner's bisector at P scaled to the miter length of the offset, before the side is chosen.
DoublePoint CornerVector(POINT prev, POINT p, POINT next, LONG nOffset)
{
    const double ax = prev.x - p.x, ay = prev.y - p.y;
    const double bx = next.x - p.x, by = next.y - p.y;
    const double la = ContourLength(ax, ay);
    const double lb = ContourLength(bx, by);
    // Zero when the three points lie on one line or when one of the edges has no length.
    const double cross = ax * by - bx * ay;
    DoublePoint v;
    double s = nOffset;
    // With legs of length l and half base h, l / h is 1 / sin(half the angle), the factor that
    // moves both edges by the full offset. For prev (0, 10), p (0, 0), next (10, 0) and offset 5,
    // h is 7.07 and s is 5 * 10 / 7.07 = 7.07, which gives the vector (-5, -5): each edge moves by
    // 5. A sharper corner gets a longer vector.
    if (cross != 0.0) {
        // The isosceles triangle at P with legs of the shorter edge's length: its base's midpoint
        // lies on the bisector.
        double mx, my, h;
        if (la > lb) {
            const double qx = p.x + ax * lb / la, qy = p.y + ay * lb / la;
            mx = (next.x + qx) / 2.0;
            my = (next.y + qy) / 2.0;
            h = ContourLength(next.x - qx, next.y - qy) / 2.0;
            s = nOffset * lb / h;
        } else if (la < lb) {
            const double qx = p.x + bx * la / lb, qy = p.y + by * la / lb;
            mx = (prev.x + qx) / 2.0;
            my = (prev.y + qy) / 2.0;
            h = ContourLength(qx - prev.x, qy - prev.y) / 2.0;
            s = nOffset * la / h;
        } else {
            mx = (prev.x + next.x) / 2.0;
            my = (prev.y + next.y) / 2.0;
            h = ContourLength(next.x - prev.x, next.y - prev.y) / 2.0;
            s = nOffset * la / h;
        }
        // Runs from the base's midpoint through P, away from the angle between the edges; whether
        // that is the wanted side is left to ChooseSide.
        v = {p.x - mx, p.y - my};
    } else if (lb > 0.0) {
        // There is no bisector to use here, so the point moves at right angles to an edge that has
        // a length, and s stays the plain offset.
        v = {-by / lb, bx / lb};
    } else if (la > 0.0) {
        v = {-ay / la, ax / la};
    }
    const double lv = ContourLength(v.x, v.y);
    // Coinciding points leave v at zero, and an h that rounds to zero makes s infinite; in both
    // cases the point gets no offset.
    if (lv == 0.0 || !std::isfinite(s))
        return DoublePoint{};
    return DoublePoint{v.x * s / lv, v.y * s / lv};
}

// Points the vector away from the filled area (outside) or into it (inside).
DoublePoint ChooseSide(DoublePoint v, POINT p, const COutlineRegion& region, double t, BOOL bInside)
{
    const double lv = ContourLength(v.x, v.y);
    if (lv == 0.0)
        return v;
    // The probe lies about t units from the point, cut to whole units. With t = 3 and v = (-5, -5)
    // both parts are -2.12, so it tests (p.x - 2, p.y - 2). At the top left corner of a filled
    // square that is outside: an outer contour keeps v and an inner one turns it to (5, 5).
    const LONG tx = p.x + static_cast<LONG>(t * v.x / lv);
    const LONG ty = p.y + static_cast<LONG>(t * v.y / lv);
    const BOOL inside = region.PtInRegion(tx, ty);
    if (bInside ? !inside : inside)
        return DoublePoint{-v.x, -v.y};
    return v;
}

BYTE StepChannel(int c0, int c1, int k, int n)
{
    // The fraction is cut off: from 0 to 255 in 4 steps, step 1 gives 63.75 and so 63. At k = n
    // the result is exactly c1. The caller makes sure that n is not zero.
    return static_cast<BYTE>(static_cast<int>(c0 + static_cast<double>(k) * (c1 - c0) / n) & 0xFF);
}

// The step's points of every ring: each point moved k times its vector, truncated separately.
CPassiveEffectResult::RingPoints OffsetRings(const std::vector<CPassiveEffectContour::RingSource>& sources, int k)
{
    CPassiveEffectResult::RingPoints rings;
    for (const auto& source : sources) {
        for (size_t i = 0; i < source.points.size(); ++i) {
            // Each step starts from the original point, so the rounding does not add up: a vector
            // part of 2.5 moves the point by 2 in step 1 and by 5 in step 2.
            POINT p = source.points[i];
            // A ring with fewer than two points has no vectors, and its points are copied unmoved.
            if (i < source.vectors.size()) {
                p.x += static_cast<LONG>(k * source.vectors[i].x);
                p.y += static_cast<LONG>(k * source.vectors[i].y);
            }
            rings.points.push_back(p);
        }
        rings.counts.push_back(static_cast<INT>(source.points.size()));
    }
    return rings;
}

}  // namespace

CPassiveEffectContour::CPassiveEffectContour() : CPassiveEffectResult(kContour) {}

CPassiveEffectContour::CPassiveEffectContour(WORD wKind, const ContourParams& params)
    : CPassiveEffectResult(wKind), m_params(params)
{
}

void CPassiveEffectContour::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_wKind;
        m_params.Write(ar);
        StoreResult(ar);
        return;
    }
    ReadExpectedKind(ar, kContour);
    m_params.Read(ar);
    // The block is checked before the group is read, so an invalid one is reported without loading
    // any rings.
    if (!m_params.IsValid())
        ThrowBadRecord(ar);
    LoadResult(ar);
}

CPassiveEffectBase* CPassiveEffectContour::Clone()
{
    auto* pCopy = new CPassiveEffectContour(m_wKind, m_params);
    pCopy->m_pResult = CloneResult();
    return pCopy;
}

std::vector<CPassiveEffectContour::RingSource> CPassiveEffectContour::ComputeOffsetVectors(const CPtrArray& polygons,
                                                                                             LONG nOffset, BOOL bInside)
{
    std::vector<RingSource> sources;
    COutlineRegion region;
    for (INT_PTR i = 0; i < polygons.GetSize(); ++i) {
        const PolygonRecord* pRing = RingAt(polygons, i);
        RingSource source;
        if (pRing->points && pRing->pointCount > 0)
            source.points.assign(pRing->points, pRing->points + pRing->pointCount);
        // Every ring has to be in the region before the first vector is computed, because whether
        // a point is filled depends on all of them: the inside of a hole is known only once its
        // outer ring is there too. The region holds its own copies, so reversing a ring later does
        // not disturb it.
        region.AddRing(source.points.data(), static_cast<LONG>(source.points.size()));
        sources.push_back(std::move(source));
    }
    const double t = sources.size() == 1 ? 3.0 : 2.0;
    for (RingSource& source : sources) {
        std::vector<POINT>& pts = source.points;
        const size_t c = pts.size();
        // Fewer than two points have no edge to follow: they stay where they are.
        if (c < 2)
            continue;
        OrientRing(pts, region);
        source.vectors.resize(c);
        // The ring is taken to be closed, its last point repeating the first. So the loop stops
        // before the last point, and the point before pts[0] is pts[c - 2]: in a square stored as
        // 5 points, pts[3].
        for (size_t i = 0; i + 1 < c; ++i) {
            const POINT prev = i == 0 ? pts[c - 2] : pts[i - 1];
            const DoublePoint v = CornerVector(prev, pts[i], pts[i + 1], nOffset);
            source.vectors[i] = ChooseSide(v, pts[i], region, t, bInside);
        }
        // The repeated point has to move exactly as the first one does, or the ring would come
        // open.
        source.vectors[c - 1] = source.vectors[0];
    }
    return sources;
}

COLORREF CPassiveEffectContour::StepColour(COLORREF c0, COLORREF c1, int k, int n)
{
    // Guards the division in StepChannel; with no steps to spread over, the end colour is used.
    if (n <= 0)
        return c1;
    const BYTE r = StepChannel(GetRValue(c0), GetRValue(c1), k, n);
    const BYTE g = StepChannel(GetGValue(c0), GetGValue(c1), k, n);
    const BYTE b = StepChannel(GetBValue(c0), GetBValue(c1), k, n);
    return RGB(r, g, b);
}

void CPassiveEffectContour::BuildContour(const CPtrArray& polygons, const OutlineRecord& outline, const FillRecord& fill)
{
    m_params.method = kBuildMethod;
    // The previous group goes first, since m_pResult is overwritten below.
    DeleteResult();
    const BOOL bInside = m_params.IsInside();
    const std::vector<RingSource> sources = ComputeOffsetVectors(polygons, m_params.offset, bInside);
    CObList rings;
    for (int k = 1; k <= m_params.steps; ++k) {
        CPolyPolygon* pRing = MakePolyPolygon(OffsetRings(sources, k));
        // Either way the list runs from the largest ring to the smallest. With 3 steps, an inner
        // contour is listed 1, 2, 3 and an outer one 3, 2, 1. RingsInStepOrder depends on this
        // order.
        if (bInside)
            rings.AddTail(pRing);
        else
            rings.AddHead(pRing);
    }
    m_pResult = new CGroupObj(CRect(0, 0, 0, 0), &rings);
    // Both calls find the rings through m_pResult, so the group must exist by now.
    SetRingOutlines(outline);
    SetRingFills(fill);
    m_pResult->RecalcBounds();
}

std::vector<CPolyPolygon*> CPassiveEffectContour::RingsInStepOrder() const
{
    std::vector<CPolyPolygon*> rings;
    if (m_pResult == nullptr)
        return rings;
    for (POSITION pos = m_pResult->m_members.GetHeadPosition(); pos;) {
        auto* pObj = static_cast<CTelvaObj*>(m_pResult->m_members.GetNext(pos));
        // A stored group may hold other objects; only rings take the colours.
        if (pObj->IsKindOf(RUNTIME_CLASS(CPolyPolygon)))
            rings.push_back(static_cast<CPolyPolygon*>(pObj));
    }
    // Outer rings are listed last step first, so they are turned round to make index k - 1 hold
    // step k. This reads the current parameters: after a change of side the rings have to be
    // rebuilt before they are coloured.
    if (!m_params.IsInside())
        std::reverse(rings.begin(), rings.end());
    return rings;
}

void CPassiveEffectContour::SetRingOutlines(const OutlineRecord& outline)
{
    const std::vector<CPolyPolygon*> rings = RingsInStepOrder();
    // Counts the rings found and not m_params.steps, so the last ring present gets exactly the
    // contour's colour.
    const int n = static_cast<int>(rings.size());
    const BOOL bNoOutline = outline.GetDashKind() == OutlineRecord::kDashNone;
    for (int k = 1; k <= n; ++k) {
        OutlineRecord ring = outline;
        // An owner without an outline has no colour to blend from, so all rings take the contour's
        // line colour as it is. The other fields are still copied from the owner.
        if (bNoOutline) {
            ring.style = kContourNoOutlineStyle;
            ring.colour = m_params.lineColour;
        } else {
            ring.colour = StepColour(outline.colour, m_params.lineColour, k, n);
        }
        rings[k - 1]->m_outline = ring;
    }
}

void CPassiveEffectContour::SetRingFills(const FillRecord& fill)
{
    const std::vector<CPolyPolygon*> rings = RingsInStepOrder();
    const int n = static_cast<int>(rings.size());
    for (int k = 1; k <= n; ++k) {
        FillRecord& ring = rings[k - 1]->m_fill;
        switch (fill.kind) {
        case FillRecord::kSolid:
            CDrawUtils::CopyFill(ring, fill);
            ring.colour = StepColour(fill.colour, m_params.fillColour, k, n);
            break;
        case FillRecord::kNone:
            ring.kind = FillRecord::kNone;
            break;
        case FillRecord::kHatch:
        case FillRecord::kPattern:
        case FillRecord::kGradient:
            CDrawUtils::CopyFill(ring, fill);
            ring.colour = StepColour(fill.colour, m_params.fillColour, k, n);
            // Both colours move towards the same fill colour, so the two are equal in the last
            // ring and a gradient fades into a flat fill.
            ring.secondColour = StepColour(fill.secondColour, m_params.fillColour, k, n);
            break;
        case FillRecord::kTexture:
        case FillRecord::kPicture:
            // Textures and pictures are not blended: each ring becomes solid in the contour's fill
            // colour, whatever its step.
            ring.kind = FillRecord::kSolid;
            ring.colour = m_params.fillColour;
            break;
        default:
            break;
        }
    }
}

void CPassiveEffectContour::Rebuild(CTelvaObj* pOwner, CPtrArray& polygons)
{
    if (pOwner == nullptr)
        return;
    OutlineRecord outline;
    FillRecord fill;
    pOwner->GetPen(&outline);
    pOwner->GetFill(&fill);
    BuildContour(polygons, outline, fill);
    // Released last, because the ring fills are still copied from this record during BuildContour.
    fill.FreeStopBlock();
    pOwner->RecalcBounds();
}

void CPassiveEffectContour::UpdateAttributes(CTelvaObj* pOwner)
{
    if (pOwner == nullptr || m_pResult == nullptr)
        return;
    OutlineRecord outline;
    FillRecord fill;
    pOwner->GetPen(&outline);
    pOwner->GetFill(&fill);
    // Geometry and list order stay as they are, which suits a change of the owner's pen or fill; a
    // new offset, step count or side needs BuildContour.
    SetRingOutlines(outline);
    SetRingFills(fill);
    fill.FreeStopBlock();
}

void CPassiveEffectContour::CollectExportResources(CObjectView* pView)
{
    if (m_pResult)
        m_pResult->CollectPDFResources(pView);
}
