/*
 * Fixes the drag mode to kHandle and has the view undo the resize.
 */
#include "commands/SelectionResizeDrag.h"

#include "commands/TelvaView.h"

CSelectionResizeDrag::CSelectionResizeDrag(const CTelvaView* pView) : CSelectionDrag(pView, kHandle) {}

void CSelectionResizeDrag::GiveBack(CTelvaView* pView)
{
    pView->GiveBackResize(*this);
}
