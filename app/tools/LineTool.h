// The line tool (id 5, Ctrl+Shift+L): a press puts a line with both ends at the press point on
// the page, the select tool's moves drag its end point, and the release keeps it with a
// "Create" record unless the pointer came back to the very pixel of the press. The tool stays
// current afterwards.
#pragma once

#include "app/tools/InteractiveTool.h"

class CTelvaObj;


class CLineTool : public CInteractiveTool {
public:
    static constexpr int kToolId = 5;
    // The handle a new line is dragged by: its end point.
    static constexpr int kEndHandle = 2;

    CLineTool();

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnCancel(CTelvaView* pView) override;


private:
    void KeepLine(CTelvaView* pView, CTelvaObj* pLine);
};
