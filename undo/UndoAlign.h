// The selection aligned: each object got a move of its own. The record holds the moves that
// take the objects back; Undo applies them and negates them, so Undo and Redo go back and forth.
#pragma once

#include "model/UndoAction.h"

class CUndoAlign : public CUndoAction {
public:
    static constexpr WORD kAction = 8;

    CUndoAlign(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CArray<CPoint, CPoint> m_offsets;   // one (dx, dy) per object, in list order
};
