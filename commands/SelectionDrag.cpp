#include "commands/SelectionDrag.h"

#include "commands/TelvaView.h"

CSelectionDrag::CSelectionDrag(const CTelvaView* pView, int nDragMode)
    : CToolInteraction(pView), m_nDragMode(nDragMode)
{
}

void CSelectionDrag::Cancel(CTelvaView* pView)
{
    // Before the first tracked step nothing has moved.
    if (pView->GetTrackMode() != 0)
        pView->CancelSelectionDrag(*this);
}
