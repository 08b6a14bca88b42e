/*
 * Adds no behaviour of its own to the inherited replacement.
 */
#include "undo/UndoBreakApart.h"

CUndoBreakApart::CUndoBreakApart(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoReplacement(nAction, nPage, bMaster, nTool, pObjects)
{
}
