#include "app/tools/LineTool.h"

#include "app/tools/ShapeCreation.h"
#include "app/tools/ShapeCreationDrag.h"
#include "commands/TelvaView.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"
#include "shapes/DrawLine.h"

CLineTool::CLineTool() : CInteractiveTool(kToolId) {}

void CLineTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CViewTool::OnLButtonDown(pView, nFlags, point);
    CShapeCreation::ClearSelections(pView);
    const CPoint docPt = CShapeCreation::SnappedDocPoint(pView, point);
    auto* pLine = new CDrawLine(CRect(docPt, docPt));
    pLine->m_points[0] = docPt;
    pLine->m_points[1] = docPt;
    CShapeCreation::BeginCreating(this, pView, pLine, kEndHandle, docPt);
}

void CLineTool::OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CShapeCreation::MoveCreating(pView, nFlags, point);
}

void CLineTool::OnLButtonUp(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    pView->ReleaseCapture();
    if (pView->GetTrackMode() != 0)
        pView->SetCreateTrackDC(0);
    if (CTelvaObj* pLine = CShapeCreation::StillCreated(this, pView)) {
        // Back on the pixel of the press the line has no length the user could have meant.
        if (point != s_downPoint)
            KeepLine(pView, pLine);
        else
            CShapeCreation::Discard(pView, pLine);
    }
    EndInteraction();
}

void CLineTool::KeepLine(CTelvaView* pView, CTelvaObj* pLine)
{
    pLine->RecalcBounds();
    CShapeCreationDrag* pCreation = CShapeCreation::GetCreation(this, pView);
    pCreation->SetHandlesHidden(FALSE);
    pView->InvalidateTrackerRect(pCreation->GetRedrawRect());
    // A drag that scrolled the view leaves feedback all over the window.
    if (pCreation->HasScrolled()) {
        pView->InvalidateAll(FALSE);
        pCreation->SetScrolled(FALSE);
    }
    pView->SetStoredSelectionRect(pLine->m_rcBounds);
    CShapeCreation::RecordCreated(pView, pLine);
    ::SetCursor(pView->LoadStandardCursor(IDC_CROSS));
}

void CLineTool::OnCancel(CTelvaView* pView)
{
    CShapeCreation::Cancel(this, pView);
}
