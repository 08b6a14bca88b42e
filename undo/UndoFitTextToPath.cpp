/*
 * Starts the record with empty text bounds; Undo and Redo are inherited.
 */
#include "undo/UndoFitTextToPath.h"

CUndoFitTextToPath::CUndoFitTextToPath(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoReplacement(nAction, nPage, bMaster, nTool, pObjects)
{
    m_rcTextBounds.SetRectEmpty();
}
