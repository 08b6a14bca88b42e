/*
 * Passes everything to the duplicate-transform base, choosing kCopies for the handle clearing.
 */
#include "undo/UndoSkewDup.h"

CUndoSkewDup::CUndoSkewDup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoDupTransform(nAction, nPage, bMaster, nTool, pObjects, HandleClearing::kCopies)
{
}
