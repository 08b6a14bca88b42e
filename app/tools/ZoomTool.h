// The interactive zoom (id 2, View > Zoom > Interactive, F4): a left click zooms in one step
// and a right click out one step, each about the clicked point, which ends up in the middle of
// the window. It neither captures the mouse nor changes anything of the document.
#pragma once

#include "app/tools/ViewTool.h"

class CZoomTool : public CViewTool {
public:
    static constexpr int kToolId = 2;

    CZoomTool();

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnRButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnRButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point) override;

private:
    static void ShowCursor(CTelvaView* pView, UINT nResourceId);
    // The release point in document twips, one step in or out about it.
    static void ZoomAt(CTelvaView* pView, const CPoint& point, BOOL bIn);
};
