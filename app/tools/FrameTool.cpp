/*
 * Drags out a rectangle with a CFrameDrag and creates the object only at the release, so a
 * cancelled drag leaves no object to remove. The tool id then decides what MakeFrame builds: a
 * text frame, a linked frame, a text block or a table. Text blocks and tables go through
 * PlaceForEditing and open for typing, while frames return to the select tool.
 */
#include "app/tools/FrameTool.h"

#include <memory>

#include "app/tools/FrameDrag.h"
#include "app/tools/ShapeCreation.h"
#include "commands/TelvaView.h"
#include "core/FillRecord.h"
#include "dialogs/SelectRowsColsDlg.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"
#include "text/variants/RoTextBlock.h"
#include "text/frame/TextFrame.h"
#include "text/variants/Table.h"

CFrameTool::CFrameTool(int nToolId) : CInteractiveTool(nToolId) {}

CFrameDrag* CFrameTool::GetDrag(const CTelvaView* pView) const
{
    CFrameDrag* pDrag = GetInteractionAs<CFrameDrag>();
    return pDrag && pDrag->IsFor(pView) ? pDrag : nullptr;
}

BOOL CFrameTool::IsLargeEnough(CTelvaView* pView, const CRect& rect)
{
    CSize pixels(kMinFramePixels, kMinFramePixels);
    pView->ClientToDocSize(pixels);
    // Both sides must reach the document minimum, and the width must also exceed a pixel minimum
    // converted at the view's scale. A frame that passes when zoomed in can therefore fail when
    // zoomed out.
    return rect.Width() >= kMinFrameSide && rect.Height() >= kMinFrameSide && rect.Width() > pixels.cx;
}

void CFrameTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CViewTool::OnLButtonDown(pView, nFlags, point);
    CShapeCreation::ClearSelections(pView);
    const CPoint docPt = CShapeCreation::SnappedDocPoint(pView, point);
    // The base handler was given the raw point, so the press position is put on the grid
    // afterwards to match the drag's start corner.
    if (pView->IsSnapToGridOn()) {
        CPoint onGrid = docPt;
        pView->DocToClient(onGrid);
        s_downPoint = onGrid;
    }
    auto pDrag = std::make_unique<CFrameDrag>(pView, docPt);
    CFrameDrag& drag = *pDrag;
    BeginInteraction(std::move(pDrag));
    // Tracking starts before ShowOutline, which draws nothing without a tracking DC.
    pView->SetCreateTrackDC(1);
    s_lastPoint = point;
    drag.ShowOutline(pView);
}

void CFrameTool::OnMouseMove(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    if (!pView->HasCapture())
        return;
    ::SetCursor(pView->LoadStandardCursor(IDC_CROSS));
    const CPoint docPt = CShapeCreation::SnappedDocPoint(pView, point);
    if (CFrameDrag* pDrag = GetDrag(pView))
        TrackTo(pView, *pDrag, point, docPt);
}

void CFrameTool::TrackTo(CTelvaView* pView, CFrameDrag& drag, const CPoint& point, const CPoint& docPt)
{
    if (pView->GetTrackMode() != 0) {
        // Erased while the drag still holds the old corner; after SetLastDocPoint the XOR drawing
        // would miss the old outline.
        drag.HideOutline(pView);
        if (pView->IsOutsideClient(point)) {
            pView->AutoScrollToPoint(point);
            // Scrolling moves the page under the mouse, so the client position of the document
            // point is worked out anew.
            CPoint client = docPt;
            pView->DocToClient(client);
            s_lastPoint = client;
        }
    } else {
        // Something ended the tracking meanwhile: it starts again, with nothing of the old
        // outline left to erase.
        drag.ForgetOutline();
        pView->SetCreateTrackDC(1);
        s_lastPoint = point;
    }
    drag.SetLastDocPoint(docPt);
    drag.SetDragAnchor(docPt);
    drag.ShowOutline(pView);
}

void CFrameTool::EndDrag(CTelvaView* pView, CFrameDrag& drag)
{
    // Must come before the tracking ends, because erasing needs its DC.
    drag.HideOutline(pView);
    if (pView->GetTrackMode() != 0)
        pView->SetSelectTrackDC(0);
    drag.SetHandlesHidden(FALSE);
    pView->ReleaseCapture();
    ::SetCursor(pView->LoadStandardCursor(IDC_ARROW));
}

void CFrameTool::OnLButtonUp(CTelvaView* pView, UINT /*nFlags*/, const CPoint& /*point*/)
{
    CFrameDrag* pDrag = GetDrag(pView);
    // A release without a drag in this view makes nothing but still gives the capture back.
    if (!pDrag) {
        pView->ReleaseCapture();
        return;
    }
    if (pView->IsSnapToGridOn()) {
        CPoint onGrid = CShapeCreation::SnappedDocPoint(pView, s_lastPoint);
        pView->DocToClient(onGrid);
        s_lastPoint = onGrid;
    }
    // Copied out because the drag is gone after EndInteraction, while the size check and MakeFrame
    // still need the rectangle.
    const CRect rect = pDrag->GetFrameRect();
    pView->SetStoredSelectionRect(rect);
    EndDrag(pView, *pDrag);
    EndInteraction();
    // A rectangle that is too small makes no object and leaves this tool current for another try.
    if (!IsLargeEnough(pView, rect))
        return;
    CTelvaObj* pObj = MakeFrame(pView, rect);
    if (!pObj)
        return;
    // The selection has a head here, since each way of making an object selects it before
    // returning.
    CTelvaObj* pFirst = static_cast<CTelvaObj*>(pView->GetSelection().GetHead());
    pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pFirst);
    pView->UpdateTransformPages();
}

// Returns the new object, already in the document and selected, or null for a dismissed table
// dialog or a tool id not handled here.
CTelvaObj* CFrameTool::MakeFrame(CTelvaView* pView, const CRect& rect)
{
    if (m_toolId == kTextBlockTool)
        return MakeTextBlock(pView, rect);
    if (m_toolId == kTableTool)
        return MakeTable(pView, rect);
    if (m_toolId != kTextFrameTool && m_toolId != kLinkedFrameTool)
        return nullptr;
    auto* pFrame = new CTextFrame(rect);
    pView->GetDocument()->Add(pFrame);
    if (m_toolId == kLinkedFrameTool)
        pFrame->m_fill.kind = FillRecord::kNone;
    pFrame->ResetCorners();
    pView->SetStoredSelectionRect(pFrame->m_rcBounds);
    pView->Select(pFrame, FALSE);
    // The call is not told which object was made, so it follows Select.
    pView->AddCreateUndo();
    pView->UpdateTextFramesBar();
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    return pFrame;
}

void CFrameTool::OnLButtonDblClk(CTelvaView* pView, UINT /*nFlags*/, const CPoint& /*point*/)
{
    // A double-click leaves the tool as Esc does; its first click's drag is over by now.
    OnCancel(pView);
}

void CFrameTool::OnCancel(CTelvaView* pView)
{
    // The drag takes its outline off and ends its tracking before EndInteraction lets go of it.
    if (CFrameDrag* pDrag = GetDrag(pView)) {
        pDrag->Cancel(pView);
        EndInteraction();
    }
    CViewTool::OnCancel(pView);
}

CTelvaObj* CFrameTool::MakeTextBlock(CTelvaView* pView, const CRect& rect)
{
    auto* pBlock = new CRoTextBlock(rect);
    pBlock->ResetCornersFromBounds();
    pView->SetStoredSelectionRect(pBlock->m_rcBounds);
    PlaceForEditing(pView, pBlock);
    return pBlock;
}

CTelvaObj* CFrameTool::MakeTable(CTelvaView* pView, const CRect& rect)
{
    CSelectRowsColsDlg dialog(pView);
    // By now the release has ended the drag and its mouse capture, so the modal dialog gets the
    // mouse. The table is allocated only after OK, and dismissing the dialog leaves the document
    // unchanged.
    if (dialog.DoModal() != IDOK)
        return nullptr;
    auto* pTable = new CTable(rect, dialog.m_nRows, dialog.m_nColumns);
    // The selection rectangle is the dragged one; the cells then shrink the table to whole cells.
    pView->SetStoredSelectionRect(pTable->m_rcBounds);
    // The cells are made before the table joins the document, so it is added in its final size.
    pTable->CreateCells(pView);
    PlaceForEditing(pView, pTable);
    return pTable;
}

// Takes an object that is complete but not yet in the document. It has to be added and selected
// before text editing begins, because the edit-text tool finds its object through the selection.
// That tool is made current first, so it receives the mouse events that follow.
void CFrameTool::PlaceForEditing(CTelvaView* pView, CTelvaObj* pObj)
{
    pView->GetDocument()->Add(pObj);
    pView->Select(pObj, FALSE);
    pView->AddCreateUndo();
    CTelvaView::SetCurrentTool(CTelvaView::kEditTextTool);
    pObj->BeginTextEdit(pView, TRUE);
    pObj->UpdateTextUI();
}
