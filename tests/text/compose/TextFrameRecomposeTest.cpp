// Recomposition after typing against a full composition of the same text: whatever the typed
// character does to its paragraph, the frame's lines, its last character and the characters'
// positions end as composing the frame anew gives them; and what the typing pass reports says
// how much the redraw must repaint.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/compose/SerifStoryText.h"
#include "tests/text/compose/TypingTestSupport.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"

namespace text_frame_recompose_tests {

namespace {

void FillStoryText(CStory& story, const std::string& text)
{
    SetSerifText(story, text);
    AddLeftParagraphs(story, story.CountParagraphs());
}

// One frame showing a story; the frame is composed when made.
struct ComposedFrame {
    ComposedFrame(CMeasuringView& view, const std::string& text, int height)
        : frame(CRect(0, 0, 3000, height))
    {
        FillStoryText(story, text);
        story.AddFrame(new StoryFrameEntry{nullptr, &frame});
        frame.storyId = 1;
        frame.story = &story;
        frame.ComposeFrameLines(&view);
    }
    ~ComposedFrame() { frame.story = nullptr; }
    CStory story{1};
    CTextFrame frame;
};

std::vector<UINT> Counts(const CTextFrame& frame)
{
    std::vector<UINT> counts;
    for (int i = 0; i < frame.layout.GetLineCount(); ++i)
        counts.push_back(frame.layout.lineCharCount[i]);
    return counts;
}

std::vector<int> Baselines(CTextFrame& frame)
{
    std::vector<int> baselines;
    for (int i = 0; i < frame.layout.GetLineCount(); ++i)
        baselines.push_back(frame.GetLineOriginAt(i).y);
    return baselines;
}

const std::string kParagraphs =
    "alpha beta gamma delta epsilon zeta eta theta alpha beta gamma\r"
    "delta epsilon zeta eta theta alpha beta gamma delta epsilon\r"
    "zeta eta theta alpha\r";

class TextFrameRecompose : public ::testing::Test {
protected:
    // Types ch before position at in a composed frame through the typing pass, then composes a
    // frame of the resulting text from scratch and compares the two.
    void TypeAndCompare(const std::string& text, int at, char ch, int height, BOOL expectToEnd)
    {
        ComposedFrame typed(view, text, height);
        CTextFrame& frame = typed.frame;
        typing_test_support::StartTypingAt(frame, at, ch);
        LONG eraseBottom = 0;
        BOOL linesFollow = FALSE;
        BOOL toEnd = FALSE;
        frame.RecomposeEditedLines(&view, eraseBottom, linesFollow, toEnd);

        std::string result = text;
        result.insert(static_cast<size_t>(at), 1, ch);
        ASSERT_EQ(std::string(typed.story.text), result);
        ComposedFrame fresh(view, result, height);
        EXPECT_EQ(Counts(frame), Counts(fresh.frame));
        EXPECT_EQ(Baselines(frame), Baselines(fresh.frame));
        EXPECT_EQ(frame.lastChar, fresh.frame.lastChar);
        EXPECT_EQ(toEnd, expectToEnd);
        ASSERT_EQ(typed.story.charPositions.GetSize(), fresh.story.charPositions.GetSize());
        for (int i = 0; i <= fresh.frame.lastChar; ++i)
            EXPECT_EQ(typed.story.charPositions[i], fresh.story.charPositions[i]) << "character " << i;
        EXPECT_EQ(typed.story.charKerning.GetSize(), typed.story.GetTextLength());
    }

    // As the keys append at the story's end: words go in before the last paragraph end and the
    // caret's line, the last, counts them. The story's new text.
    static std::string AppendAtStoryEnd(ComposedFrame& typed)
    {
        CTextFrame& frame = typed.frame;
        const int lines = frame.layout.GetLineCount();
        std::string result = kParagraphs;
        result.insert(result.size() - 1, " alpha beta gamma delta epsilon zeta eta theta");
        typed.story.text = result.c_str();
        static_cast<CharFormat*>(typed.story.runs[0])->length = static_cast<LONG>(result.size());
        frame.layout.lineCharCount[lines - 1] += static_cast<UINT>(result.size() - kParagraphs.size());
        frame.editState->caretLine = lines - 1;
        frame.editState->caretIndex = static_cast<LONG>(result.size()) - 1;
        return result;
    }

    CMeasuringView view;
};

}  // namespace

TEST_F(TextFrameRecompose, ALetterThatKeepsTheParagraphsLinesChangesOnlyThatParagraph)
{
    // Inside the last paragraph's one short line: nothing moves.
    TypeAndCompare(kParagraphs, static_cast<int>(kParagraphs.size()) - 3, 'x', 6000, FALSE);
}

TEST_F(TextFrameRecompose, ALetterInAContinuedLineMayPullAWordBack)
{
    // The second line of the first paragraph: composed again from the line before it.
    ComposedFrame probe(view, kParagraphs, 6000);
    ASSERT_GT(probe.frame.layout.GetLineCount(), 3);
    const int secondLine = probe.frame.GetLineStart(1);
    TypeAndCompare(kParagraphs, secondLine + 1, 'x', 6000, FALSE);
}

TEST_F(TextFrameRecompose, AParagraphThatGrowsALineMovesEveryLaterLine)
{
    // Letters added at the end of the first paragraph's last word until one more would make
    // the paragraph a line longer.
    const int at = static_cast<int>(kParagraphs.find('\r'));
    ComposedFrame probe(view, kParagraphs, 6000);
    const size_t lines = Counts(probe.frame).size();
    std::string text = kParagraphs;
    for (int added = 0; added < 60; ++added) {
        std::string longer = text;
        longer.insert(static_cast<size_t>(at), 1, 'x');
        ComposedFrame next(view, longer, 6000);
        if (Counts(next.frame).size() > lines)
            break;
        text = longer;
    }
    ComposedFrame before(view, text, 6000);
    ASSERT_EQ(Counts(before.frame).size(), lines);
    TypeAndCompare(text, at, 'x', 6000, TRUE);
}

TEST_F(TextFrameRecompose, AParagraphEndTypedBeforeLaterLinesRedrawsToTheEnd)
{
    TypeAndCompare(kParagraphs, 6, '\r', 6000, TRUE);
}

TEST_F(TextFrameRecompose, LinesPushedPastTheBottomLeaveTheFrame)
{
    // A frame with room for a few lines only: the typed paragraph end pushes the last out.
    ComposedFrame probe(view, kParagraphs, 1400);
    ASSERT_LT(probe.frame.lastChar, static_cast<LONG>(kParagraphs.size()) - 1);
    TypeAndCompare(kParagraphs, 6, '\r', 1400, TRUE);
}

// Typing that moves where the frame ends asks the application for the idle reflow of the frames
// after it; typing that leaves the end in place does not.
TEST_F(TextFrameRecompose, TypingThatMovesTheFramesEndAsksForTheIdleReflow)
{
    struct PendingView : CMeasuringView {
        using CMeasuringView::CMeasuringView;
        void SetTextUpdatePending(BOOL bPending) override { requests.push_back(bPending); }
        std::vector<BOOL> requests;
    };
    for (const bool moved : {true, false}) {
        SCOPED_TRACE(moved);
        PendingView pending;
        ComposedFrame typed(pending, kParagraphs, 1400);
        CTextFrame& frame = typed.frame;
        frame.editState = new CTextEditState;
        const LONG oldLast = moved ? frame.lastChar - 3 : frame.lastChar - 1;
        frame.FinishTypingRedraw(&pending, oldLast, FALSE, FALSE);
        EXPECT_EQ(frame.reflowPending, moved ? 1 : 0);
        const std::vector<BOOL> afterTyping = moved ? std::vector<BOOL>{TRUE} : std::vector<BOOL>();
        EXPECT_EQ(pending.requests, afterTyping);
        // The idle message reflows and clears the request.
        frame.OnTextMessage(&pending, 1);
        const std::vector<BOOL> afterIdle = moved ? std::vector<BOOL>{TRUE, FALSE} : std::vector<BOOL>();
        EXPECT_EQ(pending.requests, afterIdle);
        EXPECT_EQ(frame.reflowPending, 0);
    }
}

TEST_F(TextFrameRecompose, TheRedrawFromTheEditLineComposesWhatWasAppended)
{
    // As the keys append at the story's end: the text grows and the caret's line counts one more.
    ComposedFrame typed(view, kParagraphs, 6000);
    CTextFrame& frame = typed.frame;
    const int lines = frame.layout.GetLineCount();
    frame.editState = new CTextEditState;
    const std::string result = AppendAtStoryEnd(typed);
    const CPoint range = frame.RecomposeFromEditLine(&view);

    ComposedFrame fresh(view, result, 6000);
    EXPECT_EQ(range.x, lines - 1);
    EXPECT_EQ(range.y, fresh.frame.layout.GetLineCount() - 1);
    EXPECT_EQ(Counts(frame), Counts(fresh.frame));
    EXPECT_EQ(Baselines(frame), Baselines(fresh.frame));
    EXPECT_EQ(frame.lastChar, fresh.frame.lastChar);
    for (int i = 0; i <= fresh.frame.lastChar; ++i)
        EXPECT_EQ(typed.story.charPositions[i], fresh.story.charPositions[i]) << "character " << i;
}

// A picture of a frame at 96 pixels an inch, white to start with.
struct FramePicture {
    static constexpr int kWidth = 3000 * 96 / 1440;
    static constexpr int kHeight = 6000 * 96 / 1440;
    FramePicture()
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        pOld = dc.SelectObject(&bitmap);
        dc.PatBlt(0, 0, kWidth, kHeight, WHITENESS);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(1440, 1440);
        dc.SetViewportExt(96, 96);
    }
    ~FramePicture() { dc.SelectObject(pOld); }
    std::vector<COLORREF> Pixels()
    {
        dc.SetMapMode(MM_TEXT);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        dc.SetMapMode(MM_ANISOTROPIC);
        return pixels;
    }
    CDC dc;
    CBitmap bitmap;
    CBitmap* pOld = nullptr;
};

struct PictureComparison {
    int differing = 0;   // pixels that differ between the two pictures
    int ink = 0;         // pixels of the full redraw that are not white
};

// The fresh frame, edited as the other one is, drawn whole into a picture of its own and
// compared with what the edited frame's redraws left.
PictureComparison CompareWithFullRedraw(CMeasuringView& view, FramePicture& edited, ComposedFrame& fresh)
{
    fresh.frame.editState = new CTextEditState;
    view.ClearSelectionList();
    view.AddToSelectionList(&fresh.frame);
    FramePicture full;
    fresh.frame.DrawFrameAndText(&full.dc, &view);
    view.ClearSelectionList();
    const std::vector<COLORREF> a = edited.Pixels();
    const std::vector<COLORREF> b = full.Pixels();
    PictureComparison compared;
    for (size_t k = 0; k < a.size(); ++k)
        compared.differing += a[k] != b[k];
    for (COLORREF c : b)
        compared.ink += c != RGB(255, 255, 255);
    return compared;
}

TEST_F(TextFrameRecompose, TheRedrawAfterTypingPaintsWhatAFullRedrawPaints)
{
    // Edited frames draw as a white box with the thin outline the typing pass draws again.
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    for (const char ch : {'x', '\r'}) {
        SCOPED_TRACE(static_cast<int>(ch));
        ComposedFrame typed(view, kParagraphs, 6000);
        typed.frame.editState = new CTextEditState;
        view.ClearSelectionList();
        view.AddToSelectionList(&typed.frame);
        FramePicture incremental;
        typed.frame.DrawFrameAndText(&incremental.dc, &view);
        const int at = typed.frame.GetLineStart(1) + 3;
        typed.frame.editState->caretIndex = at;
        typed.frame.SetCaretIndex(at);
        typed.frame.RefreshTypingFormats();
        typed.frame.editState->pendingChar = ch;
        typed.frame.DrawFlowText(&incremental.dc, &view);

        std::string result = kParagraphs;
        result.insert(static_cast<size_t>(at), 1, ch);
        ComposedFrame fresh(view, result, 6000);
        const PictureComparison compared = CompareWithFullRedraw(view, incremental, fresh);
        EXPECT_EQ(compared.differing, 0);
        EXPECT_GT(compared.ink, 500);   // the pictures hold text
    }
    CCurrentTool::Set(CCurrentTool::kSelectTool);
}

// The redraw from the edit line (text appended at the story's end) leaves the picture a full
// redraw of the longer text paints.
TEST_F(TextFrameRecompose, TheRedrawFromTheEditLinePaintsWhatAFullRedrawPaints)
{
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    ComposedFrame typed(view, kParagraphs, 6000);
    CTextFrame& frame = typed.frame;
    frame.editState = new CTextEditState;
    view.ClearSelectionList();
    view.AddToSelectionList(&frame);
    FramePicture edited;
    frame.DrawFrameAndText(&edited.dc, &view);
    const int lines = frame.layout.GetLineCount();
    const std::string result = AppendAtStoryEnd(typed);
    frame.DrawTextLines(&edited.dc, &view);

    ComposedFrame fresh(view, result, 6000);
    EXPECT_EQ(CompareWithFullRedraw(view, edited, fresh).differing, 0);
    EXPECT_GT(fresh.frame.layout.GetLineCount(), lines) << "the appended words make a line more";
    CCurrentTool::Set(CCurrentTool::kSelectTool);
}

}  // namespace text_frame_recompose_tests
