// A text frame's custom shape as the shape tool and the node records see it: which answers the
// frame gives about its shape, the node commands and their undo steps handed over to the shape,
// and the frame going back to its rectangle.
#include "text/frame/TextFrame.h"

#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/ShapeCurve.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "platform/ui/CmdUI.h"
#include "undo/FrameShapeEditing.h"
#include "undo/UndoEditNodes.h"
#include "undo/UndoNudgeNodes.h"

namespace {

BOOL IsShapeToolCurrent()
{
    return CCurrentTool::Get() == CCurrentTool::kShapeTool;
}

// The outline a node record kept, as copies into the shape's segment list.
void CopySavedOutlineInto(CShapeCurve& shape, const CCurveSubpath& saved)
{
    shape.ClearSegments();
    if (shape.segments == nullptr)
        shape.segments = new CPtrArray;
    for (int i = 0; i < saved.GetSegmentCount(); ++i)
        shape.segments->Add(new CBezierSegment(*saved.GetSegment(i)));
    if (!saved.selectedNodes.IsEmpty())
        shape.currentNode = static_cast<int>(saved.selectedNodes[0]);
    if (shape.currentNode > shape.GetSegmentCount())
        shape.currentNode = 1;
}

// What the conversion records ask of a frame, answered here for the text frames.
class CTextFrameShapeUndo : public CFrameShapeEditing {
public:
    void GiveFrameShape(CTelvaObj* pObj, CObjectView* pView) override
    {
        if (CTextFrame* pFrame = AsFrame(pObj)) {
            pFrame->CreateFrameCurve(pView);
            Refresh(pFrame, pView);
        }
    }
    void TakeFrameShape(CTelvaObj* pObj, CObjectView* pView) override
    {
        if (CTextFrame* pFrame = AsFrame(pObj)) {
            if (pView)
                pView->InvalidateObject(pFrame);
            pFrame->RemoveFrameShape();
            pFrame->RecalcBounds();
            Refresh(pFrame, pView);
        }
    }

private:
    static CTextFrame* AsFrame(CTelvaObj* pObj)
    {
        return pObj && pObj->IsKindOf(RUNTIME_CLASS(CTextFrame)) ? static_cast<CTextFrame*>(pObj) : nullptr;
    }
    // The frame lays its text out in its new outline, and hands the rest on down the chain.
    static void Refresh(CTextFrame* pFrame, CObjectView* pView)
    {
        pFrame->redrawMode = 2;
        if (!pView)
            return;
        pView->InvalidateObject(pFrame);
        pView->UpdateViewWindow();
        pFrame->ReflowChainAfter(pView);
    }
};

[[maybe_unused]] const bool g_bFrameShapeUndoRegistered = [] {
    static CTextFrameShapeUndo steps;
    CFrameShapeEditing::Register(&steps);
    return true;
}();

}  // namespace

// ---- Answers -------------------------------------------------------------------------------------

BOOL CTextFrame::CanConvertToCustomFrame()
{
    return frameShape == nullptr;
}

BOOL CTextFrame::HasText()
{
    return TRUE;
}

BOOL CTextFrame::CanEditNodes()
{
    return frameShape != nullptr;
}

int CTextFrame::GetCurrentNode()
{
    const CShapeCurve* pShape = GetFrameShape();
    return pShape ? pShape->GetCurrentNode() : 0;
}

void CTextFrame::GetStartPoint(CPoint& point, int /*nSubpath*/)
{
    // A node drag starts from the node itself, which its undo puts the node back on.
    const CShapeCurve* pShape = GetFrameShape();
    if (pShape && pShape->GetSegmentCount() > 0)
        point = pShape->GetNodePoint(pShape->GetCurrentNode());
}

void CTextFrame::RestoreSelectedNodes(int /*nSubpath*/, int nNode, CUIntArray* pNodes)
{
    CShapeCurve* pShape = GetFrameShape();
    if (!pShape)
        return;
    const int node = pNodes && pNodes->GetSize() > 0 ? static_cast<int>((*pNodes)[0]) : nNode;
    if (node >= 1 && node <= pShape->GetSegmentCount())
        pShape->currentNode = node;
}

// ---- Node commands and their records -------------------------------------------------------------

void CTextFrame::SelectNodesInRect(int left, int top, int right, int bottom, CObjectView* pView)
{
    if (CShapeCurve* pShape = GetFrameShape())
        pShape->SelectNodeAt(CRect(left, top, right, bottom), pView);
}

void CTextFrame::DoNodeOperation(int nOperation, CObjectView* pView)
{
    if (pView)
        pView->InvalidateObject(this);
    CShapeCurve* pShape = GetFrameShape();
    if (!pShape || !IsShapeToolCurrent())
        return;
    pShape->DoNodeCommand(static_cast<WORD>(nOperation), pView);
    FinishShapeEdit(pView);
}

void CTextFrame::RestoreNodes(CUndoAction* pRecord, CObjectView* pView)
{
    CShapeCurve* pShape = GetFrameShape();
    auto* pNodes = dynamic_cast<CUndoEditNodes*>(pRecord);
    if (!pShape || !IsShapeToolCurrent() || !pNodes || pNodes->m_savedSubpaths.IsEmpty())
        return;
    const auto* pSaved = static_cast<const CCurveSubpath*>(pNodes->m_savedSubpaths[0]);
    if (!pSaved)
        return;
    CopySavedOutlineInto(*pShape, *pSaved);
    FinishShapeEdit(pView);
}

void CTextFrame::UndoNodeOperation(CObjectView* pView, CUndoAction* pRecord)
{
    CShapeCurve* pShape = GetFrameShape();
    if (!pShape)
        return;
    pShape->SwapSegments(pView, dynamic_cast<CUndoEditNodes*>(pRecord));
    FinishShapeEdit(pView);
}

void CTextFrame::OnUpdateNodeCommand(UINT nID, CCmdUI* pCmdUI, CObjectView* pView)
{
    if (!pCmdUI)
        return;
    CShapeCurve* pShape = GetFrameShape();
    if (pShape && IsShapeToolCurrent())
        pShape->UpdateNodeCommand(static_cast<WORD>(nID), pCmdUI, pView);
    else
        pCmdUI->Enable(FALSE);
}

void CTextFrame::UndoNodeMove(CObjectView* pView, CUndoAction* pRecord)
{
    CShapeCurve* pShape = GetFrameShape();
    if (!pShape)
        return;
    pShape->NudgeNode(pView, dynamic_cast<CUndoNudgeNodes*>(pRecord));
    FinishShapeEdit(pView);
}

// ---- Back to the rectangle -----------------------------------------------------------------------

void CTextFrame::RemoveFrameShape()
{
    SetFrameShape(nullptr);
    DeleteFlowRegion();
}

void CTextFrame::DeleteOutlineArray(CPtrArray* pArray)
{
    if (!pArray)
        return;
    for (INT_PTR i = 0; i < pArray->GetSize(); ++i)
        delete[] static_cast<POINT*>((*pArray)[i]);
    delete pArray;
}
