// The range operations every text edit of a frame rests on: copying the selection out with its
// formats, taking a range's formats out before its characters go, and putting detached text
// back in. Each keeps the story whole: run lengths add up to the text, paragraph counts to its
// paragraph ends, and the per-character arrays hold one entry per character.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/StoryDefaults.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextRangeEditor.h"
#include "text/frame/TextSnapshot.h"
#include "undo/UndoTextState.h"

namespace {

// The cast is unchecked, so story.runs may hold nothing but CharFormat records; the caller must
// also keep the index within the array.
CharFormat* EditStepRun(const CStory& story, int index)
{
    return static_cast<CharFormat*>(story.runs[index]);
}

ParaFormat* EditStepParagraph(const CStory& story, int index)
{
    return static_cast<ParaFormat*>(story.paragraphs[index]);
}

// Paragraph ends before pos: the number of the paragraph pos lies in.
int EditStepParagraphNumber(const CStory& story, int pos)
{
    // A paragraph end at pos itself is not counted, because it belongs to the paragraph it closes.
    // With ends at 4 and 9, positions 0 to 4 give 0 and positions 5 to 9 give 1. A pos past the
    // text counts like the text's length.
    const int end = std::min(pos, story.GetTextLength());
    int count = 0;
    for (int i = 0; i < end; ++i)
        if (story.text[i] == CStory::kParagraphEnd)
            ++count;
    return count;
}

int EditStepCountParagraphEnds(const CString& text)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == CStory::kParagraphEnd)
            ++count;
    return count;
}

CharFormat EditStepDefaultRun()
{
    const CStoryDefaults* pDefaults = CStoryDefaults::Find();
    return pDefaults ? pDefaults->GetDefaultCharFormat() : CharFormat();
}

ParaFormat EditStepDefaultParagraph()
{
    const CStoryDefaults* pDefaults = CStoryDefaults::Find();
    return pDefaults ? pDefaults->GetDefaultParaFormat() : ParaFormat();
}

}  // namespace

// ---- Position lookups and the per-character arrays ----------------------------------------------

int CTextFrame::ParaRecordAt(const CStory& story, int pos, int* pIndexInRecord)
{
    // One record stands for paragraphCount consecutive paragraphs, so the paragraph number is
    // walked through the running sums. With counts 2 and 3, paragraph 3 fails 3 < 2, then meets 3
    // < 5: record 1, index 1 in it. The last record also takes any number beyond the sum, with the
    // index held to its last paragraph.
    const int number = EditStepParagraphNumber(story, pos);
    int start = 0;
    const int count = static_cast<int>(story.paragraphs.GetSize());
    for (int i = 0; i < count; ++i) {
        const int records = EditStepParagraph(story, i)->paragraphCount;
        if (number < start + records || i == count - 1) {
            if (pIndexInRecord)
                *pIndexInRecord = std::max(0, std::min(number - start, std::max(records - 1, 0)));
            return i;
        }
        start += records;
    }
    // Without records the answer is still 0, which is no valid index then; a caller must know that
    // the array is not empty before using it.
    if (pIndexInRecord)
        *pIndexInRecord = 0;
    return 0;
}

// Resizing adds or drops entries at the tail only. An edit in the middle must therefore first
// insert or remove entries at its own position, or the entries behind it would slide onto other
// characters.
void CTextFrame::FitCharArrays(CStory& story)
{
    const int length = story.GetTextLength();
    story.charKerning.SetSize(length);
    story.charPositions.SetSize(length);
}

// The text must already contain the new characters, because the closing fit takes its length.
// Inserting 2 at position 3 of 5 gives arrays of 7 to match a text of 7; were the text still 5
// long, the last two entries would be cut off again.
void CTextFrame::InsertCharEntries(CStory& story, int pos, int count)
{
    if (count > 0) {
        if (pos <= story.charKerning.GetSize())
            story.charKerning.InsertAt(pos, 0, count);
        if (pos <= story.charPositions.GetSize())
            story.charPositions.InsertAt(pos, CPoint(0, 0), count);
    }
    FitCharArrays(story);
}

// The count is cut to what each array holds behind pos, so a range reaching past an array's end
// removes only its tail.
void CTextFrame::RemoveCharEntries(CStory& story, int pos, int count)
{
    if (count > 0 && pos >= 0) {
        if (pos < story.charKerning.GetSize())
            story.charKerning.RemoveAt(pos, std::min<INT_PTR>(count, story.charKerning.GetSize() - pos));
        if (pos < story.charPositions.GetSize())
            story.charPositions.RemoveAt(pos, std::min<INT_PTR>(count, story.charPositions.GetSize() - pos));
    }
    FitCharArrays(story);
}

// ---- Copying the selection out -------------------------------------------------------------------

BOOL CTextFrame::GetSelText(CTextSnapshot& snapshot)
{
    CStory* pStory = GetStory();
    if (!pStory || !editState)
        return TRUE;
    const int length = pStory->GetTextLength();
    // Both selection ends are inclusive. They are clamped in local copies, so the selection itself
    // stays as it is; an empty or reversed range leaves the snapshot untouched.
    const int first = std::max<int>(editState->selectionStart, 0);
    const int last = std::min<int>(editState->selectionEnd, length - 1);
    if (last < first)
        return TRUE;
    snapshot.text.Empty();
    CTextRangeEditor(pStory->text, pStory->runs, pStory->paragraphs).CopyRange(first, last, snapshot);
    return TRUE;
}

// ---- Taking a range out -------------------------------------------------------------------------

void CTextFrame::RemoveRangeFormats()
{
    CStory* pStory = GetStory();
    if (!pStory || !editState)
        return;
    CTextEditState& edit = *editState;
    const int length = pStory->GetTextLength();
    if (!edit.PrepareDeletion(length))
        return;
    const int first = edit.selectionStart;
    const int last = edit.selectionEnd;
    // The characters are still in the text here, so the fit inside this call pads the arrays back
    // to the old length. Removing 3 to 5 from 10 entries leaves 7, padded to 10; once CutSelection
    // has shortened the text to 7, its own fit drops the padding.
    RemoveCharEntries(*pStory, first, last - first + 1);
    CTextRangeEditor(pStory->text, pStory->runs, pStory->paragraphs)
        .CutRangeFormats(first, last, EditStepDefaultRun(), EditStepDefaultParagraph());
}

void CTextFrame::CutSelection(CObjectView* pView)
{
    CStory* pStory = GetStory();
    if (!pStory || !editState)
        return;
    const int length = pStory->GetTextLength();
    RemoveRangeFormats();
    CTextEditState& edit = *editState;
    // A story keeps at least one paragraph end. Otherwise the inclusive range goes: 3 to 5 joins
    // Left(3) and Mid(6). In character mode a bare caret and a one-character selection can both
    // have equal ends, so only anchorChar against currentChar tells them apart.
    if (length <= 1) {
        pStory->text = CString(CStory::kParagraphEnd);
    } else if (edit.selectionEnd >= edit.selectionStart && !(edit.charMode == 1 && edit.anchorChar == edit.currentChar &&
                                                            edit.selectionStart == edit.selectionEnd)) {
        pStory->text = pStory->text.Left(edit.selectionStart) + pStory->text.Mid(edit.selectionEnd + 1);
    }
    if (pStory->GetTextLength() == 1)
        ResetStoryContent(*pStory);
    FitCharArrays(*pStory);

    RefreshAfterEdit(pView);
    edit.selectionEnd = edit.selectionStart;
    edit.currentChar = edit.anchorChar;
    edit.charMode = 1;
    // SetCaretIndex finds the line from the layout, so it follows the refresh. caretIndex must be
    // set before RefreshTypingFormats, which looks up the paragraph by it, and caretLine before
    // CreateTextCaret, which gives up on a line outside the layout.
    SetCaretIndex(edit.selectionStart);
    edit.caretIndex = edit.selectionStart;
    RefreshTypingFormats();
    CreateTextCaret(pView);
    ReflowChainAfter(pView);
}

// ---- Putting text in ----------------------------------------------------------------------------

BOOL CTextFrame::InsertText(CObjectView* pView, const CTextSnapshot& snapshot, int nPosition)
{
    CStory* pStory = GetStory();
    if (!pStory && !MakeStoryForEdit(pView))
        return TRUE;
    // The story is fetched again because MakeStoryForEdit may only now have made it.
    pStory = GetStory();
    if (!pStory)
        return TRUE;
    const int pos = std::max(0, std::min(nPosition, pStory->GetTextLength()));
    CTextRangeEditor(pStory->text, pStory->runs, pStory->paragraphs).Insert(pos, snapshot);
    InsertCharEntries(*pStory, pos, snapshot.text.GetLength());
    return TRUE;
}

int CTextFrame::InsertFormattedText(CObjectView* pView, CObject* pRecord)
{
    CUndoTextState* pText = dynamic_cast<CUndoTextState*>(pRecord);
    if (!pText || pText->m_runs.GetSize() == 0 || pText->m_text.IsEmpty())
        return TRUE;
    if (!GetStory() && !MakeStoryForEdit(pView))
        return TRUE;
    CStory* pStory = GetStory();
    if (!pStory)
        return TRUE;
    // The upper limit is the last character, not the text's length, so the insertion lands before
    // the final paragraph end.
    const int pos = std::max(0, std::min(GetCaretCharIndex(), pStory->GetTextLength() - 1));
    const int textLength = pText->m_text.GetLength();
    const CharFormat& format = *static_cast<const CharFormat*>(pText->m_runs[0]);
    const int runIndex = pStory->GetRunIndex(pos);
    // Only a caret strictly inside a run of the same format lengthens that run. At a run's first
    // character a new run is inserted even if the formats match; elsewhere the run is split at pos
    // and the new one goes between.
    const BOOL insideRun = pos != pStory->GetRunStart(pos);
    if (insideRun && CDrawUtils::IsSameCharFormat(*EditStepRun(*pStory, runIndex), format)) {
        EditStepRun(*pStory, runIndex)->length += textLength;
    } else {
        // The record's run takes exactly the characters inserted, whatever count it carries.
        CharFormat* pInserted = new CharFormat(format);
        pInserted->length = textLength;
        pStory->runs.InsertAt(CTextRangeEditor(pStory->text, pStory->runs, pStory->paragraphs).SplitRunAt(pos), pInserted);
    }
    // The new paragraph ends join the paragraph group at the caret, so the counts stay those of
    // the text whatever paragraph format the record brought.
    const int ends = EditStepCountParagraphEnds(pText->m_text);
    if (ends > 0)
        EditStepParagraph(*pStory, ParaRecordAt(*pStory, pos, nullptr))->paragraphCount += ends;
    pStory->text = pStory->text.Left(pos) + pText->m_text + pStory->text.Mid(pos);
    InsertCharEntries(*pStory, pos, textLength);
    return TRUE;
}
