// The ellipse's passive effects: the outline polygons they are built from, their bookkeeping,
// and the outline and fill changes they follow.
#include "shapes/DrawEllipseCurve.h"

#include "effects/PassiveEffects.h"
#include "model/PolygonRecord.h"

// ---- Outline and fill changes ---------------------------------------------------------------------

void CDrawEllipseCurve::SetPen(OutlineRecord outline)
{
    CDrawPenBrush::SetPen(outline);
    RecalcBounds();
    if (m_pEffects)
        m_pEffects->UpdateAttributes(this);
}

void CDrawEllipseCurve::SetFill(FillRecord* pFill)
{
    CDrawPenBrush::SetFill(pFill);
    if (m_pEffects)
        m_pEffects->UpdateAttributes(this);
}

void CDrawEllipseCurve::ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra)
{
    CDrawPenBrush::ModifyPen(nWhat, style, width, colour, dashPattern, extra);
    RecalcBounds();
    if (m_pEffects)
        m_pEffects->UpdateAttributes(this);
}

// ---- Passive effects --------------------------------------------------------------------------------

void CDrawEllipseCurve::BuildEffectPath(CPtrArray& polygons)
{
    BuildEffectPolygons(polygons);
}

void CDrawEllipseCurve::ApplyEffectPath(CPtrArray& polygons, BOOL /*bFlag*/)
{
    BuildEffectPath(polygons);
}

BOOL CDrawEllipseCurve::HasPassiveEffects(int /*x*/)
{
    return m_pEffects != nullptr;
}

void CDrawEllipseCurve::ApplyPassiveEffects(CTelvaView* pView)
{
    if (!m_pEffects)
        return;
    m_pEffects->UpdateEffects(pView, this);
    RecalcBounds();
}

void CDrawEllipseCurve::UpdateEffects(CTelvaView* pView)
{
    if (m_pEffects)
        m_pEffects->UpdateEffects(pView, this);
}

void CDrawEllipseCurve::GetEffectFlags(LONG flags[7])
{
    for (int i = 0; i < 7; ++i)
        flags[i] = 0;
    if (!m_pEffects)
        return;
    flags[2] = m_pEffects->FindEffect(3) != nullptr;
    flags[3] = m_pEffects->FindEffect(5) != nullptr;
    flags[4] = m_pEffects->FindEffect(7) != nullptr;
    flags[5] = m_pEffects->FindEffect(4) != nullptr;
}

