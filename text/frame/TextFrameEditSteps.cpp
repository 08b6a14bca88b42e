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
#include "text/frame/TextSnapshot.h"
#include "undo/UndoTextState.h"

namespace {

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

// How much of [first, last] (inclusive) the span [start, start + length) holds.
LONG EditStepOverlap(int start, LONG length, int first, int last)
{
    const int from = std::max(start, first);
    const int to = std::min<int>(start + length - 1, last);
    return to < from ? 0 : to - from + 1;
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

// Every run in [first, last] of the array loses what it holds of the characters, and a run
// left with none goes; runs outside keep their length.
void EditStepCutRuns(CStory& story, int first, int last)
{
    int start = 0;
    for (int i = 0; i < story.runs.GetSize();) {
        CharFormat* pRun = EditStepRun(story, i);
        const LONG length = pRun->length;
        const LONG lost = EditStepOverlap(start, length, first, last);
        start += length;
        if (lost > 0) {
            pRun->length -= lost;
            if (pRun->length <= 0) {
                delete pRun;
                story.runs.RemoveAt(i);
                continue;
            }
        }
        ++i;
    }
}

// Every record loses the paragraphs of [first, last] (paragraph numbers) it counts.
void EditStepCutParagraphs(CStory& story, int first, int last)
{
    int start = 0;
    for (int i = 0; i < story.paragraphs.GetSize();) {
        ParaFormat* pPara = EditStepParagraph(story, i);
        const LONG count = pPara->paragraphCount;
        const LONG lost = EditStepOverlap(start, count, first, last);
        start += count;
        if (lost > 0) {
            pPara->paragraphCount -= lost;
            if (pPara->paragraphCount <= 0 && story.paragraphs.GetSize() > 1) {
                delete pPara;
                story.paragraphs.RemoveAt(i);
                continue;
            }
        }
        ++i;
    }
}

// The index of the run that begins at pos, splitting the run there when pos lies inside it;
// the run count when pos is the text's end.
int EditStepRunBoundary(CStory& story, int pos)
{
    int start = 0;
    for (int i = 0; i < story.runs.GetSize(); ++i) {
        CharFormat* pRun = EditStepRun(story, i);
        if (pos == start)
            return i;
        if (pos < start + pRun->length) {
            CharFormat* pFirst = new CharFormat(*pRun);
            pFirst->length = pos - start;
            pRun->length -= pFirst->length;
            story.runs.InsertAt(i, pFirst);
            return i + 1;
        }
        start += pRun->length;
    }
    return static_cast<int>(story.runs.GetSize());
}

}  // namespace

// ---- Position lookups and the per-character arrays ----------------------------------------------

int CTextFrame::ParaRecordAt(const CStory& story, int pos, int* pIndexInRecord)
{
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
    if (pIndexInRecord)
        *pIndexInRecord = 0;
    return 0;
}

void CTextFrame::FitCharArrays(CStory& story)
{
    const int length = story.GetTextLength();
    story.charKerning.SetSize(length);
    story.charPositions.SetSize(length);
}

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
    const int first = std::max<int>(editState->selectionStart, 0);
    const int last = std::min<int>(editState->selectionEnd, length - 1);
    if (last < first)
        return TRUE;
    snapshot.text = pStory->text.Mid(first, last - first + 1);

    int start = 0;
    for (int i = 0; i < pStory->runs.GetSize(); ++i) {
        const CharFormat* pRun = EditStepRun(*pStory, i);
        const LONG covered = EditStepOverlap(start, pRun->length, first, last);
        start += pRun->length;
        if (covered > 0) {
            CharFormat* pCopy = new CharFormat(*pRun);
            pCopy->length = covered;
            snapshot.runs.Add(pCopy);
        }
    }

    int firstIndex = 0;
    int lastIndex = 0;
    const int firstRecord = ParaRecordAt(*pStory, first, &firstIndex);
    const int lastRecord = ParaRecordAt(*pStory, last, &lastIndex);
    const BOOL endsParagraph = pStory->text[last] == CStory::kParagraphEnd;
    if (firstRecord == lastRecord && firstIndex == lastIndex && !endsParagraph)
        return TRUE;
    // The selection's paragraphs, complete or partial, by number.
    const int firstNumber = EditStepParagraphNumber(*pStory, first);
    const int lastNumber = EditStepParagraphNumber(*pStory, last);
    start = 0;
    for (int i = 0; i < pStory->paragraphs.GetSize(); ++i) {
        const ParaFormat* pPara = EditStepParagraph(*pStory, i);
        const LONG covered = EditStepOverlap(start, pPara->paragraphCount, firstNumber, lastNumber);
        start += pPara->paragraphCount;
        if (i >= firstRecord && i <= lastRecord && covered > 0) {
            ParaFormat* pCopy = new ParaFormat(*pPara);
            pCopy->paragraphCount = covered;
            snapshot.paragraphs.Add(pCopy);
        }
    }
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
    if (edit.selectionEnd >= length - 1)
        edit.selectionEnd = std::max(length - 2, 0);
    if (edit.charMode == 1 && edit.anchorChar == edit.currentChar && edit.selectionStart == edit.selectionEnd)
        return;
    if (edit.selectionStart < 0)
        edit.selectionStart = 0;
    const int first = edit.selectionStart;
    const int last = edit.selectionEnd;
    // Nothing but the final paragraph end was selected, or the story has nothing else.
    if (last < first || length < 2)
        return;

    RemoveCharEntries(*pStory, first, last - first + 1);
    // The paragraphs whose ends are cut: from the first one's to the last one's, that one only
    // when its own end is among the characters.
    const int firstNumber = EditStepParagraphNumber(*pStory, first);
    const int lastNumber = EditStepParagraphNumber(*pStory, last) - 1 +
                           (pStory->text[last] == CStory::kParagraphEnd ? 1 : 0);
    EditStepCutRuns(*pStory, first, last);
    if (lastNumber >= firstNumber)
        EditStepCutParagraphs(*pStory, firstNumber, lastNumber);

    if (pStory->runs.GetSize() == 0) {
        CharFormat* pRun = new CharFormat(EditStepDefaultRun());
        pRun->length = length - (last - first + 1);
        pStory->runs.Add(pRun);
    }
    if (pStory->paragraphs.GetSize() == 0) {
        ParaFormat* pPara = new ParaFormat(EditStepDefaultParagraph());
        pPara->paragraphCount = 1;
        pStory->paragraphs.Add(pPara);
    }
}

void CTextFrame::CutSelection(CObjectView* pView)
{
    CStory* pStory = GetStory();
    if (!pStory || !editState)
        return;
    const int length = pStory->GetTextLength();
    RemoveRangeFormats();
    CTextEditState& edit = *editState;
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
    pStory = GetStory();
    if (!pStory)
        return TRUE;
    const int pos = std::max(0, std::min(nPosition, pStory->GetTextLength()));
    pStory->text = pStory->text.Left(pos) + snapshot.text + pStory->text.Mid(pos);
    InsertCharEntries(*pStory, pos, snapshot.text.GetLength());

    int runIndex = EditStepRunBoundary(*pStory, pos);
    LONG carried = 0;
    for (INT_PTR i = 0; i < snapshot.runs.GetSize(); ++i) {
        CharFormat* pCopy = new CharFormat(*static_cast<const CharFormat*>(snapshot.runs[i]));
        carried += pCopy->length;
        pStory->runs.InsertAt(runIndex++, pCopy);
    }
    // Characters the snapshot's runs do not count (a symbol that joined the run at its place
    // brings none) join the run after them, so the runs still cover the text.
    const LONG missing = snapshot.text.GetLength() - carried;
    if (missing != 0 && pStory->runs.GetSize() > 0) {
        const int joined = std::min<int>(runIndex, static_cast<int>(pStory->runs.GetSize()) - 1);
        EditStepRun(*pStory, joined)->length += missing;
    }

    const INT_PTR recordCount = snapshot.paragraphs.GetSize();
    if (recordCount == 0)
        return TRUE;
    int indexInRecord = 0;
    int paraIndex = ParaRecordAt(*pStory, pos, &indexInRecord);
    if (indexInRecord != 0) {
        ParaFormat* pPara = EditStepParagraph(*pStory, paraIndex);
        ParaFormat* pFirst = new ParaFormat(*pPara);
        pFirst->paragraphCount = indexInRecord;
        pPara->paragraphCount -= indexInRecord;
        pStory->paragraphs.InsertAt(paraIndex++, pFirst);
    }
    for (INT_PTR i = 0; i + 1 < recordCount; ++i)
        pStory->paragraphs.InsertAt(paraIndex++, new ParaFormat(*static_cast<const ParaFormat*>(snapshot.paragraphs[i])));
    ParaFormat* pLast = new ParaFormat(*static_cast<const ParaFormat*>(snapshot.paragraphs[recordCount - 1]));
    const int textLength = snapshot.text.GetLength();
    // Text that does not end its last paragraph joins the paragraph it lands in.
    if (textLength == 0 || snapshot.text[textLength - 1] != CStory::kParagraphEnd)
        --pLast->paragraphCount;
    if (pLast->paragraphCount > 0)
        pStory->paragraphs.InsertAt(paraIndex, pLast);
    else
        delete pLast;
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
    const int pos = std::max(0, std::min(GetCaretCharIndex(), pStory->GetTextLength() - 1));
    const int textLength = pText->m_text.GetLength();
    const CharFormat& format = *static_cast<const CharFormat*>(pText->m_runs[0]);
    const int runIndex = pStory->GetRunIndex(pos);
    const BOOL insideRun = pos != pStory->GetRunStart(pos);
    if (insideRun && CDrawUtils::IsSameCharFormat(*EditStepRun(*pStory, runIndex), format)) {
        EditStepRun(*pStory, runIndex)->length += textLength;
    } else {
        // The record's run takes exactly the characters inserted, whatever count it carries.
        CharFormat* pInserted = new CharFormat(format);
        pInserted->length = textLength;
        pStory->runs.InsertAt(EditStepRunBoundary(*pStory, pos), pInserted);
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
