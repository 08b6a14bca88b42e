// A quarter turn of the selection about the middle of its rectangle: Undo turns the other way
// and reverses the direction, so Undo and Redo turn back and forth.
#pragma once

#include "model/UndoAction.h"

class CUndoRotateLeftRight : public CUndoAction {
public:
    static constexpr WORD kAction = 6;

    CUndoRotateLeftRight(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    int m_nDirection;   // 1 left, 0 right
    // The centre the command turned about. The centre of the changed selection differs from it
    // by the rounding of an odd extent, so turning back about that one would shift the objects;
    // records made without it fall back to the selection's centre.
    CPoint m_ptCenter{0, 0};
    BOOL m_bCenterKept = FALSE;
};
