/*
 * Carries a link request from its source object to the object clicked. The pick holds the source
 * and the link mode for one view; the moves and the press both ask FindTarget, so the cursor
 * promises exactly what a click would accept. A successful link attaches the target to the source
 * and then calls Finish, which drops the pick and goes back to the select tool.
 */
#include "app/tools/TextLinkTool.h"

#include <memory>

#include "app/tools/LinkPick.h"
#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"
#include "text/frame/TextFrame.h"

CTextLinkTool::CTextLinkTool() : CInteractiveTool(kToolId) {}

CTextLinkTool* CTextLinkTool::Get() { return static_cast<CTextLinkTool*>(FindTool(kToolId)); }

void CTextLinkTool::BeginPick(CTelvaView* pView, CTelvaObj* pSource)
{
    BeginInteraction(std::make_unique<CLinkPick>(pView, pSource));
}

void CTextLinkTool::SetRequest(CTelvaView* pView, CTelvaObj* pSource, const LONG* pRequest)
{
    // When the view already has a pick, its source is kept and pSource is ignored; just the
    // request is replaced.
    if (!GetPick(pView))
        BeginPick(pView, pSource);
    GetPick(pView)->SetLinkState(pRequest);
}

CLinkPick* CTextLinkTool::GetPick(const CTelvaView* pView) const
{
    CLinkPick* pPick = GetInteractionAs<CLinkPick>();
    // A pick belonging to another view counts as none, so that view's request can't be completed
    // or ended from this one.
    return pPick && pPick->IsFor(pView) ? pPick : nullptr;
}

int CTextLinkTool::GetLinkMode(const CTelvaView* pView) const
{
    const CLinkPick* pPick = GetPick(pView);
    return pPick ? pPick->GetLinkMode() : 0;
}

CTelvaObj* CTextLinkTool::GetLinkSource(const CTelvaView* pView) const
{
    const CLinkPick* pPick = GetPick(pView);
    return pPick ? pPick->GetSource() : nullptr;
}

CTelvaObj* CTextLinkTool::FindTarget(CTelvaView* pView, const CPoint& point) const
{
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    CTelvaObj* pObj = pView->GetDocument()->ObjectAt(docPt, pView);
    // The source is ruled out first, so an object can't be linked to itself.
    if (pObj == nullptr || pObj == GetLinkSource(pView))
        return nullptr;
    // A text frame decides by the request and the two frames' chains, which it alone knows.
    if (pObj->IsTextFrame())
        return static_cast<CTextFrame*>(pObj)->CanAcceptLink(pView) ? pObj : nullptr;
    return pObj->IsLinkTarget(pView, 0, point.x, point.y) ? pObj : nullptr;
}

void CTextLinkTool::OnMouseMove(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    s_lastPoint = point;
    // The mode is tested first, so without a request no object is looked up and the plain pick
    // cursor shows.
    const BOOL bOver = GetLinkMode(pView) != 0 && FindTarget(pView, point) != nullptr;
    UINT nCursor = bOver ? IDC_PICK_OK : IDC_PICK;
    if (GetLinkMode(pView) == kFrameLinkMode)
        nCursor = bOver ? IDC_FRAME_LINK_OK : IDC_FRAME_LINK;
    if (HCURSOR cursor = pView->LoadProgramCursor(nCursor))
        ::SetCursor(cursor);
}

void CTextLinkTool::OnLButtonDown(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    // Both are copied out before anything calls Finish, which ends the pick that holds them.
    CTelvaObj* pSource = GetLinkSource(pView);
    const int nMode = GetLinkMode(pView);
    // Without a request there is nothing to complete.
    if (nMode == 0 || pSource == nullptr) {
        Finish(pView);
        return;
    }
    CTelvaObj* pTarget = FindTarget(pView, point);
    if (pTarget == nullptr) {
        if (nMode == kFrameLinkMode)
            AfxMessageBox("Please click the linked text block", MB_OK);
        else if (nMode == kPathPickMode)
            AfxMessageBox("Please click a path", MB_OK);
        // The pick is left untouched, so the next click tries the same request again.
        return;
    }
    if (nMode == kFrameLinkMode)
        LinkFrames(pView, pSource, pTarget, point);
    else if (nMode == kPathPickMode)
        LinkPath(pView, pSource, pTarget, point);
}

void CTextLinkTool::LinkFrames(CTelvaView* pView, CTelvaObj* pSource, CTelvaObj* pTarget, const CPoint& point)
{
    pSource->AttachObject(pTarget, pView, point.x, point.y);
    pView->Select(pTarget, FALSE);
    Finish(pView);
    pView->GetDocument()->SetModifiedFlag();
}

void CTextLinkTool::LinkPath(CTelvaView* pView, CTelvaObj* pSource, CTelvaObj* pTarget, const CPoint& point)
{
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    pSource->AttachObject(pTarget, pView, docPt.x, docPt.y);
    Finish(pView);
    // The selection is rebuilt after the tool change, leaving the source as the one selected
    // object with its bounds stored.
    pView->ClearSelectionList();
    pView->AddToSelectionList(pSource);
    pView->SetStoredSelectionRect(pSource->m_rcBounds);
    CTelvaDoc* pDoc = pView->GetDocument();
    // A null sender leaves no view out, so this window is updated along with the others.
    pDoc->UpdateAllViews(nullptr, 0, nullptr);
    pDoc->SetModifiedFlag();
}

void CTextLinkTool::OnCancel(CTelvaView* pView) { Finish(pView); }

void CTextLinkTool::Finish(CTelvaView* pView)
{
    // The tool change below happens even without a pick, so a press with no request also leads
    // back to the select tool.
    if (CLinkPick* pPick = GetPick(pView)) {
        pPick->Cancel(pView);
        EndInteraction();
    }
    pView->ChangeTool(kToolId, CTelvaView::kSelectTool);
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
}
