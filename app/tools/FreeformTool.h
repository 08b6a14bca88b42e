// The freeform tool (id 17): a drag records the pointer's track, and the release fits Bezier
// segments to it by the FitError setting. A drag that starts on an open end of the one
// selected curve continues that curve, replacing it in one undo step.
#pragma once

#include "app/tools/InteractiveTool.h"

class CDrawBezier;

class CFreeformTool : public CInteractiveTool {
public:
    static constexpr int kToolId = 17;
    // The cursor of a stroke being drawn.
    static constexpr UINT kStrokeCursor = 102;
    // A two-point stroke this short on a curve this small is a click, not a stroke.
    static constexpr int kSmallestStroke = 20;

    CFreeformTool();

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnCancel(CTelvaView* pView) override;

    CDrawBezier* m_curve = nullptr;        // the working curve
    CDrawBezier* m_sourceCurve = nullptr;  // the curve continued, out of the document meanwhile
    BOOL m_newCurve = FALSE;

private:
    BOOL IsTooShort() const;
    void KeepStroke(CTelvaView* pView);
    void GiveUp(CTelvaView* pView);
};
