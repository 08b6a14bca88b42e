// The curve's side of its distortion effects: attaching a perspective or an envelope together with
// the two source paths that make it reversible, re-applying them after an edit, detaching the last
// one, and what the perspective and envelope undo records call back.
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveViewState.h"
#include "effects/EffectEnvelope.h"
#include "effects/EffectPerspective.h"
#include "effects/Effects.h"
#include "effects/EnvelopeDlg.h"
#include "effects/EnvelopeShape.h"
#include "effects/PassiveEffectCommands.h"
#include "effects/PassiveEffects.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/ViewServices.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/View.h"
#include "undo/UndoEnvelopeEffect.h"
#include "undo/UndoPerspectiveEffect.h"
#include "undo/UndoViewServices.h"

namespace {

// Effect kinds as the commands number them, also compared with the kind the effect list reports.
// Kind 4 has no name here but falls inside the range from contour to extrude.
constexpr int kPerspectiveKind = 1;
constexpr int kEnvelopeKind = 2;
constexpr int kContourKind = 3;
constexpr int kExtrudeKind = 5;
constexpr int kClipsKind = 7;

// Gives null when either the services or the view is missing, so callers need test only one
// pointer.
CViewServices* DistortionServicesFor(CTelvaView* pView)
{
    CViewServices* pServices = CViewServices::Find();
    return pServices && pView ? pServices : nullptr;
}

CTelvaDoc* DocumentOf(CTelvaView* pView)
{
    CViewServices* pServices = DistortionServicesFor(pView);
    return pServices ? pServices->GetDocument(pView) : nullptr;
}

// Touches the tracking DC only while a track mode is active, so it can be called after changes
// that involved no drag.
void EndTracking(CTelvaView* pView)
{
    if (CViewServices* pServices = DistortionServicesFor(pView); pServices && pServices->GetTrackMode(pView) != 0)
        pServices->SetObjectTrackDC(pView, 0);
}

void RepaintNow(CTelvaView* pView)
{
    if (CViewServices* pServices = DistortionServicesFor(pView))
        if (CView* pWnd = pServices->AsView(pView))
            pWnd->UpdateWindow();
}

// A null sender means no view is left out of the update. The perspective methods call this both
// before and after the change.
void UpdateViewsOfSelection(CTelvaView* pView)
{
    CViewServices* pServices = DistortionServicesFor(pView);
    CTelvaDoc* pDoc = DocumentOf(pView);
    if (pServices && pDoc)
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &pServices->GetSelection(pView));
}

// The path record the effects map: the subpaths themselves, not copies.
void PointersOf(const CObArray& subpaths, CPtrArray& paths)
{
    for (INT_PTR p = 0; p < subpaths.GetSize(); ++p)
        paths.Add(subpaths.GetAt(p));
}

void InvalidateIn(CTelvaView* pView, CTelvaObj* pObj)
{
    if (CViewServices* pServices = DistortionServicesFor(pView))
        pServices->InvalidateObject(pView, pObj);
}

void ShowEnvelopeModes(const CEnvelopeRecord& state)
{
    if (CEnvelopeDlg* pDialog = CEnvelopeDlg::GetInstance())
        pDialog->SetModes(state.mode1, state.mode2, state.keepLine);
}

}  // namespace

// ---- Mapping the shown path ------------------------------------------------------------------------------

void CCurveCore::MapThroughLastEffect()
{
    if (!effects || effects->GetCount() == 0)
        return;
    CPtrArray paths;
    // The pointers are collected before the restore, so this relies on RestoreSubpaths refilling
    // the existing subpath objects rather than replacing them.
    PointersOf(subpaths, paths);
    // With effects A, B and C the last source already contains A and B, so only C is applied. A
    // single effect starts from the original path.
    if (effects->GetCount() > 1 && lastEffectSourcePaths) {
        RestoreSubpaths(&subpaths, lastEffectSourcePaths);
        effects->ApplyLast(&paths, CEffectBase::kCurvePath);
    } else if (effectSourcePaths) {
        RestoreSubpaths(&subpaths, effectSourcePaths);
        effects->ApplyAll(&paths, CEffectBase::kCurvePath);
    }
}

// The bounds are computed for the new outline before the passive effects are updated, and again
// afterwards because that update can change them.
void CCurveCore::ReapplyDistortion()
{
    MapThroughLastEffect();
    RecalcBounds();
    if (passiveEffects) {
        passiveEffects->UpdateEffects(GetActiveView(), this);
        RecalcBounds();
    }
}

// Adds the effect as the last one and maps the path through it at once, so the effect must be
// fully set up beforehand.
void CCurveCore::AttachDistortion(CEffectBase* pEffect)
{
    if (!effects)
        effects = new CEffects;
    effects->AddEffect(pEffect);
    // The effect is already in the list, so a count of 1 means it is the first and the path is
    // still undistorted. Later effects must leave this copy alone, as it is the only way back to
    // the original.
    if (effects->GetCount() == 1) {
        FreeSubpathArray(effectSourcePaths);
        effectSourcePaths = new CObArray;
        CopySubpaths(effectSourcePaths, &subpaths);
    }
    FreeSubpathArray(lastEffectSourcePaths);
    lastEffectSourcePaths = new CObArray;
    // Must be copied before ApplyLast, which changes the shown subpaths in place.
    CopySubpaths(lastEffectSourcePaths, &subpaths);
    CPtrArray paths;
    PointersOf(subpaths, paths);
    effects->ApplyLast(&paths, CEffectBase::kCurvePath);
}

// Takes the last effect off, puts back the path from before it and hands the effect to the caller.
// Returns null when there is none.
CEffectBase* CCurveCore::DetachLastDistortion()
{
    if (!effects || effects->GetCount() == 0)
        return nullptr;
    CEffectBase* pLast = effects->DetachLastEffect();
    if (effects->GetCount() > 0) {
        // After removing C from A, B and C, the last source (A and B) becomes the shown path. The
        // last source is then rebuilt as the original through A alone, ready for B to be removed
        // or edited. The shown path must be restored first, since the next line overwrites its
        // source.
        RestoreSubpaths(&subpaths, lastEffectSourcePaths);
        RestoreSubpaths(lastEffectSourcePaths, effectSourcePaths);
        CPtrArray paths;
        PointersOf(*lastEffectSourcePaths, paths);
        effects->ApplyAllButLast(&paths, CEffectBase::kCurvePath);
    } else {
        // The detached effect is no longer in the list, so deleting the list leaves it alive for
        // the caller. The pointers are cleared because the other methods take null to mean no
        // distortion.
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

// The box a new envelope is fitted to. With passive effects it comes from CalcBounds instead of
// the stored bounds, and it is normalized so that left and top are the smaller sides.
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

// The kind is checked before the cast, since the last effect may just as well be a perspective.
void CCurveCore::UpdateEffectPanels(CTelvaView* /*pView*/)
{
    CPassiveEffectCommands::UpdateEffectPanels(passiveEffects);
    if (!effects || effects->GetCount() == 0 || effects->GetLastEffectKind() != kEnvelopeKind)
        return;
    const auto* pEnvelope = static_cast<const CEffectEnvelope*>(effects->GetLastEffect());
    if (CEnvelopeDlg* pDialog = CEnvelopeDlg::GetInstance())
        pDialog->SetModes(pEnvelope->m_editMode, pEnvelope->m_mapMode, pEnvelope->m_keepLines);
}

// ---- Perspective -------------------------------------------------------------------------------------

void CCurveCore::AddPerspective(CObject* pEffect, CTelvaView* pView)
{
    auto* pPerspective = dynamic_cast<CEffectPerspective*>(pEffect);
    if (!pPerspective) {
        delete pEffect;
        return;
    }
    UpdateViewsOfSelection(pView);
    if (passiveEffects) {
        const CRect box = CalcBounds();
        // The corners are set again from CalcBounds before attaching, because AttachDistortion
        // maps the path with them immediately.
        pPerspective->SetCorners(box.left, box.top, box.right, box.bottom);
    }
    if (CTelvaDoc* pDoc = DocumentOf(pView)) {
        auto* pRecord = MakeUndoRecord<CUndoPerspectiveEffect>(*pDoc, pView, CCurrentTool::Get());
        // The record points at the same effect that is attached below, not at a copy.
        pRecord->m_pEffect = pPerspective;
        pRecord->m_nRemove = 1;
        pDoc->AddUndo(pRecord);
    }
    AttachDistortion(pPerspective);
    if (passiveEffects)
        passiveEffects->UpdateEffects(pView, this);
    RecalcBounds();
    UpdateViewsOfSelection(pView);
}

// The detached effect is not kept here, as the record made in AddPerspective points at it. With
// nFlag zero the distortion stays and only the passive effects and the display are refreshed.
// Invalidating before and after covers both the old and the new area.
void CCurveCore::RemovePerspective(CTelvaView* pView, int nFlag, int /*nExtra*/)
{
    InvalidateIn(pView, this);
    if (nFlag)
        DetachLastDistortion();
    if (passiveEffects) {
        passiveEffects->UpdateEffects(pView, this);
        RecalcBounds();
    }
    CCurveViewState::Get().SetTrackerRect(pView, m_rcBounds);
    InvalidateIn(pView, this);
}

// The redo side of AddPerspective: the same steps, but no new undo record, and an effect of
// another type is left to the caller.
void CCurveCore::ReAddPerspective(CTelvaView* pView, CObject* pEffect)
{
    auto* pPerspective = dynamic_cast<CEffectPerspective*>(pEffect);
    if (!pPerspective)
        return;
    UpdateViewsOfSelection(pView);
    if (passiveEffects) {
        const CRect box = CalcBounds();
        pPerspective->SetCorners(box.left, box.top, box.right, box.bottom);
    }
    AttachDistortion(pPerspective);
    if (passiveEffects)
        passiveEffects->UpdateEffects(pView, this);
    RecalcBounds();
    UpdateViewsOfSelection(pView);
}

// ---- Envelope ------------------------------------------------------------------------------------------

void CCurveCore::ApplyEnvelope(CTelvaView* pView, int nCode, LPARAM lParams)
{
    if (nCode == CEnvelopeDlg::kEnable) {
        if (effects && CEnvelopeDlg::GetInstance())
            CEnvelopeDlg::GetInstance()->EnableWindow(TRUE);
        return;
    }
    const WORD* pSettings = reinterpret_cast<const WORD*>(lParams);
    if (!pSettings)
        return;
    if (nCode == CEnvelopeDlg::kAddNew)
        AddEnvelope(pView, pSettings);
    else if (nCode == CEnvelopeDlg::kApply && IsLastEffect(kEnvelopeKind))
        CommitEnvelopeEdit(pView, pSettings);
}

// The box is measured before the envelope is attached, so the envelope starts out fitted to the
// undistorted outline or to the result of earlier effects.
void CCurveCore::AddEnvelope(CTelvaView* pView, const WORD settings[3])
{
    CTelvaDoc* pDoc = DocumentOf(pView);
    CUndoEnvelopeEffect* pRecord =
        pDoc ? MakeUndoRecord<CUndoEnvelopeEffect>(*pDoc, pView, CCurrentTool::Get()) : nullptr;
    const CRect box = GetDistortionBox();
    InvalidateIn(pView, this);
    auto* pEnvelope = new CEffectEnvelope;
    auto* pShape = new CEnvelopeShape(box.left, box.top, box.right, box.bottom, settings);
    pEnvelope->SetFromShape(*pShape);
    // The shape is not deleted here; the envelope keeps it for later editing through GetShape.
    pEnvelope->TakeShape(pShape);
    AttachDistortion(pEnvelope);
    if (pRecord) {
        // Marks the step as an addition, so undo detaches the whole envelope instead of exchanging
        // states.
        pRecord->m_bNew = TRUE;
        pEnvelope->GetState(pRecord->m_state);
        pDoc->AddUndo(pRecord);
    }
    FinishEnvelopeChange(pView);
}

// Requires the last effect to be an envelope; the cast below is not checked.
void CCurveCore::CommitEnvelopeEdit(CTelvaView* pView, const WORD settings[3])
{
    auto* pEnvelope = static_cast<CEffectEnvelope*>(effects->GetLastEffect());
    if (CTelvaDoc* pDoc = DocumentOf(pView)) {
        auto* pRecord = MakeUndoRecord<CUndoEnvelopeEffect>(*pDoc, pView, CCurrentTool::Get());
        // The state is saved before the settings change, so the record holds what undo must bring
        // back.
        pEnvelope->GetState(pRecord->m_state);
        pRecord->m_bNew = FALSE;
        pDoc->AddUndo(pRecord);
    }
    // The settings are written to the shape and copied from there into the envelope, so a shape
    // has to exist first.
    if (!pEnvelope->GetShape())
        pEnvelope->BuildShape(0);
    CEnvelopeShape* pShape = pEnvelope->GetShape();
    pShape->m_editMode = settings[0];
    pShape->m_mapMode = settings[1];
    pShape->m_keepLines = settings[2] ? 1 : 0;
    effects->UpdateEnvelopeFromShape();
    InvalidateIn(pView, this);
    MapThroughLastEffect();
    FinishEnvelopeChange(pView);
}

// Shared ending of each envelope change. The tracker rectangle is set only after the passive
// effects have been updated and the bounds taken again, so it frames the final result.
void CCurveCore::FinishEnvelopeChange(CTelvaView* pView)
{
    RecalcBounds();
    if (passiveEffects) {
        passiveEffects->UpdateEffects(pView, this);
        RecalcBounds();
    }
    CCurveViewState::Get().SetTrackerRect(pView, m_rcBounds);
    EndTracking(pView);
    InvalidateIn(pView, this);
    RepaintNow(pView);
}

// Swaps the envelope's state with the record's. After an edit from state A to B the record holds
// A; undo puts A into the envelope and B into the record, and redo swaps them back.
void CCurveCore::ExchangeEnvelopeState(CUndoAction* pAction)
{
    auto* pRecord = static_cast<CUndoEnvelopeEffect*>(pAction);
    auto* pEnvelope = static_cast<CEffectEnvelope*>(effects->GetLastEffect());
    CEnvelopeRecord current{};
    pEnvelope->GetState(current);
    pEnvelope->SetState(pRecord->m_state);
    // The shape has to follow, or the next UpdateEnvelopeFromShape would write the old state back
    // into the envelope.
    if (CEnvelopeShape* pShape = pEnvelope->GetShape()) {
        pShape->SetState(pRecord->m_state);
        for (int i = 0; i < 4; ++i)
            pShape->m_corners[i] = pRecord->m_state.corners[i];
    }
    pRecord->SaveEnvelope(current);
    // Frees the local state right after SaveEnvelope, so the record must not go on pointing into
    // it.
    CEffectEnvelope::FreeState(current);
    MapThroughLastEffect();
}

void CCurveCore::UndoEnvelope(CTelvaView* pView, CUndoAction* pAction)
{
    ReplayEnvelope(pView, pAction, FALSE);
}

void CCurveCore::RedoEnvelope(CTelvaView* pView, CUndoAction* pAction)
{
    ReplayEnvelope(pView, pAction, TRUE);
}

// Undoing an addition parks the detached envelope in the record, and redoing it attaches the same
// object again, so its settings survive.
void CCurveCore::ReplayEnvelope(CTelvaView* pView, CUndoAction* pAction, BOOL bRedo)
{
    auto* pRecord = static_cast<CUndoEnvelopeEffect*>(pAction);
    if (!pRecord)
        return;
    InvalidateIn(pView, this);
    if (!pRecord->m_bNew) {
        // An edit: the stored state and the envelope's change places, either way.
        if (IsLastEffect(kEnvelopeKind))
            ExchangeEnvelopeState(pRecord);
    } else if (!bRedo) {
        // A record already holding an envelope has been undone, so a further undo must not detach
        // another effect.
        if (!pRecord->m_pHeld && IsLastEffect(kEnvelopeKind))
            pRecord->m_pHeld = DetachLastDistortion();
    } else if (auto* pEnvelope = dynamic_cast<CEffectEnvelope*>(pRecord->m_pHeld)) {
        // Cleared before attaching, so the record and the curve do not both hold the envelope.
        pRecord->m_pHeld = nullptr;
        AttachDistortion(pEnvelope);
        if (pView && CCurrentTool::Get() != CCurrentTool::kShapeTool)
            CUndoViewServices::Get().ChangeTool(pView, CCurrentTool::Get(), CCurrentTool::kShapeTool);
    }
    ShowEnvelopeModes(pRecord->m_state);
    FinishEnvelopeChange(pView);
}

// ---- After a drag or a key in the shape tool ----------------------------------------------------------

void CCurveCore::FinishDistortionDrag(CTelvaView* pView)
{
    if (!effects || effects->GetCount() == 0)
        return;
    if (effects->GetLastEffectKind() == kPerspectiveKind) {
        InvalidateIn(pView, this);
        MapThroughLastEffect();
        RecalcBounds();
        EndTracking(pView);
        return;
    }
    effects->OnLButtonUp(pView);
    effects->UpdateEnvelopeFromShape();
    MapThroughLastEffect();
    RecalcBounds();
    CCurveViewState::Get().SetTrackerRect(pView, m_rcBounds);
    EndTracking(pView);
    InvalidateIn(pView, this);
    RepaintNow(pView);
}

// Only the shape tool edits distortions by key, so other tools leave the path alone. The shape is
// copied into the envelope before the path is mapped again.
void CCurveCore::RefreshAfterKey(CTelvaView* pView)
{
    if (!effects || CCurrentTool::Get() != CCurrentTool::kShapeTool)
        return;
    InvalidateIn(pView, this);
    effects->UpdateEnvelopeFromShape();
    ReapplyDistortion();
    InvalidateIn(pView, this);
}
