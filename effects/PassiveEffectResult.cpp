/*
 * Owns one group through m_pResult and frees, stores, loads and copies it for the effects derived
 * from this class. DrawWireframe passes the call to the whole group, while Intersects and
 * PtInEffect go through GetFirstMember and ask its head alone. With no group, drawing does nothing
 * and both tests answer FALSE.
 */
#include "effects/PassiveEffectResult.h"

#include "model/GroupObj.h"
#include "model/ObjectListStorage.h"
#include "platform/mfc/Archive.h"
#include "shapes/PolyPolygon.h"

IMPLEMENT_DYNAMIC(CPassiveEffectResult, CPassiveEffectBase)

CPassiveEffectResult::~CPassiveEffectResult()
{
    DeleteResult();
}

void CPassiveEffectResult::DeleteResult()
{
    delete m_pResult;
    m_pResult = nullptr;
}

void CPassiveEffectResult::StoreResult(CArchive& ar) const
{
    ar << static_cast<const CObject*>(m_pResult);
}

void CPassiveEffectResult::LoadResult(CArchive& ar)
{
    // The old group goes first and the pointer becomes null, so a read that throws leaves no
    // pointer to freed memory.
    DeleteResult();
    m_pResult = static_cast<CGroupObj*>(ReadOwnedObject(ar, RUNTIME_CLASS(CGroupObj)));
}

CGroupObj* CPassiveEffectResult::CloneResult() const
{
    return m_pResult ? static_cast<CGroupObj*>(m_pResult->Clone()) : nullptr;
}

CTelvaObj* CPassiveEffectResult::GetFirstMember() const
{
    if (m_pResult == nullptr || m_pResult->m_members.IsEmpty())
        return nullptr;
    return static_cast<CTelvaObj*>(m_pResult->m_members.GetHead());
}

CPolyPolygon* CPassiveEffectResult::MakePolyPolygon(const RingPoints& rings)
{
    auto* pPolygon = new CPolyPolygon(CRect(0, 0, 0, 0));
    // Two rings of 4 and 3 points arrive as 7 points with counts {4, 3}. With no rings SetPolygons
    // is skipped, and the caller owns the polygon either way.
    if (!rings.counts.empty())
        pPolygon->SetPolygons(rings.points.data(), static_cast<int>(rings.points.size()), rings.counts.data(),
                              static_cast<int>(rings.counts.size()));
    pPolygon->RecalcBounds();
    return pPolygon;
}

void CPassiveEffectResult::DrawWireframe(CDC* pDC, CObjectView* pView)
{
    if (m_pResult)
        m_pResult->DrawWireframe(pDC, pView);
}

BOOL CPassiveEffectResult::Intersects(const CRect& rect, CObjectView* pView, int nFlag)
{
    CTelvaObj* pFirst = GetFirstMember();
    return pFirst ? pFirst->Intersects(rect, pView, nFlag) : FALSE;
}

BOOL CPassiveEffectResult::PtInEffect(int x, int y, int nFlag)
{
    CTelvaObj* pFirst = GetFirstMember();
    // A stored group may hold other objects than the polygons a build makes.
    if (pFirst == nullptr || !pFirst->IsKindOf(RUNTIME_CLASS(CPolyPolygon)))
        return FALSE;
    return static_cast<CPolyPolygon*>(pFirst)->PtInPolygon(x, y, nFlag);
}

CTelvaObj* CPassiveEffectResult::GetResultObject() const { return m_pResult; }
