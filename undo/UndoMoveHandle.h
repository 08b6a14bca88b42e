// A handle of the selection dragged with the select or free-rotate tool: Undo and Redo move it
// between the drag's start point (A) and its drop point (B), one way per call.
#pragma once

#include "model/UndoAction.h"

class CUndoMoveHandle : public CUndoAction {
public:
    static constexpr WORD kAction = 2;

    CUndoMoveHandle(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    int m_nHandle;
    CPoint m_ptA;       // the drag's start point
    CPoint m_ptB;       // the drop point
    CPoint m_ptCenter;  // the free-rotate tool's centre at the time
};
