// Key edits, Clear and Replace: the whole story as it was; Undo and Redo exchange it with the story's, so one record serves both.
#pragma once

#include "undo/UndoTextState.h"

class CUndoTextEdit : public CUndoTextState {
public:
    static constexpr WORD kAction = 115;

    CUndoTextEdit(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoTextEdit() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
};
