// The auto-shape's extrude commands.
#include "core/ExtrudeParameterBlock.h"
#include "effects/PassiveEffectCommands.h"
#include "shapes/DrawAutoShape.h"

// As with the shadow command, nCode is ignored and the block behind lParams, here an
// ExtrudeParameterBlock, supplies the settings. Undo and redo work from their record instead, on
// the same m_pEffects list.
void CDrawAutoShape::ApplyExtrude(CObjectView* pView, int /*nCode*/, LPARAM lParams)
{
    CPassiveEffectCommands::ApplyExtrude(this, m_pEffects, pView,
                                         reinterpret_cast<const ExtrudeParameterBlock*>(lParams));
}

void CDrawAutoShape::UndoExtrude(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::UndoExtrude(this, m_pEffects, pView, pRecord);
}

void CDrawAutoShape::RedoExtrude(CObjectView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::RedoExtrude(this, m_pEffects, pView, pRecord);
}
