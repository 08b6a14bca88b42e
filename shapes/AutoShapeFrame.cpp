/*
 * Converts points between the document and a shape's turned axes, with the sine and cosine worked
 * out once.
 */
#include "shapes/AutoShapeFrame.h"

#include <cmath>

#include "model/TelvaObj.h"
#include "core/Truncation.h"

AutoShapeFrame::AutoShapeFrame(const CPoint corners[4], const CPoint& c) : AutoShapeFrame(EdgeAngle(corners), c) {}

AutoShapeFrame::AutoShapeFrame(double a, const CPoint& c)
    : angle(a), cosA(std::cos(a)), sinA(std::sin(a)), centre(c)
{
}

double AutoShapeFrame::EdgeAngle(const CPoint corners[4])
{
    return CTelvaObj::GetLineAngleFlip(corners[1].x, corners[1].y, corners[0].x, corners[0].y, TRUE);
}

DoublePoint AutoShapeFrame::ToFrame(const POINT& p) const
{
    const double dx = static_cast<double>(p.x) - centre.x;
    const double dy = static_cast<double>(p.y) - centre.y;
    // Document y grows downwards: at angle 0 a point 10 below the centre has v = -10.
    return DoublePoint{cosA * dx - sinA * dy, -sinA * dx - cosA * dy};
}

CPoint AutoShapeFrame::ToDoc(double u, double v) const
{
    // Only the offset is truncated, so 2.7 and -2.7 become 2 and -2 wherever the centre lies.
    return CPoint(centre.x + TruncToLong(cosA * u - sinA * v), centre.y - TruncToLong(sinA * u + cosA * v));
}
