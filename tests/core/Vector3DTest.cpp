/*
 * Checks the 3D helpers against values worked out by hand: the view transform with its projection,
 * the shading factor, vector arithmetic and stream input. SetViewTransform3D leaves a view behind
 * that ViewTransform3D and ProjectPoint3D then use without being passed it, so each view test sets
 * its own first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "core/VectorMath3D.h"
#include "core/ViewTransform3D.h"

namespace vector3_d_tests {

TEST(ViewTransform3D, EyeOnTheXAxis)
{
    SetViewTransform3D(1000.0, 0.0, 3.14159265358979323846 / 2);
    CVector3D out;
    ViewTransform3D(CVector3D(1, 2, 3), out);
    EXPECT_NEAR(out.x, 2.0, 1e-12);
    EXPECT_NEAR(out.y, 3.0, 1e-12);
    EXPECT_NEAR(out.z, 999.0, 1e-12);
    // The origin lands at depth rho exactly, since every rotated term is a product with zero.
    ViewTransform3D(CVector3D(), out);
    EXPECT_EQ(out.x, 0.0);
    EXPECT_EQ(out.y, 0.0);
    EXPECT_EQ(out.z, 1000.0);

    double x = 0, y = 0;
    // The depth is 1000 - 500 = 500, and the sideways and upward coordinates 200 and 100 are
    // divided by it.
    ProjectPoint3D(CVector3D(500, 200, 100), x, y);
    EXPECT_NEAR(x, 200.0 / 500.0, 1e-12);
    EXPECT_NEAR(y, 100.0 / 500.0, 1e-12);

    // The source may be the output.
    CVector3D p(1, 2, 3);
    ViewTransform3D(p, p);
    EXPECT_NEAR(p.z, 999.0, 1e-12);
}

TEST(ViewTransform3D, GeneralAnglesFollowTheCoefficients)
{
    // Neither angle lies on an axis, so no sine or cosine vanishes and a wrong sign or swapped
    // factor shows.
    const double theta = 0.3, phi = 1.1, rho = 50.0;
    SetViewTransform3D(rho, theta, phi);
    const CVector3D v(3, -4, 7);
    CVector3D out;
    ViewTransform3D(v, out);
    const double st = std::sin(theta), ct = std::cos(theta), sp = std::sin(phi), cp = std::cos(phi);
    EXPECT_DOUBLE_EQ(out.x, -st * 3 + ct * -4);
    EXPECT_DOUBLE_EQ(out.y, -cp * ct * 3 - st * cp * -4 + sp * 7);
    EXPECT_DOUBLE_EQ(out.z, -ct * sp * 3 - st * sp * -4 - cp * 7 + rho);
}

TEST(VectorMath3D, ShadeFactor)
{
    const double normal[3] = {0, 0, 1};
    EXPECT_EQ(ShadeFactor3D(normal, CVector3D(1, 0, 0)), 0.0);
    EXPECT_EQ(ShadeFactor3D(normal, CVector3D(0, 0, 1)), 1.0);
    // A vector against the normal still gives a positive factor, not a negative one or zero.
    EXPECT_EQ(ShadeFactor3D(normal, CVector3D(0, 0, -0.25)), 0.5);
}

TEST(VectorMath3D, Operations)
{
    const CVector3D c = CrossProduct3D(CVector3D(1, 0, 0), CVector3D(0, 1, 0));
    EXPECT_EQ(c.x, 0.0);
    EXPECT_EQ(c.y, 0.0);
    EXPECT_EQ(c.z, 1.0);
    // The x component is 3*7 - 4*6 = -3; swapping the operands would flip every sign.
    const CVector3D d = CrossProduct3D(CVector3D(2, 3, 4), CVector3D(5, 6, 7));
    EXPECT_EQ(d.x, -3.0);
    EXPECT_EQ(d.y, 6.0);
    EXPECT_EQ(d.z, -3.0);

    const CVector3D s = SubtractVectors3D(CVector3D(5, 5, 5), CVector3D(1, 2, 3));
    EXPECT_EQ(s.x, 4.0);
    EXPECT_EQ(s.z, 2.0);
    const CVector3D a = AddVectors3D(s, ScaleVector3D(2, CVector3D(1, 1, 1)));
    EXPECT_EQ(a.y, 5.0);
    // The in-place steps build on each other: (2, 3, 4), then (2, 3, 0), then (1, 1.5, 0).
    CVector3D v(1, 2, 3);
    AddToVector3D(v, CVector3D(1, 1, 1));
    SubtractFromVector3D(v, CVector3D(0, 0, 4));
    ScaleVector3DInPlace(v, 0.5);
    EXPECT_EQ(v.x, 1.0);
    EXPECT_EQ(v.y, 1.5);
    EXPECT_EQ(v.z, 0.0);
}

TEST(VectorMath3D, ReadVector)
{
    // The trailing 4 stays unread, as three numbers complete a vector.
    std::istringstream in("1.5 -2 3e2 4");
    CVector3D v;
    ReadVector3D(in, v);
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(v.x, 1.5);
    EXPECT_EQ(v.y, -2.0);
    EXPECT_EQ(v.z, 300.0);
    std::istringstream bad("1 x 3");
    ReadVector3D(bad, v);
    EXPECT_TRUE(bad.fail());
}

}  // namespace vector3_d_tests
