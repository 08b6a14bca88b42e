#include "app/tools/AutoShapeTool.h"

#include "app/tools/ShapeCreation.h"
#include "commands/TelvaView.h"
#include "shapes/DrawAutoShape.h"

CAutoShapeTool::CAutoShapeTool(int nToolId) : CViewTool(nToolId), m_newObject(nullptr) {}

void CAutoShapeTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    m_newObject = nullptr;
    CViewTool::OnLButtonDown(pView, nFlags, point);
    CShapeCreation::ClearSelections(pView);
    const CPoint docPt = CShapeCreation::SnappedDocPoint(pView, point);
    auto* pShape = new CDrawAutoShape(CRect(docPt, docPt));
    pShape->m_kind = m_toolId;
    CShapeCreation::BeginCreating(pView, pShape, CShapeCreation::kBottomRightHandle, docPt);
    pView->m_rcTrack = pShape->m_rcBounds;
    m_newObject = pShape;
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
    if (CTelvaObj* pObj = CShapeCreation::StillCreated(pView, m_newObject)) {
        if (CShapeCreation::ReleaseFramedShape(pView, pObj, FinishAutoShape)) {
            pView->Select(pObj, FALSE);
            pView->m_nSelectionKind = 2;
        }
    } else if (pView->m_nTrackMode != 0) {
        pView->SetSelectTrackDC(0);
    }
    m_newObject = nullptr;
    CViewTool::OnLButtonUp(pView, nFlags, point);
    pView->m_bHandlesHidden = FALSE;
}

void CAutoShapeTool::OnCancel(CTelvaView* pView)
{
    CShapeCreation::Cancel(this, pView, m_newObject);
}
