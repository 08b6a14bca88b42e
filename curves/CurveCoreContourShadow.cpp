// The curve's contour and shadow commands and which effects the Effects menu offers for it.
#include "core/ContourParams.h"
#include "core/ShadowParams.h"
#include "curves/CurveCore.h"
#include "effects/PassiveEffectCommands.h"
#include "platform/ui/CmdUI.h"

namespace {

// Effect kinds as the commands number them. Kind 6 has no branch below, so it is disabled in the
// menu and refused.
constexpr int kPerspective = 1;
constexpr int kEnvelope = 2;
constexpr int kContour = 3;
constexpr int kShadow = 4;
constexpr int kExtrude = 5;
constexpr int kClips = 7;

}  // namespace

// lParams carries a pointer to ContourParams, so the caller must keep that block alive during the
// call.
void CCurveCore::ApplyContour(CTelvaView* pView, int nCode, LPARAM lParams)
{
    CPassiveEffectCommands::ApplyContour(this, passiveEffects, pView, nCode,
                                         reinterpret_cast<const ContourParams*>(lParams));
}

void CCurveCore::UndoContour(CTelvaView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::UndoContour(this, passiveEffects, pView, pRecord);
}

void CCurveCore::RedoContour(CTelvaView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::RedoContour(this, passiveEffects, pView, pRecord);
}

// The command code is dropped; only the parameter block behind lParams reaches the shadow.
void CCurveCore::ApplyShadow(CTelvaView* pView, int /*nCode*/, LPARAM lParams)
{
    CPassiveEffectCommands::ApplyShadow(this, passiveEffects, pView, reinterpret_cast<const ShadowParams*>(lParams));
}

void CCurveCore::UndoShadow(CTelvaView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::UndoShadow(this, passiveEffects, pView, pRecord);
}

void CCurveCore::RedoShadow(CTelvaView* pView, CUndoAction* pRecord)
{
    CPassiveEffectCommands::RedoShadow(this, passiveEffects, pView, pRecord);
}

void CCurveCore::UpdateEffectPanels(CTelvaView* /*pView*/)
{
    CPassiveEffectCommands::UpdateEffectPanels(passiveEffects);
}

// Perspective and envelope work on open paths too, while contour, shadow and extrude need every
// subpath closed. Clips also need a curve without passive effects. Other kinds stay disabled.
void CCurveCore::OnUpdateEffects(int nKind, CCmdUI* pCmdUI, int /*nIgnored*/)
{
    if (pCmdUI == nullptr)
        return;
    BOOL bEnable = FALSE;
    if (nKind == kPerspective || nKind == kEnvelope)
        bEnable = TRUE;
    else if (nKind == kContour || nKind == kShadow || nKind == kExtrude)
        bEnable = AreAllSubpathsClosed();
    else if (nKind == kClips)
        bEnable = AreAllSubpathsClosed() && passiveEffects == nullptr;
    pCmdUI->Enable(bEnable);
}

// Answers per kind without looking at passiveEffects. For clips it asks for exactly one subpath,
// and that one closed, so a curve with a hole made of two closed subpaths is refused.
BOOL CCurveCore::CanApplyEffect(int nKind, int /*nExtra*/)
{
    if (nKind == kPerspective || nKind == kEnvelope)
        return TRUE;
    if (nKind == kContour || nKind == kShadow || nKind == kExtrude)
        return AreAllSubpathsClosed();
    if (nKind == kClips)
        return GetSubpathCount() == 1 && AreAllSubpathsClosed();
    return FALSE;
}
