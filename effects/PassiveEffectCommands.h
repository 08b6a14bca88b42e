// The owners' side of the contour, shadow and extrude commands, shared by curves and the basic shapes:
// apply a parameter block with its undo record, undo and redo it, and show the newest effect in
// its roll-up. Each works on the owner and its container pointer, made with the first effect and
// deleted as soon as it becomes empty.
#pragma once

#include "platform/mfc/Afx.h"

class CPassiveEffects;
class CTelvaObj;
class CObjectView;
class CUndoAction;
struct ContourParams;
struct ExtrudeParameterBlock;
struct ShadowParams;

class CPassiveEffectCommands {
public:
    // The roll-up's code 1 applies the block; other codes change nothing.
    static void ApplyContour(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView, int nCode,
                             const ContourParams* pParams);
    static void UndoContour(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView, CUndoAction* pRecord);
    static void RedoContour(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView, CUndoAction* pRecord);

    // Every code of the Shadow page applies the block.
    static void ApplyShadow(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView,
                            const ShadowParams* pParams);
    static void UndoShadow(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView, CUndoAction* pRecord);
    static void RedoShadow(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView, CUndoAction* pRecord);

    // Every code of the Extrude roll-up applies the whole block.
    static void ApplyExtrude(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView,
                             const ExtrudeParameterBlock* pParams);
    static void UndoExtrude(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView, CUndoAction* pRecord);
    static void RedoExtrude(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView, CUndoAction* pRecord);

    // The open roll-up of the newest effect shows its parameters.
    static void UpdateEffectPanels(const CPassiveEffects* pEffects, CObjectView* pView);
};
