/*
 * Builds the shared duplicate record with the handle-drag handle clearing.
 */
#include "undo/UndoMoveHandleDup.h"

CUndoMoveHandleDup::CUndoMoveHandleDup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoDupTransform(nAction, nPage, bMaster, nTool, pObjects, HandleClearing::kHandleDrag)
{
}
