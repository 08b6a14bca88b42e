// Table > Insert > Columns to the Left or Right: Undo takes the new columns out, Redo puts them back.
#pragma once

#include "undo/UndoTableCells.h"

class CUndoTableInsertColumn : public CUndoTableCells {
public:
    static constexpr WORD kAction = 81;

    using CUndoTableCells::CUndoTableCells;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
};
