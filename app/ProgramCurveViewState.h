// The view's answers to the curves: a curve is being built while one of the curve tools is
// current and creating in that view; the node-edit mode is the shape tool's drag kind, the hit
// code its grabbed handle, and the rest the view's own drag fields and nudge step.
#pragma once

#include "curves/CurveViewState.h"

class CProgramCurveViewState : public CCurveViewState {
public:
    int GetNodeEditMode(CTelvaView* pView) override;
    void SetNodeEditMode(CTelvaView* pView, int nMode) override;
    BOOL IsBuildingCurve(CTelvaView* pView) override;
    int GetHitCode(CTelvaView* pView) override;
    void SetHitCode(CTelvaView* pView, int nCode) override;
    BOOL GetPressed(CTelvaView* pView) override;
    void SetPressed(CTelvaView* pView, BOOL bPressed) override;
    BOOL GetNodeHit(CTelvaView* pView) override;
    void SetNodeHit(CTelvaView* pView, BOOL bNodeHit) override;
    CPoint GetLastMousePoint(CTelvaView* pView) override;
    void SetLastMousePoint(CTelvaView* pView, CPoint point) override;
    void SetTrackerRect(CTelvaView* pView, const CRect& rect) override;
    int GetNudgeStep(CTelvaView* pView) override;
    BOOL IsInPasteboard(CTelvaView* pView, int x, int y) override;
};
