// Table > Delete > Rows: the record holds the removed rows' cells; Undo puts them back, Redo removes them again.
#pragma once

#include "undo/UndoTableCells.h"

class CUndoTableDeleteRows : public CUndoTableCells {
public:
    static constexpr WORD kAction = 84;

    using CUndoTableCells::CUndoTableCells;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
};
