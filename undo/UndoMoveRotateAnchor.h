// The free-rotate tool's centre dragged: Undo and Redo put it at point A and exchange the
// points, one way per call.
#pragma once

#include "model/UndoAction.h"

class CUndoMoveRotateAnchor : public CUndoAction {
public:
    static constexpr WORD kAction = 11;

    CUndoMoveRotateAnchor(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CPoint m_ptA;   // the position to restore
    CPoint m_ptB;   // the other position
};
