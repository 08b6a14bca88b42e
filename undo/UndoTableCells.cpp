/*
 * Selects the table a record belongs to and runs one of its row or column steps, handing it the
 * record. Cells still held when the record is destroyed are deleted with it.
 */
#include "undo/UndoTableCells.h"

#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "undo/TableStructureSteps.h"

CUndoTableCells::CUndoTableCells(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoTableCells::~CUndoTableCells()
{
    DeleteCells(m_cells);
}

void CUndoTableCells::DeleteCells(CObArray& cells)
{
    for (INT_PTR i = 0; i < cells.GetSize(); ++i)
        delete cells[i];
    cells.RemoveAll();
}

void CUndoTableCells::Replay(CTelvaDoc* pDoc, CObjectView* pView, Step step)
{
    CTelvaObj* pObj = CUndoLiveObjects::SelectFirst(*this, pDoc, pView);
    // A null object or one without the table interface gives null here, and the step is skipped.
    auto* pTable = dynamic_cast<CTableStructureSteps*>(pObj);
    if (pTable != nullptr)
        (pTable->*step)(pView, this);
}
