/*
 * Edits a text together with two lists of counted records: runs, which count characters, and
 * paragraph records, which count paragraph ends. Records store no positions, so a position is
 * found by adding up counts from the front of a list, and a changed count moves everything behind
 * it. Taking a range out is done in steps whose order matters: CopyRange first if the range is
 * wanted, then CutRangeFormats, which still reads the paragraph ends from the text, and
 * CutRangeText last. Insert takes a snapshot with its formats, while InsertInPlace lets plain text
 * take on the formats already there.
 */
#include "text/frame/TextRangeEditor.h"

#include <algorithm>
#include <memory>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "text/frame/TextSnapshot.h"

namespace {

// How much of [first, last] (inclusive) the span [start, start + length) holds.
LONG RangeEditorOverlap(LONG start, LONG length, LONG first, LONG last)
{
    // Both ends are inclusive: a span at 5 of length 4 covers 5 to 8 and shares 2 with [7, 20]. A
    // span of length 0 ends before it starts and yields 0.
    const LONG from = std::max(start, first);
    const LONG to = std::min(start + length - 1, last);
    return to < from ? 0 : to - from + 1;
}

// The record inserted at index, owned by the list from then on.
template <typename Record, typename Count>
void RangeEditorInsertCopy(CPtrArray& records, INT_PTR index, const Record& record, Count count, LONG value)
{
    // InsertAt can throw while the array grows, so the copy stays with the unique_ptr until the
    // list has it.
    std::unique_ptr<Record> pCopy(new Record(record));
    pCopy.get()->*count = value;
    records.InsertAt(index, pCopy.get());
    pCopy.release();
}

// Every record loses what it counts of [first, last] (in its own units); a record left with
// none goes, unless bKeepLast and it is the only one left.
template <typename Record, typename Count>
void RangeEditorCutCounts(CPtrArray& records, Count count, LONG first, LONG last, BOOL bKeepLast)
{
    // start advances by what each record held before the cut, so first and last keep their meaning
    // while records shrink. Cutting 2 to 7 from lengths 4, 3, 5 takes 2, 3 and 1: the middle
    // record goes and 2 and 4 remain.
    LONG start = 0;
    for (INT_PTR i = 0; i < records.GetSize();) {
        Record* pRecord = static_cast<Record*>(records[i]);
        const LONG held = pRecord->*count;
        const LONG lost = RangeEditorOverlap(start, held, first, last);
        start += held;
        if (lost > 0) {
            pRecord->*count -= lost;
            if (pRecord->*count <= 0 && !(bKeepLast && records.GetSize() == 1)) {
                delete pRecord;
                records.RemoveAt(i);
                // The next record has moved into slot i, so i must not advance.
                continue;
            }
        }
        ++i;
    }
}

}  // namespace

// The run and paragraph lists are the caller's own, as a CPtrArray cannot be copied, and they have
// to outlive the editor.
CTextRangeEditor::CTextRangeEditor(CString& text, CPtrArray& runs, CPtrArray& paragraphs)
    : m_text(text), m_runs(runs), m_paragraphs(paragraphs)
{
}

CharFormat* CTextRangeEditor::GetRun(int nIndex) const
{
    return static_cast<CharFormat*>(m_runs[nIndex]);
}

ParaFormat* CTextRangeEditor::GetParagraph(int nIndex) const
{
    return static_cast<ParaFormat*>(m_paragraphs[nIndex]);
}

// ---- Lookups --------------------------------------------------------------------------------

int CTextRangeEditor::RunAt(int pos, int* pOffset) const
{
    // A position on a boundary belongs to the later run, and one at or past the end to the last
    // run. With lengths 4 and 3, position 4 is run 1 offset 0 and position 7 is run 1 offset 3. An
    // empty list also returns 0, so callers check the size before using the index.
    const int count = static_cast<int>(m_runs.GetSize());
    LONG start = 0;
    for (int i = 0; i < count; ++i) {
        const LONG length = GetRun(i)->length;
        if (pos < start + length || i == count - 1) {
            if (pOffset)
                *pOffset = std::max(0, pos - static_cast<int>(start));
            return i;
        }
        start += length;
    }
    if (pOffset)
        *pOffset = 0;
    return 0;
}

int CTextRangeEditor::CountParagraphEnds(LPCSTR text, int length)
{
    return static_cast<int>(std::count(text, text + std::max(length, 0), kParagraphEnd));
}

int CTextRangeEditor::CountParagraphEnds(const CString& text)
{
    return CountParagraphEnds(text.GetString(), text.GetLength());
}

int CTextRangeEditor::ParagraphNumber(int pos) const
{
    // The number is the count of paragraph ends before pos, so an end belongs to the paragraph it
    // closes: with ends at 2 and 5, position 2 is in paragraph 0 and position 3 in paragraph 1.
    return CountParagraphEnds(m_text.GetString(), std::min(pos, GetLength()));
}

int CTextRangeEditor::ParagraphRecordAt(int pos, int* pOffset) const
{
    const int number = ParagraphNumber(pos);
    const int count = static_cast<int>(m_paragraphs.GetSize());
    LONG start = 0;
    for (int i = 0; i < count; ++i) {
        const LONG held = GetParagraph(i)->paragraphCount;
        if (number < start + held || i == count - 1) {
            // Behind the last paragraph end the number equals the total, and the clamp brings it
            // back to the last paragraph: counts 2 and 3 with number 5 give record 1, offset 2.
            // The inner max keeps the upper bound from dropping below 0 for a record that counts
            // nothing.
            if (pOffset)
                *pOffset = static_cast<int>(std::clamp<LONG>(number - start, 0, std::max<LONG>(held - 1, 0)));
            return i;
        }
        start += held;
    }
    if (pOffset)
        *pOffset = 0;
    return 0;
}

BOOL CTextRangeEditor::IsWhole() const
{
    // Records that count nothing fail even when the totals match. Empty lists pass only for an
    // empty text.
    LONG characters = 0;
    for (INT_PTR i = 0; i < m_runs.GetSize(); ++i) {
        if (GetRun(static_cast<int>(i))->length <= 0)
            return FALSE;
        characters += GetRun(static_cast<int>(i))->length;
    }
    LONG paragraphs = 0;
    for (INT_PTR i = 0; i < m_paragraphs.GetSize(); ++i) {
        if (GetParagraph(static_cast<int>(i))->paragraphCount <= 0)
            return FALSE;
        paragraphs += GetParagraph(static_cast<int>(i))->paragraphCount;
    }
    return characters == GetLength() && paragraphs == CountParagraphEnds(m_text);
}

// ---- Copying a range out --------------------------------------------------------------------

void CTextRangeEditor::CopyRange(int first, int last, CTextSnapshot& snapshot) const
{
    first = std::max(first, 0);
    last = std::min(last, GetLength() - 1);
    if (last < first)
        return;
    // Everything is appended, so a snapshot that already holds content keeps it in front.
    snapshot.text += m_text.Mid(first, last - first + 1);

    LONG start = 0;
    for (INT_PTR i = 0; i < m_runs.GetSize(); ++i) {
        const CharFormat& run = *GetRun(static_cast<int>(i));
        const LONG covered = RangeEditorOverlap(start, run.length, first, last);
        start += run.length;
        if (covered > 0)
            RangeEditorInsertCopy(snapshot.runs, snapshot.runs.GetSize(), run, &CharFormat::length, covered);
    }

    int firstOffset = 0;
    int lastOffset = 0;
    const int firstRecord = ParagraphRecordAt(first, &firstOffset);
    const int lastRecord = ParagraphRecordAt(last, &lastOffset);
    // A piece from inside one paragraph, without its end, carries no paragraph record; Insert then
    // leaves the paragraph list alone.
    if (firstRecord == lastRecord && firstOffset == lastOffset && m_text[last] != kParagraphEnd)
        return;
    for (int i = firstRecord; i <= lastRecord && i < m_paragraphs.GetSize(); ++i) {
        const ParaFormat& record = *GetParagraph(i);
        LONG count = record.paragraphCount;
        // The paragraph the range stops in is counted even if its end is not copied. With ends at
        // 2 and 5 in one record, copying 1 to 4 gives a count of 2 for a single copied end; Insert
        // takes the extra one off again.
        if (i == firstRecord && i == lastRecord)
            count = lastOffset - firstOffset + 1;
        else if (i == firstRecord)
            count = record.paragraphCount - firstOffset;
        else if (i == lastRecord)
            count = lastOffset + 1;
        RangeEditorInsertCopy(snapshot.paragraphs, snapshot.paragraphs.GetSize(), record,
                              &ParaFormat::paragraphCount, count);
    }
}

// ---- Taking a range out ---------------------------------------------------------------------

void CTextRangeEditor::CutRangeFormats(int first, int last, const CharFormat& defaultRun,
                                       const ParaFormat& defaultParagraph)
{
    first = std::max(first, 0);
    last = std::min(last, GetLength() - 1);
    if (last < first)
        return;
    const LONG remaining = GetLength() - (last - first + 1);
    // The paragraphs whose ends lie in the range go; the paragraph the range ends in then
    // begins where the first of them began, in its own record.
    const int ends = CountParagraphEnds(m_text.GetString() + first, last - first + 1);
    // With ends at 2, 5 and 8, cutting 1 to 5 finds 2 ends from number 0 on, so paragraphs 0 and 1
    // lose their counts.
    const int firstNumber = ParagraphNumber(first);
    RangeEditorCutCounts<CharFormat>(m_runs, &CharFormat::length, first, last, FALSE);
    if (ends > 0)
        RangeEditorCutCounts<ParaFormat>(m_paragraphs, &ParaFormat::paragraphCount, firstNumber,
                                         firstNumber + ends - 1, TRUE);
    if (m_runs.GetSize() == 0)
        RangeEditorInsertCopy(m_runs, 0, defaultRun, &CharFormat::length, remaining);
    // The cut above keeps the last record, so this list is empty here only if it was empty before.
    if (m_paragraphs.GetSize() == 0)
        RangeEditorInsertCopy(m_paragraphs, 0, defaultParagraph, &ParaFormat::paragraphCount, 1);
}

void CTextRangeEditor::CutRangeText(int first, int last)
{
    first = std::max(first, 0);
    if (last < first || first >= GetLength())
        return;
    // A cut that reaches the end puts one paragraph end back: cutting 4 to 5 out of 6 characters
    // leaves the first 4 and the end.
    if (last + 1 >= GetLength())
        m_text = m_text.Left(first) + CString(kParagraphEnd);
    else
        m_text = m_text.Left(first) + m_text.Mid(last + 1);
}

// ---- Putting text in ------------------------------------------------------------------------

int CTextRangeEditor::SplitRunAt(int pos)
{
    // Returns the index at which a record inserted next will begin at pos. On a boundary nothing
    // is split, so no empty half arises; past all runs the result is the list size, which appends.
    LONG start = 0;
    for (int i = 0; i < m_runs.GetSize(); ++i) {
        CharFormat& run = *GetRun(i);
        if (pos == start)
            return i;
        if (pos < start + run.length) {
            const LONG before = pos - start;
            // The copy becomes the front half and the existing object stays as the back half, so
            // pointers to it now mean the later text. A run of 10 split at 4 becomes 4 and 6, and
            // i + 1 is the gap between them.
            RangeEditorInsertCopy(m_runs, i, run, &CharFormat::length, before);
            run.length -= before;
            return i + 1;
        }
        start += run.length;
    }
    return static_cast<int>(m_runs.GetSize());
}

void CTextRangeEditor::Insert(int pos, const CTextSnapshot& snapshot)
{
    pos = std::clamp(pos, 0, GetLength());
    const int paraCount = static_cast<int>(snapshot.paragraphs.GetSize());
    // Where the paragraph records go is read before the text changes.
    int paraOffset = 0;
    int paraIndex = m_paragraphs.GetSize() > 0 ? ParagraphRecordAt(pos, &paraOffset) : 0;

    // Without runs of its own the text joins the run holding pos; with them the run there is
    // split and they go between its halves.
    int runIndex = snapshot.runs.GetSize() > 0 ? SplitRunAt(pos) : RunAt(pos, nullptr);
    LONG carried = 0;
    for (INT_PTR i = 0; i < snapshot.runs.GetSize(); ++i) {
        const CharFormat& run = *static_cast<const CharFormat*>(snapshot.runs[i]);
        // The snapshot keeps its own records, since the list receives copies.
        RangeEditorInsertCopy(m_runs, runIndex++, run, &CharFormat::length, run.length);
        carried += run.length;
    }
    m_text = m_text.Left(pos) + snapshot.text + m_text.Mid(pos);
    // Characters the snapshot's runs do not count join the run after them, so the runs still
    // cover the text.
    const LONG missing = snapshot.text.GetLength() - carried;
    // Eight characters with runs counting 5 leave 3 for the following run, or for the last one if
    // the new runs were appended. Without snapshot runs carried is 0 and the whole length goes to
    // the run found by RunAt.
    if (missing != 0 && m_runs.GetSize() > 0)
        GetRun(std::min<int>(runIndex, static_cast<int>(m_runs.GetSize()) - 1))->length += missing;

    if (paraCount == 0 || m_paragraphs.GetSize() == 0)
        return;
    // Paragraphs of this record that lie before pos move into a copy in front, so the new records
    // go right before the paragraph holding pos. A count of 5 with offset 2 becomes 2 and 3. At
    // offset 0 there is nothing to part.
    if (paraOffset > 0) {
        ParaFormat& record = *GetParagraph(paraIndex);
        RangeEditorInsertCopy(m_paragraphs, paraIndex, record, &ParaFormat::paragraphCount, paraOffset);
        record.paragraphCount -= paraOffset;
        ++paraIndex;
    }
    for (int i = 0; i + 1 < paraCount; ++i) {
        const ParaFormat& record = *static_cast<const ParaFormat*>(snapshot.paragraphs[i]);
        RangeEditorInsertCopy(m_paragraphs, paraIndex++, record, &ParaFormat::paragraphCount, record.paragraphCount);
    }
    const ParaFormat& lastRecord = *static_cast<const ParaFormat*>(snapshot.paragraphs[paraCount - 1]);
    const int length = snapshot.text.GetLength();
    const BOOL endsParagraph = length > 0 && snapshot.text[length - 1] == kParagraphEnd;
    // Text that does not end its last paragraph joins the paragraph it lands in.
    const LONG lastCount = lastRecord.paragraphCount - (endsParagraph ? 0 : 1);
    // A last record counting 2, with text that stops mid-paragraph, goes in with 1. One counting 1
    // drops to 0 and is left out, as the open piece takes the format of the paragraph it joins.
    if (lastCount > 0)
        RangeEditorInsertCopy(m_paragraphs, paraIndex, lastRecord, &ParaFormat::paragraphCount, lastCount);
}

void CTextRangeEditor::InsertInPlace(int pos, const CString& text)
{
    pos = std::clamp(pos, 0, GetLength());
    // Both lookups come before the text changes, because ParagraphRecordAt counts ends in the old
    // text. No record is added, so at a run boundary the text takes the format of the later run.
    if (m_runs.GetSize() > 0)
        GetRun(RunAt(pos, nullptr))->length += text.GetLength();
    if (m_paragraphs.GetSize() > 0)
        GetParagraph(ParagraphRecordAt(pos, nullptr))->paragraphCount += CountParagraphEnds(text);
    m_text = m_text.Left(pos) + text + m_text.Mid(pos);
}
