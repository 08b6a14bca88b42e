// A paste: the whole story as it was; Undo and Redo exchange it with the story's.
#pragma once

#include "undo/UndoTextState.h"

class CUndoTextPasteQuick : public CUndoTextState {
public:
    static constexpr WORD kAction = 117;

    CUndoTextPasteQuick(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoTextPasteQuick() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
};
