/*
 * Rotates and shifts 3D points into eye coordinates and projects them by dividing by depth. One
 * file-level transform serves every call, so SetViewTransform3D must run before ViewTransform3D or
 * ProjectPoint3D; ShadeFactor3D uses no shared state.
 */
#include "core/ViewTransform3D.h"

#include <cmath>

namespace {

// m13 is always 0 and so is not kept.
struct ViewTransform {
    double rho = 0.0;
    double m11 = 0.0, m12 = 0.0;
    double m21 = 0.0, m22 = 0.0, m23 = 0.0;
    double m31 = 0.0, m32 = 0.0, m33 = 0.0;
};

ViewTransform g_view;

}   // namespace

void SetViewTransform3D(double rho, double theta, double phi)
{
    const double ct = std::cos(theta), st = std::sin(theta);
    const double cp = std::cos(phi), sp = std::sin(phi);
    g_view.m11 = -st;
    g_view.m12 = ct;
    g_view.m21 = -cp * ct;
    g_view.m22 = -st * cp;
    g_view.m23 = sp;
    g_view.m31 = -ct * sp;
    g_view.m32 = -st * sp;
    g_view.m33 = -cp;
    g_view.rho = rho;
}

void ViewTransform3D(const CVector3D& p, CVector3D& out)
{
    const ViewTransform& m = g_view;
    // Computed into locals first so that source and out may be the same vector.
    const double x = m.m11 * p.x + m.m12 * p.y;
    const double y = m.m21 * p.x + m.m22 * p.y + m.m23 * p.z;
    // Adding rho puts the origin at depth rho. With theta and phi 0, the point (0, 0, 5) gets
    // depth rho - 5.
    const double z = m.m31 * p.x + m.m32 * p.y + m.m33 * p.z + m.rho;
    out = CVector3D(x, y, z);
}

void ProjectPoint3D(const CVector3D& v, double& x, double& y)
{
    CVector3D eye;
    ViewTransform3D(v, eye);
    x = eye.x / eye.z;
    y = eye.y / eye.z;
}

double ShadeFactor3D(const double normal[3], const CVector3D& direction)
{
    // fabs makes opposite normals shade alike; the root brightens middle values, so 0.25 becomes
    // 0.5.
    return std::sqrt(std::fabs(normal[0] * direction.x + normal[1] * direction.y +
                               normal[2] * direction.z));
}
