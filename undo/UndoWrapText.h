// Text > Wrap Text...: the object's text-wrap mode of the other state. Undo and Redo both
// exchange it with the object's, and the text around the object reflows. The command makes the
// record only when the dialog chose a new mode.
#pragma once

#include "model/UndoAction.h"

class CUndoWrapText : public CUndoAction {
public:
    static constexpr WORD kAction = 26;

    CUndoWrapText(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoWrapText() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    WORD m_nWrapMode = 0;
};
