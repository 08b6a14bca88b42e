// Tools > Page Numbers...: the numbering settings before the change; Undo and Redo exchange
// them with the present ones.
#pragma once

#include "model/PageNumbering.h"
#include "model/UndoAction.h"

class CUndoPageNumbering : public CUndoAction {
public:
    static constexpr WORD kAction = 99;

    CUndoPageNumbering(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override { Undo(pDoc, pView); }

    PageNumbering m_numbering;
    BOOL m_bNumbering = FALSE;   // whether numbering had ever been set
};
