// An inserted symbol or page number: where and how many characters, the text and the runs the insertion made; Undo cuts them, Redo inserts them again.
#pragma once

#include "undo/UndoTextState.h"

class CUndoTextPaste : public CUndoTextState {
public:
    static constexpr WORD kAction = 87;

    CUndoTextPaste(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoTextPaste() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
};
