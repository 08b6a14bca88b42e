// The speller and Find on artistic text: words of the letters A to Z, looked up in lower case,
// the unknown one selected; Ignore and Ignore All move past it; Find up and down and Change
// All's whole-word search.
#include <gtest/gtest.h>

#include "model/TelvaDoc.h"
#include "tests/model/TestObjectView.h"
#include "tests/model/ViewTestSupport.h"
#include "tests/text/artistic/ArtisticGlyphFixture.h"
#include "tests/text/frame/RecordingSpeller.h"
#include "text/artistic/ArtTextEditState.h"

namespace artistic_text_spell_find_tests {

namespace {

// Gives each test a text being edited, a view and a speller that knows only "the" and "cat". In
// the edit state m_nFirstSelected and m_nLastSelected name the first and last selected characters,
// while m_nEnd lies one past the last: a selected "ab" at the start is 0, 1 and 2.
class ArtisticTextSpellFind : public ::testing::Test {
protected:
    // The text in one run, one empty glyph per byte, being edited.
    void Edit(const char* chars)
    {
        text.m_strText = chars;
        CArtisticTextBlock::FreeGlyphsIn(text.m_glyphs);
        for (int i = 0; i < text.m_strText.GetLength(); ++i)
            text.m_glyphs.Add(new CGlyphOutline);
        // A new edit state replaces the old one, so no selection or spelling position is carried
        // over from an earlier text.
        delete text.m_pEditState;
        text.m_pEditState = new CArtTextEditState;
        if (text.m_styleRuns.GetSize() > 0)
            text.GetStyleRun(0)->length = text.m_strText.GetLength();
    }
    // Valid only after Edit(), since it dereferences the edit state without a check.
    CArtTextEditState& edit() { return *text.m_pEditState; }
    // The run lengths, and the colour of the run holding a position.
    std::vector<LONG> RunLengths() const
    {
        std::vector<LONG> lengths;
        for (INT_PTR i = 0; i < text.m_styleRuns.GetSize(); ++i)
            lengths.push_back(text.GetStyleRun(static_cast<int>(i))->length);
        return lengths;
    }
    // Splits the one run at the position: the second part red.
    void SplitRunAt(int nPos)
    {
        CharFormat* first = text.GetStyleRun(0);
        auto* second = new CharFormat(*first);
        second->colour = RGB(255, 0, 0);
        // The two lengths must add up to the text: splitting 13 characters at 6 gives runs of 6
        // and 7.
        second->length = text.m_strText.GetLength() - nPos;
        first->length = nPos;
        text.m_styleRuns.Add(second);
    }
    CString Selected()
    {
        CString s;
        text.GetSelectedText(s);
        return s;
    }

    ViewWindow window;
    // Declared after window because its initializer reads window.view; members are initialized in
    // the order of declaration.
    CTelvaView& view = *window.view;
    CArtisticTextBlock text{CRect(1440, 1440, 1440, 1440)};
    RecordingSpeller speller{{"the", "cat"}};
};

}  // namespace

TEST_F(ArtisticTextSpellFind, TheUnknownWordIsShownLowerCasedAndSelectedThroughTheEnd)
{
    SpellerSession session(speller);
    Edit("The cat Saw2it\r");
    // A caret column left over from typing, which the check is expected to reset to 0.
    edit().m_nCaretColumn = 5;
    ASSERT_TRUE(text.DoSpellCheck(&view));
    EXPECT_EQ(edit().m_nCaretColumn, 0);
    ASSERT_EQ(speller.shown.size(), 1u);
    EXPECT_EQ(speller.shown[0], "saw") << "cut at the digit, looked up lower-cased";
    EXPECT_EQ(Selected(), "Saw");
    // "Saw" fills positions 8 to 10, so the end is 11, where the digit stands.
    EXPECT_EQ(edit().m_nAnchor, 8);
    EXPECT_EQ(edit().m_nEnd, 11);

    // Ignore moves on to the letters after the digit, the word at the very end.
    EXPECT_TRUE(text.SpIgnore(&view));
    ASSERT_EQ(speller.shown.size(), 2u);
    EXPECT_EQ(speller.shown[1], "it");
    EXPECT_EQ(Selected(), "it");

    // Past the last word the check ends: the dialog is emptied and the scan starts over.
    EXPECT_TRUE(text.SpIgnore(&view));
    // The call that finds no further word still returns TRUE; the end of the check shows in the
    // message, the emptied dialog and the position back at 0.
    EXPECT_EQ(session.messages, std::vector<std::string>{"Finished the spelling check"});
    EXPECT_EQ(speller.cleared, 1);
    EXPECT_EQ(edit().m_nSpellPos, 0);
}

TEST_F(ArtisticTextSpellFind, IgnoreAllPassesTheWordInEveryTextAfterwards)
{
    SpellerSession session(speller);
    Edit("zorp the zorp\r");
    ASSERT_TRUE(text.DoSpellCheck(&view));
    EXPECT_TRUE(text.SpIgnoreAll(&view));
    // After the ignored word come "the", which is known, and "zorp" again, so the same call runs
    // through to the finishing message.
    EXPECT_EQ(speller.shown.size(), 1u) << "the second zorp is not shown";
    EXPECT_EQ(session.messages.size(), 1u);

    // A second text that has never been edited, with the word capitalized. It finds nothing to
    // show, so the ignored words are kept outside the text and compared without regard to case.
    CArtisticTextBlock other(CRect(0, 0, 0, 0));
    other.m_strText = "Zorp\r";
    for (int i = 0; i < 5; ++i)
        other.m_glyphs.Add(new CGlyphOutline);
    EXPECT_FALSE(other.DoSpellCheck(&view));
}

TEST_F(ArtisticTextSpellFind, WithoutAnEditTheContinuationsDoNothing)
{
    SpellerSession session(speller);
    Edit("zorp\r");
    delete text.m_pEditState;
    // The pointer has to be cleared as well as deleted, because a null edit state is how the text
    // knows that it is not being edited.
    text.m_pEditState = nullptr;
    for (auto step : {&CArtisticTextBlock::SpIgnore, &CArtisticTextBlock::SpIgnoreAll, &CArtisticTextBlock::SpChange,
                      &CArtisticTextBlock::SpChangeAll})
        EXPECT_FALSE((text.*step)(&view));
    EXPECT_FALSE(text.SpCheckWord());
    EXPECT_TRUE(session.messages.empty());
    CString all;
    text.GetSelectedText(all);
    EXPECT_EQ(all, "zorp\r") << "not edited, the whole text is the selection";
}

TEST_F(ArtisticTextSpellFind, FindGoesDownPastTheSelectedMatchAndUpFromIt)
{
    Edit("one Two one two\r");
    // The third argument is the direction, TRUE for down, and the fourth asks for matching case.
    // Without it "two" finds "Two" at 4, and the next match is at 12.
    ASSERT_TRUE(text.FindNext(&view, "two", TRUE, FALSE));
    EXPECT_EQ(edit().m_nFirstSelected, 4);
    EXPECT_EQ(edit().m_nLastSelected, 6);
    ASSERT_TRUE(text.FindNext(&view, "two", TRUE, FALSE)) << "the selected match is not found again";
    EXPECT_EQ(edit().m_nFirstSelected, 12);
    EXPECT_FALSE(text.FindNext(&view, "two", TRUE, FALSE));
    // Going up from the match at 12, the nearest "one" is at 8, not the one at 0.
    ASSERT_TRUE(text.FindNext(&view, "one", FALSE, TRUE));
    EXPECT_EQ(edit().m_nFirstSelected, 8);
    EXPECT_FALSE(text.FindNext(&view, "Two", TRUE, TRUE)) << "matching case, from the selection on";

    int start = -1, end = -1;
    // The search that failed just before left the selection alone, so "one" is still selected. The
    // end returned is its last character, 10, not the position after it.
    text.GetSel(&start, &end);
    EXPECT_EQ(start, 8);
    EXPECT_EQ(end, 10);
    edit().m_nFirstSelected = edit().m_nLastSelected = 0;
    EXPECT_FALSE(text.FindNext(&view, "one", FALSE, FALSE)) << "nothing lies before the first character";
    EXPECT_FALSE(text.FindNext(&view, "two two two two two", TRUE, FALSE)) << "longer than the rest";
}

TEST_F(ArtisticTextSpellFind, WholeWordsAreFoundIgnoringCaseButNeverOfOneLetter)
{
    Edit("a cats Cat a cat\r");
    // The search takes the object by address; on a match the pointer still names this text.
    CTelvaObj* pObj = &text;
    ASSERT_TRUE(text.FindNextObject(&pObj, &view, "cat"));
    EXPECT_EQ(pObj, &text);
    EXPECT_EQ(edit().m_nFirstSelected, 7) << "not inside cats";
    ASSERT_TRUE(text.FindNextObject(&pObj, &view, "cat")) << "past the selected one";
    EXPECT_EQ(edit().m_nFirstSelected, 13);
    EXPECT_FALSE(text.FindNextObject(&pObj, &view, "cat"));
    // Back to the start, from where the single letter at 11 still lies ahead. The search fails
    // because of the word's length, not because no match is left.
    edit().m_nFirstSelected = edit().m_nLastSelected = edit().m_nAnchor = edit().m_nEnd = 0;
    EXPECT_FALSE(text.FindNextObject(&pObj, &view, "a"));
}

TEST_F(ArtisticTextSpellFind, ChangeTakesTheStyleOfTheWordsFirstRunAndLeavesTheCaretAfterIt)
{
    SpellerSession session(speller);
    Edit("the zorp cat\r");
    SplitRunAt(6);   // "the zo" plain, "rp cat\r" red
    ASSERT_TRUE(text.DoSpellCheck(&view));
    speller.changeTo = "dogs";
    EXPECT_TRUE(text.SpChange(&view));
    EXPECT_EQ(text.m_strText, "the dogs cat\r");
    // "zorp" covers 4 to 7, across the split at 6. The first run drops to 4 and gains the four new
    // letters, making 8; the second loses "rp" and keeps 5.
    EXPECT_EQ(RunLengths(), (std::vector<LONG>{8, 5})) << "the replacement joins the run the word began in";
    EXPECT_EQ(text.m_glyphs.GetSize(), text.m_strText.GetLength());
    EXPECT_EQ(speller.shown.size(), 2u) << "the replacement is checked next";
    EXPECT_EQ(speller.shown[1], "dogs");
    EXPECT_TRUE(view.IsQuickTextUpdate());

    // A replacement for the whole first run: a copy of that run's format holds it.
    edit().m_nFirstSelected = edit().m_nAnchor = 0;
    edit().m_nLastSelected = 7;
    edit().m_nEnd = 8;
    text.ReplaceSel(&view, "A");
    // The eight selected characters were the whole first run. The new letter still gets a plain
    // run of its own instead of falling into the red one after it.
    EXPECT_EQ(text.m_strText, "A cat\r");
    EXPECT_EQ(RunLengths(), (std::vector<LONG>{1, 5}));
    EXPECT_NE(text.GetStyleRun(0)->colour, RGB(255, 0, 0));
    EXPECT_EQ(edit().m_nAnchor, 1);
    EXPECT_EQ(edit().m_nEnd, 1);
    EXPECT_EQ(text.GetCaretPos(), 1);
}

TEST_F(ArtisticTextSpellFind, ChangeAllReplacesEveryLaterWholeWordButNeverOneLetter)
{
    SpellerSession session(speller);
    speller.runChangeAll = true;
    Edit("a zorp, Zorp zorps zorp\r");
    ASSERT_TRUE(text.DoSpellCheck(&view));
    ASSERT_EQ(speller.shown.size(), 1u);
    EXPECT_EQ(speller.shown[0], "a");
    // The single letter is unknown to the speller and is shown first; passing it brings the check
    // to "zorp", the word to be changed.
    EXPECT_TRUE(text.SpIgnore(&view));
    speller.changeTo = "cat";
    EXPECT_TRUE(text.SpChangeAll(&view));
    // "Zorp" is replaced as well, by the text exactly as given, while "zorps" stays because only
    // whole words count. Three replacements, each one letter shorter, take the text from 24
    // characters to 21.
    EXPECT_EQ(text.m_strText, "a cat, cat zorps cat\r");
    EXPECT_EQ(text.m_glyphs.GetSize(), text.m_strText.GetLength());
}

TEST_F(ArtisticTextSpellFind, ReplaceAllReplacesEachMatchOnceAndNeverTheFinalReturn)
{
    Edit("ab ab ab\r");
    // Selects the first match, which ReplaceAll then replaces along with the later ones.
    ASSERT_TRUE(text.FindNext(&view, "ab", TRUE, FALSE));
    text.ReplaceAll(&view, "ab", "abab", FALSE);
    // The new text contains the search text twice, so the search has to go on behind each
    // replacement; starting inside it would never finish.
    EXPECT_EQ(text.m_strText, "abab abab abab\r");

    // A selection reaching the final return keeps it; the caret ends before it.
    edit().m_nFirstSelected = edit().m_nAnchor = 10;
    edit().m_nLastSelected = 14;
    edit().m_nEnd = 15;
    text.ReplaceSel(&view, "x");
    EXPECT_EQ(text.m_strText, "abab abab x\r");
    // The "x" went in at 10, so the caret stands at 11, before the return that was also selected.
    EXPECT_EQ(edit().m_nEnd, 11);
    // A bare caret loses nothing: the text goes in at it.
    text.ReplaceSel(&view, "y");
    EXPECT_EQ(text.m_strText, "abab abab xy\r");
    EXPECT_EQ(text.m_glyphs.GetSize(), text.m_strText.GetLength());
}

TEST_F(ArtisticTextSpellFind, AReplacementWithoutADcKeepsOneGlyphPerCharacter)
{
    CTestObjectView bare;
    Edit("ab ab\r");
    edit().m_nFirstSelected = edit().m_nAnchor = 0;
    edit().m_nLastSelected = 1;
    edit().m_nEnd = 2;
    text.ReplaceSel(&bare, "abcd");
    EXPECT_EQ(text.m_strText, "abcd ab\r");
    EXPECT_EQ(text.m_glyphs.GetSize(), text.m_strText.GetLength());
    // The caret is bare after the first replacement, so putting in an empty string changes
    // nothing. The step after it relies on this: it removes six of the eight characters and must
    // leave "b" and the return.
    text.ReplaceSel(&bare, "");
    edit().m_nFirstSelected = edit().m_nAnchor = 0;
    edit().m_nLastSelected = 5;
    edit().m_nEnd = 6;
    text.ReplaceSel(&bare, "");
    EXPECT_EQ(text.m_strText, "b\r");
    EXPECT_EQ(text.m_glyphs.GetSize(), 2);
}

}  // namespace artistic_text_spell_find_tests

