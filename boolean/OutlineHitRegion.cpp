/*
 * Copies an outline's points once and answers each query from that copy, so the caller's array may
 * change afterwards.
 */
#include "boolean/OutlineHitRegion.h"

#include "platform/gdi/Gdi.h"

void COutlineHitRegion::Create(const CArray<CPoint, CPoint>& points)
{
    // Clearing first means a rejected outline leaves no region, not the previous one.
    DeleteObject();
    if (points.GetSize() < 3)
        return;
    m_points.assign(points.GetData(), points.GetData() + points.GetSize());
    m_bMade = PolygonRgnFits(m_points.data(), static_cast<int>(m_points.size()));
    if (!m_bMade)
        m_points.clear();
}

void COutlineHitRegion::DeleteObject()
{
    m_points.clear();
    m_bMade = FALSE;
}

BOOL COutlineHitRegion::PtInRegion(CPoint point) const
{
    // Without a region, the flag skips the scan.
    return m_bMade &&
           PolygonRgnContains(m_points.data(), static_cast<int>(m_points.size()), ALTERNATE, point.x, point.y);
}
