// The common part of the records of a table's row and column changes: the first row or column,
// how many, and the cells that are out of the table while the record holds them. The cells in
// m_cells belong to the record; the table empties the array whenever it takes them back.
#pragma once

#include "model/UndoAction.h"

class CTableStructureSteps;

class CUndoTableCells : public CUndoAction {
public:
    CUndoTableCells(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoTableCells() override;

    // Deletes every cell of the array and empties it.
    static void DeleteCells(CObArray& cells);

    LONG m_nFirst = 0;   // the first row or column
    LONG m_nCount = 0;   // the number of rows or columns
    CObArray m_cells;    // cells out of the table, owned

protected:
    typedef void (CTableStructureSteps::*Step)(CObjectView* pView, CUndoTableCells* pRecord);
    // The record's page shown, its table selected, then the table's step.
    void Replay(CTelvaDoc* pDoc, CObjectView* pView, Step step);
};
