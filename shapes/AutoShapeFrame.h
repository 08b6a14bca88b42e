// The own axes of an auto-shape's four-corner frame: the angle of its top edge (y up) and a
// centre, with the conversions between document twips and frame coordinates (u along the top
// edge, v from the bottom edge towards the top). Going back to twips truncates toward zero.
#pragma once

#include "core/DoublePoint.h"
#include "platform/mfc/Afx.h"

class AutoShapeFrame {
public:
    AutoShapeFrame(const CPoint corners[4], const CPoint& centre);
    AutoShapeFrame(double angle, const CPoint& centre);

    // The direction of the edge from corner 0 to corner 1, y up, between -pi/2 and 3 pi/2.
    static double EdgeAngle(const CPoint corners[4]);

    DoublePoint ToFrame(const POINT& p) const;
    CPoint ToDoc(double u, double v) const;
    CPoint ToDoc(const DoublePoint& p) const { return ToDoc(p.x, p.y); }

    double angle;
    double cosA;
    double sinA;
    CPoint centre;
};
