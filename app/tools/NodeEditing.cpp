#include "app/tools/NodeEditing.h"

#include "commands/TelvaView.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "undo/UndoMoveShapeHandle.h"

CNodeEditing::CNodeEditing(const CTelvaView* pView) : CToolInteraction(pView) {}

void CNodeEditing::Cancel(CTelvaView* pView)
{
    if (pView->GetTrackMode() != 0)
        pView->SetObjectTrackDC(0);
    SetScrolled(FALSE);
}

void CNodeEditing::BeginItemDrag(const CPoint& handleStart, const CRect& selection)
{
    m_ptHandleStart = handleStart;
    m_rcDragStart = selection;
    SetScrolled(FALSE);
}

CUndoMoveShapeHandle* CNodeEditing::MakeDragRecord(CTelvaView* pView, CTelvaObj* pObj, const CPoint& release) const
{
    auto* pRecord = MakeUndoRecord<CUndoMoveShapeHandle>(*pView->GetDocument(), CTelvaView::GetCurrentTool(),
                                                         CObjectView::SelectionHint(pView));
    pRecord->m_nActivePart = pObj->IsBlend() ? pObj->GetActivePart() : -1;
    pRecord->m_nSubpath = pObj->GetCurrentSubpath();
    pRecord->m_nNode = pObj->GetCurrentNode();
    pRecord->m_nHandle = GetDragHandle();
    pRecord->m_ptA = m_ptHandleStart;
    pRecord->m_ptB = release;
    pRecord->m_dragState[0] = GetToolState();
    pRecord->m_dragState[1] = IsNodeOnPoint();
    pObj->GetSelectedNodes(pRecord->m_selectedNodes);
    // An object without node selection is given back its handle alone.
    if (pRecord->m_selectedNodes.GetSize() == 0)
        pRecord->m_selectedNodes.Add(static_cast<UINT>(GetDragHandle()));
    pRecord->m_bEffects = pObj->HasEnvelopeOrPerspective(pView);
    pRecord->m_bPassiveEffects = pObj->HasPassiveEffects(0);
    return pRecord;
}
