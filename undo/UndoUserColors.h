// A change of the document's user colours (a colour added or removed): the list as it was;
// Undo and Redo exchange it with the present one. The action has no name of its own.
#pragma once

#include "model/UndoAction.h"
#include "platform/mfc/DWordArray.h"

class CUndoUserColors : public CUndoAction {
public:
    static constexpr WORD kAction = 150;

    CUndoUserColors(int nPage, int bMaster, int nTool, const CDWordArray& colours);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override { Undo(pDoc, pView); }

    CDWordArray m_colours;
};
