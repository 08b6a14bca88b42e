// What curves ask of the view beyond the object model's view services: the node-edit mode and
// the shape tool's drag state, whether a curve tool is building a curve, the off-screen
// flattening size and the nudge step. The
// application may register its own answers; without them a view is in no node-edit mode and
// builds no curve, so curves draw and measure as finished objects.
#pragma once

#include "platform/mfc/Rect.h"
#include "platform/mfc/Size.h"

class CTelvaView;

class CCurveViewState {
public:
    // Node-edit modes in which node marks are drawn.
    static constexpr int kNodeModeOneNode = 3;
    static constexpr int kNodeModeManyNodes = 4;
    static constexpr int kNodeModeSegmentPoint = 6;

    virtual ~CCurveViewState() = default;

    static void Register(CCurveViewState* pState);
    // The registered answers, or the defaults.
    static CCurveViewState& Get();

    virtual int GetNodeEditMode(CTelvaView* pView);
    virtual void SetNodeEditMode(CTelvaView* pView, int nMode);
    // The shape tool's drag: the node number or control-handle code grabbed, whether the press
    // took something of the curve, whether a node (not a control handle) was grabbed, and the
    // last document point of the drag.
    virtual int GetHitCode(CTelvaView* pView);
    virtual void SetHitCode(CTelvaView* pView, int nCode);
    virtual BOOL GetPressed(CTelvaView* pView);
    virtual void SetPressed(CTelvaView* pView, BOOL bPressed);
    virtual BOOL GetNodeHit(CTelvaView* pView);
    virtual void SetNodeHit(CTelvaView* pView, BOOL bNodeHit);
    virtual CPoint GetLastMousePoint(CTelvaView* pView);
    virtual void SetLastMousePoint(CTelvaView* pView, CPoint point);
    // The selection rectangle the view keeps while an object is edited.
    virtual void SetTrackerRect(CTelvaView* pView, const CRect& rect);
    // The arrow keys' step in document units, and whether a point lies on the pasteboard.
    virtual int GetNudgeStep(CTelvaView* pView);
    virtual BOOL IsInPasteboard(CTelvaView* pView, int x, int y);
    virtual BOOL IsBuildingCurve(CTelvaView* pView);
    // The flattening length while rendering off screen: the view's half handle (twips, at
    // least 2).
    virtual int GetHandleSize(CTelvaView* pView);

    // Device pixels as a document length through the view (unchanged without one).
    static int PixelsToDoc(CTelvaView* pView, int nPixels);
    static CSize PixelsToDocSize(CTelvaView* pView, int nPixels);

private:
    // Without the application the state lives here, for any view.
    int m_nMode = 0;
    int m_nHitCode = 0;
    BOOL m_bPressed = FALSE;
    BOOL m_bNodeHit = FALSE;
    CPoint m_lastPoint{0, 0};
};
