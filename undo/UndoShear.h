// A shear of the selection dragged with the free-rotate tool: Undo applies the stored factor and
// negates it, so Undo and Redo shear back and forth.
#pragma once

#include "model/UndoAction.h"

class CUndoShear : public CUndoAction {
public:
    static constexpr WORD kAction = 4;

    CUndoShear(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CPoint m_ptCenter;
    double m_dFactor;   // the factor that takes the objects back
    BOOL m_bHorizontal;
};
