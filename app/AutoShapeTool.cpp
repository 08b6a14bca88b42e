#include "app/AutoShapeTool.h"

#include "app/TelvaView.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"

CAutoShapeTool::CAutoShapeTool(int nToolId) : CViewTool(nToolId), m_newObject(nullptr) {}

void CAutoShapeTool::OnLButtonDown(CTelvaView* /*pView*/, UINT /*nFlags*/, const CPoint& /*point*/)
{
    // Without an auto-shape class there is nothing to put on the page: the press neither empties
    // the selection nor captures the mouse.
    m_newObject = nullptr;
}

void CAutoShapeTool::OnMouseMove(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    s_lastPoint = point;
    ::SetCursor(pView->LoadStandardCursor(IDC_CROSS));
}

void CAutoShapeTool::OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    m_newObject = nullptr;
    CViewTool::OnLButtonUp(pView, nFlags, point);
}

void CAutoShapeTool::OnCancel(CTelvaView* pView)
{
    CViewTool::OnCancel(pView);
    m_newObject = nullptr;
}
