#include "app/tools/LinkTool.h"

#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"

CLinkTool::CLinkTool() : CViewTool(kToolId) {}

CTelvaObj* CLinkTool::FindTarget(CTelvaView* pView, const CPoint& point)
{
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    CTelvaObj* pObj = pView->GetDocument()->ObjectAt(docPt, pView);
    if (pObj == nullptr || pObj == pView->m_pLinkSource)
        return nullptr;
    return pObj->IsLinkTarget(pView, 0, docPt.x, docPt.y) ? pObj : nullptr;
}

void CLinkTool::OnMouseMove(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    s_lastPoint = point;
    const BOOL bOver = pView->m_nLinkState[0] == kPathPickMode && FindTarget(pView, point) != nullptr;
    if (HCURSOR cursor = pView->LoadProgramCursor(bOver ? IDC_PICK_OK : IDC_PICK))
        ::SetCursor(cursor);
}

void CLinkTool::OnLButtonDown(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    CTelvaObj* pSource = pView->m_pLinkSource;
    if (pView->m_nLinkState[0] != kPathPickMode || pSource == nullptr) {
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
    pView->m_selection.RemoveAll();
    pView->m_selection.AddTail(pSource);
    pView->m_rcSelection = pSource->m_rcBounds;
    CTelvaDoc* pDoc = pView->GetDocument();
    pDoc->UpdateAllViews(nullptr, 0, nullptr);
    pDoc->SetModifiedFlag();
}

void CLinkTool::OnCancel(CTelvaView* pView) { Finish(pView); }

void CLinkTool::Finish(CTelvaView* pView)
{
    pView->m_pLinkSource = nullptr;
    pView->m_nLinkState[0] = 0;
    pView->ChangeTool(kToolId, CTelvaView::kSelectTool);
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
}
