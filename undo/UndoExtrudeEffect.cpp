#include "undo/UndoExtrudeEffect.h"

#include "model/EffectPanels.h"
#include "model/TelvaObj.h"

void CUndoExtrudeEffect::Undo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    Restore(pDoc, pView, [&](CTelvaObj* pOwner) { pOwner->UndoExtrude(pView, this); });
    CEffectPanels::Get().UpdateTransformPages(pView);
}

void CUndoExtrudeEffect::Redo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    Restore(pDoc, pView, [&](CTelvaObj* pOwner) { pOwner->RedoExtrude(pView, this); });
    CEffectPanels::Get().UpdateTransformPages(pView);
}
