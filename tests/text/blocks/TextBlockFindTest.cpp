#include <gtest/gtest.h>

#include <vector>

#include "tests/text/blocks/TextBlockEditFixture.h"
#include "undo/UndoTextEdit.h"

namespace text_block_find_tests {

using namespace text_block_fixture;

namespace {

struct Selection {
    LONG start;
    LONG end;
};

Selection SelectionOf(const COTTextBlock& block)
{
    return {block.m_pTEP->selectionStart, block.m_pTEP->selectionEnd};
}

}  // namespace

class TextBlockFind : public BlockEditTest {};

TEST_F(TextBlockFind, TheSelectedTextIsEmptyUnlessCharactersAreSelected)
{
    COTTextBlock* pBlock = MakeBlock("Hello world\r", {12}, {1});
    CString text = "x";
    pBlock->GetSelectedText(text);
    EXPECT_EQ(text, "");
    Select(*pBlock, 3, 2);
    pBlock->GetSelectedText(text);
    EXPECT_EQ(text, "");
    Select(*pBlock, 6, 10);
    pBlock->GetSelectedText(text);
    EXPECT_EQ(text, "world");
    EXPECT_TRUE(pBlock->IsSelEqual("WORLD", FALSE));
    EXPECT_FALSE(pBlock->IsSelEqual("WORLD", TRUE));
    EXPECT_FALSE(pBlock->IsSelEqual("worl", FALSE));
    int first = 0;
    int second = 0;
    pBlock->GetSel(&first, &second);
    EXPECT_EQ(first, 6);
    EXPECT_EQ(second, 10);
    Select(*pBlock, 4, 3);
    pBlock->GetSel(&first, &second);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 4);
}

TEST_F(TextBlockFind, FindNextGoesOnFromTheMatchAndNeverWraps)
{
    COTTextBlock* pBlock = MakeBlock("Cat cat CAT\r", {12}, {1});
    Select(*pBlock, 0, -1);
    struct Step {
        BOOL down;
        BOOL matchCase;
        BOOL found;
        LONG start;
    };
    // Each step searches from where the one before left the selection.
    const std::vector<Step> steps = {
        {TRUE, FALSE, TRUE, 0},   // the caret at 0: the first match is at 0
        {TRUE, FALSE, TRUE, 4},   // the match selected is passed over
        {TRUE, FALSE, TRUE, 8},
        {TRUE, FALSE, FALSE, 8},  // no wrap round the end
        {FALSE, TRUE, FALSE, 8},  // upwards with the case: "cat" lies before, "Cat" too, but not "CAT"
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(pBlock->FindNext(&view, steps[i].down ? "cat" : "CAT", steps[i].down, steps[i].matchCase),
                  steps[i].found)
            << "step " << i;
        EXPECT_EQ(SelectionOf(*pBlock).start, steps[i].start) << "step " << i;
    }
    EXPECT_EQ(SelectionOf(*pBlock).end, 10);
    EXPECT_EQ(pBlock->m_pTEP->anchorChar, 8);
    EXPECT_EQ(pBlock->m_pTEP->currentChar, 11);

    EXPECT_TRUE(pBlock->FindNext(&view, "cat", FALSE, TRUE));
    EXPECT_EQ(SelectionOf(*pBlock).start, 4);
    // Upwards from 0 fails at once; a text longer than the whole text fails both ways.
    Select(*pBlock, 0, -1);
    EXPECT_FALSE(pBlock->FindNext(&view, "cat", FALSE, FALSE));
    Select(*pBlock, 5, -1);
    EXPECT_FALSE(pBlock->FindNext(&view, "Cat cat CAT\r and more", TRUE, FALSE));
    EXPECT_FALSE(pBlock->FindNext(&view, "Cat cat CAT\r and more", FALSE, FALSE));
    EXPECT_EQ(SelectionOf(*pBlock).start, 5);
}

TEST_F(TextBlockFind, ReplaceKeepsTheFormatOfTheRunItStartsIn)
{
    COTTextBlock* pBlock = MakeBlock("aaa bbb\r", {4, 4}, {1});
    BlockRun(*pBlock, 1).effects = CharFormat::kBold;
    // Inside one run: that run grows.
    Select(*pBlock, 1, 1);
    pBlock->ReplaceSel(&view, "XYZ");
    EXPECT_EQ(pBlock->m_strText, "aXYZa bbb\r");
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{6, 4}));
    EXPECT_EQ(SelectionOf(*pBlock).start, 4);
    EXPECT_EQ(SelectionOf(*pBlock).end, 4);
    ASSERT_NE(Stack().GetNextUndo(), nullptr);
    EXPECT_EQ(Stack().GetNextUndo()->m_nAction, CUndoTextEdit::kAction);

    // Reaching the end of its run: a new run in the first run's format.
    Select(*pBlock, 0, 6);
    pBlock->ReplaceSel(&view, "--");
    EXPECT_EQ(pBlock->m_strText, "--bb\r");
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{2, 3}));
    EXPECT_EQ(BlockRun(*pBlock, 0).effects, 0u);
    EXPECT_EQ(BlockRun(*pBlock, 1).effects, CharFormat::kBold);

    // A selection ending on the final paragraph end keeps it.
    Select(*pBlock, 2, 4);
    pBlock->ReplaceSel(&view, "!");
    EXPECT_EQ(pBlock->m_strText, "--!\r");
    EXPECT_EQ(SelectionOf(*pBlock).start, 3);
    EXPECT_EQ(ParagraphCounts(*pBlock), (std::vector<LONG>{1}));
    LONG total = 0;
    for (LONG length : RunLengths(*pBlock))
        total += length;
    EXPECT_EQ(total, pBlock->m_strText.GetLength());
}

TEST_F(TextBlockFind, ReplaceAllReplacesEveryMatchOfTheCaseAndIsUndoneStepByStep)
{
    COTTextBlock* pBlock = MakeBlock("one One one\r", {12}, {1});
    Select(*pBlock, 0, 2);
    const int records = Stack().GetUndoCount();
    pBlock->ReplaceAll(&view, "one", "one-one", TRUE);
    // The replacement holds the search text, and is not searched again.
    EXPECT_EQ(pBlock->m_strText, "one-one One one-one\r");
    EXPECT_EQ(Stack().GetUndoCount(), records + 2);
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{20}));
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(pBlock->m_strText, "one-one One one\r");
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(pBlock->m_strText, "one One one\r");
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{12}));
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    EXPECT_EQ(pBlock->m_strText, "one-one One one-one\r");

    Select(*pBlock, 0, 2);
    pBlock->ReplaceAll(&view, "ONE", "1", FALSE);
    EXPECT_EQ(pBlock->m_strText, "1-1 1 1-1\r");
}

TEST_F(TextBlockFind, ChangeAllFindsOnlyWholeWordsOfTheSameLettersInAnyCase)
{
    COTTextBlock* pBlock = MakeBlock("a teh tehx Teh teh\r", {19}, {1});
    Select(*pBlock, 0, -1);
    EXPECT_TRUE(pBlock->FindNextObject(nullptr, &view, "teh"));
    EXPECT_EQ(SelectionOf(*pBlock).start, 2);
    EXPECT_EQ(SelectionOf(*pBlock).end, 4);
    // The word selected is passed over; "tehx" is no match; "Teh" is the speller's lower-cased
    // word in another case.
    EXPECT_TRUE(pBlock->FindNextObject(nullptr, &view, "teh"));
    EXPECT_EQ(SelectionOf(*pBlock).start, 11);
    EXPECT_TRUE(pBlock->FindNextObject(nullptr, &view, "teh"));
    EXPECT_EQ(SelectionOf(*pBlock).start, 15);
    // One-letter words never match.
    Select(*pBlock, 0, -1);
    EXPECT_FALSE(pBlock->FindNextObject(nullptr, &view, "a"));
}

// Replacements the find dialog can send beyond a plain word: each leaves runs that cover the
// text and paragraph counts that add up to its paragraph ends.
TEST_F(TextBlockFind, ReplacementsKeepTheRunsAndParagraphCountsWhole)
{
    struct Case {
        int first;
        int last;  // below first: a caret at first
        const char* replacement;
        const char* text;
        std::vector<LONG> runs;
        std::vector<LONG> paragraphs;
    };
    const std::vector<Case> cases = {
        {2, 1, "XY", "abXYcd\r", {7}, {1}},              // a caret: the text goes in at it
        {1, 2, "", "ad\r", {3}, {1}},                     // nothing for the selection
        {0, 3, "", "\r", {1}, {1}},                       // nothing for a whole run but the end
        {1, 2, "1\r2", "a1\r2d\r", {6}, {2}},            // a paragraph end in the replacement
    };
    for (const Case& c : cases) {
        COTTextBlock* pBlock = MakeBlock("abcd\r", {5}, {1});
        if (c.first == 0 && c.last == 3) {
            text_block_fixture::FillBlock(*pBlock, "abcd\r", {4, 1}, {1});
            BlockRun(*pBlock, 1).effects = CharFormat::kBold;
        }
        Select(*pBlock, c.first, c.last);
        pBlock->ReplaceSel(&view, c.replacement);
        EXPECT_EQ(pBlock->m_strText, c.text) << c.replacement;
        EXPECT_EQ(RunLengths(*pBlock), c.runs) << c.replacement;
        EXPECT_EQ(ParagraphCounts(*pBlock), c.paragraphs) << c.replacement;
    }
    // An empty search text finds nothing.
    COTTextBlock* pBlock = MakeBlock("abcd\r", {5}, {1});
    Select(*pBlock, 0, -1);
    EXPECT_FALSE(pBlock->FindNext(&view, "", TRUE, FALSE));
}

}  // namespace text_block_find_tests
