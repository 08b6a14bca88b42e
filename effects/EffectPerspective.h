// The perspective: maps an object's outline from its box at creation onto a convex quadrilateral
// whose corners the user drags, foreshortened towards the vanishing points of opposite edges.
#pragma once

#include "model/EffectBase.h"

class CEffectPerspective : public CEffectBase {
    DECLARE_SERIAL(CEffectPerspective)
public:
    // The meeting point of one pair of opposite edges; x and y keep old values while it is absent.
    struct VanishingPoint {
        LONG exists = 0;
        double x = 0.0;
        double y = 0.0;
    };

    CEffectPerspective();
    CEffectPerspective(int left, int top, int right, int bottom);

    // Kind 1, the base and current corners, then both vanishing points.
    void Serialize(CArchive& ar) override;

    // Base corners from the box, copied into the current corners; the vanishing points stay.
    void SetCorners(int left, int top, int right, int bottom);
    void UpdateVanishingPoints();
    // Strictly convex in the corner order.
    static BOOL AreCornersValid(const POINT corners[4]);
    // The intersection of the line a-b with the line c-d; FALSE when they are parallel.
    static BOOL IntersectLines(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                               double dy, double& x, double& y);

    CRect GetBoundingRect() override;
    void ApplyToPath(CPtrArray* pPaths, int nPathKind) override;
    CEffectBase* Clone() override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    void Mirror(int ax, int ay, BOOL bVerticalAxis) override;
    void Offset(int dx, int dy) override;
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView) override;
    CPoint GetHandle(CObjectView* pView) override;
    void OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y) override;
    int HitTestHandle(int x, int y, CObjectView* pView, int nFlag) override;
    void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnLButtonUp(CObjectView* pView) override;
    void Flip(int cx, int cy, int nDirection) override;
    void DrawFeedback(CObjectView* pView) override;
    void DrawFrame(CDC* pDC, CObjectView* pView) override;
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom) override;
    void Rotate(double c, double s, int cx, int cy) override;
    void RotateAbout(double c, double s, int cx, int cy) override;
    void RotateSaved(double c, double s, int cx, int cy) override;
    void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal) override;
    void Skew(int cx, int cy, double factor, BOOL bHorizontal) override;

    POINT m_base[4] = {};      // top-left, top-right, bottom-right, bottom-left at creation
    POINT m_current[4] = {};   // the corners as the user placed them
    VanishingPoint m_vp[2];    // [0] left and right edges, [1] top and bottom edges
    POINT m_saved[4] = {};     // the current corners when a drag began; not stored

private:
    template <typename Map>
    void MapGeometry(Map map);
};
