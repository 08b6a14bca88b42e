/*
 * Replays a handle drag by taking the handle to m_ptA and then swapping the points, so m_ptA names
 * the next call's target and Redo can run Undo. The tool current after Begin decides how the
 * handle is moved.
 */
#include "undo/UndoMoveHandle.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "undo/UndoHandleReplay.h"

#include <utility>

CUndoMoveHandle::CUndoMoveHandle(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_nHandle(0), m_ptA(0, 0), m_ptB(0, 0), m_ptCenter(0, 0)
{
}

void CUndoMoveHandle::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoHandleReplay::Begin(*this, pDoc, pView, live);
    if (CCurrentTool::Get() == CCurrentTool::kSelectTool) {
        pView->ApplyHandleMove(m_nHandle, m_ptA.x, m_ptA.y);
        std::swap(m_ptA, m_ptB);
    } else if (CUndoHandleReplay::ResizeFrameAbout(pView, live, m_nHandle, m_ptA, m_ptCenter)) {
        // Swapped only when the frame was resized; otherwise the next call still aims at the same
        // point.
        std::swap(m_ptA, m_ptB);
    }
    Settle(pDoc, pView);
}

void CUndoMoveHandle::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
