/*
 * Keeps a story's characters in one string and its formats in two arrays of records that cover the
 * text by length or paragraph count. No record stores its position, so the lookups add up the
 * records from the first one, and whatever changes the text must keep those sums in step. Content
 * is exchanged with snapshots as a whole, while format records for undo get copies. Loading
 * replaces everything and then checks the sums against the text before the story is used.
 */
#include "text/frame/Story.h"

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "core/RecordFields.h"
#include "model/StoryDefaults.h"
#include "model/TelvaDoc.h"
#include "model/TextLayoutContext.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextSnapshot.h"
#include "undo/StoryFormatRecord.h"

IMPLEMENT_SERIAL(CStory, CDocumentStory, 1)

namespace {

constexpr LONG kFallbackTabWidth = 720;

LONG ApplicationTabWidth()
{
    const CStoryDefaults* pDefaults = CStoryDefaults::Find();
    return pDefaults ? pDefaults->GetDefaultTabInterval() : kFallbackTabWidth;
}

}  // namespace

CStory::CStory() : defaultTabWidth(ApplicationTabWidth()) {}

CStory::CStory(DWORD id) : CStory()
{
    storyId = id;
    ResetToDefault();
}

CStory::~CStory()
{
    Clear();
    DeleteFrameEntries();
}

// ---- Content ----------------------------------------------------------------------------------

CharFormat* CStory::Run(int index) const
{
    return static_cast<CharFormat*>(runs[index]);
}

ParaFormat* CStory::Paragraph(int index) const
{
    return static_cast<ParaFormat*>(paragraphs[index]);
}

void CStory::DeleteRuns()
{
    DeleteRecordArray<CharFormat>(runs);
}

void CStory::DeleteParagraphs()
{
    DeleteRecordArray<ParaFormat>(paragraphs);
}

void CStory::Clear()
{
    if (!text.IsEmpty())
        text.Empty();
    DeleteRuns();
    DeleteParagraphs();
}

void CStory::ResetToDefault()
{
    // RemoveAll drops the pointers without deleting what they point to, so a story that still owns
    // records needs Clear first.
    runs.RemoveAll();
    paragraphs.RemoveAll();
    const CStoryDefaults* pDefaults = CStoryDefaults::Find();
    CharFormat* pRun = pDefaults ? new CharFormat(pDefaults->GetDefaultCharFormat()) : new CharFormat;
    // The default format may carry any length; 1 matches the single paragraph end the text gets
    // below. The paragraph count is set for the same reason.
    pRun->length = 1;
    runs.Add(pRun);
    ParaFormat* pPara = pDefaults ? new ParaFormat(pDefaults->GetDefaultParaFormat()) : new ParaFormat;
    pPara->paragraphCount = 1;
    paragraphs.Add(pPara);
    text = CString(kParagraphEnd);
}

void CStory::FitDefaultFormats()
{
    // Only the first run and the first record are adjusted, so the sums come out right just when
    // there is one of each, as ResetToDefault leaves them.
    if (runs.GetSize() > 0)
        Run(0)->length = GetTextLength();
    if (paragraphs.GetSize() > 0)
        Paragraph(0)->paragraphCount = CountParagraphs();
}

int CStory::CountParagraphs() const
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == kParagraphEnd)
            ++count;
    return count;
}

void CStory::MoveContentTo(CTextSnapshot& snapshot)
{
    snapshot.text = text;
    // The story now lacks even its final paragraph end, so it must be given new content before
    // positions in it mean anything.
    text.Empty();
    MoveRecordArray(snapshot.paragraphs, paragraphs);
    MoveRecordArray(snapshot.runs, runs);
}

void CStory::TakeContentFrom(CTextSnapshot& snapshot)
{
    // The story's own records are deleted first, since the arrays are about to take over those of
    // the snapshot.
    Clear();
    text = snapshot.text;
    snapshot.text.Empty();
    MoveRecordArray(paragraphs, snapshot.paragraphs);
    MoveRecordArray(runs, snapshot.runs);
}

void CStory::CopyFormatsTo(StoryFormatRecord& record) const
{
    record.storyId = storyId;
    AppendRecordCopies<ParaFormat>(record.paragraphs, paragraphs);
    AppendRecordCopies<CharFormat>(record.runs, runs);
}

void CStory::WritePlainText(CArchive& ar) const
{
    CDrawUtils::WriteTextCRLF(ar, text);
}

// ---- The document-file record ------------------------------------------------------------------

void CStory::Serialize(CArchive& ar)
{
    const CTelvaDoc* pDoc = CTelvaDoc::FromArchive(ar);
    const int version = pDoc ? pDoc->GetFormatVersion() : CTelvaDoc::kVersion200;
    const BOOL unicodeForm = pDoc ? pDoc->GetStyleForm() : 0;
    if (ar.IsStoring()) {
        // A longer chain cannot be told in the stored count; writing it would corrupt the file.
        if (frames.GetSize() > 0xFFFF)
            AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
        // Loading reads the same fields in the same order and widths, so a change here needs its
        // counterpart below.
        ar << static_cast<WORD>(storyId & 0xFFFF) << text;
        CDrawUtils::SerializeFormatLists(version, unicodeForm, ar, runs, paragraphs, TRUE);
        ar << defaultTabWidth << static_cast<WORD>(frames.GetSize());
        return;
    }
    Clear();
    // The array owns its entries through plain pointers, so they are deleted before it is resized
    // for the loaded chain.
    DeleteFrameEntries();
    WORD id = 0;
    ar >> id >> text;
    // Id 0 names no story: no frame could find this one.
    if (id == 0)
        ThrowBadRecord(ar);
    storyId = id;
    CDrawUtils::SerializeFormatLists(version, unicodeForm, ar, runs, paragraphs, TRUE);
    WORD frameCount = 0;
    ar >> defaultTabWidth >> frameCount;
    // The frames fill their entries as they load.
    frames.SetSize(frameCount);
    // Waits until the text, runs and paragraph records are all loaded, because it compares them
    // with each other.
    CheckLoadedContent(ar);
}

void CStory::CheckLoadedContent(CArchive& ar) const
{
    // Only what every operation keeps is required: the runs cover the text and the paragraph
    // records count its paragraph marks.
    const int length = GetTextLength();
    LONG covered = 0;
    for (INT_PTR i = 0; i < runs.GetSize(); ++i) {
        const LONG runLength = Run(static_cast<int>(i))->length;
        // Comparing with what is left instead of adding first keeps a huge stored length from
        // overflowing the sum. With 10 characters and 7 covered, a run of 4 is refused.
        if (runLength < 1 || runLength > length - covered)
            ThrowBadRecord(ar);
        covered += runLength;
    }
    LONG counted = 0;
    const int paragraphEnds = CountParagraphs();
    for (INT_PTR i = 0; i < paragraphs.GetSize(); ++i) {
        const LONG count = Paragraph(static_cast<int>(i))->paragraphCount;
        // Unlike a run's length, a paragraph count of 0 is accepted.
        if (count < 0 || count > paragraphEnds - counted)
            ThrowBadRecord(ar);
        counted += count;
    }
    if (covered != length || counted != paragraphEnds)
        ThrowBadRecord(ar);
}

// ---- Position lookups ---------------------------------------------------------------------------

int CStory::GetRunIndex(int pos) const
{
    if (pos <= 0)
        return 0;
    int start = 0;
    for (int i = 0; i < runs.GetSize(); ++i) {
        start += Run(i)->length;
        if (pos < start)
            return i;
    }
    // A pos at or past the end lies in no run. With runs of 3 and 4, pos 3 gives 1 but pos 7 gives
    // 0, whereas GetRunStart(7) gives 7.
    return 0;
}

int CStory::GetRunStart(int pos) const
{
    int start = 0;
    for (int i = 0; i < runs.GetSize(); ++i) {
        const int end = start + Run(i)->length;
        if (pos < end)
            return start;
        start = end;
    }
    return start;
}

int CStory::GetTypingRunIndex(int pos) const
{
    const int count = static_cast<int>(runs.GetSize());
    if (pos <= 0 || count == 0)
        return 0;
    int end = 0;
    for (int i = 0; i < count; ++i) {
        end += Run(i)->length;
        if (end < pos)
            continue;
        const BOOL startsRun = end == pos;
        // For "ab", a paragraph end and "cd" with a run boundary at 3, pos 3 follows the paragraph
        // end and gives the second run. At a boundary inside a paragraph the earlier run is kept,
        // as it is after the final paragraph end, where no run follows.
        if (startsRun && pos <= GetTextLength() && text[pos - 1] == kParagraphEnd)
            return i + 1 < count ? i + 1 : i;
        return i;
    }
    return count - 1;
}

int CStory::GetRunsLength(int count) const
{
    int sum = 0;
    // The sum is also the start of the run with index count; a count beyond the array gives the
    // length of all runs.
    for (int i = 0; i < count && i < runs.GetSize(); ++i)
        sum += Run(i)->length;
    return sum;
}

int CStory::CountParagraphsBefore(int count) const
{
    int sum = 0;
    for (int i = 0; i < count && i < paragraphs.GetSize(); ++i)
        sum += Paragraph(i)->paragraphCount;
    return sum;
}

int CStory::GetParagraphStart(int pos) const
{
    const int from = pos > GetTextLength() ? GetTextLength() : pos;
    // The search begins before pos, so a paragraph end at pos still belongs to the paragraph it
    // closes.
    for (int i = from - 1; i >= 0; --i)
        if (text[i] == kParagraphEnd)
            return i + 1;
    return 0;
}

int CStory::FindParagraphEnd(int pos) const
{
    for (int i = pos < 0 ? 0 : pos; i < GetTextLength(); ++i)
        if (text[i] == kParagraphEnd)
            return i;
    return 0;
}

int CStory::GetParagraphStartOf(int n) const
{
    // Adding 1 lets a paragraph end at n itself count. With one at 2, GetParagraphStart(2) gives 0
    // but this gives 3 for n = 2.
    return GetParagraphStart(n + 1);
}

int CStory::GetParagraphEndOf(int n) const
{
    for (int i = n < 0 ? 0 : n; i < GetTextLength(); ++i)
        if (text[i] == kParagraphEnd)
            return i;
    // This is -1 for an empty text.
    return GetTextLength() - 1;
}

void CStory::SelectAll(CTextEditState& edit) const
{
    edit.selectionStart = 0;
    // The end is inclusive, so the final paragraph end is selected too.
    edit.selectionEnd = GetTextLength() - 1;
}

int CStory::GetKernAmount(int first, int second, const CTextLayoutContext& context) const
{
    const KerningPairEntry* pairs = context.kerningPairs;
    const int count = pairs ? static_cast<int>(context.kerningPairCount) : 0;
    int low = 0;
    int high = count - 1;
    int found = -1;
    // The binary search relies on the pairs being sorted by ascending first; the order of second
    // within a group does not matter. Without a pair table count is 0 and the loop is skipped.
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (pairs[middle].first == first) {
            found = middle;
            break;
        }
        if (pairs[middle].first < first)
            low = middle + 1;
        else
            high = middle - 1;
    }
    if (found < 0)
        return 0;
    // The search can land anywhere in a group of equal first values. For firsts 65, 65, 65, 86 it
    // hits index 1 when looking for 65, so it steps back to 0 before the group is scanned for
    // second.
    while (found > 0 && pairs[found - 1].first == first)
        --found;
    for (int i = found; i < count && pairs[i].first == first; ++i)
        if (pairs[i].second == second)
            return pairs[i].amount;
    return 0;
}
