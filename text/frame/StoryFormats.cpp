// Character formats of the story's text: formatting ranges with undo, joining equal neighbours,
// the drop capital's run.
#include "text/frame/Story.h"

#include <algorithm>
#include <cstring>

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "core/FormatRecordArrays.h"
#include "core/FormatRecordLists.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoCharFormat.h"

namespace {

// These bits serve both in mask and in effects, so the mask itself picks the effects to replace.
// Subscript and superscript differ: the single kMaskScript bit governs both.
constexpr DWORD kStyleBits = CharFormat::kBold | CharFormat::kItalic | CharFormat::kUnderline | CharFormat::kStrikeOut;
constexpr DWORD kScriptBits = CharFormat::kSubscript | CharFormat::kSuperscript;

}  // namespace

// ---- Applying a character format ---------------------------------------------------------------

BOOL CStory::ApplyCharFormat(CObjectView* pView, const CharFormat& format, BOOL bWholeText, CTextEditState* pEdit)
{
    // Without an edit state there is no selection to format.
    if (!bWholeText && !pEdit)
        return TRUE;
    if (bWholeText && pEdit)
        SelectAll(*pEdit);
    // The range is inclusive at both ends. An empty text gives last = -1, which the test below
    // turns into a successful call that changes nothing.
    const int length = GetTextLength();
    const int first = pEdit ? std::max<int>(pEdit->selectionStart, 0) : 0;
    const int last = pEdit ? std::min<int>(pEdit->selectionEnd, length - 1) : length - 1;
    if (last < first)
        return TRUE;

    CUndoCharFormat* pRecord = nullptr;
    // Without a view or a document the format is still applied, but no undo record is made.
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    if (pDoc) {
        pRecord = MakeUndoRecord<CUndoCharFormat>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
        // Pushed only once it holds the runs as they were: a record left empty would undo the
        // story to no runs at all.
        if (!HandRunsToRecord(*pRecord)) {
            // The undo stack has not received the record yet, so it is deleted here.
            delete pRecord;
            return FALSE;
        }
        pDoc->GetUndoStack().Push(pRecord);
    }

    if (first == 0 && last == length - 1) {
        ApplyCharFormatToAll(format);
    } else {
        // The front is split first because the later split inserts only behind it, which keeps
        // begin valid. With one run of 10 and characters 2 to 4 selected, the first split gives
        // 2+8 and begin 1, the second, at 5, gives 2+3+5 and end 2, so only run 1 is formatted.
        const int begin = SplitRunAt(first);
        const int end = begin < 0 ? -1 : SplitRunAt(last + 1);
        if (end < 0)
            return FALSE;
        ApplyCharFormatToRuns(begin, end - 1, format);
    }
    MergeRuns(pView);
    // Taken after the merge, so that the list names the runs the story ends up with and not those
    // joined away.
    if (pRecord)
        pRecord->m_runsInUse.Copy(runs);
    return TRUE;
}

BOOL CStory::HandRunsToRecord(CUndoCharFormat& record)
{
    return HandRecordsToHeldSet<CharFormat>(runs, record.m_heldRuns, record.m_ownedRuns);
}

// Returns the index of the run that starts at pos, splitting one if necessary; at or past the end
// that is the run count, and -1 means the copy failed. With runs of 4 and 6, pos 4 returns 1
// without a split, while pos 7 leaves 4, 3 and 3 and returns 2.
int CStory::SplitRunAt(int pos)
{
    const int count = static_cast<int>(runs.GetSize());
    if (pos <= 0)
        return 0;
    if (pos >= GetRunsLength(count))
        return count;
    const int index = GetRunIndex(pos);
    const int offset = GetRunOffset(pos);
    if (offset == 0)
        return index;
    CharFormat* pRun = Run(index);
    CharFormat* pRest = NewRecordCopy(*pRun);
    // No length has been altered at this point, so a failure leaves the runs as they were.
    if (!pRest)
        return -1;
    // The rest must be measured before the first part is shortened; together the two keep the old
    // length.
    pRest->length = pRun->length - offset;
    pRun->length = offset;
    runs.InsertAt(index + 1, pRest);
    return index + 1;
}

void CStory::ApplyCharFormatToAll(const CharFormat& format)
{
    ApplyCharFormatToRuns(0, static_cast<int>(runs.GetSize()) - 1, format);
}

// Bounds outside the list are clipped, and an empty list gives to = -1, so the loop does not run.
void CStory::ApplyCharFormatToRuns(int first, int last, const CharFormat& format)
{
    const int from = std::max(first, 0);
    const int to = std::min(last, static_cast<int>(runs.GetSize()) - 1);
    for (int i = from; i <= to; ++i)
        ApplyCharFormatToRun(*Run(i), format);
}

void CStory::ApplyCharFormatToRun(CharFormat& run, const CharFormat& format)
{
    const DWORD mask = format.mask;
    // A run with a style notes which fields were set locally. ApplyStyleToRun reads this mask to
    // put them back over a new style.
    if (run.styleName[0] != '\0')
        run.overrideMask |= mask;
    DWORD effectBits = mask & kStyleBits;
    if (mask & CharFormat::kMaskScript)
        effectBits |= kScriptBits;
    // Effects outside the mask survive. A bold italic run given a mask of bold alone, with bold
    // off in the format, stays italic.
    run.effects = (run.effects & ~effectBits) | (format.effects & effectBits);
    if (mask & CharFormat::kMaskSize)
        run.size = format.size;
    if (mask & CharFormat::kMaskLeading)
        run.leading = format.leading;
    if (mask & CharFormat::kMaskSpacing)
        run.spacing = format.spacing;
    if (mask & CharFormat::kMaskBaselineShift)
        run.baselineShift = format.baselineShift;
    if (mask & CharFormat::kMaskColour)
        run.colour = format.colour;
    if (mask & CharFormat::kMaskKerning)
        run.kerning = format.kerning;
    // A face is only meaningful with its character set.
    if ((mask & CharFormat::kMaskFace) && (mask & CharFormat::kMaskCharSet)) {
        std::memcpy(run.faceName, format.faceName, sizeof run.faceName);
        run.charSet = format.charSet;
        run.pitchAndFamily = format.pitchAndFamily;
    }
}

// ---- Joining equal neighbours -----------------------------------------------------------------

void CStory::MergeRuns(CObjectView* /*pView*/)
{
    // Adding the lengths keeps the total the same: equal runs of 3 and 4 become one of 7.
    JoinEqualNeighbours<CharFormat>(
        runs, CDrawUtils::IsSameCharFormat, [](CharFormat& kept, const CharFormat& run) { kept.length += run.length; },
        [](const CharFormat&) { return false; });
}

void CStory::MergeParagraphRecords(CObjectView* /*pView*/)
{
    // Paragraph records carry a count in place of a length, and here a record that counts no
    // paragraphs is singled out by the last function, which for runs says no each time.
    JoinEqualNeighbours<ParaFormat>(
        paragraphs, CDrawUtils::IsSameParaFormat,
        [](ParaFormat& kept, const ParaFormat& para) { kept.paragraphCount += para.paragraphCount; },
        [](const ParaFormat& para) { return para.paragraphCount == 0; });
}

// ---- Runs of single characters ------------------------------------------------------------------

BOOL CStory::SetDropCapRun(CObjectView* /*pView*/, const ParaFormat& format, int pos)
{
    // Any position within the paragraph will do, since the work is done on its first character.
    const int start = GetParagraphStart(pos);
    const int count = static_cast<int>(runs.GetSize());
    if (start >= GetTextLength() || count == 0)
        return TRUE;
    const int index = GetRunIndex(start);
    CharFormat* pRun = Run(index);
    const BOOL lastRun = index == count - 1;
    const LONG lines = format.dropCapLines;
    if (lines == 0) {
        // The character takes the format of the text after it again.
        if (pRun->length == 1 && !lastRun) {
            // The next run takes over the character before this one is deleted, so 1 and 9 become
            // a single run of 10 and the text stays covered.
            Run(index + 1)->length += 1;
            delete pRun;
            runs.RemoveAt(index);
        }
        return TRUE;
    }
    // A character that already ends its run may be a drop capital made before: it is sized
    // from the text after it, so that sizing it again does not grow it further.
    const BOOL endsRun = pRun->length == GetRunOffset(start) + 1;
    // Read before the splits, which would move the run at index + 1. A capital of size 36 before
    // text of size 12 with three lines gives 3 * 12 = 36 again, not 108.
    const LONG baseSize = endsRun && !lastRun ? Run(index + 1)->size : pRun->size;
    const int capital = SplitRunAt(start);
    // The second split cuts the character off from what follows. It inserts behind the capital, so
    // that index still holds.
    if (capital < 0 || SplitRunAt(start + 1) < 0)
        return FALSE;
    Run(capital)->size = lines * baseSize;
    return TRUE;
}

BOOL CStory::InsertFormatRun(const CharFormat& format, int pos)
{
    CharFormat* pRun = NewRecordCopy(format);
    if (!pRun)
        return FALSE;
    // The new run covers one character whatever length the given format carries.
    pRun->length = 1;
    // In a run of 10, pos 4 gives 4, 1 and 6; a position at or past the end appends. If the split
    // fails, the new run is not in the list yet and has to be deleted here.
    const int index = SplitRunAt(pos);
    if (index < 0) {
        delete pRun;
        return FALSE;
    }
    runs.InsertAt(index, pRun);
    return TRUE;
}
