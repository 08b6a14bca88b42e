/*
 * Hands the table's undo or redo step for deleted rows to Replay, which finds the table and passes
 * it this record.
 */
#include "undo/UndoTableDeleteRows.h"

#include "undo/TableStructureSteps.h"

void CUndoTableDeleteRows::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Replay(pDoc, pView, &CTableStructureSteps::UndoDeleteRows);
}

void CUndoTableDeleteRows::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Replay(pDoc, pView, &CTableStructureSteps::RedoDeleteRows);
}
