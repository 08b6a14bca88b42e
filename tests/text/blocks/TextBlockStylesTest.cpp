/*
 * Checks how paragraph styles are laid over a block's paragraph and character records, and how
 * they are undone, reported, renamed and taken away. Applying a style can split or join records,
 * so the tests compare the list of paragraph counts and run lengths as well as single fields. The
 * override masks tie the steps together: a field changed by hand sets its bit, and a later style
 * leaves that field alone. A value written straight into a record sets no bit, and some tests rely
 * on that.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/ParagraphStyle.h"
#include "model/MakeUndoRecord.h"
#include "model/UndoDeleteParaStyle.h"
#include "tests/text/blocks/TextBlockEditFixture.h"
#include "undo/UndoCharRuns.h"

namespace text_block_styles_tests {

using namespace text_block_fixture;

namespace {

// Name, alignment and size vary between styles; the fixed values, such as the indent of 360 and
// the tab stop at 1440, let a test see that the rest of the style arrived. The colour is left as
// the format's default.
ParagraphStyle MakeStyle(const char* name, WORD alignment, LONG size)
{
    ParagraphStyle style;
    std::strcpy(style.name, name);
    style.paragraph.alignment = alignment;
    style.paragraph.leftIndent = 360;
    style.paragraph.lineSpacing = 150;
    style.paragraph.tabCount = 1;
    style.paragraph.tabStops[0] = 1440;
    style.character.size = size;
    style.character.leading = 300;
    std::strcpy(style.character.faceName, "Times");
    return style;
}

}  // namespace

class TextBlockStyles : public BlockEditTest {};

TEST_F(TextBlockStyles, AStyleKeepsTheFieldsChangedLocallyAfterIt)
{
    COTTextBlock* pBlock = MakeBlock("ab\rcd\r", {3, 3}, {2});
    // Written into the record directly, so no override bit is set and a style is free to replace
    // it.
    BlockRun(*pBlock, 1).colour = RGB(0, 0, 200);
    const ParagraphStyle body = MakeStyle("Body", 1, -240);
    // With 1 as the last argument the style covers the whole block without a selection; the calls
    // with 0 follow the selection.
    pBlock->ApplyStyleRange(&view, body, 1);
    // Both paragraphs carry the same format, so one record still stands for the two.
    EXPECT_EQ(ParagraphCounts(*pBlock), (std::vector<LONG>{2}));
    EXPECT_STREQ(BlockPara(*pBlock, 0).styleName, "Body");
    EXPECT_EQ(BlockPara(*pBlock, 0).leftIndent, 360);

    // The first paragraph is centred by hand and its characters made bigger.
    Select(*pBlock, 0, 1);
    ParaFormat centre;
    // Only the fields named in the mask are applied; the others in this format are ignored.
    centre.mask = ParaFormat::kMaskAlignment;
    centre.alignment = 2;
    pBlock->SetParaFormat(&view, &centre);
    CharFormat size;
    size.mask = CharFormat::kMaskSize;
    size.size = -480;
    pBlock->SetCharFormat(&view, &size);
    EXPECT_EQ(BlockPara(*pBlock, 0).overrideMask, ParaFormat::kMaskAlignment);
    EXPECT_EQ(BlockRun(*pBlock, 0).overrideMask, CharFormat::kMaskSize);

    // Another style over everything: the local alignment and size stay, the rest is the style's.
    const ParagraphStyle heading = MakeStyle("Heading", 4, -360);
    // Without an edit state there is no selection, so the next style goes over the whole block.
    delete pBlock->m_pTEP;
    pBlock->m_pTEP = nullptr;
    pBlock->SetCharAttribute(&view, heading);
    // The first paragraph keeps its own alignment of 2 and the second takes 4, so they can no
    // longer share a record.
    ASSERT_EQ(ParagraphCounts(*pBlock), (std::vector<LONG>{1, 1}));
    EXPECT_EQ(BlockPara(*pBlock, 0).alignment, 2);
    EXPECT_EQ(BlockPara(*pBlock, 1).alignment, 4);
    EXPECT_EQ(BlockPara(*pBlock, 0).lineSpacing, 150);
    EXPECT_EQ(BlockPara(*pBlock, 0).tabStops[0], 1440);
    EXPECT_STREQ(BlockPara(*pBlock, 0).styleName, "Heading");
    EXPECT_EQ(BlockRun(*pBlock, 0).size, -480);
    // The hand-made size covers only the selected "ab". Its paragraph end and the second paragraph
    // make up the last run, 2 + 4 = 6 characters.
    EXPECT_EQ(BlockRun(*pBlock, 0).length, 2);
    EXPECT_EQ(RunLengths(*pBlock).back(), 4);
    EXPECT_EQ(BlockRun(*pBlock, 1).size, -360);
    // The style's colour went over the run that had its own, which was no local change.
    EXPECT_EQ(BlockRun(*pBlock, 1).colour, 0u);

    ParagraphStyle shown;
    BOOL uniform = FALSE;
    int mask = 0;
    pBlock->ApplyParaStyle(&shown, &uniform, &mask, 1);
    EXPECT_TRUE(uniform);
    EXPECT_STREQ(shown.name, "Heading");
    // The mask gathers the overrides of the paragraphs reported on: the first one's alignment
    // counts although the second has none.
    EXPECT_EQ(mask, static_cast<int>(ParaFormat::kMaskAlignment));
}

TEST_F(TextBlockStyles, ASelectionInsideOneParagraphStylesAllOfItsCharacters)
{
    COTTextBlock* pBlock = MakeBlock("abcd\refgh\rij\r", {13}, {3});
    // From the first paragraph's end into the second: both paragraphs, every character of both.
    Select(*pBlock, 4, 6);
    const ParagraphStyle body = MakeStyle("Body", 2, -300);
    ASSERT_EQ(pBlock->ApplyStyleRange(&view, body, 0), 1);
    EXPECT_EQ(ParagraphCounts(*pBlock), (std::vector<LONG>{2, 1}));
    // The first two paragraphs hold 5 + 5 characters, so the styled run is 10 long and "ij" with
    // its paragraph end keeps the other 3.
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{10, 3}));
    EXPECT_STREQ(BlockRun(*pBlock, 0).styleName, "Body");
    EXPECT_EQ(BlockRun(*pBlock, 1).styleName[0], '\0');
    // A caret in the last paragraph styles that paragraph whole.
    Select(*pBlock, 11, 10);
    // An end one before the start, here 11 and 10, is a caret with nothing selected.
    ASSERT_EQ(pBlock->ApplyStyleRange(&view, body, 0), 1);
    // All three paragraphs now have the same character format, so the two runs are joined into one
    // of 13.
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{13}));

    // The report over paragraphs of two styles: not uniform, no mask.
    const ParagraphStyle other = MakeStyle("Other", 1, -200);
    Select(*pBlock, 0, 1);
    pBlock->ApplyStyleRange(&view, other, 0);
    Select(*pBlock, 2, 7);
    ParagraphStyle shown;
    // Both outputs start at values the report must change, so a call that wrote nothing would
    // fail.
    BOOL uniform = TRUE;
    int mask = -1;
    pBlock->ApplyParaStyle(&shown, &uniform, &mask, 0);
    EXPECT_FALSE(uniform);
    EXPECT_EQ(mask, 0);
    // When styles differ, the first paragraph's style is the one reported: the selection starts in
    // "Other" and runs on into "Body".
    EXPECT_STREQ(shown.name, "Other");
}

TEST_F(TextBlockStyles, UndoRestoresBothListsExactlyAndRedoStylesAgain)
{
    COTTextBlock* pBlock = MakeBlock("ab\rcd\ref\r", {3, 6}, {3});
    BlockRun(*pBlock, 1).effects = CharFormat::kItalic;
    const std::vector<LONG> runsBefore = RunLengths(*pBlock);
    // Characters 3 and 4 are "cd", so only the middle paragraph is styled and the single record of
    // three splits into 1, 1, 1.
    Select(*pBlock, 3, 4);
    const ParagraphStyle body = MakeStyle("Body", 2, -300);
    pBlock->SetCharAttribute(&view, body);
    ASSERT_NE(Stack().GetNextUndo(), nullptr);
    // One record on the stack covers both lists, so the single Undo below brings back paragraphs
    // and runs together.
    EXPECT_EQ(Stack().GetNextUndo()->m_nAction, CUndoCharRuns::kAction);
    const std::vector<LONG> paragraphsStyled = ParagraphCounts(*pBlock);
    const std::vector<LONG> runsStyled = RunLengths(*pBlock);
    EXPECT_EQ(paragraphsStyled, (std::vector<LONG>{1, 1, 1}));

    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(ParagraphCounts(*pBlock), (std::vector<LONG>{3}));
    EXPECT_EQ(RunLengths(*pBlock), runsBefore);
    EXPECT_EQ(BlockPara(*pBlock, 0).styleName[0], '\0');
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    EXPECT_EQ(ParagraphCounts(*pBlock), paragraphsStyled);
    EXPECT_EQ(RunLengths(*pBlock), runsStyled);
    EXPECT_STREQ(BlockPara(*pBlock, 1).styleName, "Body");
}

TEST_F(TextBlockStyles, AStyleWithoutANameTakesTheStyleAwayAndNothingElse)
{
    COTTextBlock* pBlock = MakeBlock("ab\r", {3}, {1});
    pBlock->CanSetCharFormat(&view, MakeStyle("Body", 2, -300));
    // The bits are set by hand so the test can see them cleared along with the name.
    BlockPara(*pBlock, 0).overrideMask = ParaFormat::kMaskAlignment;
    BlockRun(*pBlock, 0).overrideMask = CharFormat::kMaskSize;
    const ParaFormat para = BlockPara(*pBlock, 0);
    // An alignment of 8 and a size of -999 would show at once if an unnamed style were still
    // applied.
    ParagraphStyle none = MakeStyle("", 8, -999);
    pBlock->CanSetCharFormat(&view, none);
    EXPECT_EQ(BlockPara(*pBlock, 0).styleName[0], '\0');
    EXPECT_EQ(BlockPara(*pBlock, 0).overrideMask, 0u);
    EXPECT_EQ(BlockRun(*pBlock, 0).overrideMask, 0u);
    EXPECT_EQ(BlockPara(*pBlock, 0).alignment, para.alignment);
    EXPECT_EQ(BlockRun(*pBlock, 0).size, -300);
}

TEST_F(TextBlockStyles, TheDocumentFindsRenamesAndDetachesStylesInTheRecords)
{
    COTTextBlock* pBlock = MakeBlock("ab\rcd\r", {3, 3}, {1, 1});
    std::strcpy(BlockPara(*pBlock, 0).styleName, "Body");
    BlockPara(*pBlock, 0).overrideMask = ParaFormat::kMaskAlignment;
    std::strcpy(BlockRun(*pBlock, 1).styleName, "Quote");
    BlockPara(*pBlock, 1).alignment = 1;
    EXPECT_TRUE(pBlock->UsesFont("Body"));
    // Runs alone do not count as a use.
    EXPECT_FALSE(pBlock->UsesFont("Quote"));

    ParagraphStyle renamed = MakeStyle("Main", 8, -260);
    EXPECT_EQ(pBlock->ReplaceFont(renamed, "Body"), 1);
    EXPECT_STREQ(BlockPara(*pBlock, 0).styleName, "Main");
    EXPECT_EQ(BlockPara(*pBlock, 0).leftIndent, 360);
    // The alignment is marked as a local change and so does not become 8, while the unmarked
    // indent takes the style's 360.
    EXPECT_EQ(BlockPara(*pBlock, 0).alignment, 1);
    EXPECT_FALSE(pBlock->UsesFont("Body"));

    ParagraphStyle main = MakeStyle("Main", 8, -260);
    CUndoDeleteParaStyle* pRecord =
        MakeUndoRecord<CUndoDeleteParaStyle>(doc, CCurrentTool::Get(), CObjectView::SelectionHint(&view));
    pBlock->RemoveParagraphStyle(&main, pRecord);
    ASSERT_EQ(pRecord->m_paragraphUses.size(), 1u);
    // The undo record keeps the address of the paragraph record and its old mask, which is what is
    // needed to put the overrides back; only the one paragraph using "Main" is listed.
    EXPECT_EQ(pRecord->m_paragraphUses[0].record, pBlock->m_paraFormats[0]);
    EXPECT_EQ(pRecord->m_paragraphUses[0].previousValue, ParaFormat::kMaskAlignment);
    EXPECT_EQ(BlockPara(*pBlock, 0).styleName[0], '\0');
    EXPECT_EQ(BlockPara(*pBlock, 0).overrideMask, 0u);
    // The test hands this record to no undo stack, so it deletes it itself.
    delete pRecord;
}

}  // namespace text_block_styles_tests
