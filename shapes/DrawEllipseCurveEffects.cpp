// The ellipse's passive effects: the outline polygons they are built from, their bookkeeping,
// and the outline and fill changes they follow.
#include "shapes/DrawEllipseCurve.h"

#include "model/PassiveEffects.h"
#include "model/PolygonRecord.h"
#include "curves/ShapeEffects.h"

// ---- Outline and fill changes ---------------------------------------------------------------------

void CDrawEllipseCurve::SetPen(OutlineRecord outline)
{
    // The base class takes the outline first, then the bounds follow, and the effects come last.
    // UpdateAttributes is handed this shape, so it has to find the new outline and bounds already
    // in place.
    CDrawPenBrush::SetPen(outline);
    RecalcBounds();
    if (m_pEffects)
        m_pEffects->UpdateAttributes(this);
}

void CDrawEllipseCurve::SetFill(FillRecord* pFill)
{
    // No RecalcBounds here, unlike SetPen: GetOutlineBounds and GetPathBounds work from the frame,
    // the arc ends and the outline, and the fill plays no part in them.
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
    // Each call appends one newly allocated PolygonRecord and leaves the entries already in the
    // array alone, so calling twice on the same array gives two polygons.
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

void CDrawEllipseCurve::ApplyPassiveEffects(CObjectView* pView)
{
    CShapeEffects::ApplyPassiveEffects(this, m_pEffects, pView);
}

void CDrawEllipseCurve::UpdateEffects(CObjectView* pView)
{
    if (m_pEffects)
        m_pEffects->UpdateEffects(pView, this);
}

void CDrawEllipseCurve::GetEffectFlags(LONG flags[7])
{
    // The pointer is passed on as it is, null when the shape has no effects, so the shared code
    // has to cope with null.
    CShapeEffects::GetEffectFlags(m_pEffects, flags);
}

void CDrawEllipseCurve::RemoveEffects(CObjectView* pView, LONG flags[7])
{
    CShapeEffects::RemoveEffects(this, m_pEffects, pView, flags);
}

void CDrawEllipseCurve::RestoreEffects(CObjectView* pView, int /*nExtra*/, CTelvaObj* /*pObj*/, CUndoAction* pRecord)
{
    CShapeEffects::RestoreEffects(this, m_pEffects, pView, pRecord);
}

// ---- The Effects menu ------------------------------------------------------------------------------

BOOL CDrawEllipseCurve::IsClipAllowed() const
{
    // An open arc has no inside to clip to.
    return m_kind == ELLIPSE_FULL || m_kind == ELLIPSE_PIE;
}

BOOL CDrawEllipseCurve::CanApplyEffect(int nKind, int /*nExtra*/)
{
    // The clip answer is the one thing the ellipse itself contributes: TRUE for a full ellipse or
    // a pie, FALSE for an arc.
    return CShapeEffects::CanApplyEffect(nKind, IsClipAllowed());
}

void CDrawEllipseCurve::OnUpdateEffects(int nKind, CCmdUI* pCmdUI, int /*nIgnored*/)
{
    CShapeEffects::OnUpdateEffects(nKind, pCmdUI, m_pEffects, IsClipAllowed());
}
