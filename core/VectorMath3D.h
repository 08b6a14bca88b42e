// Arithmetic on three-dimensional vectors.
#pragma once

#include <iosfwd>

#include "core/Vector3D.h"

CVector3D AddVectors3D(const CVector3D& a, const CVector3D& b);
// a - b.
CVector3D SubtractVectors3D(const CVector3D& a, const CVector3D& b);
CVector3D ScaleVector3D(double s, const CVector3D& v);
CVector3D CrossProduct3D(const CVector3D& a, const CVector3D& b);
void AddToVector3D(CVector3D& v, const CVector3D& other);
void SubtractFromVector3D(CVector3D& v, const CVector3D& other);
void ScaleVector3DInPlace(CVector3D& v, double s);
// Three decimal numbers, x then y then z, read in the C locale; the stream's state tells failure.
void ReadVector3D(std::istream& in, CVector3D& v);
