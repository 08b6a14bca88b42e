// The text start handle of text on a path dragged: Undo and Redo exchange the placement
// before the drag (A) and after it (B).
#pragma once

#include "model/UndoAction.h"

class CUndoMoveTextStartHandle : public CUndoAction {
public:
    static constexpr WORD kAction = 110;

    CUndoMoveTextStartHandle(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    int m_placementA[3];
    int m_placementB[3];
};
