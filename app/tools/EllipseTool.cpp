/*
 * Supplies the ellipse class to the shared framed-shape steps of CShapeCreation: MakeFramed
 * creates the object at the press, and SetFramedCorners is handed over as its finishing step at
 * the release. The tool itself keeps no state between these calls.
 */
#include "app/tools/EllipseTool.h"

#include "app/tools/ShapeCreation.h"
#include "shapes/DrawEllipseCurve.h"

CEllipseTool::CEllipseTool() : CInteractiveTool(kToolId) {}

void CEllipseTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CViewTool::OnLButtonDown(pView, nFlags, point);
    CShapeCreation::PressFramedShape(this, pView, nFlags, point, CShapeCreation::MakeFramed<CDrawEllipseCurve>);
}

void CEllipseTool::OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CShapeCreation::MoveCreating(pView, nFlags, point);
}

void CEllipseTool::OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CShapeCreation::EndFramedShape(this, pView, nFlags, point, CShapeCreation::SetFramedCorners<CDrawEllipseCurve>);
}

void CEllipseTool::OnCancel(CTelvaView* pView)
{
    CShapeCreation::Cancel(this, pView);
}
