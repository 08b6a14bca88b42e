// The contour and shadow commands of the auto-shape and the roll-up refresh from its newest effect.
#include "core/ContourParams.h"
#include "core/ShadowParams.h"
#include "effects/PassiveEffectCommands.h"
#include "shapes/DrawAutoShape.h"

// The shape hands itself and its m_pEffects list to the shared commands. lParams must point to a
// ShadowParams block, and nCode plays no part.
void CDrawAutoShape::ApplyShadow(CObjectView* pView, int /*nCode*/, LPARAM lParams)
{
    CPassiveEffectCommands::ApplyShadow(this, m_pEffects, pView, reinterpret_cast<const ShadowParams*>(lParams));
}

void CDrawAutoShape::UndoShadow(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::UndoShadow(this, m_pEffects, pView, pRecord);
}

void CDrawAutoShape::RedoShadow(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::RedoShadow(this, m_pEffects, pView, pRecord);
}

// Only m_pEffects is consulted; unlike the curve's version, this one has no envelope panel to
// refresh.
void CDrawAutoShape::UpdateEffectPanels(CObjectView* pView)
{
    CPassiveEffectCommands::UpdateEffectPanels(m_pEffects, pView);
}

// Here nCode is passed on, in contrast to the shadow command, and lParams must be the address of a
// ContourParams block.
void CDrawAutoShape::ApplyContour(CObjectView* pView, int nCode, LPARAM lParams)
{
    CPassiveEffectCommands::ApplyContour(this, m_pEffects, pView, nCode, reinterpret_cast<const ContourParams*>(lParams));
}

void CDrawAutoShape::UndoContour(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::UndoContour(this, m_pEffects, pView, pRecord);
}

void CDrawAutoShape::RedoContour(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::RedoContour(this, m_pEffects, pView, pRecord);
}
