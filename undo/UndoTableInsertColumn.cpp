/*
 * Hands the table's undo or redo step for inserted columns to Replay, which finds the table and
 * passes it this record.
 */
#include "undo/UndoTableInsertColumn.h"

#include "undo/TableStructureSteps.h"

void CUndoTableInsertColumn::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Replay(pDoc, pView, &CTableStructureSteps::UndoInsertColumns);
}

void CUndoTableInsertColumn::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Replay(pDoc, pView, &CTableStructureSteps::RedoInsertColumns);
}
