// A story composed through a chain of three linked frames on two pages: where each frame's text
// begins and ends, what a frame past the text's end keeps, the text that fits no frame, and the
// recomposition of the chain after a frame changes size.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/compose/SerifStoryText.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace frame_composition_chain_tests {

namespace {

// Paragraphs of words in 12-point Liberation Serif, one run and one paragraph record.
void FillWords(CStory& story, int paragraphs, int wordsPerParagraph)
{
    static const char* const kWords[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"};
    std::string text;
    for (int p = 0; p < paragraphs; ++p) {
        for (int w = 0; w < wordsPerParagraph; ++w) {
            if (w > 0)
                text += ' ';
            text += kWords[(p * 3 + w) % 8];
        }
        text += '\r';
    }
    SetSerifText(story, text);
    AddLeftParagraphs(story, paragraphs);
}

// Three frames of 3000 x 2000 twips: two on the first page, one on the second. Neither page is
// the document's current page, so a reflow composes the frames without drawing them.
class FrameChain : public ::testing::Test {
protected:
    FrameChain() : view(&doc)
    {
        CPage* pagesOfFrames[] = {&firstPage, &firstPage, &secondPage};
        for (int i = 0; i < 3; ++i) {
            frames[i] = std::make_unique<CTextFrame>(CRect(0, i * 3000, 3000, i * 3000 + 2000));
            frames[i]->storyId = 1;
            frames[i]->story = &story;
            story.AddFrame(new StoryFrameEntry{pagesOfFrames[i], frames[i].get()});
        }
    }
    ~FrameChain() override
    {
        for (auto& frame : frames)
            frame->story = nullptr;
    }

    CTextFrame& Frame(int i) { return *frames[i]; }
    int Length() const { return story.GetTextLength(); }
    static long CharsInLines(const CTextFrame& frame)
    {
        long count = 0;
        for (int i = 0; i < frame.layout.GetLineCount(); ++i)
            count += frame.layout.lineCharCount[i];
        return count;
    }
    // The frames' ranges as the chain must hold them: each frame from where the one before
    // stopped, its lines holding exactly its characters.
    void ExpectContiguousChain(int framesWithText)
    {
        for (int i = 0; i < framesWithText; ++i) {
            SCOPED_TRACE(i);
            EXPECT_GT(Frame(i).layout.GetLineCount(), 0);
            EXPECT_EQ(CharsInLines(Frame(i)), Frame(i).lastChar - Frame(i).firstChar + 1);
            if (i > 0) {
                EXPECT_EQ(Frame(i).firstChar, Frame(i - 1).lastChar + 1);
            }
        }
        for (int i = framesWithText; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Frame(i).firstChar, Length());
            EXPECT_EQ(Frame(i).lastChar, Length());
            EXPECT_EQ(Frame(i).layout.GetLineCount(), 0);
        }
    }

    CTelvaDoc doc;
    CMeasuringView view;
    CPage firstPage;
    CPage secondPage;
    CStory story;
    std::unique_ptr<CTextFrame> frames[3];
};

}  // namespace

TEST_F(FrameChain, TextLongerThanTheChainStaysWithTheLastFrame)
{
    FillWords(story, 40, 12);
    story.RecomposeAll(&view);
    ExpectContiguousChain(3);
    EXPECT_EQ(Frame(0).firstChar, 0);
    EXPECT_LT(Frame(2).lastChar, Length() - 1);
    EXPECT_FALSE(Frame(0).HasOverflowText());
    EXPECT_FALSE(Frame(1).HasOverflowText());
    EXPECT_TRUE(Frame(2).HasOverflowText());
    EXPECT_EQ(view.GetMeasureDC(), nullptr);   // made for the pass and released
}

TEST_F(FrameChain, TextEndingInTheFirstFrameLeavesTheOthersEmpty)
{
    FillWords(story, 40, 12);
    story.RecomposeAll(&view);
    FillWords(story, 1, 3);
    story.RecomposeAll(&view);
    EXPECT_EQ(Frame(0).lastChar, Length() - 1);
    ExpectContiguousChain(1);
    EXPECT_FALSE(Frame(2).HasOverflowText());
}

TEST_F(FrameChain, AFrameAtTheTextsEndKeepsNoLinesOfBefore)
{
    // The typing pass moves a frame to the text's end when the text before it shrinks; its
    // own composition must then drop the lines it showed, and so must every frame after it.
    FillWords(story, 40, 12);
    story.RecomposeAll(&view);
    ASSERT_GT(Frame(1).layout.GetLineCount(), 0);
    ASSERT_GT(Frame(2).layout.GetLineCount(), 0);
    Frame(1).firstChar = Frame(1).lastChar = Length();
    EXPECT_EQ(Frame(1).ComposeFrameLines(&view), CPoint(0, 0));
    EXPECT_EQ(Frame(1).layout.GetLineCount(), 0);
    EXPECT_EQ(Frame(2).layout.GetLineCount(), 0);
    EXPECT_EQ(Frame(2).firstChar, Length());
}

TEST_F(FrameChain, ComposeFrameLinesGivesTheRangeOfLinesComposed)
{
    FillWords(story, 40, 12);
    const CPoint range = Frame(0).ComposeFrameLines(&view);
    EXPECT_EQ(range, CPoint(0, Frame(0).layout.GetLineCount() - 1));
    EXPECT_GT(range.y, 0);
    EXPECT_EQ(Frame(1).firstChar, Frame(0).lastChar + 1);
    EXPECT_EQ(view.GetMeasureDC(), nullptr);
    // A measuring DC the view already holds stays with it.
    view.SetMeasureDC(1);
    CDC* pHeld = view.GetMeasureDC();
    Frame(1).ComposeFrameLines(&view);
    EXPECT_EQ(view.GetMeasureDC(), pHeld);
    view.SetMeasureDC(0);
}

TEST_F(FrameChain, FramesOutsideTheirStoryOrPastTheTextAreLeftAlone)
{
    FillWords(story, 40, 12);
    story.RecomposeAll(&view);
    const int lines = Frame(2).layout.GetLineCount();

    CTextFrame stranger(CRect(0, 0, 3000, 2000));
    stranger.storyId = 1;
    stranger.story = &story;
    stranger.layout.SetLineCount(2);
    EXPECT_EQ(stranger.ComposeFrameLines(&view), CPoint(0, 0));
    EXPECT_EQ(stranger.layout.GetLineCount(), 2);
    stranger.story = nullptr;

    // A first character past the text's last that is not the empty frame's position.
    Frame(2).firstChar = Length();
    Frame(2).lastChar = Length() - 1;
    EXPECT_EQ(Frame(2).ComposeFrameLines(&view), CPoint(0, 0));
    EXPECT_EQ(Frame(2).layout.GetLineCount(), lines);
}

TEST_F(FrameChain, AResizedFrameReflowsTheFramesAfterIt)
{
    FillWords(story, 40, 12);
    story.RecomposeAll(&view);
    const LONG lastBefore = Frame(0).lastChar;
    const int linesBefore = Frame(0).layout.GetLineCount();

    // Taller by 1000 twips: more lines, and the next frames begin later.
    CTextFrame& first = Frame(0);
    first.m_rcBounds.bottom += 1000;
    first.corners[2].y += 1000;
    first.corners[3].y += 1000;
    story.ReflowFrames(&view, 0, story.GetFrameCount() - 1);
    EXPECT_GT(first.layout.GetLineCount(), linesBefore);
    EXPECT_GT(first.lastChar, lastBefore);
    ExpectContiguousChain(3);

    // Back to its height: the chain is as it was.
    first.m_rcBounds.bottom -= 1000;
    first.corners[2].y -= 1000;
    first.corners[3].y -= 1000;
    story.ReflowFrames(&view, 0, story.GetFrameCount() - 1);
    EXPECT_EQ(first.lastChar, lastBefore);
    EXPECT_EQ(first.layout.GetLineCount(), linesBefore);
    ExpectContiguousChain(3);
}

TEST_F(FrameChain, ReflowOfAChainWhoseTextEndsInTheSecondFrame)
{
    FillWords(story, 40, 12);
    story.RecomposeAll(&view);
    // Enough for the first frame and some of the second.
    const LONG firstFrameChars = Frame(0).lastChar + 1;
    FillWords(story, 40, 12);
    story.text = story.text.Left(firstFrameChars + 20) + "\r";
    static_cast<CharFormat*>(story.runs[0])->length = story.GetTextLength();
    static_cast<ParaFormat*>(story.paragraphs[0])->paragraphCount = story.CountParagraphs();
    story.ReflowFrames(&view, 0, 2);
    EXPECT_EQ(Frame(1).lastChar, Length() - 1);
    ExpectContiguousChain(2);
}

}  // namespace frame_composition_chain_tests
