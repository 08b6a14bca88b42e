// An Edit Node command, a double-click insert, or the node work of a segment-list curve: the
// record holds the very subpaths of before while the curve works on copies. Undo and Redo are
// one exchange, so the record always owns the version the curve does not hold.
#pragma once

#include "model/UndoAction.h"

class CUndoEditNodes : public CUndoAction {
public:
    static constexpr WORD kAction = 118;

    CUndoEditNodes(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    // Deletes the saved subpaths with their segments.
    ~CUndoEditNodes() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    WORD m_nOperation = 0;      // the node operation code
    LONG m_nWord = 0;
    int m_nNodeMode = 0;        // the view's node-edit mode when the record was made
    CPtrArray m_savedSubpaths;  // CCurveSubpath*, owned
    CUIntArray m_indices;       // the subpath index of each saved subpath, where one is kept
};
