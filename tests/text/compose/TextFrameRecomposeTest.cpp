// Recomposition after typing against a full composition of the same text: whatever the typed
// character does to its paragraph, the frame's lines, its last character and the characters'
// positions end as composing the frame anew gives them; and what the typing pass reports says
// how much the redraw must repaint.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "tests/text/compose/MeasuringView.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"

namespace text_frame_recompose_tests {

namespace {

void FillStoryText(CStory& story, const std::string& text)
{
    story.Clear();
    story.text = text.c_str();
    auto* pRun = new CharFormat;
    pRun->length = static_cast<LONG>(text.size());
    pRun->size = -240;
    pRun->leading = 288;
    std::strcpy(pRun->faceName, "Liberation Serif");
    story.runs.Add(pRun);
    auto* pPara = new ParaFormat;
    pPara->paragraphCount = story.CountParagraphs();
    pPara->alignment = 1;
    story.paragraphs.Add(pPara);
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
        frame.editState = new CTextEditState;
        frame.editState->caretIndex = at;
        frame.SetCaretIndex(at);
        frame.RefreshTypingFormats();
        frame.editState->pendingChar = ch;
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

}  // namespace text_frame_recompose_tests
