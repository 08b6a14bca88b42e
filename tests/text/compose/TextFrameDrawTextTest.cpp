// A frame's text drawn through its own Draw with real composition on a measuring view: text that
// no frame of the chain shows gets the overflow mark, a turned frame shows its text turned and
// keeps its bounds, and a frame past the text's end draws nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/fills/FillTestSupport.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/compose/SerifStoryText.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace text_frame_draw_text_tests {

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kMark = RGB(255, 0, 0);

bool IsInk(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 384; }

// One frame of a story of words, 12 points on 14.4, drawn at 15 twips to the pixel.
class FrameText : public ::testing::Test {
protected:
    FrameText() : surface(300, 220, kPaper), frame(CRect(300, 300, 3300, 1800))
    {
        CDC* dc = surface.dc();
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(1440, 1440);
        dc->SetViewportExt(96, 96);
        frame.m_fill.kind = FillRecord::kNone;
        frame.m_outline.style = CTextFrame::kNoOutlineStyle;
        frame.storyId = 1;
        frame.story = &story;
        story.AddFrame(new StoryFrameEntry{nullptr, &frame});
    }
    ~FrameText() override
    {
        story.DeleteFrameEntries();
        frame.story = nullptr;
    }

    void SetText(const std::string& text)
    {
        SetSerifText(story, text);
        AddLeftParagraphs(story, 1);
    }
    void Clear()
    {
        CDC* dc = surface.dc();
        dc->SaveDC();
        dc->SetMapMode(MM_TEXT);
        surface.Fill(kPaper);
        dc->RestoreDC(-1);
    }
    int InkIn(int x0, int y0, int x1, int y1) const
    {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                count += IsInk(surface.Pixel(x, y)) ? 1 : 0;
        return count;
    }

    fill_test::Surface surface;
    CStory story;
    CTextFrame frame;
    CMeasuringView view;
};

}  // namespace

TEST_F(FrameText, TextThatNoFrameShowsGetsTheOverflowMark)
{
    std::string words;
    for (int i = 0; i < 60; ++i)
        words += "word ";
    SetText(words + "\r");
    frame.Draw(surface.dc(), &view);
    EXPECT_LT(frame.lastChar, story.GetTextLength() - 1);
    // The mark inside the bottom right corner (pixel (220, 120)), and text in the frame.
    EXPECT_EQ(surface.Pixel(219, 119), kMark);
    EXPECT_GT(InkIn(25, 25, 215, 110), 100);

    // Text that fits shows no mark.
    Clear();
    SetText("word word\r");
    frame.Draw(surface.dc(), &view);
    EXPECT_EQ(frame.lastChar, story.GetTextLength() - 1);
    EXPECT_NE(surface.Pixel(219, 119), kMark);
    EXPECT_GT(InkIn(25, 25, 100, 45), 20);
}

TEST_F(FrameText, TurnedFrameShowsItsTextTurnedAndKeepsItsBounds)
{
    SetText("word word word\r");
    // A quarter turn about the centre (1800, 1600): the top edge runs upwards.
    const CPoint c(1800, 1600);
    frame.corners[0] = CPoint(c.x - 750, c.y + 1500);
    frame.corners[1] = CPoint(c.x - 750, c.y - 1500);
    frame.corners[2] = CPoint(c.x + 750, c.y - 1500);
    frame.corners[3] = CPoint(c.x + 750, c.y + 1500);
    frame.m_rcBounds = CRect(c.x - 750, c.y - 1500, c.x + 750, c.y + 1500);
    const CRect bounds = frame.m_rcBounds;
    frame.Draw(surface.dc(), &view);
    EXPECT_EQ(frame.m_rcBounds, bounds);
    // The first line runs up the frame's left side: ink in a narrow column band over a tall
    // stretch, none across the frame's middle row to the right.
    const int left = (c.x - 750) / 15;
    EXPECT_GT(InkIn(left + 3, (c.y - 1400) / 15, left + 25, (c.y + 1400) / 15), 50);
    EXPECT_EQ(InkIn(left + 30, 0, 300, 220), 0);

    // An empty story draws nothing and leaves the bounds as they were.
    Clear();
    SetText("");
    frame.Draw(surface.dc(), &view);
    EXPECT_EQ(frame.m_rcBounds, bounds);
    EXPECT_EQ(InkIn(0, 0, 300, 220), 0);
}

TEST_F(FrameText, FramePastTheTextsEndDrawsNothing)
{
    SetText("word\r");
    const LONG length = story.GetTextLength();
    frame.firstChar = length;
    frame.lastChar = length;
    frame.DrawText(surface.dc(), &view);
    EXPECT_EQ(frame.firstChar, length);
    EXPECT_EQ(frame.lastChar, length);
    EXPECT_EQ(InkIn(0, 0, 300, 220), 0);
}

}  // namespace text_frame_draw_text_tests
