/*
 * Puts deep copies of a story's format records in its arrays and later settles which set survives.
 * Begin makes every copy first and exchanges the pointers afterwards; two held flags, one for
 * paragraphs and one for runs, then say which records of before are still owned here.
 * ChangedAnything looks only at held sets, so it has to be asked before a set is handed over.
 * Handing over clears the set's flag, which makes a later Abandon, and so the destructor, leave
 * that set alone.
 */
#include "text/frame/StoryFormatChange.h"

#include <cstring>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/FormatRecordLists.h"
#include "core/ParaFormat.h"
#include "text/frame/Story.h"

namespace {

// Records are compared by position through what ToBytes writes. One run split in two equal halves
// already counts as a difference, because the sizes differ.
template <typename Record>
BOOL FormatChangeSameImages(const CPtrArray& a, const CPtrArray& b)
{
    if (a.GetSize() != b.GetSize())
        return FALSE;
    BYTE imageA[Record::kByteSize];
    BYTE imageB[Record::kByteSize];
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        static_cast<const Record*>(a[i])->ToBytes(imageA);
        static_cast<const Record*>(b[i])->ToBytes(imageB);
        if (std::memcmp(imageA, imageB, sizeof imageA) != 0)
            return FALSE;
    }
    return TRUE;
}

// The story's records are dropped and the kept ones take their place.
template <typename Record>
void FormatChangeRestore(CPtrArray& inStory, CPtrArray& kept)
{
    // The copies must go first: once the kept pointers are copied in, this call would delete the
    // story's own records and leak the copies.
    DeleteRecordArray<Record>(inStory);
    inStory.Copy(kept);
    // Drops the pointers only, as the story owns the records again.
    kept.RemoveAll();
}

// The records of before go to the undo record, which from then on owns them.
void FormatChangeHandOver(CPtrArray& before, const CPtrArray& inStory, BOOL& bHeld, CPtrArray& held,
                          CPtrArray& owned, CPtrArray& inUse)
{
    // Both lists name the same records. Emptying before without deleting anything, and clearing
    // the flag, keeps Abandon from restoring records that now belong to the undo record.
    held.Copy(before);
    owned.Copy(before);
    inUse.Copy(inStory);
    before.RemoveAll();
    bHeld = FALSE;
}

}  // namespace

CStoryFormatChange::CStoryFormatChange(CStory& story, BOOL bWithRuns) : m_story(story), m_bWithRuns(bWithRuns) {}

CStoryFormatChange::~CStoryFormatChange()
{
    Abandon();
}

BOOL CStoryFormatChange::Begin()
{
    CPtrArray paragraphs;
    CPtrArray runs;
    if (!CopyRecordList<ParaFormat>(m_story.paragraphs, paragraphs))
        return FALSE;
    if (m_bWithRuns && !CopyRecordList<CharFormat>(m_story.runs, runs)) {
        // No array of the story has been replaced yet, so the paragraph copies are the only thing
        // to give back.
        DeleteRecordArray<ParaFormat>(paragraphs);
        return FALSE;
    }
    m_paragraphsBefore.Copy(m_story.paragraphs);
    m_story.paragraphs.Copy(paragraphs);
    m_bParagraphsHeld = TRUE;
    if (m_bWithRuns) {
        m_runsBefore.Copy(m_story.runs);
        m_story.runs.Copy(runs);
        m_bRunsHeld = TRUE;
    }
    return TRUE;
}

void CStoryFormatChange::Abandon()
{
    // Each set has its own flag, so one may be handed over and the other restored. A second call
    // finds both flags clear and does nothing.
    if (m_bParagraphsHeld)
        FormatChangeRestore<ParaFormat>(m_story.paragraphs, m_paragraphsBefore);
    if (m_bRunsHeld)
        FormatChangeRestore<CharFormat>(m_story.runs, m_runsBefore);
    m_bParagraphsHeld = m_bRunsHeld = FALSE;
}

BOOL CStoryFormatChange::ChangedAnything() const
{
    if (m_bParagraphsHeld && !FormatChangeSameImages<ParaFormat>(m_story.paragraphs, m_paragraphsBefore))
        return TRUE;
    return m_bRunsHeld && !FormatChangeSameImages<CharFormat>(m_story.runs, m_runsBefore);
}

void CStoryFormatChange::HandParagraphsTo(CPtrArray& held, CPtrArray& owned, CPtrArray& inUse)
{
    FormatChangeHandOver(m_paragraphsBefore, m_story.paragraphs, m_bParagraphsHeld, held, owned, inUse);
}

void CStoryFormatChange::HandRunsTo(CPtrArray& held, CPtrArray& owned, CPtrArray& inUse)
{
    FormatChangeHandOver(m_runsBefore, m_story.runs, m_bRunsHeld, held, owned, inUse);
}
