// The contour and shadow commands of the auto-shape and the roll-up refresh from its newest effect.
#include "core/ContourParams.h"
#include "core/ShadowParams.h"
#include "effects/PassiveEffectCommands.h"
#include "shapes/DrawAutoShape.h"

void CDrawAutoShape::ApplyShadow(CTelvaView* pView, int /*nCode*/, LPARAM lParams)
{
    CPassiveEffectCommands::ApplyShadow(this, m_pEffects, pView, reinterpret_cast<const ShadowParams*>(lParams));
}

void CDrawAutoShape::UndoShadow(CTelvaView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::UndoShadow(this, m_pEffects, pView, pRecord);
}

void CDrawAutoShape::RedoShadow(CTelvaView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::RedoShadow(this, m_pEffects, pView, pRecord);
}

void CDrawAutoShape::UpdateEffectPanels(CTelvaView* /*pView*/)
{
    CPassiveEffectCommands::UpdateEffectPanels(m_pEffects);
}

void CDrawAutoShape::ApplyContour(CTelvaView* pView, int nCode, LPARAM lParams)
{
    CPassiveEffectCommands::ApplyContour(this, m_pEffects, pView, nCode, reinterpret_cast<const ContourParams*>(lParams));
}

void CDrawAutoShape::UndoContour(CTelvaView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::UndoContour(this, m_pEffects, pView, pRecord);
}

void CDrawAutoShape::RedoContour(CTelvaView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::RedoContour(this, m_pEffects, pView, pRecord);
}
