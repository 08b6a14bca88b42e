#include "undo/UndoContourEffect.h"

#include "model/EffectPanels.h"
#include "model/TelvaObj.h"

void CUndoContourEffect::Undo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    Restore(pDoc, pView, [&](CTelvaObj* pOwner) { pOwner->UndoContour(pView, this); });
    CEffectPanels::Get().UpdateTransformPages(pView);
}

void CUndoContourEffect::Redo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    Restore(pDoc, pView, [&](CTelvaObj* pOwner) { pOwner->RedoContour(pView, this); });
    CEffectPanels::Get().UpdateTransformPages(pView);
}
