// The ellipse tool (id 9, Ctrl+Shift+E): a press puts a ellipse of no size on the page, the select
// tool's moves drag out its bottom-right corner, and the release keeps it with a "Create" record
// when both its sides are longer than 19 twips. Ctrl at the press draws from the centre, Shift
// keeps the sides equal. The tool stays current afterwards.
#pragma once

#include "app/tools/InteractiveTool.h"


class CEllipseTool : public CInteractiveTool {
public:
    static constexpr int kToolId = 9;

    CEllipseTool();

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnCancel(CTelvaView* pView) override;

};
