/*
 * Checks how a text frame maps characters to inverted screen areas and points back to characters,
 * on an edited frame whose three lines begin at characters 0, 12 and 22. Drawing a selection
 * inverts pixels, so a second call with the same range takes it away again, and the tests use this
 * to clear the view between steps. SetSelection takes both ends as characters, the last one
 * included, while CharFromPoint and the caret work with boundaries, so kLength is a valid answer
 * there. Several tests write the layout arrays and character positions directly, and the two must
 * agree.
 */
#include <gtest/gtest.h>

#include "tests/text/frame/TextEditFixture.h"

namespace text_frame_selection_tests {

namespace {

using text_edit_fixture::EditedFrame;

class FrameSelection : public EditedFrame {
protected:
    // Starts the edit at character 0, so the tests can set the edit state's fields through Edit()
    // without beginning an edit themselves.
    FrameSelection() { frame->BeginTextEditAt(&view, 0, FALSE); }
};

TEST_F(FrameSelection, RangeOverThreeLinesInvertsPartialEndsAndWholeLinesBetween)
{
    // "world\r" of line 0, all of line 1, "la" of line 2.
    frame->SetSelection(&view, 6, 23);
    EXPECT_FALSE(view.IsInverted(CharX(5) + 5, LineY(0)));
    EXPECT_TRUE(view.IsInverted(CharX(6) + 1, LineY(0)));
    EXPECT_TRUE(view.IsInverted(CharX(11) + 9, LineY(0)));
    EXPECT_FALSE(view.IsInverted(CharX(12) + 1, LineY(0)));
    EXPECT_TRUE(view.IsInverted(CharX(0), LineY(1)));
    EXPECT_TRUE(view.IsInverted(CharX(9) + 9, LineY(1)));
    EXPECT_TRUE(view.IsInverted(CharX(1) + 5, LineY(2)));
    EXPECT_FALSE(view.IsInverted(CharX(2) + 1, LineY(2)));
    // Each line from its ascent to its descent: line 1 covers y 66 to 83.
    EXPECT_TRUE(view.IsInverted(CharX(3), 66));
    EXPECT_TRUE(view.IsInverted(CharX(3), 83));
    EXPECT_FALSE(view.IsInverted(CharX(3), 65));
    // Inverting the same range again restores the screen.
    frame->SetSelection(&view, 6, 23);
    EXPECT_TRUE(view.IsUntouched());
}

TEST_F(FrameSelection, WholeTextInvertsWholeLinesAndJustifiedLinesToTheFrameEdge)
{
    // Line 0 justified by its spaces up to the right inset (330 = 340 - 10).
    frame->layout.justifyWidth[0] = 280;
    frame->layout.spaceCount[0] = 1;
    frame->SetSelection(&view, 0, kLength - 1);
    EXPECT_TRUE(view.IsInverted(335, LineY(0)));
    EXPECT_FALSE(view.IsInverted(340, LineY(0)));
    EXPECT_TRUE(view.IsInverted(CharX(9) + 5, LineY(1)));
    EXPECT_FALSE(view.IsInverted(CharX(10) + 1, LineY(1)));
    // A line wider than the frame without justification is cut at the frame's edge.
    frame->SetSelection(&view, 0, kLength - 1);
    frame->layout.justifyWidth[1] = 400;
    // The call before the width change took the old inversion away, so only this one shows. The
    // line would reach 50 + 400 = 450, but 339 is the last column inverted.
    frame->SetSelection(&view, 0, kLength - 1);
    EXPECT_TRUE(view.IsInverted(339, LineY(1)));
    EXPECT_FALSE(view.IsInverted(340, LineY(1)));
}

TEST_F(FrameSelection, RangesBeyondTheTextAreCut)
{
    frame->SetSelection(&view, -5, 500);
    // The same as the whole text: every line inverted.
    EXPECT_TRUE(view.IsInverted(CharX(0), LineY(0)));
    EXPECT_TRUE(view.IsInverted(CharX(4), LineY(2)));
    // Inverting 0 to kLength - 1 clears the screen only if -5 to 500 was cut to exactly that
    // range; one pixel of difference would remain.
    frame->SetSelection(&view, 0, kLength - 1);
    EXPECT_TRUE(view.IsUntouched());
    // An empty range inverts nothing.
    frame->SetSelection(&view, 8, 7);
    EXPECT_TRUE(view.IsUntouched());
}

TEST_F(FrameSelection, ShownSelectionFollowsTheEditState)
{
    frame->SetCharSelection(&view);
    EXPECT_TRUE(view.IsUntouched());
    // A drag to the left keeps the pair reversed until the release; it shows the same.
    Edit().anchorChar = 15;
    Edit().currentChar = 13;
    // Anchor 15 and current 13 are boundaries with characters 13 and 14 between them. The reversed
    // pair 14, 13 must show as two characters here, although SetSelection given an end one below
    // its start shows none. The count is two character widths times the 18 rows of a line.
    Edit().selectionStart = 14;
    Edit().selectionEnd = 13;
    frame->SetCharSelection(&view);
    EXPECT_EQ(2 * kCharWidth * 18, view.CountInverted(CRect(40, 30, 340, 230)));
    EXPECT_TRUE(view.IsInverted(CharX(1) + 1, LineY(1)));
    EXPECT_TRUE(view.IsInverted(CharX(2) + 9, LineY(1)));
}

// One point and the boundary expected for it; the text in what is printed when the case fails.
struct HitCase {
    const char* what;
    int x;
    int y;
    int expected;
};

TEST_F(FrameSelection, CharFromPointFindsTheNearestBoundary)
{
    const HitCase cases[] = {
        {"above the text: the frame's first character", 200, 35, 0},
        {"below the text: after the frame's last character", 200, 150, kLength},
        {"left of a line's start", 45, LineY(1), 12},
        {"just left of a character's middle", CharX(2) + 4, LineY(0), 2},
        {"exactly on a character's middle goes after it", CharX(2) + 5, LineY(0), 3},
        {"inside the first character", CharX(0) + 2, LineY(0), 0},
        {"right of a line's end goes after its last character", 300, LineY(0), 12},
        {"in the middle line", CharX(3) + 7, LineY(1), 16},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(c.expected, frame->CharFromPoint(&view, c.x, c.y)) << c.what;
}

TEST_F(FrameSelection, ALaterFrameOfTheChainAnswersFromItsOwnCharacters)
{
    // The frame shows "abc123 xy\r" and "last\r" only, from character 12 on.
    frame->firstChar = 12;
    frame->layout.SetLineCount(2);
    const int counts[] = {10, 5};
    // The index runs on over both lines, since positions are kept by story character while columns
    // start again at 0 on each line. The positions are relative to the frame's corner.
    for (int n = 0, index = 12; n < 2; ++n) {
        frame->layout.lineCharCount[n] = static_cast<UINT>(counts[n]);
        frame->layout.justifyWidth[n] = static_cast<UINT>(counts[n] * kCharWidth);
        for (int c = 0; c < counts[n]; ++c, ++index)
            story->charPositions[index] = CPoint(10 + c * kCharWidth, 16 + 20 * n);
    }
    EXPECT_EQ(12, frame->CharFromPoint(&view, 200, 35));
    EXPECT_EQ(kLength, frame->CharFromPoint(&view, 200, 150));
    EXPECT_EQ(15, frame->CharFromPoint(&view, CharX(3), LineY(0)));
    EXPECT_EQ(24, frame->CharFromPoint(&view, CharX(2), LineY(1)));
    frame->SetCaretIndex(24);
    EXPECT_EQ(1, Edit().caretLine);
    EXPECT_EQ(2, Edit().caretColumn);
    EXPECT_EQ(24, frame->GetCaretCharIndex());
    // Character 12 and its neighbours invert on the frame's first line.
    frame->SetSelection(&view, 12, 13);
    EXPECT_TRUE(view.IsInverted(CharX(1) + 5, LineY(0)));
    EXPECT_FALSE(view.IsInverted(CharX(2) + 1, LineY(0)));
    EXPECT_FALSE(view.IsInverted(CharX(1) + 5, LineY(1)));
}

TEST_F(FrameSelection, TabbedLinesEndBeforeTheirLastCharacter)
{
    frame->layout.tabbedLine[0] = 1;
    EXPECT_EQ(11, frame->CharFromPoint(&view, 300, LineY(0)));
    EXPECT_EQ(0, frame->CharFromPoint(&view, 45, LineY(0)));
    EXPECT_EQ(3, frame->CharFromPoint(&view, CharX(2) + 5, LineY(0)));
}

TEST_F(FrameSelection, PointsStayInsideTheLinesForLineAndWordLookups)
{
    EXPECT_EQ(0, frame->CharFromPointLine(&view, CharX(0), 35));
    // Unlike CharFromPoint, this lookup names a character and not a boundary, so a point below the
    // text gives the last character and never kLength.
    EXPECT_EQ(kLength - 1, frame->CharFromPointLine(&view, 300, 150));
    EXPECT_EQ(0, frame->LineFromPoint(&view, 45, 35));
    EXPECT_EQ(1, frame->LineFromPoint(&view, 45, LineY(1)));
    EXPECT_EQ(2, frame->LineFromPoint(&view, 45, 150));
}

TEST_F(FrameSelection, ALineSharingItsRowHoldsOnlyThePointsLeftOfTheNext)
{
    // Line 0 ends at x 100 and line 1 stands beside it on the same row.
    frame->layout.noAdvance[0] = 1;
    frame->layout.lineX[1] = 100;
    for (int c = 0; c < 10; ++c)
        story->charPositions[12 + c] = CPoint(60 + c * kCharWidth, 16);
    EXPECT_EQ(0, frame->CharFromPoint(&view, 60, LineY(0)));
    EXPECT_EQ(12 + 1, frame->CharFromPoint(&view, 112, LineY(0)));
    EXPECT_EQ(1, frame->LineFromPoint(&view, 112, LineY(0)));
    EXPECT_EQ(2, frame->LineFromPoint(&view, 60, 75));
}

struct WordCase {
    const char* what;
    int x;
    int y;
    BOOL found;
    int first;
    int last;
};

TEST_F(FrameSelection, WordsAreRunsOfLetters)
{
    const WordCase cases[] = {
        {"a letter of a word", CharX(1) + 2, LineY(0), TRUE, 0, 4},
        {"the last letter before a paragraph end", CharX(10) + 2, LineY(0), TRUE, 6, 10},
        {"letters followed by digits", CharX(1) + 2, LineY(1), TRUE, 12, 14},
        {"a digit", CharX(4) + 2, LineY(1), FALSE, 0, 0},
        {"a space", CharX(5) + 2, LineY(0), FALSE, 0, 0},
        {"a paragraph end", CharX(11) + 2, LineY(0), FALSE, 0, 0},
    };
    for (const WordCase& c : cases) {
        EXPECT_EQ(c.found, frame->SelectWordAt(&view, c.x, c.y)) << c.what;
        // Where no word is found the numbers in the case mean nothing, so the edit state is not
        // compared.
        if (!c.found)
            continue;
        EXPECT_EQ(c.first, Edit().selectionStart) << c.what;
        EXPECT_EQ(c.first, Edit().anchorChar) << c.what;
        EXPECT_EQ(c.last, Edit().selectionEnd) << c.what;
        // The selection's end is the word's last letter, while the current position is the
        // boundary after it: "world" is selected as 6 to 10 with the current position at 11.
        EXPECT_EQ(c.last + 1, Edit().currentChar) << c.what;
    }
}

TEST_F(FrameSelection, CaretStandsOnItsCharacterAtTheLineAscent)
{
    Edit().caretLine = 1;
    Edit().caretColumn = 3;
    CPoint point;
    frame->GetCaretPoint(point, &view);
    EXPECT_EQ(CPoint(CharX(3), 80 - 14), point);
    // A column past the line stays on the text; a line past the frame on its last line.
    Edit().caretLine = 7;
    Edit().caretColumn = 99;
    frame->GetCaretPoint(point, &view);
    EXPECT_EQ(CPoint(CharX(4), 100 - 14), point);
}

TEST_F(FrameSelection, CaretIsKeptOnThePasteboard)
{
    const CRect board = doc.GetPasteboardRect();
    frame->layout.lineX[0] = board.left - 500;
    // The frame's left edge at 40 is subtracted because positions are relative to it; the
    // character then stands 500 left of the pasteboard, and the caret's x must come back as the
    // board's edge.
    story->charPositions[0] = CPoint(board.left - 500 - 40, 0);
    CPoint point;
    frame->GetCaretPoint(point, &view);
    EXPECT_EQ(board.left, point.x);
}

}  // namespace

}  // namespace text_frame_selection_tests
