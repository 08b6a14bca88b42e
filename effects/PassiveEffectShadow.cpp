/*
 * Builds the shadow's group from its owner's rings and carries it through saving, loading and
 * cloning. BuildShadow first copies the rings shifted by the parameters' offset, then makes one
 * filled poly-polygon or, for a soft shadow, lets a temporary contour effect build the rings and
 * takes over its group. SetParameters leaves the group alone, so new parameters show only after
 * the next build.
 */
#include "effects/PassiveEffectShadow.h"

#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "core/RecordFields.h"
#include "model/EffectKindStorage.h"
#include "effects/PassiveEffectContour.h"
#include "model/GroupObj.h"
#include "model/PolygonRecord.h"
#include "platform/mfc/Archive.h"
#include "shapes/PolyPolygon.h"

IMPLEMENT_SERIAL(CPassiveEffectShadow, CPassiveEffectBase, 1)

namespace {

constexpr DWORD kShadowNoOutlineStyle = 0x10005;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Copies of the rings moved by (-dx, -dy), each still one polygon record.
class MovedRings {
public:
    // The offset is subtracted: with dx = -20 and dy = -30 the point (100, 50) lands at (120, 80).
    MovedRings(const CPtrArray& polygons, LONG dx, LONG dy)
    {
        for (INT_PTR i = 0; i < polygons.GetSize(); ++i) {
            const auto* pRing = static_cast<const PolygonRecord*>(polygons[i]);
            auto* pCopy = new PolygonRecord;
            // A ring without a point array counts as empty. Its copy still gets a one-element
            // array, so Joined has a real pointer to start from and records a count of 0.
            const LONG count = pRing->points ? pRing->pointCount : 0;
            pCopy->pointCount = count;
            pCopy->points = new POINT[count > 0 ? count : 1];
            for (LONG k = 0; k < count; ++k)
                pCopy->points[k] = {pRing->points[k].x - dx, pRing->points[k].y - dy};
            pCopy->bounds = {pRing->bounds.left - dx, pRing->bounds.top - dy, pRing->bounds.right - dx,
                             pRing->bounds.bottom - dy};
            m_rings.Add(pCopy);
        }
    }
    ~MovedRings() { CTelvaObj::DeletePolygons(m_rings); }
    MovedRings(const MovedRings&) = delete;
    MovedRings& operator=(const MovedRings&) = delete;

    const CPtrArray& Get() const { return m_rings; }

    CPassiveEffectResult::RingPoints Joined() const
    {
        CPassiveEffectResult::RingPoints joined;
        for (INT_PTR i = 0; i < m_rings.GetSize(); ++i) {
            const auto* pRing = static_cast<const PolygonRecord*>(m_rings[i]);
            joined.points.insert(joined.points.end(), pRing->points, pRing->points + pRing->pointCount);
            joined.counts.push_back(static_cast<INT>(pRing->pointCount));
        }
        return joined;
    }

private:
    CPtrArray m_rings;
};

}  // namespace

CPassiveEffectShadow::CPassiveEffectShadow() : CPassiveEffectResult(kShadow) {}

CPassiveEffectShadow::CPassiveEffectShadow(WORD wKind, const ShadowParams& params)
    : CPassiveEffectResult(wKind), m_params(params)
{
}

void CPassiveEffectShadow::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_wKind;
        ar << m_wKind;
        m_params.Write(ar);
        StoreResult(ar);
        return;
    }
    ReadExpectedKind(ar, kShadow);
    ReadExpectedKind(ar, kShadow);
    m_params.Read(ar);
    // Checked before LoadResult, so bad parameters are refused while the group held so far is
    // still in place.
    if (!m_params.IsValid())
        ThrowBadRecord(ar);
    LoadResult(ar);
}

CPassiveEffectBase* CPassiveEffectShadow::Clone()
{
    auto* pCopy = new CPassiveEffectShadow(m_wKind, m_params);
    // The copy needs a group of its own, since each effect's destructor deletes the one it holds.
    pCopy->m_pResult = CloneResult();
    return pCopy;
}

void CPassiveEffectShadow::BuildShadow(const CPtrArray& polygons)
{
    DeleteResult();
    const MovedRings moved(polygons, m_params.dx, m_params.dy);
    if (!m_params.IsSoft()) {
        CPolyPolygon* pPolygon = MakePolyPolygon(moved.Joined());
        pPolygon->m_outline.style = kShadowNoOutlineStyle;
        pPolygon->m_fill.kind = FillRecord::kSolid;
        pPolygon->m_fill.colour = m_params.colour;
        // MakePolyPolygon took the bounds before the outline style was set, so they are taken
        // again here, ahead of the group's.
        pPolygon->RecalcBounds();
        CObList members;
        members.AddTail(pPolygon);
        m_pResult = new CGroupObj(CRect(0, 0, 0, 0), &members);
        m_pResult->RecalcBounds();
        return;
    }
    ContourParams rings;
    rings.offset = kSoftOffset;
    rings.steps = kSoftSteps;
    rings.lineColour = m_params.colour;
    rings.fillColour = m_params.colour;
    rings.direction = ContourParams::kInside;
    rings.method = 0;
    CPassiveEffectContour contour(kContour, rings);
    OutlineRecord noOutline;
    noOutline.style = kShadowNoOutlineStyle;
    noOutline.miterLimit = 0;
    FillRecord white;
    white.kind = FillRecord::kSolid;
    white.colour = kWhite;
    contour.BuildContour(moved.Get(), noOutline, white);
    m_pResult = contour.GetResult();
    // The contour is a local whose destructor deletes the group it holds; clearing its pointer
    // leaves this effect as the sole owner.
    contour.SetResult(nullptr);
}

void CPassiveEffectShadow::Rebuild(CTelvaObj* pOwner, CPtrArray& polygons)
{
    BuildShadow(polygons);
    // Comes after the build, so that the owner works out its bounds with the new group in place.
    if (pOwner)
        pOwner->RecalcBounds();
}
