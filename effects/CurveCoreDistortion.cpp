// The curve's side of its perspective and envelope: adding them with their undo records, editing
// an envelope from its roll-up, what the perspective and envelope undo records call back, and the
// refresh after a drag or a key in the shape tool.
#include "curves/CurveCore.h"
#include "curves/CurveViewState.h"
#include "model/EffectBase.h"
#include "effects/EffectEnvelope.h"
#include "effects/EffectPerspective.h"
#include "model/Effects.h"
#include "effects/EnvelopeDlg.h"
#include "effects/EnvelopePanel.h"
#include "effects/EnvelopeShape.h"
#include "effects/PassiveEffectCommands.h"
#include "model/PassiveEffects.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/View.h"
#include "undo/UndoEnvelopeEffect.h"
#include "undo/UndoPerspectiveEffect.h"

namespace {

// A null view gives a null document; callers then go on without an undo record or a view update.
CTelvaDoc* DocumentOf(CObjectView* pView)
{
    return pView ? pView->GetDocument() : nullptr;
}

// Track mode 0 is left alone, so a repeated call does not reset the track DC again.
void EndTracking(CObjectView* pView)
{
    if (pView && pView->GetTrackMode() != 0)
        pView->SetObjectTrackDC(0);
}

// UpdateWindow paints the area already marked invalid without waiting for the message queue, so
// the invalidation has to come first.
void RepaintNow(CObjectView* pView)
{
    if (pView)
        if (CView* pWnd = CObjectView::AsFrameworkView(pView))
            pWnd->UpdateWindow();
}

// The null sender means that no view is skipped, the one that issued the command included.
void UpdateViewsOfSelection(CObjectView* pView)
{
    CTelvaDoc* pDoc = DocumentOf(pView);
    if (pDoc)
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, CObjectView::SelectionHint(pView));
}

void InvalidateIn(CObjectView* pView, CTelvaObj* pObj)
{
    if (pView)
        pView->InvalidateObject(pObj);
}

// The modes are pushed only into a dialog that already exists; none is created here.
void ShowEnvelopeModes(const CEnvelopeRecord& state)
{
    if (CEnvelopeDlg* pDialog = CEnvelopeDlg::GetInstance())
        pDialog->SetModes(state.mode1, state.mode2, state.keepLine);
}

}  // namespace

// ---- The roll-ups ---------------------------------------------------------------------------------------

void CCurveCore::UpdateEffectPanels(CObjectView* pView)
{
    CPassiveEffectCommands::UpdateEffectPanels(passiveEffects, pView);
    // This panel follows the distortions in effects, while the call above works from the separate
    // passiveEffects list.
    CEnvelopePanel::ShowLastEnvelope(effects);
}

// ---- Perspective -------------------------------------------------------------------------------------

void CCurveCore::AddPerspective(CObject* pEffect, CObjectView* pView)
{
    // The curve takes over pEffect. An object of another type is deleted here, and a null pointer
    // simply ends the call, since deleting null does nothing.
    auto* pPerspective = dynamic_cast<CEffectPerspective*>(pEffect);
    if (!pPerspective) {
        delete pEffect;
        return;
    }
    // The views are told before the change and again at the end, so that both the old and the new
    // look of the selection are covered.
    UpdateViewsOfSelection(pView);
    // With passive effects present the corners are set afresh from the curve's calculated bounds;
    // otherwise the corners the effect came with stay.
    if (passiveEffects) {
        const CRect box = CalcBounds();
        pPerspective->SetCorners(box.left, box.top, box.right, box.bottom);
    }
    if (CTelvaDoc* pDoc = DocumentOf(pView)) {
        auto* pRecord = MakeUndoRecord<CUndoPerspectiveEffect>(*pDoc, CCurrentTool::Get(),
                                                               CObjectView::SelectionHint(pView));
        // The record points to the very object that is attached below, not to a copy, so the two
        // must agree on who deletes it.
        pRecord->m_pEffect = pPerspective;
        pRecord->m_nRemove = 1;
        pDoc->GetUndoStack().Push(pRecord);
    }
    AttachDistortion(pPerspective);
    if (passiveEffects)
        passiveEffects->UpdateEffects(pView, this);
    RecalcBounds();
    UpdateViewsOfSelection(pView);
}

void CCurveCore::RemovePerspective(CObjectView* pView, int nFlag, int /*nExtra*/)
{
    // The object is invalidated here for its old area and again at the end for the area it has
    // after the change.
    InvalidateIn(pView, this);
    // With nFlag zero the distortion stays and the call amounts to a refresh.
    if (nFlag)
        DetachLastDistortion();
    if (passiveEffects) {
        passiveEffects->UpdateEffects(pView, this);
        RecalcBounds();
    }
    CCurveViewState::SetTrackerRect(pView, m_rcBounds);
    InvalidateIn(pView, this);
}

void CCurveCore::ReAddPerspective(CObjectView* pView, CObject* pEffect)
{
    // An object of another type is left to the caller here, whereas AddPerspective deletes it. No
    // record is pushed either, because this call serves an existing one.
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

void CCurveCore::ApplyEnvelope(CObjectView* pView, int nCode, LPARAM lParams)
{
    // This code is settled before lParams is looked at, so it needs no settings block.
    if (nCode == CEnvelopeDlg::kEnable) {
        if (effects && CEnvelopeDlg::GetInstance())
            CEnvelopeDlg::GetInstance()->EnableWindow(TRUE);
        return;
    }
    // The block is three WORDs: edit mode, map mode and the keep-lines flag, in that order.
    const WORD* pSettings = reinterpret_cast<const WORD*>(lParams);
    if (!pSettings)
        return;
    // An edit goes ahead only if the newest distortion is an envelope; CommitEnvelopeEdit relies
    // on that for its unchecked cast and its use of effects.
    if (nCode == CEnvelopeDlg::kAddNew)
        AddEnvelope(pView, pSettings);
    else if (nCode == CEnvelopeDlg::kApply && IsLastEffect(CEffectBase::kEnvelope))
        CommitEnvelopeEdit(pView, pSettings);
}

void CCurveCore::AddEnvelope(CObjectView* pView, const WORD settings[3])
{
    CTelvaDoc* pDoc = DocumentOf(pView);
    // Without a document the record stays null and the envelope is still added, just without an
    // undo step.
    CUndoEnvelopeEffect* pRecord =
        pDoc ? MakeUndoRecord<CUndoEnvelopeEffect>(*pDoc, CCurrentTool::Get(),
                                                   CObjectView::SelectionHint(pView)) : nullptr;
    // The box is read before the new envelope is attached, so its own distortion cannot influence
    // its starting corners.
    const CRect box = GetDistortionBox();
    InvalidateIn(pView, this);
    auto* pEnvelope = new CEffectEnvelope;
    auto* pShape = new CEnvelopeShape(box.left, box.top, box.right, box.bottom, settings);
    // The envelope copies outline, corners and modes out of the shape first and then becomes its
    // owner, so pShape must not be deleted here.
    pEnvelope->SetFromShape(*pShape);
    pEnvelope->TakeShape(pShape);
    AttachDistortion(pEnvelope);
    if (pRecord) {
        pRecord->m_bNew = TRUE;
        pEnvelope->GetState(pRecord->m_state);
        pDoc->GetUndoStack().Push(pRecord);
    }
    FinishEnvelopeChange(pView);
}

void CCurveCore::CommitEnvelopeEdit(CObjectView* pView, const WORD settings[3])
{
    // Needs a non-null effects list whose last entry is an envelope.
    auto* pEnvelope = static_cast<CEffectEnvelope*>(effects->GetLastEffect());
    if (CTelvaDoc* pDoc = DocumentOf(pView)) {
        auto* pRecord = MakeUndoRecord<CUndoEnvelopeEffect>(*pDoc, CCurrentTool::Get(),
                                                            CObjectView::SelectionHint(pView));
        // The state is taken before the settings change, which gives the undo step the old outline
        // and modes to put back.
        pEnvelope->GetState(pRecord->m_state);
        pRecord->m_bNew = FALSE;
        pDoc->GetUndoStack().Push(pRecord);
    }
    if (!pEnvelope->GetShape())
        pEnvelope->BuildShape(0);
    CEnvelopeShape* pShape = pEnvelope->GetShape();
    pShape->m_editMode = settings[0];
    pShape->m_mapMode = settings[1];
    // Any non-zero setting is stored as 1, because the envelope's reader rejects larger values.
    pShape->m_keepLines = settings[2] ? 1 : 0;
    // The settings went into the shape, so they reach the envelope only through this copy. It must
    // come before the curve is mapped again.
    effects->UpdateEnvelopeFromShape();
    InvalidateIn(pView, this);
    MapThroughLastEffect();
    FinishEnvelopeChange(pView);
}

void CCurveCore::FinishEnvelopeChange(CObjectView* pView)
{
    // The bounds are brought up to date before the passive effects are rebuilt, then taken once
    // more to include whatever that changed. The tracker rectangle is set from the final value.
    RecalcBounds();
    if (passiveEffects) {
        passiveEffects->UpdateEffects(pView, this);
        RecalcBounds();
    }
    CCurveViewState::SetTrackerRect(pView, m_rcBounds);
    EndTracking(pView);
    InvalidateIn(pView, this);
    RepaintNow(pView);
}

void CCurveCore::ExchangeEnvelopeState(CUndoAction* pAction)
{
    auto* pRecord = static_cast<CUndoEnvelopeEffect*>(pAction);
    auto* pEnvelope = static_cast<CEffectEnvelope*>(effects->GetLastEffect());
    // The two states trade places: if the envelope holds A and the record B, the envelope ends
    // with B and the record is handed A. The same call therefore serves undo and redo.
    CEnvelopeRecord current{};
    pEnvelope->GetState(current);
    pEnvelope->SetState(pRecord->m_state);
    // SetState on the envelope does not reach its live shape. Left as it was, the shape would
    // overwrite the restored outline at the next copy back.
    if (CEnvelopeShape* pShape = pEnvelope->GetShape()) {
        pShape->SetState(pRecord->m_state);
        for (int i = 0; i < 4; ++i)
            pShape->m_corners[i] = pRecord->m_state.corners[i];
    }
    pRecord->SaveEnvelope(current);
    // This frees the segment array that GetState allocated, so the record must not go on pointing
    // to it.
    CEffectEnvelope::FreeState(current);
    MapThroughLastEffect();
}

void CCurveCore::UndoEnvelope(CObjectView* pView, CUndoAction* pAction)
{
    ReplayEnvelope(pView, pAction, FALSE);
}

void CCurveCore::RedoEnvelope(CObjectView* pView, CUndoAction* pAction)
{
    ReplayEnvelope(pView, pAction, TRUE);
}

void CCurveCore::ReplayEnvelope(CObjectView* pView, CUndoAction* pAction, BOOL bRedo)
{
    auto* pRecord = static_cast<CUndoEnvelopeEffect*>(pAction);
    if (!pRecord)
        return;
    InvalidateIn(pView, this);
    if (!pRecord->m_bNew) {
        // An edit: the stored state and the envelope's change places, either way.
        if (IsLastEffect(CEffectBase::kEnvelope))
            ExchangeEnvelopeState(pRecord);
    } else if (!bRedo) {
        // A record that already holds an envelope detaches nothing more, so a repeated undo cannot
        // take a second distortion or lose the held one.
        if (!pRecord->m_pHeld && IsLastEffect(CEffectBase::kEnvelope))
            pRecord->m_pHeld = DetachLastDistortion();
    } else if (auto* pEnvelope = dynamic_cast<CEffectEnvelope*>(pRecord->m_pHeld)) {
        // The pointer is cleared as the envelope returns to the curve, which keeps the record from
        // holding an object that it has given back.
        pRecord->m_pHeld = nullptr;
        AttachDistortion(pEnvelope);
        if (pView && CCurrentTool::Get() != CCurrentTool::kShapeTool)
            CObjectView::ChangeToolOf(pView, CCurrentTool::Get(), CCurrentTool::kShapeTool);
    }
    ShowEnvelopeModes(pRecord->m_state);
    FinishEnvelopeChange(pView);
}

// ---- After a drag or a key in the shape tool ----------------------------------------------------------

void CCurveCore::FinishDistortionDrag(CObjectView* pView)
{
    if (!effects || effects->GetCount() == 0)
        return;
    // A perspective takes a shorter path: there is no envelope shape to copy from, so the curve is
    // just mapped again and its bounds renewed.
    if (effects->GetLastEffectKind() == CEffectBase::kPerspective) {
        InvalidateIn(pView, this);
        MapThroughLastEffect();
        RecalcBounds();
        EndTracking(pView);
        return;
    }
    // The shape closes its edit first, then its outline is copied into the envelope, and only then
    // is the curve mapped; another order would map the outline from before the drag.
    effects->OnLButtonUp(pView);
    effects->UpdateEnvelopeFromShape();
    MapThroughLastEffect();
    RecalcBounds();
    CCurveViewState::SetTrackerRect(pView, m_rcBounds);
    EndTracking(pView);
    InvalidateIn(pView, this);
    RepaintNow(pView);
}

void CCurveCore::RefreshAfterKey(CObjectView* pView)
{
    if (!effects || CCurrentTool::Get() != CCurrentTool::kShapeTool)
        return;
    // Invalidated on both sides of the change, because the curve may cover a different area
    // afterwards.
    InvalidateIn(pView, this);
    effects->UpdateEnvelopeFromShape();
    ReapplyDistortion();
    InvalidateIn(pView, this);
}
