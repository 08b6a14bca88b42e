// Arrange > Effects > Extrude applied through the roll-up: an extrusion added or its parameters
// changed.
#pragma once

#include "core/ExtrudeParameterBlock.h"
#include "undo/UndoEffectParams.h"

class CUndoExtrudeEffect : public CUndoEffectParams<ExtrudeParameterBlock> {
public:
    static constexpr WORD kAction = 30;

    using CUndoEffectParams::CUndoEffectParams;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
};
