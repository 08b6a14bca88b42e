// A mirror of the selection about the middle of its rectangle; mirroring is its own inverse.
#pragma once

#include "undo/UndoAction.h"

class CUndoMirror : public CUndoAction {
public:
    static constexpr WORD kAction = 5;

    CUndoMirror(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CTelvaView* pView) override;
    void Redo(CTelvaDoc* pDoc, CTelvaView* pView) override;

    int m_nDirection;   // 1 horizontal, 0 vertical
};
