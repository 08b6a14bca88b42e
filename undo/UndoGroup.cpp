#include "undo/UndoGroup.h"

#include "undo/UndoViewServices.h"

CUndoGroup::CUndoGroup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoReplacement(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoGroup::AfterUndo(CTelvaView* pView) { CUndoViewServices::Get().SetRegroupList(pView, &m_replaced); }

void CUndoGroup::AfterRedo(CTelvaView* pView) { CUndoViewServices::Get().SetRegroupList(pView, nullptr); }
