// A block of cells pasted into a table: the cells the table had before, which the record owns
// while they are out of the table, the pasted mode and the current cell. Undo and redo exchange
// the held cells with the table's, so one exchange serves both ways.
#pragma once

#include "model/UndoAction.h"

class CUndoTableEditPaste : public CUndoAction {
public:
    static constexpr WORD kAction = 119;

    CUndoTableEditPaste(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoTableEditPaste() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CObArray m_cells;       // the cells out of the table, owned
    LONG m_nSelMode = 0;
    LONG m_nCurCell = 0;
};
