/*
 * Passes the record to the selected CTable, whose UndoTablePaste or RedoTablePaste does the work.
 */
#include "text/variants/UndoTableEditPaste.h"

#include "model/UndoLiveObjects.h"
#include "text/variants/Table.h"

CUndoTableEditPaste::CUndoTableEditPaste(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoTableEditPaste::~CUndoTableEditPaste()
{
    // CObArray does not delete what its pointers refer to, so the cells still held here, from
    // before or after the paste, are freed one by one.
    for (INT_PTR i = 0; i < m_cells.GetSize(); ++i)
        delete m_cells[i];
}

void CUndoTableEditPaste::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (auto* pTable = dynamic_cast<CTable*>(CUndoLiveObjects::SelectFirst(*this, pDoc, pView)))
        pTable->UndoTablePaste(pView, this);
}

void CUndoTableEditPaste::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (auto* pTable = dynamic_cast<CTable*>(CUndoLiveObjects::SelectFirst(*this, pDoc, pView)))
        pTable->RedoTablePaste(pView, this);
}
