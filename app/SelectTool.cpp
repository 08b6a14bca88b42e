// The select tool's press, moves, release, double-click and Esc.
#include "app/SelectTool.h"

#include "app/TelvaView.h"

// Passes mouse events in the view on to CViewTool, holding back moves that are not the tool's to
// handle and ignoring double-clicks. Derived tools hand in their own id.
CSelectTool::CSelectTool() : CViewTool(CTelvaView::kSelectTool) {}

CSelectTool::CSelectTool(int nToolId) : CViewTool(nToolId) {}

CSelectTool* CSelectTool::Get()
{
    // The cast is unchecked, so the tool found under this id must be a CSelectTool.
    return static_cast<CSelectTool*>(FindTool(CTelvaView::kSelectTool));
}

BOOL CSelectTool::IsOwnToolCurrent() const
{
    // Compares with the object's own id, so a derived tool tests for itself.
    return CTelvaView::GetCurrentTool() == m_toolId;
}

void CSelectTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CViewTool::OnLButtonDown(pView, nFlags, point);
}

void CSelectTool::OnLButtonDblClk(CTelvaView* /*pView*/, UINT /*nFlags*/, const CPoint& /*point*/) {}

void CSelectTool::OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CViewTool::OnLButtonUp(pView, nFlags, point);
}

void CSelectTool::OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    // Moves are dropped during a captured drag.
    if (!pView->HasCapture() && IsOwnToolCurrent())
        CViewTool::OnMouseMove(pView, nFlags, point);
}

void CSelectTool::OnCancel(CTelvaView* pView)
{
    pView->ReleaseCapture();
}
