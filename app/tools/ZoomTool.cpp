/*
 * Shows a cursor for the zoom direction while a button goes down and does the zooming on release,
 * both buttons sharing one routine that differs only by a flag.
 */
#include "app/tools/ZoomTool.h"

#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "platform/ui/WindowApi.h"

CZoomTool::CZoomTool() : CViewTool(kToolId) {}

void CZoomTool::ShowCursor(CTelvaView* pView, UINT nResourceId)
{
    // On a null handle the present cursor stays.
    if (HCURSOR cursor = pView->LoadProgramCursor(nResourceId))
        ::SetCursor(cursor);
}

void CZoomTool::OnLButtonDown(CTelvaView* pView, UINT /*nFlags*/, const CPoint& /*point*/)
{
    ShowCursor(pView, IDC_ZOOM_IN);
}

void CZoomTool::OnLButtonUp(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    ZoomAt(pView, point, TRUE);
}

void CZoomTool::ZoomAt(CTelvaView* pView, const CPoint& point, BOOL bIn)
{
    // ClientToDoc converts its argument in place, so it needs a copy of the const point.
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    if (bIn)
        pView->ZoomInAt(docPt.x, docPt.y);
    else
        pView->ZoomOutAt(docPt.x, docPt.y);
    // Replaces the in or out cursor set by the press, without waiting for a mouse move.
    ShowCursor(pView, IDC_ZOOM);
}

void CZoomTool::OnMouseMove(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    // Stored unconverted, in client coordinates.
    s_lastPoint = point;
    ShowCursor(pView, IDC_ZOOM);
}

void CZoomTool::OnRButtonDown(CTelvaView* pView, UINT /*nFlags*/, const CPoint& /*point*/)
{
    ShowCursor(pView, IDC_ZOOM_OUT);
}

void CZoomTool::OnRButtonUp(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    ZoomAt(pView, point, FALSE);
}
