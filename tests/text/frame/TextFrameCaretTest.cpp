/*
 * Checks that clicks, caret positions and selection highlights in an edited text frame agree with
 * each other, and how the frame repaints during an edit. The caret tests share a fixture that
 * begins an edit; they move the caret by point, by index or by line and column, then read the edit
 * state and the pixels inverted in the view. The redraw tests use a frame that paints flat colours
 * and counts its drawing calls, which tells a full repaint from a partial one. The expected
 * indexes rest on three lines starting at characters 0, 12 and 22.
 */
#include <gtest/gtest.h>

#include "model/CurrentTool.h"
#include "tests/text/frame/TextEditFixture.h"

namespace text_frame_caret_tests {

namespace {

using text_edit_fixture::EditedFrame;
using text_edit_fixture::EditedFrameOf;

class FrameCaret : public EditedFrame {
protected:
    FrameCaret()
    {
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        frame->BeginTextEditAt(&view, 0, FALSE);
    }
    // The tool is set through a static call and outlives the fixture, so it is put back here;
    // otherwise the next test would start in the text tool.
    ~FrameCaret() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }
};

TEST_F(FrameCaret, AClickBelowTheTextStandsBeforeTheLastParagraphMark)
{
    frame->SetCaretFromPoint(&view, 0, CharX(2), 180);
    EXPECT_EQ(kLength, Edit().anchorChar);
    EXPECT_EQ(kLength - 1, Edit().selectionStart);
    EXPECT_EQ(kLength - 1, Edit().caretIndex);
    EXPECT_EQ(2, Edit().caretLine);
    EXPECT_EQ(4, Edit().caretColumn);
    EXPECT_EQ(CPoint(CharX(4), 86), view.caretPos);
}

TEST_F(FrameCaret, AClickLeftOfTheTextSelectsItsLineAndRightOfItPlacesTheCaret)
{
    // The boundary lies between x 50 and 51. The selection's end is inclusive, so 12 to 21 makes
    // ten cells, each 18 pixels high.
    frame->SetCaretFromPoint(&view, 0, 50, LineY(1));
    EXPECT_EQ(0, Edit().charMode);
    EXPECT_EQ(12, Edit().selectionStart);
    EXPECT_EQ(21, Edit().selectionEnd);
    EXPECT_EQ(kCharWidth * 10 * 18, view.CountInverted(CRect(40, 30, 340, 230)));
    // Highlighting inverts pixels, so a second pass restores them; an unpaired redraw would leave
    // the highlight the wrong way round.
    frame->RedrawSelection(&view);
    EXPECT_TRUE(view.IsUntouched());
    frame->SetCaretFromPoint(&view, 0, 51, LineY(1));
    EXPECT_EQ(1, Edit().charMode);
    EXPECT_EQ(12, Edit().caretIndex);
    EXPECT_TRUE(view.IsUntouched());
}

TEST_F(FrameCaret, CollapsingAnEmptySelectionInvertsNothing)
{
    frame->SetCaretFromPoint(&view, 0, CharX(3), LineY(1));
    frame->RedrawSelection(&view);
    EXPECT_TRUE(view.IsUntouched());
    // Start and end alone would read as one selected character, since the end is inclusive. Here
    // the anchor equals the current character, whereas a real selection of 13 to 14 has 13 and 15.
    EXPECT_EQ(15, Edit().anchorChar);
    EXPECT_EQ(15, Edit().currentChar);
    EXPECT_EQ(15, Edit().selectionStart);
    EXPECT_EQ(15, Edit().selectionEnd);
    EXPECT_EQ(CPoint(CharX(3), 66), view.caretPos);
}

TEST_F(FrameCaret, CaretIndexFromLineAndColumnStaysInTheStory)
{
    struct Case {
        int line;
        int column;
        int index;
    };
    const Case cases[] = {{0, 0, 0}, {1, 3, 15}, {2, 4, 26}, {2, 40, kLength - 1}, {9, 0, kLength - 1}};
    for (const Case& c : cases) {
        Edit().caretLine = c.line;
        Edit().caretColumn = c.column;
        EXPECT_EQ(c.index, frame->GetCaretCharIndex()) << c.line << ", " << c.column;
    }
}

TEST_F(FrameCaret, CaretIndexToLineAndColumn)
{
    struct Case {
        int index;
        int line;
        int column;
    };
    // The text's length keeps the line and moves to its start.
    const Case cases[] = {{0, 0, 0}, {11, 0, 11}, {12, 1, 0}, {26, 2, 4}, {kLength, 2, 0}};
    for (const Case& c : cases) {
        frame->SetCaretIndex(c.index);
        EXPECT_EQ(c.line, Edit().caretLine) << c.index;
        EXPECT_EQ(c.column, Edit().caretColumn) << c.index;
    }
    // Past the frame's lines the caret keeps to the end of the last.
    frame->lastChar = 20;
    frame->layout.lineCharCount[2] = 0;
    frame->SetCaretIndex(24);
    EXPECT_EQ(2, Edit().caretLine);
    EXPECT_EQ(20 - 22, Edit().caretColumn);
}

TEST_F(FrameCaret, AClickTakesTheTypingFormatsOfItsPlace)
{
    struct Case {
        int column;
        int line;
        int run;
    };
    // Character 12 begins a paragraph: it takes the run that begins there.
    const Case cases[] = {{5, 0, 0}, {0, 1, 1}, {3, 1, 1}};
    for (const Case& c : cases) {
        frame->OnLButtonDown(&view, 0, CharX(c.column) + 2, LineY(c.line));
        frame->OnLButtonUp(&view);
        EXPECT_EQ(&RunOf(*story, c.run), Edit().typingRun) << c.column << ", " << c.line;
        EXPECT_EQ(&ParagraphOf(*story, 0), Edit().caretParagraph);
    }
    // The last click left the caret at 15. Standing before the final mark already counts as the
    // end.
    EXPECT_TRUE(frame->IsCaretNotAtEnd());
    frame->SetCaretFromPoint(&view, 0, CharX(2), 180);
    EXPECT_FALSE(frame->IsCaretNotAtEnd());
}

TEST_F(FrameCaret, HidingAndShowingTheCaretTakesTheHighlightAlong)
{
    frame->SetSelection(&view, 13, 14);
    Edit().anchorChar = 13;
    Edit().currentChar = 15;
    Edit().selectionStart = 13;
    Edit().selectionEnd = 14;
    frame->OnHideCaret(&view);
    EXPECT_FALSE(view.caretShown);
    EXPECT_TRUE(view.IsUntouched());
    frame->OnShowCaret(&view);
    EXPECT_TRUE(view.caretShown);
    EXPECT_EQ(2 * kCharWidth * 18, view.CountInverted(CRect(40, 30, 340, 230)));
}

// Draws its box blue and its text as a red bar, and counts what it was asked to draw.
class PaintedFrame : public CTextFrame {
public:
    using CTextFrame::CTextFrame;
    void DrawFrame(CDC* pDC, CObjectView* /*pView*/) override
    {
        ++boxes;
        pDC->FillSolidRect(&m_rcBounds, RGB(0, 0, 255));
    }
    void DrawText(CDC* pDC, CObjectView* /*pView*/) override
    {
        ++texts;
        // The bar lies inside the box, so pixel (70, 55) is red only when the text is drawn after
        // the box.
        pDC->FillSolidRect(60, 50, 40, 10, RGB(255, 0, 0));
    }
    void DrawTextLines(CDC* /*pDC*/, CObjectView* /*pView*/) override { ++lineRanges; }
    int boxes = 0;
    int texts = 0;
    int lineRanges = 0;
};

class QuickRedraw : public EditedFrameOf<PaintedFrame> {};

TEST_F(QuickRedraw, EditedFrameIsDrawnOffScreenAndCopiedInPlace)
{
    frame->BeginTextEditAt(&view, 0, FALSE);
    CDC* screen = view.surface.dc();
    frame->DrawTextContent(screen, &view);
    ASSERT_NE(nullptr, Edit().cacheDC);
    EXPECT_EQ(RGB(0, 0, 255), view.surface.Pixel(45, 35));
    EXPECT_EQ(RGB(255, 0, 0), view.surface.Pixel(70, 55));
    // Right and bottom are exclusive: (339, 229) is the box's last pixel, and its neighbours
    // outside must keep the paper colour.
    EXPECT_EQ(RGB(0, 0, 255), view.surface.Pixel(339, 229));
    EXPECT_EQ(text_edit_fixture::kPaper, view.surface.Pixel(39, 29));
    EXPECT_EQ(text_edit_fixture::kPaper, view.surface.Pixel(340, 230));
    EXPECT_EQ(CRect(40, 30, 340, 230), CRect(Edit().cacheRect));
    EXPECT_EQ(2, frame->redrawMode);

    // Text appended at the end redraws the stored lines only, once.
    CDC* cache = Edit().cacheDC;
    frame->redrawMode = 0;
    frame->DrawTextContent(screen, &view);
    EXPECT_EQ(1, frame->lineRanges);
    EXPECT_EQ(2, frame->redrawMode);
    EXPECT_EQ(cache, Edit().cacheDC);

    // The cache ends with the edit; the next edit's first redraw makes a new one.
    frame->EndTextEdit(&view);
    frame->BeginTextEditAt(&view, 0, FALSE);
    EXPECT_EQ(nullptr, Edit().cacheDC);
    frame->DrawTextContent(screen, &view);
    EXPECT_NE(nullptr, Edit().cacheDC);
}

TEST_F(QuickRedraw, AFrameNotEditedDrawsItsBoxUnlessObjectsAreDragged)
{
    frame->DrawTextContent(view.surface.dc(), &view);
    EXPECT_EQ(1, frame->boxes);
    EXPECT_EQ(0, frame->texts);
}

}  // namespace

}  // namespace text_frame_caret_tests
