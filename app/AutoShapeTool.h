// One tool per auto-shape kind (ids 31 to 54, the kind of shape each draws). The parametric
// auto-shape object they create does not exist in the program yet: until it does, a press
// creates nothing, leaves the selection alone and starts no drag, and the tool only shows its
// cross cursor.
#pragma once

#include "app/ViewTool.h"

class CTelvaObj;

class CAutoShapeTool : public CViewTool {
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

    // The auto-shape being dragged out; null while there is none.
    CTelvaObj* m_newObject;
};
