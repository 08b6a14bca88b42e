#include "effects/PassiveEffectClips.h"

#include <vector>

#include "effects/EffectKindStorage.h"
#include "model/GroupObj.h"
#include "model/ObjectListStorage.h"
#include "model/PolygonRecord.h"
#include "platform/gdi/mfc/DC.h"

IMPLEMENT_SERIAL(CPassiveEffectClips, CPassiveEffectBase, 1)

CPassiveEffectClips::CPassiveEffectClips() : CPassiveEffectBase(kClips) {}

CPassiveEffectClips::CPassiveEffectClips(WORD wKind, CGroupObj* pGroup) : CPassiveEffectBase(wKind), m_pGroup(pGroup)
{
    if (m_pGroup)
        m_pGroup->RecalcBounds();
}

CPassiveEffectClips::~CPassiveEffectClips()
{
    delete m_pGroup;
}

void CPassiveEffectClips::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_wKind;
        ar << static_cast<const CObject*>(m_pGroup);
        return;
    }
    ReadExpectedKind(ar, kClips);
    delete m_pGroup;
    m_pGroup = nullptr;
    m_pGroup = static_cast<CGroupObj*>(ReadOwnedObject(ar, RUNTIME_CLASS(CGroupObj)));
}

void CPassiveEffectClips::AddObjects(const CObList& objects)
{
    if (m_pGroup == nullptr) {
        // A clip without a group (one read from a file that stored none) starts one.
        m_pGroup = new CGroupObj(CRect(0, 0, 0, 0), &objects);
        return;
    }
    m_pGroup->m_members.AddTail(const_cast<CObList*>(&objects));
}

CPassiveEffectBase* CPassiveEffectClips::Clone()
{
    CGroupObj* pCopy = nullptr;
    if (m_pGroup)
        pCopy = static_cast<CGroupObj*>(m_pGroup->Clone());
    return new CPassiveEffectClips(m_wKind, pCopy);
}

void CPassiveEffectClips::SaveCoords(int cx, int cy)
{
    if (m_pGroup)
        m_pGroup->SaveCoords(cx, cy);
}

void CPassiveEffectClips::FreeSavedCoords(CTelvaView* pView)
{
    if (m_pGroup)
        m_pGroup->FreeSavedCoords(pView);
}

void CPassiveEffectClips::Mirror(int ax, int ay, BOOL bHorizontal)
{
    if (m_pGroup)
        m_pGroup->Mirror(ax, ay, bHorizontal);
}

void CPassiveEffectClips::Offset(int dx, int dy)
{
    if (m_pGroup)
        m_pGroup->Offset(dx, dy);
}

void CPassiveEffectClips::Flip(int cx, int cy, int nDirection)
{
    if (m_pGroup)
        m_pGroup->Flip(cx, cy, nDirection);
}

void CPassiveEffectClips::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    if (m_pGroup)
        m_pGroup->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
}

void CPassiveEffectClips::RotateSaved(double c, double s, int cx, int cy)
{
    if (m_pGroup)
        m_pGroup->RotateSaved(c, s, cx, cy);
}

void CPassiveEffectClips::Rotate(double c, double s, int cx, int cy)
{
    if (m_pGroup)
        m_pGroup->Rotate(c, s, cx, cy);
}

void CPassiveEffectClips::RotateAbout(double c, double s, int cx, int cy)
{
    if (m_pGroup)
        m_pGroup->RotateAbout(c, s, cx, cy);
}

void CPassiveEffectClips::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    if (m_pGroup)
        m_pGroup->SkewSaved(cx, cy, factor, bHorizontal);
}

void CPassiveEffectClips::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    if (m_pGroup)
        m_pGroup->Skew(cx, cy, factor, bHorizontal);
}

void CPassiveEffectClips::CollectExportResources(CTelvaView* pView)
{
    if (m_pGroup)
        m_pGroup->CollectPDFResources(pView);
}

void CPassiveEffectClips::DrawClipped(CDC* pDC, CTelvaView* pView, const CPtrArray& outline)
{
    if (m_pGroup == nullptr)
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
    const int saved = pDC->SaveDC();
    pDC->BeginPath();
    pDC->PolyPolygon(points.data(), counts.data(), static_cast<int>(counts.size()));
    pDC->EndPath();
    if (pDC->SelectClipPath(RGN_AND))
        m_pGroup->Draw(pDC, pView);
    pDC->RestoreDC(saved);
}
