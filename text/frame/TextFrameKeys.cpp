// The keys of an edited frame: the caret keys move over the lines (and on into the frames before
// and after in the chain), Delete takes out the character after the caret as a recorded step.
// No key extends a selection; Shift and Ctrl change nothing.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "curves/ShapeCurve.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "platform/res/VirtualKeys.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoTextEdit.h"

// The virtual key codes from VK_PRIOR to VK_DOWN are contiguous: Page Up, Page Down, End, Home and
// the four arrows. Delete lies outside that range and is tested on its own.
BOOL CTextFrame::IsCaretKey(UINT nChar)
{
    return (nChar >= VK_PRIOR && nChar <= VK_DOWN) || nChar == VK_DELETE;
}

BOOL CTextFrame::IsTypableChar(UINT nChar)
{
    // Code page 1252 prints from the space on, apart from DEL; every other control character
    // would reach the story as a byte nothing can show or compose.
    return nChar == '\t' || (nChar >= 0x20 && nChar <= 0xFF && nChar != 0x7F);
}

int CTextFrame::GetLineChars(int nLine) const
{
    // A line outside the layout counts as empty, so callers may pass a caret line the layout no
    // longer has.
    if (nLine < 0 || nLine >= layout.GetLineCount())
        return 0;
    return static_cast<int>(layout.lineCharCount[nLine]);
}

void CTextFrame::OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Keys are ignored while the view holds the mouse, so the caret cannot move in the middle of a
    // drag.
    if ((pView && pView->HasMouseCapture()) || !IsCaretKey(nChar))
        return;
    if (CCurrentTool::Get() == CCurrentTool::kShapeTool && frameShape) {
        PassKeyToFrameShape(pView, nChar, nRepCnt, nFlags);
        return;
    }
    CStory* pStory = GetStory();
    if (!pStory || !editState || layout.GetLineCount() == 0)
        return;
    // This is read before the caret moves, because FinishCaretMove needs to know whether there is
    // a highlight to take away. Delete with a selection removes the selection; the other keys drop
    // it and move.
    const BOOL hadSelection = HasSelection();
    if (hadSelection && nChar == VK_DELETE) {
        OnEditClear(pView);
        return;
    }
    CTextEditState& edit = *editState;
    // Line, run and paragraph are noted before the move, so that FinishCaretMove can refresh only
    // what changed.
    const LONG oldLine = edit.caretLine;
    const int oldRun = pStory->GetTypingRunIndex(edit.caretIndex);
    const int oldParagraph = ParaRecordAt(*pStory, edit.caretIndex, nullptr);
    if (nChar == VK_DELETE) {
        // The story keeps at least one character, so with a single one left there is nothing to
        // delete.
        if (pStory->GetTextLength() < 2) {
            if (pView)
                pView->Beep();
            return;
        }
        // The story's last character cannot be deleted. With a length of 5, a caret at 3 deletes
        // and a caret at 4 falls through to FinishCaretMove with the text unchanged.
        if (edit.caretIndex < pStory->GetTextLength() - 1) {
            DeleteAtCaret(pView);
            return;
        }
    } else if (MoveCaretByKey(pView, nChar)) {
        // Editing went on in another frame of the chain.
        return;
    }
    FinishCaretMove(pView, hadSelection, oldLine, oldRun, oldParagraph);
}

// TRUE means another frame has taken over the editing, and the caller must not go on with this
// frame's edit state. FALSE also covers a key with nowhere to go. In the switch below only
// caretLine and caretColumn change; FinishCaretMove derives the character index from them.
BOOL CTextFrame::MoveCaretByKey(CObjectView* pView, UINT nChar)
{
    if (HasFlowData())
        return MoveFlowCaretByKey(pView, nChar);
    CTextEditState& edit = *editState;
    const int lines = layout.GetLineCount();
    const int count = GetLineChars(edit.caretLine);
    switch (nChar) {
    case VK_PRIOR:
        edit.caretLine = 0;
        edit.caretColumn = 0;
        break;
    case VK_NEXT: {
        int last = 0;
        for (int i = lines - 1; i >= 0; --i)
            if (GetLineChars(i) > 0) {
                last = i;
                break;
            }
        edit.caretLine = last;
        edit.caretColumn = std::max(GetLineChars(last) - 1, 0);
        break;
    }
    case VK_HOME:
        edit.caretColumn = 0;
        break;
    case VK_END:
        // The caret's last place is on the final character of the line, not behind it: a line of
        // 12 characters ends at column 11. The maximum keeps an empty line at column 0.
        edit.caretColumn = std::max(count - 1, 0);
        break;
    case VK_LEFT:
        if (edit.caretColumn > 0) {
            --edit.caretColumn;
        } else if (edit.caretLine > 0) {
            --edit.caretLine;
            // Going left from column 0 lands on the last character of the line above. On the first
            // line the move goes on into the previous frame.
            edit.caretColumn = std::max(GetLineChars(edit.caretLine) - 1, 0);
        } else {
            return MoveEditToPreviousFrame(pView);
        }
        break;
    case VK_RIGHT:
        if (edit.caretColumn < count - 1) {
            ++edit.caretColumn;
        } else if (edit.caretLine < lines - 1) {
            ++edit.caretLine;
            edit.caretColumn = 0;
        } else {
            return MoveEditToNextFrame(pView);
        }
        break;
    case VK_UP:
        if (edit.caretLine == 0)
            return MoveEditToPreviousFrame(pView);
        --edit.caretLine;
        edit.caretColumn = std::max(std::min<int>(edit.caretColumn, GetLineChars(edit.caretLine) - 1), 0);
        break;
    case VK_DOWN:
        if (edit.caretLine >= lines - 1)
            return MoveEditToNextFrame(pView);
        ++edit.caretLine;
        edit.caretColumn = std::max(std::min<int>(edit.caretColumn, GetLineChars(edit.caretLine) - 1), 0);
        break;
    default:
        break;
    }
    return FALSE;
}

BOOL CTextFrame::MoveEditToPreviousFrame(CObjectView* pView)
{
    CStory* pStory = GetStory();
    const int index = pStory ? pStory->GetFrameIndex(this) : -1;
    // There is no way back from the first frame of the chain, or from one whose text starts at the
    // beginning of the story.
    if (index <= 0 || firstChar <= 0)
        return FALSE;
    // firstChar - 1 is the last character before this frame's share. The editing may have left
    // this frame after the call, so the rest works on pPrevious.
    CTextFrame* pPrevious = MoveEditToFrame(pView, index - 1, firstChar - 1);
    if (!pPrevious)
        return FALSE;
    pPrevious->SetCaretIndex(pPrevious->lastChar);
    pPrevious->CreateTextCaret(pView);
    return TRUE;
}

BOOL CTextFrame::MoveEditToNextFrame(CObjectView* pView)
{
    CStory* pStory = GetStory();
    const int index = pStory ? pStory->GetFrameIndex(this) : -1;
    // lastChar is inclusive, so a frame that shows the story's last character has nothing to hand
    // on, even when more frames follow.
    if (index < 0 || index + 1 >= pStory->GetFrameCount() || lastChar >= pStory->GetTextLength() - 1)
        return FALSE;
    return MoveEditToFrame(pView, index + 1, lastChar + 1) != nullptr;
}

void CTextFrame::FinishCaretMove(CObjectView* pView, BOOL hadSelection, LONG oldLine, int oldRun, int oldParagraph)
{
    CStory* pStory = GetStory();
    CTextEditState& edit = *editState;
    // The highlight is redrawn while the edit state still holds the old range; the lines below
    // collapse it.
    if (hadSelection)
        RedrawSelection(pView);
    edit.caretIndex = GetCaretCharIndex();
    edit.charMode = 1;
    // Anchor and current character are made equal in character mode, which GetSelectedText reads
    // as an empty selection. All the ends must move together, or a stale range would remain.
    edit.anchorChar = edit.currentChar = edit.selectionStart = edit.selectionEnd = edit.caretIndex;
    if (edit.caretLine != oldLine)
        CreateTextCaret(pView);
    // A new run refreshes the typing formats and the text controls; a new paragraph within the
    // same run refreshes only the formats.
    if (pStory->GetTypingRunIndex(edit.caretIndex) != oldRun) {
        RefreshTypingFormats();
        UpdateTextUI();
    }
    if (ParaRecordAt(*pStory, edit.caretIndex, nullptr) != oldParagraph)
        RefreshTypingFormats();
    ScrollCaretIntoSight(pView);
}

void CTextFrame::DeleteAtCaret(CObjectView* pView)
{
    CStory* pStory = GetStory();
    CTextEditState& edit = *editState;
    const int pos = edit.caretIndex;
    // The undo record is made before the text changes, since it has to hold the story as it was.
    // If none can be made, nothing is deleted.
    CUndoTextEdit* pRecord = RecordWholeStory(pView, pos);
    if (!pRecord)
        return;
    PushEditRecord(pView, pRecord);
    DeleteCharMergingParagraph(*pStory, pos);
    // A story with one character or less, or without any run or paragraph record, is rebuilt to
    // its default, so the code after this finds a usable story.
    if (pStory->GetTextLength() <= 1 || pStory->runs.GetSize() == 0 || pStory->paragraphs.GetSize() == 0)
        ResetStoryContent(*pStory);
    RefreshAfterEdit(pView);
    // The layout is new by now and this frame may show fewer characters. If pos is 40 and lastChar
    // is now 38, a frame without a flow region shows the caret at 38. The index set below is
    // limited by the story's length instead.
    const int caret = flowRegion ? pos : std::min<int>(pos, lastChar);
    SetCaretIndex(caret);
    edit.caretIndex = std::min(pos, pStory->GetTextLength() - 1);
    edit.anchorChar = edit.currentChar = edit.selectionStart = edit.selectionEnd = edit.caretIndex;
    RefreshTypingFormats();
    // The following frames are done last, after this frame has its new share of the text.
    ReflowChainAfter(pView);
}

void CTextFrame::DeleteCharMergingParagraph(CStory& story, int pos)
{
    // The character and its record are looked up before the deletion, because afterwards pos names
    // the character that followed.
    const BOOL wasParagraphEnd = story.text[pos] == CStory::kParagraphEnd;
    const int record = ParaRecordAt(story, pos, nullptr);
    DeleteRunChar(story, pos);
    if (!wasParagraphEnd || record >= story.paragraphs.GetSize())
        return;
    // The paragraph of the caret and the one after it are one now: its record counts one less.
    ParaFormat* pPara = static_cast<ParaFormat*>(story.paragraphs[record]);
    // One record can stand for several paragraphs. A count of 3 drops to 2 and the record stays; a
    // count of 1 drops to 0 and the record has to go.
    if (--pPara->paragraphCount > 0)
        return;
    // The story keeps at least one paragraph record, so the last one gets its count of 1 back.
    if (story.paragraphs.GetSize() == 1) {
        pPara->paragraphCount = 1;
        return;
    }
    // The array holds plain pointers, so RemoveAt does not free the record; it is deleted here
    // first.
    delete pPara;
    story.paragraphs.RemoveAt(record);
}

void CTextFrame::ResetStoryContent(CStory& story)
{
    // The character arrays are fitted last, to the default text that ResetToDefault has put in.
    story.Clear();
    story.ResetToDefault();
    FitCharArrays(story);
}

void CTextFrame::PassKeyToFrameShape(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CShapeCurve* pShape = GetFrameShape();
    if (!pShape)
        return;
    pShape->OnKeyDown(pView, nChar, nRepCnt, nFlags);
    // The text is flowed anew only when the shape reports the key as handled, so other keys cost
    // no layout.
    if (pShape->keyHandled && pView)
        FinishShapeEdit(pView);
}
