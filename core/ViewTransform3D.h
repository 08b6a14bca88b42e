// The program-wide viewing transform of the extrude effect: an eye at distance rho from the
// origin, at azimuth theta and polar angle phi, looking at the origin.
#pragma once

#include "core/Vector3D.h"

// Replaces the transform; all values are 0 before the first call. User-interface thread only.
void SetViewTransform3D(double rho, double theta, double phi);
// The point in eye coordinates under the transform set last; z grows away from the eye.
void ViewTransform3D(const CVector3D& source, CVector3D& out);
// The eye-coordinate point divided by its depth.
void ProjectPoint3D(const CVector3D& v, double& x, double& y);
// sqrt(|normal . direction|): the brightness of a face.
double ShadeFactor3D(const double normal[3], const CVector3D& direction);
