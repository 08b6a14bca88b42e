#include "undo/UndoUngroupAll.h"

CUndoUngroupAll::CUndoUngroupAll(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoUngroup(nAction, nPage, bMaster, nTool, pObjects)
{
    // Set in the body, since the base constructor has just made it TRUE.
    m_bRegroupOnRedo = FALSE;
}
