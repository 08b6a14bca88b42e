// The mouse tool base: the list of tool objects, the lookup by id and the operations a tool
// inherits when it has nothing of its own to do.
#include "app/tools/ViewTool.h"

#include "commands/TelvaView.h"
#include "commands/ToolInteraction.h"
#include "platform/mfc/PtrList.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"

CPoint CViewTool::s_downPoint(0, 0);
CPoint CViewTool::s_lastPoint(0, 0);

CPtrList& CViewTool::GetToolList()
{
    // Built on first use, so that tool objects constructed anywhere find it ready.
    static CPtrList list(10);
    return list;
}

CViewTool::CViewTool(int nToolId) : m_toolId(nToolId)
{
    GetToolList().AddTail(this);
}

CViewTool* CViewTool::FindTool(int nToolId)
{
    static const bool constructed = (ConstructTools(), true);
    (void)constructed;
    CPtrList& list = GetToolList();
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CViewTool* pTool = static_cast<CViewTool*>(list.GetNext(pos));
        if (pTool->m_toolId == nToolId)
            return pTool;
    }
    return nullptr;
}

CToolInteraction* CViewTool::FindInteraction(const CTelvaView* pView)
{
    CViewTool* pTool = FindTool(CTelvaView::GetCurrentTool());
    return pTool ? pTool->GetInteractionFor(pView) : nullptr;
}

CToolInteraction* CViewTool::GetInteractionFor(const CTelvaView* pView)
{
    CToolInteraction* pInteraction = GetInteraction();
    return pInteraction && pInteraction->IsFor(pView) ? pInteraction : nullptr;
}

void CViewTool::OnLButtonDown(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    // No OLE item is ever in-place active in a view, so there is none to close before the
    // press and no switch back to the select tool for it.
    pView->SetCapture();
    s_downPoint = point;
    s_lastPoint = point;
}

void CViewTool::OnLButtonDblClk(CTelvaView* /*pView*/, UINT /*nFlags*/, const CPoint& /*point*/) {}

void CViewTool::OnLButtonUp(CTelvaView* pView, UINT /*nFlags*/, const CPoint& /*point*/)
{
    pView->ReleaseCapture();
}

void CViewTool::OnMouseMove(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    s_lastPoint = point;
    ::SetCursor(pView->LoadStandardCursor(IDC_ARROW));
}

void CViewTool::OnCancel(CTelvaView* pView)
{
    pView->ReleaseCapture();
    pView->ChangeTool(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
}

void CViewTool::OnKeyDown(CTelvaView* /*pView*/, UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {}

void CViewTool::EndTool(CTelvaView* /*pView*/) {}

void CViewTool::OnRButtonDown(CTelvaView* /*pView*/, UINT /*nFlags*/, const CPoint& /*point*/) {}

void CViewTool::OnRButtonUp(CTelvaView* /*pView*/, UINT /*nFlags*/, const CPoint& /*point*/) {}

CToolInteraction* CViewTool::GetInteraction() { return nullptr; }
