/*
 * Checks how a story's character and paragraph records split, change and merge again when formats,
 * drop capitals and one-character runs are put in. Stories are filled with runs that differ in
 * size, an operation is run, and the lengths and sizes left behind are compared with the expected
 * lists. Run lengths count the final paragraph end too, so splitting or merging for a format must
 * keep their total. One test also passes a view and examines the record left on the document's
 * undo stack.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/model/ViewTestSupport.h"
#include "tests/text/frame/StoryTestSupport.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoCharFormat.h"

namespace story_formats_tests {

namespace {

// The mask names the size alone, so the other fields, left at their defaults, do not reach the
// runs this is applied to.
CharFormat SizeFormat(LONG size)
{
    CharFormat format;
    format.mask = CharFormat::kMaskSize;
    format.size = size;
    return format;
}

// "abcdefghij\r": runs 0-3 (-200), 4-7 (-220) and 8-10 (-240).
void FillEleven(CStory& story)
{
    // The lengths add up to the 11 characters, the closing paragraph end among them; the positions
    // used below rely on that.
    FillStory(story, "abcdefghij\r", {4, 4, 3}, {1});
}

}  // namespace

// Both ends of a selection are inclusive: 4 to 7 is the whole second run. A run that is only
// partly selected is split at the edge, and runs left with equal formats next to each other become
// one.
TEST(StoryCharFormat, SelectionsSplitTheirEdgeRunsAndEqualNeighboursMergeAgain)
{
    struct Case {
        const char* what;
        LONG start, end, size;
        std::vector<LONG> lengths, sizes;
    };
    // Take the selection 2 to 9: positions 0-1 keep -200, the eight from 2 to 9 become a single
    // -400 run, and position 10 keeps -240, giving {2, 8, 1}. In the last case positions 4-5 take
    // the -200 of the run before and join it, so 4 + 2 = 6.
    const Case cases[] = {
        {"exactly one run", 4, 7, -400, {4, 4, 3}, {-200, -400, -240}},
        {"start of a run", 4, 5, -400, {4, 2, 2, 3}, {-200, -400, -220, -240}},
        {"end of a run", 6, 7, -400, {4, 2, 2, 3}, {-200, -220, -400, -240}},
        {"middle of a run", 5, 6, -400, {4, 1, 2, 1, 3}, {-200, -220, -400, -220, -240}},
        {"whole first and last run", 0, 7, -400, {8, 3}, {-400, -240}},
        {"whole first, start of last", 0, 5, -400, {6, 2, 3}, {-400, -220, -240}},
        {"end of first, whole last", 2, 7, -400, {2, 6, 3}, {-200, -400, -240}},
        {"end of first, start of last", 2, 9, -400, {2, 8, 1}, {-200, -400, -240}},
        {"the format a run has already", 4, 7, -220, {4, 4, 3}, {-200, -220, -240}},
        {"a neighbour's format", 2, 5, -200, {6, 2, 3}, {-200, -220, -240}},
    };
    for (const Case& c : cases) {
        CStory story;
        FillEleven(story);
        CTextEditState edit;
        edit.selectionStart = c.start;
        edit.selectionEnd = c.end;
        // With FALSE the selection in the edit state decides the range.
        EXPECT_TRUE(story.ApplyCharFormat(nullptr, SizeFormat(c.size), FALSE, &edit)) << c.what;
        EXPECT_EQ(RunLengths(story), c.lengths) << c.what;
        EXPECT_EQ(RunSizes(story), c.sizes) << c.what;
    }
}

TEST(StoryCharFormat, KerningGivenToPartOfARunStaysOnThatPartAndComesOffAgain)
{
    CStory story;
    FillEleven(story);
    CTextEditState edit;
    edit.selectionStart = 5;
    edit.selectionEnd = 6;
    CharFormat kern;
    kern.mask = CharFormat::kMaskKerning;
    kern.kerning = 1;
    ASSERT_TRUE(story.ApplyCharFormat(nullptr, kern, FALSE, &edit));
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{4, 1, 2, 1, 3}));
    EXPECT_EQ(static_cast<CharFormat*>(story.runs[2])->kerning, 1);
    EXPECT_EQ(static_cast<CharFormat*>(story.runs[1])->kerning, 0);
    // Zero is a value to apply here, since the mask still names kerning. The three pieces of 1, 2
    // and 1 then match again and merge into the run of 4.
    kern.kerning = 0;
    ASSERT_TRUE(story.ApplyCharFormat(nullptr, kern, FALSE, &edit));
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{4, 4, 3}));
}

TEST(StoryCharFormat, WholeTextFormatsEveryRunAndMergesThem)
{
    for (BOOL withEditState : {TRUE, FALSE}) {
        CStory story;
        FillEleven(story);
        CTextEditState edit;
        // An empty selection in the middle of the first run: the TRUE passed below must make the
        // call ignore it.
        edit.selectionStart = edit.selectionEnd = 3;
        // The edit state may be null when the whole text is formatted, as no selection is needed
        // to find the range.
        EXPECT_TRUE(story.ApplyCharFormat(nullptr, SizeFormat(-300), TRUE, withEditState ? &edit : nullptr));
        EXPECT_EQ(RunLengths(story), std::vector<LONG>{11});
        EXPECT_EQ(RunSizes(story), std::vector<LONG>{-300});
        if (withEditState) {
            EXPECT_EQ(edit.selectionStart, 0);
            // The selection grows to the whole text; its end is the index of the last of 11
            // characters, so 10.
            EXPECT_EQ(edit.selectionEnd, 10);
        }
    }
}

TEST(StoryCharFormat, TheChangeIsRecordedBeforeTheRunsChange)
{
    ViewWindow shown;
    CStory story;
    FillEleven(story);
    // The addresses are kept to tell the original records from copies, which hold the same values.
    const std::vector<void*> before = {story.runs[0], story.runs[1], story.runs[2]};
    CTextEditState edit;
    edit.selectionStart = 5;
    edit.selectionEnd = 6;
    // Passing a view puts the change on its document's undo stack. The three runs end up as five,
    // {4, 1, 2, 1, 3}.
    ASSERT_TRUE(story.ApplyCharFormat(shown.view, SizeFormat(-400), FALSE, &edit));

    ASSERT_EQ(shown.doc->GetUndoStack().GetUndoCount(), 1);
    auto* record = dynamic_cast<CUndoCharFormat*>(shown.doc->GetUndoStack().GetUndo(0));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_nAction, 50);
    // Three held runs, though the story now has five: the record was filled before the split.
    ASSERT_EQ(record->m_heldRuns.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(record->m_heldRuns[i], before[i]);
        EXPECT_EQ(record->m_ownedRuns[i], before[i]);
        EXPECT_NE(story.runs[i], before[i]);   // the story works on copies
    }
    // The held runs are the state before the change; in use are the story's own records.
    EXPECT_EQ(static_cast<CharFormat*>(record->m_heldRuns[1])->length, 4);
    // The list of runs in use has to match the story after the change, five entries by address,
    // because undo exchanges it for the held ones.
    ASSERT_EQ(record->m_runsInUse.GetSize(), story.runs.GetSize());
    for (INT_PTR i = 0; i < story.runs.GetSize(); ++i)
        EXPECT_EQ(record->m_runsInUse[i], story.runs[i]);
}

TEST(StoryCharFormat, FormatRecordsCopyOnlyWhatTheirMaskNames)
{
    CharFormat plain;
    plain.effects = CharFormat::kSubscript | CharFormat::kPageNumberField;
    std::strcpy(plain.faceName, "Arial");
    plain.charSet = 0;
    CharFormat styled = plain;
    std::strcpy(styled.styleName, "Body");

    CharFormat bold;
    // A bit in the mask that is missing from the effects is cleared: subscript goes, while the
    // page number bit stays because the mask does not name it.
    bold.mask = CharFormat::kBold | CharFormat::kMaskScript;   // and neither script bit
    bold.effects = CharFormat::kBold;
    for (CharFormat* run : {&plain, &styled})
        CStory::ApplyCharFormatToRun(*run, bold);
    EXPECT_EQ(plain.effects, CharFormat::kBold | CharFormat::kPageNumberField);
    EXPECT_EQ(plain.overrideMask, 0u);   // a run without a style keeps no overrides
    // With a style name set, the bits of the mask are kept as local changes, including those that
    // only cleared something.
    EXPECT_EQ(styled.overrideMask, CharFormat::kBold | CharFormat::kMaskScript);

    CharFormat faceOnly;
    faceOnly.mask = CharFormat::kMaskFace;
    std::strcpy(faceOnly.faceName, "Symbol");
    faceOnly.charSet = 2;
    CStory::ApplyCharFormatToRun(plain, faceOnly);
    // The face mask alone changes nothing; the face is taken over only together with its character
    // set, and the pitch and family then come along without a bit of their own.
    EXPECT_STREQ(plain.faceName, "Arial");
    EXPECT_EQ(plain.charSet, 0);
    faceOnly.mask |= CharFormat::kMaskCharSet;
    faceOnly.pitchAndFamily = 34;
    CStory::ApplyCharFormatToRun(plain, faceOnly);
    EXPECT_STREQ(plain.faceName, "Symbol");
    EXPECT_EQ(plain.charSet, 2);
    EXPECT_EQ(plain.pitchAndFamily, 34);
}

TEST(StoryMerge, ParagraphRecordsJoinEqualNeighboursAndEmptyOnesOnlyWhenRebuilt)
{
    CStory story;
    FillStory(story, "\r\r\r\r", {4}, {1, 2, 1});
    // The records start with alignments 1, 2 and 4. Making the first two equal joins their counts,
    // 1 + 2 = 3, and leaves the third apart.
    ParagraphOf(story, 1).alignment = ParagraphOf(story, 0).alignment;
    story.MergeParagraphRecords(nullptr);
    ASSERT_EQ(story.paragraphs.GetSize(), 2);
    EXPECT_EQ(ParagraphOf(story, 0).paragraphCount, 3);

    // No equal pair: an empty record stays.
    CStory apart;
    FillStory(apart, "\r", {1}, {1, 0});
    apart.MergeParagraphRecords(nullptr);
    EXPECT_EQ(apart.paragraphs.GetSize(), 2);
    // With an equal pair the empty record joins too.
    CStory joined;
    FillStory(joined, "\r\r", {2}, {1, 1, 0});
    ParagraphOf(joined, 1).alignment = ParagraphOf(joined, 0).alignment;
    joined.MergeParagraphRecords(nullptr);
    // The empty record still has another alignment, yet it disappears; its count of 0 adds nothing
    // to 1 + 1.
    ASSERT_EQ(joined.paragraphs.GetSize(), 1);
    EXPECT_EQ(ParagraphOf(joined, 0).paragraphCount, 2);
}

TEST(StoryDropCap, TheFirstCharacterGetsARunSizedForItsLines)
{
    struct Case {
        const char* what;
        std::initializer_list<LONG> runs;
        std::vector<LONG> lengths, sizes;
    };
    // "ab\rcdef\r": the second paragraph starts at 3.
    const Case cases[] = {
        {"run begins at the paragraph", {3, 5}, {3, 1, 4}, {-200, -660, -220}},
        {"run ends with the character", {4, 4}, {3, 1, 4}, {-200, -660, -220}},
        {"character inside a run", {8}, {3, 1, 4}, {-200, -600, -200}},
    };
    ParaFormat threeLines;
    threeLines.dropCapLines = 3;
    for (const Case& c : cases) {
        CStory story;
        FillStory(story, "ab\rcdef\r", c.runs, {2});
        // Position 5 lies inside the second paragraph; the run still goes to that paragraph's
        // first character, at 3.
        EXPECT_TRUE(story.SetDropCapRun(nullptr, threeLines, 5)) << c.what;
        EXPECT_EQ(RunLengths(story), c.lengths) << c.what;
        EXPECT_EQ(RunSizes(story), c.sizes) << c.what;
    }

    // Sizing an existing drop capital again does not grow it; no lines gives it back.
    CStory story;
    FillStory(story, "ab\rcdef\r", {3, 5}, {2});
    // Positions 3 and 4 name the same paragraph. Multiplying the enlarged size again would give
    // -1980 instead of -660.
    story.SetDropCapRun(nullptr, threeLines, 3);
    story.SetDropCapRun(nullptr, threeLines, 4);
    EXPECT_EQ(RunSizes(story), (std::vector<LONG>{-200, -660, -220}));
    story.SetDropCapRun(nullptr, ParaFormat(), 3);
    // Back at -220, the single character matches the four after it and merges into the run of 5.
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{3, 5}));
    EXPECT_EQ(RunSizes(story), (std::vector<LONG>{-200, -220}));
    // Past the text there is no paragraph to give a drop capital.
    EXPECT_TRUE(story.SetDropCapRun(nullptr, threeLines, 8));
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{3, 5}));
}

TEST(StoryInsertRun, AOneCharacterRunGoesAtTheBoundaryOrSplitsTheRun)
{
    CStory story;
    FillStory(story, "ab\rcdef\r", {3, 5}, {2});
    const CharFormat format = SizeFormat(-500);
    // Only the runs change, not the text: their total goes from 8 to 9. The new run covers one
    // character, whatever length the format has.
    EXPECT_TRUE(story.InsertFormatRun(format, 3));
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{3, 1, 5}));
    // Position 1 is inside the first run, which splits into 1 and 2 around the new run; both parts
    // keep -200.
    EXPECT_TRUE(story.InsertFormatRun(format, 1));
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{1, 1, 2, 1, 5}));
    EXPECT_EQ(RunSizes(story), (std::vector<LONG>{-200, -500, -200, -500, -220}));
}

}  // namespace story_formats_tests
