/*
 * Passes the record to its first object through Restore, which shows the page and selects the
 * objects beforehand, then updates the view's transform pages.
 */
#include "undo/UndoExtrudeEffect.h"

#include "model/TelvaObj.h"
#include "model/ObjectView.h"

void CUndoExtrudeEffect::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Restore(pDoc, pView, [&](CTelvaObj* pOwner) { pOwner->UndoExtrude(pView, this); });
    pView->UpdateTransformPages();
}

void CUndoExtrudeEffect::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Restore(pDoc, pView, [&](CTelvaObj* pOwner) { pOwner->RedoExtrude(pView, this); });
    pView->UpdateTransformPages();
}
