/*
 * Fixes the drag mode to kMove and leaves the giving back to the view.
 */
#include "commands/SelectionMoveDrag.h"

#include "commands/TelvaView.h"

CSelectionMoveDrag::CSelectionMoveDrag(const CTelvaView* pView) : CSelectionDrag(pView, kMove) {}

void CSelectionMoveDrag::GiveBack(CTelvaView* pView)
{
    pView->GiveBackMove(*this);
}
