// The passive-effect bookkeeping that the rounded rectangle, the ellipse and the auto-shape share:
// which kinds are attached, Remove Effects and its undo, and the Effects menu's answers. Each
// operation works on the owner and its container pointer, which it deletes and clears as soon as
// the container becomes empty, so an owner never keeps an empty container.
#pragma once

#include "platform/mfc/Afx.h"

#include <functional>

class CCmdUI;
class CEffectBase;
class CPassiveEffects;
class CTelvaObj;
class CObjectView;
class CUndoAction;

class CShapeEffects {
public:
    // Effect kinds as the Effects menu passes them.
    static constexpr int kPerspective = 1;
    static constexpr int kEnvelope = 2;
    static constexpr int kContour = 3;
    static constexpr int kShadow = 4;
    static constexpr int kExtrude = 5;
    static constexpr int kClips = 7;
    // Positions in the seven-flag record: two curve-only flags, then these.
    static constexpr int kFlagContour = 2;
    static constexpr int kFlagExtrude = 3;
    static constexpr int kFlagClips = 4;
    static constexpr int kFlagShadow = 5;

    static void GetEffectFlags(const CPassiveEffects* pEffects, LONG flags[7]);
    // Detaches the flagged kinds (contour, extrude, clips, shadow, in that order) into a
    // "Remove effects" undo record; a clip's objects go back onto the page below the owner.
    static void RemoveEffects(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView, const LONG flags[7]);
    // The undo of RemoveEffects: the record's effects back in order, a clip taking its objects
    // off the page again.
    static void RestoreEffects(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView,
                               CUndoAction* pRecord);
    static void ApplyPassiveEffects(CTelvaObj* pOwner, CPassiveEffects* pEffects, CObjectView* pView);
    // The distortion effects a "Remove effects" record took, the last taken first, each handed
    // to attach, which owns it from then on; the record holds them no more.
    static void RestoreDistortions(CUndoAction* pRecord, const std::function<void(CEffectBase*)>& attach);

    // The Effects menu: kinds 1 to 5 always, clips (7) only when allowed and, for the menu,
    // without a container; every other kind disabled.
    static void OnUpdateEffects(int nKind, CCmdUI* pCmdUI, const CPassiveEffects* pEffects, BOOL bClipAllowed);
    static BOOL CanApplyEffect(int nKind, BOOL bClipAllowed);
    static BOOL IsFlagSet(const LONG flags[7], int nIndex) { return flags && flags[nIndex] != 0; }
};
