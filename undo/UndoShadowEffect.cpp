#include "undo/UndoShadowEffect.h"

#include "model/TelvaObj.h"

// The owner shows its shadow's parameters in the Shadow page once it is restored.
void CUndoShadowEffect::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Restore(pDoc, pView, [&](CTelvaObj* pOwner) { pOwner->UndoShadow(pView, this); });
}

void CUndoShadowEffect::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Restore(pDoc, pView, [&](CTelvaObj* pOwner) { pOwner->RedoShadow(pView, this); });
}
