/*
 * Forwards its arguments; Undo and Redo come from CUndoReplacement.
 */
#include "undo/UndoBooleanOperation.h"

CUndoBooleanOperation::CUndoBooleanOperation(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoReplacement(nAction, nPage, bMaster, nTool, pObjects)
{
}
