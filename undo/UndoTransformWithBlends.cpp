/*
 * Wraps another undo record and, after each of its steps, gives the blends their saved states. The
 * wrapped record does the transform for the whole selection; the byte states then replace what it
 * left in the blends.
 */
#include "undo/UndoTransformWithBlends.h"

#include "model/GroupObj.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewUpdateHint.h"
#include "undo/BlendEditing.h"

namespace {

// A group's bounds follow its members, the innermost groups first.
void RecalcGroupBounds(CTelvaObj* pObj)
{
    // The recursion ends at an object that is not a group, which keeps its bounds.
    auto* pGroup = pObj->IsGroup() ? dynamic_cast<CGroupObj*>(pObj) : nullptr;
    if (pGroup == nullptr)
        return;
    for (POSITION pos = pGroup->m_members.GetHeadPosition(); pos;)
        RecalcGroupBounds(static_cast<CTelvaObj*>(pGroup->m_members.GetNext(pos)));
    pGroup->RecalcBounds();
}

}  // namespace

// The wrapper owns pRecord from here on and deletes it in the destructor, so the caller must not.
// It must not be null, since the base is built from its fields.
CUndoTransformWithBlends::CUndoTransformWithBlends(CUndoAction* pRecord)
    : CUndoAction(pRecord->m_nAction, pRecord->m_nPage, pRecord->m_bMaster, pRecord->m_nTool, &pRecord->m_objects),
      m_pRecord(pRecord)
{
}

CUndoTransformWithBlends::~CUndoTransformWithBlends() { delete m_pRecord; }

void CUndoTransformWithBlends::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    // The order matters: the record's transform run after the restore would alter the exact states
    // again.
    m_pRecord->Undo(pDoc, pView);
    RestoreBlends(pDoc, pView, TRUE);
}

void CUndoTransformWithBlends::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    m_pRecord->Redo(pDoc, pView);
    RestoreBlends(pDoc, pView, FALSE);
}

CString CUndoTransformWithBlends::GetDescription() { return m_pRecord->GetDescription(); }

void CUndoTransformWithBlends::RestoreBlends(CTelvaDoc* pDoc, CObjectView* pView, BOOL bBefore)
{
    // Without blend editing the wrapped record's result stands as it is.
    CBlendEditing* pEditing = CBlendEditing::Find();
    if (pEditing == nullptr)
        return;
    for (const BlendStates& states : m_blends) {
        // A blend another command has taken out since keeps what it is.
        if (!CUndoLiveObjects::IsInDocument(pDoc, states.pHolder))
            continue;
        // Invalidated before the restore and, through the holder, again after it, so that both the
        // old and the new area are repainted.
        states.pBlend->Invalidate();
        states.pBlend->SetActivePart(states.nActivePart);
        pEditing->RestoreState(states.pBlend, bBefore ? states.before : states.after);
        // Follows the restore, because a holding group takes its bounds from the blend's new ones.
        RecalcGroupBounds(states.pHolder);
        states.pHolder->Invalidate();
    }
    Settle(pDoc, pView);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}
