/*
 * Takes a text frame's shape away or gives it one through CFrameShapeEditing, while the frame
 * stays in the document. Both directions select the recorded frame, send the views the deselect
 * hint, and change the shape only if both a frame and an editing object are found.
 */
#include "undo/UndoConvertToCustomFrame.h"

#include "core/OutlineRecord.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewUpdateHint.h"
#include "undo/FrameShapeEditing.h"

CUndoConvertToCustomFrame::CUndoConvertToCustomFrame(WORD nAction, int nPage, int bMaster, int nTool,
                                                     CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoConvertToCustomFrame::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CTelvaObj* pFrame = CUndoLiveObjects::SelectFirst(*this, pDoc, pView);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList, CObjectView::SelectionHint(pView));
    CFrameShapeEditing* pEditing = CFrameShapeEditing::Find();
    // Without its shape the frame has no nodes for the shape tool to edit.
    if (CCurrentTool::Get() == CCurrentTool::kShapeTool)
        CObjectView::ChangeToolOf(pView, CCurrentTool::kShapeTool, CCurrentTool::kSelectTool);
    if (pFrame && pEditing) {
        // Reading the whole pen and replacing only the style keeps whatever else the frame's
        // outline has now.
        OutlineRecord outline;
        pFrame->GetPen(&outline);
        outline.style = m_nOutlineStyle;
        pFrame->SetPen(outline);
        pEditing->TakeFrameShape(pFrame, pView);
    }
    // Reached with or without a frame: the view is settled and the document marked modified either
    // way.
    Settle(pDoc, pView);
    pDoc->SetModifiedFlag(TRUE);
}

void CUndoConvertToCustomFrame::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CTelvaObj* pFrame = CUndoLiveObjects::SelectFirst(*this, pDoc, pView);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kDeselectList, CObjectView::SelectionHint(pView));
    // m_nOutlineStyle is not written here, so a later Undo still has the style from before the
    // conversion.
    if (pFrame)
        if (CFrameShapeEditing* pEditing = CFrameShapeEditing::Find())
            pEditing->GiveFrameShape(pFrame, pView);
    Settle(pDoc, pView);
    pDoc->SetModifiedFlag(TRUE);
}
