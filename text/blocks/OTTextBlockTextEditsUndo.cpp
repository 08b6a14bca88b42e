// The steps of a block's text that the undo records call back. The exchange steps swap the
// block's text and record lists with the record's, so that one record serves Undo and Redo in
// turn; the others replay or take back one edit in place.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextRangeEditor.h"
#include "text/frame/TextSnapshot.h"
#include "undo/UndoInsertChars.h"
#include "undo/UndoTextState.h"

namespace {

// A record whose m_nChar holds this value replays as deletions to the left of the caret instead of
// insertions.
constexpr char kTextEditsBackspace = 8;

// Typing is replayed and taken back under the Edit Text tool, in an edited block.
BOOL TextEditsEnterEditing(COTTextBlock& block, CObjectView* pView, int position)
{
    // The tool changes before m_pTEP is tested, so a block that is in editing by then does not
    // begin a second edit.
    if (pView && !pView->IsTextEditing())
        CObjectView::ChangeToolOf(pView, CCurrentTool::Get(), CCurrentTool::kEditTextTool);
    if (!block.m_pTEP)
        block.BeginTextEditAt(pView, position, TRUE);
    // Callers dereference m_pTEP straight after TRUE, so the answer is read from the pointer
    // itself.
    return block.m_pTEP != nullptr;
}

}  // namespace

// ---- The exchanges ----------------------------------------------------------------------------

void COTTextBlock::ExchangeTextWith(CObjectView* pView, CUndoTextState& record)
{
    // With "ab" in the block and "abc" in the record, one call leaves "abc" in the block and "ab"
    // in the record; the next call reverses that.
    const CString held = m_strText;
    m_strText = record.m_text;
    record.m_text = held;
    // Both lists have to change hands together with the text: run lengths count its characters and
    // paragraph records count its paragraph ends.
    SwapRecordArrays(m_charRuns, record.m_runs);
    SwapRecordArrays(m_paraFormats, record.m_paragraphs);
    FitTextCharArrays();
    m_nRedrawMode = 2;
    if (m_pTEP) {
        RefreshAfterTextEdit(pView);
        // The caret goes back to where the edit began; no selection may reach past the text that came back.
        PlaceEditCaret(pView, record.m_nPosition);
        UpdateTextUI();
    } else if (pView) {
        CRect rect;
        GetTextRect(rect);
        pView->InvalidateDocRect(rect.left, rect.top, rect.right, rect.bottom);
        pView->ClearSelectionList();
    }
}

void COTTextBlock::SwapPasteText(CObjectView* pView, CUndoAction* pRecord)
{
    // A null record or one of another type casts to null, and the block stays as it was.
    if (CUndoTextState* pText = dynamic_cast<CUndoTextState*>(pRecord))
        ExchangeTextWith(pView, *pText);
}

void COTTextBlock::SwapEditText(CObjectView* pView, CUndoAction* pRecord)
{
    if (CUndoTextState* pText = dynamic_cast<CUndoTextState*>(pRecord))
        ExchangeTextWith(pView, *pText);
}

void COTTextBlock::RedoEditPaste(CObjectView* pView, CUndoAction* pRecord)
{
    // Redo needs no code of its own, because the preceding exchange left the pasted state in the
    // record.
    SwapPasteText(pView, pRecord);
}

// ---- Taking a range back out ------------------------------------------------------------------

void COTTextBlock::UndoEditPaste(CObjectView* pView, int nPosition, int nCount)
{
    // Tested first, so that an empty range does not open an edit.
    if (nCount <= 0)
        return;
    if (!m_pTEP)
        BeginTextEditAt(pView, nPosition, TRUE);
    if (!m_pTEP)
        return;
    m_pTEP->SelectRange(nPosition, nCount);
    // The formats go while the selected characters are still in the text; the cut comes second.
    DeleteSelectionFormats();
    CutSelectedText();
    RefreshAfterTextEdit(pView);
    PlaceEditCaret(pView, m_pTEP->selectionStart);
}

void COTTextBlock::UndoInsertChars(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoInsertChars* pTyping = dynamic_cast<CUndoInsertChars*>(pRecord);
    if (!pTyping || !TextEditsEnterEditing(*this, pView, pTyping->m_nPosition))
        return;
    // If the block was already being edited, TextEditsEnterEditing has not placed the caret, which
    // may be anywhere.
    m_pTEP->caretIndex = pTyping->m_nPosition;
    UndoEditPaste(pView, pTyping->m_nPosition, pTyping->m_nCount);
}

void COTTextBlock::DeleteRecordText(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoTextState* pText = dynamic_cast<CUndoTextState*>(pRecord);
    if (!pText)
        return;
    if (!m_pTEP)
        BeginTextEditAt(pView, pText->m_nPosition, TRUE);
    if (!m_pTEP)
        return;
    m_pTEP->SelectRange(pText->m_nPosition, pText->m_nLength);
    // The range is copied into the record before anything is deleted, because InsertRecordText
    // later puts back exactly what the record holds.
    CTextSnapshot snapshot;
    GetSelText(snapshot);
    pText->TakeContent(snapshot.text, snapshot.runs, snapshot.paragraphs);
    DeleteSelectionFormats();
    CutSelectedText();
    RefreshAfterTextEdit(pView);
    PlaceEditCaret(pView, m_pTEP->selectionStart);
}

// ---- Putting text back in ---------------------------------------------------------------------

void COTTextBlock::InsertRecordText(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoTextState* pText = dynamic_cast<CUndoTextState*>(pRecord);
    if (!pText)
        return;
    const int position = pText->m_nPosition;
    CTextSnapshot snapshot;
    // The snapshot only borrows the record's text and lists for the insertion. Forget has to run
    // before the snapshot goes out of scope on either path, as the record goes on using them.
    snapshot.Lend(pText->m_text, pText->m_runs, pText->m_paragraphs);
    InsertText(pView, snapshot, position);
    snapshot.Forget();
    if (!m_pTEP) {
        if (pView) {
            CRect rect;
            GetTextRect(rect);
            pView->InvalidateDocRect(rect.left, rect.top, rect.right, rect.bottom);
            pView->ClearSelectionList();
        }
        return;
    }
    m_pTEP->SelectRange(position, pText->m_text.GetLength());
    RefreshAfterTextEdit(pView);
    if (pView && m_pTEP->selectionEnd >= m_pTEP->selectionStart && m_pTEP->anchorChar != m_pTEP->currentChar)
        SetSelection(pView, m_pTEP->selectionStart, m_pTEP->selectionEnd);
}

void COTTextBlock::UndoTextEdit(CObjectView* pView, CUndoAction* pRecord)
{
    InsertFormattedText(pView, pRecord);
    RefreshAfterTextEdit(pView);
    if (m_pTEP)
        m_pTEP->CollapseToStart();
}

// ---- One character ----------------------------------------------------------------------------

void COTTextBlock::DeleteOneChar(int pos)
{
    CTextRangeEditor editor = RangeEditor();
    // The last position is refused too: with a length of 10, only 0 to 8 can be deleted. An empty
    // text refuses every position.
    if (pos < 0 || pos >= editor.GetLength() - 1 || m_charRuns.GetSize() == 0 || m_paraFormats.GetSize() == 0)
        return;
    // The character, its paragraph record and its run are looked up before the deletion;
    // afterwards pos names the following character.
    const BOOL endsParagraph = m_strText[pos] == CTextRangeEditor::kParagraphEnd;
    int paraOffset = 0;
    const int record = editor.ParagraphRecordAt(pos, &paraOffset);
    const int run = editor.RunAt(pos, nullptr);
    m_strText.Delete(pos, 1);
    // The per-character arrays may be shorter than the text, so each is tested by its own size.
    if (pos < m_charExtra.GetSize())
        m_charExtra.RemoveAt(pos);
    if (pos < m_charPos.GetSize())
        m_charPos.RemoveAt(pos);
    FitTextCharArrays();
    CharFormat* pRun = editor.GetRun(run);
    // A run of length 1 drops to 0 and is freed with its slot, so the deletion leaves no empty run
    // behind.
    if (--pRun->length <= 0) {
        delete pRun;
        m_charRuns.RemoveAt(run);
    }
    if (!endsParagraph)
        return;
    // The joined paragraph keeps the format of the paragraph whose end went.
    ParaFormat* pPara = editor.GetParagraph(record);
    // One record covers paragraphCount consecutive paragraphs. With records of 3 and 2, deleting
    // the end of the first or second paragraph makes the first record 2. Deleting the third one's
    // end joins it to the next record's first paragraph, so the counts become 3 and 1. The last
    // record of the list never falls below 1.
    if (paraOffset < pPara->paragraphCount - 1 || record + 1 >= m_paraFormats.GetSize()) {
        pPara->paragraphCount = std::max<LONG>(pPara->paragraphCount - 1, 1);
        return;
    }
    ParaFormat* pNext = editor.GetParagraph(record + 1);
    // A following record that held only the joined paragraph has nothing left to describe and is
    // freed.
    if (--pNext->paragraphCount <= 0) {
        delete pNext;
        m_paraFormats.RemoveAt(record + 1);
    }
}

void COTTextBlock::RedoTextEdit(CObjectView* pView, CUndoAction* pRecord)
{
    // The saved caret: its position, with column and line in the record's rectangle.
    CUndoTextState* pText = dynamic_cast<CUndoTextState*>(pRecord);
    if (!pText || !m_pTEP)
        return;
    const int position = pText->m_nPosition;
    m_pTEP->caretColumn = pText->m_rect.left;
    m_pTEP->caretLine = pText->m_rect.top;
    // Kept for comparison only and never dereferenced, since DeleteOneChar may free this run.
    const CharFormat* pOldRun = m_pTEP->typingRun;
    DeleteOneChar(position);
    RefreshAfterTextEdit(pView);
    PlaceEditCaret(pView, position);
    if (m_pTEP && m_pTEP->typingRun != pOldRun)
        UpdateTextUI();
}

void COTTextBlock::ReplayTypedChar(char ch)
{
    CTextEditState& edit = *m_pTEP;
    // Typing goes in no later than before the last character: in a text of 10, a caret at 10
    // becomes 9. An empty text gives 0.
    const int pos = std::clamp<int>(edit.caretIndex, 0, std::max(m_strText.GetLength() - 1, 0));
    if (ch == kTextEditsBackspace) {
        // With the caret at 4, character 3 goes and the caret becomes 3; at 0 nothing is left to
        // take.
        if (pos > 0) {
            DeleteOneChar(pos - 1);
            edit.caretIndex = pos - 1;
        }
        return;
    }
    RangeEditor().InsertInPlace(pos, CString(ch));
    // The new slots go in at the character's own index to keep the arrays parallel to the text; an
    // index equal to the size appends.
    if (pos <= m_charExtra.GetSize())
        m_charExtra.InsertAt(pos, 0);
    if (pos <= m_charPos.GetSize())
        m_charPos.InsertAt(pos, CPoint(0, 0));
    FitTextCharArrays();
    edit.caretIndex = pos + 1;
}

void COTTextBlock::RedoInsertChars(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoInsertChars* pTyping = dynamic_cast<CUndoInsertChars*>(pRecord);
    if (!pTyping || !TextEditsEnterEditing(*this, pView, pTyping->m_nPosition))
        return;
    // Replayed characters need a run and a paragraph record to go into, so a block lacking either,
    // or any text, is cleared to its starting state first.
    if (m_strText.IsEmpty() || m_charRuns.GetSize() == 0 || m_paraFormats.GetSize() == 0)
        ClearText(nullptr);
    PlaceEditCaret(nullptr, pTyping->m_nPosition);
    const char ch = static_cast<char>(pTyping->m_nChar);
    // The record holds one character and a repeat count: 'a' with 3 at position 5 types "aaa" and
    // leaves the caret at 8. The view is refreshed once, after the loop.
    for (LONG i = 0; i < pTyping->m_nCount && m_pTEP; ++i)
        ReplayTypedChar(ch);
    if (!m_pTEP)
        return;
    RefreshAfterTextEdit(pView);
    PlaceEditCaret(pView, m_pTEP->caretIndex);
}
