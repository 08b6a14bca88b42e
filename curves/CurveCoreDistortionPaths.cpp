// How the curve keeps its distortion effects: the shown path mapped through them from the two
// source paths that make them reversible, attaching and detaching one, and which effects the
// curve takes.
#include "curves/CurveCore.h"
#include "model/EffectBase.h"
#include "model/Effects.h"
#include "model/PassiveEffects.h"
#include "platform/ui/CmdUI.h"

namespace {

// The numbers are part of the rules below: the test from contour to extrude also admits kind 4,
// while 6 is refused.
constexpr int kPerspectiveKind = 1;
constexpr int kEnvelopeKind = 2;
constexpr int kContourKind = 3;
constexpr int kExtrudeKind = 5;
constexpr int kClipsKind = 7;

// The path record the effects map: the subpaths themselves, not copies.
void PointersOf(const CObArray& subpaths, CPtrArray& paths)
{
    for (INT_PTR p = 0; p < subpaths.GetSize(); ++p)
        paths.Add(subpaths.GetAt(p));
}

}  // namespace

// ---- Mapping the shown path ------------------------------------------------------------------------------

void CCurveCore::MapThroughLastEffect()
{
    if (!effects || effects->GetCount() == 0)
        return;
    CPtrArray paths;
    // Gathered ahead of the restore, so the subpath objects must stay the same ones while their
    // contents are put back.
    PointersOf(subpaths, paths);
    if (effects->GetCount() > 1 && lastEffectSourcePaths) {
        RestoreSubpaths(&subpaths, lastEffectSourcePaths);
        effects->ApplyLast(&paths, CEffectBase::kCurvePath);
    } else if (effectSourcePaths) {
        RestoreSubpaths(&subpaths, effectSourcePaths);
        effects->ApplyAll(&paths, CEffectBase::kCurvePath);
    }
}

void CCurveCore::ReapplyDistortion()
{
    MapThroughLastEffect();
    RecalcBounds();
    if (passiveEffects) {
        passiveEffects->UpdateEffects(GetActiveView(), this);
        RecalcBounds();
    }
}

// The curve keeps two copies: the path before the first effect, taken once, and the path before
// the newest, taken at each call. Adding B after A leaves the first copy alone and stores the
// result of A in the second. Both are taken before ApplyLast distorts the path.
void CCurveCore::AttachDistortion(CEffectBase* pEffect)
{
    if (!effects)
        effects = new CEffects;
    effects->AddEffect(pEffect);
    if (effects->GetCount() == 1) {
        FreeSubpathArray(effectSourcePaths);
        effectSourcePaths = new CObArray;
        CopySubpaths(effectSourcePaths, &subpaths);
    }
    FreeSubpathArray(lastEffectSourcePaths);
    lastEffectSourcePaths = new CObArray;
    CopySubpaths(lastEffectSourcePaths, &subpaths);
    CPtrArray paths;
    PointersOf(subpaths, paths);
    effects->ApplyLast(&paths, CEffectBase::kCurvePath);
}

// The effect returned belongs to the caller. If others remain, the path steps back by one effect
// and the second copy is rebuilt for the new last one; if none remain, the list and both copies
// go.
CEffectBase* CCurveCore::DetachLastDistortion()
{
    if (!effects || effects->GetCount() == 0)
        return nullptr;
    CEffectBase* pLast = effects->DetachLastEffect();
    if (effects->GetCount() > 0) {
        RestoreSubpaths(&subpaths, lastEffectSourcePaths);
        // With A and B left, this copy starts again from the original and gets A only, so B can
        // later be mapped or removed.
        RestoreSubpaths(lastEffectSourcePaths, effectSourcePaths);
        CPtrArray paths;
        PointersOf(*lastEffectSourcePaths, paths);
        effects->ApplyAllButLast(&paths, CEffectBase::kCurvePath);
    } else {
        delete effects;
        effects = nullptr;
        RestoreSubpaths(&subpaths, effectSourcePaths);
        FreeSubpathArray(effectSourcePaths);
        FreeSubpathArray(lastEffectSourcePaths);
        effectSourcePaths = nullptr;
        lastEffectSourcePaths = nullptr;
    }
    RecalcBounds();
    return pLast;
}

// Refreshes the bounds first, so the stored rectangle is current when it is used. Normalizing
// guards callers against swapped sides.
CRect CCurveCore::GetDistortionBox()
{
    RecalcBounds();
    CRect box = passiveEffects ? CalcBounds() : m_rcBounds;
    box.NormalizeRect();
    return box;
}

// ---- Which effects a curve takes ------------------------------------------------------------------------

BOOL CCurveCore::CanApplyEffect(int nKind, int /*nExtra*/)
{
    if (nKind == kPerspectiveKind || nKind == kEnvelopeKind)
        return TRUE;
    if (nKind >= kContourKind && nKind <= kExtrudeKind)
        return AreAllSubpathsClosed();
    if (nKind == kClipsKind)
        return GetSubpathCount() == 1 && AreAllSubpathsClosed();
    return FALSE;
}

// Clips are offered only while the curve has no passive effects and is fully closed; the number of
// subpaths is not tested here.
void CCurveCore::OnUpdateEffects(int nKind, CCmdUI* pCmdUI, int /*nIgnored*/)
{
    if (!pCmdUI)
        return;
    BOOL bEnable = FALSE;
    if (nKind == kPerspectiveKind || nKind == kEnvelopeKind)
        bEnable = TRUE;
    else if (nKind >= kContourKind && nKind <= kExtrudeKind)
        bEnable = AreAllSubpathsClosed();
    else if (nKind == kClipsKind)
        bEnable = AreAllSubpathsClosed() && passiveEffects == nullptr;
    pCmdUI->Enable(bEnable);
}
