// A single frame-like object stretched to a rectangle from an anchor: Undo and Redo stretch it
// between corner A and corner B, one way per call.
#pragma once

#include "model/UndoAction.h"

class CUndoSizeRect : public CUndoAction {
public:
    static constexpr WORD kAction = 58;

    CUndoSizeRect(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CPoint m_ptAnchor;
    CPoint m_ptCornerA;
    CPoint m_ptCornerB;
};
