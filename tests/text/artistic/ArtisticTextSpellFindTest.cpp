// The speller and Find on artistic text: words of the letters A to Z, looked up in lower case,
// the unknown one selected; Ignore and Ignore All move past it; Find up and down and Change
// All's whole-word search.
#include <gtest/gtest.h>

#include "tests/model/TestObjectView.h"
#include "tests/text/artistic/ArtisticGlyphFixture.h"
#include "tests/text/frame/RecordingSpeller.h"
#include "text/artistic/ArtTextEditState.h"

namespace artistic_text_spell_find_tests {

namespace {

class ArtisticTextSpellFind : public ::testing::Test {
protected:
    // The text in one run, one empty glyph per byte, being edited.
    void Edit(const char* chars)
    {
        text.m_strText = chars;
        CArtisticTextBlock::FreeGlyphsIn(text.m_glyphs);
        for (int i = 0; i < text.m_strText.GetLength(); ++i)
            text.m_glyphs.Add(new CGlyphOutline);
        delete text.m_pEditState;
        text.m_pEditState = new CArtTextEditState;
    }
    CArtTextEditState& edit() { return *text.m_pEditState; }
    CString Selected()
    {
        CString s;
        text.GetSelectedText(s);
        return s;
    }

    CArtisticTextBlock text{CRect(0, 0, 0, 0)};
    CTestObjectView view;
    RecordingSpeller speller{{"the", "cat"}};
};

}  // namespace

TEST_F(ArtisticTextSpellFind, TheUnknownWordIsShownLowerCasedAndSelectedThroughTheEnd)
{
    SpellerSession session(speller);
    Edit("The cat Saw2it\r");
    edit().m_nCaretColumn = 5;
    ASSERT_TRUE(text.DoSpellCheck(&view));
    EXPECT_EQ(edit().m_nCaretColumn, 0);
    ASSERT_EQ(speller.shown.size(), 1u);
    EXPECT_EQ(speller.shown[0], "saw") << "cut at the digit, looked up lower-cased";
    EXPECT_EQ(Selected(), "Saw");
    EXPECT_EQ(edit().m_nAnchor, 8);
    EXPECT_EQ(edit().m_nEnd, 11);

    // Ignore moves on to the letters after the digit, the word at the very end.
    EXPECT_TRUE(text.SpIgnore(&view));
    ASSERT_EQ(speller.shown.size(), 2u);
    EXPECT_EQ(speller.shown[1], "it");
    EXPECT_EQ(Selected(), "it");

    // Past the last word the check ends: the dialog is emptied and the scan starts over.
    EXPECT_TRUE(text.SpIgnore(&view));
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
    EXPECT_EQ(speller.shown.size(), 1u) << "the second zorp is not shown";
    EXPECT_EQ(session.messages.size(), 1u);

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
    ASSERT_TRUE(text.FindNext(&view, "two", TRUE, FALSE));
    EXPECT_EQ(edit().m_nFirstSelected, 4);
    EXPECT_EQ(edit().m_nLastSelected, 6);
    ASSERT_TRUE(text.FindNext(&view, "two", TRUE, FALSE)) << "the selected match is not found again";
    EXPECT_EQ(edit().m_nFirstSelected, 12);
    EXPECT_FALSE(text.FindNext(&view, "two", TRUE, FALSE));
    ASSERT_TRUE(text.FindNext(&view, "one", FALSE, TRUE));
    EXPECT_EQ(edit().m_nFirstSelected, 8);
    EXPECT_FALSE(text.FindNext(&view, "Two", TRUE, TRUE)) << "matching case, from the selection on";

    int start = -1, end = -1;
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
    CTelvaObj* pObj = &text;
    ASSERT_TRUE(text.FindNextObject(&pObj, &view, "cat"));
    EXPECT_EQ(pObj, &text);
    EXPECT_EQ(edit().m_nFirstSelected, 7) << "not inside cats";
    ASSERT_TRUE(text.FindNextObject(&pObj, &view, "cat")) << "past the selected one";
    EXPECT_EQ(edit().m_nFirstSelected, 13);
    EXPECT_FALSE(text.FindNextObject(&pObj, &view, "cat"));
    edit().m_nFirstSelected = edit().m_nLastSelected = edit().m_nAnchor = edit().m_nEnd = 0;
    EXPECT_FALSE(text.FindNextObject(&pObj, &view, "a"));
}

}  // namespace artistic_text_spell_find_tests
