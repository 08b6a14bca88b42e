// What curve painting asks of the view beyond the object model's view services: the node-edit
// mode, whether a curve tool is building a curve, and the off-screen flattening size. The
// application may register its own answers; without them a view is in no node-edit mode and
// builds no curve, so curves draw and measure as finished objects.
#pragma once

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
    virtual BOOL IsBuildingCurve(CTelvaView* pView);
    // The flattening length while rendering off screen: the view's half handle (twips, at
    // least 2).
    virtual int GetHandleSize(CTelvaView* pView);

    // Device pixels as a document length through the view (unchanged without one).
    static int PixelsToDoc(CTelvaView* pView, int nPixels);
    static CSize PixelsToDocSize(CTelvaView* pView, int nPixels);
};
