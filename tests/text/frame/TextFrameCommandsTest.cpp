// The chain commands on a real view: Create Text Frame Link gives the selected frame a story and
// a click on another frame links it; Break Forward Link, Previous and Next Text Frame follow the
// chain, each enabled only where it applies.
#include <string>
#include <vector>

#include "app/res/resource.h"
#include "platform/ui/CmdUI.h"
#include "tests/app/DrawingView.h"
#include "tests/model/ModelTestSupport.h"
#include "text/frame/Story.h"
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

}  // namespace text_frame_commands_tests
