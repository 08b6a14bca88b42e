// Undo and Redo of the label's text and format edits change its text as an edit does: each lays
// the text out again and the frame follows it.
#include "text/variants/LabelTextBlock.h"

void CLabelTextBlock::InsertRecordText(CObjectView* pView, CUndoAction* pRecord)
{
    // The CRoTextBlock:: qualifier makes the step run the base version; an unqualified call would
    // come back to this override and never end. The lambda captures by reference, so it has to run
    // before this method returns.
    Refitted(pView, [&] { CRoTextBlock::InsertRecordText(pView, pRecord); });
}

void CLabelTextBlock::DeleteRecordText(CObjectView* pView, CUndoAction* pRecord)
{
    Refitted(pView, [&] { CRoTextBlock::DeleteRecordText(pView, pRecord); });
}

void CLabelTextBlock::UndoEditPaste(CObjectView* pView, int nPosition, int nCount)
{
    Refitted(pView, [&] { CRoTextBlock::UndoEditPaste(pView, nPosition, nCount); });
}

void CLabelTextBlock::SwapPasteText(CObjectView* pView, CUndoAction* pRecord)
{
    Refitted(pView, [&] { CRoTextBlock::SwapPasteText(pView, pRecord); });
}

void CLabelTextBlock::RedoEditPaste(CObjectView* pView, CUndoAction* pRecord)
{
    Refitted(pView, [&] { CRoTextBlock::RedoEditPaste(pView, pRecord); });
}

void CLabelTextBlock::UndoInsertChars(CObjectView* pView, CUndoAction* pRecord)
{
    // Typing goes in through RefittedIncrementally in OnChar, but taking it back uses Refitted,
    // the same wrapper as a paste or a format change.
    Refitted(pView, [&] { CRoTextBlock::UndoInsertChars(pView, pRecord); });
}

void CLabelTextBlock::RedoInsertChars(CObjectView* pView, CUndoAction* pRecord)
{
    Refitted(pView, [&] { CRoTextBlock::RedoInsertChars(pView, pRecord); });
}

void CLabelTextBlock::SwapEditText(CObjectView* pView, CUndoAction* pRecord)
{
    Refitted(pView, [&] { CRoTextBlock::SwapEditText(pView, pRecord); });
}

void CLabelTextBlock::UndoTextEdit(CObjectView* pView, CUndoAction* pRecord)
{
    Refitted(pView, [&] { CRoTextBlock::UndoTextEdit(pView, pRecord); });
}

void CLabelTextBlock::RedoTextEdit(CObjectView* pView, CUndoAction* pRecord)
{
    Refitted(pView, [&] { CRoTextBlock::RedoTextEdit(pView, pRecord); });
}

void CLabelTextBlock::RestoreCharFormats(CObjectView* pView, CUndoAction* pRecord)
{
    Refitted(pView, [&] { CRoTextBlock::RestoreCharFormats(pView, pRecord); });
}

void CLabelTextBlock::UndoParaFormat(CObjectView* pView, CUndoAction* pRecord)
{
    // A paragraph format reaches the frame twice: its rightIndent is added to each line's kept
    // width, and an alignment other than 1 makes FitFrameToLines compose the lines again once the
    // frame's size has changed.
    Refitted(pView, [&] { CRoTextBlock::UndoParaFormat(pView, pRecord); });
}
