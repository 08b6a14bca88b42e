/*
 * Follows a text frame through an edit, from the call that creates its edit state to the one that
 * drops it, and then through mouse presses, drags and double clicks. Results are read in two
 * places that must agree: the indices in the edit state, and the caret and inverted pixels the
 * view recorded. Selection ends are inclusive character indices, while the anchor and the current
 * place lie between characters, so characters 13 and 14 go with places 13 and 15. The current tool
 * is static state outside the fixtures, and both of them put the select tool back when a test
 * ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/CurrentTool.h"
#include "platform/ui/WindowMessages.h"
#include "tests/text/frame/TextEditFixture.h"
#include "text/compose/FrameCurve.h"

namespace text_frame_edit_tests {

namespace {

using text_edit_fixture::EditedFrame;

class FrameEditMode : public EditedFrame {
protected:
    // Some tests leave the edit text tool set. Resetting it here also covers a test body that an
    // ASSERT ends early.
    ~FrameEditMode() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }
};

TEST_F(FrameEditMode, BeginningAtAnIndexKeepsTheCaretInsideTheText)
{
    struct Case {
        int index;
        int caret;
    };
    // A caret index names a character, so kLength is already one too far and falls back to the
    // last character, as 500 does; -3 rises to 0.
    const Case cases[] = {{500, kLength - 1}, {kLength, kLength - 1}, {-3, 0}, {14, 14}};
    // The edit is begun anew on each pass without being ended. The checks after the loop describe
    // the last case, index 14, so that one has to stay last.
    for (const Case& c : cases) {
        frame->BeginTextEditAt(&view, c.index, FALSE);
        ASSERT_NE(nullptr, frame->editState);
        EXPECT_EQ(c.caret, Edit().caretIndex) << c.index;
        EXPECT_EQ(c.caret, Edit().selectionStart) << c.index;
        EXPECT_EQ(c.caret, Edit().selectionEnd) << c.index;
        EXPECT_EQ(c.caret, Edit().anchorChar) << c.index;
        EXPECT_EQ(c.caret, Edit().currentChar) << c.index;
        EXPECT_EQ(c.caret, frame->GetCaretCharIndex()) << c.index;
        EXPECT_FALSE(frame->HasSelection());
        EXPECT_TRUE(view.caretShown);
    }
    // Character 14 is column 2 of line 1; the caret is as tall as that line in pixels.
    EXPECT_EQ(1, Edit().caretLine);
    EXPECT_EQ(2, Edit().caretColumn);
    EXPECT_EQ(CSize(2, 18), view.caretSize);
    EXPECT_EQ(CPoint(CharX(2), 66), view.caretPos);
}

TEST_F(FrameEditMode, BeginningStartsAtTheFramesFirstCharacter)
{
    frame->firstChar = 12;
    frame->BeginTextEdit(&view, FALSE);
    ASSERT_NE(nullptr, frame->editState);
    EXPECT_EQ(12, Edit().caretIndex);
    EXPECT_EQ(1, Edit().charMode);
    EXPECT_EQ(13, Edit().pendingChar);
    EXPECT_EQ(18, Edit().caretHeight);
    EXPECT_EQ(18, Edit().previousCaretHeight);
    EXPECT_EQ(2, frame->redrawMode);
    EXPECT_FALSE(view.quickUpdate);
    // Addresses are compared, not contents: the edit state points at the story's own records.
    EXPECT_EQ(&RunOf(*story, 1), Edit().typingRun);
    EXPECT_EQ(&ParagraphOf(*story, 0), Edit().caretParagraph);
}

TEST_F(FrameEditMode, AFrameOutOfSightBeginsOnlyWhenItMayScroll)
{
    view.visible = CRect(1000, 1000, 2000, 2000);
    frame->BeginTextEdit(&view, FALSE);
    EXPECT_EQ(nullptr, frame->editState);
    EXPECT_EQ(0, view.caretsCreated);

    // Scrolling shows the frame but not yet the caret: the edit begins again after the caret
    // is scrolled into view, once.
    view.scrolledVisible = CRect(40, 30, 340, 40);
    frame->BeginTextEdit(&view, TRUE);
    EXPECT_EQ(1, view.rectScrolls);
    EXPECT_EQ(1, view.caretScrolls);
    ASSERT_NE(nullptr, frame->editState);
    EXPECT_EQ(0, Edit().caretIndex);
    EXPECT_TRUE(view.caretShown);
}

TEST_F(FrameEditMode, ATurnedFrameIsEditedUprightAndTurnsBackAtTheEnd)
{
    // The turn is about 190, 130, the centre of the rectangle 40, 30, 340, 230, so the frame turns
    // in place.
    frame->Rotate(std::cos(0.5), std::sin(0.5), 190, 130);
    const CPoint turned = frame->corners[1];
    frame->BeginTextEditAt(&view, 0, FALSE);
    EXPECT_EQ(frame->corners[0].y, frame->corners[1].y);
    frame->EndTextEdit(&view);
    // Corners are whole numbers, and turning upright and back rounds them twice, hence the
    // tolerance of 2.
    EXPECT_NEAR(turned.x, frame->corners[1].x, 2);
    EXPECT_NEAR(turned.y, frame->corners[1].y, 2);
}

TEST_F(FrameEditMode, AnUprightFrameKeepsNoTurnFromAnEarlierEdit)
{
    // Only the field is set; the corners stay level. An end that relied on this old value would
    // turn a frame that was never straightened.
    frame->angle = 0.5;
    const CPoint upright = frame->corners[1];
    frame->BeginTextEditAt(&view, 0, FALSE);
    frame->EndTextEdit(&view);
    EXPECT_EQ(upright, frame->corners[1]);
}

TEST_F(FrameEditMode, AFrameWithAFrameShapeIsNeverStraightened)
{
    frame->SetFrameShape(new CFrameCurve);
    frame->Rotate(std::cos(0.5), std::sin(0.5), 190, 130);
    const CPoint turned = frame->corners[1];
    frame->BeginTextEditAt(&view, 0, FALSE);
    // The comparison is exact because the corners must not be turned at all, not merely turned
    // there and back.
    EXPECT_EQ(turned, frame->corners[1]);
    frame->EndTextEdit(&view);
    EXPECT_EQ(turned, frame->corners[1]);
}

TEST_F(FrameEditMode, FocusDestroysAndRemakesTheCaretOnItsLine)
{
    frame->BeginTextEditAt(&view, 23, FALSE);
    const CPoint caret = view.caretPos;
    frame->OnKillFocus(&view);
    EXPECT_EQ(1, view.caretsDestroyed);
    EXPECT_FALSE(view.caretShown);
    ASSERT_NE(nullptr, frame->editState);
    // Losing the focus keeps the edit state but not the caret. Changing the ascent in between
    // shows that the new caret is measured from the layout: 20 must give a height of 24, which a
    // remembered size would miss.
    frame->layout.lineAscent[2] = 20;
    frame->OnSetFocus(&view);
    EXPECT_TRUE(view.caretShown);
    EXPECT_EQ(caret.x, view.caretPos.x);
    EXPECT_EQ(CSize(2, 24), view.caretSize);
}

TEST_F(FrameEditMode, EndingForgetsTheEditAndTheLayout)
{
    frame->BeginTextEditAt(&view, 5, FALSE);
    frame->EndTextEdit(&view);
    EXPECT_EQ(nullptr, frame->editState);
    EXPECT_EQ(0, frame->layout.GetLineCount());
    EXPECT_EQ(1, view.caretsDestroyed);
    EXPECT_FALSE(view.caretShown);
    EXPECT_EQ(2, frame->redrawMode);
    EXPECT_FALSE(frame->IsEditingText(&view));
}

TEST_F(FrameEditMode, AFrameWithoutTextTakesKeysUnderTheEditTextToolSoItsFirstCharacterMakesTheStory)
{
    CTextFrame empty(CRect(40, 30, 340, 230));
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    // Without a story there is nothing to hold an edit state for, yet the caret appears. From here
    // IsEditingText depends on the tool, on the frame being in sight and on the story, and the
    // steps below spoil one of these at a time.
    empty.BeginTextEdit(&view, FALSE);
    EXPECT_EQ(nullptr, empty.editState);
    EXPECT_TRUE(view.caretShown);
    EXPECT_TRUE(empty.IsEditingText(&view));
    view.visible = CRect(1000, 1000, 2000, 2000);
    EXPECT_FALSE(empty.IsEditingText(&view));
    // Bring the frame back into sight first, so that the tool alone explains the next FALSE.
    view.visible = CRect(-10000, -10000, 10000, 10000);
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    EXPECT_FALSE(empty.IsEditingText(&view));
    // A frame whose story is missing is not edited.
    empty.storyId = 99;
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    EXPECT_FALSE(empty.IsEditingText(&view));
}

TEST_F(FrameEditMode, OnlyTheEditTextToolEndsTheEditWhenTheToolChanges)
{
    frame->BeginTextEditAt(&view, 5, FALSE);
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    // The call is not told which tool was chosen, so the new one must be set before it.
    frame->OnToolChanged(&view);
    EXPECT_NE(nullptr, frame->editState);
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    frame->OnToolChanged(&view);
    EXPECT_EQ(nullptr, frame->editState);
}

class FrameMouse : public EditedFrame {
protected:
    FrameMouse()
    {
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        frame->BeginTextEditAt(&view, 0, FALSE);
    }
    ~FrameMouse() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }

    // Probes a single point in column 3. That is enough for whole-line highlights; tests that need
    // the exact extent count inverted pixels instead.
    BOOL LineShown(int line) { return view.IsInverted(CharX(3), LineY(line)); }
};

TEST_F(FrameMouse, DraggingLeftOfTheTextSelectsWholeLinesAroundTheAnchor)
{
    frame->OnLButtonDown(&view, 0, 45, LineY(1));
    EXPECT_EQ(0, Edit().charMode);
    EXPECT_TRUE(LineShown(1));
    frame->OnMouseMove(&view, 0, 45, LineY(2));
    EXPECT_TRUE(LineShown(1));
    EXPECT_TRUE(LineShown(2));
    EXPECT_FALSE(LineShown(0));
    // Back above the anchor: the anchor line stays, the lines up to the pointer join it.
    frame->OnMouseMove(&view, 0, 45, LineY(0));
    EXPECT_TRUE(LineShown(0));
    EXPECT_TRUE(LineShown(1));
    EXPECT_FALSE(LineShown(2));
    frame->OnLButtonUp(&view);
    EXPECT_EQ(0, Edit().selectionStart);
    EXPECT_EQ(21, Edit().selectionEnd);
    EXPECT_EQ(0, Edit().caretIndex);
    EXPECT_TRUE(frame->HasSelection());
    // The next press takes the highlight away.
    frame->OnLButtonDown(&view, 0, CharX(2), LineY(2));
    EXPECT_TRUE(view.IsUntouched());
    EXPECT_EQ(24, Edit().caretIndex);
}

TEST_F(FrameMouse, ADragToTheLeftEndsInOrder)
{
    frame->OnLButtonDown(&view, 0, CharX(3), LineY(1));
    EXPECT_EQ(15, Edit().anchorChar);
    frame->OnMouseMove(&view, 0, CharX(1), LineY(1));
    // Reversed while the drag runs.
    EXPECT_EQ(14, Edit().selectionStart);
    // The anchor is place 15 and the pointer is at 12 + 1 = 13. While reversed, the start is the
    // character before the anchor, 14, and the end is 13; releasing the button swaps them.
    EXPECT_EQ(13, Edit().selectionEnd);
    EXPECT_EQ(2 * kCharWidth * 18, view.CountInverted(CRect(40, 30, 340, 230)));
    frame->OnLButtonUp(&view);
    EXPECT_EQ(13, Edit().selectionStart);
    EXPECT_EQ(14, Edit().selectionEnd);
    EXPECT_EQ(13, Edit().caretIndex);
    EXPECT_EQ(13, Edit().anchorChar);
    EXPECT_EQ(15, Edit().currentChar);
}

TEST_F(FrameMouse, AShiftClickMovesTheSelectionsFarEnd)
{
    frame->OnLButtonDown(&view, 0, CharX(3), LineY(0));
    frame->OnLButtonUp(&view);
    frame->OnLButtonDown(&view, MK_SHIFT, CharX(1), LineY(1));
    frame->OnLButtonUp(&view);
    EXPECT_EQ(3, Edit().selectionStart);
    EXPECT_EQ(12, Edit().selectionEnd);
    EXPECT_EQ(3, Edit().caretIndex);
    EXPECT_EQ(10 * kCharWidth * 18, view.CountInverted(CRect(40, 30, 340, 230)));
    // Shift-clicking before the anchor turns the selection round it.
    frame->OnLButtonDown(&view, MK_SHIFT, CharX(1), LineY(0));
    frame->OnLButtonUp(&view);
    EXPECT_EQ(1, Edit().selectionStart);
    EXPECT_EQ(2, Edit().selectionEnd);
    EXPECT_EQ(2 * kCharWidth * 18, view.CountInverted(CRect(40, 30, 340, 230)));
    // A plain click collapses it.
    frame->OnLButtonDown(&view, 0, CharX(1), LineY(2));
    EXPECT_TRUE(view.IsUntouched());
    EXPECT_FALSE(frame->HasSelection());
}

TEST_F(FrameMouse, ADragBackAndForthHighlightsOnlyWhatLiesBetween)
{
    frame->OnLButtonDown(&view, 0, CharX(3), LineY(0));
    frame->OnMouseMove(&view, 0, CharX(4), LineY(2));
    frame->OnMouseMove(&view, 0, CharX(1), LineY(0));
    // The pointer has crossed the anchor at 3 twice. Only characters 3 and 4 may remain inverted;
    // anything left over from the longer drags would raise the count.
    frame->OnMouseMove(&view, 0, CharX(5), LineY(0));
    EXPECT_EQ(2 * kCharWidth * 18, view.CountInverted(CRect(40, 30, 340, 230)));
    EXPECT_FALSE(LineShown(1));
    frame->OnMouseMove(&view, 0, CharX(3), LineY(0));
    EXPECT_TRUE(view.IsUntouched());
    frame->OnLButtonUp(&view);
    EXPECT_FALSE(frame->HasSelection());
    EXPECT_EQ(3, Edit().caretIndex);
}

TEST_F(FrameMouse, DoubleClickSelectsTheWordOrOnlyMovesTheCaret)
{
    // The press falls inside a word that fills characters 6 to 10, five in all, and the caret goes
    // to its start.
    frame->OnLButtonDblClk(&view, 0, CharX(7), LineY(0));
    EXPECT_EQ(6, Edit().selectionStart);
    EXPECT_EQ(10, Edit().selectionEnd);
    EXPECT_EQ(6, Edit().caretIndex);
    EXPECT_EQ(5 * kCharWidth * 18, view.CountInverted(CRect(40, 30, 340, 230)));
    EXPECT_EQ(CPoint(CharX(6), 46), view.caretPos);
    // A digit: the old word's highlight goes and nothing is selected.
    frame->OnLButtonDblClk(&view, 0, CharX(4), LineY(1));
    EXPECT_TRUE(view.IsUntouched());
    EXPECT_FALSE(frame->HasSelection());
    EXPECT_TRUE(view.caretShown);
}

TEST_F(FrameMouse, AClickOnAnotherLineRemakesTheCaret)
{
    const int made = view.caretsCreated;
    frame->OnLButtonDown(&view, 0, CharX(4), LineY(0));
    frame->OnLButtonUp(&view);
    EXPECT_EQ(made, view.caretsCreated);
    EXPECT_EQ(CPoint(CharX(4), 46), view.caretPos);
    frame->OnLButtonDown(&view, 0, CharX(4), LineY(2));
    EXPECT_EQ(made + 1, view.caretsCreated);
    EXPECT_EQ(CPoint(CharX(4), 86), view.caretPos);
    EXPECT_TRUE(view.caretShown);
}

TEST_F(FrameMouse, ShapeToolNodeEditingKeepsTheTextAsItIs)
{
    frame->SetFrameShape(new CFrameCurve);
    // The tool changes after the fixture has begun the edit, so the edit state is still there to
    // show that press, move and release left the caret at 0.
    CCurrentTool::Set(CCurrentTool::kShapeTool);
    view.SetToolState(6);
    frame->OnLButtonDown(&view, 0, CharX(4), LineY(2));
    frame->OnMouseMove(&view, 0, CharX(1), LineY(0));
    frame->OnLButtonUp(&view);
    EXPECT_EQ(0, Edit().caretIndex);
    EXPECT_TRUE(view.IsUntouched());
}

}  // namespace

}  // namespace text_frame_edit_tests
