// Combines the first two subpaths of one curve (subpath 1 is outline A, subpath 0 outline B)
// by the polygon clipper's cut and walk, and puts the traced contours in their place.
#pragma once

#include "platform/mfc/Afx.h"

class CCurveCore;
struct CBezierSegment;

class CSubpathClipper {
public:
    // 1 and 8 keep the intersection, 2 the union, 4 the part of B outside A.
    enum : int { kIntersect = 1, kUnion = 2, kOutside = 4, kIntersectToo = 8 };
    // Curve-curve crossings settle once the two points are this close.
    static constexpr double kCurveTolerance = 2.0;

    // Replaces subpaths 0 and 1 of the object by the contours, first, and keeps every further
    // subpath after them. Returns 1 when the two crossed; 0 (the object unchanged) when they do
    // not, when the object has fewer than two subpaths or for another mode. nUnused is not read.
    int Execute(CCurveCore* pObject, int nUnused, int nMode);

    // The probe of the next piece: the cubic of its four points at 0.05, whatever its kind.
    static CPoint ProbePoint(const CBezierSegment& piece);

private:
    CCurveCore* m_pObject = nullptr;
    int m_indexA = 1;
    int m_indexB = 0;
    int m_mode = 0;
};
