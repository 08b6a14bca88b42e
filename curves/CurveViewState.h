// What curves ask of the view they are edited in: the node-edit mode and the shape tool's drag
// state, whether a curve tool is building a curve, the off-screen flattening size and the nudge
// step. Each call takes the view handed to the curve; without one (a curve edited on its own)
// the mode and the drag live in one record of the process, no node-edit mode and no curve in the
// making, so curves draw and measure as finished objects.
#pragma once

#include "platform/mfc/Rect.h"
#include "platform/mfc/Size.h"

class CObjectView;

class CCurveViewState {
public:
    // Node-edit modes in which node marks are drawn.
    static constexpr int kNodeModeOneNode = 3;
    static constexpr int kNodeModeManyNodes = 4;
    static constexpr int kNodeModeSegmentPoint = 6;

    static int GetNodeEditMode(CObjectView* pView);
    static void SetNodeEditMode(CObjectView* pView, int nMode);
    // The shape tool's drag: the node number or control-handle code grabbed, whether the press
    // took something of the curve, whether a node (not a control handle) was grabbed, and the
    // last document point of the drag.
    static int GetHitCode(CObjectView* pView);
    static void SetHitCode(CObjectView* pView, int nCode);
    static BOOL GetPressed(CObjectView* pView);
    static void SetPressed(CObjectView* pView, BOOL bPressed);
    static BOOL GetNodeHit(CObjectView* pView);
    static void SetNodeHit(CObjectView* pView, BOOL bNodeHit);
    static CPoint GetLastMousePoint(CObjectView* pView);
    static void SetLastMousePoint(CObjectView* pView, CPoint point);
    // The view's stored selection rectangle follows the edited curve.
    static void SetTrackerRect(CObjectView* pView, const CRect& rect);
    static int GetNudgeStep(CObjectView* pView);
    static BOOL IsInPasteboard(CObjectView* pView, int x, int y);
    // A curve tool (Bezier, freehand, polygon) is building a curve in the view.
    static BOOL IsBuildingCurve(CObjectView* pView);
    // The handle half-size, at least 2 twips.
    static int GetHandleSize(CObjectView* pView);

    // A length of device pixels in document twips (the pixels themselves without a view).
    static int PixelsToDoc(CObjectView* pView, int nPixels);
    static CSize PixelsToDocSize(CObjectView* pView, int nPixels);
};
