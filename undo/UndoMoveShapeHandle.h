// A node or handle drag of the shape tool: Undo and Redo restore the node selection and drag
// the handle between the drag's start point (A) and its end point (B), one way per call.
#pragma once

#include "model/UndoAction.h"

class CUndoMoveShapeHandle : public CUndoAction {
public:
    static constexpr WORD kAction = 40;

    CUndoMoveShapeHandle(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    int m_nSubpath;            // the object's current subpath at the drag
    int m_nNode;               // and its current node
    int m_nHandle;
    CPoint m_ptA;
    CUIntArray m_selectedNodes;
    CPoint m_ptB;
    int m_dragState[2];        // the view's two drag-state values
    BOOL m_bEffects;           // the object had an envelope or perspective
    BOOL m_bPassiveEffects;
    int m_nActivePart;         // -1 for none
};
