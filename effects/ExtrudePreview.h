// A rectangle that draws a wireframe of one polygon extruded by a depth and seen from a turn and
// a tilt: the front and back outlines and the edges between them, fitted to the rectangle.
#pragma once

#include <vector>

#include "platform/mfc/Rect.h"

class CDC;

class CExtrudePreview : public CRect {
public:
    CExtrudePreview() = default;
    CExtrudePreview(const CExtrudePreview&) = default;
    explicit CExtrudePreview(const RECT& rect) : CRect(rect) {}

    // Points and depth are in the rectangle's coordinates; turn and tilt in degrees. The
    // perspective flag divides by the distance from the eye; otherwise the view is parallel. The
    // back is the front scaled about the rectangle's centre by the back scale.
    void Draw(CDC* pDC, const POINT* points, int n, int nTurn, int nTilt, int nDepth, BOOL bPerspective,
              double backScale = 1.0) const;

    // Where Draw puts the front points and the back points, each outline closed by its first
    // point again.
    void Project(const POINT* points, int n, int nTurn, int nTilt, int nDepth, BOOL bPerspective,
                 std::vector<POINT>& front, std::vector<POINT>& back, double backScale = 1.0) const;
    // The factor that makes a turn of 0 and a tilt of 90 degrees show the rectangle at its size.
    double FitScale(BOOL bPerspective) const;

private:
    // A front (d = 0) or back (d = -depth) point, under the transform set last.
    POINT ProjectPoint(double d, double k, const POINT& point, double scale, BOOL bPerspective) const;
};
