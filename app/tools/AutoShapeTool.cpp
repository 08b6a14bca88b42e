/*
 * Draws an auto-shape by dragging: the press builds a shape of no size and hands it to
 * CShapeCreation, the moves are passed on there, and the release keeps the shape through
 * FinishAutoShape or gives it up. The tool holds no pointer to the shape; the release looks it up
 * again by tool and view, because it may have gone in the meantime.
 */
#include "app/tools/AutoShapeTool.h"

#include "app/tools/ShapeCreation.h"
#include "app/tools/ShapeCreationDrag.h"
#include "commands/TelvaView.h"
#include "shapes/DrawAutoShape.h"

CAutoShapeTool::CAutoShapeTool(int nToolId) : CInteractiveTool(nToolId) {}

void CAutoShapeTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    // A press whose release never arrived can leave an interaction behind; it ends before this one
    // begins.
    EndInteraction();
    CViewTool::OnLButtonDown(pView, nFlags, point);
    CShapeCreation::ClearSelections(pView);
    const CPoint docPt = CShapeCreation::SnappedDocPoint(pView, point);
    auto* pShape = new CDrawAutoShape(CRect(docPt, docPt));
    pShape->m_kind = m_toolId;
    CShapeCreation::BeginCreating(this, pView, pShape, CShapeCreation::kBottomRightHandle, docPt)
        .SetTrackRect(pShape->m_rcBounds);
}

void CAutoShapeTool::OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CShapeCreation::MoveCreating(pView, nFlags, point);
}

namespace {

// A kept auto-shape has no fill whatever the current fill settings.
void FinishAutoShape(CTelvaObj* pObj)
{
    auto* pShape = static_cast<CDrawAutoShape*>(pObj);
    pShape->ResetCorners();
    pShape->m_fill.kind = FillRecord::kNone;
}

}  // namespace

void CAutoShapeTool::OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    // With no shape left to keep, only the tracking remains to be ended.
    if (CTelvaObj* pObj = CShapeCreation::StillCreated(this, pView)) {
        CShapeCreationDrag& creation = *CShapeCreation::GetCreation(this, pView);
        if (CShapeCreation::ReleaseFramedShape(pView, creation, pObj, FinishAutoShape)) {
            pView->Select(pObj, FALSE);
            pView->SetStoredSelectionKind(2);
        }
    } else if (pView->GetTrackMode() != 0) {
        pView->SetSelectTrackDC(0);
    }
    EndInteraction();
    CViewTool::OnLButtonUp(pView, nFlags, point);
}

void CAutoShapeTool::OnCancel(CTelvaView* pView)
{
    CShapeCreation::Cancel(this, pView);
}
