// A handle of a single line dragged with the select tool: Undo and Redo move it between
// the drag's start point (A) and its drop point (B), one way per call.
#pragma once

#include "model/UndoAction.h"

class CUndoMoveHandleTo : public CUndoAction {
public:
    static constexpr WORD kAction = 2;

    CUndoMoveHandleTo(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    int m_nHandle;
    CPoint m_ptA;   // the drag's start point
    CPoint m_ptB;   // the drop point
};
