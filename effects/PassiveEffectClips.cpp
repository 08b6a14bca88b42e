/*
 * Holds the clipped group as the effect's result and draws it through a clip path made from the
 * owner's rings. The group arrives from the constructor, from loading or from the first AddObjects
 * call, and may be missing until then, so each use checks for null. Cloning copies the group and
 * hands the copy to a new effect.
 */
#include "effects/PassiveEffectClips.h"

#include <vector>

#include "model/EffectKindStorage.h"
#include "model/GroupObj.h"
#include "model/ObjectListStorage.h"
#include "model/PolygonRecord.h"
#include "platform/gdi/mfc/DC.h"

IMPLEMENT_SERIAL(CPassiveEffectClips, CPassiveEffectResult, 1)

CPassiveEffectClips::CPassiveEffectClips() : CPassiveEffectResult(kClips) {}

CPassiveEffectClips::CPassiveEffectClips(WORD wKind, CGroupObj* pGroup) : CPassiveEffectResult(wKind)
{
    m_pResult = pGroup;
    if (m_pResult)
        m_pResult->RecalcBounds();
}

void CPassiveEffectClips::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_wKind;
        StoreResult(ar);
        return;
    }
    ReadExpectedKind(ar, kClips);
    LoadResult(ar);
}

void CPassiveEffectClips::AddObjects(const CObList& objects)
{
    if (m_pResult == nullptr) {
        // A clip without a group (one read from a file that stored none) starts one.
        m_pResult = new CGroupObj(CRect(0, 0, 0, 0), &objects);
        return;
    }
    // The cast is needed because AddTail takes a non-const list; it appends the pointers and
    // leaves the caller's list as it was.
    m_pResult->m_members.AddTail(const_cast<CObList*>(&objects));
}

CPassiveEffectBase* CPassiveEffectClips::Clone()
{
    return new CPassiveEffectClips(m_wKind, CloneResult());
}

void CPassiveEffectClips::CollectExportResources(CObjectView* pView)
{
    if (m_pResult)
        m_pResult->CollectPDFResources(pView);
}

void CPassiveEffectClips::DrawClipped(CDC* pDC, CObjectView* pView, const CPtrArray& outline)
{
    if (m_pResult == nullptr)
        return;
    std::vector<POINT> points;
    std::vector<INT> counts;
    for (INT_PTR i = 0; i < outline.GetSize(); ++i) {
        const auto* pRing = static_cast<const PolygonRecord*>(outline[i]);
        // A ring of fewer than three points encloses nothing.
        if (pRing == nullptr || pRing->points == nullptr || pRing->pointCount < 3)
            continue;
        points.insert(points.end(), pRing->points, pRing->points + pRing->pointCount);
        counts.push_back(static_cast<INT>(pRing->pointCount));
    }
    // Nothing of the group lies inside an outline that encloses nothing.
    if (counts.empty())
        return;
    // The clip path becomes part of the DC's state, so the state is saved here and restored below;
    // otherwise whatever is drawn next would be clipped too.
    const int saved = pDC->SaveDC();
    pDC->BeginPath();
    pDC->PolyPolygon(points.data(), counts.data(), static_cast<int>(counts.size()));
    pDC->EndPath();
    // RGN_AND narrows the clip already in force instead of replacing it. If the path cannot be
    // selected, the group is left out rather than drawn unclipped.
    if (pDC->SelectClipPath(RGN_AND))
        m_pResult->Draw(pDC, pView);
    pDC->RestoreDC(saved);
}
