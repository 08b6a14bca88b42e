/*
 * Cuts the inserted characters again or puts them back, after a quiet opening of page and
 * selection.
 */
#include "undo/UndoTextPaste.h"

#include "model/TelvaObj.h"

CUndoTextPaste::CUndoTextPaste(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoTextState(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoTextPaste::~CUndoTextPaste() = default;

void CUndoTextPaste::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    // Position and length are enough to cut; Redo passes the whole record, which holds the text
    // and runs.
    if (CTelvaObj* pObj = OpenQuietly(pDoc, pView))
        pObj->UndoEditPaste(pView, m_nPosition, m_nLength);
}

void CUndoTextPaste::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (CTelvaObj* pObj = OpenQuietly(pDoc, pView))
        pObj->RedoEditPaste(pView, this);
}
