/*
 * Builds the shared duplicate record with the move-drag handle clearing.
 */
#include "undo/UndoMoveDup.h"

CUndoMoveDup::CUndoMoveDup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoDupTransform(nAction, nPage, bMaster, nTool, pObjects, HandleClearing::kMoveDrag)
{
}
