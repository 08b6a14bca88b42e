/*
 * Undo passes the recorded offsets to CUndoObjectOffsets::Exchange, and Redo repeats the same call
 * to swap them back.
 */
#include "undo/UndoDistribute.h"

#include "undo/UndoObjectOffsets.h"

CUndoDistribute::CUndoDistribute(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoDistribute::Undo(CTelvaDoc* pDoc, CObjectView* pView) { CUndoObjectOffsets::Exchange(*this, pDoc, pView, m_offsets); }

void CUndoDistribute::Redo(CTelvaDoc* pDoc, CObjectView* pView) { Undo(pDoc, pView); }
