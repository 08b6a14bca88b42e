// A rotation of the selection about a centre: Undo applies the stored turn and reverses it, so
// Undo and Redo turn the objects back and forth.
#pragma once

#include "model/UndoAction.h"

class CUndoRotate : public CUndoAction {
public:
    static constexpr WORD kAction = 3;

    CUndoRotate(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CPoint m_ptCenter;
    double m_dCos;   // the turn that takes the objects back
    double m_dSin;
};
