/*
 * Hands the table's undo or redo step for inserted rows to Replay, which finds the table and
 * passes it this record.
 */
#include "undo/UndoTableInsertRow.h"

#include "undo/TableStructureSteps.h"

void CUndoTableInsertRow::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Replay(pDoc, pView, &CTableStructureSteps::UndoInsertRows);
}

void CUndoTableInsertRow::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Replay(pDoc, pView, &CTableStructureSteps::RedoInsertRows);
}
