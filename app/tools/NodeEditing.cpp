#include "app/tools/NodeEditing.h"

#include "commands/TelvaView.h"

CNodeEditing::CNodeEditing(const CTelvaView* pView) : CToolInteraction(pView) {}

void CNodeEditing::Cancel(CTelvaView* pView)
{
    if (pView->GetTrackMode() != 0)
        pView->SetObjectTrackDC(0);
    m_bScrolled = FALSE;
}

void CNodeEditing::BeginItemDrag(const CPoint& handleStart, const CRect& selection)
{
    m_ptHandleStart = handleStart;
    m_rcDragStart = selection;
    m_bScrolled = FALSE;
}
