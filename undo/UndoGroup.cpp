/*
 * Keeps the view's regroup list in step with the replay: the replaced objects after Undo, none
 * after Redo.
 */
#include "undo/UndoGroup.h"

#include "model/ObjectView.h"

CUndoGroup::CUndoGroup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoReplacement(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoGroup::AfterUndo(CObjectView* pView) { pView->SetRegroupList(&m_replaced); }

void CUndoGroup::AfterRedo(CObjectView* pView) { pView->SetRegroupList(nullptr); }
