/*
 * Routes mouse input in a document window to the selected object's node editing and keeps one such
 * editing per view. A press is offered first to the single selected object, then to another object
 * under the pointer, and last to a rubber band; the tool state this leaves decides what the moves
 * and the release do. The static s_downPoint and s_lastPoint carry the band's two corners between
 * events. The base OnLButtonDown sets both and takes the capture, without which moves and releases
 * do no editing work.
 */
#include "app/tools/ShapeTool.h"

#include <memory>
#include <utility>

#include "app/tools/NodeEditing.h"
#include "app/tools/ShapeCreation.h"
#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/UiTypes.h"
#include "undo/UndoMoveShapeHandle.h"

CShapeTool::CShapeTool() : CInteractiveTool(kToolId) {}

CShapeTool* CShapeTool::Get() { return static_cast<CShapeTool*>(FindTool(kToolId)); }

CNodeEditing& CShapeTool::BeginNodeEditing(CTelvaView* pView)
{
    // The returned pointer is dropped, which destroys the view's kept editing, so a fresh start
    // never leaves two for one view.
    TakeSetAside(pView);
    SetAsideCurrent();
    auto pEditing = std::make_unique<CNodeEditing>(pView);
    // The reference is taken before the pointer is moved away; the object stays at its heap
    // address, so the reference remains valid for the caller.
    CNodeEditing& editing = *pEditing;
    BeginInteraction(std::move(pEditing));
    return editing;
}

void CShapeTool::EndNodeEditing(CTelvaView* pView)
{
    // The view's editing may be a kept one or the current one, so both places are cleared; another
    // view's current editing is left running.
    TakeSetAside(pView);
    CNodeEditing* pEditing = GetInteractionAs<CNodeEditing>();
    if (pEditing && pEditing->IsFor(pView))
        EndInteraction();
}

CNodeEditing& CShapeTool::GetNodeEditing(CTelvaView* pView)
{
    CNodeEditing* pEditing = GetInteractionAs<CNodeEditing>();
    if (pEditing && pEditing->IsFor(pView))
        return *pEditing;
    // Taken out of the kept ones before the current editing is pushed onto the same vector, so a
    // view returning with its editing simply swaps places with the other view's.
    std::unique_ptr<CToolInteraction> pKept = TakeSetAside(pView);
    if (!pKept)
        return BeginNodeEditing(pView);
    SetAsideCurrent();
    CNodeEditing& editing = static_cast<CNodeEditing&>(*pKept);
    BeginInteraction(std::move(pKept));
    return editing;
}

CToolInteraction* CShapeTool::GetInteractionFor(const CTelvaView* pView)
{
    CToolInteraction* pCurrent = CInteractiveTool::GetInteractionFor(pView);
    return pCurrent ? pCurrent : FindSetAside(pView);
}

void CShapeTool::EndInteractionsOf(const CTelvaView* pView)
{
    TakeSetAside(pView);
    CInteractiveTool::EndInteractionsOf(pView);
}

void CShapeTool::SetAsideCurrent()
{
    if (std::unique_ptr<CToolInteraction> pCurrent = TakeInteraction())
        m_setAside.push_back(std::move(pCurrent));
}

std::unique_ptr<CToolInteraction> CShapeTool::TakeSetAside(const CTelvaView* pView)
{
    for (auto it = m_setAside.begin(); it != m_setAside.end(); ++it) {
        if ((*it)->IsFor(pView)) {
            // Moved out before the erase, which would otherwise destroy the editing with its slot.
            // The erase also invalidates the iterator, so the loop is left at once.
            std::unique_ptr<CToolInteraction> pKept = std::move(*it);
            m_setAside.erase(it);
            return pKept;
        }
    }
    return nullptr;
}

CToolInteraction* CShapeTool::FindSetAside(const CTelvaView* pView) const
{
    for (const auto& pKept : m_setAside)
        if (pKept->IsFor(pView))
            return pKept.get();
    return nullptr;
}

BOOL CShapeTool::IsDragKind(int nKind)
{
    return nKind == 3 || nKind == 4 || nKind == 5 || nKind == 7;
}

CTelvaObj* CShapeTool::GetSelected(CTelvaView* pView)
{
    const CObList& selection = pView->GetSelection();
    return selection.IsEmpty() ? nullptr : static_cast<CTelvaObj*>(selection.GetHead());
}

void CShapeTool::DrawBand(CTelvaView* pView, const CPoint& corner)
{
    // The corner may lie on any side of the press: a press at (50,40) with the corner at (20,90)
    // becomes left 20, top 40, right 50, bottom 90. Drawing the same rectangle a second time
    // erases it.
    CRect band(s_downPoint, corner);
    band.NormalizeRect();
    CClientDC dc(pView);
    dc.DrawFocusRect(&band);
}

// ---- Press ------------------------------------------------------------------------------------

void CShapeTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CViewTool::OnLButtonDown(pView, nFlags, point);
    // The object under the pointer says through the view what it took: into this.
    CNodeEditing& editing = GetNodeEditing(pView);
    // Cleared before the object sees the press, so that a hit left from an earlier press can't
    // suppress picking and the band.
    editing.SetHandleHit(FALSE);
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    if (pView->GetSelection().GetCount() == 1) {
        CTelvaObj* pObj = GetSelected(pView);
        // Stored before the object handles the press, because BeginDrag hands this rectangle on as
        // the drag's starting bounds.
        pView->SetStoredSelectionRect(pObj->m_rcBounds);
        pObj->OnLButtonDown(pView, nFlags, docPt.x, docPt.y);
    }
    if (!editing.IsHandleHit())
        PickObject(pView, editing, docPt);
    // Before any node interaction a press in empty space starts nothing.
    if (!editing.IsHandleHit() && editing.GetToolState() != kNoNodeDrag)
        BeginBand(pView, editing, nFlags, point);
    if (IsDragKind(editing.GetToolState()))
        BeginDrag(pView, editing, docPt);
    editing.SetDragAnchor(docPt);
}

void CShapeTool::PickObject(CTelvaView* pView, CNodeEditing& editing, const CPoint& docPt)
{
    CTelvaObj* pObj = pView->GetDocument()->ObjectAt(docPt, pView);
    if (!pObj || pObj->m_bLocked)
        return;
    // Set even when the object is already selected, so the press doesn't go on to start a band. A
    // locked object leaves it clear and counts as empty space here.
    editing.SetHandleHit(TRUE);
    editing.SetToolState(kObjectPicked);
    if (pView->IsSelected(pObj))
        return;
    // Node editing moves to the picked object.
    if (CTelvaObj* pPrevious = GetSelected(pView))
        pPrevious->OnNodeToolDeselect();
    pView->Select(pObj, FALSE);
    pObj->OnNodeToolSelect(pView);
}

void CShapeTool::BeginBand(CTelvaView* pView, CNodeEditing& editing, UINT nFlags, const CPoint& point)
{
    if (!(nFlags & MK_SHIFT) && pView->GetSelection().GetCount() == 1)
        GetSelected(pView)->DrawNodeMarks(pView);
    // The first band is drawn with its corner at the press point, where s_lastPoint also stands.
    // The first move erases from s_lastPoint, so this drawing must come before it.
    editing.SetToolState(kNodeBand);
    DrawBand(pView, point);
}

void CShapeTool::BeginDrag(CTelvaView* pView, CNodeEditing& editing, const CPoint& docPt)
{
    pView->SetObjectTrackDC(1);
    // A drag normally starts where the pointer went down; a node drag that hit a node's point
    // takes the object's start point for its current subpath instead, if the object supplies one.
    CPoint handleStart = docPt;
    CTelvaObj* pObj = GetSelected(pView);
    if (pObj && editing.GetToolState() == kNodeDrag && editing.IsNodeOnPoint())
        pObj->GetStartPoint(handleStart, pObj->GetCurrentSubpath());
    editing.BeginItemDrag(handleStart, pView->GetStoredSelectionRect());
}

// ---- Moves ------------------------------------------------------------------------------------

void CShapeTool::OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    if (pView->HasCapture()) {
        CNodeEditing& editing = GetNodeEditing(pView);
        const int nKind = editing.GetToolState();
        if (nKind == kNoNodeDrag || nKind == kObjectPicked)
            return;
        if (nKind == kNodeBand)
            MoveBand(pView, point);
        else
            MoveDrag(pView, editing, nFlags, point);
    }
    // The base call overwrites s_lastPoint, so it has to follow MoveBand, which still needs the
    // old corner to erase the previous band.
    CViewTool::OnMouseMove(pView, nFlags, point);
}

void CShapeTool::MoveBand(CTelvaView* pView, const CPoint& point)
{
    DrawBand(pView, s_lastPoint);
    DrawBand(pView, point);
}

void CShapeTool::MoveDrag(CTelvaView* pView, CNodeEditing& editing, UINT nFlags, const CPoint& point)
{
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    if (pView->IsOutsideClient(point)) {
        editing.SetScrolled(TRUE);
        pView->AutoScrollToPoint(point);
        // Scrolling shifts the page under the window, so the document point taken before it now
        // maps to a different client point.
        s_lastPoint = docPt;
        pView->DocToClient(s_lastPoint);
        editing.SetRedrawRect(pView->GetRedrawRectWithWrap(pView->GetStoredSelectionRect()));
    }
    if (CTelvaObj* pObj = GetSelected(pView))
        pObj->OnMouseMove(pView, nFlags, docPt.x, docPt.y);
    // Advanced after the object has handled the move; until then the anchor still holds the
    // previous point.
    editing.SetDragAnchor(docPt);
}

// ---- Release ----------------------------------------------------------------------------------

void CShapeTool::OnLButtonUp(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    if (!pView->HasCapture())
        return;
    CNodeEditing& editing = GetNodeEditing(pView);
    const int nKind = editing.GetToolState();
    if (nKind == kNodeBand)
        ReleaseBand(pView);
    else if (nKind != kNoNodeDrag && nKind != kObjectPicked)
        ReleaseDrag(pView, editing, point);
    pView->ReleaseCapture();
}

void CShapeTool::ReleaseBand(CTelvaView* pView)
{
    DrawBand(pView, s_lastPoint);
    // Uses the last tracked point, not the release point, so the nodes selected are those inside
    // the band that was last on screen.
    CRect band(s_downPoint, s_lastPoint);
    band.NormalizeRect();
    pView->ClientToDocRect(band);
    // Normalised again after the conversion so that left and top are the smaller values whatever
    // the mapping did to the edges.
    band.NormalizeRect();
    if (CTelvaObj* pObj = GetSelected(pView))
        pObj->SelectNodesInRect(band.left, band.top, band.right, band.bottom, pView);
}

void CShapeTool::ReleaseDrag(CTelvaView* pView, CNodeEditing& editing, const CPoint& point)
{
    pView->ReleaseCapture();
    // The bounds from the start of the drag are invalidated here and the final bounds further
    // down, so both the old and the new place are repainted.
    pView->InvalidateTrackerRect(editing.GetDragStartRect());
    const CPoint docPt = CShapeCreation::SnappedDocPoint(pView, point);
    CTelvaObj* pObj = GetSelected(pView);
    // The record is made before EndDrag, while the drag is still open. A drag handle of 0 or less
    // pushes no undo step.
    if (pObj && editing.GetDragHandle() > 0)
        RecordDrag(pView, editing, pObj, docPt);
    if (editing.HasScrolled()) {
        pView->InvalidateAll(FALSE);
        editing.SetScrolled(FALSE);
    }
    if (pObj) {
        pObj->EndDrag(pView);
        // Read after EndDrag, so the stored rectangle takes in whatever the object changes on
        // ending the drag.
        pView->SetStoredSelectionRect(pObj->m_rcBounds);
        pView->InvalidateTrackerRect(pObj->m_rcBounds);
    }
    CTelvaDoc* pDoc = pView->GetDocument();
    // This view is passed as the sender and so is left out of the update; its own repainting comes
    // from the invalidations above.
    pDoc->UpdateAllViews(pView, 0);
    pDoc->SetModifiedFlag(TRUE);
    if (pView->GetTrackMode() != 0)
        pView->SetObjectTrackDC(0);
}

void CShapeTool::RecordDrag(CTelvaView* pView, const CNodeEditing& editing, CTelvaObj* pObj, const CPoint& docPt)
{
    pView->GetDocument()->GetUndoStack().Push(editing.MakeDragRecord(pView, pObj, docPt));
}

// ---- Double-click -----------------------------------------------------------------------------

void CShapeTool::OnLButtonDblClk(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    // With Shift the double-click deselects the object under the pointer and never reaches the
    // object's own double-click handling.
    if (nFlags & MK_SHIFT) {
        if (CTelvaObj* pObj = pView->GetDocument()->ObjectAt(docPt, pView))
            pView->DeselectAndInvalidate(pObj);
        return;
    }
    if (pView->GetSelection().GetCount() == 1)
        GetSelected(pView)->OnLButtonDblClk(pView, nFlags, docPt.x, docPt.y);
}
