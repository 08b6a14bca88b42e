// The speller's steps on a text block: words looked up lower-cased, the misspelled one selected
// and shown, Ignore and Ignore All passing words, Change checking its own replacement, and the
// finish message that only a block of its own shows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/SpellingServices.h"
#include "model/TelvaDoc.h"
#include "platform/ui/MessageBox.h"
#include "tests/model/TestObjectView.h"
#include "tests/text/blocks/TextBlockFixture.h"
#include "tests/text/frame/RecordingSpeller.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/TextEditState.h"

namespace text_block_spell_tests {

namespace {

// The replacing steps of find and replace, as far as the speller needs them: the selection's
// characters become the text, in the first run's format.
class ReplacingBlock : public COTTextBlock {
public:
    using COTTextBlock::COTTextBlock;
    // Needs an edit state and a block with a single character run, because only the first run's
    // length is corrected. MakeBlock builds such blocks.
    void ReplaceSel(CObjectView*, LPCSTR text) override
    {
        CTextEditState& edit = *m_pTEP;
        // selectionEnd is the last selected character itself, hence the + 1: "qick" at 4 to 7
        // counts 4.
        const int count = edit.selectionEnd - edit.selectionStart + 1;
        m_strText = m_strText.Left(edit.selectionStart) + text + m_strText.Mid(edit.selectionStart + count);
        // The cast keeps the sum signed, so a shorter replacement shrinks the run. Five letters
        // over four add 1, three over four take 1 away.
        static_cast<CharFormat*>(m_charRuns[0])->length += static_cast<LONG>(strlen(text)) - count;
        // The old end may no longer match the new text, so both the selection and the caret fall
        // back to where the replaced word began.
        edit.selectionEnd = edit.selectionStart;
        edit.currentChar = edit.anchorChar;
    }
    // Only notes the request as "find>replace" and leaves the text alone, so the same misspelled
    // word can be found again by a later check.
    void ReplaceAll(CObjectView*, LPCSTR find, LPCSTR replace, DWORD) override
    {
        replacedAll.push_back(std::string(find) + ">" + replace);
    }
    std::vector<std::string> replacedAll;
};

class TextBlockSpell : public ::testing::Test {
protected:
    void SetUp() override { doc.OnNewDocument(); }
    ReplacingBlock* MakeBlock(const char* text)
    {
        auto* pBlock = new ReplacingBlock(CRect(0, 0, 4000, 3000));
        pBlock->m_pDocument = &doc;
        doc.Add(pBlock);
        // One run and one paragraph record cover the whole text, final paragraph end included.
        text_block_fixture::FillBlock(*pBlock, text, {static_cast<LONG>(strlen(text))}, {1});
        return pBlock;
    }
    // Reads the edit state without a check, so it may be called only once the block has one. The
    // end is inclusive, as in ReplaceSel.
    static std::string Selected(const COTTextBlock& block)
    {
        const CTextEditState& edit = *block.m_pTEP;
        return std::string(block.m_strText.Mid(edit.selectionStart, edit.selectionEnd - edit.selectionStart + 1));
    }

    CTelvaDoc doc;
    CTestObjectView view{&doc};
    // The dictionary holds lower-case words only, so "The" passes only because the block lowers a
    // word before looking it up.
    RecordingSpeller speller{{"the", "fox", "quick", "abc", "ghi"}};
    SpellerSession session{speller};
    // Bound to the session's own list, so it has to be declared after session.
    std::vector<std::string>& messages = session.messages;
};

}  // namespace

TEST_F(TextBlockSpell, AWordMissingFromTheDictionaryIsSelectedAndShownLowerCased)
{
    ReplacingBlock* pBlock = MakeBlock("The Qick fox\r");
    // No edit state exists yet; DoSpellCheck has to make one to hold the selection and its
    // position.
    ASSERT_EQ(pBlock->m_pTEP, nullptr);
    EXPECT_TRUE(pBlock->DoSpellCheck(&view));
    ASSERT_NE(pBlock->m_pTEP, nullptr);
    EXPECT_EQ(speller.shown, (std::vector<std::string>{"qick"}));
    EXPECT_EQ(Selected(*pBlock), "Qick");
    // "Qick" fills characters 4 to 7: the anchor stands on its first letter and the caret just
    // after its last, at 8.
    EXPECT_EQ(pBlock->m_pTEP->anchorChar, 4);
    EXPECT_EQ(pBlock->m_pTEP->currentChar, 8);
    EXPECT_EQ(pBlock->m_pTEP->spellPosition, 4);
    EXPECT_EQ(pBlock->m_nRedrawMode, 2);

    // Ignore passes it; no further word is misspelled, so the check is finished.
    EXPECT_TRUE(pBlock->SpIgnore(&view));
    EXPECT_EQ(messages, (std::vector<std::string>{"Finished the spelling check"}));
    EXPECT_EQ(speller.cleared, 1);
    // Finishing puts the position back to the start, so a later check would begin with the first
    // word again.
    EXPECT_EQ(pBlock->m_pTEP->spellPosition, 0);
    EXPECT_EQ(pBlock->m_pTEP->selectionEnd, pBlock->m_pTEP->selectionStart);
}

TEST_F(TextBlockSpell, DigitsAndPunctuationSeparateWordsAndAWordIsCheckedFromItsStart)
{
    ReplacingBlock* pBlock = MakeBlock("abc1def,ghi\r");
    // SpCheckWord is called directly here, without DoSpellCheck to make the edit state first.
    pBlock->m_pTEP = new CTextEditState;
    std::vector<std::string> words;
    while (pBlock->SpCheckWord()) {
        words.emplace_back(pBlock->m_pTEP->wordUnderCheck);
        // SpCheckWord leaves the position on the word it found, so the loop must step over that
        // word itself or it would get the same one for ever.
        pBlock->m_pTEP->spellPosition += pBlock->m_pTEP->wordUnderCheck.GetLength();
    }
    EXPECT_EQ(words, (std::vector<std::string>{"abc", "def", "ghi"}));

    // A position inside a word, even the text's first, starts the word at its first letter.
    for (int inside : {1, 5}) {
        pBlock->m_pTEP->spellPosition = inside;
        ASSERT_TRUE(pBlock->SpCheckWord());
        // In "abc1def,ghi" the word "abc" starts at 0 and "def" at 4, so position 1 goes back to 0
        // and position 5 to 4.
        EXPECT_EQ(pBlock->m_pTEP->spellPosition, inside == 1 ? 0 : 4);
        EXPECT_EQ(std::string(pBlock->m_pTEP->wordUnderCheck), inside == 1 ? "abc" : "def");
    }
    EXPECT_TRUE(pBlock->DoSpellCheck(&view));
    EXPECT_EQ(speller.shown, (std::vector<std::string>{"def"}));
}

TEST_F(TextBlockSpell, AnEmptyBlockFinishesAtOnceAndAnEmbeddedOneLeavesTheMessageToItsHolder)
{
    ReplacingBlock* pBlock = MakeBlock("\r");
    // A text of nothing but its paragraph end has no word to show, so the check reports FALSE, yet
    // it still clears the speller.
    EXPECT_FALSE(pBlock->DoSpellCheck(&view));
    EXPECT_EQ(speller.cleared, 1);
    EXPECT_TRUE(pBlock->SpIgnore(&view));
    EXPECT_EQ(messages, (std::vector<std::string>{"Finished the spelling check"}));
    EXPECT_EQ(speller.cleared, 2);

    messages.clear();
    ReplacingBlock* pCell = MakeBlock("zzz\r");
    pCell->m_bEmbedded = 1;
    ASSERT_TRUE(pCell->DoSpellCheck(&view));
    // An embedded block returns FALSE at its end where a block of its own returns TRUE with a
    // message, so the caller can tell the two apart.
    EXPECT_FALSE(pCell->SpIgnore(&view));
    EXPECT_TRUE(messages.empty());
}

TEST_F(TextBlockSpell, IgnoreAllPassesTheWordInEveryBlockForTheRestOfTheRun)
{
    ReplacingBlock* pFirst = MakeBlock("qick qick\r");
    ASSERT_TRUE(pFirst->DoSpellCheck(&view));
    EXPECT_TRUE(pFirst->SpIgnoreAll(&view));
    // Still one word shown: the second "qick" was passed without a stop.
    EXPECT_EQ(speller.shown.size(), 1u);
    ASSERT_EQ(speller.ignored.GetSize(), 1);
    EXPECT_EQ(std::string(speller.ignored[0]), "qick");

    ReplacingBlock* pSecond = MakeBlock("Qick fox\r");
    // The list belongs to the speller and not to a block, and it is compared in lower case, so
    // "Qick" in another block passes too.
    EXPECT_FALSE(pSecond->DoSpellCheck(&view));
    // Adding it again keeps one entry.
    pSecond->m_pTEP->wordUnderCheck = "qick";
    pSecond->SpAddIgnored();
    EXPECT_EQ(speller.ignored.GetSize(), 1);
}

TEST_F(TextBlockSpell, ChangeChecksTheReplacementNextAndTheChangeAllStepsHandTheWordOn)
{
    ReplacingBlock* pBlock = MakeBlock("the qick fox\r");
    ASSERT_TRUE(pBlock->DoSpellCheck(&view));
    // This replacement is not in the dictionary either, which is how the test sees that the check
    // resumes at the new word and not after it.
    speller.changeTo = "quik";
    EXPECT_TRUE(pBlock->SpChange(&view));
    EXPECT_EQ(std::string(pBlock->m_strText), "the quik fox\r");
    EXPECT_EQ(speller.shown, (std::vector<std::string>{"qick", "quik"}));
    EXPECT_EQ(Selected(*pBlock), "quik");

    speller.changeTo = "quick";
    // SpChangeNext hands the pair to the block's own ReplaceAll, while SpChangeAll below hands it
    // to the speller.
    EXPECT_TRUE(pBlock->SpChangeNext(&view));
    EXPECT_EQ(pBlock->replacedAll, (std::vector<std::string>{"quik>quick"}));
    // The recorded ReplaceAll changed nothing, so "quik" is still in the text and is found again.
    ASSERT_TRUE(pBlock->DoSpellCheck(&view));
    EXPECT_TRUE(pBlock->SpChangeAll(&view));
    EXPECT_EQ(speller.changedAll, (std::vector<std::string>{"quik>quick"}));

    // Nothing to change when the Change-To text is the word itself.
    ASSERT_TRUE(pBlock->DoSpellCheck(&view));
    speller.changeTo = "quik";
    EXPECT_FALSE(pBlock->SpChangeNext(&view));
    EXPECT_FALSE(pBlock->SpChangeAll(&view));
}

}  // namespace text_block_spell_tests
