// The chain commands on a real view, as the Text Frames toolbar's buttons send them: Create Text
// Frame Link gives the selected frame a story and a click on another frame links it; Break
// Forward Link, Previous and Next Text Frame follow the chain, each enabled only where it applies
// (by tool and master mode); links made and broken are undone and redone with each frame's share
// of the text.
#include <string>
#include <vector>

#include "app/res/resource.h"
#include "platform/ui/CmdUI.h"
#include "app/TextFormatBar.h"
#include "tests/app/DrawingView.h"
#include "tests/model/ModelTestSupport.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace text_frame_commands_tests {

namespace {

struct EnableProbe : CCmdUI {
    BOOL enabled = FALSE;
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        m_bEnableChanged = TRUE;
    }
};

class TextFrameCommands : public DrawingView {
protected:
    CTextFrame* AddFrame(int x)
    {
        const CPoint o = doc.GetCurrentPageRect().TopLeft();
        auto* frame = new CTextFrame(CRect(o.x + x, o.y + 10, o.x + x + 100, o.y + 60));
        doc.Add(frame);
        return frame;
    }
    BOOL IsEnabled(UINT id)
    {
        EnableProbe probe;
        probe.m_nID = id;
        probe.DoUpdate(&view, TRUE);
        return probe.enabled;
    }
    void Select(CTextFrame* frame)
    {
        view.Select(nullptr, FALSE);
        view.Select(frame, TRUE);
    }
    // The Text Frames toolbar's buttons that are enabled, in the bar's order.
    std::vector<UINT> EnabledButtons()
    {
        std::vector<UINT> ids;
        for (UINT id : {ID_TOOL_TEXT_FRAME_LINK, ID_BREAK_FORWARD_LINK, ID_PREVIOUS_TEXT_FRAME, ID_NEXT_TEXT_FRAME})
            if (IsEnabled(id))
                ids.push_back(id);
        return ids;
    }
    void PressButton(UINT id) { view.SendMessage(WM_COMMAND, id, 0); }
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
    static std::string Words(int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += "word" + std::to_string(i) + " ";
        return text + "\r";
    }
};

}  // namespace

TEST_F(TextFrameCommands, CreateLinkThenClickAnotherFrameChainsThem)
{
    CTextFrame* first = AddFrame(10);
    CTextFrame* second = AddFrame(200);
    Select(first);
    EXPECT_TRUE(IsEnabled(ID_TOOL_TEXT_FRAME_LINK));
    EXPECT_FALSE(IsEnabled(ID_BREAK_FORWARD_LINK));
    EXPECT_FALSE(IsEnabled(ID_NEXT_TEXT_FRAME));

    view.SendMessage(WM_COMMAND, ID_TOOL_TEXT_FRAME_LINK, 0);
    ASSERT_NE(first->GetStory(), nullptr);
    EXPECT_EQ(LastUndoCode(), 143);
    EXPECT_EQ(view.GetLinkMode(), 1);
    EXPECT_EQ(view.GetLinkSource(), first);
    EXPECT_TRUE(second->CanAcceptLink(&view));

    Press(Client(second->m_rcBounds.CenterPoint()));
    EXPECT_EQ(view.GetLinkMode(), 0);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    CStory* story = first->GetStory();
    ASSERT_EQ(story->GetFrameCount(), 2);
    EXPECT_EQ(story->GetFrameEntry(1)->frame, second);
    EXPECT_EQ(LastUndoCode(), 76);

    Select(first);
    EXPECT_TRUE(IsEnabled(ID_NEXT_TEXT_FRAME));
    EXPECT_FALSE(IsEnabled(ID_PREVIOUS_TEXT_FRAME));
    view.SendMessage(WM_COMMAND, ID_NEXT_TEXT_FRAME, 0);
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), static_cast<CObject*>(second));
    EXPECT_TRUE(IsEnabled(ID_BREAK_FORWARD_LINK));
    view.SendMessage(WM_COMMAND, ID_PREVIOUS_TEXT_FRAME, 0);
    EXPECT_EQ(view.GetSelection().GetHead(), static_cast<CObject*>(first));

    Select(second);
    view.SendMessage(WM_COMMAND, ID_BREAK_FORWARD_LINK, 0);
    EXPECT_EQ(story->GetFrameCount(), 1);
    EXPECT_EQ(second->storyId, 0);
    EXPECT_EQ(LastUndoCode(), 43);
}

// A click beside every frame links nothing: the user is asked again and the pick stays.
TEST_F(TextFrameCommands, ClickOffAnyFrameAsksAgainAndKeepsTheLinkPick)
{
    MessageBoxRecorder boxes;
    CTextFrame* first = AddFrame(10);
    Select(first);
    view.SendMessage(WM_COMMAND, ID_TOOL_TEXT_FRAME_LINK, 0);
    ASSERT_EQ(view.GetLinkMode(), 1);
    Press(Client(doc.GetCurrentPageRect().TopLeft() + CPoint(1000, 2000)));
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Please click the linked text block"});
    EXPECT_EQ(view.GetLinkMode(), 1);
    EXPECT_EQ(first->GetStory()->GetFrameCount(), 1);
    EXPECT_EQ(LastUndoCode(), 143);
}

TEST_F(TextFrameCommands, ToolbarLinkStepAndBreakEachWithUndoAndRedo)
{
    // Frames of a few lines of the program's default text format.
    ASSERT_TRUE(telva.InitTextDefaults());
    CTextFormatBar::InitTextFormatDefaults(telva);
    const CPoint o = doc.GetCurrentPageRect().TopLeft();
    auto* pFirst = new CTextFrame(CRect(o.x + 10, o.y + 10, o.x + 160, o.y + 110));
    auto* pSecond = new CTextFrame(CRect(o.x + 200, o.y + 10, o.x + 350, o.y + 110));
    doc.Add(pFirst);
    doc.Add(pSecond);
    CString text(Words(300).c_str());
    pFirst->CreateStoryWithText(&view, text);
    const std::string all = Words(300);
    Select(pFirst);
    EXPECT_EQ(EnabledButtons(), std::vector<UINT>{ID_TOOL_TEXT_FRAME_LINK});

    // Link: the button, then a click on the frame to link.
    PressButton(ID_TOOL_TEXT_FRAME_LINK);
    ASSERT_EQ(view.GetLinkMode(), 1);
    Press(Client(pSecond->m_rcBounds.CenterPoint()));
    Release(Client(pSecond->m_rcBounds.CenterPoint()));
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
    Select(pFirst);
    EXPECT_EQ(EnabledButtons(), (std::vector<UINT>{ID_TOOL_TEXT_FRAME_LINK, ID_NEXT_TEXT_FRAME}));
    PressButton(ID_NEXT_TEXT_FRAME);
    EXPECT_EQ(Selected(), pSecond);
    EXPECT_EQ(EnabledButtons(), (std::vector<UINT>{ID_TOOL_TEXT_FRAME_LINK, ID_BREAK_FORWARD_LINK,
                                                   ID_PREVIOUS_TEXT_FRAME}));
    PressButton(ID_PREVIOUS_TEXT_FRAME);
    EXPECT_EQ(Selected(), pFirst);
    EXPECT_EQ(UndoCount(), records);

    // Break the link into the second frame: the first keeps the story alone.
    Select(pSecond);
    doc.SetModifiedFlag(FALSE);
    PressButton(ID_BREAK_FORWARD_LINK);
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

TEST_F(TextFrameCommands, ToolbarButtonsFollowTheToolAndTheMasterMode)
{
    CTextFrame* pFirst = AddFrame(10);
    CTextFrame* pSecond = AddFrame(200);
    ASSERT_TRUE(pFirst->CreateStory(&view));
    pFirst->AttachFrame(pSecond, &view);
    Select(pSecond);
    EXPECT_EQ(EnabledButtons(), (std::vector<UINT>{ID_TOOL_TEXT_FRAME_LINK, ID_BREAK_FORWARD_LINK,
                                                   ID_PREVIOUS_TEXT_FRAME}));
    // While text is edited only the steps along the chain stay.
    CTelvaView::SetCurrentTool(CTelvaView::kEditTextTool);
    EXPECT_EQ(EnabledButtons(), std::vector<UINT>{ID_PREVIOUS_TEXT_FRAME});
    PressButton(ID_BREAK_FORWARD_LINK);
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

}  // namespace text_frame_commands_tests
