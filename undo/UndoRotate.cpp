/*
 * Turns the live objects by the stored cosine and sine about the stored centre, then reverses the
 * turn. Redo is the same call as Undo, so the two have to alternate.
 */
#include "undo/UndoRotate.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

// Cosine 1 and sine 0 are a turn by nothing until other values are filled in.
CUndoRotate::CUndoRotate(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_ptCenter(0, 0), m_dCos(1.0), m_dSin(0.0)
{
}

void CUndoRotate::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    if (CCurrentTool::Get() != CCurrentTool::kRotateTool)
        CObjectView::ChangeToolOf(pView, CCurrentTool::Get(), CCurrentTool::kRotateTool);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, m_objects, live);
    for (POSITION pos = live.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(live.GetNext(pos))->RotateAbout(m_dCos, m_dSin, m_ptCenter.x, m_ptCenter.y);
    // Negating the sine alone reverses a turn, as the cosine is the same for both directions: (0,
    // 1) becomes (0, -1).
    m_dSin = -m_dSin;
    Settle(pDoc, pView);
}

void CUndoRotate::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
