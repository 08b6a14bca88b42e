// The end of a move or handle drag of the selection: the final transform of an outline drag,
// the undo record of every drag that changed something, the copies of a copy drag, the
// "Create" record of the drawing tools, the double-click action and the rotation centre of the
// rotate and skew tool.
#include "commands/TelvaView.h"

#include <cmath>

#include "commands/BlendTransformRecord.h"
#include "commands/ObjectListWalk.h"
#include "commands/SelectionDrag.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "shapes/DrawLine.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"
#include "undo/UndoCreate.h"
#include "undo/UndoMove.h"
#include "undo/UndoMoveDup.h"
#include "undo/UndoMoveHandle.h"
#include "undo/UndoMoveHandleDup.h"
#include "undo/UndoMoveHandleTo.h"
#include "undo/UndoMoveRotateAnchor.h"
#include "undo/UndoRotate.h"
#include "undo/UndoShear.h"
#include "undo/UndoSizeHandle.h"

// ---- Helpers ---------------------------------------------------------------------------------------

void CTelvaView::PushUndo(CUndoAction* pRecord)
{
    // What goes on the stack is whatever RecordAsBlendTransform returns, which need not be
    // pRecord. Callers therefore fill in every field first and do not touch the record after this
    // call.
    GetDocument()->GetUndoStack().Push(RecordAsBlendTransform(this, pRecord));
}

int CTelvaView::GetSelectionActivePart()
{
    // The result is -1 unless exactly one object is selected and it is a blend.
    if (m_selection.GetCount() != 1)
        return -1;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    return pObj->IsBlend() ? pObj->GetActivePart() : -1;
}

CPoint CTelvaView::GetDragReleasePoint(const CSelectionDrag& drag, int x, int y)
{
    // A handle drag ends where its last accepted step left it: a release point the tracking
    // refused (inside out, too small, off the pasteboard) must not be applied or recorded.
    if (drag.IsHandleDrag())
        return drag.m_ptAccepted;
    return CPoint(x, y);
}

CSize CTelvaView::GetStoredMove(const CSelectionDrag& drag) const
{
    // The move is read from the travel of the rectangle's top left corner, not from the pointer,
    // so it holds what the tracking really did. A start at (100, 50) and a corner now at (130, 40)
    // give (30, -10). It is valid only until m_rcSelection is measured anew or overwritten.
    const CRect& start = drag.m_rcDragStart;
    return CSize(m_rcSelection.left - start.left, m_rcSelection.top - start.top);
}

// Only records: the objects must already stand at their new place, since nothing is moved here.
void CTelvaView::PushMoveRecord(const CSize& d)
{
    auto* pRecord = MakeUndoRecord<CUndoMove>(*GetDocument(), GetCurrentTool(), &m_selection);
    pRecord->m_nActivePart = GetSelectionActivePart();
    pRecord->m_offset = d;
    PushUndo(pRecord);
}

// The record runs from the handle's place at the start of the drag to the given point. A centre is
// stored only when the caller passes one, as RecordLiveHandleDrag does for a framed object under
// the rotate tool.
void CTelvaView::PushHandleMoveRecord(const CSelectionDrag& drag, int nHandle, const CPoint& to,
                                      const CPoint* pCenter)
{
    auto* pRecord = MakeUndoRecord<CUndoMoveHandle>(*GetDocument(), GetCurrentTool(), &m_selection);
    pRecord->m_nHandle = nHandle;
    pRecord->m_ptA = drag.m_ptHandleStart;
    pRecord->m_ptB = to;
    if (pCenter)
        pRecord->m_ptCenter = *pCenter;
    PushUndo(pRecord);
}

void CTelvaView::RecordRotateAnchorMove(const CSelectionDrag& drag, const CPoint& to)
{
    // A centre dropped exactly where it started leaves no record.
    if (to == drag.m_ptCenterAtStart)
        return;
    auto* pRecord = MakeUndoRecord<CUndoMoveRotateAnchor>(*GetDocument(), GetCurrentTool(), &m_selection);
    pRecord->m_ptA = drag.m_ptCenterAtStart;
    pRecord->m_ptB = to;
    PushUndo(pRecord);
}

void CTelvaView::SettleAfterOutlineDrag(const CSelectionDrag& drag)
{
    m_rcSelectionCopy = GetSelectionRect();
    m_rcSelection = m_rcSelectionCopy;
    // Dragging the pivot has just placed the rotation centre by hand. Recentring after it would
    // throw that placement away, so only the other drags move the centre to the middle of the new
    // rectangle.
    const BOOL bCenterDrag =
        GetCurrentTool() == kRotateTool && drag.IsHandleDrag() && IsPivotHandle(drag.GetDragHandle());
    if (!bCenterDrag) {
        CRect r = m_rcSelection;
        r.NormalizeRect();
        m_ptRotateCenter = r.CenterPoint();
    }
}

// The rotate and skew tool's record of a rotating or skewing handle; bApply also transforms the
// objects (outline drags). Nothing is recorded when the angle or factor is zero.
void CTelvaView::RecordRotateSkew(const CSelectionDrag& drag, int nHandle, const CPoint& release, BOOL bApply)
{
    // The centre is copied once, so the objects and the undo record use the same point.
    const CPoint c = m_ptRotateCenter;
    if (IsRotatingHandle(nHandle)) {
        const double a = GetRotationAngle(nHandle, release.x, release.y);
        if (a == 0)
            return;
        const double cs = std::cos(a);
        const double sn = std::sin(a);
        if (bApply)
            ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Rotate(cs, sn, c.x, c.y); });
        auto* pRecord = MakeUndoRecord<CUndoRotate>(*GetDocument(), GetCurrentTool(), &m_selection);
        pRecord->m_ptCenter = c;
        pRecord->m_dCos = cs;
        // The record holds the turn that takes the objects back: the same cosine with the sine
        // negated. A quarter turn with cosine 0 and sine 1 is stored as 0 and -1 about the same
        // centre.
        pRecord->m_dSin = -sn;
        PushUndo(pRecord);
        return;
    }
    if (!IsSkewingHandle(nHandle))
        return;
    double factor = 0;
    BOOL bHorizontal = FALSE;
    // A handle position that yields no usable factor is treated like a factor of zero: nothing is
    // skewed and nothing recorded.
    if (!GetSkewFactor(nHandle, release.x, release.y, factor, bHorizontal) || factor == 0)
        return;
    const CPoint f = drag.m_ptFixedPoint;
    if (bApply)
        ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Skew(f.x, f.y, factor, bHorizontal); });
    auto* pRecord = MakeUndoRecord<CUndoShear>(*GetDocument(), GetCurrentTool(), &m_selection);
    pRecord->m_ptCenter = f;
    // As with rotation, the inverse is stored: a skew by 0.5 about the fixed point is taken back
    // by -0.5 about the same point and along the same axis.
    pRecord->m_dFactor = -factor;
    pRecord->m_bHorizontal = bHorizontal;
    PushUndo(pRecord);
}

void CTelvaView::TransformOutlineHandleDrag(CSelectionDrag& drag, const CPoint& release)
{
    const int nTool = GetCurrentTool();
    const int h = drag.GetDragHandle();
    if (nTool == kSelectTool) {
        // The resize from the drag start rectangle to the release, as the tracking measured it.
        const CRect saved = m_rcSelection;
        // The start rectangle and a cleared outline flag are lent to TrackResize for this one
        // call. Both members get their saved values back whether or not the size changed.
        m_rcSelection = drag.m_rcDragStart;
        const BOOL bOutline = drag.m_bDragOutline;
        drag.m_bDragOutline = FALSE;
        const CRect resized = TrackResize(drag, h, release.x, release.y);
        drag.m_bDragOutline = bOutline;
        m_rcSelection = saved;
        // The resulting rectangle decides, not the distance the pointer travelled, so a drag that
        // ends in the original size leaves no record.
        if (resized != drag.m_rcDragStart)
            PushHandleMoveRecord(drag, h, release, nullptr);
        return;
    }
    if (nTool != kRotateTool)
        return;
    if (IsPivotHandle(h)) {
        // The centre is set first, then recorded; the comparison inside uses the centre saved at
        // the start of the drag, so the new value does not disturb it.
        m_ptRotateCenter = release;
        RecordRotateAnchorMove(drag, release);
        return;
    }
    RecordRotateSkew(drag, h, release, TRUE);
}

// ---- Outline and live drags -------------------------------------------------------------------------

void CTelvaView::FinishHandleDrag(CSelectionDrag& drag, int x, int y)
{
    // A live drag has already changed the objects while tracking, so there is nothing left to
    // apply here. FinishSelectionDrag is the counterpart that only records.
    if (!drag.m_bDragOutline)
        return;
    if (drag.IsMove()) {
        const CSize d = GetStoredMove(drag);
        // A drag that ends where it began changes nothing and records nothing, so the redo
        // list survives it.
        if (d.cx != 0 || d.cy != 0) {
            // The objects are still at their old place after an outline move; only the selection
            // rectangle has travelled, and its offset is now given to each of them.
            ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Offset(d.cx, d.cy); });
            PushMoveRecord(d);
        }
    } else if (drag.IsHandleDrag()) {
        TransformOutlineHandleDrag(drag, GetDragReleasePoint(drag, x, y));
        ReflowTransformedTextFrames(m_selection);
    }
    // Comes last because GetStoredMove and the transforms need the dragged rectangle, which this
    // call replaces with the measured one.
    SettleAfterOutlineDrag(drag);
}

void CTelvaView::ReflowTransformedTextFrames(const CObList& objects)
{
    ObjectListWalk::ForEach(objects, [&](CTelvaObj* pObj) {
        auto* pFrame = dynamic_cast<CTextFrame*>(pObj);
        CStory* pStory = pFrame ? pFrame->GetStory() : nullptr;
        // Objects that are not text frames, and frames without a story, end up with -1 and are
        // skipped.
        const int index = pStory ? pStory->GetFrameIndex(pFrame) : -1;
        // Text runs on from frame to frame, so a change affects the later frames too. With four
        // frames and a change at index 1, frames 1 to 3 are reflowed.
        if (index >= 0)
            pStory->ReflowFrames(this, index, pStory->GetFrameCount() - 1);
    });
}

// Chooses the undo record for a handle drag whose result the objects already show. The tool
// decides first, then whether the selection is a lone line, a lone blend or a framed object.
void CTelvaView::RecordLiveHandleDrag(CSelectionDrag& drag, const CPoint& release)
{
    const int nTool = GetCurrentTool();
    const int h = drag.GetDragHandle();
    const CPoint start = drag.m_ptHandleStart;
    CTelvaObj* pSingle = m_selection.GetCount() == 1 ? static_cast<CTelvaObj*>(m_selection.GetHead()) : nullptr;
    if (nTool == kSelectTool) {
        if (pSingle && pSingle->IsLine()) {
            // The line tracked its own end point: record where it now is.
            const CPoint end = static_cast<CDrawLine*>(pSingle)->GetHandle(h);
            if (end == start)
                return;
            auto* pRecord = MakeUndoRecord<CUndoMoveHandleTo>(*GetDocument(), GetCurrentTool(), &m_selection);
            pRecord->m_nHandle = h;
            pRecord->m_ptA = start;
            pRecord->m_ptB = end;
            PushUndo(pRecord);
            return;
        }
        if (release == start)
            return;
        if (pSingle && pSingle->IsBlend()) {
            // A lone blend gets its own record, which also keeps the rotation centre and the
            // active part.
            auto* pRecord = MakeUndoRecord<CUndoSizeHandle>(*GetDocument(), GetCurrentTool(), &m_selection);
            pRecord->m_nHandle = h;
            pRecord->m_ptA = start;
            pRecord->m_ptB = release;
            pRecord->m_ptCenter = m_ptRotateCenter;
            pRecord->m_nActivePart = GetSelectionActivePart();
            PushUndo(pRecord);
            return;
        }
        PushHandleMoveRecord(drag, h, release, nullptr);
        return;
    }
    if (nTool != kRotateTool)
        return;
    const BOOL bFramed = pSingle && m_nSelectionKind == 2;
    // For a single object of selection kind 2, handle 5 is the pivot; for everything else
    // IsPivotHandle decides. This test must come before the framed branch below, which would
    // record handle 5 as an ordinary handle move.
    if (bFramed ? h == 5 : IsPivotHandle(h)) {
        RecordRotateAnchorMove(drag, release);
        return;
    }
    if (bFramed) {
        if (release != start)
            PushHandleMoveRecord(drag, h, release, &m_ptRotateCenter);
        return;
    }
    // FALSE because the tracking has already turned or skewed the objects; applying it again would
    // double the change.
    RecordRotateSkew(drag, h, release, FALSE);
}

// Records a live drag without transforming anything, apart from reflowing text frames after a
// handle drag.
void CTelvaView::FinishSelectionDrag(CSelectionDrag& drag, int x, int y)
{
    if (drag.IsMove()) {
        CSize d = GetStoredMove(drag);
        if (m_selection.GetCount() == 1) {
            CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
            if (pObj->HasBothEnds()) {
                CRect active;
                pObj->GetActiveBounds(active);
                // For an object with both ends, the travel is measured on its active bounds
                // instead of the selection rectangle. If the drag started at (100, 50) and the
                // active part is now at (120, 50), the offset is (20, 0).
                d = CSize(active.left - drag.m_rcDragStart.left, active.top - drag.m_rcDragStart.top);
            }
        }
        if (d.cx != 0 || d.cy != 0)
            PushMoveRecord(d);
        return;
    }
    if (drag.IsHandleDrag()) {
        RecordLiveHandleDrag(drag, GetDragReleasePoint(drag, x, y));
        ReflowTransformedTextFrames(m_selection);
    }
}

// ---- Copy drags --------------------------------------------------------------------------------------

void CTelvaView::CloneSelection(CObList& sources, CObList& copies)
{
    // The sources need a list of their own, because m_selection is emptied and refilled with the
    // copies later on.
    sources.AddTail(&m_selection);
    ObjectListWalk::ForEach(sources, [&](CTelvaObj* pObj) { copies.AddTail(pObj->Clone()); });
}

// Shared end of both copy drags. The record takes both lists and is pushed while the sources are
// still selected, as the blend step in PushUndo is handed this view. Only then do the copies
// become the selection and join the document.
void CTelvaView::AdoptDroppedCopies(CUndoDupTransform* pRecord, CObList& sources, CObList& copies)
{
    pRecord->m_sources.AddTail(&sources);
    pRecord->m_copies.AddTail(&copies);
    PushUndo(pRecord);
    m_selection.RemoveAll();
    m_selection.AddTail(&copies);
    GetDocument()->AddList(&copies);
    // Measured last, so that the rectangle belongs to the copies and no longer to the sources.
    m_rcSelection = GetSelectionRect();
}

void CTelvaView::CopyDragMove(const CSelectionDrag& drag)
{
    CObList sources;
    CObList copies;
    CloneSelection(sources, copies);
    // The offset is taken before AdoptDroppedCopies changes m_rcSelection.
    const CSize d = GetStoredMove(drag);
    if (drag.m_bDragOutline) {
        // The sources never moved: the copies go to the dropped place.
        if (d.cx != 0 || d.cy != 0)
            ObjectListWalk::ForEach(copies, [&](CTelvaObj* pObj) { pObj->Offset(d.cx, d.cy); });
    } else if (d.cx != 0 || d.cy != 0) {
        // The sources followed the pointer: they go back, the copies stay where they were dropped.
        ObjectListWalk::ForEach(sources, [&](CTelvaObj* pObj) { pObj->Offset(-d.cx, -d.cy); });
    }
    // Recorded even for a zero offset, unlike a plain move, because the copies themselves are new
    // in the document.
    AdoptDroppedCopies(MakeUndoRecord<CUndoMoveDup>(*GetDocument(), GetCurrentTool(), &sources), sources, copies);
}

void CTelvaView::CopyDragHandle(CSelectionDrag& drag)
{
    CObList sources;
    CObList copies;
    // Cloning has to come before the handle is moved back, or the copies would take the old shape
    // instead of the dragged one.
    CloneSelection(sources, copies);
    // The sources carry the new shape: the handle goes back on them, the copies keep it. A
    // line moves its own end back.
    CTelvaObj* pSingle = m_selection.GetCount() == 1 ? static_cast<CTelvaObj*>(m_selection.GetHead()) : nullptr;
    const int h = drag.GetDragHandle();
    const CPoint start = drag.m_ptHandleStart;
    if (pSingle && pSingle->IsLine())
        pSingle->MoveHandleTo(h, start.x, start.y, this);
    else
        ApplyDragHandleMove(drag, h, start.x, start.y);
    AdoptDroppedCopies(MakeUndoRecord<CUndoMoveHandleDup>(*GetDocument(), GetCurrentTool(), &copies), sources, copies);
}

void CTelvaView::FinishCopyDrag(CSelectionDrag& drag, int x, int y)
{
    const CPoint release = GetDragReleasePoint(drag, x, y);
    // In outline mode only a move makes copies. A handle drag transforms the selected objects
    // themselves, with the records of a plain drag.
    if (drag.m_bDragOutline) {
        if (drag.IsMove())
            CopyDragMove(drag);
        else if (drag.IsHandleDrag())
            TransformOutlineHandleDrag(drag, release);
        SettleAfterOutlineDrag(drag);
        return;
    }
    if (drag.IsMove()) {
        CopyDragMove(drag);
        return;
    }
    if (!drag.IsHandleDrag())
        return;
    const int nTool = GetCurrentTool();
    const BOOL bFramed = m_selection.GetCount() == 1 && m_nSelectionKind == 2;
    if (nTool == kSelectTool || (nTool == kRotateTool && bFramed)) {
        // A lone line goes on to the copy even when the release point equals the start, since a
        // line tracks its own end point and the drag's accepted point need not show the change.
        if (release != drag.m_ptHandleStart ||
            (m_selection.GetCount() == 1 && static_cast<CTelvaObj*>(m_selection.GetHead())->IsLine()))
            CopyDragHandle(drag);
        return;
    }
    if (nTool != kRotateTool)
        return;
    // Rotations and skews of a copy drag stay on the sources.
    const int h = drag.GetDragHandle();
    if (IsPivotHandle(h)) {
        // Selection kind 1 gets no record for a moved pivot here.
        if (m_nSelectionKind != 1 && release != drag.m_ptCenterAtStart) {
            auto* pRecord = MakeUndoRecord<CUndoMoveRotateAnchor>(*GetDocument(), GetCurrentTool(), &m_selection);
            pRecord->m_ptA = drag.m_ptCenterAtStart;
            pRecord->m_ptB = release;
            PushUndo(pRecord);
        }
        return;
    }
    RecordRotateSkew(drag, h, release, FALSE);
}

// ---- Esc during a drag ------------------------------------------------------------------------------

void CTelvaView::GiveBackMove(const CSelectionDrag& drag)
{
    // The way back is worked out from m_rcSelection, so it must still hold the dragged place. A
    // move of (30, -10) is answered with (-30, 10).
    const CSize d = GetStoredMove(drag);
    ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Offset(-d.cx, -d.cy); });
}

void CTelvaView::GiveBackResize(CSelectionDrag& drag)
{
    // A resize under rotate and skew mode cannot be: its handles turn and skew.
    if (GetCurrentTool() != kSelectTool)
        return;
    const int h = drag.GetDragHandle();
    const CPoint start = drag.m_ptHandleStart;
    // A single object of kind 2 is resized through its own bounds, anything else through the
    // ordinary handle move. Both take the handle to where the drag picked it up.
    if (m_selection.GetCount() == 1 && m_nSelectionKind == 2)
        static_cast<CTelvaObj*>(m_selection.GetHead())->ResizeBoundsByHandle(h, start.x, start.y, this);
    else
        ApplyDragHandleMove(drag, h, start.x, start.y);
    // Runs after the objects have their old size back, so that whatever depends on the selection
    // follows that size.
    UpdateSelectionDependents();
}

void CTelvaView::GiveBackTurn(const CSelectionDrag& drag)
{
    if (GetCurrentTool() != kRotateTool)
        return;
    // Rotating or skewing by nothing from the saved coordinates restores them.
    const int h = drag.GetDragHandle();
    const CPoint c = drag.m_ptCenterAtStart;
    const CPoint f = drag.m_ptFixedPoint;
    if (IsRotatingHandle(h))
        ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->RotateSaved(1.0, 0.0, c.x, c.y); });
    else if (IsSkewingHandle(h))
        ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->SkewSaved(f.x, f.y, 0.0, TRUE); });
    EndTransform(h);
}

void CTelvaView::CancelSelectionDrag(CSelectionDrag& drag)
{
    // The XOR images go first, while the objects are still where they were drawn.
    if (m_nTrackMode != 0)
        SetSelectTrackDC(0);
    // An outline drag moved nothing but its feedback.
    if (!drag.m_bDragOutline)
        drag.GiveBack(this);
    m_ptRotateCenter = drag.m_ptCenterAtStart;
    // Measured only after the objects are back. GiveBackMove reads the dragged rectangle, so an
    // earlier refresh would make its offset zero and leave the objects where they were dragged.
    m_rcSelection = GetSelectionRect();
    drag.m_bRightButtonInDrag = FALSE;
    drag.SetScrolled(FALSE);
    // Two areas need repainting: the one the drag touched and the one where the selection now
    // stands.
    InvalidateTrackerRect(drag.GetRedrawRect());
    InvalidateTrackerRect(GetRedrawRectWithWrap(m_rcSelection));
}

// ---- Create record, double-click, rotation centre -----------------------------------------------------

void CTelvaView::AddCreateUndo()
{
    if (m_selection.IsEmpty())
        return;
    CTelvaDoc* pDoc = GetDocument();
    pDoc->GetUndoStack().ClearRedo();
    auto* pRecord = MakeUndoRecord<CUndoCreate>(*GetDocument(), GetCurrentTool(), &m_selection);
    // The record names only the head of the selection, so the new object must be selected before
    // this is called.
    pRecord->m_pObject = static_cast<CTelvaObj*>(m_selection.GetHead());
    pRecord->m_pHeld = nullptr;
    PushUndo(pRecord);
}

void CTelvaView::EditSelection()
{
    if (m_selection.IsEmpty())
        return;
    InvalidateTrackerRect(GetSelectionRedrawRect());
    const int nTool = GetCurrentTool();
    // Kept from before any tool change, because the centre set further down is meant for the
    // rectangle as it was at the double-click.
    CRect stored = m_rcSelection;
    stored.NormalizeRect();
    if (m_selection.GetCount() == 1) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
        // The first match wins and returns: an OLE object opens its properties, then text is
        // tried, then nodes. An object with both text and editable nodes is therefore opened for
        // text editing.
        if (pObj->IsOleObject()) {
            pObj->OnEditProperties(this);
            return;
        }
        if (pObj->HasText()) {
            ChangeTool(nTool, kEditTextTool);
            return;
        }
        if (pObj->CanEditNodes()) {
            ChangeTool(nTool, kShapeTool);
            return;
        }
        switch (m_nSelectionKind) {
        case 1:
            pObj->RecalcBounds();
            // The centre is reset only under the select tool; under the rotate tool a centre the
            // user has placed stays.
            if (nTool == kSelectTool)
                pObj->GetCenter(m_ptRotateCenter);
            InvalidateObject(pObj);
            break;
        case 2:
            if (nTool == kSelectTool)
                pObj->GetCenter(m_ptRotateCenter);
            else if (nTool == kRotateTool)
                EndTransform(0);
            InvalidateObject(pObj);
            break;
        case 4:
            pObj->GetCenter(m_ptRotateCenter);
            break;
        default:
            break;
        }
        InvalidateTrackerRect(GetSelectionRedrawRect());
        return;
    }
    switch (m_nSelectionKind) {
    case 1:
    case 2:
        // With several objects, the double-click toggles between the select tool and the rotate
        // tool.
        if (nTool == kSelectTool) {
            ChangeTool(nTool, kRotateTool);
            InvalidateSelection();
            // Set after ChangeTool, so that nothing the tool change does to the centre can outlast
            // it.
            m_ptRotateCenter = stored.CenterPoint();
        } else if (nTool == kRotateTool) {
            // The running transform is ended while the rotate tool is still current.
            EndTransform(0);
            ChangeTool(nTool, kSelectTool);
            InvalidateSelection();
        }
        break;
    case 4:
        m_ptRotateCenter = stored.CenterPoint();
        break;
    default:
        break;
    }
    InvalidateTrackerRect(GetSelectionRedrawRect());
    UpdateTransformPages();
}

void CTelvaView::ResetRotationCenter()
{
    if (m_selection.IsEmpty())
        return;
    // Measuring the redraw area records the stories wrapped around the selection for reflow.
    GetSelectionRedrawRect();
    if (m_selection.GetCount() == 1) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
        // Kind 1 has its bounds recalculated before the centre is read, so that the centre does
        // not come from outdated bounds.
        if (m_nSelectionKind == 1)
            pObj->RecalcBounds();
        if (m_nSelectionKind == 1 || m_nSelectionKind == 2 || m_nSelectionKind == 4)
            pObj->GetCenter(m_ptRotateCenter);
    } else if (m_nSelectionKind == 1 || m_nSelectionKind == 2 || m_nSelectionKind == 4) {
        // Several objects share the middle of their common rectangle: 100 to 300 across and 40 to
        // 80 down gives (200, 60).
        CRect stored = m_rcSelection;
        stored.NormalizeRect();
        m_ptRotateCenter = stored.CenterPoint();
        UpdateTransformPages();
    }
    // Called again for the same side effect, now that the bounds may have been recalculated; the
    // returned rectangle is not needed.
    GetSelectionRedrawRect();
}
