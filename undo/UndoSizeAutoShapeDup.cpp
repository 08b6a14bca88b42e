/*
 * Hands its arguments to the base class with HandleClearing::kCopies.
 */
#include "undo/UndoSizeAutoShapeDup.h"

CUndoSizeAutoShapeDup::CUndoSizeAutoShapeDup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoDupTransform(nAction, nPage, bMaster, nTool, pObjects, HandleClearing::kCopies)
{
}
