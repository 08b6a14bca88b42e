#include "app/tools/LineTool.h"

#include "app/tools/ShapeCreation.h"
#include "commands/TelvaView.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"
#include "shapes/DrawLine.h"

CLineTool::CLineTool() : CViewTool(kToolId), m_newObject(nullptr) {}

void CLineTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CViewTool::OnLButtonDown(pView, nFlags, point);
    CShapeCreation::ClearSelections(pView);
    const CPoint docPt = CShapeCreation::SnappedDocPoint(pView, point);
    auto* pLine = new CDrawLine(CRect(docPt, docPt));
    pLine->m_points[0] = docPt;
    pLine->m_points[1] = docPt;
    m_newObject = pLine;
    pView->m_bDragOutline = FALSE;
    CShapeCreation::BeginCreating(pView, pLine, kEndHandle, docPt);
}

void CLineTool::OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CShapeCreation::MoveCreating(pView, nFlags, point);
}

void CLineTool::OnLButtonUp(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    pView->ReleaseCapture();
    if (pView->m_nTrackMode != 0)
        pView->SetCreateTrackDC(0);
    if (CShapeCreation::StillCreated(pView, m_newObject)) {
        // Back on the pixel of the press the line has no length the user could have meant.
        if (point != s_downPoint)
            KeepLine(pView);
        else
            CShapeCreation::Discard(pView, m_newObject);
    }
    m_newObject = nullptr;
    pView->m_bHandlesHidden = FALSE;
}

void CLineTool::KeepLine(CTelvaView* pView)
{
    m_newObject->RecalcBounds();
    pView->m_bHandlesHidden = FALSE;
    pView->InvalidateTrackerRect(pView->m_rcRedraw);
    // A drag that scrolled the view leaves feedback all over the window.
    if (pView->m_bScrolled) {
        pView->InvalidateAll(FALSE);
        pView->m_bScrolled = FALSE;
    }
    pView->m_rcSelection = m_newObject->m_rcBounds;
    CShapeCreation::RecordCreated(pView, m_newObject);
    ::SetCursor(pView->LoadStandardCursor(IDC_CROSS));
}

void CLineTool::OnCancel(CTelvaView* pView)
{
    CShapeCreation::Cancel(this, pView, m_newObject);
}
