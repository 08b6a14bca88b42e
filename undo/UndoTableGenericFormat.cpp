/*
 * Has the table exchange its cells with those in the record at each step, and deletes the cells
 * the record holds when it is destroyed.
 */
#include "undo/UndoTableGenericFormat.h"

#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "undo/TableStructureSteps.h"
#include "undo/UndoTableCells.h"

CUndoTableGenericFormat::CUndoTableGenericFormat(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoTableGenericFormat::~CUndoTableGenericFormat()
{
    // Both arrays name the same cells, so they are deleted through m_owned alone; m_cells only
    // drops its pointers.
    CUndoTableCells::DeleteCells(m_owned);
    m_cells.RemoveAll();
}

// Each step exchanges the two states, so Undo and Redo are the same step.
void CUndoTableGenericFormat::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    auto* pTable = dynamic_cast<CTableStructureSteps*>(CUndoLiveObjects::SelectFirst(*this, pDoc, pView));
    if (pTable != nullptr)
        pTable->ExchangeFormatCells(pView, this);
}

void CUndoTableGenericFormat::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
