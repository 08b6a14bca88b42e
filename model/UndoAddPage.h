// View > Page > Add Page: Undo removes the last page, Redo appends one again.
#pragma once

#include "model/UndoAction.h"


class CUndoAddPage : public CUndoAction {
public:
    static constexpr WORD kAction = 130;

    CUndoAddPage(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    int m_nPreviousPage = 0;   // the current page before the command
    int m_nKind = 1;           // 1 single pages, 2 facing pages
};
