// A mirror of the selection about the middle of its rectangle; mirroring is its own inverse.
#pragma once

#include "model/UndoAction.h"

class CUndoMirror : public CUndoAction {
public:
    static constexpr WORD kAction = 5;

    CUndoMirror(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    int m_nDirection;   // 1 horizontal, 0 vertical
    // The centre the command turned about. The centre of the changed selection differs from it
    // by the rounding of an odd extent, so turning back about that one would shift the objects;
    // records made without it fall back to the selection's centre.
    CPoint m_ptCenter{0, 0};
    BOOL m_bCenterKept = FALSE;
};
