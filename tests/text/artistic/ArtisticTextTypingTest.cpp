// Typing, Enter, Backspace and Delete in an edited artistic text, shown by a view without a
// window: the text, its runs, its lines, the caret and the undo steps each edit leaves.
#include <gtest/gtest.h>

#include <vector>

#include "core/CharFormat.h"
#include "platform/res/VirtualKeys.h"
#include "tests/text/artistic/ArtisticEditFixture.h"
#include "undo/UndoTextEdit.h"

namespace artistic_text_typing_test {

using namespace artistic_edit_fixture;

// Each count includes the return that closes its line, so "a\rbc\r" gives {2, 3}, and the counts
// add up to the length of m_strText.
std::vector<UINT> LineCounts(CArtisticTextBlock& text)
{
    std::vector<UINT> counts;
    for (int n = 0; n < text.m_lineMetrics.GetLineCount(); ++n)
        counts.push_back(text.m_lineMetrics.m_charCounts[n]);
    return counts;
}

class ArtisticTyping : public ArtisticEditTest {
protected:
    // Sends one OnChar with a repeat count of 1 for each byte, so a call with "ab" leaves two undo
    // steps, not one.
    void Type(CArtisticTextBlock& text, const char* chars)
    {
        // The cast to unsigned char matters for bytes from 0x80 up: where char is signed, they
        // would otherwise reach OnChar as huge character codes.
        for (const char* p = chars; *p; ++p)
            text.OnChar(&view, static_cast<unsigned char>(*p), 1, 0);
    }
    // Line and column count from 0, and the column is the number of characters before the caret on
    // its line. The text must have an edit state, as it is read without a check.
    void ExpectCaret(CArtisticTextBlock& text, int line, int column)
    {
        EXPECT_EQ(text.m_pEditState->m_nCaretLine, line);
        EXPECT_EQ(text.m_pEditState->m_nCaretColumn, column);
    }
};

TEST_F(ArtisticTyping, ANewTextTakesTypedLettersAndRefusesDelete)
{
    // Run lengths cover the final return too, so a text with nothing typed still has one run of
    // length 1.
    CArtisticTextBlock* pText = MakeText("\r", {1});
    PutCaret(*pText, 0, 0);
    // The only character after the caret is the final return, which Delete must not take: the view
    // beeps and no undo step is left.
    pText->OnKeyDown(&view, VK_DELETE, 1, 0);
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(Stack().GetUndoCount(), 0);
    Type(*pText, "ab");
    EXPECT_EQ(pText->m_strText, "ab\r");
    EXPECT_EQ(LineCounts(*pText), (std::vector<UINT>{3}));
    EXPECT_EQ(RunLengths(*pText), (std::vector<LONG>{3}));
    EXPECT_EQ(pText->m_glyphs.GetSize(), 3);
    ExpectCaret(*pText, 0, 2);
    EXPECT_EQ(pText->m_nLayoutMode, CArtisticTextBlock::kLayoutAppended);
    // One step per character message.
    EXPECT_EQ(Stack().GetUndoCount(), 2);
    EXPECT_NE(dynamic_cast<CUndoTextEdit*>(Stack().GetNextUndo()), nullptr);
}

TEST_F(ArtisticTyping, EnterSplitsTheLineAndDeleteJoinsItBack)
{
    CArtisticTextBlock* pText = MakeText("abc\r", {4});
    PutCaret(*pText, 0, 1);
    Type(*pText, "\r");
    EXPECT_EQ(pText->m_strText, "a\rbc\r");
    EXPECT_EQ(LineCounts(*pText), (std::vector<UINT>{2, 3}));
    EXPECT_EQ(RunLengths(*pText), (std::vector<LONG>{5}));
    ExpectCaret(*pText, 1, 0);
    // Column 1 of "a\r" is just before the return, so Delete removes the return itself and lines
    // of 2 and 3 characters become one of 4.
    PutCaret(*pText, 0, 1);
    pText->OnKeyDown(&view, VK_DELETE, 1, 0);
    EXPECT_EQ(pText->m_strText, "abc\r");
    EXPECT_EQ(LineCounts(*pText), (std::vector<UINT>{4}));
    EXPECT_EQ(pText->m_glyphs.GetSize(), 4);
    ExpectCaret(*pText, 0, 1);
    EXPECT_EQ(Stack().GetUndoCount(), 2);
}

TEST_F(ArtisticTyping, EnterAtTheEndAddsALastLine)
{
    CArtisticTextBlock* pText = MakeText("ab\r", {3});
    PutCaret(*pText, 0, 2);
    // The typed return goes in before the final one, which then stands alone as a second line of
    // count 1.
    Type(*pText, "\r");
    EXPECT_EQ(pText->m_strText, "ab\r\r");
    EXPECT_EQ(LineCounts(*pText), (std::vector<UINT>{3, 1}));
    ExpectCaret(*pText, 1, 0);
    Type(*pText, "c");
    EXPECT_EQ(pText->m_strText, "ab\rc\r");
    EXPECT_EQ(LineCounts(*pText), (std::vector<UINT>{3, 2}));
    EXPECT_EQ(RunLengths(*pText), (std::vector<LONG>{5}));
}

TEST_F(ArtisticTyping, BackspaceStopsAtTheStartOfTheText)
{
    CArtisticTextBlock* pText = MakeText("abc\r", {4});
    PutCaret(*pText, 0, 1);
    // A repeat count of 3 with one character before the caret deletes just that character, and the
    // repeats left over record nothing.
    pText->OnChar(&view, 8, 3, 0);
    EXPECT_EQ(pText->m_strText, "bc\r");
    ExpectCaret(*pText, 0, 0);
    EXPECT_EQ(Stack().GetUndoCount(), 1);   // the one Delete's
    pText->OnChar(&view, 8, 1, 0);
    EXPECT_EQ(pText->m_strText, "bc\r");
    EXPECT_EQ(Stack().GetUndoCount(), 1);
}

TEST_F(ArtisticTyping, DeletingTheLastCharacterOfARunTakesTheRunAway)
{
    // The runs are "a", "b" and "c\r", coloured 0, 1 and 2, so the colours left after the deletion
    // tell which run went.
    CArtisticTextBlock* pText = MakeText("abc\r", {1, 1, 2});
    PutCaret(*pText, 0, 1);
    pText->OnKeyDown(&view, VK_DELETE, 1, 0);
    EXPECT_EQ(pText->m_strText, "ac\r");
    EXPECT_EQ(RunColours(*pText), (std::vector<COLORREF>{0, 2}));
    // The current style is the run that now stands where the removed one was.
    EXPECT_EQ(pText->m_pEditState->m_pCurrentStyle, pText->GetStyleRun(1));
}

TEST_F(ArtisticTyping, ACharacterTypedAmongSymbolsTakesTheNextTextStyle)
{
    CArtisticTextBlock* pText = MakeText("aSb\r", {1, 1, 2});
    RunOf(*pText, 1).charSet = 2;   // "S" is a symbol
    PutCaret(*pText, 0, 2);
    pText->UpdateCaretStyle();      // the symbol run, which ends at the caret
    ASSERT_EQ(pText->m_pEditState->m_pCurrentStyle, pText->GetStyleRun(1));
    Type(*pText, "x");
    EXPECT_EQ(pText->m_strText, "aSxb\r");
    // The new character gets a run of its own, with the colour of the run after it, rather than
    // lengthening either neighbour.
    EXPECT_EQ(RunLengths(*pText), (std::vector<LONG>{1, 1, 1, 2}));
    EXPECT_EQ(RunColours(*pText), (std::vector<COLORREF>{0, 1, 2, 2}));
    EXPECT_EQ(RunOf(*pText, 2).charSet, 0);
}

TEST_F(ArtisticTyping, CodesWithoutAByteAndTextTooWideAreRefused)
{
    CArtisticTextBlock* pText = MakeText("a\r", {2});
    PutCaret(*pText, 0, 1);
    pText->OnChar(&view, 0x20AC, 1, 0);   // an input method's euro sign: byte 0x80
    EXPECT_EQ(pText->m_strText, "a\x80\r");
    // This code has no byte in the text's character set, so it costs a beep and changes neither
    // text nor undo stack.
    pText->OnChar(&view, 0x4E2D, 1, 0);
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(pText->m_strText, "a\x80\r");
    EXPECT_EQ(Stack().GetUndoCount(), 1);

    // Tab goes in like a letter; Ctrl+C's control character, which follows the copy, does not
    // replace the selection.
    pText->OnChar(&view, '\t', 1, 0);
    EXPECT_EQ(pText->m_strText, "a\x80\t\r");
    Select(*pText, 0, 1);
    pText->OnChar(&view, 3, 1, 0);
    EXPECT_EQ(pText->m_strText, "a\x80\t\r");
    EXPECT_TRUE(pText->m_pEditState->HasSelection());
    EXPECT_EQ(Stack().GetUndoCount(), 2);
    PutCaret(*pText, 0, 3);

    // The bounds are widened by hand to 28800 twips, 20 inches, so the width limit is met without
    // typing a long text.
    pText->m_rcBounds.SetRect(0, 0, 28800, 500);
    // With a repeat count of 2 the beeps go from 1 to 3.
    pText->OnChar(&view, 'z', 2, 0);
    EXPECT_EQ(view.beeps, 3);
    EXPECT_EQ(pText->m_strText, "a\x80\t\r");
    EXPECT_EQ(Stack().GetUndoCount(), 2);   // nothing changed, nothing recorded
}

TEST_F(ArtisticTyping, TheCaretKeysFollowTheRunTheyReach)
{
    // Each run covers exactly one line, "ab\r" and "cd\r", so Down must change the current style
    // as well as the line.
    CArtisticTextBlock* pText = MakeText("ab\rcd\r", {3, 3});
    PutCaret(*pText, 0, 1);
    pText->UpdateCaretStyle();
    ASSERT_EQ(pText->m_pEditState->m_pCurrentStyle, pText->GetStyleRun(0));
    pText->OnKeyDown(&view, VK_DOWN, 1, 0);
    ExpectCaret(*pText, 1, 1);
    EXPECT_EQ(pText->m_pEditState->m_pCurrentStyle, pText->GetStyleRun(1));
    pText->OnKeyDown(&view, VK_INSERT, 1, 0);   // not a caret key: nothing
    ExpectCaret(*pText, 1, 1);
}

}  // namespace artistic_text_typing_test
