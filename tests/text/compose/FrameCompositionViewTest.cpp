// A chain of text frames in a real view: a frame the user resizes passes the text it gives up
// or takes on along its chain, which the view recomposes from that frame on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "tests/model/ViewTestSupport.h"
#include "tests/text/compose/SerifStoryText.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace frame_composition_view_tests {

namespace {

void FillParagraphs(CStory& story, int paragraphs)
{
    std::string text;
    for (int p = 0; p < paragraphs; ++p)
        text += "Words that fill the frames of a chain one after the other\r";
    SetSerifText(story, text);
    AddLeftParagraphs(story, paragraphs);
}

}  // namespace

TEST(TransformedTextFrames, AResizedFrameReflowsItsChainFromItselfOn)
{
    ViewWindow window(new CTelvaDoc);
    window.Resize(800, 600);
    CStory story;
    FillParagraphs(story, 30);

    // Frames on a page the view does not show: the reflow composes them without drawing.
    CPage page;
    std::unique_ptr<CTextFrame> frames[3];
    for (int i = 0; i < 3; ++i) {
        frames[i] = std::make_unique<CTextFrame>(CRect(0, i * 3000, 3000, i * 3000 + 2000));
        frames[i]->storyId = 1;
        frames[i]->story = &story;
        story.AddFrame(new StoryFrameEntry{&page, frames[i].get()});
    }
    story.RecomposeAll(window.view);
    const LONG lastBefore = frames[0]->lastChar;
    ASSERT_LT(frames[2]->lastChar, story.GetTextLength() - 1);

    // The first frame made 1000 twips taller, and a frame without a story beside it.
    CTextFrame& first = *frames[0];
    first.m_rcBounds.bottom += 1000;
    first.corners[2].y += 1000;
    first.corners[3].y += 1000;
    CTextFrame loose(CRect(0, 0, 1000, 1000));
    CObList transformed;
    transformed.AddTail(&loose);
    transformed.AddTail(&first);
    window.view->ReflowTransformedTextFrames(transformed);

    EXPECT_GT(first.lastChar, lastBefore);
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(frames[i]->firstChar, frames[i - 1]->lastChar + 1) << i;
    for (auto& frame : frames)
        frame->story = nullptr;
}

TEST(ReflowFrames, ShownFramesAreComposedAsTheyAreDrawnAndFramesPastTheTextEmptied)
{
    ViewWindow window(new CTelvaDoc);
    window.Resize(800, 600);
    window.doc->m_pages.Add(new CPage);
    CPage* pShown = window.doc->GetCurrentPage();
    ASSERT_NE(pShown, nullptr);
    CStory story;
    FillParagraphs(story, 30);
    std::unique_ptr<CTextFrame> frames[4];
    for (int i = 0; i < 4; ++i) {
        frames[i] = std::make_unique<CTextFrame>(CRect(0, i * 3000, 3000, i * 3000 + 2000));
        frames[i]->storyId = 1;
        frames[i]->story = &story;
        story.AddFrame(new StoryFrameEntry{pShown, frames[i].get()});
    }
    story.ReflowFrames(window.view, 0, 3);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(frames[i]->firstChar, frames[i - 1]->lastChar + 1) << i;
    EXPECT_GT(frames[3]->layout.GetLineCount(), 0);

    // Text that ends in the second frame: the third and fourth show nothing.
    const LONG secondStart = frames[1]->firstChar;
    story.text = story.text.Left(secondStart + 10) + "\r";
    static_cast<CharFormat*>(story.runs[0])->length = story.GetTextLength();
    static_cast<ParaFormat*>(story.paragraphs[0])->paragraphCount = story.CountParagraphs();
    story.ReflowFrames(window.view, 0, 3);
    EXPECT_EQ(frames[1]->lastChar, story.GetTextLength() - 1);
    for (int i = 2; i < 4; ++i) {
        EXPECT_EQ(frames[i]->firstChar, story.GetTextLength()) << i;
        EXPECT_EQ(frames[i]->lastChar, story.GetTextLength()) << i;
        EXPECT_EQ(frames[i]->layout.GetLineCount(), 0) << i;
    }
    for (auto& frame : frames)
        frame->story = nullptr;
}

}  // namespace frame_composition_view_tests
