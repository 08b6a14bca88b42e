// The link tool (id 4) while it picks the path of a blend (link mode 3): over an object that can
// be a path the cursor says so, a click on it gives the blend its path and returns to the select
// tool; a click elsewhere asks for a path and the tool stays.
#pragma once

#include "app/tools/ViewTool.h"

class CTelvaObj;

class CLinkTool : public CViewTool {
public:
    static constexpr int kToolId = 4;
    static constexpr int kPathPickMode = 3;

    CLinkTool();

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnCancel(CTelvaView* pView) override;

private:
    // The object under the client point that accepts being the path, or null.
    static CTelvaObj* FindTarget(CTelvaView* pView, const CPoint& point);
    static void Finish(CTelvaView* pView);
};
