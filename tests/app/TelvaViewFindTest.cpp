// Find, Replace and Replace All of a real view on a page holding a three-frame story, an object
// without text and a text block: the dialog opened beside the edited object and seeded with its
// selection, a search that goes on from frame to frame and into the block, Replace selecting
// before it replaces, Replace All over everything after the selection, all of it undone; and
// Word Count, whose count agrees with wc -w on a plain-text fixture.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/TelvaApp.h"
#include "commands/FindReplaceState.h"
#include "dialogs/WordCountDlg.h"
#include "model/CurrentTool.h"
#include "model/Page.h"
#include "model/UndoStack.h"
#include "platform/ui/FindReplaceDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoop.h"
#include "tests/app/MainFrameWithDocument.h"
#include "tests/text/blocks/TextBlockFixture.h"
#include "tests/text/frame/StoryChainFrames.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/TextEditState.h"

namespace telva_view_find_tests {

namespace {

class ViewFind : public ::testing::Test {
protected:
    void SetUp() override
    {
        CMultiDocTemplate* docTemplate = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenMainFrameWithDocument(app, main, docTemplate, doc, view));
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.emplace_back(text);
            return IDOK;
        });
        story = new CStory(doc->GetNewStoryId());
        story->text = "a cat\rno dog\rcat cat\r";
        story->FitDefaultFormats();
        doc->AddStory(story);
        frames = AddStoryChainFrames(*doc, story, 3);
        // Between the frames in drawing order: an object without text, then a text block.
        doc->GetPage(0)->Add(new CTelvaObj(CRect(6000, 1000, 7000, 2000)));
        block = new COTTextBlock(CRect(6000, 3000, 9000, 4000));
        text_block_fixture::FillBlock(*block, "one cat\r", {8}, {1});
        block->m_charExtra.SetSize(block->m_strText.GetLength());
        block->m_charPos.SetSize(block->m_strText.GetLength());
        doc->GetPage(0)->Add(block);
        SetShares();
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        view->Select(frames[0], FALSE);
        frames[0]->BeginTextEditAt(view, 0, FALSE);
        SetShares();
    }
    void TearDown() override
    {
        CCurrentTool::Set(CCurrentTool::kSelectTool);
        ModalLoop::SetTestHook({});
        SetMessageBoxAnswer(nullptr);
        CloseMainFrameWithDocument(app, main, doc);
    }
    // One paragraph a frame, whatever the first composition made of them.
    void SetShares()
    {
        const int shares[3][2] = {{0, 5}, {6, 12}, {13, 20}};
        for (int i = 0; i < 3; ++i) {
            frames[static_cast<size_t>(i)]->firstChar = shares[i][0];
            frames[static_cast<size_t>(i)]->lastChar = shares[i][1];
        }
    }
    CTelvaObj* Edited() { return view->IsTextEditing() ? static_cast<CTelvaObj*>(view->GetSelection().GetHead()) : nullptr; }
    // The edited object's selection as text.
    std::string Selected()
    {
        CString text;
        if (CTelvaObj* pObj = Edited())
            pObj->GetSelectedText(text);
        return std::string(text);
    }
    std::string Texts() const { return std::string(story->text) + "|" + std::string(block->m_strText); }

    CTelvaApp app;
    CMainFrame* main = nullptr;
    CTelvaDoc* doc = nullptr;
    CTelvaView* view = nullptr;
    CStory* story = nullptr;
    std::vector<CTextFrame*> frames;
    COTTextBlock* block = nullptr;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(ViewFind, TheDialogOpensWithTheSelectionAndOneOfAKindAtATime)
{
    FindReplaceState& state = FindReplaceState::Current();
    frames[0]->editState->SelectRange(2, 3);
    view->OnEditFind();
    ASSERT_NE(state.dialog, nullptr);
    EXPECT_STREQ(state.dialog->GetFindString(), "cat");
    EXPECT_TRUE(state.findOnly);
    EXPECT_TRUE(state.dialog->m_fr.Flags & FR_HIDEWHOLEWORD);
    EXPECT_TRUE(state.dialog->SearchDown());
    CFindReplaceDialog* pFind = state.dialog;
    view->OnEditFind();
    EXPECT_EQ(state.dialog, pFind) << "Find again only brings the dialog forward";
    // Replace closes the Find dialog; with nothing selected it starts from the last search.
    state.StoreFindText("dog");
    frames[0]->editState->CollapseAt(0);
    view->OnEditReplace();
    ASSERT_NE(state.dialog, nullptr);
    CString caption;
    state.dialog->GetWindowText(caption);
    EXPECT_STREQ(caption, "Replace");
    EXPECT_FALSE(state.findOnly);
    EXPECT_STREQ(state.dialog->GetFindString(), "dog");
    // Outside text editing the commands do nothing.
    state.dialog->SendMessage(WM_CLOSE);
    EXPECT_EQ(state.dialog, nullptr) << "the closing notification clears the state";
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    view->OnEditFind();
    EXPECT_EQ(state.dialog, nullptr);
}

TEST_F(ViewFind, FindNextWalksTheChainThenThePageAndStopsAtItsEnd)
{
    const std::vector<std::pair<CTelvaObj*, int>> expected = {
        {frames[0], 2}, {frames[2], 13}, {frames[2], 17}, {block, 4}};
    for (const auto& step : expected) {
        SetShares();
        view->OnFindNext("cat", TRUE, FALSE);
        ASSERT_EQ(Edited(), step.first);
        int first = -1;
        step.first->GetSel(&first, nullptr);
        EXPECT_EQ(first, step.second);
        EXPECT_EQ(Selected(), "cat");
    }
    EXPECT_TRUE(messages.empty());
    view->OnFindNext("cat", TRUE, FALSE);
    EXPECT_EQ(messages, (std::vector<std::string>{"Text Not Found\n"}));
    EXPECT_EQ(Edited(), block) << "nothing found: the editing and the selection stay";
    EXPECT_EQ(Selected(), "cat");
    EXPECT_STREQ(FindReplaceState::Current().findText, "cat");
}

TEST_F(ViewFind, ReplaceSelectsFirstThenReplacesAndUndoes)
{
    view->OnReplaceSel("cat", TRUE, FALSE, "owl");
    EXPECT_EQ(Texts(), "a cat\rno dog\rcat cat\r|one cat\r") << "the first press only selects";
    EXPECT_EQ(Selected(), "cat");
    view->OnReplaceSel("cat", TRUE, FALSE, "owl");
    EXPECT_EQ(Texts(), "a owl\rno dog\rcat cat\r|one cat\r");
    EXPECT_EQ(Selected(), "cat") << "the next occurrence is selected";
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(doc->GetUndoStack().Undo(doc, view));
    EXPECT_EQ(Texts(), "a cat\rno dog\rcat cat\r|one cat\r");
}

TEST_F(ViewFind, ReplaceAllReachesEveryObjectAfterTheSelectionAndAllOfItUndoes)
{
    doc->SetModifiedFlag(FALSE);
    view->OnReplaceAll("", "owl", FALSE);
    EXPECT_FALSE(doc->IsModified()) << "an empty search text does nothing";
    view->OnReplaceAll("CAT", "cats", FALSE);
    EXPECT_EQ(Texts(), "a cats\rno dog\rcats cats\r|one cats\r");
    EXPECT_TRUE(doc->IsModified());
    CUndoStack& stack = doc->GetUndoStack();
    EXPECT_EQ(stack.GetUndoCount(), 4);
    while (stack.CanUndo())
        ASSERT_TRUE(stack.Undo(doc, view));
    EXPECT_EQ(Texts(), "a cat\rno dog\rcat cat\r|one cat\r");
    EXPECT_TRUE(messages.empty());
}

TEST_F(ViewFind, WordCountAgreesWithWcOnPlainText)
{
    std::ifstream file(std::string(QUILLOMARK_TEST_DATA) + "/text/word-count.txt", std::ios::binary);
    ASSERT_TRUE(file.good());
    std::stringstream contents;
    contents << file.rdbuf();
    std::string text = contents.str();
    // `wc -w` counts what whitespace separates: 46 for this file.
    std::istringstream words(text);
    int wcCount = 0;
    for (std::string word; words >> word;)
        ++wcCount;
    ASSERT_EQ(wcCount, 46);
    for (char& ch : text)
        if (ch == '\n')
            ch = '\r';
    story->text = text.c_str();
    story->FitDefaultFormats();
    int shownCount = -1;
    std::string shownLabel;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        auto* shown = static_cast<CDialog*>(wnd);
        CString value;
        shown->GetDlgItemText(CWordCountDlg::kLabel, value);
        shownLabel = value.GetString();
        shown->GetDlgItemText(CWordCountDlg::kCount, value);
        shownCount = std::atoi(value);
        shown->SendMessage(WM_COMMAND, IDOK, 0);
    });
    view->OnToolsWordCount();
    EXPECT_EQ(shownLabel, "Words in the story:");
    EXPECT_EQ(shownCount, wcCount);
    // Where the rule and wc part: a word is a run of letters, so digits, apostrophes and
    // hyphens split or drop words that wc counts whole.
    const struct {
        const char* text;
        int letterRuns;
        int wc;
    } differences[] = {{"don't\r", 2, 1}, {"42 cats\r", 1, 2}, {"well-known\r", 2, 1}};
    for (const auto& d : differences)
        EXPECT_EQ(CTelvaObj::CountWords(d.text), d.letterRuns) << d.text << " (wc -w: " << d.wc << ")";
    // An object without words: an empty label and 0.
    CTelvaObj* pPlain = static_cast<CTelvaObj*>(doc->GetPage(0)->m_objects.GetAt(doc->GetPage(0)->m_objects.FindIndex(3)));
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    view->ClearSelectionList();
    view->AddToSelectionList(pPlain);
    view->OnToolsWordCount();
    EXPECT_EQ(shownLabel, "");
    EXPECT_EQ(shownCount, 0);
}

}  // namespace telva_view_find_tests
