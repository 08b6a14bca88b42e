// A point or direction in three dimensions, copied by value; the extrude effect's geometry.
#pragma once

class CVector3D {
public:
    CVector3D() = default;
    CVector3D(double initX, double initY, double initZ) : x(initX), y(initY), z(initZ) {}

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
