/*
 * Both directions make the same exchange: an offset of (5, -3) applied by Undo becomes (-5, 3),
 * which Redo then applies.
 */
#include "undo/UndoAlign.h"

#include "undo/UndoObjectOffsets.h"

CUndoAlign::CUndoAlign(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoAlign::Undo(CTelvaDoc* pDoc, CObjectView* pView) { CUndoObjectOffsets::Exchange(*this, pDoc, pView, m_offsets); }

void CUndoAlign::Redo(CTelvaDoc* pDoc, CObjectView* pView) { Undo(pDoc, pView); }
