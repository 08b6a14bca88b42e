// A character or paragraph format applied over a table's cells: the cells of the other state,
// which the table exchanges with its own at each Undo and Redo, the selection mode and the current
// cell of the change. The record owns the cells in m_owned, the ones out of the table.
#pragma once

#include "model/UndoAction.h"

class CUndoTableGenericFormat : public CUndoAction {
public:
    static constexpr WORD kAction = 114;

    CUndoTableGenericFormat(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoTableGenericFormat() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CObArray m_cells;        // the other state's cells, in the table's order (mode 0: one cell)
    CObArray m_owned;        // the same cells, owned
    LONG m_nSelMode = 0;
    LONG m_nCell = 0;        // the table's current cell at the change
};
