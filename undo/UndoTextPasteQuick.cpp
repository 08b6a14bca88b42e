/*
 * Swaps the whole story with the record's copy in both directions. After each swap the record
 * holds the state just left, so the same call serves Undo and Redo in turn.
 */
#include "undo/UndoTextPasteQuick.h"

#include "model/TelvaObj.h"

CUndoTextPasteQuick::CUndoTextPasteQuick(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoTextState(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoTextPasteQuick::~CUndoTextPasteQuick() = default;

void CUndoTextPasteQuick::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (CTelvaObj* pObj = OpenQuietly(pDoc, pView))
        pObj->SwapPasteText(pView, this);
}

void CUndoTextPasteQuick::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (CTelvaObj* pObj = OpenQuietly(pDoc, pView))
        pObj->SwapPasteText(pView, this);
}
