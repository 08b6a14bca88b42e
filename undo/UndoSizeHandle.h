// A handle of a single blend dragged: Undo and Redo move it between the drag's start point (A)
// and its drop point (B), one way per call.
#pragma once

#include "model/UndoAction.h"

class CUndoSizeHandle : public CUndoAction {
public:
    static constexpr WORD kAction = 127;

    CUndoSizeHandle(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    int m_nHandle;
    CPoint m_ptA;
    CPoint m_ptB;
    CPoint m_ptCenter;
    int m_nActivePart;
};
