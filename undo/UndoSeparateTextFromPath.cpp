/*
 * Starts the record with empty text bounds and leaves undo and redo to the base class.
 */
#include "undo/UndoSeparateTextFromPath.h"

CUndoSeparateTextFromPath::CUndoSeparateTextFromPath(WORD nAction, int nPage, int bMaster, int nTool,
                                                     CObList* pObjects)
    : CUndoReplacement(nAction, nPage, bMaster, nTool, pObjects)
{
    m_rcTextBounds.SetRectEmpty();
}
