// The Text Frames toolbar's four commands on a real view, as its buttons send them: a link made,
// undone and redone, steps along the chain, the link broken, undone and redone, each time with
// the story's frame list and the share of the text each frame shows; and the tools and the
// master mode under which each button is enabled.
#include <QCoreApplication>

#include <string>
#include <vector>

#include "app/res/resource.h"
#include "platform/ui/CmdUI.h"
#include "tests/app/DrawingView.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace text_frames_toolbar_tests {

namespace {

struct ButtonProbe : CCmdUI {
    BOOL enabled = FALSE;
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        m_bEnableChanged = TRUE;
    }
};

class TextFramesToolbar : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        ASSERT_TRUE(telva.InitTextDefaults());
    }

    CTextFrame* AddFrame(int x)
    {
        const CPoint o = doc.GetCurrentPageRect().TopLeft();
        auto* pFrame = new CTextFrame(CRect(o.x + x, o.y + 10, o.x + x + 150, o.y + 110));
        doc.Add(pFrame);
        return pFrame;
    }
    BOOL IsEnabled(UINT id)
    {
        ButtonProbe probe;
        probe.m_nID = id;
        probe.DoUpdate(&view, TRUE);
        return probe.enabled;
    }
    // The buttons that are enabled, in the toolbar's order.
    std::vector<UINT> EnabledButtons()
    {
        std::vector<UINT> ids;
        for (UINT id : {ID_TOOL_TEXT_FRAME_LINK, ID_BREAK_FORWARD_LINK, ID_PREVIOUS_TEXT_FRAME, ID_NEXT_TEXT_FRAME})
            if (IsEnabled(id))
                ids.push_back(id);
        return ids;
    }
    void Press(UINT id) { view.SendMessage(WM_COMMAND, id, 0); }
    void SelectOnly(CTextFrame* pFrame) { view.Select(pFrame, FALSE); }
    CTelvaObj* Selected() { return static_cast<CTelvaObj*>(view.GetSelection().GetHead()); }
    // The frames of the first frame's story, composed afresh by a full repaint.
    std::vector<CTextFrame*> Chain(CTextFrame* pFirst)
    {
        view.Invalidate(TRUE);
        view.UpdateWindow();
        std::vector<CTextFrame*> frames;
        if (CStory* pStory = pFirst->GetStory())
            for (int i = 0; i < pStory->GetFrameCount(); ++i)
                frames.push_back(pStory->GetFrameEntry(i)->frame);
        return frames;
    }
    // The text a frame shows: its share of its story.
    static std::string Shown(CTextFrame* pFrame)
    {
        CStory* pStory = pFrame->GetStory();
        if (pStory == nullptr || pFrame->firstChar >= pStory->GetTextLength())
            return std::string();
        const CString text = pStory->text.Mid(pFrame->firstChar, pFrame->lastChar - pFrame->firstChar + 1);
        return std::string(static_cast<LPCSTR>(text));
    }
};

std::string Words(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "word" + std::to_string(i) + " ";
    return text + "\r";
}

}  // namespace

TEST_F(TextFramesToolbar, LinkStepAndBreakWithUndoAndRedo)
{
    CTextFrame* pFirst = AddFrame(10);
    CTextFrame* pSecond = AddFrame(200);
    CString text(Words(300).c_str());
    pFirst->CreateStoryWithText(&view, text);
    const std::string all = Words(300);
    SelectOnly(pFirst);
    EXPECT_EQ(EnabledButtons(), std::vector<UINT>{ID_TOOL_TEXT_FRAME_LINK});

    // Link: the button, then a click on the frame to link.
    Press(ID_TOOL_TEXT_FRAME_LINK);
    ASSERT_EQ(view.GetLinkMode(), 1);
    DrawingView::Press(Client(pSecond->m_rcBounds.CenterPoint()));
    DrawingView::Release(Client(pSecond->m_rcBounds.CenterPoint()));
    const std::vector<CTextFrame*> both{pFirst, pSecond};
    ASSERT_EQ(Chain(pFirst), both);
    const std::string firstShare = Shown(pFirst);
    ASSERT_FALSE(firstShare.empty());
    ASSERT_LT(firstShare.size(), all.size());
    EXPECT_EQ(firstShare + Shown(pSecond), all.substr(0, firstShare.size() + Shown(pSecond).size()));
    EXPECT_FALSE(Shown(pSecond).empty());

    view.Undo();
    EXPECT_EQ(Chain(pFirst), std::vector<CTextFrame*>{pFirst});
    EXPECT_EQ(pSecond->storyId, 0);
    EXPECT_TRUE(Shown(pSecond).empty());
    view.Redo();
    ASSERT_EQ(Chain(pFirst), both);
    EXPECT_EQ(Shown(pFirst), firstShare);
    const std::string secondShare = Shown(pSecond);
    EXPECT_EQ(all.substr(firstShare.size(), secondShare.size()), secondShare);

    // Steps along the chain select the frames and record nothing.
    const INT_PTR records = UndoCount();
    SelectOnly(pFirst);
    EXPECT_EQ(EnabledButtons(), (std::vector<UINT>{ID_TOOL_TEXT_FRAME_LINK, ID_NEXT_TEXT_FRAME}));
    Press(ID_NEXT_TEXT_FRAME);
    EXPECT_EQ(Selected(), pSecond);
    EXPECT_EQ(EnabledButtons(), (std::vector<UINT>{ID_TOOL_TEXT_FRAME_LINK, ID_BREAK_FORWARD_LINK,
                                                   ID_PREVIOUS_TEXT_FRAME}));
    Press(ID_PREVIOUS_TEXT_FRAME);
    EXPECT_EQ(Selected(), pFirst);
    EXPECT_EQ(UndoCount(), records);

    // Break the link into the second frame: the first keeps the story alone.
    SelectOnly(pSecond);
    doc.SetModifiedFlag(FALSE);
    Press(ID_BREAK_FORWARD_LINK);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Chain(pFirst), std::vector<CTextFrame*>{pFirst});
    EXPECT_EQ(pSecond->storyId, 0);
    EXPECT_EQ(Shown(pFirst), firstShare);
    EXPECT_TRUE(Shown(pSecond).empty());
    view.Undo();
    ASSERT_EQ(Chain(pFirst), both);
    EXPECT_EQ(Shown(pSecond), secondShare);
    view.Redo();
    EXPECT_EQ(Chain(pFirst), std::vector<CTextFrame*>{pFirst});
    EXPECT_TRUE(Shown(pSecond).empty());
}

TEST_F(TextFramesToolbar, ButtonsFollowTheToolAndTheMasterMode)
{
    CTextFrame* pFirst = AddFrame(10);
    CTextFrame* pSecond = AddFrame(200);
    ASSERT_TRUE(pFirst->CreateStory(&view));
    pFirst->AttachFrame(pSecond, &view);
    SelectOnly(pSecond);
    EXPECT_EQ(EnabledButtons(), (std::vector<UINT>{ID_TOOL_TEXT_FRAME_LINK, ID_BREAK_FORWARD_LINK,
                                                   ID_PREVIOUS_TEXT_FRAME}));
    // While text is edited only the steps along the chain stay.
    CTelvaView::SetCurrentTool(CTelvaView::kEditTextTool);
    EXPECT_EQ(EnabledButtons(), std::vector<UINT>{ID_PREVIOUS_TEXT_FRAME});
    Press(ID_BREAK_FORWARD_LINK);
    EXPECT_EQ(pSecond->GetStory(), pFirst->GetStory());
    // Under another tool none.
    CTelvaView::SetCurrentTool(CTelvaView::kRotateTool);
    EXPECT_TRUE(EnabledButtons().empty());
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    // Master pages make no links.
    doc.m_bMasterMode = TRUE;
    EXPECT_EQ(EnabledButtons(), (std::vector<UINT>{ID_BREAK_FORWARD_LINK, ID_PREVIOUS_TEXT_FRAME}));
    doc.m_bMasterMode = FALSE;
    // More than one object selected: none.
    view.Select(pFirst, TRUE);
    EXPECT_TRUE(EnabledButtons().empty());
}

}  // namespace text_frames_toolbar_tests
