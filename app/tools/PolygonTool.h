// The polygon tool (id 18): every press adds a straight segment whose end the drag moves; a
// press on the first node, or a release near it on a large enough polygon, closes it. Esc,
// Space or another tool finish it; a press on an open end of the one selected curve continues
// that curve.
#pragma once

#include "app/tools/InteractiveTool.h"

class CDrawBezier;

class CPolygonTool : public CInteractiveTool {
public:
    static constexpr int kToolId = 18;

    CPolygonTool();

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnCancel(CTelvaView* pView) override;
    void OnKeyDown(CTelvaView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void EndTool(CTelvaView* pView) override;

    CDrawBezier* m_curve = nullptr;
    BOOL m_inProgress = FALSE;
    CRect m_stepBounds{0, 0, 0, 0};

private:
    // A press while a polygon is drawn: closes it on its first node or adds a segment.
    BOOL ContinuePolygon(CTelvaView* pView, UINT nFlags, CPoint docPt);
    void StartPolygon(CTelvaView* pView, CPoint docPt);
    void SettleLastPolygonStep(CTelvaView* pView, CPoint docPt);
};
