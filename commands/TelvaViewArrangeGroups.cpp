// The Arrange commands that turn several selected objects into one or one into several: Group,
// Ungroup, Ungroup All and Regroup. Each keeps the objects it replaces, untouched, in its undo
// record and puts new objects (copies) on top of the page.
#include "commands/TelvaView.h"

#include "commands/ObjectListWalk.h"
#include "model/GroupObj.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "undo/UndoGroup.h"
#include "undo/UndoUngroup.h"
#include "undo/UndoUngroupAll.h"

BOOL CTelvaView::SelectionHasStoryFrame()
{
    return ObjectListWalk::Any(m_selection, [](CTelvaObj* pObj) { return pObj->IsStoryFrame(); });
}

// ---- Group and Regroup --------------------------------------------------------------------------

void CTelvaView::GroupObjects(const CObList& members, CObList* pRecordObjects)
{
    // Expects at least two members in stacking order, which both callers check. The copies go into
    // the group in that order, so the objects keep lying over each other as before.
    CTelvaDoc* pDoc = GetDocument();
    auto* pRecord = MakeUndoRecord<CUndoGroup>(*pDoc, GetCurrentTool(), pRecordObjects);
    CObList copies;
    ObjectListWalk::ForEach(members, [&](CTelvaObj* pObj) {
        CTelvaObj* pCopy = pObj->Clone();
        pCopy->m_pDocument = pDoc;
        copies.AddTail(pCopy);
    });
    // The grouped objects themselves stay untouched in the record, ready to be put back where
    // they lay.
    pRecord->m_replaced.AddTail(const_cast<CObList*>(&members));
    // The casts are there because AddTail takes a pointer to a list that is not const; the members
    // list itself is only read.
    pRecord->m_held.AddTail(const_cast<CObList*>(&members));
    // Noted before the removal on the next line, while the members still have places to note.
    pDoc->GetObjectPlaces(members, pRecord->m_places);
    ObjectListWalk::ForEach(members, [&](CTelvaObj* pObj) { pDoc->Remove(pObj); });

    auto* pGroup = new CGroupObj(UnionListRect(copies), &copies);
    pGroup->m_pDocument = pDoc;
    pDoc->Add(pGroup);
    pRecord->m_made.AddTail(pGroup);
    pDoc->GetUndoStack().Push(pRecord);

    m_selection.RemoveAll();
    AppendToSelection(pGroup);
    // The group just made replaces whatever an earlier Ungroup left to be regrouped.
    m_regroupList.RemoveAll();
    InvalidateObject(pGroup);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pGroup);
    pDoc->SetModifiedFlag(TRUE);
    UpdateStatusPane(3);
}

void CTelvaView::OnArrangeGroup()
{
    if (!GetDocument() || m_selection.GetCount() < 2 || SelectionHasStoryFrame())
        return;
    InvalidateTrackerRect(GetSelectionRedrawRect());
    CObList members;
    GetSelectionInStackingOrder(members);
    if (members.GetCount() < 2)
        return;
    // The record receives the objects in the order they were selected, while members carries the
    // stacking order for the group's contents.
    CObList selection;
    selection.AddTail(&m_selection);
    GroupObjects(members, &selection);
}

void CTelvaView::OnUpdateArrangeGroup(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_selection.GetCount() >= 2 && !SelectionHasStoryFrame());
}

void CTelvaView::OnArrangeRegroup()
{
    if (!GetDocument())
        return;
    // Some objects remembered from the last Ungroup may no longer be shown. One such object is
    // enough to drop the whole list, so no partial group is made.
    if (!AreAllShown(m_regroupList)) {
        m_regroupList.RemoveAll();
        return;
    }
    ResetTool();
    if (!m_selection.IsEmpty())
        InvalidateTrackerRect(m_rcSelection);
    m_selection.RemoveAll();
    // The pointers are copied into the selection before the list is emptied; the other order would
    // lose them.
    m_selection.AddTail(&m_regroupList);
    m_regroupList.RemoveAll();
    CObList members;
    GetSelectionInStackingOrder(members);
    // The selection has already been replaced here, so its rectangle must be brought up to date
    // even though no group is made.
    if (members.GetCount() < 2) {
        m_rcSelection = GetSelectionRect();
        return;
    }
    GroupObjects(members, &members);
}

void CTelvaView::OnUpdateArrangeRegroup(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_regroupList.GetCount() >= 2 && AreAllShown(m_regroupList));
}

// ---- Ungroup and Ungroup All --------------------------------------------------------------------

void CTelvaView::UngroupSelection(BOOL bFlatten)
{
    CTelvaDoc* pDoc = GetDocument();
    // The IsGroup test comes before the static_cast below, which does no check of its own.
    if (!pDoc || m_selection.GetCount() != 1 || !static_cast<CTelvaObj*>(m_selection.GetHead())->IsGroup())
        return;
    auto* pGroup = static_cast<CGroupObj*>(m_selection.GetHead());
    InvalidateObject(pGroup);
    int nPage = 0;
    int bMaster = 0;
    GetRecordPlace(nPage, bMaster);
    // The record for Ungroup All derives from the one for Ungroup, so everything after this fills
    // either of them through the same pointer.
    CUndoUngroup* pRecord = bFlatten
                                ? new CUndoUngroupAll(CUndoUngroupAll::kAction, nPage, bMaster, GetCurrentTool(),
                                                      &m_selection)
                                : new CUndoUngroup(CUndoUngroup::kAction, nPage, bMaster, GetCurrentTool(), &m_selection);
    CObList copies;
    if (bFlatten) {
        // A copy of the whole group gives up its members with the nested groups dissolved.
        auto* pCopy = static_cast<CGroupObj*>(pGroup->Clone());
        pCopy->DetachMembers(copies);
        delete pCopy;
    } else {
        // Only direct members are copied, so a group nested inside comes out as a group.
        ObjectListWalk::ForEach(pGroup->m_members, [&](CTelvaObj* pMember) { copies.AddTail(pMember->Clone()); });
    }
    ObjectListWalk::ForEach(copies, [&](CTelvaObj* pCopy) { pCopy->m_pDocument = pDoc; });

    pRecord->m_replaced.AddTail(pGroup);
    // The group's place is read before the copies are added and the group is removed, so it
    // describes the page as it was.
    pDoc->GetObjectPlaces(pRecord->m_replaced, pRecord->m_places);
    pDoc->AddList(&copies);
    pDoc->Remove(pGroup);
    pRecord->m_held.AddTail(pGroup);
    pRecord->m_made.AddTail(&copies);
    pDoc->GetUndoStack().Push(pRecord);

    m_selection.RemoveAll();
    ObjectListWalk::ForEach(copies, [&](CTelvaObj* pCopy) { AppendToSelection(pCopy); });
    m_regroupList.RemoveAll();
    // Only a plain Ungroup can be taken up by Regroup; after Ungroup All the list stays empty and
    // that command is disabled.
    if (!bFlatten)
        m_regroupList.AddTail(&copies);
    m_rcSelection = GetSelectionRect();
    InvalidateTrackerRect(m_rcSelection);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    pDoc->SetModifiedFlag(TRUE);
    UpdateStatusPane(3);
}

void CTelvaView::OnArrangeUngroup() { UngroupSelection(FALSE); }

void CTelvaView::OnUpdateArrangeUngroup(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_selection.GetCount() == 1 && static_cast<CTelvaObj*>(m_selection.GetHead())->IsGroup());
}

void CTelvaView::OnArrangeUngroupAll() { UngroupSelection(TRUE); }

void CTelvaView::OnUpdateArrangeUngroupAll(CCmdUI* pCmdUI)
{
    BOOL bEnable = FALSE;
    if (m_selection.GetCount() == 1 && static_cast<CTelvaObj*>(m_selection.GetHead())->IsGroup()) {
        const auto* pGroup = static_cast<CGroupObj*>(m_selection.GetHead());
        // Looking at direct members is enough, because a group at any greater depth lies inside
        // one of them. Without a nested group the command would give the same result as Ungroup.
        bEnable = ObjectListWalk::Any(pGroup->m_members, [](CTelvaObj* pMember) { return pMember->IsGroup(); });
    }
    pCmdUI->Enable(bEnable);
}
