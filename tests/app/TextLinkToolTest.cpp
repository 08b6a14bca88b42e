// The link tool completing a text-frame link request (link mode 1) on a real view, with frames
// that stand in for text frames: they accept the request as a frame does, from another frame
// while they hold no story, and note the link they are given.
#include "app/tools/TextLinkTool.h"

#include <string>
#include <vector>

#include "app/res/resource.h"
#include "tests/app/DrawingView.h"
#include "tests/model/ModelTestSupport.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

namespace text_link_tool_tests {

namespace {

class FrameStandIn : public CTelvaObj {
public:
    explicit FrameStandIn(const CRect& bounds) : CTelvaObj(bounds) {}

    BOOL Intersects(const CRect& rect, CObjectView* /*pView*/, int /*nFlag*/) override
    {
        return m_rcBounds.PtInRect(rect.TopLeft());
    }
    BOOL IsLinkTarget(CObjectView* pView, UINT /*nFlags*/, int /*x*/, int /*y*/) override
    {
        return pView->GetLinkMode() == CTextLinkTool::kFrameLinkMode && !hasStory;
    }
    void AttachObject(CTelvaObj* pObj, CObjectView* /*pView*/, int /*a*/, int /*b*/) override
    {
        linkedTo.push_back(pObj);
        static_cast<FrameStandIn*>(pObj)->hasStory = TRUE;
    }

    BOOL hasStory = FALSE;
    std::vector<CTelvaObj*> linkedTo;
};

class FrameLinks : public DrawingView {
protected:
    FrameStandIn* AddFrame(CPoint topLeft)
    {
        auto* pFrame = new FrameStandIn(CRect(Doc(topLeft), CSize(80, 60)));
        doc.Add(pFrame);
        return pFrame;
    }
    // As Create Text Frame Link starts it: the link tool with the selected frame as the source,
    // asked for a text-frame link.
    void RequestLinkFrom(FrameStandIn* pSource)
    {
        pSource->hasStory = TRUE;
        view.Select(pSource, FALSE);
        view.ChangeTool(CTelvaView::kSelectTool, CTextLinkTool::kToolId);
        const LONG request[3] = {CTextLinkTool::kFrameLinkMode, 1, 1};
        view.SetLinkRequest(request);
    }
    void Click(CPoint p)
    {
        Press(p);
        Release(p);
    }
    MessageBoxRecorder boxes;
};

}  // namespace

TEST_F(FrameLinks, AClickOnAFrameWithoutAStoryLinksItSelectsItAndEndsTheTool)
{
    FrameStandIn* pSource = AddFrame(CPoint(50, 50));
    FrameStandIn* pTarget = AddFrame(CPoint(200, 50));
    RequestLinkFrom(pSource);
    EXPECT_EQ(view.GetLinkMode(), CTextLinkTool::kFrameLinkMode);
    Click(CPoint(220, 70));
    EXPECT_EQ(pSource->linkedTo, std::vector<CTelvaObj*>{pTarget});
    EXPECT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), pTarget);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    EXPECT_EQ(view.GetLinkMode(), 0);
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(FrameLinks, ClicksOnTheSourceOnAFrameWithAStoryOrOnNothingAskAgainAndKeepTheRequest)
{
    FrameStandIn* pSource = AddFrame(CPoint(50, 50));
    FrameStandIn* pHolder = AddFrame(CPoint(200, 50));
    pHolder->hasStory = TRUE;
    FrameStandIn* pFree = AddFrame(CPoint(200, 150));
    RequestLinkFrom(pSource);
    for (CPoint p : {CPoint(60, 60), CPoint(220, 70), CPoint(350, 260)})
        Click(p);
    EXPECT_EQ(boxes.texts, std::vector<std::string>(3, "Please click the linked text block"));
    EXPECT_TRUE(pSource->linkedTo.empty());
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTextLinkTool::kToolId);
    EXPECT_EQ(view.GetLinkMode(), CTextLinkTool::kFrameLinkMode);
    // The request still stands: the next click on a free frame links.
    Click(CPoint(220, 170));
    EXPECT_EQ(pSource->linkedTo, std::vector<CTelvaObj*>{pFree});
}

TEST_F(FrameLinks, EscGivesUpTheRequest)
{
    FrameStandIn* pSource = AddFrame(CPoint(50, 50));
    AddFrame(CPoint(200, 50));
    RequestLinkFrom(pSource);
    view.SendMessage(WM_COMMAND, ID_CANCEL_EDIT_CNTR, 0);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    EXPECT_EQ(view.GetLinkMode(), 0);
    EXPECT_TRUE(pSource->linkedTo.empty());
}

TEST_F(FrameLinks, TextFramesLinkIntoOneStoryAndAFrameWithTextOfItsOwnIsRefused)
{
    auto* pSource = new CTextFrame(CRect(Doc(CPoint(50, 50)), CSize(80, 60)));
    auto* pTarget = new CTextFrame(CRect(Doc(CPoint(200, 50)), CSize(80, 60)));
    auto* pHolder = new CTextFrame(CRect(Doc(CPoint(200, 150)), CSize(80, 60)));
    for (CTextFrame* pFrame : {pSource, pTarget, pHolder})
        doc.Add(pFrame);
    ASSERT_TRUE(pHolder->CreateStory(&view));
    ASSERT_TRUE(pSource->CreateStory(&view));
    view.Select(pSource, FALSE);
    view.ChangeTool(CTelvaView::kSelectTool, CTextLinkTool::kToolId);
    const LONG request[3] = {CTextLinkTool::kFrameLinkMode, 1, 1};
    view.SetLinkRequest(request);

    Click(CPoint(220, 170));
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Please click the linked text block"});
    EXPECT_NE(pHolder->storyId, pSource->storyId);

    Click(CPoint(220, 70));
    EXPECT_EQ(pTarget->storyId, pSource->storyId);
    ASSERT_NE(pSource->GetStory(), nullptr);
    EXPECT_EQ(pSource->GetStory()->GetFrameCount(), 2);
    EXPECT_EQ(pSource->GetStory()->GetFrameIndex(pTarget), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), pTarget);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    EXPECT_EQ(boxes.texts.size(), 1u);
}

}  // namespace text_link_tool_tests
