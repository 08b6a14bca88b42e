// The exchanges and splits that the text frame's undo and redo steps ask of the story.
#include "text/frame/Story.h"

#include <utility>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "text/frame/FormatRepeatRecord.h"
#include "text/frame/SavedRunRange.h"
#include "text/frame/TextSnapshot.h"
#include "undo/StoryFormatRecord.h"
#include "undo/UndoCharFormat.h"

namespace {

// A record beyond the end of counts stands once, so a short list leaves the remaining records
// unrepeated.
LONG CountAt(const std::vector<LONG>& counts, size_t index)
{
    return index < counts.size() ? counts[index] : 1;
}

// Each record followed by copies of itself until it appears as often as its count says.
template <typename Record>
void RepeatRecords(CPtrArray& records, const std::vector<LONG>& counts)
{
    CPtrArray repeated;
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        const Record* pRecord = static_cast<const Record*>(records[i]);
        repeated.Add(records[i]);
        // Counts of 3 and 1 turn A, B into A, A, A, B. The original is added before this loop, so
        // a count of 0 still keeps it.
        for (LONG n = CountAt(counts, static_cast<size_t>(i)); n > 1; --n)
            repeated.Add(new Record(*pRecord));
    }
    records.Copy(repeated);
}

}  // namespace

// Exchanges the contents and leaves the pointers in place, so the same call made again brings the
// first state back. Indexes outside the story's runs are skipped.
void CStory::SwapRunContents(CObjectView* /*pView*/, SavedRunRange& saved)
{
    for (LONG k = 0; k < saved.count && static_cast<size_t>(k) < saved.runs.size(); ++k) {
        const INT_PTR index = saved.firstRun + k;
        if (index >= 0 && index < runs.GetSize())
            std::swap(*Run(static_cast<int>(index)), saved.runs[static_cast<size_t>(k)]);
    }
}

void CStory::SwapRunLists(CObjectView* /*pView*/, CUndoCharFormat& record)
{
    // The story's pointers must be saved before runs is overwritten. With A in the story and B
    // held, the story ends with B while held and owned both name A, the list no longer in the
    // story; another call reverses this.
    record.m_ownedRuns.Copy(runs);
    runs.Copy(record.m_heldRuns);
    record.m_heldRuns.Copy(record.m_ownedRuns);
    record.m_runsInUse.Copy(runs);
}

void CStory::ExpandRuns(CObjectView* /*pView*/, const FormatRepeatRecord& record)
{
    RepeatRecords<CharFormat>(runs, record.counts);
    // Repeated runs start with the length of their original, so the recorded lengths can be set
    // only after the repeating.
    for (INT_PTR i = 0; i < runs.GetSize() && static_cast<size_t>(i) < record.lengths.size(); ++i)
        Run(static_cast<int>(i))->length = record.lengths[static_cast<size_t>(i)];
}

// Text, runs and paragraphs change places together, because the records describe that very text. A
// second call with the same snapshot swaps them back.
void CStory::SwapContent(CObjectView* /*pView*/, CTextSnapshot& snapshot)
{
    const CString held = text;
    text = snapshot.text;
    snapshot.text = held;
    SwapRecordArrays(runs, snapshot.runs);
    SwapRecordArrays(paragraphs, snapshot.paragraphs);
}

void CStory::ExpandParagraphRecords(CObjectView* /*pView*/, const FormatRepeatRecord& record)
{
    RepeatRecords<ParaFormat>(paragraphs, record.counts);
}

// Reverses ExpandParagraphRecords for the same counts: with 3 and 1, A, A, A, B becomes A, B
// again.
void CStory::CollapseParagraphRecords(CObjectView* /*pView*/, const FormatRepeatRecord& record)
{
    CPtrArray kept;
    INT_PTR next = 0;
    for (size_t i = 0; next < paragraphs.GetSize(); ++i) {
        kept.Add(paragraphs[next++]);
        // The first record of each group is kept and the copies after it are deleted. The check on
        // next ends the loop when the list holds fewer records than the counts ask for.
        for (LONG n = CountAt(record.counts, i); n > 1 && next < paragraphs.GetSize(); --n)
            delete Paragraph(static_cast<int>(next++));
    }
    // Until here the story's array still names deleted records; the copy replaces it with the kept
    // ones.
    paragraphs.Copy(kept);
}

// Works as its own reverse, so undo and redo can both call it with the same record.
void CStory::SwapFormatLists(CObjectView* /*pView*/, StoryFormatRecord* pRecord)
{
    if (!pRecord)
        return;
    SwapRecordArrays(paragraphs, pRecord->paragraphs);
    SwapRecordArrays(runs, pRecord->runs);
}
