// The text frame's own CFrameCurve: made from the frame's corners, its node marks drawn while the
// shape tool is current, and the shape tool's press, drag and release handed over to it.
#include "text/frame/TextFrame.h"

#include "curves/CurveViewState.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/ViewClientDC.h"
#include "text/compose/FrameCurve.h"

namespace {

CFrameCurve* FrameCurveOf(CObject* pShape)
{
    return pShape && pShape->IsKindOf(RUNTIME_CLASS(CFrameCurve)) ? static_cast<CFrameCurve*>(pShape) : nullptr;
}

// The node-edit mode in which a press picks a node or a point of the outline.
constexpr int kNodeModeObject = 1;

BOOL IsFrameShapeToolCurrent()
{
    return CCurrentTool::Get() == CCurrentTool::kShapeTool;
}

}  // namespace

void CTextFrame::CreateFrameCurve(CObjectView* /*pView*/)
{
    SetFrameShape(new CFrameCurve(corners, 4));
    DeleteFlowRegion();
    m_outline.style = kNoOutlineStyle;
}

void CTextFrame::SetStartPoint(CObjectView* pView)
{
    CShapeCurve* pShape = GetFrameShape();
    if (pShape && IsFrameShapeToolCurrent())
        pShape->RedrawNodeMarks(pView);
}

void CTextFrame::DrawNodeMarks(CObjectView* pView)
{
    SetStartPoint(pView);
}

void CTextFrame::FrameCurveNodeOp(CDC* pDC, CObjectView* pView)
{
    CShapeCurve* pShape = GetFrameShape();
    if (pDC && pShape && IsFrameShapeToolCurrent())
        pShape->DrawNodeMarks(pDC, pView);
}

// ---- The shape tool's mouse ----------------------------------------------------------------------

void CTextFrame::PressFrameShape(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    CShapeCurve* pShape = GetFrameShape();
    if (!pShape)
        return;
    // Before any node work a press looks for a node first, as in the object mode.
    const int before = CCurveViewState::GetNodeEditMode(pView);
    if (before != kNodeModeObject && before != CCurveViewState::kNodeModeOneNode &&
        before != CCurveViewState::kNodeModeSegmentPoint)
        CCurveViewState::SetNodeEditMode(pView, kNodeModeObject);
    // The marks invert: off with the old pick, on with the new one.
    pShape->RedrawNodeMarks(pView);
    pShape->PickAt(x, y, pView);
    pShape->RedrawNodeMarks(pView);
    // Only a node or control point found now is dragged; a point picked on the outline is not.
    const int mode = CCurveViewState::GetNodeEditMode(pView);
    if (mode != CCurveViewState::kNodeModeOneNode || !CCurveViewState::GetPressed(pView))
        CCurveViewState::SetHitCode(pView, 0);
}

void CTextFrame::DragFrameShape(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (CShapeCurve* pShape = GetFrameShape())
        pShape->OnMouseDrag(pView, nFlags, x, y);
}

void CTextFrame::ReleaseFrameShape(CObjectView* pView)
{
    if (CFrameCurve* pCurve = FrameCurveOf(frameShape))
        pCurve->OnButtonUp(pView);
    else if (pView && pView->GetTrackMode() != 0)
        pView->SetObjectTrackDC(0);
}
