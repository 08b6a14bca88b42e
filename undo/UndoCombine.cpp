/*
 * Undo and Redo come from the replacement base class unchanged.
 */
#include "undo/UndoCombine.h"

CUndoCombine::CUndoCombine(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoReplacement(nAction, nPage, bMaster, nTool, pObjects)
{
}
