// A resize of the selection by one handle of its rectangle: Undo and Redo move that handle
// between point A and point B, one way per call.
#pragma once

#include "model/UndoAction.h"

class CUndoSize : public CUndoAction {
public:
    static constexpr WORD kAction = 57;

    CUndoSize(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CPoint m_ptA;
    CPoint m_ptB;
    int m_nHandle;
};
