#include "undo/UndoTextEdit.h"

#include "model/TelvaObj.h"

CUndoTextEdit::CUndoTextEdit(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoTextState(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoTextEdit::~CUndoTextEdit() = default;

void CUndoTextEdit::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (CTelvaObj* pObj = OpenForExchange(pDoc, pView))
        pObj->SwapEditText(pView, this);
}

void CUndoTextEdit::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    // The exchange is its own inverse; the record now holds the story as the edit left it.
    if (CTelvaObj* pObj = OpenForExchange(pDoc, pView))
        pObj->SwapEditText(pView, this);
}
