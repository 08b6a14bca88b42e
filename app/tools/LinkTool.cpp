#include "app/tools/LinkTool.h"

#include <memory>

#include "app/tools/LinkPick.h"
#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"
#include "text/frame/TextFrame.h"

CLinkTool::CLinkTool() : CInteractiveTool(kToolId) {}

CLinkTool* CLinkTool::Get() { return static_cast<CLinkTool*>(FindTool(kToolId)); }

void CLinkTool::BeginPick(CTelvaView* pView, CTelvaObj* pSource)
{
    BeginInteraction(std::make_unique<CLinkPick>(pView, pSource));
}

void CLinkTool::SetRequest(CTelvaView* pView, CTelvaObj* pSource, const LONG* pRequest)
{
    if (!GetPick(pView))
        BeginPick(pView, pSource);
    GetPick(pView)->SetLinkState(pRequest);
}

CLinkPick* CLinkTool::GetPick(const CTelvaView* pView) const
{
    CLinkPick* pPick = GetInteractionAs<CLinkPick>();
    return pPick && pPick->IsFor(pView) ? pPick : nullptr;
}

int CLinkTool::GetLinkMode(const CTelvaView* pView) const
{
    const CLinkPick* pPick = GetPick(pView);
    return pPick ? pPick->GetLinkMode() : 0;
}

CTelvaObj* CLinkTool::GetLinkSource(const CTelvaView* pView) const
{
    const CLinkPick* pPick = GetPick(pView);
    return pPick ? pPick->GetSource() : nullptr;
}

CTelvaObj* CLinkTool::FindTarget(CTelvaView* pView, const CPoint& point) const
{
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    CTelvaObj* pObj = pView->GetDocument()->ObjectAt(docPt, pView);
    if (pObj == nullptr || pObj == GetLinkSource(pView))
        return nullptr;
    return pObj->IsLinkTarget(pView, 0, docPt.x, docPt.y) ? pObj : nullptr;
}

void CLinkTool::OnMouseMove(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    s_lastPoint = point;
    if (GetLinkMode(pView) == kFrameLinkMode) {
        const BOOL bOverFrame = FindFrameTarget(pView, point) != nullptr;
        if (HCURSOR cursor = pView->LoadProgramCursor(bOverFrame ? IDC_FRAME_LINK_OK : IDC_FRAME_LINK))
            ::SetCursor(cursor);
        return;
    }
    const BOOL bOver = GetLinkMode(pView) == kPathPickMode && FindTarget(pView, point) != nullptr;
    if (HCURSOR cursor = pView->LoadProgramCursor(bOver ? IDC_PICK_OK : IDC_PICK))
        ::SetCursor(cursor);
}

void CLinkTool::OnLButtonDown(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    CTelvaObj* pSource = GetLinkSource(pView);
    if (GetLinkMode(pView) == kFrameLinkMode && pSource != nullptr) {
        LinkFrame(pView, point);
        return;
    }
    if (GetLinkMode(pView) != kPathPickMode || pSource == nullptr) {
        Finish(pView);
        return;
    }
    CTelvaObj* pTarget = FindTarget(pView, point);
    if (pTarget == nullptr) {
        AfxMessageBox("Please click a path", MB_OK);
        return;
    }
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    pSource->AttachObject(pTarget, pView, docPt.x, docPt.y);
    Finish(pView);
    pView->ClearSelectionList();
    pView->AddToSelectionList(pSource);
    pView->SetStoredSelectionRect(pSource->m_rcBounds);
    CTelvaDoc* pDoc = pView->GetDocument();
    pDoc->UpdateAllViews(nullptr, 0, nullptr);
    pDoc->SetModifiedFlag();
}

CTelvaObj* CLinkTool::FindFrameTarget(CTelvaView* pView, const CPoint& point) const
{
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    CTelvaObj* pObj = pView->GetDocument()->ObjectAt(docPt, pView);
    if (pObj == nullptr || !pObj->IsKindOf(RUNTIME_CLASS(CTextFrame)))
        return nullptr;
    return static_cast<CTextFrame*>(pObj)->CanAcceptLink(pView) ? pObj : nullptr;
}

void CLinkTool::LinkFrame(CTelvaView* pView, const CPoint& point)
{
    // A click anywhere but on a frame that may join ends the pick without a link.
    CTelvaObj* pSource = GetLinkSource(pView);
    CTelvaObj* pTarget = FindFrameTarget(pView, point);
    if (pTarget != nullptr) {
        CPoint docPt = point;
        pView->ClientToDoc(docPt);
        pSource->AttachObject(pTarget, pView, docPt.x, docPt.y);
    }
    Finish(pView);
    pView->ClearSelectionList();
    pView->AddToSelectionList(pSource);
    pView->SetStoredSelectionRect(pSource->m_rcBounds);
    CTelvaDoc* pDoc = pView->GetDocument();
    pDoc->UpdateAllViews(nullptr, 0, nullptr);
    if (pTarget != nullptr)
        pDoc->SetModifiedFlag();
}

void CLinkTool::OnCancel(CTelvaView* pView) { Finish(pView); }

void CLinkTool::Finish(CTelvaView* pView)
{
    if (CLinkPick* pPick = GetPick(pView)) {
        pPick->Cancel(pView);
        EndInteraction();
    }
    pView->ChangeTool(kToolId, CTelvaView::kSelectTool);
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
}
