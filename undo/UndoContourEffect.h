// Arrange > Effects > Contour applied through the roll-up: a contour added or its parameters
// changed.
#pragma once

#include "core/ContourParams.h"
#include "undo/UndoEffectParams.h"

class CUndoContourEffect : public CUndoEffectParams<ContourParams> {
public:
    static constexpr WORD kAction = 29;

    using CUndoEffectParams::CUndoEffectParams;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
};
