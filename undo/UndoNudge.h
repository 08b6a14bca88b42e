// The selection nudged with the arrow keys: the record holds the move that takes the objects back;
// Undo applies it and negates it, so Undo and Redo move back and forth.
#pragma once

#include "model/UndoAction.h"

class CUndoNudge : public CUndoAction {
public:
    static constexpr WORD kAction = 10;

    CUndoNudge(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CSize m_offset;
};
