// The Blend roll-up's Apply or Reverse on a blend: the block before the change. Undo and Redo
// both exchange it with the blend's.
#pragma once

#include "core/BlendParams.h"
#include "undo/UndoAction.h"

class CUndoBlend : public CUndoAction {
public:
    static constexpr WORD kAction = 61;
    static constexpr WORD kApply = 2;
    static constexpr WORD kReverse = 4;

    using CUndoAction::CUndoAction;

    void Undo(CTelvaDoc* pDoc, CTelvaView* pView) override;
    void Redo(CTelvaDoc* pDoc, CTelvaView* pView) override;

    WORD m_nKind = kApply;
    BlendParams m_params;
};
