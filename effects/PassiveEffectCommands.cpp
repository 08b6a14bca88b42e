/*
 * Runs the contour, shadow and extrude commands through one set of templates, with the effect
 * class, record class and kind as arguments. Apply pushes a record holding a parameter block and a
 * flag that tells a new effect from a changed one. Undo removes a new effect or swaps blocks with
 * the record, and Redo swaps back or adds the effect again from the record's block. A command that
 * gets past its checks ends in Rebuild, which makes the geometry afresh, so records carry
 * parameters and no shapes. The container pointer is passed by reference because these steps may
 * create or delete the container.
 */
#include "effects/PassiveEffectCommands.h"

#include "effects/PassiveEffectContour.h"
#include "effects/PassiveEffectExtrude.h"
#include "effects/PassiveEffectShadow.h"
#include "model/PassiveEffects.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "undo/UndoContourEffect.h"
#include "undo/UndoExtrudeEffect.h"
#include "undo/UndoShadowEffect.h"

namespace {

// Apply, undo and redo all rebuild through the container, from the same split outline that every
// later rebuild after a move or an edit uses, so the three give the same geometry.
void Rebuild(CTelvaObj* pOwner, CPassiveEffects* pEffects, CObjectView* pView)
{
    // The order matters: the effects are rebuilt before the owner's bounds are recalculated, and
    // the view then takes its selection rectangle from the new bounds. The container is null here
    // when an undo has just removed the last effect.
    if (pEffects)
        pEffects->UpdateEffects(pView, pOwner);
    pOwner->RecalcBounds();
    if (pView)
        pView->SetStoredSelectionRect(pOwner->m_rcBounds);
    // The callers invalidate before they change anything and this call follows the change, so both
    // the old and the new extent are repainted.
    pOwner->Invalidate();
}

void DropEffectsIfEmpty(CPassiveEffects*& pEffects)
{
    if (pEffects && pEffects->GetCount() == 0) {
        // The pointer is the owner's own, so it has to be cleared along with the delete.
        delete pEffects;
        pEffects = nullptr;
    }
}

template <class Effect>
Effect* FindOfKind(const CPassiveEffects* pEffects, WORD wKind)
{
    if (pEffects == nullptr)
        return nullptr;
    // A missing container, a missing effect and an effect of another class all come back as null,
    // so callers need a single test.
    return dynamic_cast<Effect*>(pEffects->FindEffect(wKind));
}

template <class Effect, class Params>
Effect* AddNew(CPassiveEffects*& pEffects, WORD wKind, const Params& params)
{
    if (pEffects == nullptr)
        pEffects = new CPassiveEffects;
    auto* pEffect = new Effect(wKind, params);
    pEffects->AddEffect(pEffect);
    return pEffect;
}

// The record of an apply: the new block and flag 1 for a new effect, the old block and flag 0
// for a change. It is pushed before the effect is built.
template <class Record, class Effect, class Params>
void Apply(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView, WORD wKind, const Params& params)
{
    pOwner->Invalidate();
    CTelvaDoc* pDoc = pOwner->m_pDocument;
    // Without a document there is no undo stack: the effect is still applied, but no record is
    // made.
    Record* pRecord = pDoc ? MakeUndoRecord<Record>(*pDoc, CCurrentTool::Get(),
                                                    CObjectView::SelectionHint(pView)) : nullptr;
    if (Effect* pEffect = FindOfKind<Effect>(pEffects, wKind)) {
        if (pRecord) {
            // The old block has to be read before SetParameters overwrites it, since it is what
            // Undo puts back.
            pRecord->m_params = pEffect->GetParameters();
            pRecord->m_bNew = 0;
        }
        pEffect->SetParameters(params);
    } else {
        AddNew<Effect>(pEffects, wKind, params);
        if (pRecord) {
            pRecord->m_params = params;
            pRecord->m_bNew = 1;
        }
    }
    if (pRecord) {
        // Undo and redo ask the first of the record's objects.
        if (pRecord->m_objects.IsEmpty())
            pRecord->m_objects.AddTail(pOwner);
        pDoc->GetUndoStack().Push(pRecord);
    }
    Rebuild(pOwner, pEffects, pView);
}

template <class Effect, class Record>
void Exchange(Effect* pEffect, Record* pRecord)
{
    // Swapping lets one record serve undo and redo in turn. If the effect has 5 steps and the
    // record 3, undo leaves 3 in the effect and 5 in the record, and redo swaps them back.
    const auto current = pEffect->GetParameters();
    pEffect->SetParameters(pRecord->m_params);
    pRecord->m_params = current;
}

template <class Record, class Effect>
void Undo(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView, WORD wKind, CUndoAction* pAction)
{
    auto* pRecord = dynamic_cast<Record*>(pAction);
    pOwner->Invalidate();
    // A record of another type, or an owner without effects, changes nothing beyond the repaint
    // asked for above.
    if (pRecord == nullptr || pEffects == nullptr)
        return;
    if (pRecord->m_bNew) {
        // The record keeps the block of the removed effect, from which Redo can make it again.
        pEffects->RemoveEffect(wKind);
        // This has to come before Rebuild, which then gets a null pointer and skips the update of
        // effects.
        DropEffectsIfEmpty(pEffects);
    } else if (Effect* pEffect = FindOfKind<Effect>(pEffects, wKind)) {
        Exchange(pEffect, pRecord);
    }
    Rebuild(pOwner, pEffects, pView);
}

template <class Record, class Effect>
void Redo(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView, WORD wKind, CUndoAction* pAction)
{
    auto* pRecord = dynamic_cast<Record*>(pAction);
    pOwner->Invalidate();
    if (pRecord == nullptr)
        return;
    // The flag is not needed here: an effect that is present was changed by the command, and one
    // that is absent was new and had been removed by Undo. AddNew also makes the container again
    // if Undo deleted it.
    if (Effect* pEffect = FindOfKind<Effect>(pEffects, wKind))
        Exchange(pEffect, pRecord);
    else
        AddNew<Effect>(pEffects, wKind, pRecord->m_params);
    Rebuild(pOwner, pEffects, pView);
}

void ShowShadowOf(const CPassiveEffects* pEffects, CObjectView* pView)
{
    if (!pView)
        return;
    // When the undo has removed the shadow, nothing is found and the page keeps what it shows.
    if (auto* pShadow = FindOfKind<CPassiveEffectShadow>(pEffects, CPassiveEffectBase::kShadow))
        pView->ShowShadowParameters(pShadow->GetParameters());
}

}  // namespace

void CPassiveEffectCommands::ApplyContour(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView, int nCode,
                                          const ContourParams* pParams)
{
    if (pOwner == nullptr || nCode != 1 || pParams == nullptr)
        return;
    // The caller's block is const, so a copy takes the reset method. BuildContour sets the method
    // to 1 when it makes the rings.
    ContourParams params = *pParams;
    params.method = 0;
    Apply<CUndoContourEffect, CPassiveEffectContour>(pOwner, pEffects, pView, CPassiveEffectBase::kContour, params);
}

void CPassiveEffectCommands::UndoContour(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView,
                                         CUndoAction* pRecord)
{
    Undo<CUndoContourEffect, CPassiveEffectContour>(pOwner, pEffects, pView, CPassiveEffectBase::kContour, pRecord);
}

void CPassiveEffectCommands::RedoContour(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView,
                                         CUndoAction* pRecord)
{
    Redo<CUndoContourEffect, CPassiveEffectContour>(pOwner, pEffects, pView, CPassiveEffectBase::kContour, pRecord);
}

void CPassiveEffectCommands::ApplyShadow(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView,
                                         const ShadowParams* pParams)
{
    if (pOwner == nullptr || pParams == nullptr)
        return;
    Apply<CUndoShadowEffect, CPassiveEffectShadow>(pOwner, pEffects, pView, CPassiveEffectBase::kShadow, *pParams);
}

void CPassiveEffectCommands::UndoShadow(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView,
                                        CUndoAction* pRecord)
{
    Undo<CUndoShadowEffect, CPassiveEffectShadow>(pOwner, pEffects, pView, CPassiveEffectBase::kShadow, pRecord);
    // The page shows the parameters the object has now, not the ones the record keeps for redo.
    ShowShadowOf(pEffects, pView);
}

void CPassiveEffectCommands::RedoShadow(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView,
                                        CUndoAction* pRecord)
{
    Redo<CUndoShadowEffect, CPassiveEffectShadow>(pOwner, pEffects, pView, CPassiveEffectBase::kShadow, pRecord);
    ShowShadowOf(pEffects, pView);
}

void CPassiveEffectCommands::ApplyExtrude(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView,
                                          const ExtrudeParameterBlock* pParams)
{
    // The block is checked before anything else happens, so a refused one leaves no record on the
    // undo stack and no empty container on the owner.
    if (pOwner == nullptr || pParams == nullptr || !CPassiveEffectExtrude::IsValidBlock(*pParams))
        return;
    Apply<CUndoExtrudeEffect, CPassiveEffectExtrude>(pOwner, pEffects, pView, CPassiveEffectBase::kExtrude, *pParams);
}

void CPassiveEffectCommands::UndoExtrude(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView,
                                         CUndoAction* pRecord)
{
    Undo<CUndoExtrudeEffect, CPassiveEffectExtrude>(pOwner, pEffects, pView, CPassiveEffectBase::kExtrude, pRecord);
}

void CPassiveEffectCommands::RedoExtrude(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView,
                                         CUndoAction* pRecord)
{
    Redo<CUndoExtrudeEffect, CPassiveEffectExtrude>(pOwner, pEffects, pView, CPassiveEffectBase::kExtrude, pRecord);
}

void CPassiveEffectCommands::UpdateEffectPanels(const CPassiveEffects* pEffects, CObjectView* pView)
{
    // The count is tested before GetLastEffect, whose result is used below without a null check.
    if (pView == nullptr || pEffects == nullptr || pEffects->GetCount() == 0)
        return;
    CPassiveEffectBase* pLast = pEffects->GetLastEffect();
    // The class test is what makes each static_cast valid. If the newest effect is of some other
    // class, such as a clip, no roll-up is updated, even when a contour or shadow lies before it.
    if (pLast->IsKindOf(RUNTIME_CLASS(CPassiveEffectContour)))
        pView->ShowContourParameters(static_cast<CPassiveEffectContour*>(pLast)->GetParameters());
    else if (pLast->IsKindOf(RUNTIME_CLASS(CPassiveEffectShadow)))
        pView->ShowShadowParameters(static_cast<CPassiveEffectShadow*>(pLast)->GetParameters());
    else if (pLast->IsKindOf(RUNTIME_CLASS(CPassiveEffectExtrude)))
        pView->ShowExtrudeParameters(static_cast<CPassiveEffectExtrude*>(pLast)->GetParameters());
}
