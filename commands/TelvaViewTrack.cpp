// The XOR tracking and measuring DCs of the view and the drag feedback the tools draw with them.
#include "commands/TelvaView.h"

#include "commands/SelectionDrag.h"
#include "model/TelvaObj.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"

// ---- Tracking DCs ---------------------------------------------------------------------------

CDC* CTelvaView::MakePreparedClientDC()
{
    CDC* pDC = CreateClientDC();
    OnPrepareDC(pDC);
    pDC->SaveDC();
    return pDC;
}

void CTelvaView::MakeTrackDC(CPen* pPen)
{
    m_pTrackDC = MakePreparedClientDC();
    m_pTrackDC->SelectObject(pPen);
    m_pTrackDC->SelectStockObject(NULL_BRUSH);
    m_pTrackDC->SetROP2(R2_NOTXORPEN);
}

void CTelvaView::ReleaseTrackDC()
{
    if (!m_pTrackDC)
        return;
    m_pTrackDC->RestoreDC(-1);
    delete m_pTrackDC;
    m_pTrackDC = nullptr;
}

void CTelvaView::SetSelectTrackDC(int nMode)
{
    // Drawing the feedback a second time erases it, since the DC draws in XOR.
    if (m_pTrackDC)
        DragSelectionBy(0, 0);
    ReleaseTrackDC();
    m_nTrackMode = nMode;
    if (nMode == 0)
        return;
    MakeTrackDC(&m_penSelectTrack);
    DragSelectionBy(0, 0);
}

void CTelvaView::SetObjectTrackDC(int nMode)
{
    if (nMode == 0) {
        if (m_pTrackDC) {
            ReleaseTrackDC();
            m_nTrackMode = 0;
        }
        return;
    }
    ReleaseTrackDC();
    m_nTrackMode = nMode;
    m_pTrackDC = MakePreparedClientDC();
    if (!m_selection.IsEmpty()) {
        m_pTrackDC->SelectObject(GetTrackPen());
        m_pTrackDC->SetROP2(R2_NOTXORPEN);
    }
}

void CTelvaView::SetCreateTrackDC(int nMode)
{
    if (m_pTrackDC) {
        DragSelectionBy(0, 0);
        ReleaseTrackDC();
        m_nTrackMode = 0;
    }
    if (nMode == 0)
        return;
    m_nTrackMode = nMode;
    MakeTrackDC(&m_penCreateTrack);
    DragSelectionBy(0, 0);
}

CPen* CTelvaView::GetTrackPen()
{
    // No object class hands out a tracking pen of its own yet.
    return &m_penSelectTrack;
}

void CTelvaView::SetMeasureDC(int nMode)
{
    if (m_pMeasureDC) {
        m_pMeasureDC->RestoreDC(-1);
        delete m_pMeasureDC;
        m_pMeasureDC = nullptr;
    }
    // OnPrepareDC maps to the measuring resolution while the mode is set.
    m_nMeasureMode = nMode;
    if (nMode == 0)
        return;
    // Text is measured at the one measuring resolution, also while the view renders a picture at
    // another: a picture export breaks its lines where the screen and the vector exports do.
    const BOOL bRenderExport = m_bRenderExport;
    const BOOL bRenderObject = m_bRenderObject;
    const BOOL bRenderBrush = m_bRenderBrush;
    m_bRenderExport = m_bRenderObject = m_bRenderBrush = FALSE;
    m_pMeasureDC = MakePreparedClientDC();
    m_bRenderExport = bRenderExport;
    m_bRenderObject = bRenderObject;
    m_bRenderBrush = bRenderBrush;
}

// ---- Drag feedback ----------------------------------------------------------------------------

CSelectionDrag* CTelvaView::GetSelectionDrag() const
{
    auto* pDrag = dynamic_cast<CSelectionDrag*>(GetCurrentInteraction());
    return pDrag && pDrag->IsFor(this) ? pDrag : nullptr;
}

BOOL CTelvaView::MovedSelectionFits(int dx, int dy) const
{
    CRect moved = m_rcSelection;
    moved.OffsetRect(dx, dy);
    return IsRectInPasteboard(moved.left, moved.top, moved.right, moved.bottom);
}

void CTelvaView::DrawTrackOutline(const CSelectionDrag& drag)
{
    const CPoint* corners = drag.m_trackPoints;
    const POINT closed[] = {corners[0], corners[1], corners[2], corners[3], corners[0]};
    m_pTrackDC->Polyline(closed, 5);
}

void CTelvaView::DrawSelectionRectFeedback()
{
    CGdiObject* pOldBrush = m_pTrackDC->SelectStockObject(NULL_BRUSH);
    m_pTrackDC->Rectangle(&m_rcSelection);
    m_pTrackDC->SelectObject(pOldBrush);
}

void CTelvaView::DrawSelectedObjects()
{
    for (POSITION pos = m_selection.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(m_selection.GetNext(pos))->Draw(m_pTrackDC, this);
}

void CTelvaView::DragSelectionBy(int dx, int dy)
{
    if (!m_pTrackDC)
        return;
    const int nTool = GetCurrentTool();
    const CSelectionDrag* pDrag = GetSelectionDrag();
    if (IsDraggingRotationCenter(pDrag)) {
        DrawRotationCenterMark(m_pTrackDC);
        return;
    }
    if (pDrag && pDrag->m_bDragOutline) {
        if (nTool == kRotateTool && pDrag->GetDragHandle() != 0) {
            DrawTrackOutline(*pDrag);
            return;
        }
        if (nTool != kSelectTool && nTool != kRotateTool)
            return;
        if ((nTool == kRotateTool || dx != 0 || dy != 0) && MovedSelectionFits(dx, dy))
            m_rcSelection.OffsetRect(dx, dy);
        DrawSelectionRectFeedback();
        return;
    }
    // Past the pasteboard edge the objects stay where they are, still drawn as feedback.
    if ((dx != 0 || dy != 0) && MovedSelectionFits(dx, dy)) {
        m_rcSelection.OffsetRect(dx, dy);
        m_ptRotateCenter.Offset(dx, dy);
        for (POSITION pos = m_selection.GetHeadPosition(); pos;)
            static_cast<CTelvaObj*>(m_selection.GetNext(pos))->Offset(dx, dy);
        DrawSelectedObjects();
        if (IsSnapToGridOn())
            m_rcSelection = GetSelectionRect();
        return;
    }
    DrawSelectedObjects();
}

void CTelvaView::DragObjectBy(int dx, int dy)
{
    if (!m_pTrackDC || m_selection.IsEmpty())
        return;
    CTelvaObj* pHead = static_cast<CTelvaObj*>(m_selection.GetHead());
    const int nTool = GetCurrentTool();
    const CSelectionDrag* pDrag = GetSelectionDrag();
    if (pDrag && pDrag->m_bDragOutline) {
        if (nTool == kRotateTool) {
            DrawTrackOutline(*pDrag);
            return;
        }
        if (nTool != kSelectTool)
            return;
        if ((dx != 0 || dy != 0) && MovedSelectionFits(dx, dy))
            m_rcSelection.OffsetRect(dx, dy);
        DrawSelectionRectFeedback();
        return;
    }
    if ((dx != 0 || dy != 0) && MovedSelectionFits(dx, dy)) {
        pHead->Offset(dx, dy);
        pHead->Draw(m_pTrackDC, this);
        m_rcSelection.OffsetRect(dx, dy);
        m_ptRotateCenter.Offset(dx, dy);
        return;
    }
    pHead->Draw(m_pTrackDC, this);
}

void CTelvaView::DragHandleTo(int nHandle, int x, int y)
{
    if (nHandle <= 0 || !m_pTrackDC)
        return;
    const BOOL bInside = IsInPasteboard(x, y);
    CSelectionDrag* pDrag = GetSelectionDrag();
    if (IsDraggingRotationCenter(pDrag)) {
        if (bInside)
            MoveSelectionHandle(*pDrag, nHandle, x, y);
        DrawRotationCenterMark(m_pTrackDC);
        return;
    }
    if (m_selection.GetCount() == 1) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
        if (pObj->IsLine()) {
            // A line redraws itself while its handle moves.
            if (bInside)
                pObj->MoveHandleTo(nHandle, x, y, this);
            return;
        }
        if (AreHandlesHidden()) {
            if (bInside)
                pObj->MoveHandleTo(nHandle, x, y, this);
            pObj->Draw(m_pTrackDC, this);
            return;
        }
    }
    // A drawing tool's new object is the only one that moves without a drag of the selection.
    if (!pDrag)
        return;
    // Past the pasteboard edge the selection keeps its last shape, still drawn as feedback.
    if (bInside)
        MoveSelectionHandle(*pDrag, nHandle, x, y);
    DrawHandleFeedback(pDrag, FALSE);
}

BOOL CTelvaView::IsDraggingRotationCenter(const CSelectionDrag* pDrag) const
{
    if (GetCurrentTool() != kRotateTool || !pDrag || !pDrag->IsHandleDrag())
        return FALSE;
    return pDrag->GetDragHandle() == (m_nSelectionKind == 1 ? 9 : 5);
}

// A handle step of one object in its own frame (a blend's active part): the handle moves while
// the point lies in the pasteboard, then the object is drawn as feedback.
void CTelvaView::DragObjectHandleTo(int nHandle, int x, int y)
{
    CSelectionDrag* pDrag = GetSelectionDrag();
    if (nHandle <= 0 || !m_pTrackDC || m_selection.IsEmpty() || !pDrag)
        return;
    // The rotation centre moves as the selection's does.
    if (IsDraggingRotationCenter(pDrag)) {
        DragHandleTo(nHandle, x, y);
        return;
    }
    if (IsInPasteboard(x, y))
        MoveSelectionHandle(*pDrag, nHandle, x, y);
    DrawHandleFeedback(pDrag, TRUE);
}

void CTelvaView::DrawHandleFeedback(const CSelectionDrag* pDrag, BOOL bHeadOnly)
{
    if (!pDrag || !pDrag->m_bDragOutline) {
        if (bHeadOnly)
            static_cast<CTelvaObj*>(m_selection.GetHead())->Draw(m_pTrackDC, this);
        else
            DrawSelectedObjects();
        return;
    }
    if (GetCurrentTool() == kRotateTool)
        DrawTrackOutline(*pDrag);
    else if (GetCurrentTool() == kSelectTool)
        DrawSelectionRectFeedback();
}

void CTelvaView::DrawRotationCenterMark(CDC* pDC)
{
    CPoint c = m_ptRotateCenter;
    DocToClient(c);
    pDC->SaveDC();
    pDC->SetMapMode(MM_TEXT);
    pDC->SetWindowOrg(0, 0);
    pDC->SetViewportOrg(0, 0);
    CPen* pOldPen = pDC->SelectObject(&m_penRotateCenter);
    pDC->Ellipse(c.x - 4, c.y - 4, c.x + 5, c.y + 5);
    pDC->MoveTo(c.x - 4, c.y);
    pDC->LineTo(c.x + 5, c.y);
    pDC->MoveTo(c.x, c.y - 4);
    pDC->LineTo(c.x, c.y + 5);
    pDC->SelectObject(pOldPen);
    pDC->RestoreDC(-1);
}
