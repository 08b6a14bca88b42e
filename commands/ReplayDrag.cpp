/*
 * Passes the view to the base class and keeps no state of its own.
 */
#include "commands/ReplayDrag.h"

CReplayDrag::CReplayDrag(const CTelvaView* pView) : CToolInteraction(pView) {}

void CReplayDrag::Cancel(CTelvaView* /*pView*/) {}
