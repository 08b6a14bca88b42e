// The curve's extrude commands.
#include "core/ExtrudeParameterBlock.h"
#include "curves/CurveCore.h"
#include "effects/PassiveEffectCommands.h"

// lParams must point to an ExtrudeParameterBlock, which the cast takes on trust, and nCode is
// ignored. The shared code receives the curve and its passiveEffects list, the same pair that undo
// and redo pass on.
void CCurveCore::ApplyExtrude(CObjectView* pView, int /*nCode*/, LPARAM lParams)
{
    CPassiveEffectCommands::ApplyExtrude(this, passiveEffects, pView,
                                         reinterpret_cast<const ExtrudeParameterBlock*>(lParams));
}

void CCurveCore::UndoExtrude(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::UndoExtrude(this, passiveEffects, pView, pRecord);
}

void CCurveCore::RedoExtrude(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::RedoExtrude(this, passiveEffects, pView, pRecord);
}
