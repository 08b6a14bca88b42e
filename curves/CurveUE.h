// One intermediate step of a blend: a light curve whose subpaths, fill and outline the blend
// interpolates between its two ends. It draws, hit-tests, transforms, stores and exports like a
// curve, but carries no effects and is never edited node by node.
#pragma once

#include "curves/CurveCore.h"

class CCurveUE : public CCurveCore {
    DECLARE_SERIAL(CCurveUE)
public:
    CCurveUE();
    explicit CCurveUE(const CRect& bounds);
    // Takes over the subpath records of the array, which the caller then empties without
    // freeing them.
    CCurveUE(const CRect& bounds, CObArray& newSubpaths);

    void Serialize(CArchive& ar) override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    // The box of every point of every segment (control points count, the outline does not).
    void RecalcBounds() override;
    CTelvaObj* Clone() override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL CanFill() override { return FALSE; }
    BOOL CanOutline() override { return FALSE; }
    BOOL CanEditNodes() override { return FALSE; }
    BOOL CanContour() override { return FALSE; }
    BOOL CanFitText() override { return FALSE; }
    BOOL IsLinkTarget(CObjectView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/) override { return FALSE; }
    void DoNodeOperation(int /*nOperation*/, CObjectView* /*pView*/) override {}
    void OnLButtonDown(CObjectView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/) override {}
    void OnMouseMove(CObjectView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/) override {}
    void OnKeyDown(CObjectView* /*pView*/, UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) override {}

    // Drops subpaths without segments: nothing could draw or measure them.
    void DropEmptySubpaths();
};
