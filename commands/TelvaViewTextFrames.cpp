// The view's text frame chain commands: they act on the single selected text frame.
#include "commands/TelvaView.h"

#include "app/res/resource.h"
#include "model/TelvaDoc.h"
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

// The tools a chain command works under: a link is made or broken only under the select tool,
// the steps along the chain work also while text is edited.
BOOL IsFrameLinkTool(UINT nKind, int nTool)
{
    if (nTool == CTelvaView::kSelectTool)
        return TRUE;
    return nTool == CTelvaView::kEditTextTool && (nKind == CTextFrame::kLinkPrevious || nKind == CTextFrame::kLinkNext);
}

CTextFrame* ChainCommandFrameOf(const CTelvaView& view, UINT nKind)
{
    CTextFrame* pFrame = SelectedTextFrameOf(view);
    if (pFrame == nullptr || !IsFrameLinkTool(nKind, CTelvaView::GetCurrentTool()))
        return nullptr;
    // Chains are made on the document's pages, never on master pages.
    if (nKind == CTextFrame::kLinkCreate && view.GetDocument() && view.GetDocument()->m_bMasterMode)
        return nullptr;
    return pFrame->CanLinkFrame(nKind) ? pFrame : nullptr;
}

void EnableFrameLinkCommand(const CTelvaView& view, CCmdUI* pCmdUI, UINT nKind)
{
    pCmdUI->Enable(ChainCommandFrameOf(view, nKind) != nullptr);
}

}  // namespace

void CTelvaView::OnBreakForwardLink()
{
    if (CTextFrame* pFrame = ChainCommandFrameOf(*this, CTextFrame::kLinkBreakForward)) {
        pFrame->OnBreakForwardLink(this);
        if (CTelvaDoc* pDoc = GetDocument())
            pDoc->SetModifiedFlag(TRUE);
    }
}

void CTelvaView::OnPreviousTextFrame()
{
    if (CTextFrame* pFrame = ChainCommandFrameOf(*this, CTextFrame::kLinkPrevious)) {
        pFrame->OnPreviousTextFrame(this);
        UpdateStatusPane(1);
        UpdateStatusPane(3);
    }
}

void CTelvaView::OnNextTextFrame()
{
    if (CTextFrame* pFrame = ChainCommandFrameOf(*this, CTextFrame::kLinkNext)) {
        pFrame->OnNextTextFrame(this);
        UpdateStatusPane(1);
        UpdateStatusPane(3);
    }
}

void CTelvaView::OnToolTextFrameLink()
{
    CTextFrame* pFrame = ChainCommandFrameOf(*this, CTextFrame::kLinkCreate);
    if (pFrame == nullptr)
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
