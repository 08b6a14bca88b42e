// The caret and selection steps the editing code shares: the caret's story index from its line
// and column, the formats typing takes at the caret, collapsing and starting a selection, and
// hiding the caret together with the selection's highlight.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"

// Turns the edit state's caret line and column into a story index, points the typing formats at
// the caret, and keeps two descriptions of a selection in step. In character mode anchorChar and
// currentChar bound it with an exclusive upper end, while selectionStart and selectionEnd mark
// whole lines with an inclusive end. A press sets both and then moves the caret. Nothing here acts
// unless the frame has an edit state.
int CTextFrame::GetCaretCharIndex()
{
    const CStory* pStory = GetStory();
    if (!editState || !pStory)
        return 0;
    const int lines = layout.GetLineCount();
    // In a flow region caretLine counts bands, so it is first turned into the layout line that
    // begins the band.
    const int before = flowRegion ? GetBandFirstLine(editState->caretLine) : static_cast<int>(editState->caretLine);
    int index = firstChar;
    for (int n = 0; n < std::min(before, lines); ++n)
        index += static_cast<int>(layout.lineCharCount[n]);
    index += editState->caretColumn;
    // With firstChar 100, lines of 12 and 9 characters before the caret and column 3 the sum is
    // 124; a story of 120 characters caps it at 119. The inner max keeps the upper bound at 0 for
    // an empty story.
    return std::clamp(index, 0, std::max(pStory->GetTextLength() - 1, 0));
}

void CTextFrame::ClearSelection()
{
    if (!editState)
        return;
    editState->selectionStart = 0;
    editState->selectionEnd = 0;
    editState->anchorChar = 0;
    editState->currentChar = 0;
}

// typingRun points at the story's own run object, not a copy. An index outside the runs leaves the
// former pointer in place.
void CTextFrame::SyncTypingRun()
{
    const CStory* pStory = GetStory();
    if (!pStory || !editState)
        return;
    const int index = pStory->GetTypingRunIndex(editState->caretIndex);
    if (index >= 0 && index < pStory->runs.GetSize())
        editState->typingRun = static_cast<CharFormat*>(pStory->runs[index]);
}

void CTextFrame::SyncCaretParagraph()
{
    const CStory* pStory = GetStory();
    if (!pStory || !editState)
        return;
    const int index = flowRegion ? GetBandParaRecord(editState->caretLine) : GetParaRecordOfLine(editState->caretLine);
    if (index >= 0 && index < pStory->paragraphs.GetSize())
        editState->caretParagraph = static_cast<ParaFormat*>(pStory->paragraphs[index]);
}

void CTextFrame::SyncCaretFormat()
{
    SyncTypingRun();
    SyncCaretParagraph();
}

void CTextFrame::SetEmptySelectionAt(int nPos)
{
    if (!editState)
        return;
    // Character mode is needed here: in line mode an equal start and end still stand for one
    // selected character.
    editState->charMode = 1;
    editState->anchorChar = nPos;
    editState->currentChar = nPos;
    editState->selectionStart = nPos;
    editState->selectionEnd = nPos;
}

// The last character has index length - 1, so with 10 characters the answer is FALSE at index 9
// only.
BOOL CTextFrame::IsCaretNotAtEnd() const
{
    const CStory* pStory = GetStory();
    if (!pStory || !editState)
        return FALSE;
    return pStory->GetTextLength() != editState->caretIndex + 1;
}

void CTextFrame::RedrawSelection(CObjectView* pView)
{
    if (!editState)
        return;
    CTextEditState& edit = *editState;
    if (edit.charMode == 0) {
        SetSelection(pView, edit.selectionStart, edit.selectionEnd);
    } else if (edit.anchorChar != edit.currentChar) {
        // SetSelection takes an inclusive end here: anchor 7 and current 3 pass 3 to 6.
        SetSelection(pView, std::min(edit.anchorChar, edit.currentChar), std::max(edit.anchorChar, edit.currentChar) - 1);
    }
    edit.charMode = 1;
    // With both ends equal in character mode, a second call passes no range to SetSelection.
    edit.currentChar = edit.anchorChar;
    edit.selectionEnd = edit.selectionStart;
}

void CTextFrame::ClearSelectionHighlight(CObjectView* pView)
{
    RedrawSelection(pView);
}

void CTextFrame::SetCaretFromPoint(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    const CStory* pStory = GetStory();
    if (!editState || layout.GetLineCount() == 0 || !pStory)
        return;
    CTextEditState& edit = *editState;
    CRect text;
    GetTextRect(text);
    // Left of the text's left edge a press selects whole lines.
    edit.charMode = x > text.left + textInsets.left ? 1 : 0;
    if (edit.charMode == 0) {
        const int line = LineFromPoint(pView, x, y);
        edit.anchorLine = line;
        edit.currentLine = line;
        InvertLines(pView, line, line);
        edit.selectionStart = GetLineStart(line);
        // The end is inclusive: a line starting at 40 with 15 characters ends at 54.
        edit.selectionEnd = edit.selectionStart + static_cast<LONG>(layout.lineCharCount[line]) - 1;
    } else {
        const int c = CharFromPoint(pView, x, y);
        edit.anchorChar = c;
        edit.currentChar = c;
        // Below the text the caret stands before the last paragraph mark.
        const int at = c == pStory->GetTextLength() ? c - 1 : c;
        edit.selectionStart = std::max(at, 0);
        edit.selectionEnd = edit.selectionStart;
    }
    // Kept before SetCaretIndex, so that the test below can tell whether the caret changed line.
    const LONG oldLine = edit.caretLine;
    SetCaretIndex(edit.selectionStart);
    edit.caretIndex = edit.selectionStart;
    // The caret's height follows its line.
    if (edit.caretLine == oldLine)
        MoveCaretToPoint(pView);
    else
        CreateTextCaret(pView);
}

void CTextFrame::OnHideCaret(CObjectView* pView)
{
    if (!editState)
        return;
    pView->HideEditCaret();
    SetCharSelection(pView);
}

void CTextFrame::OnShowCaret(CObjectView* pView)
{
    if (!editState)
        return;
    CPoint caret;
    GetCaretPoint(caret, pView);
    pView->SetEditCaretPos(caret);
    pView->ShowEditCaret();
    SetCharSelection(pView);
}

// True only while the frame is being edited; a frame that merely has a story gives FALSE.
BOOL CTextFrame::HasTextContent()
{
    return storyId > 0 && editState != nullptr;
}
