// View > Paper Color...: the colour the paper had; Undo and Redo exchange it with the present one.
#pragma once

#include "model/UndoAction.h"


class CUndoPaperColor : public CUndoAction {
public:
    static constexpr WORD kAction = 72;

    CUndoPaperColor(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override { Undo(pDoc, pView); }

    COLORREF m_crPaper = 0;
};
