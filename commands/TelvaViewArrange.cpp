// The Arrange menu's commands that move, turn, mirror, line up, space, stack and lock the
// selected objects without making new ones, and the view modes of the View menu. Each change
// records one undo action.
#include "commands/TelvaView.h"

#include <cmath>
#include <vector>

#include "app/res/resource.h"
#include "commands/ObjectListWalk.h"
#include "model/MakeUndoRecord.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "undo/UndoAlign.h"
#include "undo/UndoDistribute.h"
#include "undo/UndoLock.h"
#include "undo/UndoMirror.h"
#include "undo/UndoOrder.h"
#include "undo/UndoRotate.h"
#include "undo/UndoRotateLeftRight.h"
#include "undo/UndoUnlock.h"

namespace {

// The division drops the fraction, so a span of 10 to 15 has its centre at 12. Aligning, turning
// and mirroring take their centres from here and so round the same way.
CPoint CentreOf(const CRect& r)
{
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// The -1 for an id that is not an order command works only while the document's own codes are zero
// or more, because OnOrder takes a result of zero or above as valid.
int GetOrderCode(UINT nID)
{
    switch (nID) {
    case ID_ORDER_MOVE_FORWARD: return CTelvaDoc::kForwardOne;
    case ID_ORDER_MOVE_BACKWARD: return CTelvaDoc::kBackOne;
    case ID_ORDER_MOVE_TO_FRONT: return CTelvaDoc::kToFront;
    case ID_ORDER_MOVE_TO_BACK: return CTelvaDoc::kToBack;
    default: return -1;
    }
}

// Codes 1 to 3 move objects sideways and 4 to 6 up or down. Any other id gives 0, for which
// GetAlignOffset answers with no movement.
int GetAlignCode(UINT nID)
{
    switch (nID) {
    case ID_ALIGN_LEFT: return 1;
    case ID_ALIGN_CENTER: return 2;
    case ID_ALIGN_RIGHT: return 3;
    case ID_ALIGN_TOP: return 4;
    case ID_ALIGN_MIDDLE: return 5;
    case ID_ALIGN_BOTTOM: return 6;
    default: return 0;
    }
}

// The numbers must stay consecutive and keep the order leading edge, centre, trailing edge, space
// in both halves, because GetDistributeAxis works out the axis and the kind from them by
// arithmetic. The 0 for other ids falls outside the range DistributeObjects accepts.
int GetDistributeCode(UINT nID)
{
    switch (nID) {
    case ID_DISTRIBUTE_VERTICAL_TOP: return 7;
    case ID_DISTRIBUTE_VERTICAL_CENTER: return 8;
    case ID_DISTRIBUTE_VERTICAL_BOTTOM: return 9;
    case ID_DISTRIBUTE_VERTICAL_SPACE: return 10;
    case ID_DISTRIBUTE_HORIZONTAL_LEFT: return 11;
    case ID_DISTRIBUTE_HORIZONTAL_CENTER: return 12;
    case ID_DISTRIBUTE_HORIZONTAL_RIGHT: return 13;
    case ID_DISTRIBUTE_HORIZONTAL_SPACE: return 14;
    default: return 0;
    }
}

// Gives the move that brings r into line with reference, with one axis left at zero. With a
// reference from 100 to 300 and an object from 150 to 210, code 1 gives -50, code 2 gives 200 -
// 180 = 20 and code 3 gives 90.
CSize GetAlignOffset(int nCode, const CRect& reference, const CRect& r)
{
    const CPoint refCentre = CentreOf(reference);
    const CPoint centre = CentreOf(r);
    switch (nCode) {
    case 1: return CSize(reference.left - r.left, 0);
    case 2: return CSize(refCentre.x - centre.x, 0);
    case 3: return CSize(reference.right - r.right, 0);
    case 4: return CSize(0, reference.top - r.top);
    case 5: return CSize(0, refCentre.y - centre.y);
    case 6: return CSize(0, reference.bottom - r.bottom);
    default: return CSize(0, 0);
    }
}

// The distribute codes' geometry along their one axis: codes 7 to 10 are vertical, 11 to 14
// the same four horizontally.
struct DistributeAxis {
    BOOL vertical;
    int kind;   // 0 leading edge, 1 centre, 2 trailing edge, 3 space between
    int Low(const CRect& r) const { return vertical ? r.top : r.left; }
    int High(const CRect& r) const { return vertical ? r.bottom : r.right; }
    int Length(const CRect& r) const { return High(r) - Low(r); }
    // The coordinate the objects are sorted by and, for kinds 0 to 2, the one that ends up evenly
    // spaced. Kind 3 falls to the default and sorts by the leading edge.
    int Key(const CRect& r) const
    {
        switch (kind) {
        case 1: return (Low(r) + High(r)) / 2;
        case 2: return High(r);
        default: return Low(r);
        }
    }
    // Turns a distance along the axis into an offset that leaves the other axis alone.
    CSize Move(int d) const { return vertical ? CSize(0, d) : CSize(d, 0); }
};

// Code 9 gives vertical and (9 - 7) % 4 = 2, the trailing edge; code 14 gives horizontal and 7 % 4
// = 3, the space between. It holds only for codes 7 to 14, so the caller checks the range first.
DistributeAxis GetDistributeAxis(int nCode)
{
    return DistributeAxis{nCode <= 10, (nCode - 7) % 4};
}

}  // namespace

// ---- Shared helpers ---------------------------------------------------------------------------

void CTelvaView::GetSelectionInStackingOrder(CObList& list)
{
    // The walk goes over the document's visible objects and picks out the selected ones, so the
    // result follows the document's order, not the order of selecting. A selected object that is
    // not visible drops out, which is why callers count the result again. The list passed in is
    // emptied first, so it must not be m_selection itself.
    list.RemoveAll();
    CObList shown;
    if (CTelvaDoc* pDoc = GetDocument())
        pDoc->GetVisibleObjects(shown);
    ObjectListWalk::ForEach(shown, [&](CTelvaObj* pObj) {
        if (m_selection.Find(pObj))
            list.AddTail(pObj);
    });
}

void CTelvaView::ForgetRegroupMembers(const CObList& objects)
{
    // The position being walked belongs to objects while the removal is from m_regroupList, so the
    // two must be different lists.
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        if (POSITION found = m_regroupList.Find(objects.GetNext(pos)))
            m_regroupList.RemoveAt(found);
    }
}

void CTelvaView::GetRecordPlace(int& nPage, int& bMaster) const
{
    // Both values stay 0 when there is no document to ask.
    nPage = 0;
    bMaster = 0;
    if (CTelvaDoc* pDoc = GetDocument())
        pDoc->GetCurrentPagePos(nPage, bMaster);
}

// ---- Order Objects ------------------------------------------------------------------------------

void CTelvaView::FillOrderRecord(CUndoOrder* pRecord)
{
    // Only the page that holds the moved object changes, so its list is the one kept.
    CTelvaDoc* pDoc = GetDocument();
    // Needs a selection that is not empty and whose first object lies on a page; OrderSelection
    // checks both before it calls this.
    CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    CPage* pPage = pDoc->GetObjectPage(pObj);
    const int nMasterIndex = pDoc->GetMasterIndex(pPage);
    // An index of zero or more means the page is a master page, and the record then names it by
    // its master index instead of its page index.
    if (nMasterIndex >= 0) {
        pRecord->m_bMaster = 1;
        pRecord->m_bSpread = 0;
        pRecord->m_nFirstIndex = nMasterIndex;
        pPage->AppendObjectsTo(&pRecord->m_firstList);
        return;
    }
    pRecord->m_bMaster = 0;
    pRecord->m_bSpread = 1;
    pRecord->m_nFirstIndex = pDoc->GetPageIndex(pPage);
    pRecord->m_nSecondIndex = -1;
    pPage->AppendObjectsTo(&pRecord->m_firstList);
}

void CTelvaView::OrderSelection(int nCode)
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || m_selection.IsEmpty() || !pDoc->GetObjectPage(static_cast<CTelvaObj*>(m_selection.GetHead())))
        return;
    // The record is filled before OrderObject runs, because the list it copies has to show the
    // order from before the move.
    auto* pRecord = MakeUndoRecord<CUndoOrder>(*pDoc, GetCurrentTool(), &m_selection);
    FillOrderRecord(pRecord);
    // An object already at the end it is sent to stays, and leaves nothing to undo.
    if (!pDoc->OrderObject(nCode, this)) {
        // The record has not been pushed yet, so it is still this method's to delete.
        delete pRecord;
        return;
    }
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    pDoc->SetModifiedFlag(TRUE);
    pRecord->m_nOperation = nCode;
    pDoc->GetUndoStack().Push(pRecord);
}

void CTelvaView::OnOrder(UINT nID)
{
    const int nCode = GetOrderCode(nID);
    if (nCode >= 0)
        OrderSelection(nCode);
}

void CTelvaView::OnUpdateOrder(CCmdUI* pCmdUI)
{
    CObList shown;
    if (CTelvaDoc* pDoc = GetDocument())
        pDoc->GetVisibleObjects(shown);
    pCmdUI->Enable(!m_selection.IsEmpty() && !shown.IsEmpty());
}

// ---- Rotate and mirror --------------------------------------------------------------------------

void CTelvaView::RotateSelection(int nLeft)
{
    // A left turn comes in as 1 and a right turn as 0, and the same value goes to both the record
    // and each object's Flip.
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || m_selection.IsEmpty())
        return;
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    // The old area is invalidated here and the new one after the turn, so that neither the place
    // left nor the place reached keeps a stale picture.
    RecalcSelectionRect();
    InvalidateSelection();
    // Taken once, before anything turns: all the objects go round this one point and so keep their
    // places relative to each other. The record stores the same point, since the rectangle's
    // rounded centre could differ after the turn.
    const CPoint centre = CentreOf(GetSelectionRect());
    auto* pRecord = MakeUndoRecord<CUndoRotateLeftRight>(*pDoc, GetCurrentTool(), &m_selection);
    pRecord->m_nDirection = nLeft;
    pRecord->m_ptCenter = centre;
    pRecord->m_bCenterKept = TRUE;
    pDoc->GetUndoStack().Push(pRecord);
    ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Flip(centre.x, centre.y, nLeft); });
    RecalcSelectionRect();
    InvalidateSelection();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    pDoc->SetModifiedFlag(TRUE);
    // A quarter turn swaps the width and the height the status bar shows.
    UpdateStatusPane(3);
}

void CTelvaView::OnRotateLeft() { RotateSelection(1); }

void CTelvaView::OnRotateRight() { RotateSelection(0); }

void CTelvaView::OnUpdateRotate(CCmdUI* pCmdUI)
{
    // An empty selection is not asked for its kind. The 0 used instead decides nothing, because
    // the test for emptiness below disables the command anyway.
    const int kind = m_selection.IsEmpty() ? 0 : GetSelectionKind();
    pCmdUI->Enable(GetCurrentTool() == kSelectTool && !m_selection.IsEmpty() && kind != kSelectionKindFixed &&
                   kind != kSelectionKindMixedFixed);
}

void CTelvaView::MirrorSelection(int bHorizontal)
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || m_selection.IsEmpty())
        return;
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    InvalidateSelection();
    // The centre is fixed before the first object is mirrored, so the selection is reflected as a
    // whole and not object by object about shifting centres.
    const CPoint centre = CentreOf(GetSelectionRect());
    auto* pRecord = MakeUndoRecord<CUndoMirror>(*pDoc, GetCurrentTool(), &m_selection);
    pRecord->m_nDirection = bHorizontal;
    pRecord->m_ptCenter = centre;
    pRecord->m_bCenterKept = TRUE;
    pDoc->GetUndoStack().Push(pRecord);
    ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Mirror(centre.x, centre.y, bHorizontal); });
    m_rcSelection = GetSelectionRect();
    InvalidateSelection();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    pDoc->SetModifiedFlag(TRUE);
    UpdateStatusPane(3);
}

void CTelvaView::OnMirrorHorizontal() { MirrorSelection(1); }

void CTelvaView::OnMirrorVertical() { MirrorSelection(0); }

BOOL CTelvaView::CanMirrorSelection()
{
    if (m_selection.IsEmpty())
        return FALSE;
    // One object that cannot be mirrored disables the command for the whole selection; after the
    // first refusal the others are no longer asked.
    BOOL bAll = TRUE;
    ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { bAll = bAll && pObj->CanMirror(); });
    return bAll;
}

void CTelvaView::OnUpdateMirror(CCmdUI* pCmdUI) { pCmdUI->Enable(CanMirrorSelection()); }

// ---- Align and distribute -----------------------------------------------------------------------

void CTelvaView::AlignObjects(int nCode)
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || m_selection.IsEmpty())
        return;
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    auto* pRecord = MakeUndoRecord<CUndoAlign>(*pDoc, GetCurrentTool(), &m_selection);
    // The loop below adds one offset for each object it walks, so the array has to start empty for
    // the entries to pair up with the objects.
    pRecord->m_offsets.RemoveAll();
    // Read before the first move. If it were read inside the loop, each shifted object could
    // change the rectangle the next one is lined up with.
    const CRect reference = GetSelectionRect();
    InvalidateSelection();
    ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) {
        const CSize d = GetAlignOffset(nCode, reference, pObj->m_rcBounds);
        pObj->Offset(d.cx, d.cy);
        // The opposite of the move is stored: an object shifted by 90 to the right leaves -90 in
        // the record.
        pRecord->m_offsets.Add(CPoint(-d.cx, -d.cy));
    });
    m_rcSelection = GetSelectionRect();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    pDoc->SetModifiedFlag(TRUE);
    pDoc->GetUndoStack().Push(pRecord);
}

void CTelvaView::OnAlign(UINT nID) { AlignObjects(GetAlignCode(nID)); }

void CTelvaView::OnUpdateAlign(CCmdUI* pCmdUI) { pCmdUI->Enable(m_selection.GetCount() > 1); }

void CTelvaView::DistributeObjects(int nCode)
{
    CTelvaDoc* pDoc = GetDocument();
    // The first and last objects in sorted order stay put and only those between them move, so
    // fewer than three leave nothing to do. The range check also guards GetDistributeAxis.
    if (!pDoc || m_selection.GetCount() <= 2 || nCode < 7 || nCode > 14)
        return;
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    InvalidateSelection();
    const CRect frame = GetSelectionRect();
    const DistributeAxis axis = GetDistributeAxis(nCode);

    std::vector<CTelvaObj*> objects;
    ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { objects.push_back(pObj); });
    const size_t n = objects.size();
    // A selection sort: among equal keys the object already in place stays, as users of the
    // command have always seen it order them.
    for (size_t i = 0; i + 1 < n; ++i) {
        size_t smallest = i;
        for (size_t j = i + 1; j < n; ++j) {
            if (axis.Key(objects[j]->m_rcBounds) < axis.Key(objects[smallest]->m_rcBounds))
                smallest = j;
        }
        if (smallest != i)
            std::swap(objects[i], objects[smallest]);
    }

    const CRect first = objects.front()->m_rcBounds;
    const CRect last = objects.back()->m_rcBounds;
    const int span = axis.Length(frame);
    // With at least three objects there are two or more gaps, so the divisions below cannot divide
    // by zero.
    const int gaps = static_cast<int>(n - 1);
    int spacing = 0;
    int position = 0;
    // Finds the step between objects and the target of the second one. Take a frame from 0 to 100
    // and lengths 10, 20 and 30 in sorted order, with the first at 0 and the last ending at 100.
    // Kind 0 steps by (100 - 30) / 2 = 35 and puts the second leading edge at 35; kind 1 steps by
    // 40 and puts the centre at 45; kind 2 steps by 45 and puts the trailing edge at 55; kind 3
    // leaves (100 - 60) / 2 = 20 between, so the second starts at 30.
    switch (axis.kind) {
    case 0:
        spacing = (span - axis.Length(last)) / gaps;
        position = axis.Low(first) + spacing;
        break;
    case 1:
        spacing = (span - axis.Length(first) / 2 - axis.Length(last) / 2) / gaps;
        position = axis.Key(first) + spacing;
        break;
    case 2:
        spacing = (span - axis.Length(first)) / gaps;
        position = axis.High(first) + spacing;
        break;
    default: {
        int total = 0;
        for (CTelvaObj* pObj : objects)
            total += axis.Length(pObj->m_rcBounds);
        // This goes negative when the objects are longer together than the frame: a total of 120
        // in a span of 100 with two gaps gives -10, an even overlap.
        spacing = (span - total) / gaps;
        position = axis.High(first) + spacing;
        break;
    }
    }

    // The record is not given the selection, because its objects must be listed in sorted order to
    // match the offsets added below.
    auto* pRecord = MakeUndoRecord<CUndoDistribute>(*pDoc, GetCurrentTool(), nullptr);
    for (CTelvaObj* pObj : objects)
        pRecord->m_objects.AddTail(pObj);
    // The ends do not move, but they are in the record's object list, so each needs a zero entry
    // to keep the two lists in step.
    pRecord->m_offsets.Add(CPoint(0, 0));
    for (size_t i = 1; i + 1 < n; ++i) {
        CTelvaObj* pObj = objects[i];
        const CRect r = pObj->m_rcBounds;
        const int current = axis.kind == 3 ? axis.Low(r) : axis.Key(r);
        const CSize d = axis.Move(position - current);
        pObj->Offset(d.cx, d.cy);
        pRecord->m_offsets.Add(CPoint(-d.cx, -d.cy));
        // For kinds 0 to 2 the targets are one step apart. For kind 3 the object's own length is
        // added as well: in the example above, 30 + 20 + 20 puts the next one at 70.
        position += spacing + (axis.kind == 3 ? axis.Length(r) : 0);
    }
    pRecord->m_offsets.Add(CPoint(0, 0));
    m_rcSelection = GetSelectionRect();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    pDoc->SetModifiedFlag(TRUE);
    pDoc->GetUndoStack().Push(pRecord);
}

void CTelvaView::OnDistribute(UINT nID) { DistributeObjects(GetDistributeCode(nID)); }

void CTelvaView::OnUpdateDistribute(CCmdUI* pCmdUI) { pCmdUI->Enable(m_selection.GetCount() > 2); }

// ---- Lock and unlock ----------------------------------------------------------------------------

void CTelvaView::OnArrangeLockObject()
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || m_selection.IsEmpty())
        return;
    ResetTool();
    // Made after ResetTool, so it notes the tool in force from then on. Its object list is the set
    // locked before this command, and m_locked takes the newly locked ones.
    auto* pRecord = MakeUndoRecord<CUndoLock>(*pDoc, GetCurrentTool(), &m_lockedList);
    pRecord->m_locked.AddTail(&m_selection);
    pDoc->GetUndoStack().Push(pRecord);
    InvalidateSelection();
    if (!m_lockedList.IsEmpty())
        InvalidateTrackerRect(m_rcLocked);
    // The list holds only the latest lock. Objects from an earlier one drop out with their
    // m_bLocked flag untouched, so Unlock Object no longer reaches them.
    m_lockedList.RemoveAll();
    m_lockedList.AddTail(&m_selection);
    ObjectListWalk::ForEach(m_lockedList, [](CTelvaObj* pObj) { pObj->m_bLocked = 1; });
    m_selection.RemoveAll();
    m_rcLocked = GetLockedRect();
    InvalidateTrackerRect(m_rcLocked);
    // The lock flags are saved with the objects.
    pDoc->SetModifiedFlag(TRUE);
}

void CTelvaView::OnUpdateArrangeLockObject(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_selection.IsEmpty()); }

void CTelvaView::OnArrangeUnlockObject()
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || m_lockedList.IsEmpty())
        return;
    auto* pRecord = MakeUndoRecord<CUndoUnlock>(*pDoc, GetCurrentTool(), &m_selection);
    // Copied before the list is emptied below; the record was also made while m_selection still
    // lacked the released objects.
    pRecord->m_unlocked.AddTail(&m_lockedList);
    pDoc->GetUndoStack().Push(pRecord);
    InvalidateTrackerRect(m_rcLocked);
    ObjectListWalk::ForEach(m_lockedList, [&](CTelvaObj* pObj) {
        pObj->m_bLocked = 0;
        // An object listed twice in the selection would be moved or turned twice by commands that
        // walk it.
        if (!m_selection.Find(pObj))
            AppendToSelection(pObj);
    });
    m_lockedList.RemoveAll();
    m_rcSelection = GetSelectionRect();
    InvalidateSelection();
    pDoc->SetModifiedFlag(TRUE);
}

void CTelvaView::OnUpdateArrangeUnlockObject(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_lockedList.IsEmpty()); }

void CTelvaView::OnArrangeUnlockAllObjects()
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    InvalidateAll(TRUE);
    // The view's own list has to go too, or Unlock Object would stay enabled for objects that are
    // already released.
    m_lockedList.RemoveAll();
    pDoc->UnlockAll();
    pDoc->SetModifiedFlag(TRUE);
}

void CTelvaView::OnUpdateArrangeUnlockAllObjects(CCmdUI* pCmdUI)
{
    // The same shown objects that Unlock All releases; a single locked one is reason enough.
    CTelvaDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && pDoc->CountLockedObjects() > 0);
}

// ---- View modes ---------------------------------------------------------------------------------

void CTelvaView::OnViewMode(UINT nID)
{
    // Any id other than wireframe or draft means mode 0. OnUpdateViewMode repeats this mapping to
    // place the check mark, so a new mode must be added in both.
    m_nViewMode = nID == ID_VIEW_WIREFRAME ? 1 : nID == ID_VIEW_DRAFT ? 2 : 0;
    InvalidateAll(TRUE);
}

void CTelvaView::OnUpdateViewMode(CCmdUI* pCmdUI)
{
    const int mode = pCmdUI->m_nID == ID_VIEW_WIREFRAME ? 1 : pCmdUI->m_nID == ID_VIEW_DRAFT ? 2 : 0;
    pCmdUI->SetCheck(m_nViewMode == mode);
}

void CTelvaView::OnViewPageMargin()
{
    m_bShowMargins = !m_bShowMargins;
    InvalidateAll(TRUE);
}

void CTelvaView::OnUpdateViewPageMargin(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bShowMargins != 0); }

void CTelvaView::OnViewRefreshScreen() { InvalidateAll(TRUE); }

// ---- Remove Rotation ----------------------------------------------------------------------------

void CTelvaView::OnRotateRemoveRotation()
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || m_selection.GetCount() != 1)
        return;
    InvalidateTrackerRect(m_rcSelection);
    CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    CPoint corners[4];
    pObj->GetCorners(corners);
    const int dx = corners[1].x - corners[0].x;
    // The sign is turned so that an edge whose second corner has the smaller y counts as a
    // positive angle.
    const int dy = -(corners[1].y - corners[0].y);
    double angle = 0;
    // An upright edge has no slope to divide by, so it gets a quarter or three quarters of a turn
    // directly. The arctangent alone covers only edges with dx above 0, so half a turn is added
    // for the others: dx = -100 and dy = -100 give 0.785 + 3.142 = 3.927, or 225 degrees.
    if (dx == 0)
        angle = dy > 0 ? 1.5707963 : 4.7123889;
    else
        angle = std::atan(static_cast<double>(dy) / dx) + (dx < 0 ? 3.1415926 : 0.0);
    // The middle of the diagonal, taken like the angle before the rotation is removed, since the
    // record needs the state it must turn back to.
    const CPoint centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    pObj->RemoveRotation(this);
    CPoint after[4];
    pObj->GetCorners(after);
    BOOL bTurned = FALSE;
    for (int i = 0; i < 4; ++i)
        bTurned = bTurned || after[i] != corners[i];
    // An object that has no rotation of its own to remove leaves nothing to undo.
    if (bTurned) {
        auto* pRecord = MakeUndoRecord<CUndoRotate>(*pDoc, GetCurrentTool(), &m_selection);
        pRecord->m_ptCenter = centre;
        pRecord->m_dCos = std::cos(angle);
        pRecord->m_dSin = std::sin(angle);
        pDoc->GetUndoStack().Push(pRecord);
        pDoc->SetModifiedFlag(TRUE);
    }
    InvalidateObject(pObj);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pObj);
}

void CTelvaView::OnUpdateRotateRemoveRotation(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_selection.GetCount() == 1 && GetSelectionKind() == kSelectionKindFramed &&
                   GetCurrentTool() == kSelectTool);
}
