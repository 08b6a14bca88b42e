// Undo and Redo of the label's text and format edits change its text as an edit does: each lays
// the text out again and the frame follows it.
#include "text/variants/LabelTextBlock.h"

void CLabelTextBlock::InsertRecordText(CObjectView* pView, CUndoAction* pRecord)
{
    CRoTextBlock::InsertRecordText(pView, pRecord);
    RefitAfterEdit(pView);
}

void CLabelTextBlock::DeleteRecordText(CObjectView* pView, CUndoAction* pRecord)
{
    CRoTextBlock::DeleteRecordText(pView, pRecord);
    RefitAfterEdit(pView);
}

void CLabelTextBlock::UndoEditPaste(CObjectView* pView, int nPosition, int nCount)
{
    CRoTextBlock::UndoEditPaste(pView, nPosition, nCount);
    RefitAfterEdit(pView);
}

void CLabelTextBlock::SwapPasteText(CObjectView* pView, CUndoAction* pRecord)
{
    CRoTextBlock::SwapPasteText(pView, pRecord);
    RefitAfterEdit(pView);
}

void CLabelTextBlock::RedoEditPaste(CObjectView* pView, CUndoAction* pRecord)
{
    CRoTextBlock::RedoEditPaste(pView, pRecord);
    RefitAfterEdit(pView);
}

void CLabelTextBlock::UndoInsertChars(CObjectView* pView, CUndoAction* pRecord)
{
    CRoTextBlock::UndoInsertChars(pView, pRecord);
    RefitAfterEdit(pView);
}

void CLabelTextBlock::RedoInsertChars(CObjectView* pView, CUndoAction* pRecord)
{
    CRoTextBlock::RedoInsertChars(pView, pRecord);
    RefitAfterEdit(pView);
}

void CLabelTextBlock::SwapEditText(CObjectView* pView, CUndoAction* pRecord)
{
    CRoTextBlock::SwapEditText(pView, pRecord);
    RefitAfterEdit(pView);
}

void CLabelTextBlock::UndoTextEdit(CObjectView* pView, CUndoAction* pRecord)
{
    CRoTextBlock::UndoTextEdit(pView, pRecord);
    RefitAfterEdit(pView);
}

void CLabelTextBlock::RedoTextEdit(CObjectView* pView, CUndoAction* pRecord)
{
    CRoTextBlock::RedoTextEdit(pView, pRecord);
    RefitAfterEdit(pView);
}

void CLabelTextBlock::RestoreCharFormats(CObjectView* pView, CUndoAction* pRecord)
{
    CRoTextBlock::RestoreCharFormats(pView, pRecord);
    RefitAfterEdit(pView);
}

void CLabelTextBlock::UndoParaFormat(CObjectView* pView, CUndoAction* pRecord)
{
    CRoTextBlock::UndoParaFormat(pView, pRecord);
    RefitAfterEdit(pView);
}
