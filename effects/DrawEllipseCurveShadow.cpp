// The shadow command of the shape and the roll-up refresh from its newest effect.
#include "core/ShadowParams.h"
#include "effects/PassiveEffectCommands.h"
#include "shapes/DrawEllipseCurve.h"

void CDrawEllipseCurve::ApplyShadow(CObjectView* pView, int /*nCode*/, LPARAM lParams)
{
    CPassiveEffectCommands::ApplyShadow(this, m_pEffects, pView, reinterpret_cast<const ShadowParams*>(lParams));
}

void CDrawEllipseCurve::UndoShadow(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::UndoShadow(this, m_pEffects, pView, pRecord);
}

void CDrawEllipseCurve::RedoShadow(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::RedoShadow(this, m_pEffects, pView, pRecord);
}

void CDrawEllipseCurve::UpdateEffectPanels(CObjectView* pView)
{
    CPassiveEffectCommands::UpdateEffectPanels(m_pEffects, pView);
}
