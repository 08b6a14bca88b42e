/*
 * Undo and Redo run through Restore with a callback in which the owner undoes or redoes its
 * contour, then update the view's transform pages.
 */
#include "undo/UndoContourEffect.h"

#include "model/TelvaObj.h"
#include "model/ObjectView.h"

void CUndoContourEffect::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Restore(pDoc, pView, [&](CTelvaObj* pOwner) { pOwner->UndoContour(pView, this); });
    pView->UpdateTransformPages();
}

void CUndoContourEffect::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Restore(pDoc, pView, [&](CTelvaObj* pOwner) { pOwner->RedoContour(pView, this); });
    pView->UpdateTransformPages();
}
