#include "undo/UndoUngroup.h"

#include "undo/UndoViewServices.h"

CUndoUngroup::CUndoUngroup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoReplacement(nAction, nPage, bMaster, nTool, pObjects), m_bRegroupOnRedo(TRUE)
{
}

void CUndoUngroup::AfterUndo(CTelvaView* pView) { CUndoViewServices::Get().SetRegroupList(pView, nullptr); }

void CUndoUngroup::AfterRedo(CTelvaView* pView)
{
    CUndoViewServices::Get().SetRegroupList(pView, m_bRegroupOnRedo ? &m_made : nullptr);
}
