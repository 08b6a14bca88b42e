// Arrange > Effects > Shadow applied through the Shadow page: a shadow added or its parameters
// changed.
#pragma once

#include "core/ShadowParams.h"
#include "undo/UndoEffectParams.h"

class CUndoShadowEffect : public CUndoEffectParams<ShadowParams> {
public:
    static constexpr WORD kAction = 31;

    using CUndoEffectParams::CUndoEffectParams;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
};
