// One tool per auto-shape kind (ids 31 to 54, the kind of shape each draws). A press puts a new
// auto-shape of no size on the page and drags its bottom-right handle; the release keeps it with
// its default adjustment and no fill, or takes it away when it is too small.
#pragma once

#include "app/tools/InteractiveTool.h"


class CAutoShapeTool : public CInteractiveTool {
public:
    static constexpr int kFirstToolId = 31;
    static constexpr int kLastToolId = 54;

    explicit CAutoShapeTool(int nToolId);
    // Each object appends itself to the tool list: a copy would be a tool the list never holds.
    CAutoShapeTool(const CAutoShapeTool&) = delete;
    CAutoShapeTool& operator=(const CAutoShapeTool&) = delete;

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnCancel(CTelvaView* pView) override;

};
