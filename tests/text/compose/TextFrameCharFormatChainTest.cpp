// A character format given to a frame that is not edited: it reaches every character of the
// story, and every frame of the chain is composed again, after the change and after its undo.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CharFormat.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/compose/SerifStoryText.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace text_frame_char_format_chain_tests {

namespace {

constexpr int kFrames = 3;

// Three frames of 3000 x 1500 twips on pages that are not shown, so that a reflow composes
// them without drawing; the story holds more than the first frame shows.
class FormattedChain : public ::testing::Test {
protected:
    FormattedChain() : view(&doc)
    {
        std::string text;
        for (int p = 0; p < 12; ++p)
            text += "lorem ipsum dolor sit amet consectetur\r";
        SetSerifText(story, text);
        AddLeftParagraphs(story, 12);
        story.charKerning.SetSize(story.GetTextLength());
        story.charPositions.SetSize(story.GetTextLength());
        for (int i = 0; i < kFrames; ++i) {
            frames[i] = std::make_unique<CTextFrame>(CRect(0, i * 2000, 3000, i * 2000 + 1500));
            frames[i]->storyId = 1;
            frames[i]->story = &story;
            frames[i]->m_pDocument = &doc;
            story.AddFrame(new StoryFrameEntry{&hiddenPage, frames[i].get()});
        }
        story.RecomposeAll(&view);
    }
    ~FormattedChain() override
    {
        doc.GetUndoStack().Clear();
        for (auto& frame : frames)
            frame->story = nullptr;
    }

    CTextFrame& Frame(int i) { return *frames[i]; }
    void ExpectEveryRunSized(LONG size)
    {
        for (INT_PTR i = 0; i < story.runs.GetSize(); ++i)
            EXPECT_EQ(static_cast<const CharFormat*>(story.runs[i])->size, size);
    }
    void ExpectChainJoined()
    {
        for (int i = 1; i < kFrames; ++i)
            if (Frame(i - 1).lastChar < story.GetTextLength() - 1) {
                EXPECT_EQ(Frame(i).firstChar, Frame(i - 1).lastChar + 1) << i;
            }
    }

    CTelvaDoc doc;
    CMeasuringView view;
    CPage hiddenPage;
    CStory story;
    std::unique_ptr<CTextFrame> frames[kFrames];
};

}  // namespace

TEST_F(FormattedChain, AFrameNotEditedFormatsTheWholeStoryInEveryFrameAndRecomposesThem)
{
    const LONG smallEnd = Frame(0).lastChar;
    const LONG secondStart = Frame(1).firstChar;
    ASSERT_LT(smallEnd, story.GetTextLength() - 1);

    CharFormat large;
    large.mask = CharFormat::kMaskSize | CharFormat::kMaskLeading;
    large.size = -480;
    large.leading = 576;
    // Any frame of the chain stands for the story.
    view.AddToSelectionList(&Frame(1));
    Frame(1).SetCharFormat(&view, &large);

    ExpectEveryRunSized(-480);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 1);
    EXPECT_LT(Frame(0).lastChar, smallEnd);
    EXPECT_LT(Frame(1).firstChar, secondStart);
    ExpectChainJoined();

    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
    ExpectEveryRunSized(-240);
    EXPECT_EQ(Frame(0).lastChar, smallEnd);
    EXPECT_EQ(Frame(1).firstChar, secondStart);
    ExpectChainJoined();
}

}  // namespace text_frame_char_format_chain_tests
