/*
 * Checks the basic duties of a story: its starting state, lookups by character position, kerning,
 * moving and copying its content, plain text output and its chain of frames. Runs and paragraph
 * records are two separate coverings of one text: run lengths add up to its characters, and
 * paragraph counts to its paragraph ends. Lookups turn a position into a run or a paragraph and
 * have fixed answers for positions outside the text. Frames are held as entries that pair a frame
 * with its page, and are compared by address.
 */
#include <gtest/gtest.h>

#include "model/Page.h"
#include "model/TelvaObj.h"
#include "model/TextLayoutContext.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"
#include "tests/text/frame/StoryTestSupport.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextSnapshot.h"
#include "undo/StoryFormatRecord.h"

namespace story_tests {

namespace {

// "ab\rcd\ref\r": runs of 2, 3 and 4 characters (0-1, 2-4, 5-8), three paragraphs.
void FillThreeRuns(CStory& story)
{
    FillStory(story, "ab\rcd\ref\r", {2, 3, 4}, {1, 2});
}

// Frames are told apart by their bounds; the story reaches them as drawing objects.
CTextFrame* AsFrame(CTelvaObj& object)
{
    return reinterpret_cast<CTextFrame*>(&object);
}

// Allocates a new entry, which the tests hand over to the story's chain and do not free
// themselves.
StoryFrameEntry* Entry(CPage* page, CTelvaObj& frame)
{
    return new StoryFrameEntry{page, AsFrame(frame)};
}

}  // namespace

TEST(Story, NewStoryIsOneParagraphEndInOneRunAndOneParagraph)
{
    // A story given an id starts with a single paragraph end, so the text and both record lists
    // are never empty.
    CStory story(7);
    EXPECT_EQ(story.storyId, 7u);
    EXPECT_EQ(story.text, CString("\r"));
    EXPECT_EQ(story.GetTextLength(), 1);
    EXPECT_EQ(story.CountParagraphs(), 1);
    ASSERT_EQ(story.runs.GetSize(), 1);
    ASSERT_EQ(story.paragraphs.GetSize(), 1);
    EXPECT_EQ(RunOf(story, 0).length, 1);
    EXPECT_EQ(ParagraphOf(story, 0).paragraphCount, 1);
    EXPECT_EQ(story.defaultTabWidth, 720);

    // Without an id the story stays empty, with no run that would come before those added later.
    CStory loading;
    EXPECT_EQ(loading.storyId, 0u);
    EXPECT_TRUE(loading.text.IsEmpty());
    EXPECT_EQ(loading.runs.GetSize(), 0);
}

TEST(Story, ImportedTextIsCoveredByTheFirstRecords)
{
    CStory story(1);
    story.text = "one\rtwo\rthree\r";
    // Setting the text alone leaves the first run at length 1 and the first paragraph record at
    // count 1. This call stretches them: 4 + 4 + 6 = 14 characters and three paragraph ends.
    story.FitDefaultFormats();
    EXPECT_EQ(RunOf(story, 0).length, 14);
    EXPECT_EQ(ParagraphOf(story, 0).paragraphCount, 3);
}

TEST(Story, RunLookups)
{
    CStory story;
    FillThreeRuns(story);
    struct Case {
        int pos, runIndex, runStart;
    };
    // Past the last character the run index is 0 but the start is the text length.
    for (const Case& c : {Case{-3, 0, 0}, Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 1, 2}, Case{4, 1, 2}, Case{5, 2, 5},
                          Case{8, 2, 5}, Case{9, 0, 9}, Case{20, 0, 9}}) {
        EXPECT_EQ(story.GetRunIndex(c.pos), c.runIndex) << c.pos;
        EXPECT_EQ(story.GetRunStart(c.pos), c.runStart) << c.pos;
        // The offset is the position minus the run's start, even outside the text: -3 gives -3,
        // and 20 gives 20 - 9 = 11.
        EXPECT_EQ(story.GetRunOffset(c.pos), c.pos - c.runStart) << c.pos;
    }
    EXPECT_EQ(story.GetRunsLength(0), 0);
    // The argument is a number of runs, not a position: the first two make 2 + 3 = 5. A number
    // beyond the last run gives the whole length.
    EXPECT_EQ(story.GetRunsLength(2), 5);
    EXPECT_EQ(story.GetRunsLength(10), 9);
    // Here too the argument counts records. The first holds 1 paragraph and the second 2, so 5
    // gives all 3.
    EXPECT_EQ(story.CountParagraphsBefore(1), 1);
    EXPECT_EQ(story.CountParagraphsBefore(5), 3);
}

TEST(Story, TypingJoinsTheRunBeforeTheBoundaryExceptAtAParagraphStart)
{
    CStory story;
    // "ab\r" | "cd" | "\ref\r": the second run begins a paragraph, the third does not.
    FillStory(story, "ab\rcd\ref\r", {3, 2, 4}, {3});
    struct Case {
        int pos, run;
    };
    // Position 5 is a boundary in the middle of a paragraph, so typing goes on in run 1, before
    // it. Position 3 follows a paragraph end and belongs to run 1, which starts there. At 6 a
    // paragraph starts inside run 2, and no boundary is involved.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{3, 1}, Case{4, 1}, Case{5, 1}, Case{6, 2}, Case{9, 2}}) {
        EXPECT_EQ(story.GetTypingRunIndex(c.pos), c.run) << c.pos;
    }
    // A paragraph start at the last run's end stays in the last run.
    CStory last;
    FillStory(last, "ab\r", {3}, {1});
    EXPECT_EQ(last.GetTypingRunIndex(3), 0);
}

TEST(Story, ParagraphLookups)
{
    CStory story;
    FillThreeRuns(story);   // paragraph ends at 2, 5 and 8
    // The lookups differ at a paragraph end. For position 2, start gives 0, the paragraph which
    // that end closes, while startOf gives 3, the place just after it. At 9, past the text, end
    // gives 0 for not found and endOf gives the last character, 8.
    struct Case {
        int pos, start, end, startOf, endOf;
    };
    for (const Case& c : {Case{0, 0, 2, 0, 2}, Case{2, 0, 2, 3, 2}, Case{3, 3, 5, 3, 5}, Case{5, 3, 5, 6, 5},
                          Case{8, 6, 8, 9, 8}, Case{9, 9, 0, 9, 8}}) {
        EXPECT_EQ(story.GetParagraphStart(c.pos), c.start) << c.pos;
        EXPECT_EQ(story.FindParagraphEnd(c.pos), c.end) << c.pos;
        EXPECT_EQ(story.GetParagraphStartOf(c.pos), c.startOf) << c.pos;
        EXPECT_EQ(story.GetParagraphEndOf(c.pos), c.endOf) << c.pos;
    }
    CStory open;
    FillStory(open, "abc", {3}, {});
    EXPECT_EQ(open.FindParagraphEnd(0), 0);
    // Without any paragraph end the last character serves as the end: 3 - 1 = 2.
    EXPECT_EQ(open.GetParagraphEndOf(0), 2);

    CTextEditState edit;
    story.SelectAll(edit);
    EXPECT_EQ(edit.selectionStart, 0);
    // The selection's end is inclusive, so it is one less than the length of 9.
    EXPECT_EQ(edit.selectionEnd, 8);
}

TEST(Story, KerningPairsAreFoundInTheirFirstCharactersBlock)
{
    CStory story;
    CTextLayoutContext context;
    KerningPairEntry single[] = {{'A', 'V', -30}};
    // The context only points at the table, so the array must outlive the lookups and the count
    // must match it.
    context.kerningPairs = single;
    context.kerningPairCount = 1;
    EXPECT_EQ(story.GetKernAmount('A', 'V', context), -30);
    EXPECT_EQ(story.GetKernAmount('A', 'W', context), 0);
    EXPECT_EQ(story.GetKernAmount('V', 'A', context), 0);

    // The pairs are sorted by first character and then by second, which makes the pairs of one
    // first character a block: 'A' has entries 0-3, 'L' entry 4, 'T' 5-6 and 'V' 7.
    KerningPairEntry table[] = {{'A', 'T', -10}, {'A', 'V', -20}, {'A', 'W', -25}, {'A', 'Y', -30},
                                {'L', 'T', -40}, {'T', 'a', -15}, {'T', 'o', -16}, {'V', 'a', -12}};
    context.kerningPairs = table;
    context.kerningPairCount = 8;
    EXPECT_EQ(story.GetKernAmount('A', 'T', context), -10);   // the block's first entry
    EXPECT_EQ(story.GetKernAmount('A', 'Y', context), -30);   // its last
    EXPECT_EQ(story.GetKernAmount('T', 'o', context), -16);
    // 'a' follows V and T, never L: the pair is not taken from another block.
    EXPECT_EQ(story.GetKernAmount('L', 'a', context), 0);
    // 'T' occurs as a second character, but no block begins with 'B'.
    EXPECT_EQ(story.GetKernAmount('B', 'T', context), 0);

    context.kerningPairs = nullptr;
    context.kerningPairCount = 0;
    EXPECT_EQ(story.GetKernAmount('A', 'V', context), 0);
}

TEST(Story, ContentMovesIntoASnapshotAndBack)
{
    CStory story;
    FillThreeRuns(story);
    // Kept to show that the records themselves change hands and are not copied.
    CharFormat* firstRun = &RunOf(story, 0);
    CTextSnapshot snapshot;
    story.MoveContentTo(snapshot);
    // The story must give up its lists, or the same records would belong to both sides.
    EXPECT_TRUE(story.text.IsEmpty());
    EXPECT_EQ(story.runs.GetSize(), 0);
    EXPECT_EQ(story.paragraphs.GetSize(), 0);
    EXPECT_EQ(snapshot.text, CString("ab\rcd\ref\r"));
    ASSERT_EQ(snapshot.runs.GetSize(), 3);
    EXPECT_EQ(snapshot.runs[0], firstRun);

    CStory other(2);
    // The starting paragraph of the second story is replaced, not added to: two paragraph records
    // are left, not three.
    other.TakeContentFrom(snapshot);
    EXPECT_EQ(other.text, CString("ab\rcd\ref\r"));
    EXPECT_EQ(other.runs[0], firstRun);
    EXPECT_EQ(other.paragraphs.GetSize(), 2);
    EXPECT_TRUE(snapshot.text.IsEmpty());
    EXPECT_EQ(snapshot.runs.GetSize(), 0);
}

TEST(Story, FormatsAreCopiedWithTheStoryId)
{
    CStory story(12);
    FillThreeRuns(story);
    StoryFormatRecord record;
    story.CopyFormatsTo(record);
    // The id is still 12, so refilling the story has not reset it.
    EXPECT_EQ(record.storyId, 12u);
    ASSERT_EQ(record.runs.GetSize(), 3);
    ASSERT_EQ(record.paragraphs.GetSize(), 2);
    // The record gets copies with equal values, so a later change to the story's runs does not
    // reach it.
    EXPECT_NE(record.runs[1], story.runs[1]);
    EXPECT_EQ(static_cast<CharFormat*>(record.runs[1])->size, RunOf(story, 1).size);
}

TEST(Story, PlainTextEndsEveryParagraphWithALineFeed)
{
    CStory story;
    FillStory(story, "ab\rc\r", {5}, {2});
    const Bytes bytes = StoreBytes([&](CArchive& ar) { story.WritePlainText(ar); });
    // Each paragraph end, stored as 0D alone, is written as 0D 0A, so five characters become seven
    // bytes. Nothing is written before or after the text.
    EXPECT_EQ(bytes, MakeBytes("'ab' 0D 0A 'c' 0D 0A"));
}

TEST(Story, FramesAreMatchedByIdentityAndPage)
{
    CPage pageA, pageB;
    // The third object has the same bounds as the second; only the address tells them apart.
    CTelvaObj first(CRect(0, 0, 100, 100)), second(CRect(0, 200, 100, 300)), lookalike(CRect(0, 200, 100, 300));
    CStory story(1);
    story.AddFrame(Entry(&pageA, first));
    story.AddFrame(Entry(&pageB, second));
    EXPECT_EQ(story.GetFrameIndex(&second), 1);
    EXPECT_EQ(story.GetFrameIndex(&lookalike), -1);   // absent, though its bounds match
    EXPECT_EQ(story.GetFrameIndex(nullptr), -1);
    EXPECT_FALSE(story.HoldsFrame(&lookalike));
    story.SetFramePage(&lookalike, &pageA);   // not in the chain: no entry changes
    EXPECT_EQ(story.GetFrameEntry(1)->page, &pageB);

    // A frame with the same bounds is another frame: removing it must not drop this one.
    EXPECT_FALSE(story.RemoveFrameEntry(&lookalike, &pageB));
    // Removal needs frame and page to match together, so neither of these two calls may change the
    // chain.
    EXPECT_FALSE(story.RemoveFrame(&second, &pageA));   // the right frame, the wrong page
    EXPECT_EQ(story.GetFrameCount(), 2);
    EXPECT_TRUE(story.RemoveFrameEntry(&second, &pageB));
    ASSERT_EQ(story.GetFrameCount(), 1);
    EXPECT_EQ(story.GetFrameEntry(0)->page, &pageA);
    EXPECT_EQ(story.GetFrameIndex(&second), -1);

    // Inserting at 0 moves the frame that was there up to index 1.
    story.InsertFrame(0, Entry(&pageB, second));
    EXPECT_EQ(story.GetFrameIndex(&first), 1);
}

TEST(Story, FramesSortByPageIndexKeepingTheOrderOfEqualPages)
{
    CTelvaDoc doc;
    for (int i = 0; i < 3; ++i)
        doc.m_pages.Add(new CPage);
    CPage* pages[3] = {static_cast<CPage*>(doc.m_pages[0]), static_cast<CPage*>(doc.m_pages[1]),
                       static_cast<CPage*>(doc.m_pages[2])};
    CTelvaObj a(CRect(0, 0, 1, 1)), b(CRect(0, 0, 2, 2)), c(CRect(0, 0, 3, 3)), d(CRect(0, 0, 4, 4));
    CStory story(1);
    // The page indexes in the order of adding are 2, 0, 1, 0. Both b and d are on page 0, and b
    // stays in front because it was added first.
    story.AddFrame(Entry(pages[2], a));
    story.AddFrame(Entry(pages[0], b));
    story.AddFrame(Entry(pages[1], c));
    story.AddFrame(Entry(pages[0], d));
    // A page's place comes from the document's page list, which is why the document is passed in.
    story.SortFramesByPage(&doc);
    const CTelvaObj* expected[] = {&b, &d, &c, &a};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(story.GetFrameIndex(expected[i]), i);
}

TEST(Story, EntriesSizedByTheFileAreFilledOrDropped)
{
    CPage page;
    CTelvaObj frame(CRect(0, 0, 10, 10));
    CStory story(1);
    // Sizing the list makes three empty places, 0 to 2; an entry can then be set only at one of
    // these.
    story.frames.SetSize(3);
    EXPECT_TRUE(story.SetFrameEntry(1, &page, AsFrame(frame)));
    EXPECT_FALSE(story.SetFrameEntry(3, &page, AsFrame(frame)));
    EXPECT_FALSE(story.SetFrameEntry(-1, &page, AsFrame(frame)));
    // A second frame claiming a filled place is refused; the first keeps it.
    CTelvaObj claimant(CRect(0, 0, 10, 10));
    EXPECT_FALSE(story.SetFrameEntry(1, &page, AsFrame(claimant)));
    EXPECT_TRUE(story.SetFrameEntry(1, &page, AsFrame(frame)));   // the same frame again
    // Places 0 and 2 were never filled. Dropping them moves the entry at 1 to index 0, so indexes
    // taken earlier no longer hold.
    story.RemoveEmptyFrameEntries();
    ASSERT_EQ(story.GetFrameCount(), 1);
    EXPECT_EQ(story.GetFrameIndex(&frame), 0);
    EXPECT_TRUE(story.HoldsFrame(&frame));
}

}  // namespace story_tests
