/*
 * Sets the view's regroup list in the base's hooks: none after Undo, and after Redo the made
 * copies, unless m_bRegroupOnRedo is off.
 */
#include "undo/UndoUngroup.h"

#include "model/ObjectView.h"

CUndoUngroup::CUndoUngroup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoReplacement(nAction, nPage, bMaster, nTool, pObjects), m_bRegroupOnRedo(TRUE)
{
}

void CUndoUngroup::AfterUndo(CObjectView* pView) { pView->SetRegroupList(nullptr); }

void CUndoUngroup::AfterRedo(CObjectView* pView)
{
    pView->SetRegroupList(m_bRegroupOnRedo ? &m_made : nullptr);
}
