// Table > Insert > Rows Above or Below: Undo takes the new rows out again, Redo puts them back.
#pragma once

#include "undo/UndoTableCells.h"

class CUndoTableInsertRow : public CUndoTableCells {
public:
    static constexpr WORD kAction = 82;

    using CUndoTableCells::CUndoTableCells;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
};
