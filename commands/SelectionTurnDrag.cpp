/*
 * Shares kHandle with the resize drag; the GiveBack override tells them apart.
 */
#include "commands/SelectionTurnDrag.h"

#include "commands/TelvaView.h"

CSelectionTurnDrag::CSelectionTurnDrag(const CTelvaView* pView) : CSelectionDrag(pView, kHandle) {}

void CSelectionTurnDrag::GiveBack(CTelvaView* pView)
{
    pView->GiveBackTurn(*this);
}
