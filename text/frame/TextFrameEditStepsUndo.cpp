// The undoable steps of frame text that the text-state records call back, Clear, and the
// refresh every edit ends with. The swap steps exchange the story's content with the record's,
// so that one record serves Undo and Redo in turn.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "curves/ShapeCurve.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextSnapshot.h"
#include "undo/UndoTextEdit.h"
#include "undo/UndoTextState.h"

// ---- Refresh ------------------------------------------------------------------------------------

void CTextFrame::RefreshAfterEdit(CObjectView* pView)
{
    // Set ahead of the refresh for edits that go through here; UndoTextEdit calls
    // RefreshAfterTyping directly and so keeps the mode that stands.
    redrawMode = 2;
    RefreshAfterTyping(pView);
}

void CTextFrame::RefreshTypingFormats()
{
    CStory* pStory = GetStory();
    if (!pStory || !editState || pStory->runs.GetSize() == 0 || pStory->paragraphs.GetSize() == 0)
        return;
    SyncTypingRun();
    // caretParagraph points at a record the story holds, not at a copy. Steps that delete
    // paragraph records or swap the arrays must come back here with a valid caretIndex, or the
    // pointer would be left to a record that is gone or now belongs to the undo record.
    editState->caretParagraph =
        static_cast<ParaFormat*>(pStory->paragraphs[ParaRecordAt(*pStory, editState->caretIndex, nullptr)]);
}

// ---- Clear --------------------------------------------------------------------------------------

CUndoTextEdit* CTextFrame::RecordWholeStory(CObjectView* pView, int nCaret)
{
    CStory* pStory = GetStory();
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument;
    if (!pStory || !pDoc)
        return nullptr;
    CUndoTextEdit* pRecord =
        MakeUndoRecord<CUndoTextEdit>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    // The record gets copies of the runs and paragraphs, so later edits of the story cannot change
    // what it will restore. If either copy fails, the half-filled record is deleted and the caller
    // gets null.
    pRecord->m_nPosition = nCaret;
    pRecord->m_text = pStory->text;
    if (!TryAppendRecordCopies<CharFormat>(pRecord->m_runs, pStory->runs) ||
        !TryAppendRecordCopies<ParaFormat>(pRecord->m_paragraphs, pStory->paragraphs)) {
        delete pRecord;
        return nullptr;
    }
    return pRecord;
}

// Takes over the record in either case: the undo stack receives it, or it is deleted when there is
// no document. The caller must not delete it afterwards.
void CTextFrame::PushEditRecord(CObjectView* pView, CUndoAction* pRecord)
{
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument;
    if (pDoc)
        pDoc->GetUndoStack().Push(pRecord);
    else
        delete pRecord;
}

void CTextFrame::OnEditClear(CObjectView* pView)
{
    if (CCurrentTool::Get() == CCurrentTool::kShapeTool) {
        if (CShapeCurve* pShape = GetFrameShape()) {
            pShape->DeleteCurrentNode(pView);
            FinishShapeEdit(pView);
        }
        return;
    }
    CStory* pStory = GetStory();
    // A story of one character has nothing to clear, as CutSelection would leave a single
    // paragraph end anyway.
    if (!editState || !pStory || pStory->GetTextLength() <= 1)
        return;
    CTextEditState& edit = *editState;
    if (edit.charMode == 1 && edit.anchorChar == edit.currentChar)
        return;
    // While a drag runs backwards the pair is reversed, for example 7 and 3; the cut needs the
    // lower end first.
    if (edit.selectionEnd < edit.selectionStart)
        std::swap(edit.selectionStart, edit.selectionEnd);
    // The record is pushed only once it holds the whole story: a record that failed to fill
    // would undo to a story that never was.
    CUndoTextEdit* pRecord = RecordWholeStory(pView, GetCaretCharIndex());
    if (!pRecord)
        return;
    // The whole-story copy was taken before this point because CutSelection changes text, runs and
    // paragraphs together.
    PushEditRecord(pView, pRecord);
    CutSelection(pView);
}

// ---- The steps of the text-state records --------------------------------------------------------

void CTextFrame::InsertRecordText(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoTextState* pText = dynamic_cast<CUndoTextState*>(pRecord);
    if (!pText)
        return;
    const int position = pText->m_nPosition;
    CTextSnapshot snapshot;
    // The snapshot only borrows the record's content for the insertion. The record's text is read
    // again below for the selection length, so the snapshot has to forget the content before it
    // goes out of scope.
    snapshot.Lend(pText->m_text, pText->m_runs, pText->m_paragraphs);
    InsertText(pView, snapshot, position);
    snapshot.Forget();
    if (!GetStory())
        return;
    // The edit is started only after the insertion, when a story exists even if the frame had none
    // before. It may still yield no edit state, hence the second test.
    if (!editState)
        BeginTextEditAt(pView, position, FALSE);
    if (!editState)
        return;
    editState->SelectRange(position, pText->m_text.GetLength());
    RefreshAfterEdit(pView);
    if (editState->selectionEnd >= editState->selectionStart && editState->anchorChar != editState->currentChar)
        InvertRange(pView, editState->selectionStart, editState->selectionEnd);
}

void CTextFrame::DeleteRecordText(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoTextState* pText = dynamic_cast<CUndoTextState*>(pRecord);
    if (!pText || !GetStory())
        return;
    if (!editState)
        BeginTextEditAt(pView, pText->m_nPosition, FALSE);
    if (!editState)
        return;
    // The record supplies only position and length here. The selected content is copied into it
    // before CutSelection removes it from the story, which is what lets InsertRecordText put the
    // same text back at the same position.
    editState->SelectRange(pText->m_nPosition, pText->m_nLength);
    CTextSnapshot snapshot;
    GetSelText(snapshot);
    pText->TakeContent(snapshot.text, snapshot.runs, snapshot.paragraphs);
    CutSelection(pView);
}

void CTextFrame::UndoEditPaste(CObjectView* pView, int nPosition, int nCount)
{
    if (nCount == 0 || !GetStory())
        return;
    if (!editState)
        BeginTextEditAt(pView, nPosition, FALSE);
    if (!editState)
        return;
    // A paste is undone by selecting the pasted stretch again and cutting it, so nCount must be
    // the number of characters the paste added.
    editState->SelectRange(nPosition, nCount);
    CutSelection(pView);
}

void CTextFrame::SwapStoryWithRecord(CObjectView* pView, CUndoTextState& record, BOOL bSetCaretIndex)
{
    CStory* pStory = GetStory();
    if (!pStory)
        return;
    // After the exchange the record holds what the story held, so a second call with the same
    // record brings the first state back. Text, runs and paragraphs must change sides together,
    // since the run lengths and paragraph counts describe their own text only.
    const CString held = pStory->text;
    pStory->text = record.m_text;
    record.m_text = held;
    SwapRecordArrays(pStory->runs, record.m_runs);
    SwapRecordArrays(pStory->paragraphs, record.m_paragraphs);
    // The per-character arrays are not exchanged with the record; they are only brought to the new
    // text's length.
    FitCharArrays(*pStory);
    if (editState) {
        RefreshAfterEdit(pView);
        // The returned text can be shorter than the recorded position allows: position 9 in a text
        // of 5 becomes 4, its last character.
        const int position = std::max(0, std::min<int>(record.m_nPosition, pStory->GetTextLength() - 1));
        SetCaretIndex(position);
        if (bSetCaretIndex)
            editState->caretIndex = position;
        // With bSetCaretIndex FALSE, as for a paste, the old caretIndex stays and is only held
        // within the text: 12 in a text of 8 becomes 7. RefreshTypingFormats reads it next.
        editState->caretIndex = std::min<LONG>(editState->caretIndex, pStory->GetTextLength() - 1);
        // No selection may reach past the text that came back.
        editState->CollapseAt(position);
        RefreshTypingFormats();
        CreateTextCaret(pView);
        UpdateTextUI();
    } else if (pView) {
        CRect rect;
        GetTextRect(rect);
        pView->InvalidateDocRect(rect.left, rect.top, rect.right, rect.bottom);
        // Without an edit state there is no caret to place, so the frame's rectangle is repainted
        // and the selection list cleared. Without a view as well, just the reflow remains.
        pView->ClearSelectionList();
    }
    ReflowChainAfter(pView);
}

void CTextFrame::SwapPasteText(CObjectView* pView, CUndoAction* pRecord)
{
    if (CUndoTextState* pText = dynamic_cast<CUndoTextState*>(pRecord))
        SwapStoryWithRecord(pView, *pText, FALSE);
}

void CTextFrame::SwapEditText(CObjectView* pView, CUndoAction* pRecord)
{
    if (CUndoTextState* pText = dynamic_cast<CUndoTextState*>(pRecord))
        SwapStoryWithRecord(pView, *pText, TRUE);
}

void CTextFrame::RedoEditPaste(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoTextState* pText = dynamic_cast<CUndoTextState*>(pRecord);
    if (!pText || pText->m_nLength == 0)
        return;
    // Unlike the undo steps, this one may start from a frame without a story, so it makes one
    // first.
    if (!GetStory() && !MakeStoryForEdit(pView))
        return;
    const int position = pText->m_nPosition;
    if (!editState)
        BeginTextEditAt(pView, position, FALSE);
    CTextSnapshot snapshot;
    snapshot.Lend(pText->m_text, pText->m_runs, pText->m_paragraphs);
    InsertText(pView, snapshot, position);
    snapshot.Forget();
    RefreshAfterEdit(pView);
    if (editState) {
        editState->CollapseAt(position + 1);
        editState->caretIndex = position + 1;
        SetCaretIndex(position + 1);
        RefreshTypingFormats();
        CreateTextCaret(pView);
    }
    ReflowChainAfter(pView);
}

void CTextFrame::UndoTextEdit(CObjectView* pView, CUndoAction* pRecord)
{
    // The text goes in at the current caret, not at the record's m_nPosition, so the caret must
    // already stand where the text was taken out.
    InsertFormattedText(pView, pRecord);
    RefreshAfterTyping(pView);
    if (editState)
        editState->CollapseToStart();
}

void CTextFrame::RedoTextEdit(CObjectView* pView, CUndoAction* pRecord)
{
    // The saved caret: its story position, with column and line in the record's rectangle.
    CUndoTextState* pText = dynamic_cast<CUndoTextState*>(pRecord);
    CStory* pStory = GetStory();
    if (!pText || !pStory || !editState)
        return;
    const int position = pText->m_nPosition;
    editState->CollapseAt(position);
    editState->caretColumn = pText->m_rect.left;
    editState->caretLine = pText->m_rect.top;
    // The frames that follow are reflowed only if the deletion moved this frame's last character.
    const LONG oldLast = lastChar;
    // The saved position is where the character goes; the final paragraph end stays.
    if (position >= 0 && position < pStory->GetTextLength() - 1)
        DeleteJoiningNextParagraph(*pStory, position);
    RefreshAfterEdit(pView);
    if (lastChar != oldLast)
        ReflowChainAfter(pView);
    // The run pointers are compared, not their formats: the text UI is updated when the caret has
    // come to stand in another run record.
    CharFormat* pOldRun = editState->typingRun;
    editState->caretIndex = std::max(0, std::min(GetCaretCharIndex(), pStory->GetTextLength() - 1));
    RefreshTypingFormats();
    if (editState->typingRun != pOldRun)
        UpdateTextUI();
    ScrollCaretIntoSight(pView);
}

void CTextFrame::DeleteJoiningNextParagraph(CStory& story, int pos)
{
    const BOOL wasParagraphEnd = story.text[pos] == CStory::kParagraphEnd;
    int indexInRecord = 0;
    // The record is looked up while the paragraph end is still in the text, before DeleteRunChar
    // shifts the characters behind it.
    const int record = ParaRecordAt(story, pos, &indexInRecord);
    DeleteRunChar(story, pos);
    if (!wasParagraphEnd)
        return;
    ParaFormat* pPara = static_cast<ParaFormat*>(story.paragraphs[record]);
    // With counts 2 and 3, deleting the first end joins two paragraphs of one record, which drops
    // to 1. Deleting the second end joins across records: the first keeps 2 and its format covers
    // the joined paragraph, while the next drops to 2. The last record never falls below 1.
    if (indexInRecord < pPara->paragraphCount - 1 || record + 1 >= story.paragraphs.GetSize()) {
        pPara->paragraphCount = std::max<LONG>(pPara->paragraphCount - 1, 1);
        return;
    }
    ParaFormat* pNext = static_cast<ParaFormat*>(story.paragraphs[record + 1]);
    if (--pNext->paragraphCount <= 0) {
        delete pNext;
        story.paragraphs.RemoveAt(record + 1);
    }
}

void CTextFrame::DeleteRunChar(CStory& story, int pos)
{
    // The run index is taken before the character goes, because afterwards pos names the following
    // character, which may lie in the next run.
    const int runIndex = story.GetRunIndex(pos);
    story.text.Delete(pos, 1);
    RemoveCharEntries(story, pos, 1);
    if (runIndex >= story.runs.GetSize())
        return;
    CharFormat* pRun = static_cast<CharFormat*>(story.runs[runIndex]);
    // A run emptied by the deletion is freed and its slot removed, so no run of length 0 is left
    // behind and the lengths still add up to the text.
    if (--pRun->length <= 0) {
        delete pRun;
        story.runs.RemoveAt(runIndex);
    }
}
