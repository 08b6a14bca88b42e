// Find, Replace and Word Count of a text frame: the selection as the commands read it, searches
// up and down that never wrap, a match in a later frame of the chain taking the editing there,
// failed searches that keep the selection, Replace All through a three-frame chain undone step
// by step, and the story's word count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/UndoStack.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/frame/FrameEditFixture.h"
#include "tests/text/frame/StoryChainFrames.h"
#include "text/frame/Story.h"

namespace text_frame_find_tests {

namespace {

class TextFrameFind : public FrameEditTest {
protected:
    CTextFrame* Frame(const char* text, int caret = 0)
    {
        const LONG length = static_cast<LONG>(std::string(text).size());
        return MakeFrame(text, {length}, {1}, caret);
    }
    static std::string Selected(CTextFrame* pFrame)
    {
        CString text;
        pFrame->GetSelectedText(text);
        return std::string(text);
    }
    static std::pair<int, int> Sel(CTextFrame* pFrame)
    {
        int first = -1;
        int last = -1;
        pFrame->GetSel(&first, &last);
        return {first, last};
    }
};

// Three frames of one story on the first page, each showing one paragraph of it.
class TextFrameFindChain : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        doc.OnNewDocument();
        story = new CStory(doc.GetNewStoryId());
        story->text = "cat one\rtwo cat\rcat cat\r";
        story->FitDefaultFormats();
        doc.AddStory(story);
        frames = AddStoryChainFrames(doc, story, 3);
        SetShares();
        view.AddToSelectionList(frames[0]);
        frames[0]->BeginTextEdit(&view, FALSE);
    }
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }
    void SetShares()
    {
        const int shares[3][2] = {{0, 7}, {8, 15}, {16, 23}};
        for (int i = 0; i < 3; ++i) {
            frames[static_cast<size_t>(i)]->firstChar = shares[i][0];
            frames[static_cast<size_t>(i)]->lastChar = shares[i][1];
        }
    }
    int EditedFrame() const
    {
        for (size_t i = 0; i < frames.size(); ++i)
            if (frames[i]->editState)
                return static_cast<int>(i);
        return -1;
    }
    std::string Text() const { return std::string(story->text); }

    CTelvaDoc doc;
    CMeasuringView view{&doc};
    CStory* story = nullptr;
    std::vector<CTextFrame*> frames;
};

}  // namespace

TEST_F(TextFrameFind, TheSelectionAsFindReadsIt)
{
    CTextFrame* pFrame = Frame("Find the cat\r", 3);
    EXPECT_EQ(Selected(pFrame), "") << "a bare caret selects nothing";
    EXPECT_EQ(Sel(pFrame), std::make_pair(3, 3));
    Select(*pFrame, 9, 11);
    EXPECT_EQ(Selected(pFrame), "cat");
    EXPECT_EQ(Sel(pFrame), std::make_pair(9, 11));
    EXPECT_TRUE(pFrame->IsSelEqual("CAT", FALSE));
    EXPECT_FALSE(pFrame->IsSelEqual("CAT", TRUE));
    EXPECT_FALSE(pFrame->IsSelEqual("ca", FALSE)) << "the lengths differ";
    // One selected character: the bounds come from the anchor and the current character.
    Select(*pFrame, 5, 5);
    EXPECT_EQ(Sel(pFrame), std::make_pair(5, 6));
    EXPECT_TRUE(pFrame->IsSelEqual("t", TRUE));
    // Not edited: the Select Font sample.
    delete pFrame->editState;
    pFrame->editState = nullptr;
    EXPECT_EQ(Selected(pFrame), "abcdefg");
    EXPECT_FALSE(pFrame->FindNext(&view, "cat", TRUE, FALSE));
}

TEST_F(TextFrameFind, SearchesGoOneWayAndNeverWrap)
{
    const struct {
        const char* name;
        int first, last;   // the selection before; first == last + 1 for a bare caret
        const char* find;
        BOOL down, matchCase;
        int expected;      // the match's first character, -1 for none
    } cases[] = {
        {"down from the caret", 0, -1, "cat", TRUE, FALSE, 0},
        {"down past the match already selected", 0, 2, "cat", TRUE, FALSE, 8},
        {"down, case matched", 0, -1, "Cat", TRUE, TRUE, 16},
        {"down from the last match: no wrap", 16, 18, "cat", TRUE, FALSE, -1},
        {"up from the story's start finds nothing", 0, -1, "cat", FALSE, FALSE, -1},
        {"up from a selection finds the one before it", 16, 18, "cat", FALSE, FALSE, 8},
        {"up from the end", 20, 19, "cat", FALSE, FALSE, 16},
        {"longer than the story", 0, -1, "cat cat cat cat cat cat", TRUE, FALSE, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTextFrame* pFrame = Frame("cat dog cat fox Cat\r");
        if (c.last >= c.first)
            Select(*pFrame, c.first, c.last);
        else
            pFrame->editState->CollapseAt(c.first);
        const auto before = Sel(pFrame);
        const BOOL found = pFrame->FindNext(&view, c.find, c.down, c.matchCase);
        EXPECT_EQ(found, c.expected >= 0);
        if (c.expected >= 0) {
            EXPECT_EQ(pFrame->editState->selectionStart, c.expected);
            EXPECT_EQ(pFrame->editState->selectionEnd, c.expected + 2);
            EXPECT_EQ(pFrame->editState->currentChar, c.expected + 3);
        } else {
            EXPECT_EQ(Sel(pFrame), before) << "a failed search keeps the selection";
        }
        doc.DeleteContents();
        doc.OnNewDocument();
        view.ClearSelectionList();
    }
}

TEST_F(TextFrameFind, WordCountTakesRunsOfLettersThatSomethingEnds)
{
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"don't stop 42 times\r", 4},   // don, t, stop, times: digits and apostrophes split words
        {"well-known caf\xe9 au lait\r", 5},   // a byte above 127 ends a word: well, known, caf, au, lait
        {"\r", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CTextFrame* pFrame = Frame(c.text);
        int count = -1;
        CString label;
        pFrame->GetWordCount(&view, &count);
        pFrame->GetWordCountLabel(label);
        EXPECT_EQ(count, c.expected);
        EXPECT_STREQ(label, "Words in the story:");
        doc.DeleteContents();
        doc.OnNewDocument();
        view.ClearSelectionList();
    }
    CTextFrame empty(CRect(0, 0, 100, 100));
    int count = 7;
    CString label = "x";
    empty.GetWordCount(&view, &count);
    empty.GetWordCountLabel(label);
    EXPECT_EQ(count, 7) << "without a story nothing is counted";
    EXPECT_STREQ(label, "");
}

TEST_F(TextFrameFindChain, AMatchInALaterFrameMovesTheEditingThere)
{
    ASSERT_NE(frames[0]->editState, nullptr);
    frames[0]->editState->CollapseAt(1);
    ASSERT_TRUE(frames[0]->FindNext(&view, "cat", TRUE, FALSE));
    EXPECT_EQ(EditedFrame(), 1);
    EXPECT_EQ(frames[0]->findTarget, frames[1]);
    EXPECT_EQ(frames[1]->editState->selectionStart, 12);
    EXPECT_EQ(view.GetSelection().GetHead(), frames[1]);
    // Beginning the edit composed the frame again with the test's fonts: the shares go back to
    // one paragraph each.
    SetShares();
    // Two frames on: straight into the frame that shows it.
    ASSERT_TRUE(frames[1]->FindNext(&view, "cat", TRUE, FALSE));
    EXPECT_EQ(EditedFrame(), 2);
    EXPECT_EQ(frames[2]->editState->selectionStart, 16);
    // Up again from there into the first frame.
    SetShares();
    frames[2]->editState->CollapseAt(16);
    ASSERT_TRUE(frames[2]->FindNext(&view, "one", FALSE, FALSE));
    EXPECT_EQ(EditedFrame(), 0);
    EXPECT_EQ(frames[0]->editState->selectionStart, 4);
}

TEST_F(TextFrameFindChain, TextNoFrameShowsIsNotFoundAndTheSelectionStays)
{
    frames[2]->lastChar = 19;   // "cat" at 20 is overflow now
    frames[0]->editState->CollapseAt(17);
    const LONG before = frames[0]->editState->selectionStart;
    EXPECT_FALSE(frames[0]->FindNext(&view, "t\r", TRUE, TRUE)) << "the match at 22 is overflow";
    EXPECT_EQ(EditedFrame(), 0);
    EXPECT_EQ(frames[0]->editState->selectionStart, before);
    EXPECT_EQ(frames[0]->editState->anchorChar, frames[0]->editState->currentChar);
    EXPECT_FALSE(frames[2]->ContainsFindText("t\r", TRUE)) << "from the third frame's start only overflow holds it";
    EXPECT_TRUE(frames[0]->ContainsFindText("TWO", FALSE));
}

TEST_F(TextFrameFindChain, ReplaceAllGoesThroughTheChainAndEachReplacementUndoes)
{
    ASSERT_TRUE(frames[0]->FindNext(&view, "cat", TRUE, TRUE));
    ASSERT_EQ(frames[0]->editState->selectionStart, 0);
    // The replacement holds the search text: each search starts after it, so the loop ends.
    frames[0]->ReplaceAll(&view, "cat", "cats", TRUE);
    EXPECT_EQ(Text(), "cats one\rtwo cats\rcats cats\r");
    CUndoStack& stack = doc.GetUndoStack();
    ASSERT_EQ(stack.GetUndoCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(stack.Undo(&doc, &view));
    EXPECT_EQ(Text(), "cat one\rtwo cat\rcat cat\r");
}

}  // namespace text_frame_find_tests

namespace text_frame_find_tests {

TEST_F(TextFrameFind, AReplacementTakesTheFormatOfTheFirstSelectedCharacter)
{
    // "ab" bold, "cd ef" plain: the selection "bcd" starts inside the bold run.
    CTextFrame* pFrame = MakeFrame("abcd ef\r", {2, 6}, {1});
    RunOf(*pFrame->GetStory(), 0).effects |= CharFormat::kBold;
    Select(*pFrame, 1, 3);
    pFrame->ReplaceSel(&view, "XYZW");
    CStory& story = *pFrame->GetStory();
    EXPECT_EQ(std::string(story.text), "aXYZW ef\r");
    ExpectWhole(story);
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{5, 4}));
    EXPECT_TRUE(RunOf(story, 0).effects & CharFormat::kBold);
    // A bare caret (Change All collapses the selection before it replaces): the text goes in at
    // the caret and no character goes.
    pFrame->editState->CollapseAt(1);
    pFrame->editState->caretIndex = 1;
    pFrame->ReplaceSel(&view, "-");
    EXPECT_EQ(std::string(story.text), "a-XYZW ef\r");
    ExpectWhole(story);
}

}  // namespace text_frame_find_tests
