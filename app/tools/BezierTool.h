// The Bezier tool (id 16): every press places a node, a drag pulls out its two symmetrical
// handles, a press on the last node bends the segment that ends there. The curve stays open
// across presses until Esc, Space or another tool finishes it; a press on an open end of the
// one selected curve continues that curve.
#pragma once

#include "app/tools/InteractiveTool.h"

class CDrawBezier;

class CBezierTool : public CInteractiveTool {
public:
    static constexpr int kToolId = 16;
    // The handle the drag of a press moves: the new segment's first control point.
    static constexpr int kDragHandle = 2;
    // A finished curve at least this large both ways closes when its end is this near its
    // start (client pixels).
    static constexpr int kCloseMinimumSide = 20;
    static constexpr int kClosePixels = 7;

    CBezierTool();

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnCancel(CTelvaView* pView) override;
    void OnKeyDown(CTelvaView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void EndTool(CTelvaView* pView) override;

    CDrawBezier* m_curve = nullptr;
    CRect m_stepBounds{0, 0, 0, 0};

private:
    void StartCurve(CTelvaView* pView, CPoint docPt);
    void DrawFeedback(CTelvaView* pView);
    void FinishCurve(CTelvaView* pView);
    void DeleteUnfinished(CTelvaView* pView);
};
