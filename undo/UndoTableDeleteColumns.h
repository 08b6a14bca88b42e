// Table > Delete > Columns: the record holds the removed columns' cells; Undo puts them back, Redo removes them again.
#pragma once

#include "undo/UndoTableCells.h"

class CUndoTableDeleteColumns : public CUndoTableCells {
public:
    static constexpr WORD kAction = 85;

    using CUndoTableCells::CUndoTableCells;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
};
