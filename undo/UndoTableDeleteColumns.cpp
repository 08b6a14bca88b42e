/*
 * Hands the table's undo or redo step for deleted columns to Replay, which finds the table and
 * passes it this record.
 */
#include "undo/UndoTableDeleteColumns.h"

#include "undo/TableStructureSteps.h"

void CUndoTableDeleteColumns::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Replay(pDoc, pView, &CTableStructureSteps::UndoDeleteColumns);
}

void CUndoTableDeleteColumns::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Replay(pDoc, pView, &CTableStructureSteps::RedoDeleteColumns);
}
