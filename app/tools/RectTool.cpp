#include "app/tools/RectTool.h"

#include "app/tools/ShapeCreation.h"
#include "shapes/DrawRectCurve.h"

CRectTool::CRectTool() : CViewTool(kToolId), m_newObject(nullptr) {}

void CRectTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CViewTool::OnLButtonDown(pView, nFlags, point);
    m_newObject = CShapeCreation::PressFramedShape(pView, nFlags, point, CShapeCreation::MakeFramed<CDrawRectCurve>);
}

void CRectTool::OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CShapeCreation::MoveCreating(pView, nFlags, point);
}

void CRectTool::OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CShapeCreation::EndFramedShape(this, pView, m_newObject, nFlags, point, CShapeCreation::SetFramedCorners<CDrawRectCurve>);
}

void CRectTool::OnCancel(CTelvaView* pView)
{
    CShapeCreation::Cancel(this, pView, m_newObject);
}
