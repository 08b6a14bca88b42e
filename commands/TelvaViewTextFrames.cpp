// The view's text frame chain commands: they act on the single selected text frame.
#include "commands/TelvaView.h"

#include "app/res/resource.h"
#include "platform/ui/CmdUI.h"
#include "text/frame/TextFrame.h"

namespace {

// The link mode the frame-link pick runs in.
constexpr LONG kFrameLinkPickMode = 1;

CTextFrame* SelectedTextFrameOf(const CTelvaView& view)
{
    if (view.GetSelection().GetCount() != 1)
        return nullptr;
    CObject* pObj = view.GetSelection().GetHead();
    return pObj && pObj->IsKindOf(RUNTIME_CLASS(CTextFrame)) ? static_cast<CTextFrame*>(pObj) : nullptr;
}

void EnableFrameLinkCommand(const CTelvaView& view, CCmdUI* pCmdUI, UINT nKind)
{
    CTextFrame* pFrame = SelectedTextFrameOf(view);
    pCmdUI->Enable(pFrame != nullptr && pFrame->CanLinkFrame(nKind));
}

}  // namespace

void CTelvaView::OnBreakForwardLink()
{
    if (CTextFrame* pFrame = SelectedTextFrameOf(*this))
        if (pFrame->CanLinkFrame(CTextFrame::kLinkBreakForward))
            pFrame->OnBreakForwardLink(this);
}

void CTelvaView::OnPreviousTextFrame()
{
    if (CTextFrame* pFrame = SelectedTextFrameOf(*this))
        if (pFrame->CanLinkFrame(CTextFrame::kLinkPrevious))
            pFrame->OnPreviousTextFrame(this);
}

void CTelvaView::OnNextTextFrame()
{
    if (CTextFrame* pFrame = SelectedTextFrameOf(*this))
        if (pFrame->CanLinkFrame(CTextFrame::kLinkNext))
            pFrame->OnNextTextFrame(this);
}

void CTelvaView::OnToolTextFrameLink()
{
    CTextFrame* pFrame = SelectedTextFrameOf(*this);
    if (pFrame == nullptr || !pFrame->CanLinkFrame(CTextFrame::kLinkCreate))
        return;
    // The chain starts here: a frame without text gets its story first.
    if (pFrame->storyId == 0 && !pFrame->CreateStory(this))
        return;
    EnterLinkTool();
    const LONG request[3] = {kFrameLinkPickMode, 0, 0};
    SetLinkRequest(request);
}

void CTelvaView::OnUpdateBreakForwardLink(CCmdUI* pCmdUI)
{
    EnableFrameLinkCommand(*this, pCmdUI, CTextFrame::kLinkBreakForward);
}

void CTelvaView::OnUpdatePreviousTextFrame(CCmdUI* pCmdUI)
{
    EnableFrameLinkCommand(*this, pCmdUI, CTextFrame::kLinkPrevious);
}

void CTelvaView::OnUpdateNextTextFrame(CCmdUI* pCmdUI)
{
    EnableFrameLinkCommand(*this, pCmdUI, CTextFrame::kLinkNext);
}

void CTelvaView::OnUpdateToolTextFrameLink(CCmdUI* pCmdUI)
{
    EnableFrameLinkCommand(*this, pCmdUI, CTextFrame::kLinkCreate);
}
