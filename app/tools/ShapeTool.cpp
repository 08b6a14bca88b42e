#include "app/tools/ShapeTool.h"

#include "app/tools/ShapeCreation.h"
#include "commands/TelvaView.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/UiTypes.h"
#include "undo/UndoMoveShapeHandle.h"

CShapeTool::CShapeTool() : CViewTool(kToolId) {}

BOOL CShapeTool::IsDragKind(int nKind)
{
    return nKind == 3 || nKind == 4 || nKind == 5 || nKind == 7;
}

CTelvaObj* CShapeTool::GetSelected(CTelvaView* pView)
{
    return pView->m_selection.IsEmpty() ? nullptr : static_cast<CTelvaObj*>(pView->m_selection.GetHead());
}

void CShapeTool::DrawBand(CTelvaView* pView, const CPoint& corner)
{
    CRect band(s_downPoint, corner);
    band.NormalizeRect();
    CClientDC dc(pView);
    dc.DrawFocusRect(&band);
}

// ---- Press ------------------------------------------------------------------------------------

void CShapeTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CViewTool::OnLButtonDown(pView, nFlags, point);
    pView->m_bHandleHit = FALSE;
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    if (pView->m_selection.GetCount() == 1) {
        CTelvaObj* pObj = GetSelected(pView);
        pView->m_rcSelection = pObj->m_rcBounds;
        pObj->OnLButtonDown(pView, nFlags, docPt.x, docPt.y);
    }
    if (!pView->m_bHandleHit)
        PickObject(pView, docPt);
    // Before any node interaction a press in empty space starts nothing.
    if (!pView->m_bHandleHit && pView->m_nToolState != kNoNodeDrag)
        BeginBand(pView, nFlags, point);
    if (IsDragKind(pView->m_nToolState))
        BeginDrag(pView, docPt);
    pView->m_ptDragAnchor = docPt;
}

void CShapeTool::PickObject(CTelvaView* pView, const CPoint& docPt)
{
    CTelvaObj* pObj = pView->GetDocument()->ObjectAt(docPt, pView);
    if (!pObj || pObj->m_bLocked)
        return;
    pView->m_bHandleHit = TRUE;
    pView->m_nToolState = kObjectPicked;
    if (pView->IsSelected(pObj))
        return;
    // Node editing moves to the picked object.
    if (CTelvaObj* pPrevious = GetSelected(pView))
        pPrevious->OnNodeToolDeselect();
    pView->Select(pObj, FALSE);
    pObj->OnNodeToolSelect(pView);
}

void CShapeTool::BeginBand(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    if (!(nFlags & MK_SHIFT) && pView->m_selection.GetCount() == 1)
        GetSelected(pView)->DrawNodeMarks(pView);
    pView->m_nToolState = kNodeBand;
    DrawBand(pView, point);
}

void CShapeTool::BeginDrag(CTelvaView* pView, const CPoint& docPt)
{
    pView->SetObjectTrackDC(1);
    pView->m_ptHandleStart = docPt;
    CTelvaObj* pObj = GetSelected(pView);
    if (pObj && pView->m_nToolState == kNodeDrag && pView->m_bNodeOnPoint)
        pObj->GetStartPoint(pView->m_ptHandleStart, pObj->GetCurrentSubpath());
    pView->m_rcDragStart = pView->m_rcSelection;
}

// ---- Moves ------------------------------------------------------------------------------------

void CShapeTool::OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    if (pView->HasCapture()) {
        const int nKind = pView->m_nToolState;
        if (nKind == kNoNodeDrag || nKind == kObjectPicked)
            return;
        if (nKind == kNodeBand)
            MoveBand(pView, point);
        else
            MoveDrag(pView, nFlags, point);
    }
    CViewTool::OnMouseMove(pView, nFlags, point);
}

void CShapeTool::MoveBand(CTelvaView* pView, const CPoint& point)
{
    DrawBand(pView, s_lastPoint);
    DrawBand(pView, point);
}

void CShapeTool::MoveDrag(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    if (pView->IsOutsideClient(point)) {
        pView->m_bScrolled = TRUE;
        pView->AutoScrollToPoint(point);
        s_lastPoint = docPt;
        pView->DocToClient(s_lastPoint);
        pView->m_rcRedraw = pView->GetRedrawRectWithWrap(pView->m_rcSelection);
    }
    if (CTelvaObj* pObj = GetSelected(pView))
        pObj->OnMouseMove(pView, nFlags, docPt.x, docPt.y);
    pView->m_ptDragAnchor = docPt;
}

// ---- Release ----------------------------------------------------------------------------------

void CShapeTool::OnLButtonUp(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    if (!pView->HasCapture())
        return;
    const int nKind = pView->m_nToolState;
    if (nKind == kNodeBand)
        ReleaseBand(pView);
    else if (nKind != kNoNodeDrag && nKind != kObjectPicked)
        ReleaseDrag(pView, point);
    pView->ReleaseCapture();
}

void CShapeTool::ReleaseBand(CTelvaView* pView)
{
    DrawBand(pView, s_lastPoint);
    CRect band(s_downPoint, s_lastPoint);
    band.NormalizeRect();
    pView->ClientToDocRect(band);
    band.NormalizeRect();
    if (CTelvaObj* pObj = GetSelected(pView))
        pObj->SelectNodesInRect(band.left, band.top, band.right, band.bottom, pView);
}

void CShapeTool::ReleaseDrag(CTelvaView* pView, const CPoint& point)
{
    pView->ReleaseCapture();
    pView->InvalidateTrackerRect(pView->m_rcDragStart);
    const CPoint docPt = CShapeCreation::SnappedDocPoint(pView, point);
    CTelvaObj* pObj = GetSelected(pView);
    if (pObj && pView->m_nDragHandle > 0)
        RecordDrag(pView, pObj, docPt);
    if (pView->m_bScrolled) {
        pView->InvalidateAll(FALSE);
        pView->m_bScrolled = FALSE;
    }
    if (pObj) {
        pObj->EndDrag(pView);
        pView->m_rcSelection = pObj->m_rcBounds;
        pView->InvalidateTrackerRect(pObj->m_rcBounds);
    }
    CTelvaDoc* pDoc = pView->GetDocument();
    pDoc->UpdateAllViews(pView, 0);
    pDoc->SetModifiedFlag(TRUE);
    if (pView->m_nTrackMode != 0)
        pView->SetObjectTrackDC(0);
}

void CShapeTool::RecordDrag(CTelvaView* pView, CTelvaObj* pObj, const CPoint& docPt)
{
    CTelvaDoc* pDoc = pView->GetDocument();
    auto* pRecord = MakeUndoRecord<CUndoMoveShapeHandle>(*pDoc, CTelvaView::GetCurrentTool(), &pView->m_selection);
    pRecord->m_nActivePart = pObj->IsBlend() ? pObj->GetActivePart() : -1;
    pRecord->m_nSubpath = pObj->GetCurrentSubpath();
    pRecord->m_nNode = pObj->GetCurrentNode();
    pRecord->m_nHandle = pView->m_nDragHandle;
    pRecord->m_ptA = pView->m_ptHandleStart;
    pRecord->m_ptB = docPt;
    pRecord->m_dragState[0] = pView->m_nToolState;
    pRecord->m_dragState[1] = pView->m_bNodeOnPoint;
    pObj->GetSelectedNodes(pRecord->m_selectedNodes);
    // An object without node selection is given back its handle alone.
    if (pRecord->m_selectedNodes.GetSize() == 0)
        pRecord->m_selectedNodes.Add(static_cast<UINT>(pView->m_nDragHandle));
    pRecord->m_bEffects = pObj->HasEnvelopeOrPerspective(pView);
    pRecord->m_bPassiveEffects = pObj->HasPassiveEffects(0);
    pDoc->GetUndoStack().Push(pRecord);
}

// ---- Double-click -----------------------------------------------------------------------------

void CShapeTool::OnLButtonDblClk(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    if (nFlags & MK_SHIFT) {
        if (CTelvaObj* pObj = pView->GetDocument()->ObjectAt(docPt, pView))
            pView->DeselectAndInvalidate(pObj);
        return;
    }
    if (pView->m_selection.GetCount() == 1)
        GetSelected(pView)->OnLButtonDblClk(pView, nFlags, docPt.x, docPt.y);
}
