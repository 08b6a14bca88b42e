// The curve's contour and shadow commands.
#include "core/ContourParams.h"
#include "core/ShadowParams.h"
#include "curves/CurveCore.h"
#include "effects/PassiveEffectCommands.h"

// lParams must carry the address of a ContourParams block, since the cast cannot check it. nCode
// goes on unchanged, and the curve adds itself and its passiveEffects list for the shared command
// code to work on.
void CCurveCore::ApplyContour(CObjectView* pView, int nCode, LPARAM lParams)
{
    CPassiveEffectCommands::ApplyContour(this, passiveEffects, pView, nCode,
                                         reinterpret_cast<const ContourParams*>(lParams));
}

void CCurveCore::UndoContour(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::UndoContour(this, passiveEffects, pView, pRecord);
}

void CCurveCore::RedoContour(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::RedoContour(this, passiveEffects, pView, pRecord);
}

// Unlike the contour command, this one drops nCode, so the shared code has just the ShadowParams
// block behind lParams to go by.
void CCurveCore::ApplyShadow(CObjectView* pView, int /*nCode*/, LPARAM lParams)
{
    CPassiveEffectCommands::ApplyShadow(this, passiveEffects, pView, reinterpret_cast<const ShadowParams*>(lParams));
}

void CCurveCore::UndoShadow(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::UndoShadow(this, passiveEffects, pView, pRecord);
}

void CCurveCore::RedoShadow(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::RedoShadow(this, passiveEffects, pView, pRecord);
}

