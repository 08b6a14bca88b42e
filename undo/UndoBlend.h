// The Blend roll-up's Apply or Reverse on a blend: the blocks before and after the change. Undo
// gives the blend the one, Redo the other, so that Redo makes the same blend the change made.
#pragma once

#include "core/BlendParams.h"
#include "model/UndoAction.h"

class CUndoBlend : public CUndoAction {
public:
    static constexpr WORD kAction = 61;
    static constexpr WORD kApply = 2;
    static constexpr WORD kReverse = 4;

    using CUndoAction::CUndoAction;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    WORD m_nKind = kApply;
    BlendParams m_params;        // before the change
    BlendParams m_paramsAfter;   // after it

private:
    void Restore(CTelvaDoc* pDoc, CObjectView* pView, const BlendParams& params);
};
