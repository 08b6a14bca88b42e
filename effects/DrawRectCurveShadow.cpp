// The shadow command of the shape and the roll-up refresh from its newest effect.
#include "core/ShadowParams.h"
#include "effects/PassiveEffectCommands.h"
#include "shapes/DrawRectCurve.h"

void CDrawRectCurve::ApplyShadow(CObjectView* pView, int /*nCode*/, LPARAM lParams)
{
    CPassiveEffectCommands::ApplyShadow(this, m_pEffects, pView, reinterpret_cast<const ShadowParams*>(lParams));
}

void CDrawRectCurve::UndoShadow(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::UndoShadow(this, m_pEffects, pView, pRecord);
}

void CDrawRectCurve::RedoShadow(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::RedoShadow(this, m_pEffects, pView, pRecord);
}

void CDrawRectCurve::UpdateEffectPanels(CObjectView* pView)
{
    CPassiveEffectCommands::UpdateEffectPanels(m_pEffects, pView);
}
