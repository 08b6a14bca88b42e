// The curve's contour and shadow commands.
#include "core/ContourParams.h"
#include "core/ShadowParams.h"
#include "curves/CurveCore.h"
#include "effects/PassiveEffectCommands.h"

void CCurveCore::ApplyContour(CTelvaView* pView, int nCode, LPARAM lParams)
{
    CPassiveEffectCommands::ApplyContour(this, passiveEffects, pView, nCode,
                                         reinterpret_cast<const ContourParams*>(lParams));
}

void CCurveCore::UndoContour(CTelvaView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::UndoContour(this, passiveEffects, pView, pRecord);
}

void CCurveCore::RedoContour(CTelvaView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::RedoContour(this, passiveEffects, pView, pRecord);
}

void CCurveCore::ApplyShadow(CTelvaView* pView, int /*nCode*/, LPARAM lParams)
{
    CPassiveEffectCommands::ApplyShadow(this, passiveEffects, pView, reinterpret_cast<const ShadowParams*>(lParams));
}

void CCurveCore::UndoShadow(CTelvaView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::UndoShadow(this, passiveEffects, pView, pRecord);
}

void CCurveCore::RedoShadow(CTelvaView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::RedoShadow(this, passiveEffects, pView, pRecord);
}

