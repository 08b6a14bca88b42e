/*
 * Draws a rectangle as a CDrawRectCurve by passing every mouse step to CShapeCreation: the press
 * supplies the function that makes the shape, the release the one that sets its corners, and moves
 * and cancel are forwarded as they come.
 */
#include "app/tools/RectTool.h"

#include "app/tools/ShapeCreation.h"
#include "shapes/DrawRectCurve.h"

CRectTool::CRectTool() : CInteractiveTool(kToolId) {}

void CRectTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CViewTool::OnLButtonDown(pView, nFlags, point);
    CShapeCreation::PressFramedShape(this, pView, nFlags, point, CShapeCreation::MakeFramed<CDrawRectCurve>);
}

void CRectTool::OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CShapeCreation::MoveCreating(pView, nFlags, point);
}

void CRectTool::OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CShapeCreation::EndFramedShape(this, pView, nFlags, point, CShapeCreation::SetFramedCorners<CDrawRectCurve>);
}

void CRectTool::OnCancel(CTelvaView* pView)
{
    CShapeCreation::Cancel(this, pView);
}
