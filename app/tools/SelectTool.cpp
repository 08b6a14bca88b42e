// The select tool's press, moves, release, double-click and Esc. The tool decides what a press
// means and in which order the view's tracking and finishing steps run; the geometry and the
// undo records belong to the view.
#include "app/tools/SelectTool.h"

#include <memory>

#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"
#include "shapes/DrawLine.h"

namespace {

CTelvaObj* SingleSelected(CTelvaView* pView)
{
    return pView->m_selection.GetCount() == 1 ? static_cast<CTelvaObj*>(pView->m_selection.GetHead()) : nullptr;
}

CPoint ToDoc(CTelvaView* pView, CPoint point)
{
    pView->ClientToDoc(point);
    return point;
}

CPoint Snapped(CTelvaView* pView, CPoint docPt)
{
    if (pView->IsSnapToGridOn())
        pView->SnapToGrid(docPt);
    return docPt;
}

CPoint ToClient(CTelvaView* pView, CPoint docPt)
{
    pView->DocToClient(docPt);
    return docPt;
}

}  // namespace

CSelectTool::CSelectTool() : CViewTool(CTelvaView::kSelectTool) {}

CSelectTool::CSelectTool(int nToolId) : CViewTool(nToolId) {}

CSelectTool* CSelectTool::Get()
{
    return static_cast<CSelectTool*>(FindTool(CTelvaView::kSelectTool));
}

BOOL CSelectTool::IsOwnToolCurrent() const
{
    return CTelvaView::GetCurrentTool() == m_toolId;
}

void CSelectTool::DrawBand(CTelvaView* pView, const CPoint& corner)
{
    std::unique_ptr<CDC> pDC(pView->CreateClientDC());
    CRect band(s_downPoint, corner);
    band.NormalizeRect();
    pDC->DrawFocusRect(&band);
}

// ---- Press ----------------------------------------------------------------------------------------

void CSelectTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    pView->m_bRightButtonInDrag = FALSE;
    pView->m_bWrapHit = FALSE;
    const CPoint docPt = ToDoc(pView, point);
    pView->m_nDragMode = 0;
    // A handle number left from an earlier drag must not turn this press's move into a
    // handle drag of the feedback.
    pView->m_nDragHandle = 0;
    if (!pView->m_selection.IsEmpty()) {
        CPoint handlePoint(0, 0);
        if (const int nHandle = HitTestHandle(pView, docPt, handlePoint)) {
            pView->m_nDragMode = 3;
            pView->m_nDragHandle = nHandle;
            pView->m_ptHandleStart = handlePoint;
        }
    }
    if (pView->m_nDragMode == 0) {
        CTelvaObj* pObj = pView->GetDocument()->ObjectAt(docPt, pView);
        pView->m_bHitIsBlend = FALSE;
        if (pObj)
            PressObject(pView, nFlags, pObj);
        else
            PressEmptySpace(pView, nFlags, point);
    }
    pView->m_rcDragStart = pView->m_rcSelection = pView->GetSelectionRect();
    if (pView->m_nDragMode == 2 || pView->m_nDragMode == 3) {
        pView->m_nTrackMode = 0;
        pView->m_bDragOutline = pView->SelectionIsComplex();
        if (CTelvaView::GetCurrentTool() == CTelvaView::kSelectTool) {
            CRect r = pView->m_rcSelection;
            r.NormalizeRect();
            pView->m_ptRotateCenter = r.CenterPoint();
        }
        pView->m_ptAccepted = pView->m_nDragMode == 3 ? pView->m_ptHandleStart : docPt;
        pView->UpdateTransformPages();
    }
    pView->m_bWrapDirty = pView->SelectionWrapsText() || pView->SelectionHasWrappedFrame();
    pView->m_ptDragAnchor = docPt;
    CViewTool::OnLButtonDown(pView, nFlags, point);
}

int CSelectTool::HitTestHandle(CTelvaView* pView, const CPoint& docPt, CPoint& handlePoint)
{
    CTelvaObj* pSingle = SingleSelected(pView);
    switch (pView->m_nSelectionKind) {
    case 1:
        if (pSingle && pSingle->HasBothEnds())
            return pSingle->HitTest(docPt.x, docPt.y, pView, TRUE, &handlePoint);
        return pView->HitTestSelection(docPt.x, docPt.y, TRUE, &handlePoint);
    case 2:
        if (pSingle)
            return pSingle->HitTest(docPt.x, docPt.y, pView, TRUE, &handlePoint);
        return pView->HitTestSelection(docPt.x, docPt.y, TRUE, &handlePoint);
    case 3:
        return pView->HitTestSelection(docPt.x, docPt.y, TRUE, &handlePoint);
    case 4: {
        const int nHandle = pView->HitTestSelection(docPt.x, docPt.y, TRUE, &handlePoint);
        // A mixed selection's handles rotate: the press switches to rotate and skew mode.
        if (nHandle != 0)
            pView->ChangeTool(CTelvaView::GetCurrentTool(), CTelvaView::kRotateTool);
        return nHandle;
    }
    default:
        return 0;
    }
}

void CSelectTool::PressObject(CTelvaView* pView, UINT nFlags, CTelvaObj* pObj)
{
    if (pObj->HasBothEnds()) {
        pView->m_bHitIsBlend = pObj->IsBlend();
        pObj->GetCenter(pView->m_ptRotateCenter);
    }
    pView->m_nDragMode = 2;
    const BOOL bShift = (nFlags & kShiftKey) != 0;
    if (!pView->IsSelected(pObj)) {
        if (pObj->m_bLocked) {
            pView->AddLockedSelection(pObj, bShift);
        } else {
            if (pView->m_lockedList.IsEmpty()) {
                pView->InvalidateTrackerRect(pView->m_rcSelection);
            } else {
                pView->InvalidateTrackerRect(pView->m_rcLocked);
                pView->m_lockedList.RemoveAll();
                pView->UpdateWindow();
            }
            pView->Select(pObj, bShift);
            pView->m_bMarqueeSelection = FALSE;
            if (CTelvaView::GetCurrentTool() == CTelvaView::kRotateTool) {
                CRect r = pView->m_selection.GetCount() == 1 ? pObj->m_rcBounds : pView->m_rcSelection;
                r.NormalizeRect();
                pView->m_ptRotateCenter = r.CenterPoint();
                // A blend alone turns the part just made active about that part's centre.
                if (pView->m_selection.GetCount() == 1 && pObj->HasBothEnds())
                    pObj->GetCenter(pView->m_ptRotateCenter);
            }
        }
    }
    if (nFlags & kControlKey)
        pView->DuplicateSelection();
}

void CSelectTool::PressEmptySpace(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    if (!(nFlags & kShiftKey)) {
        pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kSelection, nullptr);
        pView->m_selection.RemoveAll();
        if (!pView->m_lockedList.IsEmpty()) {
            pView->m_nTrackMode = 0;
            pView->InvalidateTrackerRect(pView->m_rcLocked);
            pView->m_lockedList.RemoveAll();
            pView->UpdateWindow();
        }
    }
    pView->m_nDragMode = 1;
    s_downPoint = point;
    DrawBand(pView, point);
}

// ---- Moves ----------------------------------------------------------------------------------------

void CSelectTool::OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    if (CTelvaObj* pSingle = SingleSelected(pView)) {
        // A blend with both ends moves its active part; a straight line tracks its own ends.
        if (pSingle->HasBothEnds()) {
            MoveBlend(pView, nFlags, point, pSingle);
            return;
        }
        if (pSingle->IsLine()) {
            MoveLine(pView, nFlags, point, pSingle);
            return;
        }
    }
    if (!pView->HasCapture()) {
        HoverCursor(pView, nFlags, point);
        return;
    }
    if (pView->m_nDragMode == 1) {
        MoveRubberBand(pView, point);
        return;
    }
    const CPoint docPt = Snapped(pView, ToDoc(pView, point));
    if (!pView->AreHandlesHidden())
        MoveTrackedSelection(pView, nFlags, point, docPt);
    else if (!pView->m_selection.IsEmpty())
        MoveCreatedObject(pView, nFlags, point, docPt);
}

void CSelectTool::MoveRubberBand(CTelvaView* pView, const CPoint& point)
{
    CPoint corner = point;
    const int nTool = CTelvaView::GetCurrentTool();
    if (nTool != CTelvaView::kSelectTool && nTool != CTelvaView::kShapeTool && pView->IsSnapToGridOn()) {
        CPoint doc = ToDoc(pView, corner);
        pView->SnapToGrid(doc);
        corner = ToClient(pView, doc);
    }
    DrawBand(pView, s_lastPoint);
    DrawBand(pView, corner);
    CViewTool::OnMouseMove(pView, 0, corner);
}

void CSelectTool::MoveTrackedSelection(CTelvaView* pView, UINT nFlags, const CPoint& point, const CPoint& docPt)
{
    if (pView->m_nDragMode == 2 && IsOutsideDocumentFrame(pView, point)) {
        DragOutOfView(pView);
        return;
    }
    const int dx = docPt.x - pView->m_ptDragAnchor.x;
    const int dy = docPt.y - pView->m_ptDragAnchor.y;
    if (dx == 0 && dy == 0)
        return;
    if (pView->m_nTrackMode == 0) {
        BeginTracking(pView, docPt);
    } else if (pView->m_nDragMode == 2) {
        pView->DragSelectionBy(0, 0);
        if (ScrollIfOutside(pView, point, docPt)) {
            pView->m_bScrolled = TRUE;
            pView->DragSelectionBy(0, 0);
        }
        pView->DragSelectionBy(dx, dy);
        if (pView->m_bScrolled)
            pView->m_rcRedraw = pView->GetRedrawRectWithWrap(pView->m_rcSelection);
    } else if (pView->m_nDragMode == 3 && pView->m_nDragHandle != 0) {
        pView->DragSelectionBy(0, 0);
        const BOOL bScrolled = ScrollIfOutside(pView, point, docPt);
        if (bScrolled)
            pView->DragSelectionBy(0, 0);
        pView->DragHandleTo(pView->m_nDragHandle, docPt.x, docPt.y);
        if (bScrolled) {
            pView->m_rcSelection = pView->GetSelectionRect();
            pView->m_rcRedraw = pView->GetRedrawRectWithWrap(pView->m_rcSelection);
        }
    }
    (void)nFlags;
    pView->m_ptDragAnchor = docPt;
    if (pView->m_nDragMode == 3 && IsOwnToolCurrent())
        s_lastPoint = point;
    SetDragCursor(pView);
}

BOOL CSelectTool::IsOutsideDocumentFrame(CTelvaView* pView, const CPoint& point)
{
    // Between the client area and the frame's edge the view keeps scrolling; only past the
    // edge does the user mean another window.
    CFrameWnd* pFrame = pView->GetParentFrame();
    if (pFrame == nullptr || pFrame->m_hWnd == nullptr)
        return FALSE;
    CRect frame;
    pFrame->GetWindowRect(&frame);
    CPoint screen = point;
    pView->ClientToScreen(&screen);
    return !frame.PtInRect(screen);
}

void CSelectTool::DragOutOfView(CTelvaView* pView)
{
    // The move ends as Esc ends it, so that the objects leave from where they were and only
    // the drop (or a move out of this document) records anything.
    if (pView->m_nTrackMode != 0)
        pView->CancelSelectionDrag();
    pView->ReleaseCapture();
    pView->DragSelection(s_downPoint);
    pView->m_nTrackMode = 0;
    pView->m_nDragMode = 0;
    pView->m_nDragHandle = 0;
    pView->m_bScrolled = FALSE;
    s_lastPoint = s_downPoint;
}

void CSelectTool::BeginTracking(CTelvaView* pView, const CPoint& docPt)
{
    pView->ClearReflowList();
    pView->m_rcSelectionCopy = pView->GetSelectionRect();
    pView->m_rcDragStart = pView->m_rcSelectionCopy;
    pView->m_rcSelection = pView->m_rcSelectionCopy;
    pView->m_rcRedraw = pView->GetRedrawRectWithWrap(pView->m_rcDragStart);
    pView->m_ptCenterAtStart = pView->m_ptRotateCenter;
    if (!pView->m_bDragOutline) {
        pView->OnDragHook();
        pView->TrackSelection(docPt);
        if (pView->m_nDragMode == 3 && CTelvaView::GetCurrentTool() == CTelvaView::kRotateTool)
            pView->BeginTransform();
    } else {
        pView->TrackSelection(docPt);
    }
    pView->SetSelectTrackDC(1);
}

BOOL CSelectTool::ScrollIfOutside(CTelvaView* pView, const CPoint& point, const CPoint& docPt)
{
    if (!pView->IsOutsideClient(point))
        return FALSE;
    pView->AutoScrollToPoint(point);
    s_lastPoint = ToClient(pView, docPt);
    return TRUE;
}

void CSelectTool::MoveCreatedObject(CTelvaView* pView, UINT nFlags, const CPoint& point, const CPoint& docPt)
{
    if (pView->m_nTrackMode == 0) {
        CTelvaObj* pHead = static_cast<CTelvaObj*>(pView->m_selection.GetHead());
        pView->m_rcSelection = pHead->m_rcBounds;
        pView->m_rcDragStart = pHead->m_rcBounds;
        pView->m_bDragOutline = FALSE;
        pView->SetCreateTrackDC(1);
        s_lastPoint = point;
    } else {
        pView->DragSelectionBy(0, 0);
        if (ScrollIfOutside(pView, point, docPt))
            pView->DragSelectionBy(0, 0);
        pView->DragHandleTo(pView->GetDragHandle(), docPt.x, docPt.y);
    }
    (void)nFlags;
    pView->SetDragAnchor(docPt);
}

void CSelectTool::SetDragCursor(CTelvaView* pView)
{
    if (pView->m_nDragMode == 3 && IsOwnToolCurrent()) {
        if (pView->m_selection.IsEmpty())
            return;
        CTelvaObj* pSingle = SingleSelected(pView);
        if (pSingle && pView->m_nSelectionKind == 2)
            ::SetCursor(pSingle->GetHandleCursor(pView->m_nDragHandle, pView));
        else
            ::SetCursor(pView->GetHandleCursor(pView->m_nDragHandle));
        return;
    }
    if (pView->m_nDragMode == 2 && IsOwnToolCurrent())
        ::SetCursor(pView->LoadStandardCursor(IDC_SIZEALL));
    else
        ::SetCursor(pView->LoadStandardCursor(IDC_ARROW));
}

void CSelectTool::HoverCursor(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    if (!IsOwnToolCurrent())
        return;
    if (!pView->m_selection.IsEmpty()) {
        const CPoint docPt = ToDoc(pView, point);
        CPoint handlePoint(0, 0);
        CTelvaObj* pSingle = SingleSelected(pView);
        if (pSingle && pView->m_nSelectionKind == 2) {
            if (const int nHandle = pSingle->HitTest(docPt.x, docPt.y, pView, TRUE, &handlePoint)) {
                ::SetCursor(pSingle->GetHandleCursor(nHandle, pView));
                return;
            }
        } else if (const int nHandle = pView->HitTestSelection(docPt.x, docPt.y, TRUE, &handlePoint)) {
            ::SetCursor(pView->GetHandleCursor(nHandle));
            return;
        }
    }
    CViewTool::OnMouseMove(pView, nFlags, point);
}

void CSelectTool::HoverSingleObject(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pObj)
{
    if (!IsOwnToolCurrent())
        return;
    const CPoint docPt = ToDoc(pView, point);
    CPoint handlePoint(0, 0);
    if (const int nHandle = pObj->HitTest(docPt.x, docPt.y, pView, TRUE, &handlePoint))
        ::SetCursor(pObj->GetHandleCursor(nHandle, pView));
    else
        CViewTool::OnMouseMove(pView, nFlags, point);
}

void CSelectTool::MoveLine(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pObj)
{
    CDrawLine* pLine = static_cast<CDrawLine*>(pObj);
    if (!pView->HasCapture()) {
        HoverSingleObject(pView, nFlags, point, pLine);
        return;
    }
    if (pView->m_nDragMode == 1) {
        MoveRubberBand(pView, point);
        return;
    }
    const CPoint docPt = Snapped(pView, ToDoc(pView, point));
    if (pView->m_nTrackMode == 0) {
        pView->m_rcRedraw = pView->m_rcSelectionCopy = pView->m_rcSelection = pView->m_rcDragStart = pLine->m_rcBounds;
        pView->SetTrackRect(pLine->m_rcBounds);
        pView->SetCreateTrackDC(1);
    }
    // The first move moves the line too, so that it stays under the pointer.
    // A step outside the window scrolls the view first and takes the redraw area along.
    auto step = [&](void (CDrawLine::*track)(CObjectView*, UINT, int, int)) {
        const BOOL bOutside = pView->IsOutsideClient(point);
        if (bOutside) {
            pView->m_bScrolled = TRUE;
            pView->AutoScrollToPoint(point);
            pView->UpdateWindow();
        }
        (pLine->*track)(pView, nFlags, docPt.x, docPt.y);
        if (bOutside) {
            s_lastPoint = ToClient(pView, docPt);
            pView->m_rcRedraw = pLine->m_rcBounds;
        }
    };
    if (pView->m_nDragMode == 2)
        step(&CDrawLine::TrackMove);
    else if (pView->m_nDragMode == 3 && pView->GetDragHandle() != 0)
        step(&CDrawLine::TrackEndpoint);
    pView->SetDragAnchor(docPt);
    s_lastPoint = point;
    if (pView->m_nDragMode == 3 && IsOwnToolCurrent()) {
        if (!pView->m_selection.IsEmpty())
            ::SetCursor(pLine->GetHandleCursor(pView->GetDragHandle(), pView));
    } else if (IsOwnToolCurrent()) {
        CViewTool::OnMouseMove(pView, nFlags, point);
    }
}

// ---- Release --------------------------------------------------------------------------------------

void CSelectTool::OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CTelvaObj* pSingle = SingleSelected(pView);
    if (pSingle && pSingle->HasBothEnds() && pView->m_nDragMode != 1) {
        ReleaseBlend(pView, nFlags, point, pSingle);
        return;
    }
    if (pSingle && pSingle->IsLine() && !pView->AreHandlesHidden() && pView->m_nDragMode != 1) {
        ReleaseLine(pView, nFlags, point, pSingle);
        return;
    }
    if (m_toolId == CTelvaView::kSelectTool)
        pView->m_bBandSelected = FALSE;
    if (pView->HasCapture()) {
        const int nMode = pView->m_nDragMode;
        if (nMode == 1)
            ReleaseRubberBand(pView);
        else if ((nMode == 2 || nMode == 3) && pView->m_nTrackMode != 0)
            ReleaseTrackedDrag(pView);
        if (pView->m_nTrackMode != 0)
            pView->SetSelectTrackDC(0);
        if (nMode == 2 || nMode == 3) {
            pView->ReflowWrappedStories();
            pView->UpdateTextFramesBar();
        }
        pView->UpdateTransformPages();
    }
    CViewTool::OnLButtonUp(pView, nFlags, point);
}

void CSelectTool::ReleaseRubberBand(CTelvaView* pView)
{
    if (pView->m_nTrackMode != 0)
        pView->SetSelectTrackDC(0);
    DrawBand(pView, s_lastPoint);
    CRect band(s_downPoint, s_lastPoint);
    pView->SelectInRect(band, TRUE);
    pView->m_bMarqueeSelection = TRUE;
    CTelvaObj* pSingle = SingleSelected(pView);
    if (pSingle) {
        CRect docBand = band;
        docBand.NormalizeRect();
        pView->ClientToDocRect(docBand);
        pSingle->SelectNodesInRect(docBand.left, docBand.top, docBand.right, docBand.bottom, pView);
    }
    pView->m_rcSelection = pView->GetSelectionRect();
    const int nKind = pSingle ? pSingle->GetObjectKind() : 0;
    const BOOL bRotatable = nKind == 4 || nKind == 5;
    if (bRotatable)
        pSingle->GetCenter(pView->m_ptRotateCenter);
    if (m_toolId == CTelvaView::kSelectTool) {
        const CPoint center = pView->m_ptRotateCenter;
        pView->ChangeTool(CTelvaView::GetCurrentTool(), bRotatable ? CTelvaView::kRotateTool : CTelvaView::kSelectTool);
        // Entering rotate and skew mode must keep the object's own centre.
        if (bRotatable)
            pView->m_ptRotateCenter = center;
    }
    if (pView->m_selection.GetCount() > 1)
        pView->NotifySelectionSelected();
    pView->InvalidateTrackerRect(pView->m_rcSelection);
    if (m_toolId == CTelvaView::kSelectTool)
        pView->m_bBandSelected = TRUE;
}

void CSelectTool::ReleaseTrackedDrag(CTelvaView* pView)
{
    pView->InvalidateTrackerRect(pView->m_rcRedraw);
    // A drag on a locked object leaves nothing selected to move: the document stays as it was.
    if (pView->m_selection.IsEmpty()) {
        pView->SetSelectTrackDC(0);
        return;
    }
    if (pView->m_bDragOutline)
        ReleaseOutlineDrag(pView);
    else
        ReleaseLiveDrag(pView);
    pView->GetDocument()->SetModifiedFlag(TRUE);
}

void CSelectTool::ReleaseOutlineDrag(CTelvaView* pView)
{
    pView->SetSelectTrackDC(0);
    const CPoint release = pView->m_ptDragAnchor;
    if (pView->m_bRightButtonInDrag)
        pView->FinishCopyDrag(release.x, release.y);
    else
        pView->FinishHandleDrag(release.x, release.y);
    if (pView->m_bScrolled) {
        pView->m_bScrolled = FALSE;
        pView->InvalidateAll(FALSE);
    } else {
        pView->m_rcRedraw = pView->GetRedrawRectWithWrap(pView->m_rcSelection);
        pView->InvalidateTrackerRect(pView->m_rcSelection);
    }
    pView->GetDocument()->UpdateAllViews(pView, ViewUpdateHint::kRedrawAll, nullptr);
}

void CSelectTool::ReleaseLiveDrag(CTelvaView* pView)
{
    pView->SetSelectTrackDC(0);
    pView->m_rcSelection = pView->GetSelectionRect();
    const CPoint release = pView->m_ptDragAnchor;
    if (pView->m_bRightButtonInDrag)
        pView->FinishCopyDrag(release.x, release.y);
    else
        pView->FinishSelectionDrag(release.x, release.y);
    CTelvaObj* pSingle = SingleSelected(pView);
    if (pView->m_bHitIsBlend && pSingle) {
        pSingle->RecalcBounds();
        pSingle->RecalcBlend(0);
        pView->InvalidateTrackerRect(pSingle->m_rcBounds);
    }
    if (pView->m_nDragMode == 3) {
        if (CTelvaView::GetCurrentTool() == CTelvaView::kRotateTool)
            pView->EndTransform();
        else if (CTelvaView::GetCurrentTool() == CTelvaView::kSelectTool)
            pView->UpdateSelectionDependents();
    }
    if (pView->m_bScrolled) {
        pView->m_bScrolled = FALSE;
        pView->InvalidateAll(FALSE);
    } else {
        pView->m_rcSelection = pView->GetSelectionRect();
        pView->InvalidateTrackerRect(pView->GetRedrawRectWithWrap(pView->m_rcSelection));
    }
    pSingle = SingleSelected(pView);
    if (pSingle) {
        pSingle->m_rcBounds.NormalizeRect();
        pView->m_rcSelection = pView->GetSelectionRect();
        pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pSingle);
    } else {
        pView->m_rcSelection = pView->GetSelectionRect();
    }
    pView->GetDocument()->UpdateAllViews(pView, ViewUpdateHint::kRedrawAll, nullptr);
}

void CSelectTool::ReleaseLine(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pLine)
{
    const int nMode = pView->m_nDragMode;
    if (pView->HasCapture() && (nMode == 2 || nMode == 3) && pView->m_nTrackMode != 0) {
        pView->SetCreateTrackDC(0);
        // The line tracked itself: the stored rectangle catches up before the record measures it.
        pView->m_rcSelection = pView->GetSelectionRect();
        const CPoint release = pView->m_ptDragAnchor;
        if (pView->m_bRightButtonInDrag)
            pView->FinishCopyDrag(release.x, release.y);
        else
            pView->FinishSelectionDrag(release.x, release.y);
        pView->InvalidateTrackerRect(pView->m_rcRedraw);
        pView->InvalidateTrackerRect(pView->m_rcSelection);
        pView->InvalidateObject(pLine);
        pView->m_rcSelection = pView->GetSelectionRect();
        pView->UpdateWindow();
        pView->GetDocument()->UpdateAllViews(pView, ViewUpdateHint::kRedrawAll, nullptr);
        pView->GetDocument()->SetModifiedFlag(TRUE);
    }
    if (m_toolId == CTelvaView::kSelectTool)
        pView->m_bBandSelected = FALSE;
    CViewTool::OnLButtonUp(pView, nFlags, point);
}

// ---- Blends ---------------------------------------------------------------------------------------

void CSelectTool::MoveBlend(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pBlend)
{
    if (!pView->HasCapture()) {
        HoverSingleObject(pView, nFlags, point, pBlend);
        return;
    }
    if (pView->m_nDragMode == 1) {
        MoveRubberBand(pView, point);
        return;
    }
    const CPoint docPt = Snapped(pView, ToDoc(pView, point));
    const int dx = docPt.x - pView->m_ptDragAnchor.x;
    const int dy = docPt.y - pView->m_ptDragAnchor.y;
    if (dx == 0 && dy == 0)
        return;
    pView->ClearReflowList();
    if (pView->m_nTrackMode == 0)
        BeginBlendTracking(pView, pBlend);
    if (pView->m_nDragMode == 2) {
        pBlend->OnMouseMove(pView, nFlags, docPt.x, docPt.y);
    } else if (pView->m_nDragMode == 3 && pView->m_nTrackMode != 0) {
        pView->DragObjectBy(0, 0);
        const BOOL bScrolled = ScrollIfOutside(pView, point, docPt);
        if (bScrolled)
            pView->DragObjectBy(0, 0);
        pView->DragObjectHandleTo(pView->m_nDragHandle, docPt.x, docPt.y);
        if (bScrolled) {
            pView->m_rcSelection = pView->GetSelectionRect();
            pView->m_rcRedraw = pView->GetRedrawRectWithWrap(pView->m_rcSelection);
        }
    }
    pView->m_ptDragAnchor = docPt;
    SetDragCursor(pView);
}

void CSelectTool::BeginBlendTracking(CTelvaView* pView, CTelvaObj* pBlend)
{
    pView->m_rcSelectionCopy = pView->GetSelectionRect();
    CRect active;
    pBlend->GetActiveBounds(active);
    pView->m_rcSelection = pView->m_rcDragStart = active;
    pView->m_rcRedraw = pView->GetRedrawRectWithWrap(pView->m_rcSelection);
    pBlend->GetCenter(pView->m_ptRotateCenter);
    pView->m_ptCenterAtStart = pView->m_ptRotateCenter;
    if (pView->m_nDragMode == 3 && CTelvaView::GetCurrentTool() == CTelvaView::kRotateTool)
        pView->BeginSingleTransform();
    else if (pView->m_nDragMode == 2)
        // From the press point, so that the first step is not lost: the active part stays
        // under the pointer.
        pBlend->UpdateSaved(pView->m_ptDragAnchor.x, pView->m_ptDragAnchor.y);
    pView->SetSelectTrackDC(1);
}

void CSelectTool::InvalidateBlendArea(CTelvaView* pView, BOOL bErase)
{
    CRect area = pView->GetRedrawRectWithWrap(pView->m_rcSelection);
    CSize four(4, 4);
    pView->ClientToDocSize(four);
    area.InflateRect(four.cx, four.cy);
    pView->DocToClientRect(area);
    area.NormalizeRect();
    pView->InvalidateClientRect(area, bErase);
}

void CSelectTool::ReleaseBlend(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pBlend)
{
    const int nMode = pView->m_nDragMode;
    if (pView->HasCapture() && (nMode == 2 || nMode == 3)) {
        if (pView->m_nTrackMode != 0)
            FinishBlendDrag(pView, pBlend);
        else {
            // A click: the blend's bounds are tidied and it is drawn again.
            pBlend->m_rcBounds.NormalizeRect();
            pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pBlend);
        }
        if (nMode == 2)
            pBlend->FreeBlendCache();
        if (pView->m_nTrackMode != 0)
            pView->SetSelectTrackDC(0);
        pView->ReflowWrappedStories();
        pView->UpdateTransformPages();
        pView->GetDocument()->SetModifiedFlag(TRUE);
    }
    CViewTool::OnLButtonUp(pView, nFlags, point);
}

void CSelectTool::FinishBlendDrag(CTelvaView* pView, CTelvaObj* pBlend)
{
    const CPoint release = pView->m_ptDragAnchor;
    const BOOL bCopy = pView->m_bRightButtonInDrag;
    pView->SetSelectTrackDC(0);
    if (pView->m_bDragOutline) {
        pView->InvalidateTrackerRect(pView->m_rcSelectionCopy);
        pView->InvalidateTrackerRect(pView->m_rcRedraw);
        if (bCopy)
            pView->FinishCopyDrag(release.x, release.y);
        else
            pView->FinishHandleDrag(release.x, release.y);
        pView->m_rcSelection = pView->GetSelectionRect();
        InvalidateBlendArea(pView, TRUE);
    } else {
        pView->InvalidateTrackerRect(pView->m_rcSelectionCopy);
        pView->InvalidateTrackerRect(pView->m_rcRedraw);
        pView->InvalidateTrackerRect(pView->m_rcDragStart);
        if (pView->m_nDragMode == 3) {
            if (CTelvaView::GetCurrentTool() == CTelvaView::kRotateTool)
                pView->EndTransform();
            else
                pView->UpdateSelectionDependents();
        }
        if (pView->m_bHitIsBlend) {
            pBlend->RecalcBounds();
            pBlend->EndDrag(pView);
            pView->InvalidateTrackerRect(pBlend->m_rcBounds);
        } else {
            pView->m_rcRedraw = pView->GetRedrawRectWithWrap(pView->m_rcSelection);
            pView->InvalidateTrackerRect(pView->m_rcRedraw);
        }
        const CRect stored = pView->m_rcSelection;
        if (bCopy)
            pView->FinishCopyDrag(release.x, release.y);
        else
            pView->FinishSelectionDrag(release.x, release.y);
        // A turn, skew or size of the whole blend leaves its handles on its new bounds.
        pView->m_rcSelection = pView->m_nDragMode == 3 ? pView->GetSelectionRect() : stored;
        // A moved part takes its rotation centre along.
        if (pView->m_nDragMode == 2 && CTelvaView::GetCurrentTool() == CTelvaView::kRotateTool)
            pBlend->GetCenter(pView->m_ptRotateCenter);
        InvalidateBlendArea(pView, FALSE);
    }
    pView->GetDocument()->UpdateAllViews(pView, ViewUpdateHint::kRedrawAll, nullptr);
}

// ---- Double-click and Esc -------------------------------------------------------------------------

void CSelectTool::OnLButtonDblClk(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    if (nFlags & kShiftKey) {
        if (CTelvaObj* pObj = pView->GetDocument()->ObjectAt(ToDoc(pView, point), pView))
            pView->DeselectAndInvalidate(pObj);
        return;
    }
    pView->EditSelection();
}

void CSelectTool::OnCancel(CTelvaView* pView)
{
    if (!pView->HasCapture())
        return;
    pView->ReleaseCapture();
    if (pView->m_nDragMode == 1) {
        if (pView->m_nTrackMode != 0)
            pView->SetSelectTrackDC(0);
        DrawBand(pView, s_lastPoint);
        return;
    }
    // A move or handle drag that Esc ends leaves the document as it was before the drag.
    if ((pView->m_nDragMode == 2 || pView->m_nDragMode == 3) && pView->m_nTrackMode != 0)
        pView->CancelSelectionDrag();
}
