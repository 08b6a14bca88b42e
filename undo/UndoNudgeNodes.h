// Selected nodes of a curve nudged with the arrow keys in the shape tool: Undo reverses the
// direction and has the curve move the same nodes by the same step, so Undo and Redo go back
// and forth.
#pragma once

#include "model/UndoAction.h"

class CUndoNudgeNodes : public CUndoAction {
public:
    static constexpr WORD kAction = 120;

    CUndoNudgeNodes(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    WORD m_nDirection;          // 1, 2, 4 or 8: the arrow key's direction bit
    int m_nStep;                // the distance in document units
    int m_nDragState;           // the view's node-editing state
    CUIntArray m_selectedNodes;
    int m_nSubpath;             // the curve's current subpath
    int m_nPart = 0;            // the blend part whose nodes moved; 0 for an object of its own
    
    // The opposite direction bit: 1 and 2 swap, 4 and 8 swap, anything else becomes 0.
    static WORD ReverseDirection(WORD nDirection);
};
