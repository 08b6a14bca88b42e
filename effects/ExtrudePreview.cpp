/*
 * Projects a polygon and its extruded copy through the shared 3D view transform and draws both
 * outlines and their joining edges. Draw calls Project, which first gets a scale from FitScale and
 * then sets the view for the requested turn and tilt. Both steps set the same transform, so their
 * order matters.
 */
#include "effects/ExtrudePreview.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/ViewTransform3D.h"
#include "platform/gdi/mfc/DC.h"

namespace {

constexpr double kDegree = 0.0174532;
// This is 90 times kDegree, the angle Project passes for a tilt of 90.
constexpr double kSquareOn = 1.570788;

}  // namespace

double CExtrudePreview::FitScale(BOOL bPerspective) const
{
    const CPoint centre = CenterPoint();
    const double distance = 3.0 * std::max(Width(), Height());
    // An empty rectangle has nothing to fit: draw at the points' own size.
    if (Width() == 0 || distance <= 0.0)
        return 1.0;
    SetViewTransform3D(distance, 0.0, kSquareOn);
    CVector3D first, second;
    ViewTransform3D(CVector3D(0.0, left - centre.x, -(bottom - centre.y)), first);
    ViewTransform3D(CVector3D(0.0, right - centre.x, -(bottom - centre.y)), second);
    if (bPerspective) {
        first.x /= first.z;
        second.x /= second.z;
    }
    // The bottom corners' projected distance sets the scale: 0.5 apart in a rectangle 200 wide
    // gives 400.
    const double span = second.x - first.x;
    return span != 0.0 ? std::fabs(Width() / span) : 1.0;
}

POINT CExtrudePreview::ProjectPoint(double d, double k, const POINT& point, double scale, BOOL bPerspective) const
{
    const CPoint centre = CenterPoint();
    CVector3D eye;
    ViewTransform3D(CVector3D(d, k * (point.x - centre.x), -k * (point.y - centre.y)), eye);
    // A point at zero distance is left undivided.
    if (bPerspective && eye.z != 0.0) {
        eye.x /= eye.z;
        eye.y /= eye.z;
    }
    // Adding 0.5 before the cast rounds coordinates above zero to the nearest: 10.6 becomes 11.
    return POINT{static_cast<LONG>(scale * eye.x + centre.x + 0.5), static_cast<LONG>(-scale * eye.y + centre.y + 0.5)};
}

void CExtrudePreview::Project(const POINT* points, int n, int nTurn, int nTilt, int nDepth, BOOL bPerspective,
                              std::vector<POINT>& front, std::vector<POINT>& back, double backScale) const
{
    front.clear();
    back.clear();
    if (points == nullptr || n <= 0)
        return;
    const double scale = FitScale(bPerspective);
    // FitScale has left its own square-on view set, so this call must follow it.
    SetViewTransform3D(3.0 * std::max(Width(), Height()), nTurn * kDegree, nTilt * kDegree);
    for (int i = 0; i < n; ++i) {
        front.push_back(ProjectPoint(0.0, 1.0, points[i], scale, bPerspective));
        back.push_back(ProjectPoint(-static_cast<double>(nDepth), backScale, points[i], scale, bPerspective));
    }
    front.push_back(front.front());
    back.push_back(back.front());
}

void CExtrudePreview::Draw(CDC* pDC, const POINT* points, int n, int nTurn, int nTilt, int nDepth, BOOL bPerspective,
                           double backScale) const
{
    std::vector<POINT> front, back;
    Project(points, n, nTurn, nTilt, nDepth, bPerspective, front, back, backScale);
    if (pDC == nullptr || front.empty())
        return;
    pDC->Polyline(front.data(), static_cast<int>(front.size()));
    pDC->Polyline(back.data(), static_cast<int>(back.size()));
    // Both outlines hold n + 1 points; stopping at n avoids drawing the first edge twice.
    for (int i = 0; i < n; ++i) {
        pDC->MoveTo(front[i]);
        pDC->LineTo(back[i]);
    }
}
