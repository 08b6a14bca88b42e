/*
 * Checks the exchanges that undo and redo use between a story and its saved records. Most swap in
 * both directions, so the same call undoes and redoes: what the story gives up ends in the record,
 * ready for the next call. Joined records are instead split and put together again by saved
 * counts. Views are null throughout, so only the data is exercised.
 */
#include <gtest/gtest.h>

#include "tests/text/frame/StoryTestSupport.h"
#include "text/frame/FormatRepeatRecord.h"
#include "text/frame/SavedRunRange.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextSnapshot.h"
#include "undo/StoryFormatRecord.h"
#include "undo/UndoCharFormat.h"

namespace story_undo_tests {

TEST(StoryUndo, CharacterFormatRecordsRotateTheRunSets)
{
    CStory story;
    FillStory(story, "abcdefghij\r", {4, 4, 3}, {1});
    CUndoCharFormat record(CUndoCharFormat::kAction, 0, 0, 0, nullptr);
    // As the story records a change without a view to push it to.
    for (INT_PTR i = 0; i < story.runs.GetSize(); ++i) {
        // The old runs are both held, to be put back, and owned by the record; the story goes on
        // with copies.
        record.m_heldRuns.Add(story.runs[i]);
        record.m_ownedRuns.Add(story.runs[i]);
        story.runs[i] = new CharFormat(RunOf(story, static_cast<int>(i)));
    }
    CharFormat format;
    format.mask = CharFormat::kMaskSize;
    format.size = -400;
    story.ApplyCharFormatToAll(format);
    story.MergeRuns(nullptr);
    // This copy must come after the merge, which leaves one run of 11; taken earlier it would name
    // three.
    record.m_runsInUse.Copy(story.runs);

    story.SwapRunLists(nullptr, record);   // undo
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{4, 4, 3}));
    EXPECT_EQ(RunSizes(story), (std::vector<LONG>{-200, -220, -240}));
    EXPECT_EQ(record.m_ownedRuns.GetSize(), 1);   // the record now owns the changed set
    story.SwapRunLists(nullptr, record);   // redo
    EXPECT_EQ(RunLengths(story), std::vector<LONG>{11});
    // Redo brings back the very record that was in use, not a copy of it.
    EXPECT_EQ(record.m_runsInUse[0], story.runs[0]);
}

TEST(StoryUndo, SavedRunRangesExchangeContentsRecordByRecord)
{
    CStory story;
    FillStory(story, "abcdefghij\r", {4, 4, 3}, {1});
    SavedRunRange saved;
    saved.firstRun = 1;
    saved.count = 2;
    // The range holds runs by value. Two copies of the first run, both -200, are exchanged with
    // runs 1 and 2.
    saved.runs = {RunOf(story, 0), RunOf(story, 0)};
    story.SwapRunContents(nullptr, saved);
    EXPECT_EQ(RunSizes(story), (std::vector<LONG>{-200, -200, -200}));
    // The old contents land in the saved range in the same order, so a second swap would restore
    // them.
    EXPECT_EQ(saved.runs[0].size, -220);
    EXPECT_EQ(saved.runs[1].size, -240);
}

TEST(StoryUndo, JoinedRecordsSplitBackByTheirCounts)
{
    CStory story;
    FillStory(story, "abcdefghij\r", {8, 3}, {1});
    FormatRepeatRecord runs;
    // The first run becomes 3 runs and the second stays 1. The lengths are listed for all four in
    // order: 2 + 2 + 4 makes up the old 8, and 3 is the last run.
    runs.counts = {3, 1};
    runs.lengths = {2, 2, 4, 3};
    story.ExpandRuns(nullptr, runs);
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{2, 2, 4, 3}));
    EXPECT_EQ(RunSizes(story), (std::vector<LONG>{-200, -200, -200, -220}));

    CStory paragraphs;
    FillStory(paragraphs, "\r\r\r", {3}, {2, 1});
    // After expanding, this record stands at index 2; collapsing must bring the same record back
    // to index 1.
    const void* second = paragraphs.paragraphs[1];
    FormatRepeatRecord counts;
    counts.counts = {2, 1};
    paragraphs.ExpandParagraphRecords(nullptr, counts);
    ASSERT_EQ(paragraphs.paragraphs.GetSize(), 3);
    EXPECT_EQ(ParagraphOf(paragraphs, 1).alignment, ParagraphOf(paragraphs, 0).alignment);
    paragraphs.CollapseParagraphRecords(nullptr, counts);
    ASSERT_EQ(paragraphs.paragraphs.GetSize(), 2);
    EXPECT_EQ(paragraphs.paragraphs[1], second);
}

TEST(StoryUndo, ContentAndFormatListsChangePlaces)
{
    CStory story;
    FillStory(story, "ab\r", {3}, {1});
    CTextSnapshot snapshot;
    snapshot.text = "xyz\r";
    snapshot.runs.Add(new CharFormat);
    static_cast<CharFormat*>(snapshot.runs[0])->length = 4;
    snapshot.paragraphs.Add(new ParaFormat);
    const void* oldRun = story.runs[0];
    story.SwapContent(nullptr, snapshot);
    EXPECT_EQ(story.text, CString("xyz\r"));
    EXPECT_EQ(RunLengths(story), std::vector<LONG>{4});
    EXPECT_EQ(snapshot.text, CString("ab\r"));
    EXPECT_EQ(snapshot.runs[0], oldRun);
    // After the swap the snapshot holds the story's former records, so they are deleted through
    // it.
    snapshot.DeleteRecords();

    StoryFormatRecord record;
    story.CopyFormatsTo(record);
    // Changes the story's run only; the copy in the record keeps 0, and the swap below brings that
    // back.
    RunOf(story, 0).size = -999;
    story.SwapFormatLists(nullptr, &record);
    EXPECT_EQ(RunOf(story, 0).size, 0);
    EXPECT_EQ(static_cast<CharFormat*>(record.runs[0])->size, -999);
    story.SwapFormats(nullptr, nullptr);   // no record: nothing to exchange
    EXPECT_EQ(RunOf(story, 0).size, 0);
}

}  // namespace story_undo_tests
