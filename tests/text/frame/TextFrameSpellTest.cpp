// The speller's steps on a text frame: the check starting at the caret, words cut at every
// character but A-Z and a-z and looked up lower-cased, Ignore and Ignore All, Change checking its
// replacement, Change All over every whole-word occurrence, each replacement undoable.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/Page.h"
#include "model/UndoStack.h"
#include "model/SpellingServices.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/frame/RecordingSpeller.h"
#include "platform/ui/MessageBox.h"
#include "tests/text/frame/FrameEditFixture.h"
#include "tests/text/frame/StoryChainFrames.h"
#include "undo/UndoTextEdit.h"

namespace text_frame_spell_tests {

namespace {

// Gives each test a speller that knows eight lower-case words and a session that collects the
// messages. A word outside that list is what a check stops at.
class TextFrameSpell : public FrameEditTest {
protected:
    void SetUp() override
    {
        FrameEditTest::SetUp();
        speller.runChangeAll = true;
    }
    CTextFrame* Frame(const char* text, int caret = 0)
    {
        // The whole text goes to MakeFrame as one length, paragraph end included, so the caller
        // has to write the closing \r itself.
        const LONG length = static_cast<LONG>(std::string(text).size());
        return MakeFrame(text, {length}, {1}, caret);
    }
    static std::string Text(CTextFrame* pFrame) { return std::string(pFrame->GetStory()->text); }
    static std::string Selected(CTextFrame* pFrame)
    {
        // The selection's end is inclusive, hence the + 1: 0 to 2 gives the three letters "Teh".
        // The frame must have an edit state, as it is used without a test for null.
        const CTextEditState& edit = *pFrame->editState;
        return std::string(pFrame->GetStory()->text.Mid(edit.selectionStart, edit.selectionEnd - edit.selectionStart + 1));
    }

    // The order of these members matters: the session is built from the speller, and messages
    // refers into the session.
    RecordingSpeller speller{{"the", "cat", "sat", "on", "mat", "don", "t", "a"}};
    SpellerSession session{speller};
    std::vector<std::string>& messages = session.messages;
};

}  // namespace

TEST_F(TextFrameSpell, ACheckStartsAtTheCaretAndSelectsTheFirstUnknownWord)
{
    // Caret 1 is inside "Teh", so the check goes back to 0. From caret 4 it passes cat, sat and
    // on, and stops at the "teh" at 15.
    const struct {
        const char* name;
        int caret;
        int expectedStart;
    } cases[] = {
        {"caret at the start: the capitalised word is looked up lower-cased", 0, 0},
        {"caret inside a word: the word from its first letter", 1, 0},
        {"caret after the first word", 4, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The speller serves all the cases, so words shown in the round before would upset the
        // count of one.
        speller.shown.clear();
        CTextFrame* pFrame = Frame("Teh cat sat on teh mat\r", c.caret);
        EXPECT_TRUE(pFrame->DoSpellCheck(&view));
        ASSERT_EQ(speller.shown.size(), 1u);
        EXPECT_EQ(speller.shown[0], "teh");
        EXPECT_EQ(pFrame->editState->selectionStart, c.expectedStart);
        // The selection keeps the text's own capital, although the speller was shown "teh".
        EXPECT_EQ(Selected(pFrame), c.expectedStart == 0 ? "Teh" : "teh");
        EXPECT_EQ(pFrame->editState->spellPosition, c.expectedStart);
        // The next round builds its frame in an empty document, and the view must not keep the old
        // frame in its selection.
        doc.DeleteContents();
        doc.OnNewDocument();
        view.ClearSelectionList();
    }
}

TEST_F(TextFrameSpell, WordsAreRunsOfAsciiLetters)
{
    // "don't" is two known words; the digits cut "ab12cd" into two unknown ones.
    CTextFrame* pFrame = Frame("don't a-cat ab12cd\r");
    EXPECT_TRUE(pFrame->DoSpellCheck(&view));
    EXPECT_EQ(Selected(pFrame), "ab");
    pFrame->SpIgnore(&view);
    EXPECT_EQ(Selected(pFrame), "cd");
    // No unknown word is left after "cd", so this call ends the check: one message, the position
    // back at 0 and the speller cleared once.
    pFrame->SpIgnore(&view);
    EXPECT_EQ(speller.shown, (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"Finished the spelling check"}));
    EXPECT_EQ(pFrame->editState->spellPosition, 0);
    EXPECT_EQ(speller.cleared, 1);
}

TEST_F(TextFrameSpell, IgnoreAllPassesEveryOccurrenceAndKeepsTheWordOnce)
{
    CTextFrame* pFrame = Frame("zork cat Zork zork\r");
    ASSERT_TRUE(pFrame->DoSpellCheck(&view));
    // The later "Zork" and "zork" are both passed without being shown, because the lower-cased
    // word is what is compared.
    pFrame->SpIgnoreAll(&view);
    EXPECT_EQ(speller.shown, (std::vector<std::string>{"zork"}));
    EXPECT_EQ(messages.size(), 1u);
    // A second check meets the word again only through the list, which holds it once.
    pFrame->editState->caretIndex = 0;
    EXPECT_FALSE(pFrame->DoSpellCheck(&view));
    // With the list emptied the word is unknown once more. It is then added by Ignore All and a
    // second time by hand, and the size of 1 shows that the duplicate is not stored.
    speller.ignored.RemoveAll();
    ASSERT_TRUE(pFrame->DoSpellCheck(&view));
    pFrame->SpIgnoreAll(&view);
    pFrame->editState->wordUnderCheck = "zork";
    pFrame->SpAddIgnored();
    EXPECT_EQ(speller.ignored.GetSize(), 1);
    EXPECT_STREQ(speller.ignored[0], "zork");
}

TEST_F(TextFrameSpell, ChangeReplacesTheWordAsOneUndoStepAndChecksTheReplacement)
{
    CTextFrame* pFrame = Frame("a teh cat\r");
    ASSERT_TRUE(pFrame->DoSpellCheck(&view));
    speller.changeTo = "thw";   // itself unknown: flagged next
    pFrame->SpChange(&view);
    EXPECT_EQ(Text(pFrame), "a thw cat\r");
    ExpectWhole(*pFrame->GetStory());
    EXPECT_EQ(speller.shown, (std::vector<std::string>{"teh", "thw"}));
    EXPECT_EQ(Selected(pFrame), "thw");
    // Taking out "teh" and putting in "thw" must count as a single step, or one undo would leave
    // the sentence half changed.
    ASSERT_EQ(Stack().GetUndoCount(), 1);
    EXPECT_EQ(Stack().GetNextUndo()->m_nAction, CUndoTextEdit::kAction);
    speller.changeTo = "the";
    pFrame->SpChange(&view);
    EXPECT_EQ(Text(pFrame), "a the cat\r");
    EXPECT_EQ(messages, (std::vector<std::string>{"Finished the spelling check"}));
    ASSERT_EQ(Stack().GetUndoCount(), 2);
    // The record on top belongs to the second change, so the text goes back to "thw" and not to
    // the first "teh".
    pFrame->SwapEditText(&view, Stack().GetNextUndo());   // undo
    EXPECT_EQ(Text(pFrame), "a thw cat\r");
    ExpectWhole(*pFrame->GetStory());
}

TEST_F(TextFrameSpell, ChangeAllReplacesEveryWholeWordOccurrenceEachUndoable)
{
    CTextFrame* pFrame = Frame("teh cat, Teh mat; tehx teh\r");
    ASSERT_TRUE(pFrame->DoSpellCheck(&view));
    speller.changeTo = "the";
    pFrame->SpChangeAll(&view);
    // "Teh" is matched in spite of its capital and becomes the lower-case "the". "tehx" stays
    // because only whole words match, which leaves three replacements and three undo steps.
    EXPECT_EQ(Text(pFrame), "the cat, the mat; tehx the\r");
    ExpectWhole(*pFrame->GetStory());
    EXPECT_EQ(Stack().GetUndoCount(), 3);
    // The check goes on from the first replacement: "tehx" is next.
    EXPECT_EQ(speller.shown.back(), "tehx");
    EXPECT_EQ(Selected(pFrame), "tehx");
}

TEST_F(TextFrameSpell, ReplacingWithNothingSelectedInsertsAndTakesNoCharacter)
{
    CTextFrame* pFrame = Frame("cat mat\r", 3);
    // The caret stands at 3, after "cat". Only the "s" goes in, so the caret moves by one to 4,
    // and the space after it is kept.
    pFrame->ReplaceSel(&view, "s\r\n");
    EXPECT_EQ(Text(pFrame), "cats mat\r") << "no paragraph end comes in from the Change-To text";
    ExpectWhole(*pFrame->GetStory());
    EXPECT_EQ(pFrame->editState->caretIndex, 4);
}

TEST_F(TextFrameSpell, WithoutAnEditStateTheCheckBeginsAProperEdit)
{
    CTextFrame* pFrame = Frame("cat zork\r");
    delete pFrame->editState;
    // The pointer must be cleared after the delete, or the frame would go on using a freed edit
    // state instead of beginning a new one.
    pFrame->editState = nullptr;
    EXPECT_TRUE(pFrame->DoSpellCheck(&view));
    ASSERT_NE(pFrame->editState, nullptr);
    EXPECT_EQ(Selected(pFrame), "zork");
}

// Two frames of one story on a page, each showing its own paragraph.
TEST(TextFrameSpellChain, TheCheckGoesOnIntoTheNextFrameAndChangeAllFollowsTheWordThere)
{
    RecordingSpeller speller{{"cat", "mat", "the"}};
    speller.runChangeAll = true;
    SpellerSession session{speller};
    CTelvaDoc doc;
    doc.OnNewDocument();
    CMeasuringView view(&doc);
    CStory* story = new CStory(doc.GetNewStoryId());
    story->text = "cat teh\rmat zork teh\r";
    story->FitDefaultFormats();
    doc.AddStory(story);
    const std::vector<CTextFrame*> frames = AddStoryChainFrames(doc, story, 2);
    for (int i = 0; i < 2; ++i) {
        // The ranges are inclusive and meet without a gap: 0 to 7 is "cat teh\r" and 8 to 20 is
        // the second paragraph.
        frames[static_cast<size_t>(i)]->firstChar = i == 0 ? 0 : 8;
        frames[static_cast<size_t>(i)]->lastChar = i == 0 ? 7 : story->GetTextLength() - 1;
    }
    view.AddToSelectionList(frames[0]);
    frames[0]->BeginTextEdit(&view, FALSE);
    ASSERT_NE(frames[0]->editState, nullptr);
    ASSERT_TRUE(frames[0]->DoSpellCheck(&view));
    EXPECT_EQ(frames[0]->editState->selectionStart, 4);
    // Change All: this frame's word and the one in the next frame; editing comes back here and
    // the check goes on from the replacement, into the second frame.
    speller.changeTo = "the";
    frames[0]->SpChangeAll(&view);
    EXPECT_EQ(std::string(story->text), "cat the\rmat zork the\r");
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 2);
    ASSERT_NE(frames[1]->editState, nullptr);
    EXPECT_EQ(speller.shown, (std::vector<std::string>{"teh", "zork"}));
    // The replacement is as long as the word it replaces, so offsets do not move: "zork" is at 8 +
    // 4 = 12. The second "teh" was already changed and is never shown.
    EXPECT_EQ(frames[1]->editState->selectionStart, 12);
    // The check now runs in the second frame, so the call goes to that frame; only the known "the"
    // is left after "zork".
    frames[1]->SpIgnore(&view);
    EXPECT_EQ(session.messages, (std::vector<std::string>{"Finished the spelling check"}));
}

}  // namespace text_frame_spell_tests
