// A rotation, size, mirror or skew of a blend, as a whole or of one of its parts: the blend's
// state before and after, so that Undo and Redo give back exactly the objects the change left.
#pragma once

#include <vector>

#include "model/UndoAction.h"

class CUndoBlendTransform : public CUndoAction {
public:
    // Made under the action code of the transform it stands for, so the Edit menu names it.
    using CUndoAction::CUndoAction;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    int m_nActivePart = 1;
    std::vector<BYTE> m_before;
    std::vector<BYTE> m_after;

private:
    void Restore(CTelvaDoc* pDoc, CObjectView* pView, const std::vector<BYTE>& state);
};
