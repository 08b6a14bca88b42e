/*
 * Takes passive effects off an object and puts them back, with an undo record holding them in
 * between. RemoveEffects moves the flagged effects from the owner's container into a
 * CUndoRemoveEffects, and RestoreEffects hands them back and empties the record, so an effect is
 * not left in both. A clip also brings page objects, which travel between its group, the record's
 * list and the document. Both operations finish by recomputing the owner's bounds and passing them
 * to the view. The other functions report which kinds are attached or may be applied, or return
 * distortions through a callback.
 */
#include "curves/ShapeEffects.h"

#include "model/EffectBase.h"
#include "model/PassiveEffectBase.h"
#include "model/PassiveEffects.h"
#include "model/CurrentTool.h"
#include "model/GroupObj.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "undo/UndoRemoveEffects.h"

namespace {

// Removal order of the kinds and the flag of each.
struct Removal {
    int kind;
    int flag;
};
// Kind and flag numbers do not match, so both are listed: shadow is kind 4 but flag 5, and extrude
// is kind 5 but flag 3. The record receives the effects in this order, and RestoreEffects attaches
// them in the same one.
const Removal kRemovals[] = {
    {CShapeEffects::kContour, CShapeEffects::kFlagContour},
    {CShapeEffects::kExtrude, CShapeEffects::kFlagExtrude},
    {CShapeEffects::kClips, CShapeEffects::kFlagClips},
    {CShapeEffects::kShadow, CShapeEffects::kFlagShadow},
};

// Takes the pointer by reference, so it is the owner's own pointer that becomes null.
void DropIfEmpty(CPassiveEffects*& pEffects)
{
    if (pEffects && pEffects->GetCount() == 0) {
        delete pEffects;
        pEffects = nullptr;
    }
}

void InvalidateObjects(CTelvaDoc* pDoc, CObList& objects)
{
    if (pDoc && !objects.IsEmpty())
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &objects);
}

void SetSelectionCopy(CObjectView* pView, const CRect& bounds)
{
    if (pView)
        pView->SetSelectionCopyRect(bounds);
}

// The clip's objects go back onto the page, below the owner.
void ReleaseClipped(CTelvaObj* pOwner, CPassiveEffectBase* pClip, CUndoRemoveEffects* pRecord)
{
    CGroupObj* pGroup = pClip->GetClipGroup();
    if (!pGroup)
        return;
    // The pointers are copied out before the group is emptied. The record keeps them as well,
    // because RestoreEffects needs them to fill the clip again.
    CObList released;
    released.AddTail(&pGroup->m_members);
    pGroup->m_members.RemoveAll();
    pRecord->m_released.AddTail(&released);
    if (CTelvaDoc* pDoc = pOwner->m_pDocument) {
        // The owner is taken out and added again last, which is what leaves the released objects
        // below it.
        pDoc->Remove(pOwner);
        pDoc->AddList(&released);
        pDoc->Add(pOwner);
        InvalidateObjects(pDoc, released);
    }
}

void UpdateViewsWithSelection(CObjectView* pView)
{
    if (!pView)
        return;
    if (CTelvaDoc* pDoc = pView->GetDocument())
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, CObjectView::SelectionHint(pView));
}

}  // namespace

void CShapeEffects::GetEffectFlags(const CPassiveEffects* pEffects, LONG flags[7])
{
    // Slots 0, 1 and 6 stay zero, and a null container gives seven zeros.
    for (int i = 0; i < 7; ++i)
        flags[i] = 0;
    if (!pEffects)
        return;
    flags[kFlagContour] = pEffects->FindEffect(kContour) != nullptr;
    flags[kFlagExtrude] = pEffects->FindEffect(kExtrude) != nullptr;
    flags[kFlagClips] = pEffects->FindEffect(kClips) != nullptr;
    flags[kFlagShadow] = pEffects->FindEffect(kShadow) != nullptr;
}

void CShapeEffects::RemoveEffects(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView,
                                  const LONG flags[7])
{
    CTelvaDoc* pDoc = pOwner->m_pDocument;
    // An existing redo target is filled again and keeps the flags it has; the flags are copied
    // only into a new record.
    CUndoRemoveEffects* pRecord = CUndoRemoveEffects::GetRedoTarget();
    if (!pRecord) {
        if (pDoc) {
            pRecord = MakeUndoRecord<CUndoRemoveEffects>(*pDoc, CCurrentTool::Get(),
                                                         CObjectView::SelectionHint(pView));
            pDoc->GetUndoStack().Push(pRecord);
        } else {
            pRecord = new CUndoRemoveEffects(CUndoRemoveEffects::kAction, 0, 0, CCurrentTool::Get(), nullptr);
        }
        for (int i = 0; i < 7; ++i)
            pRecord->m_flags[i] = flags ? flags[i] : 0;
    }
    pRecord->m_pOwner = pOwner;
    // Invalidated here and again at the end, because losing effects can change the bounds and both
    // the old and the new area need painting.
    pOwner->Invalidate();
    for (const Removal& r : kRemovals) {
        // The container is tested in every round, since DropIfEmpty may have deleted it in the
        // round before.
        if (!pEffects || !IsFlagSet(flags, r.flag))
            continue;
        CPassiveEffectBase* pEffect = pEffects->DetachEffect(r.kind);
        if (!pEffect)
            continue;
        pRecord->m_effects.Add(pEffect);
        if (r.kind == kClips)
            ReleaseClipped(pOwner, pEffect, pRecord);
        DropIfEmpty(pEffects);
    }
    pOwner->RecalcBounds();
    SetSelectionCopy(pView, pOwner->m_rcBounds);
    pOwner->Invalidate();
    // Without a document nothing keeps the record: its effects are dropped with it.
    if (!pDoc && pRecord != CUndoRemoveEffects::GetRedoTarget())
        delete pRecord;
}

void CShapeEffects::RestoreEffects(CTelvaObj* pOwner, CPassiveEffects*& pEffects, CObjectView* pView,
                                   CUndoAction* pAction)
{
    // An action of another type gives null here; nothing is attached then, but effects already
    // present are still updated.
    CUndoRemoveEffects* pRecord = dynamic_cast<CUndoRemoveEffects*>(pAction);
    CTelvaDoc* pDoc = pOwner->m_pDocument;
    if (pRecord && pRecord->m_effects.GetSize() > 0) {
        if (!pEffects)
            pEffects = new CPassiveEffects;
        for (INT_PTR i = 0; i < pRecord->m_effects.GetSize(); ++i) {
            CPassiveEffectBase* pEffect = static_cast<CPassiveEffectBase*>(pRecord->m_effects[i]);
            if (pEffect->GetKind() == kClips && pEffect->IsClip()) {
                // The clip takes the objects before the record's list is emptied, and the views
                // are told while the objects are still in the document.
                pEffect->AddObjects(pRecord->m_released);
                InvalidateObjects(pDoc, pRecord->m_released);
                if (pDoc)
                    pDoc->RemoveList(&pRecord->m_released);
                pRecord->m_released.RemoveAll();
            }
            pEffects->AddEffect(pEffect);
        }
        // The container owns them again.
        pRecord->m_effects.RemoveAll();
    }
    if (pEffects)
        pEffects->UpdateEffects(pView, pOwner);
    pOwner->RecalcBounds();
    SetSelectionCopy(pView, pOwner->m_rcBounds);
    if (pView)
        UpdateViewsWithSelection(pView);
}

void CShapeEffects::ApplyPassiveEffects(CTelvaObj* pOwner, CPassiveEffects* pEffects, CObjectView* pView)
{
    if (!pEffects)
        return;
    pEffects->UpdateEffects(pView, pOwner);
    pOwner->RecalcBounds();
}

void CShapeEffects::OnUpdateEffects(int nKind, CCmdUI* pCmdUI, const CPassiveEffects* pEffects, BOOL bClipAllowed)
{
    if (!pCmdUI)
        return;
    if (nKind >= kPerspective && nKind <= kExtrude)
        pCmdUI->Enable(TRUE);
    else if (nKind == kClips)
        pCmdUI->Enable(bClipAllowed && pEffects == nullptr);
    else
        pCmdUI->Enable(FALSE);
}

BOOL CShapeEffects::CanApplyEffect(int nKind, BOOL bClipAllowed)
{
    return (nKind >= kPerspective && nKind <= kExtrude) || (nKind == kClips && bClipAllowed);
}

void CShapeEffects::RestoreDistortions(CUndoAction* pRecord, const std::function<void(CEffectBase*)>& attach)
{
    auto* pRemoval = dynamic_cast<CUndoRemoveEffects*>(pRecord);
    if (!pRemoval)
        return;
    // Going backwards keeps the remaining indexes valid: removing entry 2 leaves 0 and 1 in place.
    // The entry leaves the record before attach receives it, and effects that are not a
    // CEffectBase stay in the record.
    for (INT_PTR i = pRemoval->m_effects.GetSize() - 1; i >= 0; --i)
        if (auto* pEffect = dynamic_cast<CEffectBase*>(pRemoval->m_effects[i])) {
            pRemoval->m_effects.RemoveAt(i);
            attach(pEffect);
        }
}
