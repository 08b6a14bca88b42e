/*
 * Checks how a text block's character and paragraph formats are changed, queried, undone and
 * redone. A typical test builds a block from text, run lengths and paragraph counts, selects
 * characters by first and last position, both inclusive, applies a change record and compares the
 * lists that result. In a change record the mask names the fields to take over and the other
 * members carry their values. SetCharFormat and SetParaFormat on a selection leave an undo record
 * on the document's stack, while the ApplyBlock calls used for table cells leave none. The helpers
 * turn records into values, because undo and redo may put different objects with equal contents
 * into the lists.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/ParagraphStyle.h"
#include "model/MakeUndoRecord.h"
#include "text/frame/SavedParagraphRange.h"
#include "text/frame/SavedRunRange.h"
#include "tests/text/blocks/TextBlockEditFixture.h"
#include "undo/UndoCharFormat.h"
#include "undo/UndoParaFormat.h"
#include "undo/UndoTextOffset.h"
#include "undo/UndoVerticalAlign.h"

namespace text_block_format_tests {

using namespace text_block_fixture;

namespace {

using Images = std::vector<std::vector<BYTE>>;

// Serialises the records through ToBytes, so two states compare by content and not by pointer. The
// copies stay valid after the block replaces or deletes the records they came from. A buffer
// starts zero-filled, so any byte ToBytes leaves unwritten cannot make equal records differ.
template <typename Record>
Images ImagesOf(const CPtrArray& records)
{
    Images images;
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        std::vector<BYTE> image(Record::kByteSize);
        static_cast<const Record*>(records[i])->ToBytes(image.data());
        images.push_back(image);
    }
    return images;
}

// The bold bit has two jobs: in the mask it says that boldness is to change, in the effects it
// says to what. Bold() therefore sets bold, and Bold(0) takes it off because the mask still names
// the bit.
CharFormat Bold(DWORD effects = CharFormat::kBold)
{
    CharFormat change;
    change.mask = CharFormat::kBold;
    change.effects = effects;
    return change;
}

// One flag per run, in list order. The comparison with 0 reduces the masked bit to 1 or 0, so the
// result can be compared with TRUE and FALSE directly.
std::vector<BOOL> BoldFlags(COTTextBlock& block)
{
    std::vector<BOOL> bold;
    for (INT_PTR i = 0; i < block.m_charRuns.GetSize(); ++i)
        bold.push_back((BlockRun(block, static_cast<int>(i)).effects & CharFormat::kBold) != 0);
    return bold;
}

// For a left indent change the value is a direction and not a distance: 1 steps to the right, 0
// steps to the left. The block works out the distance itself.
ParaFormat IndentStep(LONG direction)
{
    ParaFormat change;
    change.mask = ParaFormat::kMaskLeftIndent;
    change.leftIndent = direction;
    return change;
}

}  // namespace

class TextBlockFormat : public BlockEditTest {};

// Characters 3 to 5 of one run of 11 become a run of their own, which leaves lengths 3, 3 and 5.
// Undo must restore the single run byte for byte, and redo the three.
TEST_F(TextBlockFormat, BoldInTheMiddleOfARunSplitsItInThreeAndUndoJoinsThemAgain)
{
    COTTextBlock* pBlock = MakeBlock("abcdefghij\r", {11}, {1});
    const Images before = ImagesOf<CharFormat>(pBlock->m_charRuns);
    Select(*pBlock, 3, 5);
    CharFormat bold = Bold();
    pBlock->SetCharFormat(&view, &bold);

    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{3, 3, 5}));
    EXPECT_EQ(BoldFlags(*pBlock), (std::vector<BOOL>{FALSE, TRUE, FALSE}));
    EXPECT_EQ(pBlock->m_nRedrawMode, 2);
    // This has to be an ASSERT, since the next line dereferences the pointer and an empty stack
    // would crash the test program instead of failing one test.
    ASSERT_NE(Stack().GetNextUndo(), nullptr);
    EXPECT_EQ(Stack().GetNextUndo()->m_nAction, CUndoCharFormat::kAction);
    const Images after = ImagesOf<CharFormat>(pBlock->m_charRuns);
    // The edit state's run is one of the block's runs, not one the undo record now holds.
    EXPECT_EQ(pBlock->m_pTEP->typingRun, pBlock->m_charRuns[0]);

    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(ImagesOf<CharFormat>(pBlock->m_charRuns), before);
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    EXPECT_EQ(ImagesOf<CharFormat>(pBlock->m_charRuns), after);
    // A second round shows that the record still holds the right runs after it has been undone and
    // redone once. A record that gave its runs away without taking the replaced ones back would
    // pass the first round only.
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    EXPECT_EQ(ImagesOf<CharFormat>(pBlock->m_charRuns), after);
    EXPECT_EQ(pBlock->m_strText, "abcdefghij\r");
}

// Repeating the same bold must not split the runs further. Once bold is gone the three neighbours
// are equal again and join, 3 + 3 + 5 = 11.
TEST_F(TextBlockFormat, BoldTakenOffTheSameRangeMergesTheRunsBackIntoOne)
{
    COTTextBlock* pBlock = MakeBlock("abcdefghij\r", {11}, {1});
    Select(*pBlock, 3, 5);
    CharFormat bold = Bold();
    CharFormat plain = Bold(0);
    pBlock->SetCharFormat(&view, &bold);
    pBlock->SetCharFormat(&view, &bold);
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{3, 3, 5}));
    pBlock->SetCharFormat(&view, &plain);
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{11}));
}

// Runs "abc" "defg" "hij\r"; each case selects a range and names the run lengths and the bold
// runs it leaves.
TEST_F(TextBlockFormat, TheSelectionSplitsTheRunsAtItsEdgesOnly)
{
    // The last position is inclusive, and bold has one flag for each entry of lengths. The lengths
    // of a case add up to the 11 characters of the text. For 2 to 8, the runs cover 0-2, 3-6 and
    // 7-10: the first is cut into 2 + 1, the middle one stays 4, and the last is cut into 2 + 2.
    struct Case {
        int first;
        int last;
        std::vector<LONG> lengths;
        std::vector<BOOL> bold;
    };
    const std::vector<Case> cases = {
        {3, 6, {3, 4, 4}, {FALSE, TRUE, FALSE}},                // one whole run
        {3, 4, {3, 2, 2, 4}, {FALSE, TRUE, FALSE, FALSE}},       // the front of one run
        {5, 6, {3, 2, 2, 4}, {FALSE, FALSE, TRUE, FALSE}},       // its back
        {4, 5, {3, 1, 2, 1, 4}, {FALSE, FALSE, TRUE, FALSE, FALSE}},  // its middle
        {0, 6, {3, 4, 4}, {TRUE, TRUE, FALSE}},                  // whole runs a to b
        {0, 7, {3, 4, 1, 3}, {TRUE, TRUE, TRUE, FALSE}},         // whole a, front of c
        {2, 6, {2, 1, 4, 4}, {FALSE, TRUE, TRUE, FALSE}},        // back of a, whole b
        {2, 8, {2, 1, 4, 2, 2}, {FALSE, TRUE, TRUE, TRUE, FALSE}},  // back of a to front of c
        {0, 10, {3, 4, 4}, {TRUE, TRUE, TRUE}},                  // the whole text
    };
    // A new block for each case keeps the splits of one case from changing the starting runs of
    // the next.
    for (const Case& c : cases) {
        COTTextBlock* pBlock = MakeBlock("abcdefghij\r", {3, 4, 4}, {1});
        // The middle run differs in colour, so that no neighbours come out equal.
        BlockRun(*pBlock, 1).colour = RGB(0, 0, 255);
        Select(*pBlock, c.first, c.last);
        CharFormat bold = Bold();
        ASSERT_EQ(pBlock->ApplyCharFormat(&view, &bold, 0), 1);
        EXPECT_EQ(RunLengths(*pBlock), c.lengths) << c.first << ".." << c.last;
        EXPECT_EQ(BoldFlags(*pBlock), c.bold) << c.first << ".." << c.last;
    }
}

// Without a Select call the block has no selection to limit the change, so both runs turn bold,
// and the view is still told to repaint.
TEST_F(TextBlockFormat, ANotEditedBlockTakesTheChangeInEveryRun)
{
    COTTextBlock* pBlock = MakeBlock("abcdefghij\r", {3, 8}, {1});
    // The different colour keeps the two runs apart. With equal formats they could merge, and
    // there would be one flag to check instead of two.
    BlockRun(*pBlock, 1).colour = RGB(9, 9, 9);
    CharFormat bold = Bold();
    pBlock->SetCharFormat(&view, &bold);
    EXPECT_EQ(BoldFlags(*pBlock), (std::vector<BOOL>{TRUE, TRUE}));
    EXPECT_FALSE(view.invalidatedDocRects.empty());
    // A caret alone formats nothing and records nothing.
    Select(*pBlock, 4, 3);
    const INT_PTR records = Stack().GetUndoCount();
    CharFormat plain = Bold(0);
    pBlock->SetCharFormat(&view, &plain);
    EXPECT_EQ(BoldFlags(*pBlock), (std::vector<BOOL>{TRUE, TRUE}));
    EXPECT_EQ(Stack().GetUndoCount(), records);
}

// A face name is taken over only when the mask names the character set as well. With the face bit
// alone the run keeps Arial, although the change carries both a name and a set.
TEST_F(TextBlockFormat, TheFaceChangesOnlyWithItsCharacterSet)
{
    CharFormat run;
    std::strcpy(run.faceName, "Arial");
    CharFormat change;
    std::strcpy(change.faceName, "Times");
    change.charSet = 2;
    change.mask = CharFormat::kMaskFace;
    COTTextBlock::ApplyCharChange(run, change);
    EXPECT_STREQ(run.faceName, "Arial");
    change.mask = CharFormat::kMaskFace | CharFormat::kMaskCharSet;
    COTTextBlock::ApplyCharChange(run, change);
    EXPECT_STREQ(run.faceName, "Times");
    EXPECT_EQ(run.charSet, 2);
}

// Both runs get the same size change, but only the one that names a style records the size bit in
// overrideMask. That bit marks the size as set locally and no longer the style's. The negative
// size is stored as given.
TEST_F(TextBlockFormat, ARunOfAStyleNotesTheChangeAsLocal)
{
    CharFormat styled;
    std::strcpy(styled.styleName, "Body");
    CharFormat plain;
    CharFormat size;
    size.mask = CharFormat::kMaskSize;
    size.size = -400;
    COTTextBlock::ApplyCharChange(styled, size);
    COTTextBlock::ApplyCharChange(plain, size);
    EXPECT_EQ(styled.overrideMask, CharFormat::kMaskSize);
    EXPECT_EQ(styled.size, -400);
    EXPECT_EQ(plain.overrideMask, 0u);
}

// The record stands for three paragraphs, and character 4 lies in the second, which covers
// positions 3 to 5. Selecting one character formats its whole paragraph, so the count of 3 splits
// into 1, 1 and 1, with only the middle record centred.
TEST_F(TextBlockFormat, AParagraphChangeSplitsTheRecordAroundTheSelectedParagraph)
{
    COTTextBlock* pBlock = MakeBlock("ab\rcd\ref\r", {9}, {3});
    const Images before = ImagesOf<ParaFormat>(pBlock->m_paraFormats);
    Select(*pBlock, 4, 4);
    ParaFormat centre;
    centre.mask = ParaFormat::kMaskAlignment;
    centre.alignment = 2;
    pBlock->SetParaFormat(&view, &centre);
    EXPECT_EQ(ParagraphCounts(*pBlock), (std::vector<LONG>{1, 1, 1}));
    EXPECT_EQ(BlockPara(*pBlock, 1).alignment, 2);
    EXPECT_EQ(BlockPara(*pBlock, 0).alignment, 1);
    EXPECT_EQ(BlockPara(*pBlock, 2).alignment, 1);
    // As with the typing run, the edit state's paragraph pointer must name a record in the block's
    // present list after the split.
    EXPECT_EQ(pBlock->m_pTEP->caretParagraph, pBlock->m_paraFormats[0]);
    ASSERT_NE(Stack().GetNextUndo(), nullptr);
    EXPECT_EQ(Stack().GetNextUndo()->m_nAction, CUndoParaFormat::kAction);

    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(ImagesOf<ParaFormat>(pBlock->m_paraFormats), before);
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    EXPECT_EQ(ParagraphCounts(*pBlock), (std::vector<LONG>{1, 1, 1}));
}

TEST_F(TextBlockFormat, IndentStepsStopBeforeTheTextGetsTooNarrowAndNeverGoBelowZero)
{
    // 4000 wide with insets of 100 and 180: 3720 twips of text, steps of 720.
    COTTextBlock* pBlock = MakeBlock("ab\r", {3}, {1});
    pBlock->m_rcInsets = {100, 0, 180, 0};
    ParaFormat right = IndentStep(1);
    std::vector<LONG> indents;
    for (int i = 0; i < 6; ++i) {
        pBlock->ApplyBlockParaFormat(&view, &right, 1);
        indents.push_back(BlockPara(*pBlock, 0).leftIndent);
    }
    // 3720 - 2160 = 1560 > 1440 allows a fourth step; 3720 - 2880 = 840 does not.
    EXPECT_EQ(indents, (std::vector<LONG>{720, 1440, 2160, 2880, 2880, 2880}));
    // A step of 720 to the left from 500 would give -220, so the indent stops at 0.
    ParaFormat left = IndentStep(0);
    BlockPara(*pBlock, 0).leftIndent = 500;
    pBlock->ApplyBlockParaFormat(&view, &left, 1);
    EXPECT_EQ(BlockPara(*pBlock, 0).leftIndent, 0);
    // A single record measures from the further of its left and first-line indents.
    ParaFormat record;
    record.leftIndent = 0;
    // Measured from 2400, the text has 3720 - 2400 = 1320 left, which is not more than 1440, so
    // the step is refused although the left indent is 0.
    record.firstLineIndent = 2400;
    pBlock->ApplyParaChange(record, right);
    EXPECT_EQ(record.leftIndent, 0);
    // The block's own record was put back to 0 just above, so the same change has the full width
    // to measure from and moves it to 720.
    pBlock->ApplyParaChangeToRange(0, 0, right);
    EXPECT_EQ(BlockPara(*pBlock, 0).leftIndent, 720);
}

// A query sets a mask bit only where the runs or paragraphs it looked at agree. The runs cover
// 0-3, 4-7 and 8-11; the second differs in script, the third in colour, and the second paragraph
// in alignment.
TEST_F(TextBlockFormat, TheQueriesReportWhatTheSelectionHasInCommon)
{
    COTTextBlock* pBlock = MakeBlock("one two\r3 4\r", {4, 4, 4}, {1, 1});
    BlockRun(*pBlock, 1).effects = CharFormat::kSubscript;
    BlockRun(*pBlock, 2).colour = RGB(1, 2, 3);
    BlockPara(*pBlock, 1).alignment = 4;
    CharFormat format;
    BOOL agree[16] = {};
    pBlock->GetCharFormat(&format, agree, 0);
    // Not edited and not asked for all: the first run alone.
    EXPECT_EQ(format.mask & CharFormat::kMaskScript, CharFormat::kMaskScript);
    // The last argument of 1 asks for the whole text, so both odd runs now count: script and
    // colour drop out of the mask while size stays.
    pBlock->GetCharFormat(&format, agree, 1);
    EXPECT_EQ(format.mask & CharFormat::kMaskScript, 0u);
    EXPECT_EQ(format.mask & CharFormat::kMaskColour, 0u);
    EXPECT_EQ(format.mask & CharFormat::kMaskSize, CharFormat::kMaskSize);
    EXPECT_TRUE(agree[12]);
    EXPECT_FALSE(agree[11]);

    Select(*pBlock, 1, 6);
    // Positions 1 to 6 touch the first two runs only. Their colour agrees again, but the subscript
    // of the second still clears the script bits.
    pBlock->GetCharFormat(&format, agree, 0);
    EXPECT_EQ(format.mask & CharFormat::kMaskColour, CharFormat::kMaskColour);
    EXPECT_EQ(format.mask & CharFormat::kMaskScript, 0u);
    // Asked for the whole text, the selection stays what the screen shows.
    pBlock->GetCharFormat(&format, agree, 1);
    EXPECT_EQ(pBlock->m_pTEP->selectionStart, 1);
    EXPECT_EQ(pBlock->m_pTEP->selectionEnd, 6);

    ParaFormat para;
    pBlock->GetParaFormat(&para, nullptr, 0);
    EXPECT_EQ(para.mask & ParaFormat::kMaskAlignment, ParaFormat::kMaskAlignment);
    // Position 7 ends the first paragraph, so 5 to 9 reaches into the second. Alignments 1 and 4
    // disagree, and the line spacing is still shared.
    Select(*pBlock, 5, 9);
    pBlock->GetParaFormat(&para, nullptr, 0);
    EXPECT_EQ(para.mask & ParaFormat::kMaskAlignment, 0u);
    EXPECT_EQ(para.mask & ParaFormat::kMaskLineSpacing, ParaFormat::kMaskLineSpacing);

    CString label;
    int words = 0;
    pBlock->GetWordCount(label, &words);
    EXPECT_EQ(label, "Words in the box:");
    EXPECT_EQ(words, 2);
}

TEST_F(TextBlockFormat, VerticalAlignmentIsUndoneAndRedone)
{
    COTTextBlock* pBlock = MakeBlock("ab\r", {3}, {1});
    // The view's command: the alignment saved in a new record, then set.
    CUndoVerticalAlign* pRecord =
        MakeUndoRecord<CUndoVerticalAlign>(doc, CCurrentTool::Get(), CObjectView::SelectionHint(&view));
    // The old alignment must be saved before SetVertAlign runs, otherwise the record would hold 4
    // and undo would change nothing. The new value is stored beside it for redo.
    pBlock->SaveVertAlign(pRecord);
    pRecord->m_nNewAlign = 4;
    doc.GetUndoStack().Push(pRecord);
    pBlock->SetVertAlign(&view, 4);
    short align = 0;
    int valid = 0;
    pBlock->GetVertAlign(&align, &valid, 0);
    EXPECT_EQ(align, 4);
    EXPECT_EQ(valid, 1);

    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(pBlock->m_nVertAlign, 1);
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    EXPECT_EQ(pBlock->m_nVertAlign, 4);

    // While edited, the change redraws at once.
    Select(*pBlock, 0, 1);
    // The count is taken after the selection is made, so that only the redraw caused by the undo
    // is measured.
    const int updates = view.windowUpdates;
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(pBlock->m_nVertAlign, 1);
    EXPECT_EQ(view.windowUpdates, updates + 1);
    EXPECT_TRUE(view.quickUpdate);
}

TEST_F(TextBlockFormat, InsetsAreUndoneAndRedone)
{
    COTTextBlock* pBlock = MakeBlock("ab\r", {3}, {1});
    pBlock->m_rcInsets = {10, 20, 30, 40};
    // The view's Offset command keeps the insets of before and sets the new ones.
    CUndoTextOffset* pRecord =
        MakeUndoRecord<CUndoTextOffset>(doc, CCurrentTool::Get(), CObjectView::SelectionHint(&view));
    // The record is given only the old insets, and before the new ones are set. For redo to bring
    // back 100, 200, 300 and 400, undo has to pick up the block's current insets when it restores
    // the old.
    pBlock->GetTextInsets(pRecord->m_insets);
    doc.GetUndoStack().Push(pRecord);
    pBlock->SetTextInsets(&view, 100, 200, 300, 400);
    CRect insets;
    pBlock->GetTextOffset(insets);
    EXPECT_EQ(insets, CRect(100, 200, 300, 400));

    ASSERT_TRUE(Stack().Undo(&doc, &view));
    pBlock->GetTextInsets(insets);
    EXPECT_EQ(insets, CRect(10, 20, 30, 40));
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    pBlock->GetTextInsets(insets);
    EXPECT_EQ(insets, CRect(100, 200, 300, 400));
}

// These calls swap contents: the block takes the saved format and the range receives what the
// block had. Calling again with the same range would therefore reverse the change, which lets one
// saved range serve both directions.
TEST_F(TextBlockFormat, SavedRecordsAreExchangedWithTheBlocksOneByOne)
{
    COTTextBlock* pBlock = MakeBlock("ab\rcd\r", {3, 3}, {1, 1});
    SavedRunRange runs;
    runs.firstRun = 1;
    runs.count = 1;
    runs.runs.resize(1);
    // Starting from a copy of the block's run keeps its length of 3. A default record here would
    // swap in a length that no longer fits the text.
    runs.runs[0] = BlockRun(*pBlock, 1);
    runs.runs[0].effects = CharFormat::kItalic;
    EXPECT_EQ(pBlock->ReapplyCharFormats(&view, &runs), 1);
    EXPECT_EQ(BlockRun(*pBlock, 1).effects, CharFormat::kItalic);
    EXPECT_EQ(runs.runs[0].effects, 0u);
    SavedParagraphRange paragraphs;
    paragraphs.firstRecord = 0;
    // The count says two records but the vector holds one, so a loop that trusted the count alone
    // would read past its end.
    paragraphs.count = 2;
    paragraphs.records.resize(1);
    paragraphs.records[0].alignment = 4;
    // Only the records the range holds are exchanged.
    EXPECT_EQ(pBlock->ApplyStyle(&view, &paragraphs), 1);
    EXPECT_EQ(BlockPara(*pBlock, 0).alignment, 4);
    // A null range is refused with 0 and not dereferenced.
    EXPECT_EQ(pBlock->ApplyStyle(&view, static_cast<SavedParagraphRange*>(nullptr)), 0);
}

// The three calls change the cell's formats directly, and the undo count read at the start must be
// unchanged at the end.
TEST_F(TextBlockFormat, TheTablesStepsChangeTheCellWithoutAnUndoRecord)
{
    COTTextBlock* pBlock = MakeBlock("ab\r", {3}, {1});
    const int records = Stack().GetUndoCount();
    CharFormat bold = Bold();
    ParaFormat right;
    right.mask = ParaFormat::kMaskAlignment;
    right.alignment = 4;
    ParagraphStyle style;
    std::strcpy(style.name, "Cell");
    style.paragraph.alignment = 2;
    EXPECT_EQ(pBlock->ApplyBlockCharFormat(&view, &bold, 1), 1);
    EXPECT_EQ(pBlock->ApplyBlockParaFormat(&view, &right, 1), 1);
    EXPECT_EQ(BlockPara(*pBlock, 0).alignment, 4);
    // Applying a style replaces the alignment of 4 with the style's 2 and also writes the style's
    // name into the runs. From then on a character change to such a run is noted in its
    // overrideMask.
    EXPECT_EQ(pBlock->ApplyBlockParaFormat2(&view, &style, 1), 1);
    EXPECT_EQ(BlockPara(*pBlock, 0).alignment, 2);
    EXPECT_STREQ(BlockRun(*pBlock, 0).styleName, "Cell");
    EXPECT_EQ(Stack().GetUndoCount(), records);
}

}  // namespace text_block_format_tests
