// Moving the selection by an offset: Undo moves the objects back, Redo moves them again.
#pragma once

#include "model/UndoAction.h"

class CUndoMove : public CUndoAction {
public:
    static constexpr WORD kAction = 1;

    CUndoMove(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CSize m_offset;        // the move that was applied
    int m_nActivePart;     // a single blend's active part, -1 for none

private:
    void MoveObjects(CTelvaDoc* pDoc, CObjectView* pView, int dx, int dy);
};
