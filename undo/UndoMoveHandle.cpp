#include "undo/UndoMoveHandle.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewServices.h"
#include "model/ViewUpdateHint.h"
#include "undo/UndoHandleReplay.h"
#include "undo/UndoViewServices.h"

#include <utility>

CUndoMoveHandle::CUndoMoveHandle(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_nHandle(0), m_ptA(0, 0), m_ptB(0, 0), m_ptCenter(0, 0)
{
}

void CUndoMoveHandle::Undo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    CObList live;
    CUndoHandleReplay::Begin(*this, pDoc, pView, live);
    if (CCurrentTool::Get() == CCurrentTool::kSelectTool) {
        CUndoViewServices::Get().MoveSelectionHandle(pView, m_nHandle, m_ptA);
        std::swap(m_ptA, m_ptB);
    } else if (CUndoHandleReplay::ResizeFrameAbout(pView, live, m_nHandle, m_ptA, m_ptCenter)) {
        std::swap(m_ptA, m_ptB);
    }
    Settle(pDoc, pView);
}

void CUndoMoveHandle::Redo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    Undo(pDoc, pView);
}
