/*
 * Leaves the exchange of shape and frame to the replacement base class and adds one step after
 * Undo, resetting the tool.
 */
#include "undo/UndoConvertCurveToCustomFrame.h"

CUndoConvertCurveToCustomFrame::CUndoConvertCurveToCustomFrame(WORD nAction, int nPage, int bMaster, int nTool,
                                                               CObList* pObjects)
    : CUndoReplacement(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoConvertCurveToCustomFrame::AfterUndo(CObjectView* pView)
{
    ResetTool(pView);
}
