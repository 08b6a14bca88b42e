// The area that a set of closed rings encloses by the alternate (even-odd) rule, as a GDI region
// made from them answers point tests; the contour asks it which side of the outline a point is.
#pragma once

#include <vector>

#include "platform/win/WinTypes.h"

struct PolygonRecord;

class COutlineRegion {
public:
    // The rings are copied; rings of fewer than three points enclose nothing.
    void AddRing(const POINT* points, LONG count);
    // TRUE when the point lies inside an odd number of rings.
    BOOL PtInRegion(LONG x, LONG y) const;

private:
    struct Ring {
        std::vector<POINT> points;
        RECT bounds;
    };
    static BOOL PtInRing(const Ring& ring, LONG x, LONG y);
    std::vector<Ring> m_rings;
};
