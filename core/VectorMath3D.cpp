/*
 * Does component-wise arithmetic on 3D vectors, as new values or in place, and reads one from a
 * text stream.
 */
#include "core/VectorMath3D.h"

#include <istream>
#include <locale>

CVector3D AddVectors3D(const CVector3D& a, const CVector3D& b)
{
    return CVector3D(a.x + b.x, a.y + b.y, a.z + b.z);
}

CVector3D SubtractVectors3D(const CVector3D& a, const CVector3D& b)
{
    return CVector3D(a.x - b.x, a.y - b.y, a.z - b.z);
}

CVector3D ScaleVector3D(double s, const CVector3D& v)
{
    return CVector3D(s * v.x, s * v.y, s * v.z);
}

// Order matters: (1,0,0) and (0,1,0) give (0,0,1), and swapping them gives (0,0,-1).
CVector3D CrossProduct3D(const CVector3D& a, const CVector3D& b)
{
    return CVector3D(a.y * b.z - a.z * b.y, a.z * b.x - b.z * a.x, b.y * a.x - a.y * b.x);
}

void AddToVector3D(CVector3D& v, const CVector3D& other)
{
    v.x += other.x;
    v.y += other.y;
    v.z += other.z;
}

void SubtractFromVector3D(CVector3D& v, const CVector3D& other)
{
    v.x -= other.x;
    v.y -= other.y;
    v.z -= other.z;
}

void ScaleVector3DInPlace(CVector3D& v, double s)
{
    v.x *= s;
    v.y *= s;
    v.z *= s;
}

void ReadVector3D(std::istream& in, CVector3D& v)
{
    // The classic locale makes the point the decimal mark; the stream's own locale is put back
    // afterwards.
    const std::locale previous = in.imbue(std::locale::classic());
    in >> v.x >> v.y >> v.z;
    in.imbue(previous);
}
