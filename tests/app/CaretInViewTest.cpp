// The caret kept in sight on the program as the user starts it, at 100%: typing past the
// window's bottom in a long frame, walking a long chain with the arrow keys, Page Down and
// Ctrl+End, and typing carried on into a frame on the next page.
#include <QApplication>

#include <string>

#include "model/Page.h"
#include "platform/res/VirtualKeys.h"
#include "tests/app/StartedProgram.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"

namespace caret_in_view_tests {

namespace {

constexpr UINT kZoom100 = 4;

class CaretInView : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        if (HasFatalFailure())
            return;
        view = View();
        doc = Document();
        view->SetZoom(kZoom100);
        view->GetClientRect(&client);
        ASSERT_GT(client.Height(), 100);
    }

    // A frame at a place on the current page, in twips from the page's top-left corner.
    CTextFrame* AddFrame(const CRect& rect)
    {
        auto* pFrame = new CTextFrame(rect + doc->GetCurrentPageRect().TopLeft());
        doc->Add(pFrame);
        return pFrame;
    }
    CTextFrame* AddFrameOnPage(int nPage, const CRect& rect)
    {
        while (doc->m_pages.GetSize() <= nPage)
            doc->m_pages.Add(new CPage);
        const int current = doc->ValidateCurrentPage();
        doc->SetCurrentPage(nPage);
        CTextFrame* pFrame = AddFrame(rect);
        doc->SetCurrentPage(current);
        return pFrame;
    }
    void Paint()
    {
        view->Invalidate(TRUE);
        view->UpdateWindow();
        QApplication::processEvents();
    }
    // The frame edited with the caret at a story index, the view scrolled to the page's top.
    void EditAt(CTextFrame* pFrame, int nIndex)
    {
        view->ScrollToDocPosition(doc->GetCurrentPageRect().TopLeft());
        Paint();
        view->Select(pFrame, FALSE);
        view->ChangeTool(CTelvaView::kSelectTool, CTelvaView::kEditTextTool);
        pFrame->BeginTextEditAt(view, nIndex, TRUE);
        view->UpdateWindow();
    }
    void Type(const std::string& text)
    {
        for (char c : text) {
            view->SendMessage(WM_CHAR, static_cast<WPARAM>(c), 1);
            view->UpdateWindow();
        }
        QApplication::processEvents();
    }
    void Key(UINT vk)
    {
        view->SendMessage(WM_KEYDOWN, vk, 1);
        view->UpdateWindow();
        QApplication::processEvents();
    }
    CTextFrame* Edited()
    {
        if (view->GetSelection().GetCount() != 1)
            return nullptr;
        auto* pFrame = dynamic_cast<CTextFrame*>(static_cast<CTelvaObj*>(view->GetSelection().GetHead()));
        return pFrame != nullptr && pFrame->editState != nullptr ? pFrame : nullptr;
    }
    // Where the edited frame's caret stands on the window, and whether it shows.
    CPoint Caret()
    {
        CPoint caret(-1000, -1000);
        if (CTextFrame* pFrame = Edited())
            pFrame->GetCaretPoint(caret, view);
        return caret;
    }
    bool CaretShows()
    {
        const CPoint caret = Caret();
        return view->IsPointVisible(caret.x, caret.y, 0) != FALSE;
    }
    static std::string Lines(int first, int count)
    {
        std::string text;
        for (int i = first; i < first + count; ++i)
            text += "line " + std::to_string(i) + "\r";
        return text;
    }
    CTextFrame* WithText(CTextFrame* pFrame, const std::string& text)
    {
        CString story(text.c_str());
        pFrame->CreateStoryWithText(view, story);
        Paint();
        return pFrame;
    }

    CTelvaView* view = nullptr;
    CTelvaDoc* doc = nullptr;
    CRect client;
};

}  // namespace

TEST_F(CaretInView, TypingPastTheWindowsBottomScrollsTheCaretIntoSight)
{
    // A frame far taller than the window, its text ending a little above the window's bottom.
    CTextFrame* pFrame = WithText(AddFrame(CRect(720, 720, 6720, 720 + 3 * 15 * client.Height())), "line 0\r");
    EditAt(pFrame, 0);
    const CPoint start = view->GetDeviceScrollPosition();
    const std::string text = Lines(1, client.Height() / 10);
    for (size_t i = 0; i < text.size(); ++i) {
        Type(text.substr(i, 1));
        ASSERT_TRUE(CaretShows()) << "after character " << i << " at " << Caret().y;
    }
    EXPECT_GT(view->GetDeviceScrollPosition().y, start.y);
    EXPECT_EQ(pFrame->GetStory()->text, CString((text + "line 0\r").c_str()));
}

TEST_F(CaretInView, WalkingALongChainKeepsTheCaretInSightAcrossPages)
{
    // Two windows' height of text in the first frame, the rest in a frame on the next page.
    const int tall = 2 * 15 * client.Height();
    CTextFrame* pFirst = AddFrame(CRect(720, 720, 6720, 720 + tall));
    CTextFrame* pSecond = AddFrameOnPage(1, CRect(720, 720, 6720, 720 + tall));
    WithText(pFirst, Lines(0, 4 * client.Height() / 10));
    pFirst->AttachFrame(pSecond, view);
    Paint();
    ASSERT_LT(pFirst->lastChar, pFirst->GetStory()->GetTextLength() - 1);
    EditAt(pFirst, 0);
    ASSERT_TRUE(CaretShows());

    struct Step {
        const char* name;
        UINT key;
        int times;
        CTextFrame* edited;   // the frame edited after the step, on its page
    };
    // Page Down goes to the frame's last line; End (Ctrl changes nothing) to its end; Down from
    // there into the next frame, on page 2; Up back again; Right and Left over the frames' seam.
    const Step steps[] = {{"Page Down", VK_NEXT, 1, pFirst},      {"End", VK_END, 1, pFirst},
                          {"Down into page 2", VK_DOWN, 1, pSecond}, {"Down", VK_DOWN, 30, pSecond},
                          {"Page Down", VK_NEXT, 1, pSecond},      {"Page Up", VK_PRIOR, 1, pSecond},
                          {"Up into page 1", VK_UP, 1, pFirst},      {"Right", VK_RIGHT, 12, nullptr},
                          {"Left", VK_LEFT, 12, nullptr}};
    for (const Step& step : steps) {
        for (int i = 0; i < step.times; ++i) {
            Key(step.key);
            ASSERT_NE(Edited(), nullptr) << step.name;
            ASSERT_TRUE(CaretShows()) << step.name << " " << i << ": caret at " << Caret().y;
        }
        if (step.edited != nullptr) {
            EXPECT_EQ(Edited(), step.edited) << step.name;
            EXPECT_EQ(doc->ValidateCurrentPage(), step.edited == pFirst ? 0 : 1) << step.name;
        }
    }
    EXPECT_EQ(doc->ValidateCurrentPage(), 0);
}

TEST_F(CaretInView, TypingOnPastAFrameContinuesInTheNextOnItsPageWithTheKeysTypedMeanwhile)
{
    CTextFrame* pFirst = AddFrame(CRect(720, 720, 3600, 1400));
    CTextFrame* pSecond = AddFrameOnPage(1, CRect(720, 4000, 3600, 6000));
    WithText(pFirst, "Words that fill");
    pFirst->AttachFrame(pSecond, view);
    Paint();
    EditAt(pFirst, pFirst->GetStory()->GetTextLength() - 1);
    ASSERT_EQ(Edited(), pFirst);
    // Typed as fast as the keyboard sends: the move the frame asks for waits in the queue while
    // the next keys arrive.
    std::string typed;
    for (int i = 0; Edited() == pFirst && i < 200; ++i) {
        const std::string word = " w" + std::to_string(i);
        for (char c : word) {
            view->SendMessage(WM_CHAR, static_cast<WPARAM>(c), 1);
            view->UpdateWindow();
        }
        typed += word;
        if (pFirst->lastChar < pFirst->GetStory()->GetTextLength() - 1)
            break;
    }
    for (char c : std::string("ab")) {
        view->SendMessage(WM_CHAR, static_cast<WPARAM>(c), 1);
        view->UpdateWindow();
    }
    typed += "ab";
    QApplication::processEvents();
    ASSERT_EQ(Edited(), pSecond);
    EXPECT_EQ(doc->ValidateCurrentPage(), 1);
    EXPECT_EQ(view->GetSelection().GetCount(), 1);
    EXPECT_EQ(pFirst->editState, nullptr);
    EXPECT_TRUE(CaretShows());
    Type("cd");
    EXPECT_EQ(pFirst->GetStory()->text, CString(("Words that fill" + typed + "cd\r").c_str()));
    EXPECT_EQ(pSecond->editState->caretIndex, pFirst->GetStory()->GetTextLength() - 1);
}

}  // namespace caret_in_view_tests
