// Text > Add Text on an auto shape: Undo takes the shape's text block out and keeps it, Redo
// gives it back. The record owns the block while it holds it.
#pragma once

#include "model/UndoAction.h"

class CUndoAddText : public CUndoAction {
public:
    static constexpr WORD kAction = 25;

    CUndoAddText(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoAddText() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CObject* m_pTextObject = nullptr;   // the text block taken out of the shape
    LONG m_bHeld = 0;                   // 1 while the record owns m_pTextObject
};
