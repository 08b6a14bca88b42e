/*
 * Selects the recorded object and, if it is a CTable, has SwapCellRects trade rectangles with this
 * record; redo runs the same swap, so the two calls must alternate.
 */
#include "text/variants/UndoTableResize.h"

#include "model/UndoLiveObjects.h"
#include "text/variants/Table.h"

CUndoTableResize::CUndoTableResize(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoTableResize::~CUndoTableResize() = default;

void CUndoTableResize::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (auto* pTable = dynamic_cast<CTable*>(CUndoLiveObjects::SelectFirst(*this, pDoc, pView)))
        pTable->SwapCellRects(pView, this);
}

void CUndoTableResize::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
