// The range operations every text edit of a block rests on: copying the selection out with its
// formats, taking a range's formats out before its characters go, putting detached text in,
// handing the whole text to and from a snapshot, and Delete. Each keeps the block whole: the
// run lengths add up to the text, the paragraph counts to its paragraph ends, and the text ends
// with the paragraph end that is never deleted.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>
#include <new>

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TextBlockDefaults.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextRangeEditor.h"
#include "text/frame/TextSnapshot.h"
#include "undo/UndoTextEdit.h"
#include "undo/UndoTextPasteQuick.h"

// ---- Shared parts ---------------------------------------------------------------------------

CTextRangeEditor COTTextBlock::RangeEditor()
{
    // The editor works on the block's own text and record arrays, so its cuts and insertions take
    // effect in the block directly.
    return CTextRangeEditor(m_strText, m_charRuns, m_paraFormats);
}

int COTTextBlock::GetEditCaretPosition() const
{
    if (!m_pTEP)
        return 0;
    const int length = m_strText.GetLength();
    int position = m_pTEP->caretIndex;
    const int lines = m_layout.GetLineCount();
    if (m_pTEP->caretLine >= 0 && m_pTEP->caretLine < lines) {
        position = m_pTEP->caretColumn;
        for (int n = 0; n < m_pTEP->caretLine; ++n)
            position += static_cast<int>(m_layout.lineCharCount[n]);
    }
    // The highest position is that of the final paragraph end, so text put in at the caret goes
    // before it.
    return std::clamp(position, 0, std::max(length - 1, 0));
}

CUndoTextState* COTTextBlock::RecordWholeText(CObjectView* pView, WORD nAction)
{
    // PushTextRecord chooses the document by the same rule, so a record made here goes to the
    // stack of the document it was made for.
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument;
    if (!pDoc)
        return nullptr;
    // Declared outside the try so that the handler can delete a partly filled record; it is still
    // null if making the record itself ran out of memory.
    CUndoTextState* pRecord = nullptr;
    try {
        if (nAction == CUndoTextEdit::kAction)
            pRecord = MakeUndoRecord<CUndoTextEdit>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
        else
            pRecord =
                MakeUndoRecord<CUndoTextPasteQuick>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
        pRecord->m_nPosition = GetEditCaretPosition();
        pRecord->m_nCellIndex = m_nCellIndex;
        pRecord->m_text = m_strText;
        // A record with only part of the formats is deleted and null returned. On success the
        // caller owns the record until it passes it to PushTextRecord.
        if (!TryAppendRecordCopies<CharFormat>(pRecord->m_runs, m_charRuns) ||
            !TryAppendRecordCopies<ParaFormat>(pRecord->m_paragraphs, m_paraFormats)) {
            delete pRecord;
            return nullptr;
        }
    } catch (const std::bad_alloc&) {
        delete pRecord;
        return nullptr;
    }
    return pRecord;
}

void COTTextBlock::PushTextRecord(CObjectView* pView, CUndoAction* pRecord)
{
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument;
    // The record is given up in either case, pushed or deleted, so the caller must not use it
    // afterwards.
    if (pDoc)
        pDoc->GetUndoStack().Push(pRecord);
    else
        delete pRecord;
}

void COTTextBlock::RestoreTextFrom(CUndoTextState& record)
{
    // The block's old records are deleted before the move fills the arrays, or their pointers
    // would be lost. The record gives up its text and formats, so it must be filled again before
    // it can restore anything else.
    DeleteRecordArray<CharFormat>(m_charRuns);
    DeleteRecordArray<ParaFormat>(m_paraFormats);
    m_strText = record.m_text;
    MoveRecordArray(m_charRuns, record.m_runs);
    MoveRecordArray(m_paraFormats, record.m_paragraphs);
    record.m_text.Empty();
    FitTextCharArrays();
}

void COTTextBlock::FitTextCharArrays()
{
    const int length = m_strText.GetLength();
    // There is one entry per character. SetSize adds or drops entries only at the end, so an edit
    // in the middle must first shift them itself, as CutSelectedText and InsertText do.
    m_charExtra.SetSize(length);
    m_charPos.SetSize(length);
}

void COTTextBlock::RefreshAfterTextEdit(CObjectView* pView)
{
    // The redraw mode is set before the view is checked, so an edit made without a view still
    // leaves it set.
    m_nRedrawMode = 2;
    if (!pView)
        return;
    pView->SetQuickTextUpdate(TRUE);
    CRect rect;
    GetTextRect(rect);
    pView->InvalidateDocRect(rect.left, rect.top, rect.right, rect.bottom);
    pView->UpdateViewWindow();
}

void COTTextBlock::RefreshEditFormats()
{
    if (!m_pTEP || m_charRuns.GetSize() == 0 || m_paraFormats.GetSize() == 0)
        return;
    CTextRangeEditor editor = RangeEditor();
    // Both formats are looked up from caretIndex, so the index must be set first and this must run
    // again after an edit that replaces records.
    m_pTEP->typingRun = editor.GetRun(editor.RunAt(m_pTEP->caretIndex, nullptr));
    m_pTEP->caretParagraph = editor.GetParagraph(editor.ParagraphRecordAt(m_pTEP->caretIndex, nullptr));
}

void COTTextBlock::PlaceEditCaret(CObjectView* pView, int pos)
{
    if (!m_pTEP)
        return;
    // The caret cannot go past the final paragraph end: in a text of 6 characters, position 6
    // becomes 5. An empty text gives 0.
    pos = std::clamp(pos, 0, std::max(m_strText.GetLength() - 1, 0));
    m_pTEP->CollapseAt(pos);
    m_pTEP->caretIndex = pos;
    SetCaretIndex(pos);
    RefreshEditFormats();
    if (pView)
        CreateTextCaret(pView);
}

// ---- Copying the selection out --------------------------------------------------------------

BOOL COTTextBlock::GetSelText(CTextSnapshot& snapshot)
{
    snapshot.text.Empty();
    if (!m_pTEP)
        return TRUE;
    // The ends are ordered in locals, so a selection made backwards keeps its direction in the
    // edit state.
    const int first = std::min(m_pTEP->selectionStart, m_pTEP->selectionEnd);
    const int last = std::max(m_pTEP->selectionStart, m_pTEP->selectionEnd);
    RangeEditor().CopyRange(first, last, snapshot);
    return TRUE;
}

// ---- Taking a range out ---------------------------------------------------------------------

void COTTextBlock::DeleteSelectionFormats()
{
    if (!m_pTEP)
        return;
    CTextEditState& edit = *m_pTEP;
    // This step must come before CutSelectedText, while the characters and paragraph ends of the
    // range are still in the text. If the edit state refuses the deletion, the formats stay as
    // they are.
    if (!edit.PrepareDeletion(m_strText.GetLength()))
        return;
    const CTextBlockDefaults& defaults = CTextBlockDefaults::Get();
    RangeEditor().CutRangeFormats(edit.selectionStart, edit.selectionEnd, defaults.GetDefaultCharFormat(),
                                  defaults.GetDefaultBlockParaFormat());
}

void COTTextBlock::CutSelectedText()
{
    if (!m_pTEP)
        return;
    const CTextEditState& edit = *m_pTEP;
    const int first = edit.selectionStart;
    const int last = edit.selectionEnd;
    // The range includes both ends, so a bare caret, with first equal to last, would read as one
    // character. The character mode and equal anchor tell it apart. A text of one character is
    // only the final paragraph end and is left alone.
    if (last < first || m_strText.GetLength() < 2 ||
        (edit.charMode == 1 && edit.anchorChar == edit.currentChar && first == last))
        return;
    // With 10 characters, first 6 and last 12, the last position is brought back to 9 and the
    // count is 9 - 6 + 1 = 4.
    const int count = std::min(last, m_strText.GetLength() - 1) - first + 1;
    // Entries are removed at the cut itself, so those behind it stay with their characters. The
    // count is also held to the array's size, which may be shorter than the text.
    if (first < m_charExtra.GetSize())
        m_charExtra.RemoveAt(first, std::min<INT_PTR>(count, m_charExtra.GetSize() - first));
    if (first < m_charPos.GetSize())
        m_charPos.RemoveAt(first, std::min<INT_PTR>(count, m_charPos.GetSize() - first));
    RangeEditor().CutRangeText(first, last);
    // Evens out any difference between the entries removed and the characters the editor really
    // took out.
    FitTextCharArrays();
}

void COTTextBlock::OnEditClear(CObjectView* pView)
{
    if (!m_pTEP)
        return;
    CTextEditState& edit = *m_pTEP;
    if (edit.charMode == 1 && edit.anchorChar == edit.currentChar)
        return;
    // The ends are swapped in the edit state itself, because the steps below read them there and
    // CutSelectedText does nothing with a reversed range.
    if (edit.selectionEnd < edit.selectionStart)
        std::swap(edit.selectionStart, edit.selectionEnd);
    // A selection of nothing but the final paragraph end deletes nothing, and records nothing.
    if (edit.selectionStart >= m_strText.GetLength() - 1)
        return;
    // The record is pushed only once it holds the whole text: a record that failed to fill
    // would undo to a text that never was.
    CUndoTextState* pRecord = RecordWholeText(pView, CUndoTextEdit::kAction);
    // Without a record nothing is deleted, so a deletion from here can always be undone. This also
    // covers a block with no document.
    if (!pRecord)
        return;
    PushTextRecord(pView, pRecord);
    // Formats go first and characters second, then the redraw, and the caret last, since its
    // position is clamped to the shortened text.
    DeleteSelectionFormats();
    CutSelectedText();
    RefreshAfterTextEdit(pView);
    PlaceEditCaret(pView, edit.selectionStart);
}

// ---- Putting text in ------------------------------------------------------------------------

BOOL COTTextBlock::InsertText(CObjectView* /*pView*/, const CTextSnapshot& snapshot, int nPosition)
{
    if (snapshot.text.IsEmpty())
        return TRUE;
    // Insertion needs a text, a run and a paragraph record to go into, so a block lacking one of
    // them, as after MoveTextTo, is reset first.
    if (m_strText.IsEmpty() || m_charRuns.GetSize() == 0 || m_paraFormats.GetSize() == 0)
        ClearText(nullptr);
    // New text goes before the final paragraph end at the latest: with 6 characters, position 6
    // becomes 5.
    const int pos = std::clamp(nPosition, 0, std::max(m_strText.GetLength() - 1, 0));
    const int count = snapshot.text.GetLength();
    RangeEditor().Insert(pos, snapshot);
    // Blank entries are inserted at pos, so the entries behind it move along with their
    // characters.
    if (pos <= m_charExtra.GetSize())
        m_charExtra.InsertAt(pos, 0, count);
    if (pos <= m_charPos.GetSize())
        m_charPos.InsertAt(pos, CPoint(0, 0), count);
    FitTextCharArrays();
    m_nRedrawMode = 2;
    return TRUE;
}

int COTTextBlock::InsertFormattedText(CObjectView* pView, CObject* pRecord)
{
    CUndoTextState* pText = dynamic_cast<CUndoTextState*>(pRecord);
    if (!pText || pText->m_runs.GetSize() == 0 || pText->m_text.IsEmpty())
        return TRUE;
    if (m_strText.IsEmpty() || m_charRuns.GetSize() == 0 || m_paraFormats.GetSize() == 0)
        ClearText(nullptr);
    // The whole text takes the format of the record's first run; any further runs are not used.
    const CharFormat& format = *static_cast<const CharFormat*>(pText->m_runs[0]);
    // Read after the possible ClearText, which moves the caret back to 0.
    const int pos = GetEditCaretPosition();
    const int length = pText->m_text.GetLength();
    CTextSnapshot snapshot;
    try {
        snapshot.text = pText->m_text;
        // Inside a run of the same format the text only lengthens that run.
        int offset = 0;
        CTextRangeEditor editor = RangeEditor();
        const int run = editor.RunAt(pos, &offset);
        // At offset 0 the position is the start of a run, not inside it, so a run is supplied even
        // when the formats match.
        if (!(offset > 0 && CDrawUtils::IsSameCharFormat(*editor.GetRun(run), format))) {
            CharFormat* pRun = new CharFormat(format);
            pRun->length = length;
            snapshot.runs.Add(pRun);
        }
        // The paragraphs the text holds, in the record's paragraph format: the paragraph before
        // pos takes it where the text ends one, and the paragraph the text ends in keeps its own.
        const int ends = CTextRangeEditor::CountParagraphEnds(pText->m_text);
        // Text without a paragraph end adds no paragraph, so the snapshot then carries no
        // paragraph record.
        if (ends > 0 && pText->m_paragraphs.GetSize() > 0) {
            ParaFormat* pPara = new ParaFormat(*static_cast<const ParaFormat*>(pText->m_paragraphs[0]));
            // Text after the last paragraph end counts as one more paragraph: "a\rb" gives 1 + 1 =
            // 2, while "a\r" gives 1.
            pPara->paragraphCount = ends + (pText->m_text[length - 1] == CTextRangeEditor::kParagraphEnd ? 0 : 1);
            snapshot.paragraphs.Add(pPara);
        } else if (ends > 0) {
            // Without a paragraph format the new paragraphs join the caret's record.
            snapshot.paragraphs.Add(new ParaFormat(*editor.GetParagraph(editor.ParagraphRecordAt(pos, nullptr))));
            // The copy brought along the paragraph count of the caret's record, so it is replaced
            // by the count for the inserted text.
            static_cast<ParaFormat*>(snapshot.paragraphs[0])->paragraphCount =
                ends + (pText->m_text[length - 1] == CTextRangeEditor::kParagraphEnd ? 0 : 1);
        }
        InsertText(pView, snapshot, pos);
    } catch (const std::bad_alloc&) {
        snapshot.DeleteRecords();
        return FALSE;
    }
    // The records made above belong to the local snapshot and are freed here on success, as in the
    // handler on failure.
    snapshot.DeleteRecords();
    return TRUE;
}

// ---- The whole text to and from a snapshot --------------------------------------------------

void COTTextBlock::MoveTextTo(CTextSnapshot& snapshot)
{
    // This leaves the block without text, runs or paragraphs, not even the final paragraph end.
    // SetTextFrom or ClearText must fill it again before it is edited or its formats are read.
    snapshot.text = m_strText;
    m_strText.Empty();
    MoveRecordArray(snapshot.runs, m_charRuns);
    MoveRecordArray(snapshot.paragraphs, m_paraFormats);
    FitTextCharArrays();
    m_nRedrawMode = 2;
}

void COTTextBlock::SetTextFrom(CTextSnapshot& snapshot)
{
    // The old records are freed before the snapshot's take their place. The snapshot is emptied,
    // so it can fill only one block.
    DeleteRecordArray<CharFormat>(m_charRuns);
    DeleteRecordArray<ParaFormat>(m_paraFormats);
    m_strText = snapshot.text;
    snapshot.text.Empty();
    MoveRecordArray(m_charRuns, snapshot.runs);
    MoveRecordArray(m_paraFormats, snapshot.paragraphs);
    FitTextCharArrays();
    m_nRedrawMode = 2;
}

void COTTextBlock::ClearText(CObjectView* pView)
{
    DeleteRecordArray<CharFormat>(m_charRuns);
    DeleteRecordArray<ParaFormat>(m_paraFormats);
    ResetContent();
    FitTextCharArrays();
    m_nRedrawMode = 2;
    if (!m_pTEP)
        return;
    CTextEditState& edit = *m_pTEP;
    // Old positions refer to text that is gone, so selection, anchor and caret all return to 0.
    // Equal anchor and current character with charMode 1 is the state OnEditClear takes for a bare
    // caret.
    edit.selectionStart = edit.selectionEnd = 0;
    edit.anchorChar = edit.currentChar = 0;
    edit.caretLine = edit.caretColumn = 0;
    edit.caretIndex = 0;
    edit.charMode = 1;
    // Comes after caretIndex is reset and the content renewed, because the formats are looked up
    // from both.
    RefreshEditFormats();
    if (pView)
        CreateTextCaret(pView);
}
