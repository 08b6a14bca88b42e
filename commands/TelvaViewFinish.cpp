// The end of a move or handle drag of the selection: the final transform of an outline drag,
// the undo record of every drag that changed something, the copies of a copy drag, the
// "Create" record of the drawing tools, the double-click action and the rotation centre of the
// rotate and skew tool.
#include "commands/TelvaView.h"

#include <cmath>

#include "commands/BlendTransformRecord.h"
#include "commands/ObjectListWalk.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "shapes/DrawLine.h"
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
    GetDocument()->GetUndoStack().Push(RecordAsBlendTransform(this, pRecord));
}

int CTelvaView::GetSelectionActivePart()
{
    if (m_selection.GetCount() != 1)
        return -1;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    return pObj->IsBlend() ? pObj->GetActivePart() : -1;
}

CPoint CTelvaView::GetDragReleasePoint(int x, int y)
{
    // A handle drag ends where its last accepted step left it: a release point the tracking
    // refused (inside out, too small, off the pasteboard) must not be applied or recorded.
    if (m_nDragMode == 3)
        return m_ptAccepted;
    return CPoint(x, y);
}

CSize CTelvaView::GetStoredMove() const
{
    return CSize(m_rcSelection.left - m_rcDragStart.left, m_rcSelection.top - m_rcDragStart.top);
}

void CTelvaView::PushMoveRecord(const CSize& d)
{
    auto* pRecord = MakeUndoRecord<CUndoMove>(*GetDocument(), GetCurrentTool(), &m_selection);
    pRecord->m_nActivePart = GetSelectionActivePart();
    pRecord->m_offset = d;
    PushUndo(pRecord);
}

void CTelvaView::PushHandleMoveRecord(int nHandle, const CPoint& to, const CPoint* pCenter)
{
    auto* pRecord = MakeUndoRecord<CUndoMoveHandle>(*GetDocument(), GetCurrentTool(), &m_selection);
    pRecord->m_nHandle = nHandle;
    pRecord->m_ptA = m_ptHandleStart;
    pRecord->m_ptB = to;
    if (pCenter)
        pRecord->m_ptCenter = *pCenter;
    PushUndo(pRecord);
}

void CTelvaView::RecordRotateAnchorMove(const CPoint& to)
{
    if (to == m_ptCenterAtStart)
        return;
    auto* pRecord = MakeUndoRecord<CUndoMoveRotateAnchor>(*GetDocument(), GetCurrentTool(), &m_selection);
    pRecord->m_ptA = m_ptCenterAtStart;
    pRecord->m_ptB = to;
    PushUndo(pRecord);
}

void CTelvaView::SettleAfterOutlineDrag()
{
    m_rcSelectionCopy = GetSelectionRect();
    m_rcSelection = m_rcSelectionCopy;
    const BOOL bCenterDrag = GetCurrentTool() == kRotateTool && m_nDragMode == 3 && IsPivotHandle(m_nDragHandle);
    if (!bCenterDrag) {
        CRect r = m_rcSelection;
        r.NormalizeRect();
        m_ptRotateCenter = r.CenterPoint();
    }
}

// The rotate and skew tool's record of a rotating or skewing handle; bApply also transforms the
// objects (outline drags). Nothing is recorded when the angle or factor is zero.
void CTelvaView::RecordRotateSkew(int nHandle, const CPoint& release, BOOL bApply)
{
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
        pRecord->m_dSin = -sn;
        PushUndo(pRecord);
        return;
    }
    if (!IsSkewingHandle(nHandle))
        return;
    double factor = 0;
    BOOL bHorizontal = FALSE;
    if (!GetSkewFactor(nHandle, release.x, release.y, factor, bHorizontal) || factor == 0)
        return;
    const CPoint f = m_ptFixedPoint;
    if (bApply)
        ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Skew(f.x, f.y, factor, bHorizontal); });
    auto* pRecord = MakeUndoRecord<CUndoShear>(*GetDocument(), GetCurrentTool(), &m_selection);
    pRecord->m_ptCenter = f;
    pRecord->m_dFactor = -factor;
    pRecord->m_bHorizontal = bHorizontal;
    PushUndo(pRecord);
}

void CTelvaView::TransformOutlineHandleDrag(const CPoint& release)
{
    const int nTool = GetCurrentTool();
    const int h = m_nDragHandle;
    if (nTool == kSelectTool) {
        // The resize from the drag start rectangle to the release, as the tracking measured it.
        const CRect saved = m_rcSelection;
        m_rcSelection = m_rcDragStart;
        const BOOL bOutline = m_bDragOutline;
        m_bDragOutline = FALSE;
        const CRect resized = TrackResize(h, release.x, release.y);
        m_bDragOutline = bOutline;
        m_rcSelection = saved;
        if (resized != m_rcDragStart)
            PushHandleMoveRecord(h, release, nullptr);
        return;
    }
    if (nTool != kRotateTool)
        return;
    if (IsPivotHandle(h)) {
        m_ptRotateCenter = release;
        RecordRotateAnchorMove(release);
        return;
    }
    RecordRotateSkew(h, release, TRUE);
}

// ---- Outline and live drags -------------------------------------------------------------------------

void CTelvaView::FinishHandleDrag(int x, int y)
{
    if (!m_bDragOutline)
        return;
    if (m_nDragMode == 2) {
        const CSize d = GetStoredMove();
        // A drag that ends where it began changes nothing and records nothing, so the redo
        // list survives it.
        if (d.cx != 0 || d.cy != 0) {
            ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Offset(d.cx, d.cy); });
            PushMoveRecord(d);
        }
    } else if (m_nDragMode == 3) {
        TransformOutlineHandleDrag(GetDragReleasePoint(x, y));
    }
    SettleAfterOutlineDrag();
}

void CTelvaView::RecordLiveHandleDrag(const CPoint& release)
{
    const int nTool = GetCurrentTool();
    const int h = m_nDragHandle;
    CTelvaObj* pSingle = m_selection.GetCount() == 1 ? static_cast<CTelvaObj*>(m_selection.GetHead()) : nullptr;
    if (nTool == kSelectTool) {
        if (pSingle && pSingle->IsLine()) {
            // The line tracked its own end point: record where it now is.
            const CPoint end = static_cast<CDrawLine*>(pSingle)->GetHandle(h);
            if (end == m_ptHandleStart)
                return;
            auto* pRecord = MakeUndoRecord<CUndoMoveHandleTo>(*GetDocument(), GetCurrentTool(), &m_selection);
            pRecord->m_nHandle = h;
            pRecord->m_ptA = m_ptHandleStart;
            pRecord->m_ptB = end;
            PushUndo(pRecord);
            return;
        }
        if (release == m_ptHandleStart)
            return;
        if (pSingle && pSingle->IsBlend()) {
            auto* pRecord = MakeUndoRecord<CUndoSizeHandle>(*GetDocument(), GetCurrentTool(), &m_selection);
            pRecord->m_nHandle = h;
            pRecord->m_ptA = m_ptHandleStart;
            pRecord->m_ptB = release;
            pRecord->m_ptCenter = m_ptRotateCenter;
            pRecord->m_nActivePart = GetSelectionActivePart();
            PushUndo(pRecord);
            return;
        }
        PushHandleMoveRecord(h, release, nullptr);
        return;
    }
    if (nTool != kRotateTool)
        return;
    const BOOL bFramed = pSingle && m_nSelectionKind == 2;
    if (bFramed ? h == 5 : IsPivotHandle(h)) {
        RecordRotateAnchorMove(release);
        return;
    }
    if (bFramed) {
        if (release != m_ptHandleStart)
            PushHandleMoveRecord(h, release, &m_ptRotateCenter);
        return;
    }
    RecordRotateSkew(h, release, FALSE);
}

void CTelvaView::FinishSelectionDrag(int x, int y)
{
    if (m_nDragMode == 2) {
        CSize d = GetStoredMove();
        if (m_selection.GetCount() == 1) {
            CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
            if (pObj->HasBothEnds()) {
                CRect active;
                pObj->GetActiveBounds(active);
                d = CSize(active.left - m_rcDragStart.left, active.top - m_rcDragStart.top);
            }
        }
        if (d.cx != 0 || d.cy != 0)
            PushMoveRecord(d);
        return;
    }
    if (m_nDragMode == 3)
        RecordLiveHandleDrag(GetDragReleasePoint(x, y));
}

// ---- Copy drags --------------------------------------------------------------------------------------

void CTelvaView::CloneSelection(CObList& sources, CObList& copies)
{
    sources.AddTail(&m_selection);
    ObjectListWalk::ForEach(sources, [&](CTelvaObj* pObj) { copies.AddTail(pObj->Clone()); });
}

void CTelvaView::AdoptDroppedCopies(CUndoDupTransform* pRecord, CObList& sources, CObList& copies)
{
    pRecord->m_sources.AddTail(&sources);
    pRecord->m_copies.AddTail(&copies);
    PushUndo(pRecord);
    m_selection.RemoveAll();
    m_selection.AddTail(&copies);
    GetDocument()->AddList(&copies);
    m_rcSelection = GetSelectionRect();
}

void CTelvaView::CopyDragMove()
{
    CObList sources;
    CObList copies;
    CloneSelection(sources, copies);
    const CSize d = GetStoredMove();
    if (m_bDragOutline) {
        // The sources never moved: the copies go to the dropped place.
        if (d.cx != 0 || d.cy != 0)
            ObjectListWalk::ForEach(copies, [&](CTelvaObj* pObj) { pObj->Offset(d.cx, d.cy); });
    } else if (d.cx != 0 || d.cy != 0) {
        // The sources followed the pointer: they go back, the copies stay where they were dropped.
        ObjectListWalk::ForEach(sources, [&](CTelvaObj* pObj) { pObj->Offset(-d.cx, -d.cy); });
    }
    AdoptDroppedCopies(MakeUndoRecord<CUndoMoveDup>(*GetDocument(), GetCurrentTool(), &sources), sources, copies);
}

void CTelvaView::CopyDragHandle()
{
    CObList sources;
    CObList copies;
    CloneSelection(sources, copies);
    // The sources carry the new shape: the handle goes back on them, the copies keep it. A
    // line moves its own end back.
    CTelvaObj* pSingle = m_selection.GetCount() == 1 ? static_cast<CTelvaObj*>(m_selection.GetHead()) : nullptr;
    if (pSingle && pSingle->IsLine())
        pSingle->MoveHandleTo(m_nDragHandle, m_ptHandleStart.x, m_ptHandleStart.y, this);
    else
        ApplyHandleMove(m_nDragHandle, m_ptHandleStart.x, m_ptHandleStart.y);
    AdoptDroppedCopies(MakeUndoRecord<CUndoMoveHandleDup>(*GetDocument(), GetCurrentTool(), &copies), sources, copies);
}

void CTelvaView::FinishCopyDrag(int x, int y)
{
    const CPoint release = GetDragReleasePoint(x, y);
    if (m_bDragOutline) {
        if (m_nDragMode == 2)
            CopyDragMove();
        else if (m_nDragMode == 3)
            TransformOutlineHandleDrag(release);
        SettleAfterOutlineDrag();
        return;
    }
    if (m_nDragMode == 2) {
        CopyDragMove();
        return;
    }
    if (m_nDragMode != 3)
        return;
    const int nTool = GetCurrentTool();
    const BOOL bFramed = m_selection.GetCount() == 1 && m_nSelectionKind == 2;
    if (nTool == kSelectTool || (nTool == kRotateTool && bFramed)) {
        if (release != m_ptHandleStart || (m_selection.GetCount() == 1 && static_cast<CTelvaObj*>(m_selection.GetHead())->IsLine()))
            CopyDragHandle();
        return;
    }
    if (nTool != kRotateTool)
        return;
    // Rotations and skews of a copy drag stay on the sources.
    if (IsPivotHandle(m_nDragHandle)) {
        if (m_nSelectionKind != 1 && release != m_ptCenterAtStart) {
            auto* pRecord = MakeUndoRecord<CUndoMoveRotateAnchor>(*GetDocument(), GetCurrentTool(), &m_selection);
            pRecord->m_ptA = m_ptCenterAtStart;
            pRecord->m_ptB = release;
            PushUndo(pRecord);
        }
        return;
    }
    RecordRotateSkew(m_nDragHandle, release, FALSE);
}

// ---- Esc during a drag ------------------------------------------------------------------------------

void CTelvaView::CancelSelectionDrag()
{
    // The XOR images go first, while the objects are still where they were drawn.
    if (m_nTrackMode != 0)
        SetSelectTrackDC(0);
    if (!m_bDragOutline) {
        const int nTool = GetCurrentTool();
        if (m_nDragMode == 2) {
            const CSize d = GetStoredMove();
            ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Offset(-d.cx, -d.cy); });
        } else if (m_nDragMode == 3 && nTool == kSelectTool) {
            if (m_selection.GetCount() == 1 && m_nSelectionKind == 2)
                static_cast<CTelvaObj*>(m_selection.GetHead())
                    ->ResizeBoundsByHandle(m_nDragHandle, m_ptHandleStart.x, m_ptHandleStart.y, this);
            else
                ApplyHandleMove(m_nDragHandle, m_ptHandleStart.x, m_ptHandleStart.y);
            UpdateSelectionDependents();
        } else if (m_nDragMode == 3 && nTool == kRotateTool) {
            // Rotating or skewing by nothing from the saved coordinates restores them.
            const CPoint c = m_ptCenterAtStart;
            const CPoint f = m_ptFixedPoint;
            if (IsRotatingHandle(m_nDragHandle))
                ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->RotateSaved(1.0, 0.0, c.x, c.y); });
            else if (IsSkewingHandle(m_nDragHandle))
                ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->SkewSaved(f.x, f.y, 0.0, TRUE); });
            EndTransform();
        }
    }
    m_ptRotateCenter = m_ptCenterAtStart;
    m_rcSelection = GetSelectionRect();
    m_bRightButtonInDrag = FALSE;
    m_bScrolled = FALSE;
    InvalidateTrackerRect(m_rcRedraw);
    InvalidateTrackerRect(GetRedrawRectWithWrap(m_rcSelection));
    m_nDragMode = 0;
}

// ---- Create record, double-click, rotation centre -----------------------------------------------------

void CTelvaView::AddCreateUndo()
{
    if (m_selection.IsEmpty())
        return;
    CTelvaDoc* pDoc = GetDocument();
    pDoc->GetUndoStack().ClearRedo();
    auto* pRecord = MakeUndoRecord<CUndoCreate>(*GetDocument(), GetCurrentTool(), &m_selection);
    pRecord->m_pObject = static_cast<CTelvaObj*>(m_selection.GetHead());
    pRecord->m_pHeld = nullptr;
    PushUndo(pRecord);
}

void CTelvaView::EditSelection()
{
    if (m_selection.IsEmpty())
        return;
    m_rcRedraw = GetSelectionRedrawRect();
    InvalidateTrackerRect(m_rcRedraw);
    const int nTool = GetCurrentTool();
    CRect stored = m_rcSelection;
    stored.NormalizeRect();
    if (m_selection.GetCount() == 1) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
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
            if (nTool == kSelectTool)
                pObj->GetCenter(m_ptRotateCenter);
            InvalidateObject(pObj);
            break;
        case 2:
            if (nTool == kSelectTool)
                pObj->GetCenter(m_ptRotateCenter);
            else if (nTool == kRotateTool)
                EndTransform();
            InvalidateObject(pObj);
            break;
        case 4:
            pObj->GetCenter(m_ptRotateCenter);
            break;
        default:
            break;
        }
        m_rcRedraw = GetSelectionRedrawRect();
        InvalidateTrackerRect(m_rcRedraw);
        return;
    }
    switch (m_nSelectionKind) {
    case 1:
    case 2:
        if (nTool == kSelectTool) {
            ChangeTool(nTool, kRotateTool);
            InvalidateSelection();
            m_ptRotateCenter = stored.CenterPoint();
        } else if (nTool == kRotateTool) {
            EndTransform();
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
    m_rcRedraw = GetSelectionRedrawRect();
    InvalidateTrackerRect(m_rcRedraw);
    UpdateTransformPages();
}

void CTelvaView::ResetRotationCenter()
{
    if (m_selection.IsEmpty())
        return;
    m_rcRedraw = GetSelectionRedrawRect();
    if (m_selection.GetCount() == 1) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
        if (m_nSelectionKind == 1)
            pObj->RecalcBounds();
        if (m_nSelectionKind == 1 || m_nSelectionKind == 2 || m_nSelectionKind == 4)
            pObj->GetCenter(m_ptRotateCenter);
    } else if (m_nSelectionKind == 1 || m_nSelectionKind == 2 || m_nSelectionKind == 4) {
        CRect stored = m_rcSelection;
        stored.NormalizeRect();
        m_ptRotateCenter = stored.CenterPoint();
        UpdateTransformPages();
    }
    m_rcRedraw = GetSelectionRedrawRect();
}
